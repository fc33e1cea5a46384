#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace sw {

// When a material draws: lower queues first. Up to kTransparent the queue is opaque, drawn front to back; from there
// it is see-through, drawn back to front after the sky.
namespace RenderQueue {
inline constexpr int kBackground = 100;
inline constexpr int kOpaque = 200;
inline constexpr int kClipped = 250;  // opaque with holes: leaves, reeds
inline constexpr int kTransparent = 300;
inline constexpr int kOverlay = 400;
}  // namespace RenderQueue

enum class BlendMode {
    Opaque,
    Alpha,     // straight alpha over what is there
    Additive,  // light added: glows, sparkles
    Multiply,  // darkens: shadows under things, stains
};

enum class CullMode { Back, Front, None };

// How a surface looks: a shader and the values of its properties, set by name ("_Color", "_MainTex", "_Shine")
// so that animations and tweens can drive any of them. Shared by every renderer that holds it: clone it to change one.
class Material {
public:
    using Value = std::variant<float, int, Vec4, Color, Mat4, std::shared_ptr<Texture>>;

    explicit Material(std::shared_ptr<Shader> shader);
    // The shader of that name from assets/shaders.
    explicit Material(std::string_view shaderName);
    std::shared_ptr<Material> Clone() const;

    const std::shared_ptr<Shader>& GetShader() const { return shader; }
    void SetShader(std::shared_ptr<Shader> newShader);
    const std::string& GetName() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    // Properties. A colour is given as the screen shows it and reaches the shader in linear light. Getting a
    // property that was never set, or was set as another kind, gives the fallback.
    void SetFloat(std::string_view property, float value) { Set(property, value); }
    void SetInt(std::string_view property, int value) { Set(property, value); }
    void SetVector(std::string_view property, Vec4 value) { Set(property, value); }
    void SetColor(std::string_view property, Color value) { Set(property, value); }
    void SetMatrix(std::string_view property, const Mat4& value) { Set(property, value); }
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value) { Set(property, std::move(value)); }
    float GetFloat(std::string_view property, float fallback = 0) const { return Get(property, fallback); }
    int GetInt(std::string_view property, int fallback = 0) const { return Get(property, fallback); }
    Vec4 GetVector(std::string_view property, Vec4 fallback = Vec4{0}) const { return Get(property, fallback); }
    Color GetColor(std::string_view property, Color fallback = kWhite) const { return Get(property, fallback); }
    Mat4 GetMatrix(std::string_view property, Mat4 fallback = Mat4{1}) const { return Get(property, fallback); }
    std::shared_ptr<Texture> GetTexture(std::string_view property) const {
        return Get(property, std::shared_ptr<Texture>{});
    }
    bool HasProperty(std::string_view property) const { return Find(property) != nullptr; }
    void ClearProperty(std::string_view property);
    // The main colour and picture, "_Color" and "_MainTex".
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }

    // How it is drawn.
    int renderQueue = RenderQueue::kOpaque;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthWrite = true;
    bool depthTest = true;
    // Draws over what is there with the depth left as it was: decals, lines on the ground.
    float depthOffset = 0;

    bool IsTransparent() const { return renderQueue >= RenderQueue::kTransparent; }
    // Makes it see-through: the queue, the blend and no depth writes.
    void MakeTransparent(BlendMode mode = BlendMode::Alpha);

    // Ready-made materials on the layer's shaders.
    static std::shared_ptr<Material> Lit(Color color = kWhite);
    static std::shared_ptr<Material> Unlit(Color color = kWhite);

    // The drawing layer's side.
    struct Property {
        std::string name;
        Value value;
    };
    const std::vector<Property>& GetProperties() const { return properties; }
    std::uint64_t GetId() const { return id; }

private:
    void Set(std::string_view property, Value value);
    const Value* Find(std::string_view property) const;
    template <class T>
    T Get(std::string_view property, T fallback) const {
        const Value* value = Find(property);
        const T* typed = value ? std::get_if<T>(value) : nullptr;
        return typed ? *typed : fallback;
    }

    std::shared_ptr<Shader> shader;
    std::string name;
    std::vector<Property> properties;
    std::uint64_t id;
};

}  // namespace sw
