/*
 * Turns GLSL files into GL programs, one for each set of features asked for. Find reads a vertex
 * and a fragment source, expands their includes and caches the pair without touching GL. Variant
 * does the GL work on first use: it puts a prelude of macros before each source, compiles, links,
 * and records uniform locations, fallback values and texture units in a ProgramState. The expanded
 * sources stay in memory, so a program can be built again when the GL context it belonged to is
 * gone. Variant needs a current context.
 */
#include "platform/render/Shader.h"

#include <array>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "common/Paths.h"
#include "platform/render/Gl.h"
#include "platform/render/Program.h"
#include "platform/render/Vertex.h"

namespace sw {
namespace {

std::filesystem::path ShaderFolder() { return AssetsDirectory() / "shaders"; }

// Replaces each #include "FILE" line by that file of the shader folder, once each.
std::string ExpandIncludes(const std::string& source, const std::string& shaderName, std::vector<std::string>& seen) {
    static const std::regex include(R"(^\s*#\s*include\s+\"([A-Za-z0-9_./-]+)\"\s*$)");
    std::istringstream lines(source);
    std::string out, line;
    while (std::getline(lines, line)) {
        std::smatch match;
        if (std::regex_match(line, match, include)) {
            const std::string file = match[1];
            if (file.find("..") != std::string::npos) {
                throw std::runtime_error("The shader " + shaderName + " includes a file outside its folder: " + file);
            }
            // An include already taken in is dropped without a trace, which does the work of
            // include guards.
            if (std::find(seen.begin(), seen.end(), file) != seen.end()) continue;
            // Recorded before the recursion, so two files that include each other end instead of
            // recursing for ever.
            seen.push_back(file);
            out += ExpandIncludes(ReadFile(ShaderFolder() / file), shaderName, seen);
            // Only #version lines are left out: Prelude writes the one version line, and GLSL
            // accepts it only at the very start. Other lines keep their comments, which Fallbacks
            // reads later.
            out += "\n";
        } else if (line.rfind("#version", 0) != 0) {
            out += line;
            out += "\n";
        }
    }
    return out;
}

// The feature bits are independent, so 5 (kSkinned and kShadows) defines SKINNED and SHADOWS.
// Float, int and sampler2D get a default precision here, so the shader files need not state one.
std::string Prelude(unsigned features) {
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
    if (features & kSkinned) text += "#define SKINNED 1\n";
    if (features & kInstanced) text += "#define INSTANCED 1\n";
    if (features & kShadows) text += "#define SHADOWS 1\n";
    return text;
}

// The values that declarations give after "// =": uniform vec4 _Color;  // = 1, 1, 1, 1
std::unordered_map<std::string, std::array<float, 4>> Fallbacks(const std::string& source) {
    // Matches a plain "uniform TYPE NAME;" only. A declaration with an array size or a precision
    // word is not matched and so has no values of its own.
    static const std::regex declaration(R"(uniform\s+\w+\s+(\w+)\s*;\s*//\s*=\s*([-+0-9.eE,\s]+))");
    std::unordered_map<std::string, std::array<float, 4>> found;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), declaration); it != std::sregex_iterator();
         ++it) {
        // Components not given stay zero: "// = 0.5" yields 0.5, 0, 0, 0. Values after the fourth
        // are ignored.
        std::array<float, 4> values{0, 0, 0, 0};
        std::istringstream numbers((*it)[2].str());
        std::string number;
        for (std::size_t i = 0; i < 4 && std::getline(numbers, number, ','); ++i) {
            // Text that is no number leaves its component at zero instead of failing the whole
            // shader.
            try {
                values[i] = std::stof(number);
            } catch (const std::exception&) {
            }
        }
        // When a name is declared twice the later one wins. Variant passes the vertex source
        // first, so the fragment shader's values take precedence.
        found[(*it)[1].str()] = values;
    }
    return found;
}

unsigned Compile(GLenum stage, const std::string& source, const std::string& name) {
    const unsigned shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one character, since a driver may report a log of length zero. The message is
        // built from c_str(), which stops at the terminator that GL writes.
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error("The " + std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader " +
                                 name + " does not compile: " + log.c_str());
    }
    return shader;
}

}  // namespace

// The program that owns the uniform must be current, because glUniform calls act on the current
// program. Types not listed keep the zeros that linking gave them.
void detail::WriteFallback(const Uniform& uniform) {
    const float* value = uniform.fallback.data();
    switch (uniform.type) {
        case GL_FLOAT: glUniform1f(uniform.location, value[0]); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, value); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, value); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, value); break;
        case GL_INT:
        case GL_BOOL: glUniform1i(uniform.location, static_cast<int>(value[0])); break;
        // A matrix ignores the declared values and becomes the identity, as a matrix of zeros
        // would collapse everything it is applied to.
        case GL_FLOAT_MAT4: {
            const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, identity);
            break;
        }
        default: break;
    }
}

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : name(std::move(name)), vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

Shader::~Shader() {
    for (const auto& [features, program] : variants) {
        if (program->handle && gl::ContextLive(program->generation)) glDeleteProgram(program->handle);
    }
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    static std::unordered_map<std::string, std::shared_ptr<Shader>, detail::StringHash, std::equal_to<>> cache;
    // Only keys that passed the check below get into the cache, so a hit needs no check.
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    const std::string key(name);
    if (key.empty() || key.find_first_of("/\\.") != std::string::npos) {
        throw std::invalid_argument("A shader is named by its file name alone, not '" + key + "'");
    }
    std::vector<std::string> seen;
    std::string vertex = ExpandIncludes(ReadFile(ShaderFolder() / (key + ".vert")), key, seen);
    // Each stage is compiled by itself, so a file included by both must be expanded in both.
    seen.clear();
    std::string fragment = ExpandIncludes(ReadFile(ShaderFolder() / (key + ".frag")), key, seen);
    auto shader = std::make_shared<Shader>(key, std::move(vertex), std::move(fragment));
    // Reached only when both files were read and expanded. After an exception nothing is cached
    // and the next call reads the files again.
    cache.emplace(key, shader);
    return shader;
}

