/*
 * Keeps the process-wide table of materials by key, where registering a key again replaces the
 * material it held.
 */
#include "platform/render/MaterialLibrary.h"

namespace sw {

void MaterialLibrary::Register(std::string key, std::shared_ptr<Material> material) {
    materials[std::move(key)] = std::move(material);
}

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view key) const {
    // The map's std::less<> compares a string_view directly, without building a string.
    const auto found = materials.find(key);
    return found == materials.end() ? nullptr : found->second;
}

MaterialLibrary& Materials() {
    static MaterialLibrary library;
    return library;
}

}  // namespace sw
