/*
 * Builds a result banner from a template, fills in its look for the given state and takes it away
 * after a delay. The static entry starts an asynchronous instantiation and returns without
 * waiting; the new instance then initialises itself and runs its own hide timer.
 */
#include "fishing/FishingNotification.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/ui/Kit.h"

namespace sw {

void FishingNotificationUI::ShowFishingNotificationUI(FishingNotificationState showForState) {
    Forget(Make(showForState));
}

Task<> FishingNotificationUI::Make(FishingNotificationState state) {
    Ref<Object> made = co_await Assets().Instantiate(kTemplate);
    if (auto* notification = made->GetComponentInChildren<FishingNotificationUI>(true)) {
        notification->Initialize(state);
    }
}

void FishingNotificationUI::Initialize(FishingNotificationState notificationState) {
    defaultAnimations = GetComponent<UI_DefaultAnimations>();
    // A state without an entry skips the styling only; the show animation below still runs.
    if (const FishingNotificationStateData* look = fishingNotificationStateData.Find(notificationState)) {
        if (notificationText) {
            notificationText->style = look->fontMaterialPreset;
            const std::string words = ui::Translate(look->notificationString);
            // The gradient tag wraps the translated words, so "#AAA,#BBB" gives
            // <gradient=#AAA,#BBB>words</gradient>. An empty gradient adds no tag.
            notificationText->SetText(look->fontColorGradient.empty()
                                          ? words
                                          : fmt::format("<gradient={}>{}</gradient>", look->fontColorGradient, words));
        }
        if (banner) {
            banner->color = look->bannerTop;
            banner->bottomColor = look->bannerBottom;
        }
        if (icon) icon->SetSprite(look->icon);
    }
    // The banner comes in, stays its delay and goes.
    if (defaultAnimations) {
        // TurnOffAnimation calls only TurnOff when animations exist, so removing the object rests
        // on this flag.
        defaultAnimations->destroyOnHide = true;
        defaultAnimations->TurnOn(false);
    }
}

void FishingNotificationUI::OnStart() { StartRoutine(TurnOffAnimation()); }

Routine FishingNotificationUI::TurnOffAnimation() {
    co_await WaitSeconds(hideDelay);
    // A template without an animation just goes.
    if (defaultAnimations) {
        defaultAnimations->TurnOff(false);
    } else {
        Engine::Current().Destroy(GetObject());
    }
}

}  // namespace sw
