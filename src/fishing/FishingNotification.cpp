#include "fishing/FishingNotification.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/ui/Kit.h"
#include "ui/framework/ShowHide.h"

namespace sw {

void FishingNotificationUI::ShowFishingNotificationUI(FishingNotificationState showForState) {
    Forget(Make(showForState));
}

Task<> FishingNotificationUI::Make(FishingNotificationState state) {
    Ref<Object> made = co_await Assets().Instantiate(kTemplate);
    if (auto* notification = made->GetComponentInChildren<FishingNotificationUI>(true)) notification->Show(state);
}

void FishingNotificationUI::Show(FishingNotificationState state) {
    const StateLook& look = looks.at(static_cast<std::size_t>(state));
    if (label) label->SetText(ui::Translate(look.text));
    if (banner) {
        banner->color = look.top;
        banner->bottomColor = look.bottom;
    }
    if (icon) icon->SetSprite(look.icon);
    // The banner comes in, stays its delay and goes; a template without an animation just goes.
    auto* animation = GetComponent<UI_DefaultAnimations>();
    if (!animation) {
        Engine::Current().Destroy(GetObject(), hideDelay);
        return;
    }
    animation->destroyOnHide = true;
    animation->TurnOn(false);
    Invoke(hideDelay, [animation = Ref<UI_DefaultAnimations>(*animation)] {
        if (animation) animation->TurnOff(false);
    });
}

}  // namespace sw
