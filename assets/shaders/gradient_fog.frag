// A distance fog that runs through three colours: near, middle and far, from the start distance to the end.
#include "common.glsl"

uniform sampler2D _MainTex;
uniform sampler2D _SceneDepth;
uniform float _StartDist;  // = 0
uniform float _EndDist;    // = 50
uniform vec4 _NearCol;     // = 0, 0.2, 0.35, 1
uniform vec4 _MidCol;      // = 0.62, 0.86, 1, 1
uniform vec4 _FarCol;      // = 0.85, 0.96, 1, 1

in vec2 v_Uv;
out vec4 o_Color;

void main() {
    float raw = texture(_SceneDepth, v_Uv).r;
    vec3 color = texture(_MainTex, v_Uv).rgb;
    // The sky keeps its own colours.
    if (raw >= 0.99999) {
        o_Color = vec4(color, 1.0);
        return;
    }
    float d = distance(WorldFromDepth(v_Uv, raw), u_CameraPosition.xyz);
    float t = clamp((d - _StartDist) / max(_EndDist - _StartDist, 0.001), 0.0, 1.0);
    vec3 fog = t < 0.5 ? mix(_NearCol.rgb, _MidCol.rgb, t * 2.0) : mix(_MidCol.rgb, _FarCol.rgb, t * 2.0 - 1.0);
    o_Color = vec4(mix(color, ToScreen(fog), t), 1.0);
}