detail::ProgramState& Shader::Variant(unsigned features) {
    auto& slot = variants[features];
    // A program lives only as long as its GL context. One from an earlier context is built anew
    // below, and its ProgramState is replaced, so callers should not keep the reference across a
    // loss of context.
    if (slot && gl::ContextLive(slot->generation)) return *slot;
    auto program = std::make_unique<detail::ProgramState>();
    const std::string prelude = Prelude(features);
    // The prelude goes first because it holds the version line, and the macros must be defined
    // before the source tests them.
    const unsigned vertex = Compile(GL_VERTEX_SHADER, prelude + "#define VERTEX 1\n" + vertexSource, name);
    unsigned fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, prelude + "#define FRAGMENT 1\n" + fragmentSource, name);
    } catch (...) {
        // The vertex shader is already compiled at this point and would leak if the fragment
        // shader fails.
        glDeleteShader(vertex);
        throw;
    }
    const unsigned handle = glCreateProgram();
    glAttachShader(handle, vertex);
    glAttachShader(handle, fragment);
    // Fixed locations let one vertex layout serve every program. A name the shader lacks does no
    // harm. a_InstanceMatrix and a_Instance0 share a location because they are two ways to read
    // the same data: a mat4 takes four locations in a row, while the other form reads the rows or
    // columns singly. A shader should declare only one of the two forms.
    const std::pair<int, const char*> attributes[] = {{vertex::kPosition, "a_Position"},
                                                      {vertex::kNormal, "a_Normal"},
                                                      {vertex::kUv, "a_Uv"},
                                                      {vertex::kColor, "a_Color"},
                                                      {vertex::kTangent, "a_Tangent"},
                                                      {vertex::kBoneIndices, "a_BoneIndices"},
                                                      {vertex::kBoneWeights, "a_BoneWeights"},
                                                      {vertex::kInstance0, "a_InstanceMatrix"},
                                                      {vertex::kInstance0, "a_Instance0"},
                                                      {vertex::kInstance0 + 1, "a_Instance1"},
                                                      {vertex::kInstance0 + 2, "a_Instance2"},
                                                      {vertex::kInstanceColor, "a_InstanceColor"}};
    // Must come before glLinkProgram, as a binding takes effect only at the next link.
    for (const auto& [location, attribute] : attributes) glBindAttribLocation(handle, location, attribute);
    glLinkProgram(handle);
    // GL keeps an attached shader until its program is deleted, so these calls only give up our
    // hold on them.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(handle, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(handle, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(handle, length, nullptr, log.data());
        glDeleteProgram(handle);
        throw std::runtime_error("The shader " + name + " does not link: " + log.c_str());
    }
    program->handle = handle;
    program->generation = gl::ContextGeneration();

    // Connects the block to the binding point shared by all programs, so its buffer is bound once
    // and not per program. A shader that does not use the block has no index for it.
    const unsigned block = glGetUniformBlockIndex(handle, "Frame");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(handle, block, detail::kFrameBlockBinding);

    GLint count = 0;
    glGetProgramiv(handle, GL_ACTIVE_UNIFORMS, &count);
    // Needed for the glUniform calls below. The new program is still current when this method
    // returns.
    glUseProgram(handle);
    const auto fallbacks = Fallbacks(vertexSource + fragmentSource);
    for (GLint i = 0; i < count; ++i) {
        char buffer[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(handle, static_cast<GLuint>(i), sizeof buffer, &length, &size, &type, buffer);
        std::string uniform(buffer, static_cast<std::size_t>(length));
        // GL lists an array by its first element: "u_Bones[0]" becomes "u_Bones", the name looked
        // up at the end of this method.
        if (uniform.ends_with("[0]")) uniform.resize(uniform.size() - 3);
        const int location = glGetUniformLocation(handle, uniform.c_str());
        if (location < 0) continue;  // a member of the block
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
            if (uniform == "_SceneDepth") {
                glUniform1i(location, detail::kDepthUnit);
            } else if (uniform == "_SceneColor") {
                glUniform1i(location, detail::kOpaqueUnit);
            } else if (uniform == "u_ShadowMap") {
                glUniform1i(location, detail::kShadowUnit);
            } else if (program->samplers.size() < detail::kOpaqueUnit) {
                glUniform1i(location, static_cast<int>(program->samplers.size()));
                program->samplers.push_back({uniform, location});
            }
            continue;
        }
        detail::Uniform entry{location, type, {}};
        // Without declared values the fallback is all zeros.
        if (const auto found = fallbacks.find(uniform); found != fallbacks.end()) entry.fallback = found->second;
        detail::WriteFallback(entry);
        program->uniforms.emplace(uniform, entry);
    }
    const auto location = [&](std::string_view uniform) {
        const detail::Uniform* found = program->Find(uniform);
        // GL ignores a write to location -1, so a shader may leave out any of the three uniforms
        // below.
        return found ? found->location : -1;
    };
    program->model = location("u_Model");
    program->normalMatrix = location("u_NormalMatrix");
    program->bones = location("u_Bones");
    slot = std::move(program);
    return *slot;
}

}  // namespace sw
