// shader: Custom/Transitions/Blur
uniform float _BlurSize; // the radius, as a fraction of the picture's height

const int taps = 16;
const float goldenAngle = 2.39996;

void main() {
    vec2 size = vec2(textureSize(mainTexture, 0));
    vec2 radius = _BlurSize * size.y / size;
    vec3 sum = vec3(0.0);
    for (int i = 0; i < taps; ++i) {
        float angle = float(i) * goldenAngle;
        vec2 offset = vec2(cos(angle), sin(angle)) * sqrt((float(i) + 0.5) / float(taps));
        sum += texture(mainTexture, vUv + offset * radius).rgb;
    }
    fragColor = vec4(sum / float(taps), 1.0) * vColor;
}
