// A soft dot, or the shape of a texture.
#include "common.glsl"

uniform vec4 _Color;  // = 1, 1, 1, 1
uniform sampler2D _MainTex;
uniform float _Round;  // = 1

in vec2 v_Uv;
in vec4 v_Color;
in vec3 v_World;

out vec4 o_Color;

void main() {
    vec4 color = texture(_MainTex, v_Uv) * _Color * v_Color;
    float dot = 1.0 - smoothstep(0.15, 0.5, length(v_Uv - 0.5));
    color.a *= mix(1.0, dot, _Round);
    o_Color = vec4(ToScreen(ApplyFog(color.rgb, v_World)), color.a);
}
