#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Material.h"

namespace sw {

// Materials by key, for data that names how a thing looks (the colour of a part, a skin) rather than holding it. The
// content registers them; whoever dresses a model finds them. One for the whole process.
class MaterialLibrary {
public:
    void Register(std::string key, std::shared_ptr<Material> material);
    // The material of the key, or null.
    std::shared_ptr<Material> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

private:
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
};

MaterialLibrary& Materials();

}  // namespace sw
