// A soft dot, or the shape of a texture. Where the camera makes a depth texture, particles fade where they meet
// what lies behind them instead of cutting into it.
#include "common.glsl"

uniform vec4 _Color;  // = 1, 1, 1, 1
uniform sampler2D _MainTex;
uniform float _Round;  // = 1
uniform float _SoftDistance;  // = 0.3
uniform sampler2D _SceneDepth;

in vec2 v_Uv;
in vec4 v_Color;
in vec3 v_World;
in float v_Depth;

out vec4 o_Color;

void main() {
    vec4 color = texture(_MainTex, v_Uv) * _Color * v_Color;
    float dot = 1.0 - smoothstep(0.15, 0.5, length(v_Uv - 0.5));
    color.a *= mix(1.0, dot, _Round);
    if (_SoftDistance > 0.0) {
        float behind = LinearDepth(texture(_SceneDepth, ScreenUv()).r) - v_Depth;
        color.a *= clamp(behind / _SoftDistance, 0.0, 1.0);
    }
    o_Color = vec4(ToScreen(ApplyFog(color.rgb, v_World)), color.a);
}
