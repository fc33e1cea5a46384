/*
 * Builds a viewer that shows one fish at a time, with buttons to page through the species and to
 * change the shown fish's detail, wetness, spin and animation. It first sets the stage, then draws
 * up two lists side by side, the species and the names of their swimming states. From these it
 * builds a high and a low model for each fish under a holder, and only the first holder starts
 * active. The screen comes last, and its callbacks reach the models through the scrolling
 * component, which keeps the fish being shown.
 */
#include "workshop/FishViewer.h"

#include "content/models/FishBuilder.h"
#include "content/workshop/WorkshopContent.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderers.h"
#include "platform/render/Renderer.h"
#include "ui/Theme.h"
#include "world/Joystick.h"

namespace sw::content {
namespace {

// The species whose animations the viewer names, in the order of its list after the first fish.
const std::vector<std::pair<std::string, std::string>> kNamedAnimations{{"brown-bullhead", "BrownBullheadCatfishH"},
                                                                        {"chinook-salmon", "SalmonChinookH"},
                                                                        {"tench", "TenchH"},
                                                                        {"brown-trout", "TroutBrownH"},
                                                                        {"rainbow-trout", "TroutRainbowH"},
                                                                        {"sockeye-salmon", "SalmonSockeyeH"},
                                                                        {"brook-trout", "TroutBrookH"},
                                                                        {"lake-trout", "TroutLakeH"},
                                                                        {"koi", "CarpKoiH"}};

// Makes a key readable: "brown-trout" becomes "Brown trout", with only the first letter raised. An
// empty key comes back empty. The cast to unsigned char is needed because toupper is undefined for
// negative values, which a plain char can hold.
std::string DisplayName(const std::string& key) {
    std::string name = key;
    std::ranges::replace(name, '-', ' ');
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// Finds a state's motion by its exact name and throws when there is none, so a renamed state shows
// up while the scene is built. The result refers into the controller and is good only as long as
// that lives; BuildModel uses it within the statement that makes the controller.
const Motion& MotionOf(const AnimatorController& controller, std::string_view state) {
    for (const AnimatorState& entry : controller.GetStates()) {
        if (entry.name == state) return entry.motion;
    }
    throw std::out_of_range("The fish's controller has no state " + std::string(state));
}

// A model of the viewer: resting across the hands, thrashing while "IsClicked", and swimming in its own state.
Object& BuildModel(const FishProfile& profile, Object& parent, int detail, const std::string& animation) {
    const FishBuilder builder(profile);
    Object& model = builder.Build(FishPose::InHands, &parent);
    model.SetName(detail == 0 ? "HighPoly" : "LowPoly");
    Object& body = *model.FindChild("Body/Model");
    // Detail 0 keeps the mesh the builder made; another level swaps the mesh alone, so both models
    // share the same structure and the "Body/Model" path holds for either.
    if (detail != 0) body.GetComponent<SkinnedMeshRenderer>()->mesh = builder.MakeMesh(detail);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("IsClicked");
    // Gathers motions from three poses' controllers into one, which then plays on the model built
    // for the hands.
    controller->AddState("Idle", MotionOf(*builder.MakeController(FishPose::InHands), "Held"));
    controller->AddState("Spin", MotionOf(*builder.MakeController(FishPose::FastTap), "Struggle"));
    // An empty name falls back to "Swim". No transition leads into this state, so it has to be
    // started by name, and that name must equal the fish's entry in the viewer's animationStates.
    controller->AddState(animation.empty() ? "Swim" : animation,
                         MotionOf(*builder.MakeController(FishPose::Underwater), "Swim"));
    // The flag takes the fish into "Spin" from whatever state it is in, the swimming one included.
    // When the flag clears, the fish goes back to "Idle" and not to where it was.
    controller->AddAnyStateTransition("Spin", 0.15f).When("IsClicked");
    controller->AddTransition("Spin", "Idle", 0.3f).When("IsClicked", ConditionMode::IfNot);
    model.GetComponent<Animator>()->SetController(controller);
    // Sized to the fish, so that a finger finds it; scaled so that every species fills the stage alike.
    model.SetLocalScale(Vec3{1.6f / std::max(0.2f, builder.GetLength())});
    body.SetTag("fish");
    // The box is in the fish's own units and grows with the scale set on the model above: a length
    // of 0.8 is scaled by 1.6 / 0.8 = 2 and ends up 1.6 long. Lengths under 0.2 count as 0.2,
    // which caps the scale at 8. Width and depth are doubled to give a finger more to hit.
    body.AddComponent<BoxCollider>().SetSize({profile.width * 2, profile.depth * 2, builder.GetLength()});
    body.AddComponent<RotateFish>();
    // Added to the body rather than the model's root, because BuildFishViewer looks for it at
    // "Body/Model".
    auto& wetness = body.AddComponent<MaterialButton>();
    (void)wetness;
    return model;
}

}  // namespace

void BuildFishViewer(Scene&) {
    Engine& engine = Engine::Current();
    const Theme& theme = GetTheme();
    Environment& air = Graphics().GetEnvironment();
    air.skyTop = Rgb(0x1E4652);
    air.skyHorizon = Rgb(0x8DB8BE);
    air.fog.enabled = false;
    Object& sun = engine.CreateObject("Sun");
    sun.SetEulerAngles({35, 20, 0});
    sun.AddComponent<Light>();
    Object& eye = engine.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 0.1f, -4.2f});
    eye.AddComponent<Camera>().fieldOfView = 32;
    // A round stage under the fish.
    auto stage = Material::Lit(Rgb(0x2A6F80));
    Object& plinth = engine.CreateObject("Stage");
    // A sphere of diameter 1 flattened to 2.4 by 0.12, so the top of the stage lies at -0.9 + 0.06
    // = -0.84, below the fish at the origin.
    plinth.SetPosition({0, -0.9f, 0.6f});
    plinth.SetLocalScale({2.4f, 0.12f, 2.4f});
    plinth.AddComponent<MeshRenderer>(Mesh::Sphere(0.5f, 8, 24), stage);

