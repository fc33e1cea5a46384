// The sky of a level: a gradient from the horizon up, a sun or a moon with its glow, soft clouds that drift, and
// stars on a night sky.
#include "common.glsl"

uniform vec4 _CloudColor;   // = 1, 1, 1, 1
uniform vec4 _CloudShade;   // = 0.75, 0.8, 0.88, 1
uniform float _Clouds;      // = 0.5
uniform float _Stars;       // = 0
uniform float _MoonPhase;   // = 0
uniform vec4 _Wind;         // = 1, 0.4, 0, 0

in vec2 v_Uv;
out vec4 o_Color;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0)), u.x),
               u.y);
}

float Clouds(vec2 p) {
    float sum = 0.0, amp = 0.55;
    for (int i = 0; i < 4; ++i) {
        sum += Noise(p) * amp;
        p = p * 2.03 + vec2(1.7, 9.2);
        amp *= 0.5;
    }
    return sum;
}

void main() {
    vec2 ndc = v_Uv * 2.0 - 1.0;
    vec3 ray = u_ClipParams.z > 0.5 ? vec3(0.0, 0.0, 1.0)
                                    : vec3(ndc.x / u_Projection[0][0], ndc.y / u_Projection[1][1], 1.0);
    vec3 direction = normalize(transpose(mat3(u_View)) * ray);
    float up = direction.y;
    vec3 sky = mix(u_HorizonColor.rgb, u_SkyColor.rgb, pow(clamp(up, 0.0, 1.0), 0.5));
    vec3 color = up >= 0.0 ? sky : mix(u_HorizonColor.rgb, u_GroundColor.rgb, clamp(-up * 4.0, 0.0, 1.0));

    // Stars, fading towards the horizon.
    if (_Stars > 0.0 && up > 0.0) {
        vec2 cell = floor(direction.xz / (up + 0.35) * 160.0);
        float star = step(0.9965, Hash(cell)) * Hash(cell + 3.1);
        float twinkle = 0.7 + 0.3 * sin(u_Time * 2.0 + Hash(cell) * 40.0);
        color += vec3(0.85, 0.9, 1.0) * star * twinkle * _Stars * smoothstep(0.05, 0.35, up);
    }

    // The sun or the moon: a disc with a glow round it.
    float towards = max(dot(direction, u_SunDirection.xyz), 0.0) * u_SunDirection.w;
    float size = u_HorizonColor.w;
    float disc = smoothstep(1.0 - 0.00012 * size * size, 1.0 - 0.00006 * size * size, towards);
    vec3 light = u_SunColor.rgb;
    color += light * (pow(towards, 300.0) * 0.5 + pow(towards, 10.0) * 0.12) * step(-0.05, up);
    vec3 discColor = mix(light * 2.0 + vec3(0.5), vec3(0.9, 0.93, 1.0), _MoonPhase);
    color = mix(color, discColor, disc * step(0.0, up));

    // Clouds on a high flat layer, lit from the light's side.
    if (_Clouds > 0.0 && up > 0.0) {
        vec2 p = direction.xz / (up + 0.08) * 0.9 + _Wind.xy * u_Time * 0.006;
        float density = smoothstep(1.0 - _Clouds, 1.05 - _Clouds * 0.5, Clouds(p));
        float lit = clamp(0.6 + 0.4 * dot(normalize(vec3(direction.x, 0.3, direction.z)), u_SunDirection.xyz), 0.0, 1.0);
        vec3 cloud = mix(_CloudShade.rgb, _CloudColor.rgb, lit);
        color = mix(color, cloud, density * smoothstep(0.0, 0.18, up) * 0.9);
    }
    if (u_FogColor.w > 0.5) color = mix(color, FogColor(direction), 0.4 * (1.0 - smoothstep(0.0, 0.2, abs(up))));
    o_Color = vec4(ToScreen(color), 1.0);
}
