uniform sampler2D image;

in vec2 uv;
flat in vec4 shade;
out vec4 pixel;

void main() {
#ifdef TEXTURED
    vec4 texel = texture(image, uv);
    pixel = vec4(texel.rgb * texel.a, texel.a) * shade;
#else
    pixel = shade;
#endif
}
