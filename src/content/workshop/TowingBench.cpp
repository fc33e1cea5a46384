/*
 * Builds a workshop scene in which a tow can be run again and again with hand-set values and
 * swapped equipment. Two routes lead to the tow: the sliders write to the bench's fields, which
 * Apply copies to the running tow, while the pickers are handed the shared data objects that
 * Restart gives to a new one. The builder therefore puts the shared data in order first, then
 * makes the bench, then the screen whose callbacks point at it, and starts the first tow last.
 */
#include <fmt/format.h>

#include "content/fight/FightContent.h"
#include "content/models/AnglerArms.h"
#include "content/workshop/WorkshopContent.h"
#include "core/data/EquipmentParts.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/PlayerSO.h"
#include "fight/TowingTuning.h"
#include "platform/data/DataLibrary.h"
#include "ui/Theme.h"
#include "workshop/TowingBenchPickers.h"
#include "workshop/TowingMechanic_dev.h"

namespace sw::content {
namespace {

// Handed out by reference, so the bench, the fish and weight pickers and each new tow work on one
// object, and a choice written to it outlives the tow.
FishingDataSO& Hub() { return Data().Get<FishingDataSO>("fishing-data"); }

// The bench's controller: it keeps the three hand-set values across restarts, and a restart makes the tow afresh
// (with its HUD) from whatever the pickers chose meanwhile, as a new tow of the game is made for every fish.
class TowingBench : public Component {
public:
    // The three values are also the sliders' starting positions, so each must lie within its
    // slider's range: 0 to 1 here, 0 to 3 for the speed and 0 to 15 for the distance.
    float fishPosition = 0.5f;
    float pullSpeed = 1;
    float fishDistance = 12;
    Ref<TowingMechanic_dev> tow;
    // Filled in only after the screen is built; until then ToggleSettings does nothing.
    Ref<Object> settings;