    // The list: a first fish, then the nine whose animations are named, then every other species.
    std::vector<const FishProfile*> order;
    // Runs beside the species list, entry for entry. The empty first name belongs to the common
    // carp and gives it the plain "Swim" state.
    std::vector<std::string> animations{""};
    order.push_back(FindFishProfile("common-carp"));
    for (const auto& [key, state] : kNamedAnimations) {
        order.push_back(FindFishProfile(key));
        animations.push_back(state);
    }
    for (const FishProfile& profile : FishProfiles()) {
        // Species are compared by address, so this relies on FindFishProfile and FishProfiles
        // handing out the same objects. The pointers are used until the end of the function.
        if (std::ranges::find(order, &profile) == order.end()) {
            order.push_back(&profile);
            // Gives the remaining species a state name made from their own: "some-fish" would
            // become "Some fishH", with the space kept.
            animations.push_back(DisplayName(profile.name).append("H"));
        }
    }
    std::erase(order, nullptr);

    auto& viewer = engine.CreateObject("FishViewer").AddComponent<Fish_Scrolling>();
    viewer.GetObject().AddComponent<ActiveObject>();
    // This has to copy, not move: the loop below still reads the list.
    viewer.animationStates = animations;
    for (std::size_t i = 0; i < order.size(); ++i) {
        Object& holder = engine.CreateObject(DisplayName(order[i]->name));
        auto& fish = holder.AddComponent<FishActive>();
        // Either branch yields a temporary string, and binding it to a const reference keeps it
        // alive for the whole pass of the loop.
        const std::string& state = i < animations.size() ? animations[i] : std::string();
        Object& high = BuildModel(*order[i], holder, 0, state);
        Object& low = BuildModel(*order[i], holder, 1, state);
        fish.HighPoly = high;
        fish.LowPoly = low;
        fish.HighPolyMaterial = *high.FindChild("Body/Model")->GetComponent<MaterialButton>();
        fish.LowPolyMaterial = *low.FindChild("Body/Model")->GetComponent<MaterialButton>();
        // Both models are built up front and switched by activity, so changing the detail builds
        // nothing. The lookups above are done while both are still active.
        low.SetActive(false);
        holder.SetActive(i == 0);
        viewer.FishList.emplace_back(fish);
    }
    // front() needs at least one fish, so these three are set after the loop. The animator found
    // is that of the first fish's high model, the first child and the active one.
    viewer.FirstFish = viewer.FishList.front();
    viewer.ActiveObject = viewer.FishList.front();
    viewer.anim = viewer.FishList.front()->GetObject().GetComponentInChildren<Animator>();
    // The finger that lands on the shown fish turns its spin on, or off.
    Ref<Fish_Scrolling> owner(viewer);
    auto& touches = *viewer.GetComponent<ActiveObject>();
    // What was hit may carry no RotateFish, hence the test. The flag sits on the body, so the high
    // and the low model each keep their own.
    viewer.Listen(touches.onFishTouched, [](Object& hit) {
        if (auto* spin = hit.GetComponent<RotateFish>()) spin->isActive = !spin->isActive;
    });

