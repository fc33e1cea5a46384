// A fog over the whole picture: thicker with distance, thinner with height, warmer towards the sun, and, when
// _Distorted is set, with the picture under it shimmering a little.
#include "common.glsl"

uniform sampler2D _MainTex;
uniform sampler2D _SceneDepth;
uniform mat4 _InverseView;             // the camera's place and turn
uniform vec4 _Color;                   // = 0.749, 0.890, 1, 1
uniform vec4 _SunColor;                // = 0.877, 0.810, 0.691, 1
uniform float _FogDensity;             // = 0.01
uniform float _FogDensityPower;        // = 1
uniform float _SkyAlpha;               // = 1
uniform int _UseHeightFog;             // = 0
uniform float _FogHeightStart;         // = 0
uniform float _FogHeightEnd;           // = 30
uniform float _FogHeightPower;         // = 0.5
uniform float _ExtraFogHeightEnd;      // = 0
uniform float _ExtraFogHeightPower;    // = 0.5
uniform float _DirectionalIntesity;    // = 1
uniform float _DirectionalPower;       // = 1
uniform float _Distorted;              // = 0
uniform float _Disortion1X;            // = 0.03
uniform float _Disortion1Y;            // = 0.4
uniform float _Disortion2X;            // = 0.3
uniform float _Disortion2Y;            // = 0.02
uniform float _DisortionPower;         // = 0.01
uniform float _ScreenPositionMultiplier; // = 2

in vec2 v_Uv;
out vec4 o_Color;

float HeightShare(float y, float end, float power) {
    float span = max(end - _FogHeightStart, 0.001);
    return pow(clamp((end - y) / span, 0.0, 1.0), max(power, 0.001));
}

void main() {
    float raw = texture(_SceneDepth, v_Uv).r;
    vec3 world = WorldFromDepth(v_Uv, raw);
    vec3 eye = _InverseView[3].xyz;
    vec3 ray = world - eye;
    vec3 direction = normalize(ray);
    bool sky = raw >= 0.99999;

    float amount = 1.0 - exp(-pow(max(length(ray) * _FogDensity, 0.0), _FogDensityPower));
    if (_UseHeightFog != 0) {
        float height = HeightShare(world.y, _FogHeightEnd, _FogHeightPower);
        if (_ExtraFogHeightEnd > _FogHeightStart) {
            height = max(height, HeightShare(world.y, _ExtraFogHeightEnd, _ExtraFogHeightPower));
        }
        amount *= height;
    }
    // Over the sky the fog is a haze that lies low on the horizon.
    if (sky) amount = _SkyAlpha * pow(1.0 - clamp(direction.y, 0.0, 1.0), 6.0);

    vec2 uv = v_Uv;
    if (_Distorted > 0.5) {
        vec2 place = v_Uv * _ScreenPositionMultiplier;
        vec2 wave = vec2(sin(place.y / max(_Disortion1Y, 0.001) + u_Time * _Disortion1X * 30.0),
                         sin(place.x / max(_Disortion2X, 0.001) + u_Time * _Disortion2Y * 30.0));
        uv = clamp(uv + wave * _DisortionPower * amount, 0.0, 1.0);
    }

    float towardsSun = max(dot(direction, u_SunDirection.xyz), 0.0) * u_SunDirection.w;
    float sunShare = clamp(pow(towardsSun, max(_DirectionalPower, 0.001)) * _DirectionalIntesity, 0.0, 1.0);
    vec3 fog = ToScreen(mix(_Color.rgb, _SunColor.rgb, sunShare));
    vec3 color = texture(_MainTex, uv).rgb;
    o_Color = vec4(mix(color, fog, clamp(amount, 0.0, 1.0)), 1.0);
}
