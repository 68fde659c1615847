precision highp int;

uniform sampler2D picture;
uniform vec2 pictureSize;
uniform float scale;  // Of each of its pixels on the display.
uniform float steps;
uniform float grain;
uniform float grainSeed;
uniform float vignette;
uniform float saturation;
uniform float barWeight;

out vec4 pixel;

float Dither2x2(vec2 cell) { return fract(cell.x * 0.5 + cell.y * cell.y * 0.75); }

float Dither4x4(vec2 cell) { return Dither2x2(cell) + Dither2x2(floor(cell * 0.5)) * 0.25 + 1.0 / 32.0; }

float Noise(vec2 cell) {
    uint bits = uint(int(cell.x + cell.y * 4099.0)) * 0x9e3779b1u + uint(grainSeed) * 0x632be5abu;
    bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du;
    return float(int(bits >> 24)) / 255.0 - 0.5;
}

void main() {
    vec2 cell = floor(gl_FragCoord.xy / scale);
    vec2 uv = (cell + 0.5) / pictureSize;
    vec2 offCentre = uv - 0.5;
    vec3 color = texture(picture, uv).rgb;
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, saturation);
    color = color * (1.0 - 2.0 * vignette * dot(offCentre, offCentre)) + Noise(cell) * grain;
    color = floor(color * steps + Dither4x4(cell)) / steps;
    pixel = vec4(abs(offCentre.y) > 0.5 - barWeight ? vec3(0.0) : color, 1.0);
}
