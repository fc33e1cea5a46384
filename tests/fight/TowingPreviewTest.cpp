#include <cstdlib>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../core/GameDataFixture.h"
#include "app/drive/Driver.h"
#include "content/fight/FightContent.h"
#include "core/data/FishSO.h"
#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerSO.h"
#include "fight/TowingMechanic.h"
#include "fishing/input/PlayerInput.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderers.h"
#include "platform/render/Renderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/SceneManager.h"
#include "screens/catch/UI_WinPanel.h"
#include "support/ExpectedErrors.h"
#include "support/GraphicsDriver.h"
#include "support/TemporaryDirectory.h"

namespace sw {
namespace {

const AssetReferenceScene kPreview{"tests/towing-preview"};

// A small stand-in for a level: a camera, the lake's surface on the water layer, the angler's rod hand with the rod's
// tip "RodEnd", and a perch on the hook, at the moment the float goes under.
void BuildPreview(Scene&) {
    Engine& engine = Engine::Current();
    Environment& air = Graphics().GetEnvironment();
    air.skyTop = Rgb(0x4C86B8);
    air.skyHorizon = Rgb(0xCFE6EA);
    air.fog = {.enabled = true, .color = Rgb(0xC2DCE0), .start = 20, .end = 120};
    engine.CreateObject("Sun").AddComponent<Light>().GetObject().SetEulerAngles({40, -30, 0});

    Object& eye = engine.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 1.8f, 0});
    eye.SetEulerAngles({10, 0, 0});
    eye.AddComponent<Camera>();
    eye.AddComponent<CameraBrain>();
    Object& view = engine.CreateObject("LevelView");
    view.SetPosition(eye.GetPosition());
    view.SetRotation(eye.GetRotation());
    view.AddComponent<VirtualCamera>();

    Object& lake = engine.CreateObject("Water");
    lake.SetLayer(4);
    lake.SetPosition({0, 0, 30});
    lake.AddComponent<MeshRenderer>(Mesh::Grid({80, 80}, {8, 8}), Material::Lit(Rgb(0x2C7489)));
    lake.AddComponent<BoxCollider>().SetSize({80, 0.1f, 80});
    Object& hill = engine.CreateObject("FarShore");
    hill.SetPosition({0, -6, 75});
    hill.SetLocalScale({90, 14, 12});
    hill.AddComponent<MeshRenderer>(Mesh::Sphere(0.5f, 6, 12), Material::Lit(Rgb(0x5E7E3E)));

    Object& hand = engine.CreateObject("RodHand", &eye);
    hand.SetTag("RodHand");
    hand.SetLocalPosition({0.35f, -0.45f, 0.5f});
    Object& rod = engine.CreateObject("Rod", &hand);
    rod.SetLocalEulerAngles({-35, 0, 0});
    rod.AddComponent<MeshRenderer>(Mesh::Cube({0.03f, 0.03f, 1.6f}), Material::Lit(Rgb(0x3A2A1A)))
        .GetObject()
        .SetLocalPosition({0, 0.45f, 0.65f});
    engine.CreateObject("RodEnd", &rod).SetLocalPosition({0, 0, 0.8f});

    auto& hub = Data().Get<FishingDataSO>("fishing-data");
    Data().Get<PlayerSO>("player").SetPlayerRecords(std::make_shared<FakeRecords>());
    auto& perch = Data().Get<FishSO>("fish/perch");
    // The leap in the middle of a tow has tests of its own: this perch never leaps.
    if (const MapSO* map = hub.GetMap())
        perch.fastTapPartOfDay = map->GetTimeOfDay() == TimeOfDay::Day ? TimeOfDay::Night : TimeOfDay::Day;
    hub.fish = DataRef<FishSO>(perch);
    hub.fishWeightData.fishWeightKg = 1.2f;
    hub.fishWeightData.pickedFishThresholdId = 3;
    hub.fishTowingData.maxFishDistance = hub.fishTowingData.stopWhenDistanceToPlayer + 7;
    hub.fishingStateData.SetFishingState(FishingState::Towing);
    Forget(Assets().Instantiate(content::kTowingMechanic));
}

// The tow and the catch panel in that stand-in, played by the driver's touches.
struct TowingPreview : testing::Test {
    TemporaryDirectory data;
    std::filesystem::path shots = std::getenv("STILLWATER_SHOTS") ? std::getenv("STILLWATER_SHOTS") : data.Path();
    std::unique_ptr<Driver> driver;

