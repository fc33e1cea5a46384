/*
 * Builds the screens of competitions and seasons: rules, rankings, rewards, fish and records, the
 * reward popups, the panel in the main menu and the widget in a level. Builders lay out named
 * elements, call Build, then add or fetch a component and fill its fields by looking the names up,
 * so layout and wiring must change together. Competition and season versions share their layout
 * through helpers and templates and differ in the component and the data they get. Lists are built
 * without rows; their components receive row builders to call later. Pages, popups and icons are
 * registered under asset keys, while the menu panel is added directly and the level widget through
 * a level furnisher.
 */
#include "content/competitions/CompetitionsContent.h"

#include <fmt/format.h>

#include "content/chests/ChestsContent.h"
#include "content/level/LevelScene.h"
#include "content/menu/MenuContent.h"
#include "content/screens/Descendants.h"
#include "content/social/SocialContent.h"
#include "core/data/CompetitionsDataSO.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/GameFishingEquipmentSO.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerAvatarSO.h"
#include "economy/quests/RewardManager.h"
#include "platform/data/DataLibrary.h"
#include "platform/ui/Kit.h"
#include "screens/competitions/CompetitionScreens.h"
#include "screens/competitions/FishRecords.h"
#include "screens/competitions/SeasonScreens.h"
#include "screens/competitions/TournamentRewardsPopup.h"
#include "screens/fishinfo/FishInfo.h"
#include "screens/hud/HudControls.h"
#include "screens/shop/ShopWidgets.h"
#include "ui/Theme.h"
#include "ui/framework/ShowHide.h"

