/*
 * Builds the object trees of the tow and of the catch after it (the tow's logic, its HUD and pops,
 * its tutorial, the catch panel and the popup of a full chest) and registers a builder for each.
 * The tow names its HUD and tutorial by key, and the HUD names its pops by key, so these trees
 * meet through the catalog and the shared fishing data. The HUD is made in two steps: first the
 * tree of elements, then the components that drive it, which find their pieces by name. The catch
 * panel instead binds most elements straight into the fields of its UI_WinPanel, which therefore
 * has to exist before its screen.
 */
#include "content/fight/FightContent.h"

#include "content/chests/ChestsContent.h"
#include "core/data/ChestsDataSO.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/PlayerSO.h"
#include "fight/CameraShakes.h"
#include "fight/TowingHud.h"
#include "fight/TowingHudWidgets.h"
#include "fight/TowingMechanic.h"
#include "fight/TowingScene.h"
#include "fight/TowingTuning.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "platform/render/Drawable.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Kit.h"
#include "platform/ui/Layout.h"
#include "screens/catch/UI_WinPanel.h"
#include "screens/catch/WinFishMovement.h"
#include "ui/Theme.h"

namespace sw::content {
namespace {

// The tow, the fish's pointer, the camera and the landing each keep the address of this one
// object, which is how they see the same fishing state. It has to outlive them.
FishingDataSO& Hub() { return Data().Get<FishingDataSO>("fishing-data"); }
PlayerSO& Player() { return Data().Get<PlayerSO>("player"); }

// Spray and a ring of foam round the towed fish, where it thrashes at the surface.
void AddThrashing(Object& pointer) {
    // The ring and the patch are laid out in the pointer's local XY plane. Further down the
    // pointer is turned by -90 about X, which makes its local Z point up, so both lie flat on the
    // water.
    Object& ring = Engine::Current().CreateObject("Ripple", &pointer);
    auto& foam = ring.AddComponent<LineRenderer>();
    // Local points let the ring follow and scale with its object. In world space it would stay
    // behind when the fish moves, and the scale components that BuildTowing adds would not show.
    foam.useWorldSpace = false;
    foam.loop = true;
    foam.SetWidth(0.06f);
    foam.startColor = foam.endColor = kWhite.WithAlpha(0.8f);
    constexpr int kPoints = 24;
    foam.SetPositionCount(kPoints);
    // The points are 360 / 24 = 15 degrees apart: point 0 is at (0.55, 0), point 6 at (0, 0.55)
    // and point 23 at 345 degrees. `loop` closes the last gap, so the first point is not repeated
    // at the end.
    for (int i = 0; i < kPoints; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kPoints;
        foam.SetPosition(i, {0.55f * std::cos(angle), 0.55f * std::sin(angle), 0.02f});
    }
    // A pale patch of churned water under the fish.
    Object& patch = Engine::Current().CreateObject("Foam", &pointer);
    // The colour's alpha of 0.35 needs a transparent material to show the water through the patch,
    // hence the call after it.
    auto foamLook = Material::Unlit(Rgb(0xE8F4F2).WithAlpha(0.35f));
    foamLook->MakeTransparent();
    // Squashes the sphere into a thin disc. Its radius is 0.5 * 1.1 = 0.55, the same as the
    // ring's, and its upper side is at 0.5 * 0.02 = 0.01, just under the ring at 0.02. Change the
    // ring's radius and this scale together.
    patch.SetLocalScale({1.1f, 1.1f, 0.02f});
    patch.AddComponent<MeshRenderer>(Mesh::Sphere(0.5f, 4, 16), foamLook);
    auto& spray = pointer.AddComponent<ParticleSystem>();
    pointer.SetEulerAngles({-90, 0, 0});
    spray.rate = 28;
    spray.speed = {0.6f, 1.6f};
    spray.gravity = 0.8f;
    spray.size = {0.05f, 0.12f};
    spray.radius = 0.35f;
    // The drops fade out over their life; without this they would vanish at full strength.
    spray.colorOverLife = LifeGradient::Linear(kWhite, kWhite.WithAlpha(0));
}

// Puts the mechanic on the root first, because the pointer, the arms, the camera and the landing
// each hold a reference to it. The pointer and the virtual camera get objects of their own below
// the root, so they go when the root is destroyed.
Object& BuildTowing(Object* parent) {
    Engine& engine = Engine::Current();
    Object& root = engine.CreateObject("TowingMechanic", parent);
    FishingDataSO& hub = Hub();
    auto& tow = root.AddComponent<TowingMechanic>();
    // The HUD, the tutorial and the fast tap are given as keys, so their templates have to be
    // registered before the tow asks for them.
    tow.towingMechanicUI = kTowingHud;
    tow.towingTutorial = kTowingTutorial;
    // Has to be the same text as kFastTap in FastTapContent.h, under which the interlude is
    // registered.
    tow.fastTapAsset = "fight/fast-tap";
    tow.towingFishSoundEvent = "fight/line-tension";
    tow.towingInputSoundEvent = "fight/tow-press";
    tow.towingFailedSoundEvent = "fight/fish-lost";
    tow.fishingDataSO = &hub;
    tow.fishingEquipment = Player().fishingEquipmentSO.Get();
    tow.fishDependentDataSetSO = &Data().Get<TowingFishDependentDataSetSO>("fight/towing-fish");
    tow.towingPlayerDependentDataSetSO = &Data().Get<TowingPlayerDependentDataSetSO>("fight/towing-player");
    tow.fishWeightRangesSO = &Data().Get<FishWeightRangesSO>("fish-weight-ranges");

    Object& pointerObject = engine.CreateObject("FishPointer", &root);
    auto& pointer = pointerObject.AddComponent<FishPositionPointer>();
    pointer.fishingDataSO = &hub;
    pointer.towingMechanic = tow;
    // Has to come before the lines below: it adds the particle system that
    // FastTapDisappearParticleSystem works on, and it creates the "Ripple" and "Foam" children
    // that are looked up next.
    AddThrashing(pointerObject);
    pointerObject.AddComponent<DestroyOnTowEndFishSpawn>();
    pointerObject.AddComponent<FastTapDisappearParticleSystem>();
    // The ring of foam grows in with the tow, steps aside for the fast tap, and shrinks away at the tow's end.
    Object& ripple = *pointerObject.FindChild("Ripple");
    ripple.AddComponent<TowStartAppearScale>();
    ripple.AddComponent<FastTapDisappearScale>();
    ripple.AddComponent<TowEndDisappearScale>();
    Object& foam = *pointerObject.FindChild("Foam");
    foam.AddComponent<FastTapDisappearSpriteRenderer>();
    foam.AddComponent<TowEndDisappearSpriteRenderer>();

    auto& arms = root.AddComponent<TowingAnimatorController>();
    arms.towingMechanic = tow;
    arms.fishingDataSO = &hub;
    arms.player = &Player();
    arms.towingReelSoundEvent = "fight/reel";
    // An empty entry keeps the struct's defaults, and the others change only the fields they name:
    // the fast action turns the fighting shakes off, and the slow action sets its own range of
    // strength for X and for Y.
    arms.rodActionTypeTowingAnimatorDataDictionary = {
        {RodActionType::FAST_ACTION, {.useFightingShakes = false}},
        {RodActionType::MODERATE_ACTION, {}},
        {RodActionType::SLOW_ACTION, {.shakeStrengthXRange = {0.25f, 0.5f}, .shakeStrengthYRange = {0.1f, 0.25f}}}};

    // The virtual camera has its own object, so that it can be moved and shaken without moving the
    // pointer, which is also a child of the root.
    Object& cameraObject = engine.CreateObject("TowingCamera", &root);
    auto& virtualCamera = cameraObject.AddComponent<VirtualCamera>();
    virtualCamera.priority = 20;
    auto& camera = root.AddComponent<TowingCamera>();
    camera.towingMechanic = tow;
    camera.fishingDataSO = &hub;
    camera.towingCamera = virtualCamera;
    // Takes its time from the camera component, so that the two stay equal when the default of
    // `failSeconds` changes. TowingCamera has to be added first for that.
    cameraObject.AddComponent<TowingVirtualCameraShake>().time = camera.failSeconds;

    // A lost fish and a landed one are handled by two separate components. Only the second refers
    // to the mechanic; this one is given the fishing data alone.
    root.AddComponent<TowingFailStateChanger>().fishingDataSO = &hub;
    auto& landing = root.AddComponent<TowingWinFishSpawner>();
    landing.towingMechanic = tow;
    landing.fishingDataSO = &hub;
    landing.landedSound = "fight/fish-landed";
    return root;
}

// A round button of the tow, held down rather than tapped.
ui::Element HoldButton(std::string name, TowingHoldButton::Side side, Sprite icon, const ui::ButtonStyle& style,
                       Vec2 anchor, float x) {
    // The radius of 110 is half the size of 220, which makes the panel a circle, and the "Pressed"
    // overlay uses the same radius to cover it exactly. The style's panel is copied first, so that
    // the caller's style keeps its own corners.
    const Theme& theme = GetTheme();
    ui::PanelStyle circle = style.panel;
    circle.cornerRadius = 110;
    // The callbacks run when the HUD is built, after this function has returned, so `side` is
    // captured by value. Then only adds the component; Finally looks for the "Pressed" child, and
    // so needs the children to exist already.
    return ui::Panel(name, circle)
        .Anchor(anchor, anchor)
        .At(x, 60)
        .Size(220, 220)
        .Add(ui::Panel("Pressed", {theme.colors.amber.WithAlpha(0.35f), {}, 110}).Fill().PassTouches(),
             ui::Icon("Icon", std::move(icon), {120, 120}).Anchor(sw::Anchor::kCenter).PassTouches())
        .Then([side](Object& object) { object.AddComponent<TowingHoldButton>().side = side; })
        .Finally([](Object& object) {
            auto& button = *object.GetComponent<TowingHoldButton>();
            button.targetGraphic = object.GetComponent<Image>();
            button.pressedLook = object.FindChild("Pressed")->GetComponent<Image>();
            // Hidden from the start, or the button would look held before the first touch.
            button.pressedLook->SetEnabled(false);
        });
}

Object& BuildTowingHud(Object* parent) {
    const Theme& theme = GetTheme();
    const Theme::Palette& colors = theme.colors;
    ui::PanelStyle track{colors.ink.WithAlpha(0.7f), {}, 22, 3, colors.panelBorder};
    ui::PanelStyle band{colors.positive.WithAlpha(0.55f), colors.positive.WithAlpha(0.35f), 18};
    ui::PanelStyle edge{colors.text, {}, 4};
    // The radius of 30 is half the marker's size of 60, so the marker is round.
    ui::PanelStyle marker{kWhite, {}, 30, 4, colors.ink};
    ui::PanelStyle fill{colors.positive, {}, 16};
    ui::ButtonStyle side = theme.round;
    ui::ButtonStyle reel = theme.primary;
    reel.panel.cornerRadius = 110;
    // One width for the track, for the widest band and for the end positions of the edges and the
    // marker, so that they share one scale. FastTapContent.cpp repeats the value as kBarWidth.
    constexpr float kGauge = 1200;

    // The gauge is 1200 + 120 = 1320 wide, which leaves 60 on each side of the track. The time bar
    // runs from 124 to 124 + 900 = 1024 and the distance begins at 1320 - 40 - 200 = 1080, so
    // there is little room to widen either. The two glows start at alpha 0 and are invisible until
    // their components light them. The hint rings are 240 wide and start at 70, the side buttons
    // 220 and start at 80, which leaves a rim of 10 all round.
    Object& screen =
        ui::Screen("UI_Towing", 5)
            .With<UI_TowingCanvas>()
            .With<CanvasGroup>()
            .With<UI_AlphaShowHide>([](UI_AlphaShowHide& fade) {
                // The fade serves to hide the HUD at the end, so the HUD has to be visible when it
                // starts.
                fade.visibleOnStart = true;
                fade.hideTime = 0.4f;
            })
            .With<UI_TowingEndAnimationsGroupManager>()
            .Add(
                // The tension gauge: keep the marker inside the green band.
                ui::Panel("Gauge", theme.popup)
                    .Anchor(sw::Anchor::kTop, sw::Anchor::kTop)
                    .At(0, -40)
                    .Size(kGauge + 120, 300)
                    .Add(ui::Label("Title", "Fight/TENSION", theme.caption)
                             .Anchor(sw::Anchor::kTop)
                             .At(0, -14)
                             .Size(600, 44)
                             .Align(HorizontalAlignment::Center),
                         ui::Panel("Track", track)
                             .Anchor(sw::Anchor::kTop)
                             .At(0, -70)
                             .Size(kGauge, 64)
                             .Add(ui::Panel("PenaltyGlow", {colors.negative.WithAlpha(0), {}, 22})
                                      .Fill(-8, -8, -8, -8)
                                      .PassTouches(),
                                  ui::Panel("Band", band).Anchor(sw::Anchor::kCenter).Size(600, 56),
                                  ui::Panel("LeftEdge", edge).Anchor(sw::Anchor::kCenter).Size(8, 76),
                                  ui::Panel("RightEdge", edge).Anchor(sw::Anchor::kCenter).Size(8, 76),
                                  ui::Panel("Marker", marker)
                                      .Anchor(sw::Anchor::kCenter)
                                      .Size(60, 60)
                                      .Add(ui::Icon("Fish", "fight/fish", {40, 40}).Anchor(sw::Anchor::kCenter))),
                         ui::Icon("TimeIcon", "fight/clock", {48, 48}).Anchor(sw::Anchor::kTopLeft).At(60, -166),
                         ui::Group("TimeBar")
                             .Anchor(sw::Anchor::kTopLeft, sw::Anchor::kTopLeft)
                             .At(124, -160)
                             .Size(900, 40)
                             .Add(ui::Panel("TimeBackground", track)
                                      .Anchor(sw::Anchor::kLeft, sw::Anchor::kLeft)
                                      .Size(900, 40),
                                  ui::Panel("TimeFillBottom", fill).Fill(4, 4, 4, 4),
                                  ui::Panel("TimeFill", fill).Fill(4, 4, 4, 4)),
                         ui::Literal("Distance", "", theme.body)
                             .Anchor(sw::Anchor::kTopRight, sw::Anchor::kTopRight)
                             .At(-40, -150)
                             .Size(200, 60)
                             .Align(HorizontalAlignment::Right),
                         ui::Icon("StaminaIcon", "fight/fish", {48, 48}).Anchor(sw::Anchor::kTopLeft).At(60, -226),
                         ui::Panel("Stamina", track)
                             .Anchor(sw::Anchor::kTopLeft, sw::Anchor::kTopLeft)
                             .At(124, -220)
                             .Size(kGauge - 24, 40)
                             .Add(ui::Panel("FastTapGlow", {colors.amber.WithAlpha(0), {}, 22})
                                      .Fill(-8, -8, -8, -8)
                                      .PassTouches(),
                                  ui::Panel("StaminaFill", {colors.rarity[1], colors.rarity[1].Shaded(0.7f), 16})
                                      .Fill(4, 4, 4, 4))),
                HoldButton("LeftButton", TowingHoldButton::Side::Left, "fight/arrow-left", side,
                           sw::Anchor::kBottomLeft, 80),
                HoldButton("RightButton", TowingHoldButton::Side::Right, "fight/arrow-right", side,
                           sw::Anchor::kBottomRight, -80),
                HoldButton("ReelButton", TowingHoldButton::Side::Reel, "fight/reel", reel, sw::Anchor::kBottomRight,
                           -340),
                ui::Label("FastTapHint", "Fight/TAP_FAST", theme.title)
                    .Anchor(sw::Anchor::kBottomRight, sw::Anchor::kBottomRight)
                    .At(-250, 300)
                    .Size(400, 90)
                    .Align(HorizontalAlignment::Center)
                    .PassTouches(),
                ui::Panel("LeftHint", {colors.amber.WithAlpha(0.0f), {}, 120, 8, colors.amber})
                    .Anchor(sw::Anchor::kBottomLeft, sw::Anchor::kBottomLeft)
                    .At(70, 50)
                    .Size(240, 240)
                    .PassTouches(),
                ui::Panel("RightHint", {colors.amber.WithAlpha(0.0f), {}, 120, 8, colors.amber})
                    .Anchor(sw::Anchor::kBottomRight, sw::Anchor::kBottomRight)
                    .At(-70, 50)
                    .Size(240, 240)
                    .PassTouches())
            .Build(parent);

    const auto find = [&screen](std::string_view name) { return screen.FindDescendant(name); };
    auto& canvas = *screen.GetComponent<UI_TowingCanvas>();
    // The whole HUD fades out when the tow ends, won or lost.
    screen.GetComponent<UI_TowingEndAnimationsGroupManager>()->animations = {screen.GetComponent<UI_AlphaShowHide>()};
    canvas.fishDistance = find("Distance")->GetComponent<Text>();
    // The lambda uses this function's locals by reference, so it has to run before the function
    // returns. It finds its pieces by name in the finished tree, so a name changed above has to be
    // changed here too.
    Engine::Current().Instantiate([&] {
        const auto rect = [&find](std::string_view name) { return find(name)->GetComponent<RectTransform>(); };
        const auto image = [&find](std::string_view name) { return find(name)->GetComponent<Image>(); };
        // The gauge: the band drawn as wide as this tow's band, its edges, and the fish's marker scaled to it.
        auto& edges = find("Track")->AddComponent<FishPositionSlider>();
        // Progress 0 lies at -600 and progress 1 at 600, counted from the middle of the track,
        // where the edges and the marker are anchored. Edges and fish have to get the same two
        // ends; otherwise the marker could appear inside the band while the fish is outside it.
        edges.edgeIndicatorZeroProgressPosX = edges.fishIndicatorZeroProgressPosX = -kGauge / 2;
        edges.edgeIndicatorOneProgressPosX = edges.fishIndicatorOneProgressPosX = kGauge / 2;
        edges.leftRangeRect = rect("LeftEdge");
        edges.rightRangeRect = rect("RightEdge");
        // The band can grow to 1200, the full width of the track. The 600 given in the tree is
        // only its size until this component adjusts it.
        auto& band = find("Band")->AddComponent<FishPositionSliderWidthAdjuster>();
        band.sliderRect = rect("Band");
        band.maxWidth = kGauge;
        // The marker is placed with the help of the band's rectangle, so it has to get the same
        // "Band" that the width adjuster above resizes.
        auto& marker = find("Marker")->AddComponent<FishPositionSliderNew>();
        marker.currentPositionRect = rect("Marker");
        marker.topRangeSliderRect = rect("Band");
        // The hint rings are shared: this reactor and the hint controller further down both hold
        // them, and the helpers on the side buttons use their images. A change to how a ring is
        // shown or hidden touches them all.
        auto& reactor = find("Marker")->AddComponent<FishPositionSliderReactor>();
        reactor.fishPositionImage = image("Marker");
        reactor.leftArrowHelperImage = find("LeftHint");
        reactor.rightArrowHelperImage = find("RightHint");
        find("Marker")->AddComponent<TowingFishPenaltyPunchReactor>().punchScale = {0.35f, 0.35f, 0};
        auto& ranges = find("Track")->AddComponent<FishPositionRangesReactor>();
        ranges.leftRangeImage = image("LeftEdge");
        ranges.rightRangeImage = image("RightEdge");
        ranges.normalColor = colors.text;
        ranges.penaltyColor = colors.negative;
        // Both edges get the same punch, stronger across than along, and differ only in the side
        // they answer for.
        for (const auto [name, side] : {std::pair{"LeftEdge", TowingTimePenaltyPunchSideReactor::Side::LEFT},
                                        std::pair{"RightEdge", TowingTimePenaltyPunchSideReactor::Side::RIGHT}}) {
            auto& punch = find(name)->AddComponent<TowingTimePenaltyPunchSideReactor>();
            punch.punchSide = side;
            punch.punchScale = {0.8f, 0.3f, 0};
        }
        find("PenaltyGlow")->AddComponent<HighlightFishPenaltyImage>();
        find("Gauge")->AddComponent<TowingTimePenaltyPunchReactor>().punchScale = {0.06f, 0.12f, 0};
        // The band and its title step aside for the fast tap, whose bars take their place; the clock stays in view
        // to show the seconds that the taps win.
        for (const char* piece : {"Title", "Track"}) {
            // The CanvasGroup goes on first, for the next component to work on. A group acts on
            // its children as well, so "Track" takes the band, the edges and the marker with it.
            // "Gauge" gets no such group, because the time bar and the "Stamina" bar are its
            // children too and would vanish with it.
            find(piece)->AddComponent<CanvasGroup>();
            find(piece)->AddComponent<FastTapDisappearCanvasGroup>();
        }
        // Gets both edges because the penalty can fall on either side, and the pop starts from the
        // band's edge. The pop itself is given by key and built by BuildTimePenaltyPop.
        auto& pop = find("Gauge")->AddComponent<FishPositionRangesHourglassPop>();
        pop.leftRangeRect = find("LeftEdge");
        pop.rightRangeRect = find("RightEdge");
        pop.timePenaltyPop = kTimePenaltyPop;
        // Time: the bar, its background fitted to this player's time, and its colour bands.
        auto& time = find("TimeBar")->AddComponent<TowingTimeLeftSlider>();
        time.fills = {image("TimeFill"), image("TimeFillBottom")};
        auto& fit = find("TimeBar")->AddComponent<TowingRectFitToMaxTime>();
        fit.backgroundRect = rect("TimeBackground");
        // The same 900 as the width of "TimeBar" and "TimeBackground" in the tree. Change all
        // three together, or the background and the fills no longer end at the same place.
        fit.maxTimeWidth = 900;
        auto& bands = find("TimeBar")->AddComponent<TowingTimeLeftSliderColors>();
        bands.topSliderImage = image("TimeFill");
        bands.botSliderImage = image("TimeFillBottom");
        // Shares of the time that is left. The ranges meet at 0.5 and 0.25 and leave no gap
        // between 0 and 1, so that each share has a colour: 0.3 falls in the amber range. Keep
        // them joined when a limit moves.
        bands.timeSliderColors = {
            {colors.positive, {0.5f, 1.f}}, {colors.amber, {0.25f, 0.5f}}, {colors.negative, {0, 0.25f}}};
        // A filled image is drawn only up to its fill amount; with another type the amount would
        // have no effect and the bar would look full.
        image("TimeFill")->type = image("TimeFillBottom")->type = Image::Type::Filled;
        find("TimeBar")->AddComponent<TowingDistanceBonusPop>().bonusPop = kDistanceBonusPop;
        // Distance.
        auto& stamina = find("Stamina")->AddComponent<TowingFishDistanceIndicator>();
        stamina.staminaFill = image("StaminaFill");
        image("StaminaFill")->type = Image::Type::Filled;
        find("FastTapGlow")->AddComponent<HighlightFishProgressImage>();
        // Buttons: the hints of which to press, and the arrows that step aside for the fast tap.
        auto& hints = screen.AddComponent<TowingControlButtonsHintController>();
        hints.leftArrowHint = find("LeftHint");
        hints.rightArrowHint = find("RightHint");
        for (const char* ring : {"LeftHint", "RightHint"}) {
            // Sits on the ring itself, so it is switched on and off with it. The ring's inside has
            // alpha 0, so what the player sees is the border.
            auto& blink = find(ring)->AddComponent<EnabledBlinkingImage>();
            blink.image = image(ring);
            blink.startColor = colors.amber;
            blink.endColor = colors.amber.WithAlpha(0.25f);
        }
        auto& leftBlink = find("LeftButton")->AddComponent<TowingLeftDirectionArrowUIHelper>();
        leftBlink.helperImage = image("RightHint");
        auto& rightBlink = find("RightButton")->AddComponent<TowingRightDirectionArrowUIHelper>();
        rightBlink.helperImage = image("LeftHint");
        // The reel button steps aside along with the arrows, because the fast tap's own button is
        // centred on the same point, (-450, 170) from the bottom right corner.
        for (const char* button : {"LeftButton", "RightButton", "ReelButton"}) {
            find(button)->AddComponent<FastTapDisappearScale>();
        }
        // Each of the three hold buttons has a child called "Icon", so a search from the screen
        // could not tell them apart. Starting from the button finds the right one, here and for
        // the right arrow.
        Object& leftIcon = *find("LeftButton")->FindChild("Icon");
        auto& leftArrow = leftIcon.AddComponent<TowingLeftDirectionArrowUISprite>();
        // Repeats the sprite given to HoldButton in the tree. Keep the two the same, or the arrow
        // changes its look once this component sets the normal sprite.
        leftArrow.normalSprite = "fight/arrow-left";
        leftArrow.pressedSprite = "fight/arrow-left-pressed";
        Object& rightIcon = *find("RightButton")->FindChild("Icon");
        auto& rightArrow = rightIcon.AddComponent<TowingRightDirectionArrowUISprite>();
        rightArrow.normalSprite = "fight/arrow-right";
        rightArrow.pressedSprite = "fight/arrow-right-pressed";
        auto& tapHint = find("FastTapHint")->AddComponent<TowingFastTapUIHelper>();
        // Set before HideHelper, which hides this text. The hint thus starts hidden and waits for
        // the fast tap.
        tapHint.helperImage = find("FastTapHint")->GetComponent<Text>();
        tapHint.HideHelper();
        auto& tapBlink = find("FastTapHint")->AddComponent<EnabledBlinkingText>();
        tapBlink.text = find("FastTapHint")->GetComponent<Text>();
        tapBlink.startColor = colors.amber;
        tapBlink.endColor = colors.text;
    });
    return screen;
}

// The penalty's "-2s", floating down from the band's edge.
Object& BuildTimePenaltyPop(Object* parent) {
    // A copy, so that the penalty's colour stays out of the theme's own heading.
    ui::LabelStyle style = GetTheme().heading;
    style.color = GetTheme().colors.negative;
    Object& pop = ui::Group("TimePenaltyPop")
                      .Anchor(sw::Anchor::kCenter)
                      .Size(200, 70)
                      .With<CanvasGroup>()
                      .Add(ui::Literal("Text", "", style).Fill().Align(HorizontalAlignment::Center).PassTouches())
                      .Build(parent);
    // The negative y leads the pop down, while the bonus pop below has a positive y and rises: a
    // loss falls and a gain climbs.
    pop.AddComponent<TimePenaltyAnimationHandler>().endPosition = {0, -140};
    return pop;
}

// The seconds won back by the fast tap: a clock with a plus, rising off the time bar.
Object& BuildDistanceBonusPop(Object* parent) {
    Object& pop = ui::Group("DistanceBonusPop")
                      .Anchor(sw::Anchor::kRight)
                      .Size(72, 72)
                      .With<CanvasGroup>()
                      .Add(ui::Icon("Icon", "fight/time-bonus", {72, 72}).Fill().PassTouches())
                      .Build(parent);
    pop.AddComponent<FishDistanceBonusAnimationHandler>().endPosition = {0, 90};
    return pop;
}

// The towing tutorial: what the green zone is and what the three buttons do, over a dimmed level.
Object& BuildTowingTutorial(Object* parent) {
    const Theme& theme = GetTheme();
    Object& screen =
        ui::Screen("UI_TowingTutorial", 30)
            .Add(ui::Panel("Dim", {theme.colors.ink.WithAlpha(0.55f), {}, 0}).Fill(),
                 TutorialCard(
                     ui::Label("Title", "Fight/TUTORIAL_TITLE", theme.title).Align(HorizontalAlignment::Center), 80,
                     {{"Zone", "fight/fish", "Fight/TUTORIAL_ZONE"},
                      {"Sides", "fight/arrow-left", "Fight/TUTORIAL_SIDES"},
                      {"Reel", "fight/reel", "Fight/TUTORIAL_REEL"}},
                     "Fight/TUTORIAL_OK"))
            .Build(parent);
    Engine::Current().Instantiate([&] {
        // TutorialCard makes "OkButton", so its name has to stay the same there. This builder adds
        // no listener of its own, unlike the fast tap's tutorial: the button is handed to the
        // component, which has to answer the click.
        screen.AddComponent<UI_TowingTutorial>().okButton = screen.FindDescendant("OkButton")->GetComponent<Button>();
    });
    return screen;
}

// A reward of the catch: its icon and its amount.
ui::Element Reward(std::string name, Sprite icon, Ref<Text>& amount) {
    // `amount` is filled only when the whole panel is built, not when this function returns, so
    // the reference passed in has to live until then. BuildCatchPanel passes fields of its
    // UI_WinPanel, which exists before the screen and stays after it.
    const Theme& theme = GetTheme();
    return ui::Panel(name, theme.card)
        .Preferred(220, 120)
        .Row(14, 18, sw::Anchor::kCenter)
        .Add(ui::Icon("Icon", std::move(icon), {64, 64}).Preferred(64, 64),
             ui::Literal("Amount", "0", theme.heading).Preferred(110, 64).Bind(amount));
}

// A row of the bonus sources of one reward: the reward's icon, then a badge for each source.
ui::Element BonusRow(std::string name, Sprite icon, Ref<UI_WinPanelItemBonuses>& row) {
    // The caption style is copied, so that the badges can have dark-on-amber text without changing
    // other captions. `badge` captures locals by reference and is called only inside this
    // function, while they still exist.
    const Theme& theme = GetTheme();
    ui::LabelStyle badgeText = theme.caption;
    badgeText.color = theme.colors.textOnAmber;
    const auto badge = [&](std::string badgeName, LocalizedText text) {
        return ui::Panel(std::move(badgeName), {theme.colors.amber, {}, 24})
            .Preferred(96, 48)
            .Add(ui::Label("Text", std::move(text), badgeText).Fill().Align(HorizontalAlignment::Center));
    };
    return ui::Group(std::move(name))
        .Preferred(240, 52)
        .Row(0, 4, sw::Anchor::kCenter)
        .With<UI_WinPanelItemBonuses>()
        .Bind(row)
        .Add(ui::Icon("Icon", std::move(icon), {40, 40}).Preferred(44, 44), badge("Rod", "Catch/BONUS_ROD"),
             badge("Lure", "Catch/BONUS_LURE"), badge("Vip", "Catch/BONUS_VIP"))
        .Finally([](Object& object) {
            // Runs once the badges exist as children of the row. The names looked up have to match
            // those given to `badge` above.
            auto& bonuses = *object.GetComponent<UI_WinPanelItemBonuses>();
            bonuses.rodBonusLayoutElement = object.FindChild("Rod");
            bonuses.lureBonusLayoutElement = object.FindChild("Lure");
            bonuses.vipBonusLayoutElement = object.FindChild("Vip");
            object.SetActive(false);  // until the catch's sources are known
        });
}

// The popup of a full chest.
Object& BuildChestReceived(Object* parent) {
    const Theme& theme = GetTheme();
    // "Space" is the one flexible piece: it takes the height left over and so pushes the two
    // buttons to the bottom of the card. Little is left: the pieces take 80 + 60 + 200 + 112 + 104
    // = 556, the five gaps 100 and the padding 96, together 752 of 760. Another row needs a taller
    // card.
    Object& screen = ui::Screen("UI_ChestReceived", 40)
                         .Add(ui::Panel("Dim", {theme.colors.ink.WithAlpha(0.55f), {}, 0}).Fill(),
                              ui::Panel("Card", theme.popup)
                                  .Anchor(sw::Anchor::kCenter)
                                  .Size(720, 760)
                                  .Column(20, 48)
                                  .Expand()
                                  .Add(ui::Label("Title", "Catch/CHEST_FULL", theme.title)
                                           .Preferred(-1, 80)
                                           .Align(HorizontalAlignment::Center),
                                       ui::Literal("ChestName", "", theme.heading)
                                           .Preferred(-1, 60)
                                           .Align(HorizontalAlignment::Center),
                                       ui::Icon("ChestImage", "chests/common/glow", {200, 200}).Preferred(-1, 200),
                                       ui::Group("Space").Preferred(-1, 0).Flexible(1, 1),
                                       ui::Button("StartOpen", "Catch/START_OPENING", theme.primary).Preferred(-1, 112),
                                       ui::Button("Later", "Catch/LATER", theme.secondary).Preferred(-1, 104)))
                         .Build(parent);
    Engine::Current().Instantiate([&] {
        // Added to the finished screen, since its fields refer to pieces found by name. The
        // chest's name and picture in the tree are only first values for the popup to replace.
        auto& popup = screen.AddComponent<UI_ChestReceived>();
        popup.chestsData = &Data().Get<ChestsDataSO>("chests");
        popup.chestImage = screen.FindDescendant("ChestImage")->GetComponent<Image>();
        popup.chestName = screen.FindDescendant("ChestName")->GetComponent<Text>();
        popup.startOpenButton = screen.FindDescendant("StartOpen")->GetComponent<Button>();
        popup.laterButton = screen.FindDescendant("Later")->GetComponent<Button>();
        popup.tabToShowOnChestOpen = ChestsTab();
    });
    return screen;
}

Object& BuildCatchPanel(Object* parent) {
    const Theme& theme = GetTheme();
    // Made before its screen, because Bind writes the elements straight into its fields. Those
    // fields are empty until Build has run, so the code that reads them stands after it.
    auto& panel = Engine::Current().CreateObject("CatchPanel", parent).AddComponent<UI_WinPanel>();
    panel.fishingData = &Hub();
    panel.playerData = &Player();
    ui::LabelStyle badge = theme.caption;
    badge.color = theme.colors.textOnAmber;
    // The card is 780 wide and centred at -400, so it covers x = -790 to -10 and leaves the right
    // half of the view free. Its nine rows take 736 of the height of 1010 and the padding 80,
    // which leaves 194 for eight gaps, so the rows fit only while `theme.spacing` is 24 or less.
    // The three rewards take 3 * 220 + 2 * 16 = 692 of the 700 inside the padding.
    ui::Screen("UI_WinPanel", 20)
        .With<UI_WinPanelStartAnimationsGroupManager>()
        .Bind(panel.uI_WinPanelStartAnimationsGroupManager)
        .Add(ui::Panel("Card", theme.popup)
                 .With<CanvasGroup>()
                 .With<UI_AlphaShowHide>([](UI_AlphaShowHide& fade) { fade.showTime = 0.4f; })
                 .Anchor(sw::Anchor::kCenter, sw::Anchor::kCenter)
                 .At(-400, 0)
                 .Size(780, 1010)
                 .Column(theme.spacing, 40)
                 .Expand()
                 .Add(ui::Literal("Kind", "", theme.caption)
                          .Preferred(-1, 44)
                          .Align(HorizontalAlignment::Center)
                          .Bind(panel.fishKind),
                      ui::Literal("Name", "", theme.title)
                          .Preferred(-1, 80)
                          .Align(HorizontalAlignment::Center)
                          .Bind(panel.fishName),
                      ui::Literal("Weight", "", theme.heading)
                          .Preferred(-1, 60)
                          .Align(HorizontalAlignment::Center)
                          .Bind(panel.fishWeight),
                      ui::Group("Badges")
                          .Preferred(-1, 60)
                          .Row(16, 0, sw::Anchor::kCenter)
                          .Bind(panel.fishNewSpeciesRecordPanelBg)
                          .Add(ui::Panel("NewSpecies", {theme.colors.rarity[3], {}, 30})
                                   .Preferred(300, 56)
                                   .Row(8, 12, sw::Anchor::kCenter)
                                   .Bind(panel.newKindInfoLayout)
                                   .Add(ui::Label("Text", "Catch/NEW_SPECIES", badge).Preferred(170, 48),
                                        ui::Literal("Exp", "", badge).Preferred(90, 48).Bind(panel.fishNewKindExp)),
                               ui::Panel("NewRecord", {theme.colors.amber, {}, 30})
                                   .Preferred(260, 56)
                                   .Bind(panel.newRecordInfoLayout)
                                   .Add(ui::Label("Text", "Catch/NEW_RECORD", badge)
                                            .Fill(12, 0, 12, 0)
                                            .Align(HorizontalAlignment::Center))),
                      ui::Group("Rewards")
                          .Preferred(-1, 120)
                          .Row(16, 0, sw::Anchor::kCenter)
                          .Add(Reward("Gold", "catch/gold", panel.fishGold),
                               Reward("Experience", "catch/experience", panel.fishExp),
                               Reward("RankingPoints", "catch/ranking", panel.fishRankingPoints)),
                      ui::Group("Bonuses")
                          .Preferred(-1, 56)
                          .Row(16, 0, sw::Anchor::kCenter)
                          .Add(BonusRow("WeightBonuses", "catch/weight", panel.weightBonuses),
                               BonusRow("GoldBonuses", "catch/gold", panel.goldBonuses),
                               BonusRow("ExpBonuses", "catch/experience", panel.expBonuses)),
                      ui::Panel("Chest", theme.card)
                          .Preferred(-1, 100)
                          .Row(20, 16, sw::Anchor::kCenter)
                          .With<UI_WinPanelChest>(
                              [](UI_WinPanelChest& chest) { chest.chestsData = &Data().Get<ChestsDataSO>("chests"); })
                          .Bind(panel.uI_WinPanelChest)
                          .Add(ui::Icon("ChestImage", "chests/common/closed", {88, 88}).Preferred(88, 88),
                               ui::Literal("Fishes", "", theme.heading).Preferred(200, 64))
                          .Finally([](Object& object) {
                              // The chest's picture and text are children made after the
                              // component, so they are looked up in Finally, while the callback
                              // given to With sets only the data.
                              auto& chest = *object.GetComponent<UI_WinPanelChest>();
                              chest.chestImage = object.FindChild("ChestImage")->GetComponent<Image>();
                              chest.fishesText = object.FindChild("Fishes")->GetComponent<Text>();
                          }),
                      ui::Button("ChestButton", "Catch/SAVE_TO_CHEST", theme.secondary)
                          .Preferred(-1, 104)
                          .Bind(panel.chestButton)
                          .Add(ui::Icon("AdMark", "catch/ad", {56, 56})
                                   .Anchor(sw::Anchor::kRight, sw::Anchor::kRight)
                                   .At(-24, 0)
                                   .PassTouches()),
                      ui::Button("ContinueButton", "Catch/CONTINUE", theme.primary)
                          .Preferred(-1, 112)
                          .Bind(panel.continueButton)))
        .Build(&panel.GetObject());
    // From here on the fields bound during Build are filled, and the code can follow them to their
    // objects. The card's fade goes into the animations only now, because it did not exist before
    // Build.
    Object& card = *panel.GetObject().FindDescendant("Card");
    panel.uI_WinPanelStartAnimationsGroupManager->animations = {card.GetComponent<UI_AlphaShowHide>()};
    panel.newKindExpLayout = panel.fishNewKindExp->GetObject();
    // Finds the label that ui::Button made. "AdMark" is only an icon, so the label is the one text
    // expected under the button; a second text added there could be returned in its place.
    panel.chestText = panel.chestButton->GetObject().GetComponentInChildren<Text>();
    panel.chestBg = panel.chestButton->GetObject().GetComponent<Image>();
    panel.chestAdRewardGO = panel.GetObject().FindDescendant("AdMark");
    // The chest button's two looks. The background without auto-chest is that of
    // `theme.secondary`, the style the button was built with, so going back to it restores the
    // button's first look.
    panel.noAutoChestTextColor = theme.colors.text;
    panel.autoChestTextColor = theme.colors.positive;
    panel.noAutoChestBg = theme.secondary.panel.color;
    panel.autoChestBg = theme.colors.panel;
    // The card's backdrop glows in the fish's rarity, and the rarity's name has its colours.
    panel.fishKindBg = ui::Panel("KindBackdrop", {kWhite.WithAlpha(0), {}, 28})
                           .Anchor(sw::Anchor::kTop, sw::Anchor::kTop)
                           .Size(780, 420)
                           .PassTouches()
                           .With<LayoutElement>([](LayoutElement& layout) { layout.ignoreLayout = true; })
                           .Build(&card)
                           .GetComponent<Image>();
    // It was added last and would be drawn over the card's texts; as the first sibling it is drawn
    // before them and lies behind.
    panel.fishKindBg->GetObject().SetSiblingIndex(0);
    // The names have to stand in the order of the FishType values, since the index is cast to the
    // type: i = 2 pairs the type of value 2 with "catch/bg-epic". A further rarity needs a name
    // here, a higher limit in the loop and a pair of colours in the gradient below.
    static constexpr const char* kinds[] = {"common", "rare", "epic", "legendary"};
    for (int i = 0; i < 4; ++i) {
        panel.fishKindBgSpriteData.fishKindBgSpriteData.push_back(
            {static_cast<FishType>(i), Sprite(std::string("catch/bg-") + kinds[i])});
    }
    // The last member is the text that the gradient colours. `panel.fishKind` is filled during
    // Build, so this assignment cannot move above it.
    panel.fishKindTextGradient = {{{{FishType::Common, {0xE6ECEA, 0xA9B5B2}},
                                    {FishType::Rare, {0x8CCBFF, 0x3E86D0}},
                                    {FishType::Epic, {0xD9A6FF, 0x8E4FC4}},
                                    {FishType::Legendary, {0xFFE38A, 0xE09A1F}}}},
                                  panel.fishKind};
    return panel.GetObject();
}

}  // namespace

// The builder functions are passed and not called, so nothing is built here. Each key has to be
// the one its user holds: BuildTowing asks for the HUD and the tutorial, and BuildTowingHud for
// the two pops. The chest popup's key is kept in its own class.
void RegisterFightContent() {
    AssetCatalog::RegisterTemplate(kTowingMechanic, BuildTowing);
    AssetCatalog::RegisterTemplate(kTowingHud, BuildTowingHud);
    AssetCatalog::RegisterTemplate(kCatchPanel, BuildCatchPanel);
    AssetCatalog::RegisterTemplate(kTimePenaltyPop, BuildTimePenaltyPop);
    AssetCatalog::RegisterTemplate(kDistanceBonusPop, BuildDistanceBonusPop);
    AssetCatalog::RegisterTemplate(kTowingTutorial, BuildTowingTutorial);
    AssetCatalog::RegisterTemplate(UI_ChestReceived::kTemplate, BuildChestReceived);
}

}  // namespace sw::content
