#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sw {

// Ways a shader is compiled; each combination is a program of its own, made when first drawn. The source sees each
// as a macro: SKINNED, INSTANCED, SHADOWS; and VERTEX or FRAGMENT by the stage.
enum ShaderFeature : unsigned {
    kSkinned = 1,    // the vertices follow up to 32 bones
    kInstanced = 2,  // one draw of many copies, each with its own matrix and colour
    kShadows = 4,    // the sun casts shadows on what it draws
};

namespace detail {
struct ProgramState;
}

// A vertex and a fragment shader in GLSL ES 3.00: the files NAME.vert and NAME.frag of assets/shaders, which may
// #include "FILE.glsl" from that folder. The drawing layer gives them:
// - attributes a_Position, a_Normal, a_Uv, a_Color, a_Tangent, a_BoneIndices, a_BoneWeights, a_InstanceMatrix,
//   a_InstanceColor (see common.glsl);
// - the uniform block Frame of the camera, the sun, the sky and the fog, and u_Model, u_NormalMatrix, u_Bones[32];
// - the textures _SceneDepth and _SceneColor when the camera makes them.
// A material gives the rest by name. Shaders work in linear light; the colours they write are those of the screen.
class Shader {
public:
    Shader(std::string name, std::string vertexSource, std::string fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // The shader of that name from assets/shaders, read once. Throws, naming the files, when they are missing.
    static std::shared_ptr<Shader> Find(std::string_view name);

    const std::string& GetName() const { return name; }

    // The drawing layer's side: the compiled program for a set of features. Throws with the compiler's log.
    detail::ProgramState& Variant(unsigned features);

private:
    std::string name;
    std::string vertexSource, fragmentSource;
    std::map<unsigned, std::unique_ptr<detail::ProgramState>> variants;
};

}  // namespace sw