    ui::ButtonStyle button = theme.secondary, main = theme.primary;
    button.size = {270, 104};
    main.size = {300, 112};
    // Turns a FishActive method into a callback that looks up the shown fish at the tap. One
    // button thus serves whichever fish is on the stage, and does nothing if the viewer or the
    // fish is gone.
    const auto shown = [owner](void (FishActive::*action)()) {
        return [owner, action] {
            if (owner && owner->ActiveObject) (owner->ActiveObject.Get()->*action)();
        };
    };
    // The card starts with the name of the first entry, the same fish that is active. Below, four
    // buttons of 270 and one of 300 take 1380 of the row's 1500, which leaves 120 for the four
    // gaps.
    Object& screen =
        ui::Screen("FishViewerUI", 10)
            .Add(
                ui::Panel("NameCard", theme.popup)
                    .Anchor({0.5f, 1}, {0.5f, 1})
                    .At(0, -40)
                    .Size(900, 170)
                    .Add(ui::Literal("FishName", DisplayName(order.front()->name), theme.title)
                             .Anchor({0.5f, 1}, {0.5f, 1})
                             .At(0, -16)
                             .Size(840, 80)
                             .Align(HorizontalAlignment::Center),
                         ui::Label("Hint", "Workshop/VIEWER_HINT", theme.caption)
                             .Anchor({0.5f, 0}, {0.5f, 0})
                             .At(0, 20)
                             .Size(840, 50)
                             .Align(HorizontalAlignment::Center)),
                WorkshopIconButton("PreviousButton", "menu/prev",
                                   [owner] {
                                       if (owner) owner->Previous();
                                   })
                    .Anchor({0, 0.5f}, {0, 0.5f})
                    .At(60, 0),
                WorkshopIconButton("NextButton", "menu/next",
                                   [owner] {
                                       if (owner) owner->Next();
                                   })
                    .Anchor({1, 0.5f}, {1, 0.5f})
                    .At(-60, 0),
                ui::Group("Actions")
                    .Anchor({0.5f, 0}, {0.5f, 0})
                    .At(0, 40)
                    .Size(1500, 104)
                    .Row(theme.spacing, 0, Anchor::kCenter)
                    .Add(ui::Button("HighButton", "Workshop/HIGH_DETAIL", button, shown(&FishActive::ActivateHighPoly)),
                         ui::Button("LowButton", "Workshop/LOW_DETAIL", button, shown(&FishActive::ActivateLowPoly)),
                         ui::Button("WetButton", "Workshop/WET_DRY", button, shown(&FishActive::ChangeShader)),
                         ui::Button("SpinButton", "Workshop/SPIN", button, shown(&FishActive::RotateFishOnButtonClick)),
                         ui::Button("AnimationButton", "Workshop/ANIMATE", main,
                                    [owner] {
                                        if (owner) owner->FishAnim();
                                    })))
            .Build();
    // These links wait for Build, which creates the text and the button they point to.
    viewer.TextField = *screen.FindDescendant("FishName")->GetComponent<Text>();
    viewer.AnimationButton = *screen.FindDescendant("AnimationButton");
}

}  // namespace sw::content
