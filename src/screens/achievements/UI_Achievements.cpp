/*
 * Fills the achievements screen from one server reply. The screen controller sorts the reply into
 * trophies, diplomas and medals, then asks its tabs to spawn entries; a tab reads its list back
 * through achievementsController and files the objects it makes into three groups. Display takes a
 * separate path: opening a tab or pressing a filter button runs ActivateType, whose event leads to
 * HandleFilterChange, which shows one group and resizes the scroll content. A tab may be opened
 * before or after the reply, so FinishSpawning repeats the filter step for the open tab.
 */
#include "screens/achievements/UI_Achievements.h"

#include <fmt/format.h>

#include "core/data/CompetitionsDataSO.h"
#include "core/data/FishSO.h"
#include "core/util/TextUtilities.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Kit.h"
#include "screens/hud/HudNavigation.h"
#include "services/GameServerApi.h"

namespace sw {
namespace {

// The group of a quality: gold first, silver second, bronze third; none for anything else.
int QualityGroup(AchievementQuality quality) {
    // The quality is cast unchecked from the server's number, so it can hold a value that is none
    // of the enumerators and fall past the switch.
    switch (quality) {
        case AchievementQuality::GOLD: return 0;
        case AchievementQuality::SILVER: return 1;
        case AchievementQuality::BRONZE: return 2;
    }
    // AddToGroup ignores a negative group, so an unknown quality is counted in none of the three.
    return -1;
}

std::string PlaceText(int place) { return fmt::format("{}.", place); }

}  // namespace

// --- Entries ---

void UI_AchievementTrophyEntryView::InitializeEntry(int place, int seasonNumber) {
    if (placeText) placeText->SetText(PlaceText(place));
    if (seasonText) seasonText->SetText(RomanNumerals::ToRomanNumeral(seasonNumber));
}

void UI_AchievementDiplomaEntryView::InitializeEntry(int place, const LocalizedText& competitionName) {
    if (placeText) placeText->SetText(PlaceText(place));
    if (competitionText) competitionText->SetText(ui::Translate(competitionName));
}

void UI_AchievementMedalEntryView::InitializeEntry(const FishSO* fishSO, int seasonNumber) {
    // An unknown fish leaves the name and picture as the template has them; the season is still
    // filled in.
    if (fishSO) {
        if (fishNameText) fishNameText->SetText(ui::Translate(fishSO->fishName));
        if (fishImage) fishImage->SetSprite(fishSO->fishIcon);
    }
    if (seasonText) seasonText->SetText(RomanNumerals::ToRomanNumeral(seasonNumber));
}

// --- The filter ---

void UI_AchievementsFilter::OnCreate() {
    int id = 0;
    for (const Ref<UI_AchievementsFilterButton>& button : achievementsFilterButtons) {
        if (button) button->Initialize(*this, id);
        // Counted for empty slots as well, so a button's id stays its position in the list and
        // keeps matching the group number.
        ++id;
    }
}

// Raises the event even if this id is already the active one. ChangeState depends on that to
// refresh a tab that is opened again.
void UI_AchievementsFilter::ActivateType(int id) {
    PlayClick();
    OnFilterChanged.Raise(id);
    for (const Ref<UI_AchievementsFilterButton>& button : achievementsFilterButtons) {
        if (button) button->SetActive(id);
    }
}

void UI_AchievementsFilterButton::Initialize(UI_AchievementsFilter& filter, int id) {
    achievementsFilter = filter;
    filterId = id;
    button = GetObject().GetComponent<Button>();
    // A click only reports to the filter. The button's own look changes when the filter calls
    // SetActive on its buttons, which also switches the previous one off.
    if (button)
        Listen(button->onClick, [this] {
            if (achievementsFilter) achievementsFilter->ActivateType(filterId);
        });
}

void UI_AchievementsFilterButton::SetActive(int activeId) {
    if (!onOffMultipleHandler) return;
    if (activeId == filterId)
        onOffMultipleHandler->TurnOn(true);
    else
        onOffMultipleHandler->TurnOff(true);
}

// --- A tab ---

void UI_AchievementTypeController::OnEnable() {
    if (achievementsFilter)
        ListenWhileEnabled(achievementsFilter->OnFilterChanged, [this](int id) { HandleFilterChange(id); });
}

void UI_AchievementTypeController::ChangeState(bool setActive) {
    isActive = setActive;
    if (scrollViewRect) scrollViewRect->SetActive(setActive);
    if (filterPanelRect) filterPanelRect->SetActive(setActive);
    if (onOffButton) {
        if (setActive)
            onOffButton->TurnOn(true);
        else
            onOffButton->TurnOff(true);
    }
    // A tab being closed stops here and keeps its groups as they are.
    if (!setActive) return;
    // Each opening goes back to the first group, whatever was chosen before. The raised event
    // leads to HandleFilterChange, which does the actual showing.
    if (achievementsFilter) achievementsFilter->ActivateType(0);
    if (achievementBgImage) achievementBgImage->GetRectTransform().SetAnchoredPosition(achievementBgPosition);
}

// Callers must check achievementEntryView and contentLayoutGroup first, since the layout group is
// dereferenced here without a test.
Object& UI_AchievementTypeController::SpawnEntry() { return achievementEntryView(&contentLayoutGroup->GetObject()); }

Ref<Object> UI_AchievementTypeController::SpawnNoAchievementsPanel() {
    if (!achievementsController || !achievementsController->NoAchievementObject || !contentLayoutGroup) return {};
    return achievementsController->NoAchievementObject(&contentLayoutGroup->GetObject());
}

void UI_AchievementTypeController::SpawnNoAchievementPanels() {
    for (std::size_t group = 0; group < kGroups; ++group) {
        if (!GroupViews(group).empty()) continue;
        // The flag is set before the panel goes in, because the panel makes the list non-empty.
        // From then on only the flag tells a placeholder from a real entry: with no bronze trophy
        // the third list holds one panel, yet the quantity shown is 0, not 1.
        GroupEmpty(group) = true;
        if (const Ref<Object> panel = SpawnNoAchievementsPanel()) GroupViews(group).push_back(panel);
    }
}

void UI_AchievementTypeController::AddToGroup(int group, Ref<Object> entry) {
    if (group >= 0 && group < static_cast<int>(kGroups))
        GroupViews(static_cast<std::size_t>(group)).push_back(std::move(entry));
}

void UI_AchievementTypeController::FinishSpawning() {
    SpawnNoAchievementPanels();
    // The filter step of an open tab ran while the lists were still empty, so it is repeated with
    // the remembered id. A closed tab needs nothing now, as opening it applies the filter.
    if (isActive) HandleFilterChange(activeFilterId);
}

void UI_AchievementTypeController::HandleFilterChange(int filterId) {
    activeFilterId = filterId;
    // An id outside 0 to 2 is remembered but changes nothing on screen.
    if (filterId < 0 || filterId > 2) return;
    const auto chosen = static_cast<std::size_t>(filterId);
    for (std::size_t group = 0; group < kGroups; ++group) {
        // The three groups share one content parent, so the entries of the other two have to be
        // hidden, not just left out.
        for (const Ref<Object>& entry : GroupViews(group)) {
            if (entry) entry->SetActive(group == chosen);
        }
    }
    const Sprite& sprite = chosen == 0   ? firstAchievementSprite
                           : chosen == 1 ? secondAchievementSprite
                                         : thirdAchievementSprite;
    const bool empty = GroupEmpty(chosen);
    if (achievementImage) {
        achievementImage->SetSprite(sprite);
        achievementImage->color = empty ? achievementImageInactiveColor : achievementImageActiveColor;
    }
    if (achievementBgImage) {
        achievementBgImage->SetSprite(sprite);
        achievementBgImage->color = empty ? achievementBgImageInactiveColor : achievementBgImageActiveColor;
    }
    if (achievementsQuantityText)
        achievementsQuantityText->SetText(empty ? "0" : fmt::to_string(GroupViews(chosen).size()));
    SetContentData(GroupViews(chosen));
}

void UI_AchievementTypeController::SetContentData(const std::vector<Ref<Object>>& entries) {
    if (!contentLayoutGroup) return;
    float height = 0;
    int count = 0;
    for (const Ref<Object>& entry : entries) {
        if (!entry) continue;
        const auto* element = entry->GetComponent<LayoutElement>();
        const auto* rect = entry->GetComponent<RectTransform>();
        // A negative preferred height counts as not set, and the entry's rectangle is used
        // instead. An entry with neither adds no height but still counts for the spacing below.
        height += element && element->preferredSize.y >= 0 ? element->preferredSize.y
                  : rect                                   ? rect->GetSizeDelta().y
                                                           : 0;
        ++count;
    }
    const LinearLayout& layout = *contentLayoutGroup;
    // Spacing lies between entries, so there is one gap fewer than entries. Three entries of 100
    // with spacing 10 and padding of 5 above and below give 300 + 20 + 10 = 330.
    if (count > 1) height += layout.spacing * static_cast<float>(count - 1);
    height += layout.padding.top + layout.padding.bottom;
    RectTransform& content = *contentLayoutGroup->GetObject().GetComponent<RectTransform>();
    content.SetSizeDelta({content.GetSizeDelta().x, height});
    // Returns the content to its start, so a group does not open at the scroll offset of the
    // previous one.
    content.SetAnchoredPosition({0, 0});
    if (scrollView) {
        const float viewHeight = scrollView->GetObject().GetComponent<RectTransform>()->GetRect().height;
        // Scrolling is on only if the content is taller than the view: 330 scrolls in a view of
        // 300 but not in one of 400.
        scrollView->vertical = height > viewHeight;
    }
}

void UI_AchievementTrophyTypeController::SpawnEntries() {
    const auto trophies = achievementsController->TrophyAchievements();
    if (!trophies.empty() && achievementEntryView && contentLayoutGroup) {
        for (const TrophyAchievement& trophy : trophies) {
            Object& made = SpawnEntry();
            if (auto* view = made.GetComponentInChildren<UI_AchievementTrophyEntryView>(true))
                view->InitializeEntry(trophy.Place, trophy.SeasonNumber);
            AddToGroup(QualityGroup(trophy.AchievementQuality), made);
        }
    }
    // Runs even without any trophy, because it is what puts the placeholder panels into empty
    // groups.
    FinishSpawning();
}

void UI_AchievementDiplomaTypeController::SpawnEntries() {
    const auto diplomas = achievementsController->DiplomaAchievements();
    if (!diplomas.empty() && achievementEntryView && contentLayoutGroup) {
        for (const DiplomaAchievement& diploma : diplomas) {
            Object& made = SpawnEntry();
            const CompetitionBaseSO* competition =
                competitionsData ? competitionsData->GetCompetitionById(diploma.CompetitionId) : nullptr;
            // A competition that the game no longer knows keeps its place, without a name.
            if (auto* view = made.GetComponentInChildren<UI_AchievementDiplomaEntryView>(true))
                view->InitializeEntry(diploma.Place,
                                      competition ? competition->competitionData.competitionName : LocalizedText{});
            AddToGroup(QualityGroup(diploma.AchievementQuality), made);
        }
    }
    FinishSpawning();
}

void UI_AchievementMedalTypeController::SpawnEntries() {
    const auto medals = achievementsController->MedalAchievements();
    if (!medals.empty() && achievementEntryView && contentLayoutGroup) {
        for (const MedalAchievement& medal : medals) {
            // Null when there is no list to search; InitializeEntry accepts a null fish.
            const FishSO* fish = fishListSO ? fishListSO->GetFishForId(medal.FishId) : nullptr;
            Object& made = SpawnEntry();
            if (auto* view = made.GetComponentInChildren<UI_AchievementMedalEntryView>(true))
                view->InitializeEntry(fish, medal.SeasonNumber);
            // Medals are grouped by the kind of score rather than by quality: types 1, 2 and 3
            // become groups 0, 1 and 2, and any other number becomes -1, which AddToGroup ignores.
            const int group = medal.ScoreType >= 1 && medal.ScoreType <= 3 ? medal.ScoreType - 1 : -1;
            AddToGroup(group, made);
        }
    }
    FinishSpawning();
}

// --- The screen ---

void UI_AchievementsController::OnStart() {
    // The tab is shown before the request is made, so the screen already has its layout while the
    // reply is on its way.
    ChangeActiveTab(activeTab);
    AchievementsApiService::GetAchievementsForUser(
        [this](const std::optional<AchievementsListModel>& list) {
            // Without a list nothing is spawned, neither entries nor the panels for empty groups.
            if (list) OnAchievementsCallback(*list);
        },
        {}, GetGuard());
}

void UI_AchievementsController::ChangeActiveTab(int tabId) {
    PlayClick();
    for (std::size_t i = 0; i < achievementTypeController.size(); ++i) {
        // Tabs other than the chosen one are told to close, so at most one stays active; an id
        // without a tab closes them all.
        if (achievementTypeController[i]) achievementTypeController[i]->ChangeState(static_cast<int>(i) == tabId);
    }
    activeTab = tabId;
}

void UI_AchievementsController::OnAchievementsCallback(const AchievementsListModel& achievementsList) {
    trophyAchievements.clear();
    diplomaAchievements.clear();
    for (const PositionalAchievementViewModel& placement : achievementsList.PlacementAchievements) {
        const auto quality = static_cast<AchievementQuality>(placement.AchievementQuality);
        // The season number decides first: a placement with both numbers becomes a trophy, and one
        // with neither is skipped.
        if (placement.SeasonNumber)
            trophyAchievements.push_back({placement.Place, quality, *placement.SeasonNumber});
        else if (placement.CompetitionId)
            diplomaAchievements.push_back({placement.Place, quality, *placement.CompetitionId});
    }
    for (const FishScoreAchievementViewModel& record : achievementsList.RecordAchievements)
        medalAchievements.push_back({record.FishId, record.ScoreType, record.ScoreValue, record.SeasonNumber});
    // Must come after the lists are filled, since the tabs read them back from this controller
    // while spawning.
    for (const Ref<UI_AchievementTypeController>& tab : achievementTypeController) {
        if (tab) tab->SpawnEntries();
    }
}

}  // namespace sw