namespace sw::content {
namespace {

constexpr float kRow = 120;  // a ranking or record row
// Fits a row of 120 with 10 to spare above and below. The level badges and the nicknames are
// placed by hand around this size, so changing it means moving them as well.
constexpr float kPortrait = 100;

// Listed from first place to third. The rewards pages hand over the whole array in this order, so
// index 0 has to stay gold.
const Sprite kMedals[] = {"competitions/medal-gold", "competitions/medal-silver", "competitions/medal-bronze"};

// A reference, since the components keep the address of the result and have to share the library's
// one object.
CompetitionsDataSO& Competitions() { return Data().Get<CompetitionsDataSO>("competitions-data"); }

// Works on its own copy of the style, so the theme is left unchanged.
ui::LabelStyle Style(ui::LabelStyle style, Color color) {
    style.color = color;
    return style;
}

// A page: its card in the bar's area below the tab strip.
ui::Element Page(std::string name, ui::Element card) {
    // "Body" is a direct child of the page, and the builders attach the screen's component to it.
    // Several cards contain a second "Body" further down, so those builders reach this one with
    // FindChild from the page and not with FindDescendant. The 170 on top keeps the card clear of
    // the tab strip.
    return ui::Group(std::move(name)).Fill().Add(ui::Group("Body").Fill(48, 40, 48, 170).Add(std::move(card)));
}

// What a list shows while it has no rows: a picture and a line.
ui::Element EmptyState(Sprite icon, LocalizedText text) {
    // Starts inactive, so a list that is still loading doesn't claim to have no rows; the list's
    // component gets the object and turns it on. It covers the list's whole area, hence it passes
    // touches on to what lies beneath.
    const Theme& theme = GetTheme();
    return ui::Group("EmptyState")
        .Fill()
        .Column(20, 0, Anchor::kCenter)
        .PassTouches()
        .Active(false)
        .Add(ui::Icon("Icon", std::move(icon), {160, 160}).Preferred(160, 160).Alpha(0.6f),
             ui::Label("Text", std::move(text), theme.body).Preferred(1000, 110).Align(HorizontalAlignment::Center));
}

// The captions over a ranking's columns, in the places of the row's own texts.
ui::Element RankingCaptions(LocalizedText score) {
    // The offsets repeat those in RankingRowElement: the place at 16 with a width of 130, the name
    // from 290, the score 520 from the right with a width of 240. Move a column in both functions,
    // or the caption no longer stands over its values.
    const Theme& theme = GetTheme();
    return ui::Group("Captions")
        .Stretch({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Height(50)
        .Add(ui::Label("Place", "Competitions/PLACE", theme.caption)
                 .Anchor(Anchor::kLeft, Anchor::kLeft)
                 .At(16, 0)
                 .Size(130, 46),
             ui::Label("Player", "Competitions/PLAYER", theme.caption)
                 .Anchor(Anchor::kLeft, Anchor::kLeft)
                 .At(290, 0)
                 .Size(400, 46),
             ui::Label("Score", std::move(score), theme.caption)
                 .Anchor(Anchor::kRight, Anchor::kRight)
                 .At(-520, 0)
                 .Size(240, 46)
                 .Align(HorizontalAlignment::Right));
}

// One ranking row: place, portrait with its level, name, the competition's result cell, score and friend buttons.
ui::Element RankingRowElement(std::string name, bool own) {
    // Both rankings use this layout, for the rows in the list and for the player's own row.
    // Measured from the right edge, the actions take 16 to 496, the score 520 to 760 and the
    // result cell 772 to 836. On the left the portrait ends at 260, the badge overlaps it from 232
    // to 284, and the name starts at 290.
    const Theme& theme = GetTheme();
    // A copy, because the amber border is meant for the player's own row and the theme's card
    // style is shared.
    ui::PanelStyle look = theme.card;
    if (own) {
        look.borderColor = theme.colors.amber;
        look.borderWidth = 4;
    }
    ui::LabelStyle badge = Style(theme.caption, theme.colors.textOnAmber);
    badge.text.bold = true;
    badge.text.font = "Quicksand";
    return ui::Panel(std::move(name), look)
        .Preferred(-1, kRow)
        .Size(0, kRow)
        .Add(ui::Literal("Place", "-", theme.heading)
                 .Anchor(Anchor::kLeft, Anchor::kLeft)
                 .At(16, 0)
                 .Size(130, 80)
                 .Align(HorizontalAlignment::Center),
             AvatarPortrait("Portrait", kPortrait).Anchor(Anchor::kLeft, Anchor::kLeft).At(160, 0),
             ui::Panel("LevelBadge", {theme.colors.amber, theme.colors.amberDark, 22})
                 .Anchor(Anchor::kLeft, Anchor::kLeft)
                 .At(232, -34)
                 .Size(52, 44)
                 .Add(ui::Literal("Level", "-", badge).Fill().Align(HorizontalAlignment::Center)),
             ui::Literal("Nickname", "", theme.heading).Stretch({0, 0}, {1, 1}).Fill(290, 16, 780, 16),
             ui::Group("Result").Anchor(Anchor::kRight, Anchor::kRight).At(-772, 0).Size(64, 64),
             ui::Literal("Score", "-", theme.heading)
                 .Anchor(Anchor::kRight, Anchor::kRight)
                 .At(-520, 0)
                 .Size(240, 80)
                 .Align(HorizontalAlignment::Right),
             ui::Group("Actions")
                 .Anchor(Anchor::kRight, Anchor::kRight)
                 .At(-16, 0)
                 .Size(480, 100)
                 .Row(16, 0, Anchor::kRight));
}

// Fills the fields that both kinds of ranking row have, so Entry can be any component with these
// members. The names come from RankingRowElement, apart from "Avatar" and "Frame", which belong to
// the portrait inside it. The caller still sets whatever only its own kind of row has.
template <class Entry>
Entry& WireRankingRow(Object& row, bool own) {
    auto& entry = row.AddComponent<Entry>();
    entry.actionButtonTemplates = FriendActionButtonTemplates();
    // The friend buttons are not part of the layout: the entry gets their templates and this group
    // to put them in, and can make just those that suit the player shown.
    entry.activitiesParent = FindIn<RectTransform>(row, "Actions");
    entry.playerAvatarSO = &Data().Get<PlayerAvatarSO>("avatars");
    entry.avatarImage = FindIn<Image>(row, "Avatar");
    entry.avatarFrameImage = FindIn<Image>(row, "Frame");
    entry.placeText = FindIn<Text>(row, "Place");
    entry.nicknameText = FindIn<Text>(row, "Nickname");
    entry.levelText = FindIn<Text>(row, "Level");
    entry.scoreText = FindIn<Text>(row, "Score");
    // The player's own row never offers friend actions; others may invite from a ranking.
    entry.allowPlayerInvitation = !own;
    // Starts the row with avatar frame 0. It stays last, when the frame image and the avatar data
    // are already in place.
    entry.SetAvatarFrame(0);
    return entry;
}

// The flag changes the object's name, the border and the right to invite. Only competition rows
// use the "Result" cell; its parent is wired here because the picture in it depends on how the
// competition is scored.
Object& CompetitionRankingRow(Object* parent, bool own) {
    Object& row = RankingRowElement(own ? "MyRow" : "RankingRow", own).Build(parent);
    auto& entry = WireRankingRow<UI_CompetitionPlayerEntry>(row, own);
    entry.resultRect = FindIn<RectTransform>(row, "Result");
    return row;
}

// The layout is that of a competition row. A season always counts points, so the "Result" cell is
// not wired and stays without a picture.
Object& SeasonRankingRow(Object* parent, bool own) {
    Object& row = RankingRowElement(own ? "MyRow" : "RankingRow", own).Build(parent);
    WireRankingRow<UI_SeasonPlayerEntry>(row, own);
    return row;
}

// A ranking page: an optional heading, the captions, the list, and the player's own row fixed below it.
ui::Element RankingPageElement(std::string name, std::optional<ui::Element> heading, LocalizedText score,
                               LocalizedText empty) {
    const Theme& theme = GetTheme();
    // The room kept for a heading, equal to the height of 96 that SeasonRankingPage gives its own.
    // The table's top inset is thus 116 with a heading and 20 without one.
    const float top = heading ? 96 : 0;
    ui::Element card = ui::Panel("Card", theme.popup).Fill();
    if (heading) card.Add(std::move(*heading));
    // The insets make room for the fixed row: "Own" starts 20 above the card's lower edge and is
    // 120 high, so it ends at 140, and the table begins at 160. Within the table the list leaves
    // 56 on top for the captions, which are 50 high.
    card.Add(ui::Group("Table")
                 .Fill(24, 160, 24, 20 + top)
                 .Add(RankingCaptions(std::move(score)),
                      ui::Group("Body")
                          .Fill(0, 0, 0, 56)
                          .Add(ui::ScrollList("List", 12, 0).Fill(),
                               EmptyState("competitions/empty-ranking", std::move(empty)))),
             ui::Group("Own").Stretch({0, 0}, {1, 0}).Pivot({0.5f, 0}).Height(kRow).At(0, 20));
    return Page(std::move(name), std::move(card));
}

// Hands a ranking's component the list and the empty state made by RankingPageElement. Rows go
// into "Content", the scrolling child of "List", so both the rectangle and the layout are taken
// from there and not from the list itself.
template <class Loader>
void WireRanking(Object& page, Loader& loader) {
    Object& list = *page.FindDescendant("List");
    Object& content = *list.FindChild("Content");
    loader.contentPanel = content.GetComponent<RectTransform>();
    loader.contentLayoutGroup = content.GetComponent<LinearLayout>();
    loader.emptyState = *page.FindDescendant("EmptyState");
}

// The player's own row is built at once under "Own", outside the scrolling list, so it stays in
// sight wherever the list is scrolled. The other rows are left to the component, which gets a
// builder for them.
Object& CompetitionRankingPage(Object* parent) {
    Object& page =
        RankingPageElement("CompetitionRankingPage", std::nullopt, "Competitions/SCORE", "Competitions/RANKING_EMPTY")
            .Build(parent);
    // The direct child, as the card has another "Body" around its list; the component belongs on
    // the outer one.
    Object& body = *page.FindChild("Body");
    Object& own = *page.FindDescendant("Own");
    Object& mine = CompetitionRankingRow(&own, true);
    // Stretches the row across "Own" with the same side insets of 24 as the table, so that its
    // columns line up with the list and the captions.
    mine.GetComponent<RectTransform>()->Fill(24, 0, 24, 0);
    auto& ranking = body.AddComponent<UI_CompetitionsQualification>();
    WireRanking(page, ranking);
    ranking.competitionsDataSO = &Competitions();
    // A row template takes only the parent, so the lambda fixes the flag: rows made for the list
    // are never the highlighted kind, even where the list includes the player.
    ranking.rankingRowTemplate = [](Object* at) -> Object& { return CompetitionRankingRow(at, false); };
    ranking.myPlayerEntry = mine.GetComponent<UI_CompetitionPlayerEntry>();
    return page;
}

// Differs from the competition ranking in its heading, with the season's number and remaining
// time, and in its component and row type. The heading is 96 high to match the room that
// RankingPageElement reserves. "Gap" takes the free width, which pushes the clock and the time to
// the right.
Object& SeasonRankingPage(Object* parent) {
    const Theme& theme = GetTheme();
    ui::Element heading =
        ui::Group("Heading")
            .Stretch({0, 1}, {1, 1})
            .Pivot({0.5f, 1})
            .Height(96)
            .At(0, -12)
            .Row(16, 24, Anchor::kLeft)
            .Add(ui::Icon("Trophy", "competitions/trophy-gold", {72, 72}).Preferred(72, 72),
                 ui::Label("Season", "Competitions/SEASON", theme.title).Preferred(230, 80),
                 ui::Literal("Number", "", theme.title).Preferred(120, 80), ui::Group("Gap").Flexible(1, 0),
                 ui::Icon("Clock", "screens/clock", {52, 52}).Preferred(52, 52),
                 ui::Label("EndsIn", "Competitions/ENDS_IN", theme.body).Preferred(190, 60),
                 ui::Literal("TimeLeft", "", theme.heading).Preferred(300, 60));
    Object& page = RankingPageElement("SeasonRankingPage", std::move(heading), "Competitions/POINTS",
                                      "Competitions/SEASON_RANKING_EMPTY")
                       .Build(parent);
    Object& body = *page.FindChild("Body");
    Object& mine = SeasonRankingRow(page.FindDescendant("Own"), true);
    // As on the competition page, the insets of 24 keep the fixed row's columns in line with the
    // table.
    mine.GetComponent<RectTransform>()->Fill(24, 0, 24, 0);
    auto& ranking = body.AddComponent<UI_SeasonQualification>();
    WireRanking(page, ranking);
    ranking.rankingRowTemplate = [](Object* at) -> Object& { return SeasonRankingRow(at, false); };
    ranking.myPlayerEntry = mine.GetComponent<UI_SeasonPlayerEntry>();
    // The number and the remaining time are part of the heading, outside "Body", so the search has
    // to start at the page.
    ranking.seasonNumberText = FindIn<Text>(page, "Number");
    ranking.seasonEndDateText = FindIn<Text>(page, "TimeLeft");
    return page;
}

// --- Rewards ---

Object& RewardCell(Object* parent, bool powerable) {
    // One reward, as an icon and an amount. A powerable one also gets three strength lamps and the
    // derived component; everything they share is filled once at the end through the base pointer.
    const Theme& theme = GetTheme();
    Object& cell = ui::Panel("Reward", {theme.colors.panel, std::nullopt, 20, 2, theme.colors.panelBorder})
                       .Preferred(220, 96)
                       .Row(10, 12, Anchor::kLeft)
                       .Add(ui::Icon("Icon", "", {64, 64}).Preferred(64, 64),
                            ui::Literal("Amount", "0", theme.heading).Preferred(120, 60))
                       .Build(parent);
    UI_CompetitionSingleRewardEntry* entry = nullptr;
    if (powerable) {
        auto& made = cell.AddComponent<UI_CompetitionSingleRewardEntryPowerable>();
        // Built as a second step under the finished cell and kept out of its row layout, so the
        // lamps lie along the bottom edge and don't take a place beside the amount. Three lamps of
        // 24 with two gaps of 6 need 84, which fits the width of 90.
        Object& lamps = ui::Group("Power")
                            .IgnoreLayout()
                            .Anchor(Anchor::kBottom, Anchor::kBottom)
                            .At(0, 6)
                            .Size(90, 18)
                            .Row(6, 0, Anchor::kCenter)
                            .Build(&cell);
        auto& power = lamps.AddComponent<UI_ItemStrengthPanel>();
        // Builds a lamp straight away and returns a reference to its component. The panel is drawn
        // in the off colour from the start, so a lamp looks unlit before anything has switched it.
        const auto lamp = [&lamps, &theme](const char* name) {
            Object& made = ui::Panel(name, {theme.colors.panelBorder, std::nullopt, 8}).Preferred(24, 16).Build(&lamps);
            auto& onOff = made.AddComponent<OnOffChangeColorImageBehaviour>();
            onOff.graphic = made.GetComponent<Image>();
            onOff.offColor = theme.colors.panelBorder;
            onOff.onColor = theme.colors.amber;
            return Ref<OnOffChangeColorImageBehaviour>(onOff);
        };
        power.lowStrength = lamp("Low");
        power.averageStrength = lamp("Average");
        power.highStrength = lamp("High");
        made.powerPanel = power;
        entry = &made;
    } else {
        entry = &cell.AddComponent<UI_CompetitionSingleRewardEntry>();
    }
    entry->amountText = FindIn<Text>(cell, "Amount");
    entry->rewardIcon = FindIn<Image>(cell, "Icon");
    return cell;
}

// A row for one range of places, not to be confused with the chests' function of the same name:
// both sit in unnamed namespaces, and the key kRewardRow leads to the chests' one. The cells are
// left to the component. With insets of 16, the row's height of 128 leaves exactly the 96 that a
// RewardCell needs.
Object& RewardRow(Object* parent) {
    const Theme& theme = GetTheme();
    Object& row =
        ui::Panel("RewardRow", theme.card)
            .Preferred(-1, 128)
            .Size(0, 128)
            .Add(ui::Icon("Medal", "", {104, 104}).Anchor(Anchor::kLeft, Anchor::kLeft).At(20, 0),
                 ui::Literal("Places", "", theme.title).Anchor(Anchor::kLeft, Anchor::kLeft).At(140, 0).Size(300, 90),
                 ui::Group("Cells").Stretch({0, 0}, {1, 1}).Fill(460, 16, 24, 16).Row(16, 0, Anchor::kLeft))
            .With<UI_CompetitionRewardEntry>()
            .Build(parent);
    auto& entry = *row.GetComponent<UI_CompetitionRewardEntry>();
    entry.achievementImage = FindIn<Image>(row, "Medal");
    entry.placesText = FindIn<Text>(row, "Places");
    entry.singleRewardsParent = FindIn<RectTransform>(row, "Cells");
    // Two builders with the flag already fixed, so the entry picks the plain or the powerable cell
    // for each reward without knowing RewardCell.
    entry.singleRewardTemplate = [](Object* at) -> Object& { return RewardCell(at, false); };
    entry.singleRewardPowerableTemplate = [](Object* at) -> Object& { return RewardCell(at, true); };
    entry.customCloudItemsIconSO = &Data().Get<CustomCloudItemsIconSO>("reward-icons");
    return row;
}

// The shared layout of the competition and the season rewards. Rows is the component to attach,
// and needs the list fields set below; anything only one of them needs is set by the calling
// function.
template <class Rows>
Object& RewardsPage(Object* parent, const char* name, LocalizedText empty) {
    const Theme& theme = GetTheme();
    Object& page = Page(name, ui::Panel("Card", theme.popup)
                                  .Fill()
                                  .Add(ui::Label("Caption", "Competitions/REWARDS_CAPTION", theme.caption)
                                           .Stretch({0, 1}, {1, 1})
                                           .Pivot({0.5f, 1})
                                           .Height(50)
                                           .At(0, -16)
                                           .Align(HorizontalAlignment::Center),
                                       ui::Group("Body")
                                           .Fill(24, 24, 24, 80)
                                           .Add(ui::ScrollList("List", 14, 0).Fill(),
                                                EmptyState("competitions/medal-gold", std::move(empty)))))
                       .Build(parent);
    // Again the page's direct child, since the list sits in an inner "Body" of the same name.
    Object& body = *page.FindChild("Body");
    auto& rows = body.AddComponent<Rows>();
    Object& content = *page.FindDescendant("List")->FindChild("Content");
    rows.scrollViewRect = content.GetComponent<RectTransform>();
    rows.contentPanel = content.GetComponent<RectTransform>();
    rows.contentLayoutGroup = content.GetComponent<LinearLayout>();
    rows.emptyState = *page.FindDescendant("EmptyState");
    rows.competitionRewardEntry = RewardRow;
    // Copies the medals into the component in the order of the places, so it doesn't depend on the
    // array in this file.
    rows.achievementSprites = {std::begin(kMedals), std::end(kMedals)};
    return page;
}

// The component is created inside RewardsPage, so it is fetched again from the same "Body" to
// receive the competition data. The season page needs no such step.
Object& CompetitionRewardsPage(Object* parent) {
    Object& page = RewardsPage<UI_CompetitionsRewards>(parent, "CompetitionRewardsPage", "Competitions/REWARDS_EMPTY");
    page.FindChild("Body")->GetComponent<UI_CompetitionsRewards>()->competitionsDataSO = &Competitions();
    return page;
}

Object& SeasonRewardsPage(Object* parent) {
    return RewardsPage<UI_SeasonRewards>(parent, "SeasonRewardsPage", "Competitions/SEASON_REWARDS_EMPTY");
}

// --- Rules and fish ---

ui::Element InfoLine(std::string name, Sprite icon, LocalizedText caption) {
    // Each line calls its text "Value" and its picture "Icon", so a caller has to find the line by
    // its own name first and search within it.
    const Theme& theme = GetTheme();
    return ui::Group(std::move(name))
        .Preferred(-1, 64)
        .Row(14, 0, Anchor::kLeft)
        .Add(ui::Icon("Icon", std::move(icon), {52, 52}).Preferred(52, 52),
             ui::Label("Caption", std::move(caption), theme.caption).Preferred(170, 56),
             ui::Literal("Value", "", theme.heading).Preferred(420, 60));
}

// The component goes on "Body" and fills the texts from the competition and the world map data.
// The card holds a summary on the left, from 32 to 732, and the rules text beside it from 780.
Object& RulesPage(Object* parent) {
    const Theme& theme = GetTheme();
    Object& page =
        Page(
            "CompetitionRulesPage",
            ui::Panel("Card", theme.popup)
                .Fill()
                .Add(ui::Panel("Summary", theme.card)
                         .Anchor(Anchor::kLeft, Anchor::kLeft)
                         .At(32, 0)
                         .Size(700, 760)
                         .Column(16, 32, Anchor::kTop)
                         .Expand()
                         .Add(ui::Group("Icon").Preferred(-1, 300),
                              ui::Literal("Name", "", theme.title).Preferred(-1, 80).Align(HorizontalAlignment::Center),
                              InfoLine("Map", "screens/map", "Competitions/MAP"),
                              InfoLine("Ends", "screens/clock", "Competitions/ENDS_IN")),
                     ui::Group("Rules")
                         .Stretch({0, 0}, {1, 1})
                         .Fill(780, 40, 48, 40)
                         .Column(20, 0, Anchor::kTop)
                         .Expand()
                         .Add(ui::Label("Title", "Competitions/RULES_TITLE", theme.heading).Preferred(-1, 60),
                              ui::Literal("Info", "", theme.body)
                                  .Preferred(-1, 520)
                                  .Align(HorizontalAlignment::Left, VerticalAlignment::Top))))
            .Build(parent);
    Object& body = *page.FindChild("Body");
    auto& rules = body.AddComponent<UI_CompetitionsRules>();
    rules.competitionsDataSO = &Competitions();
    rules.worldMapSO = &Data().Get<WorldMapSO>("world-map");
    rules.infoText = FindIn<Text>(page, "Info");
    rules.nameText = FindIn<Text>(page, "Name");
    // "Value" occurs once in each info line. Searching from the page would give both fields the
    // same text, so each search starts at its own line.
    rules.mapNameText = FindIn<Text>(*page.FindDescendant("Map"), "Value");
    rules.timeToEndText = FindIn<Text>(*page.FindDescendant("Ends"), "Value");
    // Three objects here are called "Icon": this group and the pictures of the two info lines. The
    // group stands before them and higher in the tree, and the lookup relies on that; keep it
    // first or give it a name of its own.
    rules.iconParent = FindIn<RectTransform>(page, "Icon");
    return page;
}

Object& CompetitionFishPage(Object* parent) {
    // Reuses the finished fish pages of a map. If they carry the map's component, its link to the
    // list is cleared, so that it doesn't fill the same list that the competition's component is
    // about to use.
    Object& page = FishInfoPages(parent);
    // The same pages as a map's fish, listing the competition's.
    if (auto* mapFish = page.GetComponent<UI_MapFishInfo>()) mapFish->fishListHandler = {};
    auto& fish = page.AddComponent<UI_CompetitionsFish>();
    fish.competitionsDataSO = &Competitions();
    // Only the map component's link was cleared; the list handler itself is still on the page and
    // now serves the competition.
    fish.fishListHandler = page.GetComponent<UI_FishListHandler>();
    fish.fishListSO = &Data().Get<FishListSO>("fish-list");
    return page;
}

// --- Personal records ---

Object& RecordItem(Object* parent) {
    // One card of the personal records grid. Its preferred size of 400 by 330 repeats the cell
    // size in PersonalRecordsPage, so change the two together.
    const Theme& theme = GetTheme();
    Object& row =
        ui::Group("RecordItem")
            .Preferred(400, 330)
            .Add(ui::Group("Background").Fill().Picture("catch/bg-common", kWhite, false),
                 ui::Icon("Fish", "", {300, 170}).Anchor(Anchor::kTop, Anchor::kTop).At(0, -20),
                 ui::Literal("Name", "", theme.heading).Fill(16, 86, 16, 188).Align(HorizontalAlignment::Center),
                 ui::Group("Values")
                     .Stretch({0, 0}, {1, 0})
                     .Pivot({0.5f, 0})
                     .Height(64)
                     .At(0, 16)
                     .Row(10, 16, Anchor::kCenter)
                     .Add(ui::Icon("CountIcon", "competitions/count", {44, 44}).Preferred(44, 44),
                          ui::Literal("Count", "0", theme.heading).Preferred(90, 56),
                          ui::Icon("WeightIcon", "catch/weight", {44, 44}).Preferred(44, 44),
                          ui::Literal("Weight", "", theme.heading).Preferred(180, 56)))
            .With<UI_RecordItem>()
            .Build(parent);
    auto& item = *row.GetComponent<UI_RecordItem>();
    item.countText = FindIn<Text>(row, "Count");
    item.weightText = FindIn<Text>(row, "Weight");
    item.fishNameText = FindIn<Text>(row, "Name");
    item.backgroundImage = FindIn<Image>(row, "Background");
    item.fishImage = FindIn<Image>(row, "Fish");
    // One background for each rarity, for the component to choose from. The picture is built with
    // the common one, so a card has a valid background before it is filled.
    item.normalFishBackground = "catch/bg-common";
    item.rareFishBackground = "catch/bg-rare";
    item.epicFishBackground = "catch/bg-epic";
    item.legendaryFishBackground = "catch/bg-legendary";
    return row;
}

// A tab button's picture, which its on/off widget swaps.
ui::PanelStyle TabLook() {
    // Starts from the inactive sprite, so every tab or sort button looks unselected until the page
    // or its component marks one of them.
    ui::PanelStyle look;
    look.sprite = "competitions/tab-inactive";
    return look;
}

// The caption covers the whole button and passes touches on, so that taps reach the panel with the
// Button. It is called "Label" on each button and has to be searched for from the button.
ui::Element SortButton(std::string name, LocalizedText label) {
    const Theme& theme = GetTheme();
    return ui::Panel(std::move(name), TabLook())
        .Preferred(280, 96)
        .With<Button>()
        .Add(ui::Label("Label", std::move(label), theme.heading)
                 .Fill()
                 .Align(HorizontalAlignment::Center)
                 .PassTouches());
}

// The sort buttons take the strip from 20 to 116 below the card's top edge, and the grid starts at
// 136. The rows are left to the component, which gets the grid's content and the builder for a
// card.
Object& PersonalRecordsPage(Object* parent) {
    const Theme& theme = GetTheme();
    Object& page = Page("PersonalRecordsPage",
                        ui::Panel("Card", theme.popup)
                            .Fill()
                            .Add(ui::Group("Sort")
                                     .Stretch({0, 1}, {1, 1})
                                     .Pivot({0.5f, 1})
                                     .Height(96)
                                     .At(0, -20)
                                     .Row(16, 0, Anchor::kCenter)
                                     .Add(ui::Label("SortBy", "Competitions/SORT_BY", theme.body).Preferred(200, 60),
                                          SortButton("Weight", "Competitions/SORT_WEIGHT"),
                                          SortButton("Rarity", "Competitions/SORT_RARITY"),
                                          SortButton("Count", "Competitions/SORT_COUNT")),
                                 ui::Group("Body")
                                     .Fill(24, 24, 24, 136)
                                     .Add(ui::ScrollGrid("List", {400, 330}, {24, 24}).Fill(),
                                          EmptyState("menu/fish", "Competitions/PERSONAL_EMPTY"))))
                       .Build(parent);
    Object& content = *page.FindDescendant("List")->FindChild("Content");
    auto& records = page.FindChild("Body")->AddComponent<UI_UserRecords>();
    records.rowsContainer = content.GetComponent<RectTransform>();
    records.rowTemplate = RecordItem;
    records.fishList = &Data().Get<FishListSO>("fish-list");
    records.activeButtonSprite = "competitions/tab-active";
    records.inactiveButtonSprite = "competitions/tab-inactive";
    records.emptyState = *page.FindDescendant("EmptyState");
    // Connects one sort button: it stores the picture and the caption in the given fields and runs
    // the given handler on a click. The click callback outlives this call, so it takes the handler
    // pointer by value; a reference would point at a parameter that is gone. The captured records
    // refer to the component, which lives on with the page.
    const auto wire = [&](const char* name, Ref<Image>& image, Ref<Text>& text, void (UI_UserRecords::*press)()) {
        Object& button = *page.FindDescendant(name);
        image = button.GetComponent<Image>();
        text = FindIn<Text>(button, "Label");
        records.Listen(button.GetComponent<Button>()->onClick, [&records, press] { (records.*press)(); });
    };
    // Done while the grid has no cards yet. A RecordItem also has objects named "Weight" and
    // "Count", so the same search on a filled page could find one of those texts.
    wire("Weight", records.weightButtonImage, records.weightButtonText, &UI_UserRecords::WeightButtonEventHandler);
    wire("Rarity", records.rarityButtonImage, records.rarityButtonText, &UI_UserRecords::RarityButtonEventHandler);
    wire("Count", records.countButtonImage, records.countButtonText, &UI_UserRecords::CountButtonEventHandler);
    // The page opens sorted by weight.
    records.weightButtonImage->SetSprite(records.activeButtonSprite);
    // Picture and caption colour are set by hand, since no button has been pressed yet to give the
    // first one its active look.
    records.weightButtonText->color = UI_UserRecords::kActiveTextColor;
    return page;
}

// --- Season fish records ---

Object& FishRecordEntry(Object* parent) {
    // The places are fixed by hand and depend on one another. From the left: the fish takes 16 to
    // 186, its name 210 to 630, the portrait 660 to 760, and the nickname starts at 790. The
    // nickname's right inset of 330 is where the score begins, as that is 220 wide and stands 110
    // from the edge.
    const Theme& theme = GetTheme();
    ui::LabelStyle badge = Style(theme.caption, theme.colors.textOnAmber);
    badge.text.bold = true;
    badge.text.font = "Quicksand";
    Object& row =
        ui::Panel("RecordRow", theme.card)
            .Preferred(-1, kRow)
            .Size(0, kRow)
            .Add(ui::Icon("Fish", "", {170, 96}).Anchor(Anchor::kLeft, Anchor::kLeft).At(16, 0),
                 ui::Group("Badge").Anchor(Anchor::kLeft, Anchor::kLeft).At(150, -34).Size(40, 40),
                 ui::Literal("FishName", "", theme.heading)
                     .Anchor(Anchor::kLeft, Anchor::kLeft)
                     .At(210, 0)
                     .Size(420, 80),
                 AvatarPortrait("Portrait", kPortrait).Anchor(Anchor::kLeft, Anchor::kLeft).At(660, 0),
                 ui::Panel("LevelBadge", {theme.colors.amber, theme.colors.amberDark, 22})
                     .Anchor(Anchor::kLeft, Anchor::kLeft)
                     .At(732, -34)
                     .Size(52, 44)
                     .Add(ui::Literal("Level", "1", badge).Fill().Align(HorizontalAlignment::Center)),
                 ui::Literal("Nickname", "", theme.heading).Stretch({0, 0}, {1, 1}).Fill(790, 16, 330, 16),
                 ui::Literal("Score", "", theme.title)
                     .Anchor(Anchor::kRight, Anchor::kRight)
                     .At(-110, 0)
                     .Size(220, 80)
                     .Align(HorizontalAlignment::Right),
                 ui::Literal("Unit", "", theme.body).Anchor(Anchor::kRight, Anchor::kRight).At(-16, 0).Size(86, 60))
            .With<UI_PlayerFishRecordEntry>()
            .Build(parent);
    auto& entry = *row.GetComponent<UI_PlayerFishRecordEntry>();
    entry.avatarImage = FindIn<Image>(row, "Avatar");
    entry.avatarFrameImage = FindIn<Image>(row, "Frame");
    entry.fishImage = FindIn<Image>(row, "Fish");
    entry.nicknameText = FindIn<Text>(row, "Nickname");
    entry.fishText = FindIn<Text>(row, "FishName");
    entry.levelText = FindIn<Text>(row, "Level");
    entry.scoreText = FindIn<Text>(row, "Score");
    entry.weightText = FindIn<Text>(row, "Unit");
    entry.playerAvatarSO = &Data().Get<PlayerAvatarSO>("avatars");
    entry.fishTypeBadgesParent = FindIn<RectTransform>(row, "Badge");
    // Stores a builder for each fish type, so the entry creates only the badge that its fish
    // needs. The loop variable is captured by value because the builder runs long after the loop.
    // A corner radius of 20 turns the 40 by 40 badge into a circle.
    for (int type = 0; type < 4; ++type) {
        entry.fishTypeBadges[static_cast<FishType>(type)] = [type](Object* at) -> Object& {
            const Color color = GetTheme().colors.rarity[type];
            return ui::Panel("Rarity", {color, std::nullopt, 20, 3, GetTheme().colors.ink}).Fill().Build(at);
        };
    }
    // These rows show the portrait without its frame, where a ranking row starts with frame 0. The
    // check covers a portrait that has no frame image.
    if (entry.avatarFrameImage) entry.avatarFrameImage->SetEnabled(false);
    return row;
}

// A wider relative of SortButton. It uses the same inactive picture, and SeasonFishPage adds the
// behaviour that swaps it.
ui::Element RecordTab(std::string name, LocalizedText label) {
    const Theme& theme = GetTheme();
    return ui::Panel(std::move(name), TabLook())
        .Preferred(330, 96)
        .With<Button>()
        .Add(ui::Label("Label", std::move(label), theme.heading)
                 .Fill()
                 .Align(HorizontalAlignment::Center)
                 .PassTouches());
}

// A round button with a gem in the rarity's colour: the radii of 48 and 22 are half of the sizes
// 96 and 44. The type indexes the theme's rarity colours, so it must be between 0 and 3.
ui::Element FilterButton(std::string name, int type) {
    const Theme& theme = GetTheme();
    return ui::Panel(std::move(name), {theme.colors.panelLight, theme.colors.panel, 48, 3, theme.colors.panelBorder})
        .Preferred(96, 96)
        .With<Button>()
        .Add(ui::Panel("Gem", {theme.colors.rarity[type], std::nullopt, 22, 3, theme.colors.ink})
                 .Anchor(Anchor::kCenter)
                 .Size(44, 44)
                 .PassTouches());
}

// Three tables lie on top of each other in the same area, each with its own list and empty state,
// and the tabs choose between them. One rarity filter serves them all through the shared screen
// component.
Object& SeasonFishPage(Object* parent) {
    const Theme& theme = GetTheme();
    ui::Element tables = ui::Group("Tables").Fill(24, 24, 24, 136);
    // The loop makes the names "HeaviestTable", "SumKgTable" and "QuantityTable", which the wiring
    // below spells out in full.
    for (const char* name : {"Heaviest", "SumKg", "Quantity"}) {
        tables.Add(ui::Group(std::string(name) + "Table")
                       .Fill()
                       .Add(ui::ScrollList("List", 12, 0).Fill(),
                            EmptyState("competitions/medal-gold", "Competitions/RECORDS_EMPTY")));
    }
    Object& page = Page("SeasonFishPage",
                        ui::Panel("Card", theme.popup)
                            .Fill()
                            .Add(ui::Group("TopStrip")
                                     .Stretch({0, 1}, {1, 1})
                                     .Pivot({0.5f, 1})
                                     .Height(96)
                                     .At(0, -20)
                                     .Add(ui::Group("Top")
                                              .Fill(24, 0, 24, 0)
                                              .Row(14, 0, Anchor::kLeft)
                                              .Add(RecordTab("HeaviestTab", "Competitions/RECORD_HEAVIEST"),
                                                   RecordTab("SumKgTab", "Competitions/RECORD_SUM"),
                                                   RecordTab("QuantityTab", "Competitions/RECORD_QUANTITY"),
                                                   ui::Group("Gap").Flexible(1, 0),
                                                   ui::Label("FilterBy", "Competitions/SORT_RARITY", theme.caption)
                                                       .Preferred(110, 60),
                                                   FilterButton("Common", 0), FilterButton("Rare", 1),
                                                   FilterButton("Epic", 2), FilterButton("Legendary", 3))),
                                 std::move(tables)))
                       .Build(parent);
    Object& body = *page.FindChild("Body");
    auto& screen = body.AddComponent<UI_SeasonFishRecords>();
    // The filter sits on the strip that holds its buttons, while the screen component sits on
    // "Body". They are linked only once the buttons have been added.
    auto& filter = page.FindDescendant("Top")->AddComponent<UI_FishFilter>();
    // The position in this array is the fish type. It has to agree with the numbers given to
    // FilterButton above, where "Epic" is 2, or a button would filter by another rarity than its
    // gem shows.
    const char* rarities[] = {"Common", "Rare", "Epic", "Legendary"};
    for (int type = 0; type < 4; ++type) {
        Object& made = *page.FindDescendant(rarities[type]);
        // Colours the button's own panel: amber while the filter is on, and otherwise the light
        // colour it was built with, so nothing jumps at the start.
        auto& ring = made.AddComponent<OnOffChangeColorImageBehaviour>();
        ring.graphic = made.GetComponent<Image>();
        ring.offColor = theme.colors.panelLight;
        ring.onColor = theme.colors.amber;
        auto& handler = made.AddComponent<IOnOffMultipleHandler>();
        // Both lists name the same ring: panels holds its plain address, and owners a Ref to the
        // component. A further panel would need an entry in each.
        handler.panels = {&ring};
        handler.owners = {Ref<Component>(ring)};
        auto& button = made.AddComponent<UI_FishFilterButton>();
        button.fishType = static_cast<FishType>(type);
        button.onOffMultipleHandler = handler;
        filter.fishFilterButtons.emplace_back(button);
    }
    screen.filter = filter;
    screen.fishListSO = &Data().Get<FishListSO>("fish-list");
    // Wires one table to its tab. The table class can't be deduced from the arguments, which is
    // why the calls below name it through operator(). Capturing everything by reference is fine
    // for the lambda itself, as it is used only within this function.
    const auto table = [&]<class Table>(const char* name, const char* tab, SeasonFishRecordType type, int value) {
        // Each table has its own "List" and "EmptyState", so the searches start at the table's
        // holder and not at the page.
        Object& holder = *page.FindDescendant(name);
        auto& made = holder.AddComponent<Table>();
        made.seasonFishRecords = screen;
        made.scrollViewRect = holder;
        Object& content = *holder.FindDescendant("List")->FindChild("Content");
        made.contentPanel = content.GetComponent<RectTransform>();
        made.contentLayoutGroup = content.GetComponent<LinearLayout>();
        made.emptyState = *holder.FindDescendant("EmptyState");
        made.entryTemplate = FishRecordEntry;
        Object& tabButton = *page.FindDescendant(tab);
        auto& look = tabButton.AddComponent<OnOffChangeImageSpriteBehaviour>();
        look.image = tabButton.GetComponent<Image>();
        look.onSprite = "competitions/tab-active";
        look.offSprite = "competitions/tab-inactive";
        made.onOffButton = look;
        // This callback stays after the function has ended. The tab number is therefore copied,
        // and the screen reference leads to the component on the page.
        screen.Listen(tabButton.GetComponent<Button>()->onClick, [&screen, value] { screen.ChangeActiveTab(value); });
        screen.recordTypeControllersDictionary[type] = made;
    };
    // The number goes to ChangeActiveTab and the enum value is the table's key in the screen's
    // dictionary. The pairs used here are 0 for HEAVIEST, 1 for SUM_KG and 2 for QUANTITY, and the
    // two must keep matching.
    table.operator()<UI_SeasonsHeaviestFishRecordTable>("HeaviestTable", "HeaviestTab", SeasonFishRecordType::HEAVIEST,
                                                        0);
    table.operator()<UI_SeasonsSumKgFishRecordTable>("SumKgTable", "SumKgTab", SeasonFishRecordType::SUM_KG, 1);
    table.operator()<UI_SeasonsQuantityFishRecordTable>("QuantityTable", "QuantityTab", SeasonFishRecordType::QUANTITY,
                                                        2);
    return page;
}

// --- The reward popups ---

template <class Popup>
Object& RewardPopup(Object* parent, LocalizedText title) {
    // Serves both reward popups. The class brings its own AssetKey, which names the screen here
    // and the template at registration, and it must have the fields filled below. The "Rewards"
    // row is 1520 wide: the card's 1600 less the padding of 40 on each side.
    const Theme& theme = GetTheme();
    ui::LabelStyle place = theme.title;
    place.text.size = 96;
    place.color = theme.colors.amber;
    Object& popup =
        ui::Screen(std::string(Popup::AssetKey), 850)
            .With<CanvasGroup>()
            .With<UI_CanvasGroupShowHide>([](UI_CanvasGroupShowHide& fade) {
                // The popup shows itself when it starts and is destroyed once hidden, so each
                // showing begins with a newly built object and carries nothing over from the last
                // one.
                fade.showOnStart = true;
                fade.destroyOnHide = true;
                fade.backeable = true;
            })
            .Add(ui::Panel("Scrim", theme.scrim).Fill(),
                 ui::Panel("Card", theme.popup)
                     .Anchor(Anchor::kCenter)
                     .Size(1600, 860)
                     .Column(20, 40, Anchor::kTop)
                     .Add(ui::Label("Title", std::move(title), theme.title)
                              .Preferred(1200, 80)
                              .Align(HorizontalAlignment::Center),
                          ui::Group("Place")
                              .Preferred(1200, 120)
                              .Row(20, 0, Anchor::kCenter)
                              .Add(ui::Label("Finished", "Competitions/YOU_FINISHED", theme.heading)
                                       .Preferred(420, 80)
                                       .Align(HorizontalAlignment::Right),
                                   ui::Literal("Number", "0", place).Preferred(260, 110)),
                          ui::Group("Rewards").Preferred(1520, 400).Row(20, 0, Anchor::kCenter),
                          ui::Button("BackButton", "Competitions/COLLECT", theme.primary).Preferred(420, 112)))
            .Build(parent);
    auto& made = popup.AddComponent<Popup>();
    // Searched from "Place", so the number is sure to be the one in the line about the finishing
    // place.
    made.placeText = FindIn<Text>(*popup.FindDescendant("Place"), "Number");
    made.goldTrophySprite = "competitions/trophy-gold";
    made.silverTrophySprite = "competitions/trophy-silver";
    made.bronzeTrophySprite = "competitions/trophy-bronze";
    // These templates belong to the chests content, so its registration has to have run as well
    // before this popup can make its rows.
    made.rewardPanelAsset = kRewardRow;
    made.rewardPowerablePanelAsset = kRewardRowPowerable;
    // Here the fade set up above does the showing and hiding, so it fills the place that
    // UI_DefaultAnimations takes in the chest popups.
    made.defaultAnimations = popup.GetComponent<UI_CanvasGroupShowHide>();
    made.rewardsPanel = FindIn<RectTransform>(popup, "Rewards");
    made.customCloudItemsIconSO = &Data().Get<CustomCloudItemsIconSO>("reward-icons");
    // The button is only handed over: no listener is added here, so the reaction to collecting is
    // up to the component.
    made.backButton = FindIn<Button>(popup, "BackButton");
    return popup;
}

// --- The menu's side panel and the level's widget ---

Object& SidePanel(Object* parent) {
    // The whole panel is one button that leads to the competitions pages. The texts and the icon
    // are filled by the component from the competition and the world map data; the icon's group is
    // only a parent for a picture made later.
    const Theme& theme = GetTheme();
    Object& panel = ui::Panel("CompetitionSidePanel", theme.popup)
                        .Anchor(Anchor::kTopRight, Anchor::kTopRight)
                        .At(-40, -160)
                        .Size(520, 290)
                        .With<Button>()
                        .Add(ui::Label("Kind", "Competitions/SIDE_TITLE", theme.caption)
                                 .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                                 .At(24, -14)
                                 .Size(300, 40),
                             ui::Group("Icon").Anchor(Anchor::kTopLeft, Anchor::kTopLeft).At(20, -60).Size(150, 150),
                             ui::Literal("Name", "", theme.heading)
                                 .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                                 .At(186, -56)
                                 .Size(316, 60),
                             ui::Group("Map")
                                 .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                                 .At(186, -120)
                                 .Size(316, 44)
                                 .Row(10, 0, Anchor::kLeft)
                                 .Add(ui::Icon("MapIcon", "screens/map", {40, 40}).Preferred(40, 40),
                                      ui::Literal("MapName", "", theme.body).Preferred(266, 44)),
                             ui::Group("Ends")
                                 .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                                 .At(186, -170)
                                 .Size(316, 44)
                                 .Row(10, 0, Anchor::kLeft)
                                 .Add(ui::Icon("Clock", "screens/clock", {40, 40}).Preferred(40, 40),
                                      ui::Literal("TimeLeft", "", theme.body).Preferred(266, 44)),
                             ui::Literal("Description", "", theme.caption).Fill(24, 8, 24, 208))
                        .Build(parent);
    auto& side = panel.AddComponent<UI_CompetitionsSidePanel>();
    side.competitionsTabGroupData = CompetitionsTabGroup();
    side.nameText = FindIn<Text>(panel, "Name");
    side.descriptionText = FindIn<Text>(panel, "Description");
    side.mapText = FindIn<Text>(panel, "MapName");
    side.endTimerText = FindIn<Text>(panel, "TimeLeft");
    side.competitionsDataSO = &Competitions();
    side.iconParent = FindIn<RectTransform>(panel, "Icon");
    side.worldMapSO = &Data().Get<WorldMapSO>("world-map");
    // The handler's result goes to Forget because a click callback has nobody to wait for it: the
    // click returns while the opening goes on.
    side.Listen(panel.GetComponent<Button>()->onClick, [&side] { Forget(side.OnCompetitionsButton()); });
    return panel;
}

// Runs for a level scene as a furnisher and builds straight into that level's HUD, so the widget
// needs no asset key.
void BuildCompetitionWidget(LevelScene& level) {
    const Theme& theme = GetTheme();
    Object& widget =
        // Beside the quests' and the VIP buttons, clear of the packs' offer below it and of the depth panel.
        ui::Panel("CompetitionWidget", theme.popup)
            .Anchor(Anchor::kTopRight, Anchor::kTopRight)
            .At(-300, -32)
            .Size(400, 140)
            .With<CanvasGroup>()
            .With<UI_CanvasGroupShowHide>([](UI_CanvasGroupShowHide& fade) {
                // Visible from the start, and kept as an object while hidden, so that the
                // components on the widget are not switched off along with its picture.
                fade.visibleOnStart = true;
                fade.KeepObjectWhileHidden();
            })
            .Add(ui::Literal("Name", "", theme.caption)
                     .Anchor(Anchor::kTopLeft, Anchor::kTopLeft)
                     .At(18, -8)
                     .Size(270, 44),
                 ui::Group("Icon").Anchor(Anchor::kBottomLeft, Anchor::kBottomLeft).At(14, 10).Size(76, 76),
                 ui::Group("Score")
                     .Anchor(Anchor::kBottomLeft, Anchor::kBottomLeft)
                     .At(98, 14)
                     .Size(190, 68)
                     .Panel({kClear})
                     .With<Button>()
                     .Row(8, 0, Anchor::kLeft)
                     .Add(ui::Literal("Position", "-", Style(theme.heading, theme.colors.amber)).Preferred(64, 60),
                          ui::Literal("Value", "-", theme.heading).Preferred(110, 60)),
                 ui::IconButton("Details", "competitions/details", theme.round)
                     .Anchor(Anchor::kRight, Anchor::kRight)
                     .At(-14, 0)
                     .Size(96, 96))
            .Build(&level.hud);
    auto& game = widget.AddComponent<UI_CompetitionInGame>();
    // The same tab group as in the menu's side panel, so the details button offers the same four
    // pages during a level.
    game.competitionsTabGroupData = CompetitionsTabGroup();
    game.nameText = FindIn<Text>(widget, "Name");
    game.positionText = FindIn<Text>(widget, "Position");
    game.scoreText = FindIn<Text>(widget, "Value");
    game.scoreParent = FindIn<RectTransform>(widget, "Score");
    game.detailsButton = FindIn<Button>(widget, "Details");
    game.competitionsDataSO = &Competitions();
    game.iconParent = FindIn<RectTransform>(widget, "Icon");
    // A tap on the place and score reads them again.
    game.Listen(FindIn<Button>(widget, "Score")->onClick, [&game] { game.OnRefreshButtonPressed(); });
    // Ties the widget to the state of fishing: it is shown in the states that OutsideAttempt
    // lists, and the fade on the widget itself does the showing and hiding.
    auto& outside = widget.AddComponent<UI_StatesAnimationsGroupManager>();
    // Bound by reference because the manager keeps the address; a local copy would be gone as soon
    // as this function returns.
    auto& hub = Data().Get<FishingDataSO>("fishing-data");
    outside.fishingDataSO = &hub;
    outside.shownStates = UI_StatesAnimationsGroupManager::OutsideAttempt();
    outside.animations = {widget.GetComponent<UI_CanvasGroupShowHide>()};
}

// The result cell of each display type: what its scores are.
Object& ResultCell(Object* parent, Sprite icon, float size) {
    // Passes touches on, since in a level the cell can lie within the score's button and must not
    // swallow its taps.
    return ui::Icon("ResultIcon", std::move(icon), {size, size}).Preferred(size, size).PassTouches().Build(parent);
}

void RegisterIcons() {
    // Registers 27 templates, three kinds for each number from 1 to 9, with keys such as
    // "Competition1MenuIcon". The key is also the sprite's name. It is captured by value, as the
    // string lasts for one pass of the loop and the builder is called later.
    for (int i = 1; i <= 9; ++i) {
        for (const char* kind : {"MenuIcon", "RulesIcon", "InGameIcon"}) {
            const std::string key = fmt::format("Competition{}{}", i, kind);
            AssetCatalog::RegisterTemplate(AssetReference{key}, [key](Object* parent) -> Object& {
                return ui::Icon("CompetitionIcon", key, {100, 100}).Fill().PassTouches().Build(parent);
            });
        }
    }
    const std::pair<const char*, Sprite> results[] = {{"competitions/result-count", "competitions/count"},
                                                      {"competitions/result-weight", "catch/weight"},
                                                      {"competitions/result-points", "catch/ranking"}};
    // Each kind of result gets two templates: one of 56 under its plain key and one of 48 for the
    // level widget, under a key such as "competitions/result-weight-in-game". The icon is copied
    // into the lambdas because the array is local and gone when they run.
    for (const auto& [key, icon] : results) {
        AssetCatalog::RegisterTemplate(AssetReference{key},
                                       [icon](Object* parent) -> Object& { return ResultCell(parent, icon, 56); });
        AssetCatalog::RegisterTemplate(AssetReference{std::string(key) + "-in-game"},
                                       [icon](Object* parent) -> Object& { return ResultCell(parent, icon, 48); });
    }
}

}  // namespace

// Defines the tabs of the competitions pages once for all who open them, in the order they are
// listed. Each call returns a new group, so a caller may keep or change its own. The tabs refer to
// pages by key, which RegisterCompetitionsContent has to have registered before one is opened.
NavigationTabGroupSO CompetitionsTabGroup() {
    return {{MenuTab(kCompetitionRulesPage, "competitions/rules", "Menu/TAB_RULES"),
             MenuTab(kCompetitionRankingPage, "competitions/ranking", "Menu/TAB_RANKING"),
             MenuTab(kCompetitionRewardsPage, "competitions/medal-gold", "Menu/TAB_REWARDS"),
             MenuTab(kCompetitionFishPage, "menu/fish", "Menu/TAB_FISH")},
            UI_PlayerPanel::PlayerPanelState::FULL};
}

// The reward checker goes on the menu screen itself, so it lives exactly as long as that screen
// and a newly built menu gets a new one.
void AddCompetitionsToMenu(Object& menuScreen) {
    SidePanel(&menuScreen);
    menuScreen.AddComponent<RewardChecker>();
}

// Only stores builders, so it creates no page and reads no competition data. The pages come first,
// then the two popups, the icons and the level widget; each goes under its own key or list, so
// their order has no effect on one another.
void RegisterCompetitionsContent() {
    AssetCatalog::RegisterTemplate(kCompetitionRulesPage, RulesPage);
    AssetCatalog::RegisterTemplate(kCompetitionRankingPage, CompetitionRankingPage);
    AssetCatalog::RegisterTemplate(kCompetitionRewardsPage, CompetitionRewardsPage);
    AssetCatalog::RegisterTemplate(kCompetitionFishPage, CompetitionFishPage);
    AssetCatalog::RegisterTemplate(kSeasonRankingPage, SeasonRankingPage);
    AssetCatalog::RegisterTemplate(kSeasonRewardsPage, SeasonRewardsPage);
    AssetCatalog::RegisterTemplate(kSeasonFishPage, SeasonFishPage);
    AssetCatalog::RegisterTemplate(kPersonalRecordsPage, PersonalRecordsPage);
    // The lambda fixes the popup class and its title, because a template builder takes nothing but
    // the parent. The season popup below does the same with its own class.
    AssetCatalog::RegisterTemplate(AssetReference{UI_CompetitionRewardsPopup::AssetKey}, [](Object* parent) -> Object& {
        return RewardPopup<UI_CompetitionRewardsPopup>(parent, "Competitions/COMPETITION_REWARD_TITLE");
    });
    AssetCatalog::RegisterTemplate(AssetReference{UI_SeasonRewardsPopup::AssetKey}, [](Object* parent) -> Object& {
        return RewardPopup<UI_SeasonRewardsPopup>(parent, "Competitions/SEASON_REWARD_TITLE");
    });
    RegisterIcons();
    // The widget is part of every level rather than an asset to open, so its builder joins the
    // level furnishers and gets the scene instead of a parent object.
    AddLevelFurnisher(BuildCompetitionWidget);
}

}  // namespace sw::content