    void Restart() {
        // The whole object goes, not just the component, and before the shared state is set up for
        // the next tow. The first call has nothing to destroy.
        if (tow) Engine::Current().Destroy(tow->GetObject());
        FishingDataSO& hub = Hub();
        // Equal to the upper end of the FishDistance slider, so that the slider spans the whole
        // distance; the two have to change together.
        hub.fishTowingData.maxFishDistance = 15;
        hub.fishingStateData.SetFishingState(FishingState::Towing);
        Object& root = Engine::Current().CreateObject("TowingMechanic_dev");
        auto& made = root.AddComponent<TowingMechanic_dev>();
        made.towingMechanicUI = kTowingHud;
        made.fastTapAsset = "fight/fast-tap";
        made.fishingDataSO = &hub;
        // The same equipment object that the line and reel pickers are given, so a part swapped
        // there is on what the new tow receives.
        made.fishingEquipment = Data().Get<PlayerSO>("player").fishingEquipmentSO.Get();
        made.fishDependentDataSetSO = &Data().Get<TowingFishDependentDataSetSO>("fight/towing-fish");
        made.fishWeightRangesSO = &Data().Get<FishWeightRangesSO>("fish-weight-ranges");
        tow = made;
        // Has to come after tow is set, since Apply leaves at once without one. Without this call
        // a new tow would keep its own starting values until a slider moved.
        Apply();
    }
    void Apply() {
        if (!tow) return;
        tow->fishPositionHard = fishPosition;
        tow->pullSpeedHard = pullSpeed;
        tow->fishDistanceHard = fishDistance;
    }
    void ToggleSettings() {
        if (settings) settings->SetActive(!settings->ActiveSelf());
    }
};

// A labelled slider whose value shows beside its name and goes to the bench as it moves.
ui::Element ValueSlider(std::string name, LocalizedText label, float minimum, float maximum, float value,
                        std::function<void(float)> set) {
    const Theme& theme = GetTheme();
    ui::Element row = ui::Group(name).Preferred(-1, 100);
    row.Add(ui::Label("Name", label, theme.body).Anchor({0, 1}, {0, 1}).Size(400, 44),
            ui::Literal("Value", fmt::format("{:.2f}", value), theme.body)
                .Anchor({1, 1}, {1, 1})
                .Size(140, 44)
                .Align(HorizontalAlignment::Right),
            ui::Panel("Track", {theme.colors.ink, std::nullopt, 14, 3, theme.colors.panelBorder})
                .Stretch({0, 0}, {1, 0})
                .Pivot({0.5f, 0})
                .Size(-40, 28)
                .At(0, 8)
                .With<Slider>([minimum, maximum](Slider& slider) {
                    slider.minimum = minimum;
                    slider.maximum = maximum;
                })
                .Add(ui::Panel("Fill", {theme.colors.amber, theme.colors.amberDark, 14}).Stretch({0, 0}, {0, 1}),
                     ui::Panel("Handle", {theme.colors.text, std::nullopt, 26, 3, theme.colors.amberDark})
                         .Anchor({0, 0.5f}, {0.5f, 0.5f})
                         .Size(52, 52)));
    // Runs once the row's children exist, since it finds them by name: Track and Value are direct
    // children, while Fill and Handle sit inside Track and need the deeper search. The results are
    // used without a test, so the names here and above must match.
    row.Finally([value, set = std::move(set)](Object& object) {
        auto& slider = *object.FindChild("Track")->GetComponent<Slider>();
        slider.fillRect = object.FindDescendant("Fill")->GetComponent<RectTransform>();
        slider.handleRect = object.FindDescendant("Handle")->GetComponent<RectTransform>();
        // Set before the listener below is attached, so the starting value does not come back
        // through set.
        slider.SetValue(value, false);
        Ref<Text> shown = object.FindChild("Value")->GetComponent<Text>();
        // The text is tested before use, but the value is passed on either way. Two decimals are
        // shown, so 0.5 reads 0.50, while set receives the unrounded number.
        slider.Listen(slider.onValueChanged, [shown, set](float moved) {
            if (shown) shown->SetText(fmt::format("{:.2f}", moved));
            set(moved);
        });
    });
    return row;
}

// A named drop-down with its picker, which is given its drop-down before its creation hook fills it.
template <class Pick>
ui::Element Picker(std::string name, LocalizedText label, std::function<void(Pick&)> setup) {
    const Theme& theme = GetTheme();
    return ui::Group(std::move(name))
        .Preferred(-1, 100)
        .Row(theme.spacing, 0, Anchor::kLeft)
        .Add(ui::Label("Name", label, theme.body).Preferred(160, 96),
             ui::Dropdown("Dropdown", {}, theme.dropdown).Preferred(400, 96))
        .Finally([setup = std::move(setup)](Object& object) {
            // Pick can be any component with a fitting dropdown member; whatever else it needs
            // comes from setup, which runs last and may rely on the drop-down being there.
            auto& pick = object.AddComponent<Pick>();
            pick.dropdown = *object.FindChild("Dropdown")->GetComponent<Dropdown>();
            setup(pick);
        });
}

template <class T>
std::vector<T*> Sorted(std::vector<T*> parts, auto key) {
    // The list is taken by value, so the caller's order stays as it was. The pointers must not be
    // null, and parts with equal keys may end up in either order.
    std::ranges::sort(parts, [&](const T* a, const T* b) { return key(*a) < key(*b); });
    return parts;
}

}  // namespace

void BuildTowingBench(Scene&) {
    Engine& engine = Engine::Current();
    const Theme& theme = GetTheme();
    BuildLakeBackdrop();
    Object& hand = engine.CreateObject("RodHand", engine.Find("Camera"));
    hand.SetTag("RodHand");
    hand.SetLocalPosition({0.2f, -0.2f, 0.5f});
    BuildAnglerArms(&hand);

    // The fish on the bench: one of each rarity, and a spread of weights.
    FishingDataSO& hub = Hub();
    std::vector<FishSO*> fishes;
    for (FishSO* fish : Data().GetAll<FishSO>()) {
        // The first fish met of each type is kept. With types 2, 0, 2, 1 in the library the list
        // becomes 2, 0, 1, and the sort below turns it into 0, 1, 2.
        const bool taken =
            std::ranges::any_of(fishes, [fish](const FishSO* other) { return other->type == fish->type; });
        if (!taken) fishes.push_back(fish);
    }
    fishes = Sorted(fishes, [](const FishSO& fish) { return static_cast<int>(fish.type); });
    const std::vector<float> weights{0.5f, 1.5f, 3, 6, 12};
    if (!hub.fish && !fishes.empty()) hub.fish = fishes.front();
    // An exact comparison works because all five weights have exact float values. A weight from
    // elsewhere, say 2.3, is not in the list and becomes 1.5.
    if (std::ranges::find(weights, hub.fishWeightData.fishWeightKg) == weights.end())
        hub.fishWeightData.fishWeightKg = weights[1];
    if (hub.fishWeightData.pickedFishThresholdId == 0) hub.fishWeightData.pickedFishThresholdId = 1;

    // The player's equipment, whose line and reel the pickers swap, from the catalogue's own.
    FishingEquipmentSO* equipment = Data().Get<PlayerSO>("player").fishingEquipmentSO.Get();
    const auto lines =
        Sorted(Data().GetAll<FishingLineSO>(), [](const FishingLineSO& line) { return line.movingTimeAdd; });
    const auto reels =
        Sorted(Data().GetAll<FishingReelSO>(), [](const FishingReelSO& reel) { return reel.fastTapBonusDmg; });

    auto& bench = engine.CreateObject("TowingBench").AddComponent<TowingBench>();
    // The buttons and sliders keep this Ref rather than the reference, so each can test whether
    // the bench still exists before using it.
    Ref<TowingBench> owner(bench);
    // Makes a setter for the field it is given, so one helper serves all three sliders. Moving the
    // speed to 2 stores 2 in pullSpeed, where the next Restart finds it, and Apply hands it to the
    // running tow at once.
    const auto set = [owner](float TowingBench::* field) {
        return [owner, field](float value) {
            if (!owner) return;
            owner.Get()->*field = value;
            owner->Apply();
        };
    };
    // The sizes leave little room. Across, the values end at 48 + 480 = 528 and the pickers begin
    // at 1160 - 48 - 560 = 552. Upwards, the buttons reach 40 + 112 = 152 and the pickers end at
    // 760 - 160 - 440 = 160. Four picker rows of 100 with three gaps of 12 take 436 of their 440.
    ui::Element card = ui::Panel("Settings", theme.popup)
                           .Anchor(Anchor::kCenter)
                           .Size(1160, 760)
                           .Add(ui::Label("Title", "Workshop/TOWING_TITLE", theme.heading)
                                    .Anchor({0.5f, 1}, {0.5f, 1})
                                    .At(0, -28)
                                    .Size(1000, 60)
                                    .Align(HorizontalAlignment::Center),
                                ui::Label("Hint", "Workshop/TOWING_HINT", theme.caption)
                                    .Anchor({0.5f, 1}, {0.5f, 1})
                                    .At(0, -92)
                                    .Size(1000, 44)
                                    .Align(HorizontalAlignment::Center),
                                ui::Group("Values")
                                    .Anchor({0, 1}, {0, 1})
                                    .At(48, -160)
                                    .Size(480, 340)
                                    .Column(theme.spacing)
                                    .Expand()
                                    .Add(ValueSlider("FishPosition", "Workshop/FISH_POSITION", 0, 1, bench.fishPosition,
                                                     set(&TowingBench::fishPosition)),
                                         ValueSlider("PullSpeed", "Workshop/PULL_SPEED", 0, 3, bench.pullSpeed,
                                                     set(&TowingBench::pullSpeed)),
                                         ValueSlider("FishDistance", "Workshop/FISH_DISTANCE", 0, 15,
                                                     bench.fishDistance, set(&TowingBench::fishDistance))),
                                ui::Group("Pickers")
                                    .Anchor({1, 1}, {1, 1})
                                    .At(-48, -160)
                                    .Size(560, 440)
                                    .Column(12)
                                    .Add(Picker<FishingLinePick>("LinePick", "Workshop/LINE",
                                                                 [equipment, lines](FishingLinePick& pick) {
                                                                     // A pointer to the player's own equipment, so a pick
                                                                     // changes what the player carries, not a copy made
                                                                     // for the bench.
                                                                     pick.fishingEquipmentSO = equipment;
                                                                     pick.availableFishingLines = lines;
                                                                 }),
                                         Picker<FishingReelPick>("ReelPick", "Workshop/REEL",
                                                                 [equipment, reels](FishingReelPick& pick) {
                                                                     pick.fishingEquipmentSO = equipment;
                                                                     pick.availableFishingReels = reels;
                                                                 }),
                                         Picker<FishPick>("FishPick", "Workshop/FISH",
                                                          [&hub, fishes](FishPick& pick) {
                                                              pick.fishingDataSO = &hub;
                                                              pick.availableFishes = fishes;
                                                          }),
                                         Picker<FishWeightSetter>("WeightPick", "Workshop/WEIGHT",
                                                                  [&hub, weights](FishWeightSetter& pick) {
                                                                      pick.fishingDataSO = &hub;
                                                                      pick.fishWeights = weights;
                                                                  })),
                                ui::Group("Actions")
                                    .Anchor({0.5f, 0}, {0.5f, 0})
                                    .At(0, 40)
                                    .Size(900, 112)
                                    .Row(theme.spacing * 2, 0, Anchor::kCenter)
                                    .Add(ui::Button("CloseButton", "Workshop/CLOSE", theme.secondary,
                                                    [owner] {
                                                        if (owner) owner->ToggleSettings();
                                                    }),
                                         ui::Button("RestartButton", "Workshop/RESTART", theme.primary, [owner] {
                                             if (!owner) return;
                                             // The new tow is made from the current picks first,
                                             // and then the card closes to show it.
                                             owner->Restart();
                                             owner->ToggleSettings();
                                         })));
    Object& screen = ui::Screen("TowingBenchUI", 20)
                         .Add(ui::Group("Tools")
                                  .Anchor({0, 1}, {0, 1})
                                  .At(40, -40)
                                  .Size(112, 248)
                                  .Column(theme.spacing)
                                  .Add(WorkshopIconButton("TuneButton", "screens/tune",
                                                          [owner] {
                                                              if (owner) owner->ToggleSettings();
                                                          }),
                                       WorkshopIconButton("RestartTowButton", "screens/restart",
                                                          [owner] {
                                                              if (owner) owner->Restart();
                                                          })),
                              std::move(card))
                         .Build();
    // Found by the name given to the card above. The bench needs it before a button can toggle the
    // card, which starts hidden.
    bench.settings = *screen.FindChild("Settings");
    bench.settings->SetActive(false);

    // Comes last, so the first tow already finds the shared data filled in, and is made on the
    // same path as the later ones.
    bench.Restart();
}

}  // namespace sw::content
