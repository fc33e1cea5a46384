// Rounded rectangles with borders, pictures and glyphs drawn from distance fields. Output is premultiplied.
uniform sampler2D u_Image;
uniform sampler2D u_Glyphs;

in vec2 v_Uv;
in vec2 v_Local;
in vec4 v_Color;
in vec4 v_Border;
in vec4 v_Shape;  // half width, half height, corner radius, border width
in float v_Kind;

out vec4 o_Color;

// Distance from the edge of the rounded box, negative inside, in pixels.
float RoundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
    vec4 color = vec4(v_Color.rgb * v_Color.a, v_Color.a);
    if (v_Kind < 0.5) {
        float d = RoundedBox(v_Local, v_Shape.xy, v_Shape.z);
        if (v_Shape.w > 0.0) {
            vec4 border = vec4(v_Border.rgb * v_Border.a, v_Border.a);
            color = mix(border, color, clamp(-0.5 - (d + v_Shape.w) + 1.0, 0.0, 1.0));
        }
        o_Color = color * clamp(0.5 - d, 0.0, 1.0);
    } else if (v_Kind < 1.5) {
        vec4 picture = texture(u_Image, v_Uv) * color;
        if (v_Shape.z > 0.0) picture *= clamp(0.5 - RoundedBox(v_Local, v_Shape.xy, v_Shape.z), 0.0, 1.0);
        if (v_Shape.w > 0.0) {
            // A radial fill: the share of a turn clockwise from the top (screen y grows downwards).
            float turn = atan(v_Local.x, -v_Local.y) / 6.2831853;
            if (turn < 0.0) turn += 1.0;
            picture *= step(turn, v_Shape.w);
        }
        o_Color = picture;
    } else {
        float field = texture(u_Glyphs, v_Uv).r;
        float width = max(fwidth(field), 1e-4) * 0.7;
        o_Color = color * smoothstep(0.5 - width, 0.5 + width, field);
    }
}
