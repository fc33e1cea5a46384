#pragma once

#include <array>
#include <vector>

#include "platform/assets/AssetCatalog.h"
#include "platform/async/Event.h"
#include "platform/async/Task.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "protocol/GameServerModels.h"
#include "ui/framework/Widgets.h"

namespace sw {

class CompetitionsDataSO;
class FishListSO;
class FishSO;
class UI_AchievementsController;

enum class AchievementQuality : std::int32_t { GOLD = 1, SILVER = 2, BRONZE = 3 };
enum class AchievementScoreType : std::int32_t { HeaviestFish = 1, MostFishes = 2, BestWeightSum = 3 };

// A final place in a season.
struct TrophyAchievement {
    int Place = 0;
    sw::AchievementQuality AchievementQuality = sw::AchievementQuality::GOLD;
    int SeasonNumber = 0;
};

// A final place in a competition.
struct DiplomaAchievement {
    int Place = 0;
    sw::AchievementQuality AchievementQuality = sw::AchievementQuality::GOLD;
    int CompetitionId = 0;
};

// A fish record of a season.
struct MedalAchievement {
    int FishId = 0;
    int ScoreType = 0;  // an AchievementScoreType
    float ScoreValue = 0;
    int SeasonNumber = 0;
};

// Entry views.
class UI_AchievementTrophyEntryView : public Component {
public:
    Ref<Text> placeText;
    Ref<Text> seasonText;
    void InitializeEntry(int place, int seasonNumber);
};

class UI_AchievementDiplomaEntryView : public Component {
public:
    Ref<Text> placeText;
    Ref<Text> competitionText;
    void InitializeEntry(int place, const LocalizedText& competitionName);
};

class UI_AchievementMedalEntryView : public Component {
public:
    Ref<Image> fishImage;
    Ref<Text> fishNameText;
    Ref<Text> seasonText;
    // The score itself is not shown.
    void InitializeEntry(const FishSO* fishSO, int seasonNumber);
};

class UI_AchievementsFilter;

// One of the three buttons of a filter.
class UI_AchievementsFilterButton : public Component {
public:
    Ref<IOnOffMultipleHandler> onOffMultipleHandler;
    Ref<UI_AchievementsFilter> achievementsFilter;
    Ref<Button> button;
    int filterId = 0;

    void Initialize(UI_AchievementsFilter& filter, int id);
    void SetActive(int activeId);
};

// Switches a tab between its three groups.
class UI_AchievementsFilter : public Component {
public:
    using FilterChanged = Event<int>;

    std::vector<Ref<UI_AchievementsFilterButton>> achievementsFilterButtons;
    FilterChanged OnFilterChanged;

    void ActivateType(int id);
    void HandleSwitchingLogic() {}

protected:
    void OnCreate() override;
};

// One tab of the achievements screen: one kind's entries sorted into three groups, of which the filter shows one.
class UI_AchievementTypeController : public Component {
public:
    Ref<UI_AchievementsController> achievementsController;
    Ref<OnOffChangeImageSpriteBehaviour> onOffButton;
    Ref<Object> scrollViewRect;
    Ref<Object> filterPanelRect;
    Ref<LinearLayout> contentLayoutGroup;
    Ref<ScrollRect> scrollView;
    Ref<Text> achievementsQuantityText;
    Ref<UI_AchievementsFilter> achievementsFilter;
    TemplateBuilder achievementEntryView;  // one entry of this kind
    Ref<Image> achievementImage;
    Ref<Image> achievementBgImage;
    Color achievementImageActiveColor = kWhite;
    Color achievementImageInactiveColor = kWhite;
    Color achievementBgImageActiveColor = kWhite;
    Color achievementBgImageInactiveColor = kWhite;
    Vec2 achievementBgPosition{0};
    Sprite firstAchievementSprite;
    Sprite secondAchievementSprite;
    Sprite thirdAchievementSprite;
    std::vector<Ref<Object>> firstAchievementViews;  // the three groups
    std::vector<Ref<Object>> secondAchievementViews;
    std::vector<Ref<Object>> thirdAchievementViews;
    bool firstAchievementEmpty = false;  // the group had no achievement
    bool secondAchievementEmpty = false;
    bool thirdAchievementEmpty = false;
    int activeFilterId = 0;
    bool isActive = false;

    virtual void SpawnEntries() = 0;
    virtual void HandleFilterChange(int filterId);
    void ChangeState(bool setActive);
    Object& SpawnEntry();
    void SpawnNoAchievementPanels();
    Ref<Object> SpawnNoAchievementsPanel();
    void SetContentData(const std::vector<Ref<Object>>& entries);

protected:
    static constexpr std::size_t kGroups = 3;

    void OnEnable() override;
    // A group's entries and empty flag by its number, from 0.
    std::vector<Ref<Object>>& GroupViews(std::size_t group) {
        return group == 0 ? firstAchievementViews : group == 1 ? secondAchievementViews : thirdAchievementViews;
    }
    bool& GroupEmpty(std::size_t group) {
        return group == 0 ? firstAchievementEmpty : group == 1 ? secondAchievementEmpty : thirdAchievementEmpty;
    }
    void AddToGroup(int group, Ref<Object> entry);
    // After the entries: the empty groups' panels, and the selected group shown.
    void FinishSpawning();
};

class UI_AchievementTrophyTypeController : public UI_AchievementTypeController {
public:
    void SpawnEntries() override;
};

class UI_AchievementDiplomaTypeController : public UI_AchievementTypeController {
public:
    const CompetitionsDataSO* competitionsData = nullptr;
    void SpawnEntries() override;
};

class UI_AchievementMedalTypeController : public UI_AchievementTypeController {
public:
    const FishListSO* fishListSO = nullptr;
    void SpawnEntries() override;
};

// The achievements screen: trophies, diplomas and medals won, read once from the game server when it starts.
class UI_AchievementsController : public Component {
public:
    std::vector<Ref<UI_AchievementTypeController>> achievementTypeController;  // by tab id
    TemplateBuilder NoAchievementObject;                                       // the empty group's panel
    std::vector<TrophyAchievement> trophyAchievements;
    std::vector<DiplomaAchievement> diplomaAchievements;
    std::vector<MedalAchievement> medalAchievements;
    int activeTab = 0;

    std::vector<TrophyAchievement> TrophyAchievements() const { return trophyAchievements; }
    std::vector<DiplomaAchievement> DiplomaAchievements() const { return diplomaAchievements; }
    std::vector<MedalAchievement> MedalAchievements() const { return medalAchievements; }

    void ChangeActiveTab(int tabId);
    void OnAchievementsCallback(const AchievementsListModel& achievementsList);

protected:
    void OnStart() override;
};

}  // namespace sw
