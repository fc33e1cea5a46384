/*
 * Fills a species information page and steps it through a list of fish. UI_MapFishInfo hands the
 * map's species to UI_FishListHandler, which keeps the active index and passes one species at a
 * time to UI_FishInfoPage. The page writes its texts, images and condition tiles, and covers part
 * of them depending on whether the personal records hold the species. The list and the page keep
 * plain pointers to the species, so these must outlive both. The conditions asset loads in the
 * background from OnCreate, and its handle is given back when the page is destroyed.
 */
#include "screens/fishinfo/FishInfo.h"

#include <algorithm>
#include <cctype>

#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "fishing/records/CatchRecords.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/storage/LocalSave.h"
#include "platform/ui/Kit.h"

namespace sw {
namespace {

// A reference that is not set is skipped, so a layout may leave out a panel.
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// A covered tile keeps its former text and icon; only the panels switch, so the hidden value is
// not written into the tile.
void UI_FishCatchCondition::Initialize(bool isUncovered, const std::string& text, const Sprite& icon) {
    if (isUncovered) {
        if (conditionText) conditionText->SetText(text);
        if (conditionIcon) {
            conditionIcon->SetSprite(icon);
            conditionIcon->preserveAspect = true;
        }
    }
    SetShown(unCoveredPanel, isUncovered);
    SetShown(coveredPanel, !isUncovered);
}

const LocalizedText* FishKindLocalizedStringData::GetLocalizedStringForFishType(FishType fishType) const {
    // The result points into the list itself, so it is valid only while the list does not change.
    // With no match it is null, and LoadString then leaves its text as it was.
    const auto found = std::ranges::find(fishKindLocalizedStringData, fishType, &FishKindLocalizedString::fishType);
    return found == fishKindLocalizedStringData.end() ? nullptr : &found->localizedString;
}

void FishKindLocalizedStringText::OnCreate() {
    // A text assigned beforehand wins over the one found on this object.
    if (!text) text = GetComponent<Text>();
}

void FishKindLocalizedStringText::LoadString(FishType fishType) {
    const LocalizedText* localizedString = fishKindLocalizedStringData.GetLocalizedStringForFishType(fishType);
    if (!text || !localizedString) return;
    std::string name = ui::Translate(*localizedString);
    if (capitalizeLetters) {
        // toupper accepts only unsigned char values and EOF, while a plain char can be negative,
        // hence the cast. The string is changed byte by byte.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    text->SetText(name);
}

void FishKindLocalizedStringFishingDataBasedText::OnStart() {
    if (fishingDataSO && fishingDataSO->fish) LoadString(fishingDataSO->fish->type);
}

// --- UI_FishInfoPage ---

void UI_FishInfoPage::OnCreate() {
    if (fishConditionsInfoAsset) Forget(LoadConditionsInfo());
}

Task<> UI_FishInfoPage::LoadConditionsInfo() {
    // Holds the component across the wait below, so that IsDestroyed can still be asked after it.
    const auto alive = KeepAlive();
    AssetHandle handle = co_await AssetCatalog::Current().Load(fishConditionsInfoAsset);
    // If the page was destroyed during the load, OnDestroy found no valid handle to release, so
    // the new one has to be released here or it would stay loaded.
    if (IsDestroyed()) {
        AssetCatalog::Current().Release(handle);
        co_return;
    }
    fishConditionsHandle = std::move(handle);
}

void UI_FishInfoPage::OnDestroy() {
    if (fishConditionsHandle.IsValid() && AssetCatalog::Exists()) AssetCatalog::Current().Release(fishConditionsHandle);
}

void UI_FishInfoPage::ShowConditionsInfo() {
    // Until the load has finished the handle is invalid and a call does nothing.
    if (fishConditionsHandle.IsValid()) Forget(AssetCatalog::Current().Instantiate(fishConditionsHandle));
}

bool UI_FishInfoPage::IsCaught(const FishSO& fish) {
    // The records are fetched on each call and keyed by species id; one entry is enough to count
    // as caught.
    const auto records =
        Saves().GetRecord<PersonalRecordsController::Records>(PersonalRecordsController::USER_FISH_RECORDS_SAVE_KEY);
    return records.contains(fish.id);
}

std::string UI_FishInfoPage::WeightRange(const FishSO& fish, WeightUnitUtility::WeightUnit weightUnit) {
    using namespace WeightUnitUtility;
    // The lower bound is x and the upper y; the unit's symbol is added once, after the upper one.
    return GetWeightString(fish.weightRange.x, weightUnit, 2, false) + " - " +
           GetWeightString(fish.weightRange.y, weightUnit, 2, false) + GetWeightSymbol(weightUnit);
}

void UI_FishInfoPage::Initialize(const FishSO& fish, WeightUnitUtility::WeightUnit weightUnit) {
    fishSO = &fish;
    const bool caught = IsCaught(fish);
    // Two separate states: caught drives the icon colours and the uncaught mark, shown drives the
    // weight and the tiles. An uncaught fish with the flag set therefore has open tiles and a
    // readable weight, but a covered icon.
    const bool shown = caught || showConditionsAndWeightEvenIfNotCaught;
    if (fishNameText) fishNameText->SetText(ui::Translate(fish.fishName));
    if (fishDescriptionText) fishDescriptionText->SetText(ui::Translate(fish.fishDescription));
    const ConditionData time = timeOfDayConditionData.GetConditionData(fish.preferredPartOfDay);
    const ConditionData depth = waterDepthConditionData.GetConditionData(fish.preferredWaterDepth);
    const ConditionData method = fishingMethodConditionData.GetConditionData(fish.prefferedFishingMethod);
    // When covered, the text keeps the previous species' range, and the panel switch at the end
    // hides it.
    if (shown && fishWeightRangeText) fishWeightRangeText->SetText(WeightRange(fish, weightUnit));
    if (timeOfDayCondition) timeOfDayCondition->Initialize(shown, ui::Translate(time.name), time.icon);
    if (waterDepthCondition) waterDepthCondition->Initialize(shown, ui::Translate(depth.name), depth.icon);
    if (fishingMethodCondition) fishingMethodCondition->Initialize(shown, ui::Translate(method.name), method.icon);
    if (fishKindBg) fishKindBg->SetSprite(fishKindBgSpriteData.GetSpriteForFishType(fish.type));
    if (fishKindLocalizedStringText) fishKindLocalizedStringText->LoadString(fish.type);
    if (fishIcon) {
        fishIcon->SetSprite(fish.fishIcon);
        fishIcon->color = caught ? fishIconColor : fishIconCoveredColor;
    }
    if (fishIconBg) {
        // The background repeats the fish's own sprite and differs from the icon only by its
        // colour pair.
        fishIconBg->SetSprite(fish.fishIcon);
        fishIconBg->color = caught ? fishIconBgColor : fishIconBgCoveredColor;
    }
    SetShown(fishWeightUncovered, shown);
    SetShown(fishWeightCovered, !shown);
    SetShown(fishUncaught, !caught);
}

// --- UI_FishListHandler ---

void UI_FishListHandler::OnCreate() {
    if (prevButton) Listen(prevButton->onClick, [this] { OnPrevFish(); });
    if (nextButton) Listen(nextButton->onClick, [this] { OnNextFish(); });
    // Read once here; every page shown later uses this unit.
    weightUnit = WeightUnitUtility::GetCurrentWeightUnit();
}

void UI_FishListHandler::Initialize(std::vector<const FishSO*> list, int index) {
    // Nulls go first, so the index counts within the shortened list and each entry can be
    // dereferenced later.
    std::erase(list, nullptr);
    fish = std::move(list);
    // With three fish, index 7 becomes 2 and -1 becomes 0. The empty case is split off because
    // clamp needs an upper bound that is not below the lower one, and here it would be -1.
    activeIndex = fish.empty() ? 0 : std::clamp(index, 0, static_cast<int>(fish.size()) - 1);
    if (fish.size() < 2) {
        if (prevButton) prevButton->GetObject().SetActive(false);
        if (nextButton) nextButton->GetObject().SetActive(false);
    }
    // An empty list leaves the page as it is, with no dots.
    if (fish.empty()) return;
    if (fishInfoPageController)
        fishInfoPageController->Initialize(*fish[static_cast<std::size_t>(activeIndex)], weightUnit);
    if (!pointersParent || !activePointer || !inactivePointer) return;
    for (std::size_t i = 0; i < fish.size(); ++i) {
        Object* parent = &pointersParent->GetObject();
        // One dot per fish in list order, so a dot's position equals the index of its fish;
        // RearrangePointers relies on that.
        pointers.emplace_back(static_cast<int>(i) == activeIndex ? activePointer(parent) : inactivePointer(parent));
    }
}

void UI_FishListHandler::OnPrevFish() {
    PlayClick();
    // The list does not wrap round: at the first fish the press only clicks.
    if (activeIndex > 0) RearrangePointers(activeIndex, activeIndex - 1);
}

void UI_FishListHandler::OnNextFish() {
    PlayClick();
    if (activeIndex + 1 < static_cast<int>(fish.size())) RearrangePointers(activeIndex, activeIndex + 1);
}

void UI_FishListHandler::RearrangePointers(int oldIndex, int newIndex) {
    // Without dots the vector is empty, the check fails and only the page changes. A negative
    // index turns into a huge value in the cast and fails too.
    if (static_cast<std::size_t>(oldIndex) < pointers.size() && static_cast<std::size_t>(newIndex) < pointers.size()) {
        Ref<Object> marker = pointers[static_cast<std::size_t>(oldIndex)];
        // Moves the active dot instead of recolouring two. From 0 to 1 in [on, off, off], erasing
        // leaves [off, off] and inserting at 1 gives [off, on, off]. The sibling index then
        // repeats the move on screen.
        pointers.erase(pointers.begin() + oldIndex);
        pointers.insert(pointers.begin() + newIndex, marker);
        if (marker) marker->SetSiblingIndex(static_cast<std::size_t>(newIndex));
    }
    activeIndex = newIndex;
    if (fishInfoPageController)
        fishInfoPageController->Initialize(*fish[static_cast<std::size_t>(newIndex)], weightUnit);
}

void UI_MapFishInfo::OnStart() {
    const MapSO* map = fishingDataSO ? fishingDataSO->GetMap() : nullptr;
    if (!fishListHandler) return;
    std::vector<const FishSO*> list;
    if (map) {
        // Null entries may pass here, since the list handler drops them. Without a map it gets an
        // empty list and hides its buttons.
        for (const auto& species : map->mapFishes) list.push_back(species.Get());
    }
    fishListHandler->Initialize(std::move(list), 0);
}

}  // namespace sw
