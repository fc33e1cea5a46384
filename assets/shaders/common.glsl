// What every scene shader shares: the frame's camera, sun, sky and fog, and the conversions of colour.

layout(std140) uniform Frame {
    mat4 u_View;
    mat4 u_Projection;
    mat4 u_ViewProjection;
    mat4 u_InverseViewProjection;
    mat4 u_ShadowMatrix;
    vec4 u_CameraPosition;  // w: game time in seconds
    vec4 u_SunDirection;    // towards the sun; w: 1 when there is a sun
    vec4 u_SunColor;        // linear, times intensity; w: shadow strength
    vec4 u_SkyColor;        // linear; w: ambient intensity
    vec4 u_HorizonColor;    // linear; w: size of the sun's disc
    vec4 u_GroundColor;     // linear
    vec4 u_FogColor;        // linear; w: 1 when fog is on
    vec4 u_FogParams;       // start, end, density
    vec4 u_ScreenParams;    // width, height, 1 / width, 1 / height
    vec4 u_ClipParams;      // near, far, 1 when orthographic, shadow texel size
};

#define u_Time u_CameraPosition.w

vec3 ToLinear(vec3 c) { return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878); }
vec3 ToScreen(vec3 c) {
    c = max(c, vec3(0.0));
    vec3 s1 = sqrt(c), s2 = sqrt(s1), s3 = sqrt(s2);
    return clamp(0.585122381 * s1 + 0.783140355 * s2 - 0.368262736 * s3, 0.0, 1.0);
}

// The place of a pixel in its camera's picture, 0 to 1: where to sample _SceneDepth and the like.
#ifdef FRAGMENT
vec2 ScreenUv() { return gl_FragCoord.xy * u_ScreenParams.zw; }
#endif

// The distance along the view of a depth read from _SceneDepth.
float LinearDepth(float raw) {
    float n = u_ClipParams.x, f = u_ClipParams.y;
    if (u_ClipParams.z > 0.5) return n + raw * (f - n);
    return 2.0 * n * f / (f + n - (raw * 2.0 - 1.0) * (f - n));
}

// The place in the world of a pixel of the picture at a depth read from _SceneDepth.
vec3 WorldFromDepth(vec2 uv, float raw) {
    vec4 p = u_InverseViewProjection * vec4(vec3(uv, raw) * 2.0 - 1.0, 1.0);
    return p.xyz / p.w;
}

// Light from the sky and the ground, by the way a surface faces.
vec3 Ambient(vec3 n) {
    float up = clamp(n.y, -1.0, 1.0);
    vec3 sky = mix(u_HorizonColor.rgb, u_SkyColor.rgb, clamp(up, 0.0, 1.0));
    vec3 ground = mix(u_HorizonColor.rgb, u_GroundColor.rgb, clamp(-up * 1.5, 0.0, 1.0));
    return mix(ground, sky, smoothstep(-0.2, 0.2, up)) * (0.5 * u_SkyColor.w);
}

// How much fog lies between the camera and a point, 0 to 1.
float FogAmount(vec3 world) {
    if (u_FogColor.w < 0.5) return 0.0;
    float d = distance(world, u_CameraPosition.xyz);
    if (u_FogParams.z > 0.0) {
        float x = d * u_FogParams.z;
        return 1.0 - exp(-x * x);
    }
    return clamp((d - u_FogParams.x) / (u_FogParams.y - u_FogParams.x), 0.0, 1.0);
}

// The fog's colour along a view direction: warmer towards the sun.
vec3 FogColor(vec3 direction) {
    float towardsSun = max(dot(direction, u_SunDirection.xyz), 0.0) * u_SunDirection.w;
    return u_FogColor.rgb + u_SunColor.rgb * pow(towardsSun, 8.0) * 0.25;
}

vec3 ApplyFog(vec3 color, vec3 world) {
    return mix(color, FogColor(normalize(world - u_CameraPosition.xyz)), FogAmount(world));
}

#ifdef SHADOWS
uniform highp sampler2DShadow u_ShadowMap;

// 1 in full light, down to 1 - strength in the sun's shadow.
float SunShadow(vec3 world, vec3 n) {
    vec3 l = u_SunDirection.xyz;
    float slope = 1.0 - clamp(dot(n, l), 0.0, 1.0);
    vec4 p = u_ShadowMatrix * vec4(world + n * (0.04 + 0.08 * slope), 1.0);
    p.xyz /= p.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float texel = u_ClipParams.w;
    float lit = 0.0;
    lit += texture(u_ShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * texel, p.z));
    lit += texture(u_ShadowMap, vec3(p.xy + vec2(0.5, -0.5) * texel, p.z));
    lit += texture(u_ShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * texel, p.z));
    lit += texture(u_ShadowMap, vec3(p.xy + vec2(0.5, 0.5) * texel, p.z));
    lit *= 0.25;
    // Fades out towards the edge of the shadowed area.
    vec2 edge = min(p.xy, 1.0 - p.xy);
    float fade = clamp(min(edge.x, edge.y) * 10.0, 0.0, 1.0);
    return 1.0 - u_SunColor.w * (1.0 - lit) * fade;
}
#endif
