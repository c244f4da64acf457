// Two numbers from 0 to 1 that look random and depend only on the cell.
vec2 Hash(vec2 cell)
{
    uvec2 bits = uvec2(ivec2(cell)) * uvec2(0x9E3779B1u, 0x85EBCA77u);
    uint mixed = bits.x + bits.y + 0x68E31DA4u;
    mixed = (mixed ^ mixed >> 16) * 0x7FEB352Du;
    mixed = (mixed ^ mixed >> 15) * 0x846CA68Bu;
    return vec2(mixed >> 16, (mixed ^ mixed >> 16) & 0xFFFFu) / 65535.0;
}
