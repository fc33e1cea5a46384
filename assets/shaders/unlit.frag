// Colour, texture and vertex colour with no light: glows, markers, baked colours.
#include "common.glsl"

uniform vec4 _Color;     // = 1, 1, 1, 1
uniform sampler2D _MainTex;
uniform float _Fog;      // = 1
uniform float _AlphaClip;   // = 0

in vec3 v_World;
in vec2 v_Uv;
in vec4 v_Color;

out vec4 o_Color;

void main() {
    vec4 color = texture(_MainTex, v_Uv) * _Color * v_Color;
    if (color.a < _AlphaClip) discard;
    vec3 rgb = mix(color.rgb, ApplyFog(color.rgb, v_World), _Fog);
    o_Color = vec4(ToScreen(rgb), color.a);
}
