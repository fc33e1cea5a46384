// A pass over the whole picture: multiplies it by a tint, fades it towards a colour, changes its saturation and
// darkens its corners. Serves fades to black, the look under water and flashes.
#include "common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Tint;        // = 1, 1, 1, 1
uniform vec4 _FadeColor;   // = 0, 0, 0, 1
uniform float _Fade;       // = 0
uniform float _Saturation; // = 1
uniform float _Vignette;   // = 0

in vec2 v_Uv;
out vec4 o_Color;

void main() {
    // The picture holds screen colours; colour properties arrive in linear light.
    vec3 color = texture(_MainTex, v_Uv).rgb * ToScreen(_Tint.rgb);
    float grey = dot(color, vec3(0.299, 0.587, 0.114));
    color = mix(vec3(grey), color, _Saturation);
    vec2 fromCenter = v_Uv - 0.5;
    color *= 1.0 - _Vignette * smoothstep(0.2, 0.75, length(fromCenter));
    color = mix(color, ToScreen(_FadeColor.rgb), clamp(_Fade, 0.0, 1.0));
    o_Color = vec4(color, 1.0);
}
