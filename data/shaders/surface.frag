uniform sampler2D image;
uniform vec3 fogColor;
uniform float covers;  // 0 for what only adds light.

in vec4 shade;
in vec3 uvAndFog;
out vec4 pixel;

#ifdef SCENERY
uniform sampler2D lightmap;
uniform float lightRange;
in vec3 lightmapUvAndGlow;
#endif

#ifdef LIQUID
in vec4 surfaceShadeAndHeight;
#endif

void main() {
    vec4 color = texture(image, uvAndFog.xy) * shade;
#ifdef SCENERY
    color.rgb *= mix(texture(lightmap, lightmapUvAndGlow.xy).rgb * lightRange, vec3(1.0), lightmapUvAndGlow.z);
#endif
#ifdef CUTOUT
    if (color.a < 0.5) discard;
    color.a = 1.0;
#endif
#ifdef LIQUID
    // Through the cut one sees the shape's inside, which in one flat colour passes for the surface.
    if (surfaceShadeAndHeight.w > 0.0) discard;
    color = vec4(gl_FrontFacing ? color.rgb : surfaceShadeAndHeight.rgb, 1.0);
#endif
    color.rgb = mix(color.rgb, fogColor * covers, clamp(uvAndFog.z, 0.0, 1.0));
    pixel = vec4(color.rgb, covers) * color.a;
}
