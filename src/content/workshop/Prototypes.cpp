/*
 * Builds a walkable test scene by the lake with an angler, a map in a window, a health counter and
 * two side panels for equipment and events. The world and the angler's rig come first, because the
 * panels need the rig's movement restriction and the map needs a mark on the player. Components
 * that exist before the screen are captured directly by its buttons; those made with the screen
 * are bound while it is built and wired afterwards by name. The panels start beyond the screen's
 * edges, and the map starts switched off.
 */
#include "workshop/Prototypes.h"

#include "content/workshop/WorkshopContent.h"
#include "content/world/AnglerRig.h"
#include "core/data/MapSO.h"
#include "platform/data/DataLibrary.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderers.h"
#include "ui/Theme.h"
#include "world/PlayerMovement.h"

namespace sw::content {
namespace {

// A row of the equipment panel: an icon and the part's name.
ui::Element PartRow(std::string name, Sprite icon, LocalizedText label) {
    // The row asks for 96 in height, which serves it inside a column such as the events panel. The
    // two gear parts stand outside a column and set their own size of 460 by 88 over it.
    const Theme& theme = GetTheme();
    return ui::Panel(std::move(name), theme.card)
        .Preferred(-1, 96)
        .Row(theme.spacing, 16, Anchor::kLeft)
        .Add(ui::Icon("Icon", std::move(icon), {64, 64}).Preferred(64, 64),
             ui::Label("Name", std::move(label), theme.body).Preferred(300, 64));
}

// An icon of the gear that shows with the float alone.
ui::Element GearIcon(std::string name, Sprite icon, Vec2 at) {
    // A bare icon without a card behind it, so that hiding its Image hides the whole of it.
    return ui::Icon(std::move(name), std::move(icon), {120, 120}).At(at.x, at.y);
}

// A card of the gear that moves between the methods' layouts.
ui::Element GearCard(std::string name, Sprite icon, Vec2 at) {
    // The icon is centred inside the card and goes along when the card is moved.
    const Theme& theme = GetTheme();
    return ui::Panel(std::move(name), theme.card)
        .At(at.x, at.y)
        .Size(150, 100)
        .Add(ui::Icon("Icon", std::move(icon), {80, 80}).Anchor(Anchor::kCenter));
}

ui::Element EventRow(std::string name, Sprite icon, LocalizedText label) {
    return PartRow(std::move(name), std::move(icon), std::move(label));
}

}  // namespace

void BuildPrototypes(Scene&) {
    Engine& engine = Engine::Current();
    const Theme& theme = GetTheme();
    BuildLakeBackdrop(false);
    Object& root = engine.CreateObject("ROOT");
    // A meadow to walk on, by the water.
    Object& meadow = engine.CreateObject("Meadow", &root);
    // The slab is 1 high around y = -0.35, so the ground lies at 0.15; in depth it runs from -42
    // to 2, where the stones and reeds of the shore begin. The collider repeats the mesh's size,
    // and the two must change together or the angler would walk on something other than what is
    // seen.
    meadow.SetPosition({0, -0.35f, -20});
    meadow.AddComponent<MeshRenderer>(Mesh::Cube({80, 1, 44}), Material::Lit(Rgb(0x6F9450)));
    meadow.AddComponent<BoxCollider>().SetSize({80, 1, 44});
    // The map with id 1 is dereferenced unchecked, so the world map has to contain it.
    const MapSO& map = *Data().Get<WorldMapSO>("world-map").GetMapSOForId(1);
    // The angler starts at z = -4 and y = 1.2, over the meadow and above its top at 0.15.
    AnglerRig rig = BuildAnglerRig(root, map, {0, 1.2f, -4}, kNoRotation, SoundEvent{"ambience/day"});
    // Fetched once and handed to both side panels below, so they act on the same restriction.
    Ref<RestrictPlayerMovement> restrict = *rig.player->GetComponent<RestrictPlayerMovement>();
    // A jetty and a few stones to find one's way by, and the angler's mark that only the map shows.
    Object& jetty = engine.CreateObject("Jetty", &root);
    // Twelve long around z = 7, the jetty runs from 1 to 13 and overlaps the meadow by 1, which
    // leaves no gap to the shore.
    jetty.SetPosition({7, 0.2f, 7});
    jetty.AddComponent<MeshRenderer>(Mesh::Cube({2.4f, 0.25f, 12}), Material::Lit(Rgb(0x8A6440)));
    auto stone = Material::Lit(Rgb(0x857F72));
    for (int i = 0; i < 9; ++i) {
        Object& rock = engine.CreateObject("Stone", &root);
        // Stones stand 3.4 apart from x = -14 to 13.2, and the remainder shifts them in depth
        // without a random source: stone 3 lies at x = -3.8 and z = 1.2 + 1.1 = 2.3.
        rock.SetPosition(
            {-14 + 3.4f * static_cast<float>(i), 0.1f, 1.2f + std::fmod(static_cast<float>(i) * 1.7f, 2.f)});
        rock.SetLocalScale({1.2f + static_cast<float>(i % 3) * 0.5f, 0.7f, 1});
        rock.AddComponent<MeshRenderer>(Mesh::Sphere(0.5f, 4, 7), stone);
    }
    auto reed = Material::Lit(Rgb(0x7E9A4A));
    for (int i = 0; i < 30; ++i) {
        // Spreads the reeds over x from -22 to 22, the same at every build. Reed 6 gets 31.8 - 22
        // = 9.8 and stays; reed 14 gets 74.2 mod 44 - 22 = 8.2, which is 1.2 from the jetty's
        // middle, and is left out. The jetty is 1.2 wide to either side, so the limit of 2.5 keeps
        // a margin of 1.3. Moving the jetty means changing the 7 here too.
        const float x = std::fmod(static_cast<float>(i) * 5.3f, 44.f) - 22;
        if (std::abs(x - 7) < 2.5f) continue;  // the jetty's way
        Object& stem = engine.CreateObject("Reed", &root);
        stem.SetPosition({x, 0.6f, 2.4f + std::fmod(static_cast<float>(i) * 0.7f, 1.4f)});
        stem.SetLocalScale({0.12f, 1.4f + static_cast<float>(i % 4) * 0.25f, 0.12f});
        stem.AddComponent<MeshRenderer>(Mesh::Sphere(0.5f, 4, 6), reed);
    }
    constexpr int kMapOnlyLayer = 13;
    // As a child of the player the mark follows the angler without code of its own. It floats 4
    // above, well under the map camera at 25.
    Object& mark = engine.CreateObject("MapMark", rig.player.Get());
    mark.SetLocalPosition({0, 4, 0});
    mark.SetLocalScale({1.6f, 0.2f, 1.6f});
    mark.SetLayer(kMapOnlyLayer);
    mark.AddComponent<MeshRenderer>(Mesh::Sphere(0.5f, 6, 12), Material::Lit(GetTheme().colors.amber));
    // Clears the single bit of layer 13 and leaves the others as they were, so the angler's camera
    // skips the mark. The map camera's mask is not touched.
    if (auto* eye = rig.camera->GetComponent<Camera>()) eye->cullingMask &= ~(1u << kMapOnlyLayer);

    // The map: a camera high over the lake drawing into a corner, and its frame and title.
    Object& mapObject = engine.CreateObject("Map");
    Object& mapEye = engine.CreateObject("MapCamera", &mapObject);
    // Looks straight down from 25, centred on z = 4, so that both the meadow's edge and the jetty
    // fall in view.
    mapEye.SetPosition({0, 25, 4});
    mapEye.SetEulerAngles({90, 0, 0});
    auto& mapCamera = mapEye.AddComponent<Camera>();
    mapCamera.orthographic = true;
    mapCamera.orthographicSize = 22;
    mapCamera.depth = 5;
    // This window and the frame below must be changed together: both start at 0.36 across, both
    // are 0.28 wide (0.36 to 0.64) and both are 0.5 high.
    mapCamera.viewport = {0.36f, 0.2f, 0.28f, 0.5f};
    // The camera and the frame are switched off one by one, while the object that holds them stays
    // active along with the Map component added to it below.
    mapCamera.SetEnabled(false);
    Object& mapFrame = ui::Screen("MapCanvas", 14)
                           .Add(ui::Panel("Frame", {kClear, std::nullopt, 12, 6, theme.colors.panelBorder})
                                    .Stretch({0.36f, 0.3f}, {0.64f, 0.8f}),
                                ui::Label("Title", "Workshop/MAP", theme.heading)
                                    .Stretch({0.36f, 0.8f}, {0.64f, 0.8f})
                                    .Pivot({0.5f, 0})
                                    .Height(60)
                                    .Align(HorizontalAlignment::Center))
                           .Build(&mapObject);
    mapFrame.SetActive(false);

    auto& manager = engine.CreateObject("PlayerManager").AddComponent<PlayerManager>();
    manager.gameOverScene = "workshop/prototypes";
    // The references to health and map are taken before the screen is built, because its buttons
    // copy them as they are made.
    Ref<PlayerManager> health(manager);
    auto& mapToggle = mapObject.AddComponent<Map>();
    mapToggle.map = mapObject;
    Ref<Map> maps(mapToggle);

    ui::ButtonStyle small = theme.secondary, action = theme.primary;
    small.size = {200, 96};
    action.size = {280, 96};
    // Both are still empty here and are filled by Bind while the screen is built. A callback
    // written inside the screen would copy an empty reference, so those for the two panels are
    // added after Build.
    Ref<EquipmentCanvas> equipment;
    Ref<Events> events;
    // The side panels are 560 wide and start 620 out from their edge, which hides them with 60 to
    // spare. "EquipmentOpen" and "EventsOpen" are empty groups that mark places 40 inside the
    // edges. The float and spin pictures share one spot, as do the float and lure rows, and the
    // float's set is the one active at the start.
    Object& screen =
        ui::Screen("PrototypesUI", 12)
            .Add(ui::Panel("BloodOverlay", {theme.colors.negative.WithAlpha(0.35f)}).Fill().PassTouches().Active(false),
                 ui::Group("EquipmentOpen").Anchor({0, 0.5f}, {0, 0.5f}).At(40, 0),
                 ui::Panel("EquipmentPanel", theme.popup)
                     .Anchor({0, 0.5f}, {0, 0.5f})
                     .At(-620, 0)
                     .Size(560, 760)
                     .Column(12, 28)
                     .Expand()
                     .With<EquipmentCanvas>([](EquipmentCanvas&) {})
                     .Bind(equipment)
                     .Add(ui::Label("Title", "Workshop/EQUIPMENT", theme.heading).Preferred(-1, 64),
                          ui::Group("Methods")
                              .Preferred(-1, 104)
                              .Row(theme.spacing, 0, Anchor::kCenter)
                              .Add(ui::Button("FloatButton", "Workshop/FLOAT", small),
                                   ui::Button("SpinMethodButton", "Workshop/SPIN_METHOD", small)),
                          ui::Group("Gear").Preferred(-1, 520).Add(
                              GearIcon("RodIcon", "hud/rod", {-160, 170}), GearIcon("ReelIcon", "hud/reel", {0, 170}),
                              GearIcon("LineIcon", "hud/line", {160, 170}),
                              GearCard("BaitCard", "hud/bait", {-10.4f, 36.4f}),
                              GearCard("HookCard", "hud/hook", {146.3f, -130.7f}),
                              ui::Icon("FloatSprite", "hud/coarse", {110, 110}).At(-150, -110),
                              ui::Icon("SpinSprite", "hud/spin", {110, 110}).At(-150, -110).Active(false),
                              PartRow("FloatPart", "hud/float", "Workshop/FLOAT_PART").Size(460, 88).At(0, -222),
                              PartRow("LurePart", "hud/lures", "Workshop/LURE_PART")
                                  .Size(460, 88)
                                  .At(0, -222)
                                  .Active(false))),
                 ui::Group("EventsOpen").Anchor({1, 0.5f}, {1, 0.5f}).At(-40, 0),
                 ui::Panel("EventsPanel", theme.popup)
                     .Anchor({1, 0.5f}, {1, 0.5f})
                     .At(620, 0)
                     .Size(560, 420)
                     .Column(12, 28)
                     .Expand()
                     .With<Events>([](Events&) {})
                     .Bind(events)
                     .Add(ui::Label("Title", "Workshop/EVENTS", theme.heading).Preferred(-1, 64),
                          EventRow("Tournament", "menu/seasons", "Workshop/EVENT_TOURNAMENT"),
                          EventRow("Night", "menu/night", "Workshop/EVENT_NIGHT"),
                          EventRow("Fair", "menu/shop", "Workshop/EVENT_SALE")),
                 ui::Panel("Health", theme.popup)
                     .Anchor({0.5f, 1}, {0.5f, 1})
                     .At(0, -40)
                     .Size(520, 112)
                     .Row(theme.spacing, 16, Anchor::kCenter)
                     .Add(ui::Literal("HP", "+100", theme.title).Preferred(180, 80),
                          ui::Button("DamageButton", "Workshop/DAMAGE", action,
                                     [health] {
                                         // TakeDamage yields a routine, which the health component
                                         // runs itself. The tap takes 10 of the 100 shown.
                                         if (health) health->StartRoutine(health->TakeDamage(10));
                                     })),
                 ui::Group("Tools")
                     .Anchor({0.5f, 0}, {0.5f, 0})
                     .At(0, 60)
                     .Size(420, 112)
                     .Row(theme.spacing * 2, 0, Anchor::kCenter)
                     .Add(WorkshopIconButton("EquipmentButton", "hud/equipment", nullptr),
                          WorkshopIconButton("EventsButton", "menu/news", nullptr),
                          WorkshopIconButton("MapButton", "screens/map",
                                             [maps] {
                                                 if (maps) maps->MapClick();
                                             })))
            .Build();
    const auto find = [&screen](std::string_view name) { return screen.FindDescendant(name); };
    // Adds a callback to a button that already exists, found by name. The name is not checked, so
    // it must match one used in the screen above. It refers to the local lookup and is used only
    // within this function.
    const auto onTap = [&find](std::string_view name, std::function<void()> action) {
        auto& button = *find(name)->GetComponent<Button>();
        button.Listen(button.onClick, std::move(action));
    };
    manager.playerHPText = *find("HP")->GetComponent<Text>();
    manager.bloodOverlay = *find("BloodOverlay");

    // Can be dereferenced from here on, since Build has run and Bind has filled the reference.
    EquipmentCanvas& gear = *equipment;
    gear.anchor = *find("EquipmentOpen")->GetComponent<RectTransform>();
    gear.playerMovement = restrict;
    gear.floatingSprite = *find("FloatSprite");
    gear.spinningSprite = *find("SpinSprite");
    // The two lists hold the rows that belong to one method alone. A new part needs an entry here
    // as well as a row in the screen, placed and made inactive like its counterpart.
    gear.floatingObjects = {*find("FloatPart")};
    gear.spinningObjects = {*find("LurePart")};
    for (const char* icon : {"RodIcon", "ReelIcon", "LineIcon"}) {
        // The list takes the Image components and not their objects, unlike the lists around it.
        gear.imagesToHide.emplace_back(*find(icon)->GetComponent<Image>());
    }
    // The cards themselves are listed, so their icons come along. Their places in the screen above
    // are those for the float, the method shown first.
    gear.objToMove = {*find("BaitCard"), *find("HookCard")};
    // The callback holds its own copy of the reference and tests it at the tap, so it does nothing
    // once the panel is gone.
    onTap("FloatButton", [equipment] {
        if (equipment) equipment->ChangeToFloating();
    });
    onTap("SpinMethodButton", [equipment] {
        if (equipment) equipment->ChangeToSpinning();
    });
    onTap("EquipmentButton", [equipment] {
        if (equipment) equipment->OnEQButtonClick();
    });
    // Wired like the equipment panel: the anchor marks the open place, and the movement
    // restriction is the same one.
    Events& news = *events;
    news.anchor = *find("EventsOpen")->GetComponent<RectTransform>();
    news.playerMovement = restrict;
    onTap("EventsButton", [events] {
        if (events) events->OnEventButtonClick();
    });
}

}  // namespace sw::content
