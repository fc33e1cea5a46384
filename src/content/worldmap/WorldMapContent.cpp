/*
 * Builds the world map page with its markers, and the minimap popup with its travel points, as
 * object trees that are then wired to their controllers. Each builder first makes the tree, then
 * looks up parts by name and hands them to a component, so a name in the tree and the name in the
 * lookup must change together. Builders refer to one another only through asset keys: the page
 * gets the marker's key, the marker the competition panel's, the minimap the point's.
 * RegisterWorldMapContent ties those keys to the builders and adds the step that puts a minimap
 * button into a level.
 */
#include "content/worldmap/WorldMapContent.h"

#include <fmt/format.h>

#include "content/level/LevelScene.h"
#include "content/menu/MenuContent.h"
#include "content/screens/Descendants.h"
#include "core/data/CompetitionsDataSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/PlayerSO.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "platform/ui/Kit.h"
#include "screens/hud/HudControls.h"
#include "screens/menu/NavigationBar.h"
#include "screens/minimap/MinimapController.h"
#include "screens/worldmap/WorldMapController.h"
#include "ui/Theme.h"
#include "ui/framework/ShowHide.h"

namespace sw::content {
namespace {

// The marker's inner widths and the arrow pivots are worked out from this size, so a change here
// moves them along.
constexpr Vec2 kMarker{320, 210};  // a world-map marker's card
constexpr float kArrow = 36;       // its pointer beyond the card

// A label style of the theme's at another size and colour.
ui::LabelStyle Style(float size, bool bold, Color color) {
    // A copy, so that the changes below do not reach the theme's own body style.
    ui::LabelStyle style = GetTheme().body;
    style.text.size = size;
    style.text.bold = bold;
    style.color = color;
    return style;
}

// A part that shows and hides at once by activating its object, for the highlight of a point.
UI_AlphaShowHide& Switchable(Object& object) {
    auto& shown = object.AddComponent<UI_AlphaShowHide>();
    shown.activateOnShow = true;
    shown.deactivateOnHide = true;
    return shown;
}

// --- The world map ---

Object& CompetitionPanel(Object* parent) {
    const Theme& theme = GetTheme();
    // The panel's bottom edge hangs from the top edge of its parent, lowered by 16, so it stands
    // above the parent and overlaps it by 16 of its 64 units.
    Object& panel = ui::Panel("CompetitionPanel", {theme.colors.amber, theme.colors.amberDark, 24, 0, kClear})
                        .Anchor({0.5f, 1}, {0.5f, 0})
                        .At(0, -16)
                        .Size(300, 64)
                        .Row(8, 8, Anchor::kLeft)
                        .PassTouches()
                        .Add(ui::Group("Icon").Preferred(48, 48),
                             ui::Literal("Name", "", Style(28, true, theme.colors.textOnAmber)).Preferred(220, 48))
                        .Build(parent);
    // The tree starts with an empty name and an empty icon group; this component receives both to
    // fill.
    auto& competition = panel.AddComponent<MapTravelPointActiveCompetition>();
    competition.competitionName = FindIn<Text>(panel, "Name");
    competition.iconParent = FindIn<RectTransform>(panel, "Icon");
    return panel;
}

// Made inactive, since a marker carries three arrows and is handed to MapTravelPoint with none of
// them showing. Touches pass through because the arrows reach outside the card.
ui::Element Arrow(std::string name, Sprite icon, Vec2 anchor, Vec2 at) {
    return ui::Icon(std::move(name), std::move(icon), {kArrow * 1.5f, kArrow * 1.5f})
        .Anchor(anchor)
        .At(at.x, at.y)
        .PassTouches()
        .Active(false);
}

// The card is filled from both ends: the name and country take 16 + 46 + 42 = 104 units from the
// top, the strip at the bottom takes 16 + 88 = 104, which leaves 2 of the 210. A taller line of
// text or strip would make them overlap. The four bottom parts share one place, so their
// visibility decides which is seen.
Object& Marker(Object* parent) {
    const Theme& theme = GetTheme();
    const float pad = 16;
    Object& marker =
        ui::Panel("MapMarker", theme.popup)
            .Size(kMarker.x, kMarker.y)
            .Add(Arrow("DownArrow", "worldmap/arrow-down", {0.5f, 0}, {0, -kArrow * 0.6f}),
                 Arrow("LeftArrow", "worldmap/arrow-left", {0, 0.5f}, {-kArrow * 0.6f, 0}),
                 Arrow("UpperLeftArrow", "worldmap/arrow-upper-left", {0, 1}, {-kArrow * 0.5f, kArrow * 0.5f}),
                 ui::Icon("Pin", "worldmap/marker-unlocked", {64, 64}).Anchor({0, 1}, {0, 1}).At(pad, -pad),
                 ui::Literal("MapName", "", Style(32, true, theme.colors.text))
                     .Anchor({0, 1}, {0, 1})
                     .At(pad + 72, -pad)
                     .Size(kMarker.x - 2 * pad - 72, 46),
                 ui::Literal("Country", "", theme.caption)
                     .Anchor({0, 1}, {0, 1})
                     .At(pad + 72, -pad - 46)
                     .Size(kMarker.x - 2 * pad - 72, 42),
                 // Covered by the lock, the travel button or the download bar: it shows on the active map alone.
                 ui::Group("Here")
                     .Anchor({0.5f, 0}, {0.5f, 0})
                     .At(0, pad)
                     .Size(kMarker.x - 2 * pad, 88)
                     .Add(ui::Label("Text", "WorldMap/HERE", Style(30, true, theme.colors.positive))
                              .Fill()
                              .Align(HorizontalAlignment::Center)),
                 ui::Panel("LevelRequired", theme.card)
                     .Anchor({0.5f, 0}, {0.5f, 0})
                     .At(0, pad)
                     .Size(kMarker.x - 2 * pad, 88)
                     .Row(10, 16, Anchor::kCenter)
                     .Add(ui::Icon("Lock", "hud/lock", {44, 44}).Preferred(44, 44),
                          ui::Label("Caption", "WorldMap/LEVEL", theme.body).Preferred(110, 60),
                          ui::Literal("Level", "", theme.heading).Preferred(60, 60)),
                 ui::Group("TravelPanel")
                     .Anchor({0.5f, 0}, {0.5f, 0})
                     .At(0, pad)
                     .Size(kMarker.x - 2 * pad, 88)
                     .Add(ui::Button("TravelButton", "WorldMap/TRAVEL",
                                     {theme.primary.panel, theme.primary.label, {kMarker.x - 2 * pad, 88}})
                              .Fill()),
                 ui::Panel("DownloadProgress", theme.card)
                     .Anchor({0.5f, 0}, {0.5f, 0})
                     .At(0, pad)
                     .Size(kMarker.x - 2 * pad, 88)
                     .Active(false)
                     .Add(ui::Panel("Bar", {theme.colors.ink, std::nullopt, 12})
                              .Fill(20, 24, 20, 24)
                              .With<Slider>()
                              .Add(ui::Panel("Fill", {theme.colors.positive, std::nullopt, 12})
                                       .Stretch({0, 0}, {0, 1})
                                       .Pivot({0, 0.5f}))))
            .Build(parent);
    auto& point = marker.AddComponent<MapTravelPoint>();
    // The lookups go by name through the whole marker, so a second part called \"Level\" or
    // \"Fill\" could be picked up instead of the intended one.
    point.markerImage = FindIn<Image>(marker, "Pin");
    point.mapName = FindIn<Text>(marker, "MapName");
    point.countryName = FindIn<Text>(marker, "Country");
    point.activeMapMarkerSprite = "worldmap/marker-active";
    point.unlockedMapMarkerSprite = "worldmap/marker-unlocked";
    point.lockedMapMarkerSprite = "worldmap/marker-locked";
    point.levelRequiredPanel = FindIn<RectTransform>(marker, "LevelRequired");
    point.levelRequiredText = FindIn<Text>(marker, "Level");
    point.travelPanel = FindIn<RectTransform>(marker, "TravelPanel");
    // Only the key is stored here; the panel itself is not part of the marker's tree.
    point.mapTravelPointActiveCompetitionPanel = kWorldMapCompetitionPanel;
    point.downloadProgressPanel = *marker.FindDescendant("DownloadProgress");
    point.travelButton = *marker.FindDescendant("TravelButton");
    point.downloadSlider = FindIn<Slider>(marker, "Bar");
    // The bar's scale is 0 to 100 and not 0 to 1, so a value of 25 stands for a quarter of the
    // way.
    point.downloadSlider->minimum = 0;
    point.downloadSlider->maximum = 100;
    point.downloadSlider->fillRect = FindIn<RectTransform>(marker, "Fill");
    point.downArrow = *marker.FindDescendant("DownArrow");
    point.leftArrow = *marker.FindDescendant("LeftArrow");
    point.upperLeftArrow = *marker.FindDescendant("UpperLeftArrow");
    // The pivot sits at the arrow's tip, so that the tip points at the map's place.
    point.downArrowPivot = {0.5f, -kArrow / kMarker.y};
    // Pivots are fractions of the card, and values below 0 or above 1 lie outside it. Here 36 /
    // 320 gives -0.1125, a point 36 units left of the card at half its height.
    point.leftArrowPivot = {-kArrow / kMarker.x, 0.5f};
    // The diagonal arrow goes 0.7 of the length along each axis, 25.2 units, which keeps its tip
    // about 36 units from the corner. That makes the pivot about (-0.079, 1.12).
    point.upperLeftArrowPivot = {-kArrow * 0.7f / kMarker.x, 1 + kArrow * 0.7f / kMarker.y};
    // The handler refers to the point itself, so the component must still exist whenever the
    // button calls it.
    point.Listen(FindIn<Button>(marker, "TravelButton")->onClick, [&point] { point.OnTravelButton(); });
    return marker;
}

// Needs the four data assets to be available when the page is built, because they are fetched here
// and not when the builder is registered. The download popup is part of the page from the start,
// but inactive.
Object& WorldMapPage(Object* parent) {
    const Theme& theme = GetTheme();
    DataLibrary& data = Data();
    Object& page = ui::Screen("WorldMapPage", 101)
                       .Fill()
                       .Add(ui::Group("Body")
                                .Fill(48, 40, 48, 170)
                                .Add(ui::Panel("Frame", theme.popup)
                                         .Fill()
                                         .Clip()
                                         .Add(ui::Group("World").Inset(6).Picture("worldmap/world", kWhite, false))),
                            ui::Group("DownloadPopup")
                                .Fill()
                                .Active(false)
                                .Add(ui::Panel("Scrim", theme.scrim).Fill(),
                                     DialogCard({1000, 520}, "worldmap/download", "WorldMap/DOWNLOAD_TITLE",
                                                "WorldMap/DOWNLOAD_TEXT",
                                                ui::Button("CancelButton", "WorldMap/CANCEL", theme.secondary),
                                                ui::Button("DownloadButton", "WorldMap/DOWNLOAD", theme.primary))))
                       .Build(parent);
    Object& popup = *page.FindChild("DownloadPopup");
    auto& controller = page.AddComponent<WorldMapController>();
    // The controller keeps plain pointers into the data library, so these assets have to outlive
    // the page.
    controller.worldMapSO = &data.Get<WorldMapSO>("world-map");
    controller.fishingDataSO = &data.Get<FishingDataSO>("fishing-data");
    controller.playerSO = &data.Get<PlayerSO>("player");
    controller.competitionsData = &data.Get<CompetitionsDataSO>("competitions-data");
    controller.mapTravelPointAsset = kWorldMapMarker;
    // Markers are parented to the picture and not to the frame around it, which is inset by 6, so
    // that their places are measured on the map itself.
    controller.mapTravelAssetsParent = FindIn<RectTransform>(page, "World");
    controller.downloadPopup = popup;
    controller.downloadButton = FindIn<Button>(popup, "DownloadButton");
    // Cancelling only hides the popup. The object stays, which keeps the controller's references
    // to it and its download button valid for the next time.
    controller.Listen(FindIn<Button>(popup, "CancelButton")->onClick, [&popup] { popup.SetActive(false); });
    return page;
}

// The world-map icon of each competition: its picture.
void RegisterCompetitionIcons() {
    // The same key names both the template and its picture, from Competition1WorldMapIcon to
    // Competition9WorldMapIcon. A tenth competition needs the bound raised as well as a picture.
    for (int i = 1; i <= 9; ++i) {
        const std::string key = fmt::format("Competition{}WorldMapIcon", i);
        // The key is captured by value because the builder is kept after this turn of the loop has
        // ended.
        AssetCatalog::RegisterTemplate(AssetReference{key}, [key](Object* parent) -> Object& {
            return ui::Icon("CompetitionIcon", key, {48, 48}).Fill().PassTouches().Build(parent);
        });
    }
}

// --- The minimap ---

// Hangs each point's name below its disc, or above it where another point lies close below and would cover the name.
class MinimapNamePlacer : public Component {
public:
    Ref<MinimapController> minimap;

protected:
    void OnLateUpdate() override {
        // The count starts at 0, so nothing happens until points exist, and the pairwise check
        // below runs only when their number changes. Moving a point or swapping one for another at
        // the same count does not place the names again.
        if (!minimap || minimap->fastTravelPoints.size() == placed) return;
        placed = minimap->fastTravelPoints.size();
        // The points' places are fractions of the picture; multiplying by its size turns them into
        // units that can be compared with the disc and name sizes.
        const Vec2 picture = minimap->fastTravelAssetsParent->GetSize();
        const auto at = [picture](const FastTravelPoint& point) {
            return point.fastTravelPointData.minimapAnchorsPosition * picture;
        };
        for (const Ref<FastTravelPoint>& point : minimap->fastTravelPoints) {
            const Ref<RectTransform> tag = point ? FindIn<RectTransform>(point->GetObject(), "Tag") : nullptr;
            if (!tag) continue;
            bool crowded = false;
            for (const Ref<FastTravelPoint>& other : minimap->fastTravelPoints) {
                if (!other || other.Get() == point.Get()) continue;
                const Vec2 gap = at(*point) - at(*other);
                // A name hung below would reach the other point when that point is less than 160 +
                // 56 = 216 units to the side and less than 112 + 56 = 168 units below. A gap of
                // (100, 120) counts as crowded; (250, 120) does not, nor does a point at the same
                // height, where gap.y is 0.
                crowded |= std::abs(gap.x) < kNameWidth / 2 + kDisc / 2 && gap.y > 0 && gap.y < kDisc + kNameHeight;
            }
            // Anchor and pivot swap ends together: the tag's bottom sits 4 units above the point
            // when crowded, otherwise its top sits 4 units below.
            tag->SetAnchors(crowded ? Vec2{0.5f, 1} : Vec2{0.5f, 0});
            tag->SetPivot(crowded ? Vec2{0.5f, 0} : Vec2{0.5f, 1});
            tag->SetAnchoredPosition({0, crowded ? 4.f : -4.f});
        }
    }

private:
    // These repeat the sizes given in MinimapPoint, 112 for the point and 320 by 56 for its tag,
    // and must follow them if they change.
    static constexpr float kDisc = 112, kNameWidth = 320, kNameHeight = 56;
    std::size_t placed = 0;
};

// The touch area is the full 112 square, wider than the visible disc of 88. The glow is larger
// still at 150, and lets touches through so that it does not widen the button. The tag starts
// below the point, where MinimapNamePlacer leaves it unless another point is in the way.
Object& MinimapPoint(Object* parent) {
    const Theme& theme = GetTheme();
    Object& made = ui::Group("FastTravelPoint")
                       .Size(112, 112)
                       .With<Button>()
                       .Add(ui::Icon("Glow", "minimap/point-glow", {150, 150}).Anchor(Anchor::kCenter).PassTouches(),
                            ui::Panel("Disc", {theme.colors.amber, theme.colors.amberDark, 44, 3, theme.colors.ink})
                                .Anchor(Anchor::kCenter)
                                .Size(88, 88)
                                .Add(ui::Literal("Number", "", Style(40, true, theme.colors.textOnAmber))
                                         .Fill()
                                         .Align(HorizontalAlignment::Center)),
                            ui::Panel("Tag", {theme.colors.ink.WithAlpha(0.85f), std::nullopt, 20})
                                .Anchor({0.5f, 0}, {0.5f, 1})
                                .At(0, -4)
                                .Size(320, 56)
                                .Row(8, 10, Anchor::kCenter)
                                .PassTouches()
                                .Add(ui::Icon("Depth", "", {40, 40}).Preferred(40, 40),
                                     ui::Literal("Name", "", Style(28, true, theme.colors.text)).Preferred(250, 44)))
                       .Build(parent);
    auto& point = made.AddComponent<FastTravelPoint>();
    point.pointId = FindIn<Text>(made, "Number");
    point.pointName = FindIn<Text>(made, "Name");
    point.waterDepthImage = FindIn<Image>(made, "Depth");
    // A depth without an entry here has no icon to show, so a new WaterDepth value needs its own
    // pair.
    point.waterDepthSprites = {{WaterDepth::Shallow, "hud/shallow"}, {WaterDepth::Deep, "hud/deep"}};
    auto& highlight = made.AddComponent<IOnOffMultipleHandler>();
    auto& glow = Switchable(*made.FindChild("Glow"));
    // Panels and owners name the same component, once as the thing to switch and once as a
    // reference to the component behind it. Keep the two lists in step when adding a part to the
    // highlight.
    highlight.panels = {&glow};
    highlight.owners = {Ref<Component>(glow)};
    point.onOffHandler = highlight;
    point.Listen(made.GetComponent<Button>()->onClick, [&point] { point.OnFastTravelActivated(); });
    return made;
}

Object& MinimapPopup(Object* parent) {
    const Theme& theme = GetTheme();
    DataLibrary& data = Data();
    FishingDataSO& hub = data.Get<FishingDataSO>("fishing-data");
    // The card's height is shared out closely: the controls end at 30 + 104 = 134 units from the
    // bottom and the picture begins at 140, while the title ends 104 below the top and the picture
    // begins at 124. That leaves a picture of 1240 by 636.
    Object& popup =
        ui::Screen("MinimapPopup", 700)
            .With<CanvasGroup>()
            .With<UI_CanvasGroupShowHide>([](UI_CanvasGroupShowHide& fade) {
                fade.showOnStart = true;
                fade.destroyOnHide = true;
                fade.backeable = true;
            })
            .Add(
                ui::Panel("Scrim", theme.scrim).Fill(),
                ui::Panel("Card", theme.popup)
                    .Anchor(Anchor::kCenter)
                    .Size(1320, 900)  // short enough for the widest screens
                    .Add(
                        ui::Label("Title", "WorldMap/MINIMAP_TITLE", theme.title)
                            .Anchor({0, 1}, {0, 1})
                            .At(40, -24)
                            .Size(700, 80),
                        ui::IconButton("CloseButton", "minimap/close", theme.round).Anchor({1, 1}, {1, 1}).At(-24, -20),
                        ui::Panel("Picture", {theme.colors.ink, std::nullopt, 20})
                            .Fill(40, 140, 40, 124)
                            .Clip()
                            .Add(ui::Group("Minimap").Fill().Picture("", kWhite, false)),
                        ui::Group("Controls")
                            .Stretch({0, 0}, {1, 0})
                            .Pivot({0.5f, 0})
                            .At(0, 30)
                            .Height(104)
                            .Row(32, 40, Anchor::kCenter)
                            .Add(ui::Panel("DayNightButton", theme.secondary.panel)
                                     .Preferred(380, 104)
                                     .With<Button>()
                                     .Row(14, 24, Anchor::kCenter)
                                     .Add(ui::Icon("TimeIcon", "menu/day", {60, 60}).Preferred(60, 60).PassTouches(),
                                          ui::Literal("TimeText", "", theme.heading).Preferred(240, 60)),
                                 ui::Panel("FishButton", theme.secondary.panel)
                                     .Preferred(380, 104)
                                     .With<Button>()
                                     .Row(14, 24, Anchor::kCenter)
                                     .Add(ui::Icon("FishIcon", "menu/fish", {60, 60}).Preferred(60, 60).PassTouches(),
                                          ui::Label("FishText", "WorldMap/FISH", theme.heading).Preferred(240, 60)))))
            .Build(parent);
    // Set up before the controller, which is given this indicator below. Both read the same
    // fishing data, so they share one source for the time of day.
    auto& indicator = popup.AddComponent<TimeOfDayIndicator>();
    indicator.fishingDataSO = &hub;
    indicator.timeOfDayText = FindIn<Text>(popup, "TimeText");
    indicator.iconImage = FindIn<Image>(popup, "TimeIcon");
    indicator.dayData = {TimeOfDay::Day, "menu/day", "WorldMap/DAY"};
    indicator.nightData = {TimeOfDay::Night, "menu/night", "WorldMap/NIGHT"};
    auto& controller = popup.AddComponent<MinimapController>();
    controller.fastTravelAsset = kMinimapPoint;
    // The picture and the parent of the points are one object, so a point's fractional place
    // refers to exactly the area that the picture fills.
    controller.fastTravelAssetsParent = FindIn<RectTransform>(popup, "Minimap");
    controller.minimapImage = FindIn<Image>(popup, "Minimap");
    controller.timeOfDayIndicator = indicator;
    controller.fishingDataSO = &hub;
    controller.fishSpeciesButton = FindIn<Button>(popup, "FishButton");
    // Static because the controller keeps a pointer to it while popups come and go. It is built at
    // the first opening and reused by later ones.
    static const NavigationTabGroupSO fishPages = MapFishTabGroup();
    controller.fishInfoTabGroupData = &fishPages;
    // The placer watches the controller's list of points, which is empty at this moment, and does
    // its work once the list has filled.
    popup.AddComponent<MinimapNamePlacer>().minimap = controller;
    controller.Listen(FindIn<Button>(popup, "DayNightButton")->onClick,
                      [&controller] { controller.ChangeTimeOfDay(); });
    auto& fade = *popup.GetComponent<UI_CanvasGroupShowHide>();
    // Closing goes through the fade's back action instead of destroying the popup directly, so the
    // button leaves by the route set up with backeable and destroyOnHide.
    controller.Listen(FindIn<Button>(popup, "CloseButton")->onClick, [&fade] { fade.OnBackAction(); });
    return popup;
}

// The minimap button in the place the top bar keeps for it.
void AddMinimapButton(LevelScene& level) {
    // The controls are looked for on the direct parent of the place, so an extra group between the
    // two would leave the level without a minimap button. A level whose interface lacks the place
    // or the controls is passed over.
    Object* place = level.hud.FindDescendant("MinimapPlace");
    MapControlUI* controls = place ? place->GetParent()->GetComponent<MapControlUI>() : nullptr;
    if (!controls) return;
    // Set before the button exists, so the controls already know which popup to open at the first
    // press.
    controls->minimapAsset = kMinimapPopup;
    Object& button = ui::IconButton("MinimapButton", "minimap/minimap", GetTheme().round).Fill().Build(place);
    controls->Listen(button.GetComponent<Button>()->onClick, [controls] { Forget(controls->OnMinimapButton()); });
}

}  // namespace

// Has to run before any of these keys is asked for and before a level is furnished. The order of
// the calls inside does not matter, since the builders meet only through their keys.
void RegisterWorldMapContent() {
    AssetCatalog::RegisterTemplate(kWorldMapPage, WorldMapPage);
    AssetCatalog::RegisterTemplate(kWorldMapMarker, Marker);
    AssetCatalog::RegisterTemplate(kWorldMapCompetitionPanel, CompetitionPanel);
    AssetCatalog::RegisterTemplate(kMinimapPopup, MinimapPopup);
    AssetCatalog::RegisterTemplate(kMinimapPoint, MinimapPoint);
    RegisterCompetitionIcons();
    AddLevelFurnisher(AddMinimapButton);
}

}  // namespace sw::content
