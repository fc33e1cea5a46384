#pragma once

#include <memory>

#include "platform/assets/AssetCatalog.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace sw {

// A competition's icon of one screen, made under a parent and let go with the screen.
class CompetitionIcon {
public:
    void Show(const Component& owner, AssetReference icon, Ref<RectTransform> parent);
    void Release();
    bool IsLoaded() const { return handle.IsValid(); }

private:
    Task<> Load(std::shared_ptr<const void> owner, AssetReference icon, Ref<RectTransform> parent);
    AssetHandle handle;
};

}  // namespace sw
