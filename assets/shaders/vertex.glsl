// The vertex inputs of scene meshes and where a vertex goes: by the model matrix, by bones or by its instance.

in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_Uv;
in vec4 a_Color;

uniform mat4 u_Model;
uniform mat3 u_NormalMatrix;

#ifdef SKINNED
in vec4 a_BoneIndices;
in vec4 a_BoneWeights;
uniform mat4 u_Bones[32];
#endif

#ifdef INSTANCED
in mat4 a_InstanceMatrix;
in vec4 a_InstanceColor;
#endif

mat4 ModelMatrix() {
#if defined(SKINNED)
    return u_Bones[int(a_BoneIndices.x)] * a_BoneWeights.x + u_Bones[int(a_BoneIndices.y)] * a_BoneWeights.y +
           u_Bones[int(a_BoneIndices.z)] * a_BoneWeights.z + u_Bones[int(a_BoneIndices.w)] * a_BoneWeights.w;
#elif defined(INSTANCED)
    return a_InstanceMatrix;
#else
    return u_Model;
#endif
}

mat3 NormalMatrix(mat4 model) {
#if defined(SKINNED) || defined(INSTANCED)
    return mat3(model);
#else
    return u_NormalMatrix;
#endif
}

// The vertex colour, with the instance's, in linear light.
vec4 VertexColor() {
    vec4 color = a_Color;
#ifdef INSTANCED
    color *= a_InstanceColor;
#endif
    return vec4(ToLinear(color.rgb), color.a);
}
