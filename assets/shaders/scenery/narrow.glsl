// Where a height on the screen lies in the narrow picture of the water. Its rows are finest down to a little below the
// horizon, then thin out over a stretch, where the waves come near and large. Above and below the stretch the mapping
// is linear, so that the water's triangles there land exactly where the widening reads them.
uniform vec4 uNarrowRows; // where the stretch begins, how long it is, the share of rows left below it, and an offset
uniform float uNarrowWidth; // how far the picture reaches to either side, where the screen's edges are at 1

float NarrowRow(float height)
{
    float below = uNarrowRows.x - height;
    float stretch = clamp(below, 0.0, uNarrowRows.y);
    float thinned = (1.0 - uNarrowRows.z) * 0.5 / uNarrowRows.y;
    return uNarrowRows.w + max(-below, 0.0) - stretch * (1.0 - thinned * stretch)
        - uNarrowRows.z * max(below - uNarrowRows.y, 0.0);
}

#ifdef VERTEX
// The share of rows that the narrow picture keeps at a point in clip space, against the finest.
float RowsThinnedTo(vec4 position)
{
    float below = position.w > 0.0 ? uNarrowRows.x - position.y / position.w : uNarrowRows.y;
    return 1.0 - (1.0 - uNarrowRows.z) * clamp(below / uNarrowRows.y, 0.0, 1.0);
}

// Moves a point in clip space to its column and row of the narrow picture.
vec4 IntoNarrow(vec4 position)
{
    position.x /= uNarrowWidth;
    if (position.w > 0.0) {
        position.y = NarrowRow(position.y / position.w) * position.w;
    } else {
        // Behind the eye only the part below the stretch can reach the screen, whose mapping is linear.
        float under = uNarrowRows.x - uNarrowRows.y;
        position.y = uNarrowRows.z * position.y + (NarrowRow(under) - uNarrowRows.z * under) * position.w;
    }
    return position;
}
#endif