    TowingPreview() {
        SceneManager::Register(kPreview, BuildPreview);
        // Plain stand-ins for the perch's models, which the models' own folder makes in the game.
        for (const char* key : {"fish/perch/hanging", "fish/perch/in-hands"}) {
            AssetCatalog::RegisterTemplate(key, [](Object* parent) -> Object& {
                Object& fish = Engine::Current().CreateObject("TestFish", parent);
                Object& body = Engine::Current().CreateObject("Body", &fish);
                body.SetLocalScale({0.08f, 0.35f, 0.14f});
                body.SetLocalPosition({0, -0.2f, 0});
                body.AddComponent<MeshRenderer>(Mesh::Sphere(0.5f, 8, 12), Material::Lit(Rgb(0x7A8A3E)));
                return fish;
            });
        }
        driver = std::make_unique<Driver>(Driver::Options{
            .runtime = {.windowSize = {1280, 720}, .headless = true, .dataDirectory = data.Path() / "save", .seed = 7},
            .scene = kPreview.key});
        KeepGraphicsDriverLoaded();
    }
    nlohmann::ordered_json Run(const std::string& command) {
        auto answer = driver->Execute(command);
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
    nlohmann::ordered_json Element(const std::string& path) {
        const auto answer = Run("ui");
        for (const auto& element : answer["elements"]) {
            if (element["path"] == path) return element;
        }
        return nullptr;
    }
    void ExpectAllTextFits() {
        const auto answer = Run("ui");
        for (const auto& element : answer["elements"]) EXPECT_FALSE(element["overflow"].get<bool>()) << element.dump();
    }
    TowingMechanic* Tow() { return driver->GetRuntime().GetEngine().FindObjectOfType<TowingMechanic>(); }
    FishingDataSO& Hub() { return Data().Get<FishingDataSO>("fishing-data"); }
};

TEST_F(TowingPreview, TheHudsButtonsReachTheTowByTouchAndTheFishIsLandedIntoTheCatchPanel) {
    Run("step 2");
    ASSERT_NE(Tow(), nullptr);
    Run("shot " + (shots / "towing.png").string());
    for (const char* button : {"TowingMechanic/UI_Towing/LeftButton", "TowingMechanic/UI_Towing/RightButton",
                               "TowingMechanic/UI_Towing/ReelButton"}) {
        const auto element = Element(button);
        ASSERT_FALSE(element.is_null()) << button;
        EXPECT_TRUE(element["tappable"].get<bool>()) << button;
        EXPECT_GE(element["rect"][2].get<float>() * 1920 / 1280, 88) << button;
    }
    ExpectAllTextFits();

    // Held down, the left button reaches the tow as a held control.
    int presses = 0;
    Subscription counter = TowingPlayerInput::OnTowLeft.Subscribe([&](bool pressed) { presses += pressed; });
    const auto left = Element("TowingMechanic/UI_Towing/LeftButton");
    const float x = left["rect"][0].get<float>() + left["rect"][2].get<float>() / 2;
    const float y = left["rect"][1].get<float>() + left["rect"][3].get<float>() / 2;
    Run(fmt::format("down 0 {} {}", x, y));
    Run("step 0.5");
    Run("up 0");
    EXPECT_EQ(presses, 1);

    // Seven units at about one a second: the perch comes in, and the tow's object never starts again.
    for (int i = 0; i < 40 && Hub().fishingStateData.GetFishingState() == FishingState::Towing; ++i) Run("step 0.5");
    const FishingState won = Hub().fishingStateData.GetFishingState();
    ASSERT_TRUE(won == FishingState::WinPanel || won == FishingState::WinPanelHoldInHands) << static_cast<int>(won);
    Run("step 1");
    Run("shot " + (shots / "landing.png").string());

    // The panel's look, with the numbers of a catch written in by hand: no player is signed in here, so its grants
    // and its chest fail.
    ExpectError("cloud records are not connected");
    ExpectError("not signed in");
    ExpectError("Not signed in");
    const Task<Ref<Object>> made = Assets().Instantiate(content::kCatchPanel);
    Run("step 0.2");
    ASSERT_TRUE(made.Done());
    auto& win = *made.Result()->GetComponent<UI_WinPanel>();
    win.fishName->SetText("PERCH");
    win.fishWeight->SetText(Hub().fishWeightData.GetFishWeight());
    win.fishExp->SetText("24");
    win.fishGold->SetText("18");
    win.fishRankingPoints->SetText("30");
    win.fishNewKindExp->SetText("+12");
    // The panel comes in once the hanging fish has swung into its pose.
    EXPECT_TRUE(Element("CatchPanel/UI_WinPanel/Card/ContinueButton").is_null());
    Run("step 3");
    EXPECT_FALSE(Element("CatchPanel/UI_WinPanel/Card/ContinueButton").is_null());
    Run("shot " + (shots / "catch-panel.png").string());
    ExpectAllTextFits();
}

}  // namespace
}  // namespace sw
