// What every draw call is given: the viewpoint, the light, and in the vertex stage the mesh.
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec2 uTargetSize;
uniform float uTime;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec4 uFog; // colour and density
uniform vec4 uWater;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#define VARYING out
#else
out vec4 fragColor;
#define VARYING in
#endif

const float PI = 3.14159265;

float saturate(float x) { return clamp(x, 0.0, 1.0); }

// What is left to see of a surface at that height, where there is water below y = 0.
vec4 Submerged(vec4 color, float height)
{
    float under = saturate(-height * 30.0) * uWater.a;
    float clarity = saturate(1.0 + height * 0.55);
    return mix(color, vec4(mix(uWater.rgb * 0.2, color.rgb, 0.5 * clarity), color.a * 0.9 * clarity), under);
}
