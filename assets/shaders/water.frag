// Still water with life in it: ripples that drift with the wind, colour by depth, the sky mirrored more at grazing
// angles, glitter where the sun meets the ripples, foam where the water touches the shore, and the rings that floats
// and fish leave. Everything is made here from the pixel's place, so the grid under it can stay coarse.
#include "common.glsl"

uniform vec4 _ShallowColor;  // = 0.3, 0.6, 0.55, 1
uniform vec4 _DeepColor;     // = 0.05, 0.2, 0.25, 1
uniform vec4 _FoamColor;     // = 0.95, 0.97, 0.95, 1
uniform float _DepthRange;   // = 4
uniform float _FoamWidth;    // = 0.6
uniform float _Glitter;      // = 1
uniform float _RippleScale;  // = 1
uniform float _Reflection;   // = 1
uniform vec4 _Wind;          // = 1, 0.4, 0, 0
uniform sampler2D _ReflectionTex;
uniform float _HasReflection;  // = 0
uniform sampler2D _SceneDepth;
uniform vec4 _Ring0;
uniform vec4 _Ring1;
uniform vec4 _Ring2;
uniform vec4 _Ring3;
uniform vec4 _Ring4;
uniform vec4 _Ring5;
uniform vec4 _Ring6;
uniform vec4 _Ring7;

in vec3 v_World;
out vec4 o_Color;

// A few crossing wave trains; their slopes give the normal.
vec2 WaveSlope(vec2 p, float t) {
    vec2 slope = vec2(0.0);
    vec2 wind = normalize(_Wind.xy + vec2(1e-4));
    vec2 across = vec2(-wind.y, wind.x);
    vec2 dirs[4] = vec2[4](wind, normalize(wind + across * 0.7), normalize(wind - across * 0.9), across);
    // A calm lake: long, low swells and a fine, faint chop, moving slowly.
    float freqs[4] = float[4](0.55, 1.1, 2.3, 4.1);
    float amps[4] = float[4](0.016, 0.011, 0.007, 0.004);
    float speeds[4] = float[4](0.45, 0.7, 1.1, 1.6);
    for (int i = 0; i < 4; ++i) {
        float f = freqs[i] * _RippleScale;
        float phase = dot(dirs[i], p) * f + t * speeds[i];
        slope += dirs[i] * cos(phase) * amps[i] * f;
    }
    return slope;
}

// A ring that spreads from (x, z), age in w... (x, z, age, strength); its rim tilts the normal and brightens.
vec3 Ring(vec4 ring, vec2 p) {
    if (ring.w <= 0.0 || ring.z < 0.0) return vec3(0.0);
    vec2 d = p - ring.xy;
    float r = length(d);
    float radius = 0.15 + ring.z * 0.55 * (0.8 + 0.4 * ring.w);
    float fade = (1.0 - ring.z / 2.6) * min(ring.w, 2.0);
    float band = (r - radius) * 9.0;
    float wave = sin(band * 3.14159) * exp(-band * band * 0.35) * fade;
    vec2 dir = r > 1e-4 ? d / r : vec2(0.0);
    return vec3(dir * wave * 0.5, max(wave, 0.0) * 0.35);
}

void main() {
    vec2 p = v_World.xz;
    float t = u_Time;
    vec2 slope = WaveSlope(p, t);
    vec3 rings = Ring(_Ring0, p) + Ring(_Ring1, p) + Ring(_Ring2, p) + Ring(_Ring3, p) + Ring(_Ring4, p) +
                 Ring(_Ring5, p) + Ring(_Ring6, p) + Ring(_Ring7, p);
    slope += rings.xy;
    vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));

    vec3 toEye = u_CameraPosition.xyz - v_World;
    float distanceToEye = length(toEye);
    vec3 v = toEye / distanceToEye;
    // Far water calms into a mirror, which also hides the ripples' shimmer.
    n = normalize(mix(n, vec3(0.0, 1.0, 0.0), clamp(distanceToEye / 70.0, 0.0, 0.92)));

    // How deep the water is under this pixel, from the scene's depth behind it.
    vec2 uv = ScreenUv();
    float sceneDistance = LinearDepth(texture(_SceneDepth, uv).r);
    float surfaceDistance = LinearDepth(gl_FragCoord.z);
    float depth = max(sceneDistance - surfaceDistance, 0.0) * max(v.y, 0.15);
    float deepness = 1.0 - exp(-depth / max(_DepthRange, 0.01));
    vec3 body = mix(_ShallowColor.rgb, _DeepColor.rgb, deepness);

    // The sky and the shore mirrored: the reflection texture when there is one, else the sky's gradient.
    vec3 r = reflect(-v, n);
    vec3 skyColor = mix(u_HorizonColor.rgb, u_SkyColor.rgb, pow(clamp(r.y, 0.0, 1.0), 0.45));
    if (_HasReflection > 0.5) {
        vec3 mirrored = ToLinear(texture(_ReflectionTex, uv + n.xz * 0.012).rgb);
        skyColor = mirrored;
    }
    float fresnel = 0.03 + 0.97 * pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 5.0);
    fresnel = clamp(fresnel * _Reflection, 0.0, 1.0);

    // Sunlight: soft diffuse on the water's body, and a glitter of sharp highlights on the ripples.
    vec3 l = u_SunDirection.xyz;
    float sunUp = u_SunDirection.w;
    vec3 lit = body * (Ambient(vec3(0.0, 1.0, 0.0)) * 1.2 + u_SunColor.rgb * max(l.y, 0.0) * 0.35 * sunUp);
    vec3 color = mix(lit, skyColor, fresnel);
    vec3 h = normalize(l + v);
    float spec = pow(max(dot(n, h), 0.0), 900.0) * 2.5 + pow(max(dot(n, h), 0.0), 160.0) * 0.06;
    // The glitter twinkles as the swells pass, without a pattern of its own.
    float sparkle = 0.5 + 0.5 * sin(dot(p, vec2(3.7, 2.9)) + t * 2.1) * sin(dot(p, vec2(-2.3, 4.1)) - t * 1.7);
    color += u_SunColor.rgb * spec * (0.55 + 0.45 * sparkle) * _Glitter * sunUp;

    // Foam along the shore, broken up by the ripples, and on the rings' crests.
    float edge = 1.0 - smoothstep(0.0, _FoamWidth, depth + slope.x * 0.15);
    float broken = 0.55 + 0.45 * sin(p.x * 3.1 + t * 1.3 + sin(p.y * 2.3 - t));
    float foam = clamp(edge * broken * 1.2 + rings.z, 0.0, 1.0);
    color = mix(color, _FoamColor.rgb * (Ambient(vec3(0.0, 1.0, 0.0)) * 1.4 + u_SunColor.rgb * 0.6 * sunUp), foam);

    float alpha = clamp(0.72 + deepness * 0.28 + fresnel * 0.3 + foam, 0.0, 1.0);
    o_Color = vec4(ToScreen(ApplyFog(color, v_World)), alpha);
}
