// Scenery is already in the world and has its light in the lightmap. A loose mesh is lit here, by its probe.
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float glow;

uniform mat4 worldToClip;
uniform vec2 fogRange;

out vec4 shade;
out vec3 uvAndFog;

#ifdef SCENERY
layout(location = 5) in vec2 lightmapUv;
out vec3 lightmapUvAndGlow;
#else
layout(location = 1) in vec3 normal;
uniform mat4 meshToWorld;
uniform mat4 probe;
uniform vec4 tint;
uniform float glowLevel;
uniform float lightRange;

vec3 Lit(vec3 facing) {
    // The probe falls below nothing on the side that is turned away, where some light still arrives.
    vec3 light = sqrt(max((probe * vec4(facing, 1.0)).rgb, probe[3].rgb * 0.35));
    return color.rgb * tint.rgb * mix(min(light, lightRange), vec3(1.0), glow * glowLevel);
}
#endif

#ifdef LIQUID
uniform vec4 liquidSurface;
out vec4 surfaceShadeAndHeight;
#endif

void main() {
#ifdef SCENERY
    vec4 world = vec4(position, 1.0);
    shade = color;
    lightmapUvAndGlow = vec3(lightmapUv, glow);
#else
    vec4 world = meshToWorld * vec4(position, 1.0);
    shade = vec4(Lit(normalize(mat3(meshToWorld) * normal)), color.a * tint.a);
#endif
#ifdef LIQUID
    surfaceShadeAndHeight = vec4(Lit(liquidSurface.xyz), dot(liquidSurface, world));
#endif
    gl_Position = worldToClip * world;
    uvAndFog = vec3(uv, (gl_Position.w - fogRange.x) / (fogRange.y - fogRange.x));
}
