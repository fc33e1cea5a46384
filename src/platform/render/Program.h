#pragma once

// A linked GL program and what the drawing layer knows of its uniforms. Internal to the drawing layer.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sw::detail {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct Uniform {
    int location = -1;
    unsigned type = 0;
    // The value it has when no material sets it: the one its declaration gives after "// =", else zero.
    std::array<float, 4> fallback{0, 0, 0, 0};
};

struct Sampler {
    std::string name;
    int location = -1;
};

struct ProgramState {
    unsigned handle = 0;
    std::uint64_t generation = 0;
    // Engine uniforms, -1 when the program does not use them.
    int model = -1, normalMatrix = -1, bones = -1;
    std::vector<Sampler> samplers;  // material textures, in the order of their units
    std::unordered_map<std::string, Uniform, StringHash, std::equal_to<>> uniforms;
    std::vector<const Uniform*> written;  // set by the material drawn last, to be put back for the next

    const Uniform* Find(std::string_view name) const {
        const auto found = uniforms.find(name);
        return found == uniforms.end() ? nullptr : &found->second;
    }
};

// Texture units that the layer keeps for its own textures; materials use those below.
inline constexpr int kOpaqueUnit = 5;
inline constexpr int kDepthUnit = 6;
inline constexpr int kShadowUnit = 7;
inline constexpr int kFrameBlockBinding = 0;

// Writes a uniform's fallback value.
void WriteFallback(const Uniform& uniform);

}  // namespace sw::detail
