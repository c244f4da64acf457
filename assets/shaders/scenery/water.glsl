// The water, on a dome of bearings and angles below the horizon. Whatever changes slowly is worked out per vertex.
#include "scenery/panorama.glsl"
#include "scenery/narrow.glsl"

uniform sampler2D uRipples, uReflection;
uniform vec3 uShallow, uDeep, uHorizon;
uniform vec4 uGlint, uCrest, uDapple;
uniform float uWaves, uMirror;
uniform vec2 uFlow;

VARYING vec4 vRipples; // where the two layers of ripples are read
VARYING vec4 vSight;   // the reflection's column, the sight line's slope, the slope that would mirror the sun
VARYING vec4 vBody;    // the water's own colour, and how near it is
VARYING float vThinned; // the share of rows that a narrower picture of the water keeps here, against its finest

#ifdef VERTEX
void main()
{
    float dip = aPosition.y + 0.0006;
    vec3 ray = Direction(aPosition.x, -dip);
    vec3 fromEye = ray * max(uEye.y, 0.5) / -ray.y;

    // Far waves are drawn larger than life: real ones have height, and so stay visible where a flat pattern would not.
    vec2 point = uEye.xz + fromEye.xz * pow(length(fromEye.xz) / 20.0 + 0.6, -0.36);
    vec2 drift = uFlow * uTime;
    vRipples = vec4((point - drift * 0.5) / 21.0, (mat2(0.96, 0.28, -0.28, 0.96) * point + vec2(0.22, 0.3) * uTime - drift * 0.25) / 8.3);

    vec3 halfway = Direction(uSunAt.x, uSunAt.y) - ray;
    vec2 tilt = halfway.xz / max(halfway.y, 0.05);
    vec2 outward = vec2(sin(aPosition.x), cos(aPosition.x));
    vec2 toGlint = vec2(tilt.x * outward.y - tilt.y * outward.x, -dot(tilt, outward));
    if (dot(outward, vec2(sin(uSunAt.x), cos(uSunAt.x))) < 0.0) toGlint = vec2(0.0, 4.0);
    vSight = vec4(ColumnOf(aPosition.x), tan(min(dip, 1.0)), toGlint * vec2(1.25, 1.0));

    float nearness = smoothstep(0.04, 0.36, dip);
    vBody = vec4(mix(mix(uDeep, uShallow, nearness), uHorizon, 0.55 * exp(-dip * 110.0)), nearness);

    // The rim reaches up behind the sky, which leaves no crack at the horizon.
    vec4 position = Unclipped(Direction(aPosition.x, aPosition.y > 0.0 ? -aPosition.y : 0.002));
    vThinned = RowsThinnedTo(position);
    gl_Position = IntoNarrow(position);
}
#else
void main()
{
    // The ripples are read sharper than the pixels' footprint, and as finely as the screen's rows would need rather
    // than those of a narrower picture.
    vec4 across = dFdx(vRipples) * exp2(-1.3), down = dFdy(vRipples) * (exp2(-1.3) * vThinned);
    vec4 swell = textureGrad(uRipples, vRipples.xy, across.xy, down.xy);
    vec4 chop = textureGrad(uRipples, vRipples.zw, across.zw, down.zw);
    vec2 ripple = swell.rg + chop.rg * 0.75 - 0.875;
    vec2 slope = ripple * uWaves;

    // Of far waves one sees mostly the faces that lean towards the eye.
    float lean = slope.y * 0.34 + 0.06 * uWaves * uWaves;
    float grazing = 1.0 - saturate(vSight.y + lean * 1.5);
    grazing *= grazing;
    vec3 mirrored = texture(uReflection, vec2(vSight.x + slope.x * 0.016, abs(vSight.y + lean * (0.5 + vSight.y * 2.0)) / uSlopes.y)).rgb;

    vec3 body = vBody.rgb * (1.0 - slope.y * 0.3) + uDapple.rgb * (uDapple.a * swell.a * chop.a * vBody.a);
    vec3 color = mix(body, mirrored, uMirror * grazing * mix(1.0, grazing, saturate(uWaves)));
    color = mix(color, uCrest.rgb, saturate((swell.b + chop.b * 0.6 + chop.a * 0.12 - 1.3 + 0.2 * uCrest.a) * 7.0) * uCrest.a);

    vec2 miss = ripple * (0.38 + 0.5 * uWaves) - vSight.zw;
    float glint = 1.0 / (1.0 + dot(miss, miss) * 260.0);
    fragColor = vec4(color + uGlint.rgb * (glint * (0.25 + glint * 1.3) * uGlint.a), 1.0);
}
#endif
