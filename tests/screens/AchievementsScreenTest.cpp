/*
 * Builds the achievements screen by hand, feeds it a reply through OnAchievementsCallback and
 * checks how the entries are sorted, counted and shown. The controller passes the reply to a
 * trophy tab and a diploma tab, each with a filter of three buttons for its three qualities. Both
 * tabs write to one count text and one emblem, which show the active tab's chosen quality. The
 * parts are wired while the screen is off, and must be complete before it is switched on.
 */
#include <gtest/gtest.h>

#include "core/data/CompetitionsDataSO.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Kit.h"
#include "screens/achievements/UI_Achievements.h"

namespace sw {
namespace {

const Color kActive = Rgb(0xF2A93B), kInactive = Rgb(0x16606F);

// The achievements screen with a trophy tab and a diploma tab, each with its filter, given a reply by hand.
struct AchievementsScreen : testing::Test {
    Engine engine;
    Interface interface;
    UI_AchievementsController* controller = nullptr;
    UI_AchievementTrophyTypeController* trophies = nullptr;
    UI_AchievementDiplomaTypeController* diplomas = nullptr;
    Text* count = nullptr;
    Image* emblem = nullptr;
    // Left without entries, so a diploma's competition, such as 99 below, finds no name here.
    CompetitionsDataSO competitions;

    // Builds one list entry under the given parent. The child names "Place" and "Season" are the
    // ones Texts looks up, so they change together.
    static Object& Trophy(Object* parent) {
        Object& made = ui::Group("Trophy").Preferred(-1, 120).Build(parent);
        auto& view = made.AddComponent<UI_AchievementTrophyEntryView>();
        view.placeText = Engine::Current().CreateObject("Place", &made).AddComponent<Text>();
        view.seasonText = Engine::Current().CreateObject("Season", &made).AddComponent<Text>();
        return made;
    }
    static Object& Diploma(Object* parent) {
        Object& made = ui::Group("Diploma").Preferred(-1, 120).Build(parent);
        auto& view = made.AddComponent<UI_AchievementDiplomaEntryView>();
        view.placeText = Engine::Current().CreateObject("Place", &made).AddComponent<Text>();
        view.competitionText = Engine::Current().CreateObject("Competition", &made).AddComponent<Text>();
        return made;
    }

    template <class Tab>
    Tab& MakeTab(Object& screen, TemplateBuilder entry) {
        // Needs controller, count and emblem to be set already, as it dereferences all three.
        Object& tab = ui::Group("Tab").Fill().Build(&screen);
        auto& made = tab.AddComponent<Tab>();
        made.achievementsController = *controller;
        Object& list = ui::ScrollList("List", 10, 0).Fill().Build(&tab);
        made.scrollViewRect = list;
        made.scrollView = list.GetComponent<ScrollRect>();
        made.contentLayoutGroup = list.FindChild("Content")->GetComponent<LinearLayout>();
        Object& filterObject = ui::Group("Filter").Build(&tab);
        made.filterPanelRect = filterObject;
        auto& filter = filterObject.AddComponent<UI_AchievementsFilter>();
        // One button for each quality, in the order gold, silver, bronze; a button's position is
        // the number that ActivateType takes.
        for (int i = 0; i < 3; ++i) {
            Object& button = ui::Group("Button").Build(&filterObject);
            auto& look = button.AddComponent<OnOffChangeColorImageBehaviour>();
            look.graphic = button.AddComponent<Image>();
            look.onColor = kActive;
            look.offColor = kInactive;
            auto& handler = button.AddComponent<IOnOffMultipleHandler>();
            handler.panels = {&look};
            handler.owners = {Ref<Component>(look)};
            auto& filterButton = button.AddComponent<UI_AchievementsFilterButton>();
            filterButton.onOffMultipleHandler = handler;
            filter.achievementsFilterButtons.emplace_back(filterButton);
        }
        made.achievementsFilter = filter;
        made.achievementsQuantityText = *count;
        made.achievementImage = *emblem;
        made.achievementImageActiveColor = kWhite;
        made.achievementImageInactiveColor = kInactive;
        made.firstAchievementSprite = "gold";
        made.secondAchievementSprite = "silver";
        made.thirdAchievementSprite = "bronze";
        made.achievementEntryView = std::move(entry);
        // The order of adding gives the tab its number: trophies are 0 and diplomas 1 for
        // ChangeActiveTab.
        controller->achievementTypeController.emplace_back(Ref<UI_AchievementTypeController>(made));
        return made;
    }

    AchievementsScreen() {
        engine.AddModule(interface);
        // Wired while off, as a template is: its parts start once all is in place.
        Object& screen = ui::Screen("Achievements").Active(false).Build();
        controller = &screen.AddComponent<UI_AchievementsController>();
        // Makes the panel that stands in for an empty quality. It has no "Place" child, which is
        // how Texts can tell it from an entry.
        controller->NoAchievementObject = [](Object* parent) -> Object& {
            return ui::Group("Nothing").Preferred(-1, 200).Build(parent);
        };
        count = &engine.CreateObject("Count", &screen).AddComponent<Text>();
        emblem = &engine.CreateObject("Emblem", &screen).AddComponent<Image>();
        trophies = &MakeTab<UI_AchievementTrophyTypeController>(screen, Trophy);
        diplomas = &MakeTab<UI_AchievementDiplomaTypeController>(screen, Diploma);
        // Must be set before the screen is switched on below, like the rest of the wiring.
        diplomas->competitionsData = &competitions;
        screen.SetActive(true);
        // The screen is shown, and its request has not been answered.
        controller->ChangeActiveTab(0);
    }

