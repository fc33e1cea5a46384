// A lit surface for a stylised look: soft wrapped sunlight, light from the sky and the ground, a little shine and a
// rim of sky light at grazing angles.
#include "common.glsl"

uniform vec4 _Color;          // = 1, 1, 1, 1
uniform sampler2D _MainTex;
uniform float _Shine;    // = 0.3
uniform float _Specular;      // = 0.1
uniform float _Rim;           // = 0.25
uniform float _Wrap;          // = 0.25
uniform vec4 _Glow;  // = 0, 0, 0, 0
uniform float _AlphaClip;        // = 0
uniform float _Wetnes;        // = 0

in vec3 v_World;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;

out vec4 o_Color;

void main() {
    vec4 albedo = texture(_MainTex, v_Uv) * _Color * v_Color;
    // A wet skin is darker and glossier.
    albedo.rgb *= 1.0 - 0.3 * _Wetnes;
    if (albedo.a < _AlphaClip) discard;
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(u_CameraPosition.xyz - v_World);
    vec3 l = u_SunDirection.xyz;
    float ndl = dot(n, l);
    float diffuse = clamp((ndl + _Wrap) / (1.0 + _Wrap), 0.0, 1.0) * u_SunDirection.w;
    float shadow = 1.0;
#ifdef SHADOWS
    shadow = SunShadow(v_World, n);
#endif
    vec3 h = normalize(l + v);
    float shine = pow(max(dot(n, h), 0.0), mix(8.0, 200.0, max(_Shine, _Wetnes))) * (_Specular + _Wetnes) *
                  step(0.0, ndl);
    vec3 color = albedo.rgb * (Ambient(n) + u_SunColor.rgb * diffuse * shadow);
    color += u_SunColor.rgb * shine * shadow * u_SunDirection.w;
    float rim = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 3.0) * _Rim;
    color += rim * u_HorizonColor.rgb * u_SkyColor.w * 0.5;
    color += _Glow.rgb;
    o_Color = vec4(ToScreen(ApplyFog(color, v_World)), albedo.a);
}
