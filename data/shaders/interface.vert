layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 color;

uniform vec2 displaySize;

out vec2 uv;
flat out vec4 shade;

void main() {
    uv = cornerUv;
    shade = vec4(color.rgb * color.a, color.a);
    gl_Position = vec4((position / displaySize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
}
