#include "screens/competitions/CompetitionIcon.h"

namespace sw {

void CompetitionIcon::Show(const Component& owner, AssetReference icon, Ref<RectTransform> parent) {
    if (!icon || !parent || !AssetCatalog::Exists() || !AssetCatalog::IsRegistered(icon)) return;
    Forget(Load(owner.KeepAlive(), std::move(icon), std::move(parent)));
}

Task<> CompetitionIcon::Load(std::shared_ptr<const void> owner, AssetReference icon, Ref<RectTransform> parent) {
    // The owner's screen stays alive while its icon loads.
    const auto keep = std::move(owner);
    Release();
    AssetHandle loaded = co_await AssetCatalog::Current().Load(std::move(icon));
    if (!parent) {
        AssetCatalog::Current().Release(loaded);
        co_return;
    }
    handle = loaded;
    try {
        co_await AssetCatalog::Current().Instantiate(handle, &parent->GetObject());
    } catch (const AssetError&) {
        // The screen went while its icon was being made, and let the icon go with it.
        if (parent) throw;
    }
}

void CompetitionIcon::Release() {
    if (handle.IsValid() && AssetCatalog::Exists()) AssetCatalog::Current().Release(handle);
}

}  // namespace sw
