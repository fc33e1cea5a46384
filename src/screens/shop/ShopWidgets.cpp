/*
 * Redraws the shop's small display pieces: strength lamps and steps, the level and quantity texts,
 * and the claim countdown. Callers pass plain values, and the result lives only in the widgets, so
 * whatever a call does not rewrite stays as it was. The countdown is meant to be called repeatedly
 * with the time left, and it formats that time anew on each active call.
 */
#include "screens/shop/ShopWidgets.h"

#include <chrono>

#include <fmt/format.h>

namespace sw {

void UI_ItemStrengthPanel::Initialize(ItemPower itemPower) {
    if (itemPower == ItemPower::None) {
        if (Object* parent = GetObject().GetParent()) parent->SetActive(false);
        return;
    }
    const auto set = [](const Ref<OnOffChangeColorImageBehaviour>& lamp, bool on) {
        if (!lamp) return;
        on ? lamp->TurnOn(true) : lamp->TurnOff(true);
    };
    set(lowStrength, true);
    set(averageStrength, itemPower != ItemPower::Low);
    set(highStrength, itemPower == ItemPower::High);
}

void UI_ItemStrengthVariableStepsPanel::Initialize(int itemPower) {
    for (std::size_t k = 0; k < strengthIcons.size(); ++k) {
        if (!strengthIcons[k]) continue;
        // Comparing as int keeps zero or a negative power from lighting anything; a power above
        // the number of icons lights them all.
        static_cast<int>(k) < itemPower ? strengthIcons[k]->TurnOn(true) : strengthIcons[k]->TurnOff(true);
    }
}

void UI_RequiredLevelText::SetRequiredLevel(int requiredLevel) {
    requiredLevelText->SetText(fmt::to_string(requiredLevel));
}

void EquipmentQuantityView::SetQuantityView(int itemQuantity, bool isInfinite) {
    if (infinityImage) infinityImage->GetObject().SetActive(isInfinite);
    if (!quantityText) return;
    quantityText->GetObject().SetActive(!isInfinite);
    if (!isInfinite) quantityText->SetText(fmt::to_string(itemQuantity));
}

std::string UI_ClaimAgainTimer::ClaimTimeText(TimeSpan time) {
    using namespace std::chrono;
    // Each cast truncates, and the next unit is taken from what remains: 93784 seconds give 1 day,
    // then 2 hours from 7384, 3 minutes from 184 and 4 seconds.
    const auto days = duration_cast<duration<std::int64_t, std::ratio<86400>>>(time);
    const auto hourPart = duration_cast<hours>(time - days);
    const auto minutePart = duration_cast<minutes>(time - days - hourPart);
    const auto secondPart = duration_cast<seconds>(time - days - hourPart - minutePart);
    // The largest unit above zero picks the format; smaller ones may be zero, as in 1d 0h 5m, and
    // seconds appear only below one minute.
    if (days.count() > 0)
        return fmt::format("<b>{}</b>d <b>{}</b>h <b>{}</b>m", days.count(), hourPart.count(), minutePart.count());
    if (hourPart.count() > 0) return fmt::format("<b>{}</b>h <b>{}</b>m", hourPart.count(), minutePart.count());
    if (minutePart.count() > 0) return fmt::format("<b>{}</b>m", minutePart.count());
    return fmt::format("<b>{}</b>s", secondPart.count());
}

void UI_ClaimAgainTimer::SetClaimTimer(bool isActive, TimeSpan time) {
    if (!isActive) {
        if (canvasGroupShowHide) canvasGroupShowHide->TurnOff(false);
        return;
    }
    // The countdown calls this every second, so the fade-in starts only when the group is not
    // shown yet.
    if (canvasGroupShowHide && !canvasGroupShowHide->IsShown) canvasGroupShowHide->TurnOn(false);
    if (claimAgainTimer) claimAgainTimer->SetText(ClaimTimeText(time));
}

}  // namespace sw