    // Gives one text per entry, in list order. A missing child reads "(none)", which keeps it
    // apart from a child whose text is empty.
    static std::vector<std::string> Texts(const std::vector<Ref<Object>>& group, const char* child) {
        std::vector<std::string> texts;
        for (const Ref<Object>& entry : group) {
            const Object* text = entry->FindChild(child);
            texts.push_back(text ? text->GetComponent<Text>()->GetText() : "(none)");
        }
        return texts;
    }
};

TEST_F(AchievementsScreen, PlacesSortIntoTheirQualitiesAndAnEmptyQualityShowsItsPanel) {
    AchievementsListModel reply;
    // After the first number come the quality, the place, the season and the competition: {1, 1,
    // 3, 14, nullopt} is a gold trophy with "3." and "XIV". The third row has both a season and a
    // competition, the last has neither.
    reply.PlacementAchievements = {{1, 1, 3, 14, std::nullopt},
                                   {1, 3, 40, 2, std::nullopt},
                                   {1, 1, 1, 9, 5},
                                   {1, 2, 7, std::nullopt, 99},
                                   {1, 1, 1, std::nullopt, std::nullopt}};
    controller->OnAchievementsCallback(reply);

    // Both a season and a competition: a trophy only. Neither: dropped.
    EXPECT_EQ(Texts(trophies->firstAchievementViews, "Place"), (std::vector<std::string>{"3.", "1."}));
    EXPECT_EQ(Texts(trophies->firstAchievementViews, "Season"), (std::vector<std::string>{"XIV", "IX"}));
    EXPECT_EQ(Texts(trophies->thirdAchievementViews, "Season"), std::vector<std::string>{"II"});
    EXPECT_TRUE(trophies->secondAchievementEmpty);
    EXPECT_EQ(Texts(trophies->secondAchievementViews, "Place"), std::vector<std::string>{"(none)"}) << "its panel";
    EXPECT_EQ(count->GetText(), "2");
    EXPECT_EQ(emblem->color, kWhite);
    EXPECT_TRUE(trophies->firstAchievementViews[0]->ActiveSelf());
    EXPECT_FALSE(trophies->thirdAchievementViews[0]->ActiveSelf());

    // Filters count from 0 while the reply's qualities count from 1, so this is silver. The count
    // is then 0 although the list holds one object, because the panel is not an achievement.
    trophies->achievementsFilter->ActivateType(1);
    EXPECT_EQ(count->GetText(), "0");
    EXPECT_EQ(emblem->color, kInactive);
    EXPECT_EQ(emblem->sprite, Sprite{"silver"});
    EXPECT_TRUE(trophies->secondAchievementViews[0]->ActiveSelf());
    EXPECT_FALSE(trophies->firstAchievementViews[0]->ActiveSelf());

    // A diploma of a competition the game does not know keeps its place, without a name.
    ASSERT_EQ(diplomas->secondAchievementViews.size(), 1u);
    EXPECT_EQ(Texts(diplomas->secondAchievementViews, "Place"), std::vector<std::string>{"7."});
    EXPECT_EQ(Texts(diplomas->secondAchievementViews, "Competition"), std::vector<std::string>{""});

    // Another tab opens on its first group, whatever was chosen before.
    controller->ChangeActiveTab(1);
    EXPECT_FALSE(trophies->scrollViewRect->ActiveSelf());
    EXPECT_EQ(diplomas->activeFilterId, 0);
    // The gold row that names competition 5 went to the trophies alone, which leaves the diplomas
    // without a gold one.
    EXPECT_EQ(count->GetText(), "0");
}

TEST_F(AchievementsScreen, AListLongerThanItsViewScrollsAndAShortOneDoesNot) {
    interface.SetScreenSize({1920, 1080});
    // Lays out the screen at the new size first, so that the list has a real height to be compared
    // with its content.
    LayoutRebuilderInvoker::InvokeLayoutRebuild(controller->GetObject().GetComponent<Canvas>()->GetRectTransform());
    AchievementsListModel reply;
    // Twelve entries of 120 make 1440, more than the full 1080 of the screen, so the gold list
    // cannot fit; the single silver entry added next does.
    for (int i = 0; i < 12; ++i) reply.PlacementAchievements.push_back({1, 1, i + 1, 1, std::nullopt});
    reply.PlacementAchievements.push_back({1, 2, 20, 1, std::nullopt});
    controller->OnAchievementsCallback(reply);
    // Called on the tab itself, without going through the filter's buttons.
    trophies->HandleFilterChange(0);
    EXPECT_TRUE(trophies->scrollView->vertical);
    trophies->HandleFilterChange(1);
    EXPECT_FALSE(trophies->scrollView->vertical);
}

}  // namespace
}  // namespace sw
