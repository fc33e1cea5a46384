/*
 * Holds the smaller pieces of the catch panel: looks chosen by fish type, the row of bonus icons,
 * the chest's fish counter and the popup for a received chest. The first three just update widgets
 * when called. The popup is a coroutine that instantiates its template, waits for one of two
 * buttons, and reports to its caller whether the player chose to open the chest.
 */
#include "screens/catch/CatchPanelParts.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/Log.h"
#include "core/data/ChestsDataSO.h"
#include "economy/chests/ChestOpenManager.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Kit.h"
#include "screens/menu/NavigationBar.h"

namespace sw {

Sprite FishKindBgSpriteData::GetSpriteForFishType(FishType fishType) const {
    const auto found = std::ranges::find(fishKindBgSpriteData, fishType, &FishKindBgSprite::fishType);
    // The first entry for the type wins; a type without one gets an empty sprite.
    return found == fishKindBgSpriteData.end() ? Sprite{} : found->bgSprite;
}

std::optional<TextColorGradient> FishKindTextGradientData::GetTextColorGradient(FishType fishType) const {
    const auto found = std::ranges::find(fishKindTextGradients, fishType, &FishKindTextGradientEntry::fishType);
    if (found == fishKindTextGradients.end()) return std::nullopt;
    return found->colorGradient;
}

void FishKindTextGradient::LoadTextGradient(FishType fishType) const {
    const std::optional<TextColorGradient> gradient = fishKindTextGradientData.GetTextColorGradient(fishType);
    if (!text || !gradient) return;
    // Wraps whatever the text holds at this moment, so the text has to be set before this call.
    // Colours are padded to six hex digits: 0x0000FF is written as #0000FF.
    text->SetText(
        fmt::format("<gradient=#{:06X},#{:06X}>{}</gradient>", gradient->top, gradient->bottom, text->GetText()));
}

// --- Bonus sources ---

void UI_WinPanelItemBonuses::OnCreate() {
    if (!panelLayoutGroup) panelLayoutGroup = GetComponent<LinearLayout>();
}

float UI_WinPanelItemBonuses::SetLayoutElement(Object* element, bool active) {
    if (!element) return 0;
    element->SetActive(active);
    const auto* layout = element->GetComponent<LayoutElement>();
    // A hidden icon takes no width, and a negative preferred width counts as 0 so that it cannot
    // shrink the row.
    return active && layout ? std::max(0.f, layout->preferredSize.x) : 0;
}

void UI_WinPanelItemBonuses::Initialize(const std::vector<PartType>& sources, bool vipBonus) {
    const bool rod = std::ranges::find(sources, PartType::Rod) != sources.end();
    const bool lure = std::ranges::find(sources, PartType::Lure) != sources.end();
    float width = SetLayoutElement(rodBonusLayoutElement.Get(), rod);
    width += SetLayoutElement(lureBonusLayoutElement.Get(), lure);
    width += SetLayoutElement(vipBonusLayoutElement.Get(), vipBonus);
    // Without any bonus the whole row is hidden and its old width stays.
    if (!rod && !lure && !vipBonus) return GetObject().SetActive(false);
    GetObject().SetActive(true);
    if (panelLayoutGroup) width += panelLayoutGroup->padding.left + panelLayoutGroup->padding.right;
    // The width goes to both the layout element and the rectangle. With rod 40, VIP 30 and padding
    // of 5 on each side it is 80.
    if (auto* own = GetComponent<LayoutElement>()) own->preferredSize.x = width;
    if (auto* rect = GetComponent<RectTransform>()) rect->SetSizeDelta({width, rect->GetSizeDelta().y});
}

// --- The chest ---

void UI_WinPanelChest::ProcessChestStateData(const ChestStateData& data) {
    // Stored before the call below, which redraws both numbers; the other way round the old count
    // would be shown.
    caughtFishes = data.chestFishes;
    UpdateFishesRequired(data.chestRequiredFishes);
    if (chestImage && chestsData) chestImage->SetSprite(chestsData->GetChestSprite(chestFishType, data));
}

void UI_WinPanelChest::UpdateFishesCaught(int fishesCaughtCount) {
    caughtFishes = fishesCaughtCount;
    Show();
}

void UI_WinPanelChest::UpdateFishesRequired(int fishesRequiredCount) {
    requiredFishes = fishesRequiredCount;
    Show();
}

void UI_WinPanelChest::Show() const {
    if (fishesText) fishesText->SetText(fmt::format("{}/{}", caughtFishes, requiredFishes));
}

Task<bool> UI_ChestReceived::OpenChestReceivedPopup(int chestId, ChestOpenManager& chests) {
    Ref<Object> popup = co_await Assets().Instantiate(kTemplate);
    auto* received = popup ? popup->GetComponentInChildren<UI_ChestReceived>() : nullptr;
    // A popup that was not created, or that lacks this component, is answered like a refusal.
    if (!received) co_return false;
    co_return co_await received->Run(chestId, chests);
}

Task<bool> UI_ChestReceived::Run(int chestId, ChestOpenManager& chests) {
    const auto type = static_cast<FishType>(chestId);
    if (chestsData) {
        if (chestImage) chestImage->SetSprite(chestsData->GetChestSprite(type, ChestState::Opening));
        if (chestName) chestName->SetText(chestsData->GetChestName(type));
    }
    enum class Answer { None, Open, Later };
    // Shared between the click handlers and this coroutine, so the value stays valid for whichever
    // of them lasts longest.
    auto answer = std::make_shared<Answer>(Answer::None);
    if (startOpenButton) Listen(startOpenButton->onClick, [answer] { *answer = Answer::Open; });
    if (laterButton) Listen(laterButton->onClick, [answer] { *answer = Answer::Later; });
    Ref<UI_ChestReceived> self = *this;
    while (true) {
        // Also wakes when the popup itself is gone; otherwise the wait would never end, as no
        // button is left to press.
        co_await WaitUntil([answer, self] { return *answer != Answer::None || !self; });
        if (!self || *answer == Answer::Later) break;
        try {
            co_await chests.StartOpen(chestId);
        } catch (const std::exception& error) {
            // The chest stays full: the player may try again or leave it for later.
            Log::Exception(error);
            *answer = Answer::None;
            continue;
        }
        if (tabToShowOnChestOpen) {
            // Awaited before the popup is destroyed, so the popup stays until the navigation call
            // has finished.
            co_await NavigationBar::ShowMenuNavigationBar({tabToShowOnChestOpen},
                                                          UI_PlayerPanel::PlayerPanelState::CURRENCY, 0, false, 0);
        }
        break;
    }
    if (self) Engine::Current().Destroy(self->GetObject());
    co_return *answer == Answer::Open;
}

}  // namespace sw
