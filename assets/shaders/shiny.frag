// shader: Custom/UI-Effect-Shiny
// A band of light. Its settings come packed in the second channel, and are unpacked before they are interpolated.
#ifdef VERTEX
out float across;   // 0 to 1 in the direction of the sweep
flat out vec3 band; // softness, width, brightness
flat out vec2 beam; // location, highlight

void PerVertex() {
    vec4 first = vec4((ivec4(uv2.x) >> ivec4(0, 6, 12, 18)) & 63) / 63.0;
    across = first.x;
    band = first.yzw;
    beam = vec2((ivec2(uv2.y) >> ivec2(0, 12)) & 4095) / 4095.0;
}
#else
in float across;
flat in vec3 band;
flat in vec2 beam;

void main() {
    vec4 color = texture(mainTexture, vUv) * vColor;
    float middle = mix(-band.y, 1.0 + band.y, beam.x); // just outside the graphic at both ends
    float nearness = 1.0 - abs(across - middle) / max(band.y, 0.001);
    float light = smoothstep(0.0, max(band.x, 0.01), nearness) * band.z;
    // With highlight, bright parts catch the light and the ink stays dark.
    float catches = mix(color.a, max(color.r, max(color.g, color.b)), beam.y);
    fragColor = vec4(min(color.rgb + light * catches, color.a), color.a);
}
#endif
