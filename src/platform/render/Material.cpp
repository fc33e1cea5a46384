/*
 * Builds materials and keeps their property list, in which a name appears at most once. Set and
 * Find walk that list in order, so a lookup costs a step per property, and the typed getters of
 * the class go through Find. Both constructors written here end in the one that demands a shader
 * and hands out an id.
 */
#include "platform/render/Material.h"

#include <atomic>
#include <stdexcept>

namespace sw {
namespace {

std::uint64_t NextId() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)), id(NextId()) {
    // The parameter hides the member and has been moved from, so only this->shader can tell
    // whether a shader was given.
    if (!this->shader) throw std::invalid_argument("A material needs a shader");
    name = this->shader->GetName();
}

Material::Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {}

std::shared_ptr<Material> Material::Clone() const {
    // The constructor gives the copy an id of its own; textures among the properties stay shared
    // between the two.
    auto copy = std::make_shared<Material>(shader);
    copy->name = name;
    copy->properties = properties;
    copy->renderQueue = renderQueue;
    copy->blend = blend;
    copy->cull = cull;
    copy->depthWrite = depthWrite;
    copy->depthTest = depthTest;
    copy->depthOffset = depthOffset;
    return copy;
}

void Material::SetShader(std::shared_ptr<Shader> newShader) {
    if (!newShader) throw std::invalid_argument("A material needs a shader");
    shader = std::move(newShader);
}

void Material::Set(std::string_view property, Value value) {
    for (Property& each : properties) {
        if (each.name == property) {
            // A value of another kind replaces the old one just the same.
            each.value = std::move(value);
            return;
        }
    }
    properties.push_back({std::string(property), std::move(value)});
}

const Material::Value* Material::Find(std::string_view property) const {
    for (const Property& each : properties) {
        if (each.name == property) return &each.value;
    }
    return nullptr;
}

void Material::ClearProperty(std::string_view property) {
    std::erase_if(properties, [&](const Property& each) { return each.name == property; });
}

void Material::MakeTransparent(BlendMode mode) {
    renderQueue = RenderQueue::kTransparent;
    blend = mode;
    depthWrite = false;
}

std::shared_ptr<Material> Material::Lit(Color color) {
    auto material = std::make_shared<Material>("lit");
    material->SetColor(color);
    return material;
}

std::shared_ptr<Material> Material::Unlit(Color color) {
    auto material = std::make_shared<Material>("unlit");
    material->SetColor(color);
    return material;
}

}  // namespace sw
