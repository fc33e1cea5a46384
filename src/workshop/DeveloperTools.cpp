/*
 * Drives the developer scenes: frame rate and its display, scene loading, quality choice, a test
 * registration and a handle that turns an object. Loading by index, the additive swap and
 * ReloadScene share the ordered list in DeveloperBuild::Scenes. The swap runs in stages: a key
 * press loads a scene that waits, another lets it activate, and FinishSwap then removes the old
 * one, with isLoadingLevel refusing further loads until the end. ServerTester also works in
 * stages, waiting for a session token before its update sends one request.
 */
#include "workshop/DeveloperTools.h"

#include <fmt/format.h>

#include "boot/AnonymousAuthentication.h"
#include "common/Log.h"
#include "platform/cloud/CloudServices.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Interface.h"
#include "platform/window/Window.h"
#include "services/GameServerApi.h"

namespace sw {

const std::vector<AssetReferenceScene>& DeveloperBuild::Scenes() {
    // The order matters: LoadAdditive casts a SceneType to an index into this list, and FinishSwap
    // takes 0 for Level and 1 for UnderwaterLevel.
    static const std::vector<AssetReferenceScene> scenes{"workshop/developer", "workshop/developer/underwater"};
    return scenes;
}

int DeveloperBuild::IndexOf(const std::string& key) {
    const auto& scenes = Scenes();
    const auto found = std::ranges::find(scenes, AssetReferenceScene{key});
    // A key that is not listed gives -1, which callers must handle before indexing.
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

// --- SetTargetFrameRate ---

void SetTargetFrameRate::OnStart() {
    Engine::Current().SetTargetFrameRate(targetFrameRate);
    // Vertical sync would otherwise hold the frame rate to the display's refresh, whatever target
    // is set.
    if (Window* window = Window::Find()) window->SetVerticalSync(false);
}

// --- FPSDisplay ---

void FPSDisplay::OnCreate() {
    // The first display persists across scene loads, so a later scene that brings its own copy has
    // that copy destroyed here.
    if (instance && instance != this) {
        Engine::Current().Destroy(GetObject());
        return;
    }
    instance = this;
    Engine::Current().MakePersistent(GetObject());
}

void FPSDisplay::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the display that remains.
    if (instance == this) instance = nullptr;
}

void FPSDisplay::OnUpdate() {
    // Moves a tenth of the way to the latest frame time, which steadies the figure: from 0.016,
    // one frame of 0.116 gives 0.026. Unscaled time keeps it right when the game is slowed or
    // paused.
    deltaTime += (Time().unscaledDeltaTime - deltaTime) * 0.1f;
    if (!label || !rectangle || deltaTime <= 0) return;
    const Canvas* canvas = rectangle->GetCanvas();
    const float height = canvas ? canvas->GetRectTransform().GetRect().height : 1080;
    // On a canvas 1080 high the letters are 64.8 and the line below becomes 84, the larger of 22
    // and 84.
    const float size = height * 6 / 100;
    // The line is as tall as its letters, so that none of it is cut.
    rectangle->SetHeight(std::max(std::round(height * 2 / 100), std::round(size * 1.3f)));
    label->style.size = size;
    const float fps = 1 / deltaTime;
    label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, fps));
    // The first threshold reached wins, so they must stay in falling order: 25 ms is 40 fps and
    // takes the poor colour.
    label->color = fps >= 60 ? good : fps >= 50 ? fair : fps >= 30 ? poor : bad;
}

// --- SceneLoader ---

void SceneLoader::LoadScene(int levelIndex) {
    const auto& scenes = DeveloperBuild::Scenes();
    if (levelIndex < 0 || levelIndex >= static_cast<int>(scenes.size())) {
        Log::Error("There is no scene {} to load", levelIndex);
        return;
    }
    Engine::Current().GetScenes().Load(scenes[static_cast<std::size_t>(levelIndex)], LoadMode::Single);
}

void SceneLoader::LoadSceneByName(const std::string& name) {
    Engine::Current().GetScenes().Load(AssetReferenceScene{name}, LoadMode::Single);
}

Routine SceneLoader::LoadSceneAsynchronously(int levelIndex) {
    const auto& scenes = DeveloperBuild::Scenes();
    // Unlike LoadScene, an index out of range ends the routine without a log line.
    if (levelIndex < 0 || levelIndex >= static_cast<int>(scenes.size())) co_return;
    auto load = Engine::Current().GetScenes().Load(scenes[static_cast<std::size_t>(levelIndex)], LoadMode::Single);
    while (!load->IsDone()) co_await NextFrame();
}

// --- SettingsScript ---

void SettingsScript::OnStart() {
    if (dropdown && Renderer::Find()) dropdown->SetValue(Graphics().GetQuality(), false);
}

void SettingsScript::ChangeLevel() {
    if (!dropdown || !Renderer::Find()) return;
    // The dropdown's value serves both as the quality level and as the index into qualityLevels,
    // so the two must keep the same order. A value without an entry changes nothing.
    const int level = dropdown->GetValue();
    if (level < 0 || level >= static_cast<int>(qualityLevels.size())) return;
    Graphics().SetQuality(level);
    Graphics().SetQualitySettings(qualityLevels[static_cast<std::size_t>(level)]);
}

// --- ServerTester ---

void ServerTester::OnStart() { Forget(WaitForSignIn()); }

// Signs in when needed, then looks for the session token once a second. The request itself is left
// to OnUpdate, which the flag sets off.
Task<> ServerTester::WaitForSignIn() {
    if (!CloudServices::Exists() || !CloudServices::Current().IsSignedIn()) {
        co_await AnonymousAuthentication::instance()->Initialize();
    }
    while (!CloudServices::Current().SessionTokenExists()) co_await WaitSeconds(1);
    requestToBePerformed = true;
}

void ServerTester::OnUpdate() {
    if (!requestToBePerformed) return;
    // Cleared before sending, so that the following frames do not register again while the reply
    // is pending.
    requestToBePerformed = false;
    UserCreateModel model;
    model.Nickname = fmt::format("test{}", Random::Shared().Range(1, 10'000'000));
    model.UnityId = CloudServices::Current().GetPlayerId();
    Report("PREPARED: " + model.UnityId + " | " + model.Nickname);
    UsersApiService::RegisterUser(
        model,
        [this](const std::optional<UserViewModel>& user) {
            // A reply that carries no user is reported as id 0.
            Report(fmt::format("RECEIVED PLAYER ID: {}", user ? user->Id : 0));
        },
        [this](const RequestError& error) { Report(fmt::format("The test registration failed: {}", error.what())); },
        GetGuard());
}

void ServerTester::Report(std::string line) {
    Log::Info("{}", line);
    if (status) status->SetText(std::move(line));
}

// --- AdditiveScenesTest ---

void AdditiveScenesTest::OnStart() {
    // Index 0 means Level; any other result, including -1 for a scene that is not listed, counts
    // as UnderwaterLevel.
    curSceneType = DeveloperBuild::IndexOf(Engine::Current().GetScenes().GetActive().GetName()) == 0
                       ? SceneType::Level
                       : SceneType::UnderwaterLevel;
}

void AdditiveScenesTest::OnUpdate() {
    const InputSystem& input = Input();
    if (input.WasKeyPressed(KeyOf('i'))) LoadLevel();
    if (input.WasKeyPressed(KeyOf('o'))) LoadUnderwaterLevel();
    if (input.WasKeyPressed(KeyOf('p'))) ActivateLoaded();
}

void AdditiveScenesTest::LoadLevel() { LoadAdditive(SceneType::Level); }
void AdditiveScenesTest::LoadUnderwaterLevel() { LoadAdditive(SceneType::UnderwaterLevel); }

void AdditiveScenesTest::LoadAdditive(SceneType type) {
    // The flag stays set from here until FinishSwap ends, so a scene that is loaded but not yet
    // activated also blocks another load.
    if (isLoadingLevel) return;
    const AssetReferenceScene& key = DeveloperBuild::Scenes()[static_cast<std::size_t>(type)];
    SceneManager& scenes = Engine::Current().GetScenes();
    if (scenes.FindByName(key.key)) return;
    // The last argument holds the scene back from activation until ActivateLoaded allows it.
    asyncLoad = scenes.Load(key, LoadMode::Additive, false);
    isLoadingLevel = true;
}

void AdditiveScenesTest::ActivateLoaded() {
    // Once activation is allowed, further presses return here, so FinishSwap starts once for each
    // load.
    if (!asyncLoad || asyncLoad->IsActivationAllowed()) return;
    asyncLoad->AllowActivation();
    Forget(FinishSwap(asyncLoad));
}

Task<> AdditiveScenesTest::FinishSwap(std::shared_ptr<SceneLoad> load) {
    co_await load->GetTask();
    SceneManager& scenes = Engine::Current().GetScenes();
    std::size_t index = 0;
    // curSceneType still names the scene being left. From Level, index 0 picks the old scene to
    // unload, and the type flips to UnderwaterLevel at the end.
    switch (curSceneType) {
        case SceneType::Level: index = 0; break;
        case SceneType::UnderwaterLevel: index = 1; break;
        default: throw std::invalid_argument("Invalid scene type");
    }
    // The other scene may have gone by another way meanwhile.
    if (Scene* old = scenes.FindByName(DeveloperBuild::Scenes()[index].key)) {
        // The new scene becomes the active one before the old is unloaded, so the active scene is
        // not the one being removed.
        scenes.SetActive(*scenes.FindByName(load->GetKey().key));
        co_await scenes.Unload(*old);
    }
    // Reset after the unload has finished, so no new load can begin while the old scene is still
    // going.
    asyncLoad = nullptr;
    isLoadingLevel = false;
    curSceneType = curSceneType == SceneType::Level ? SceneType::UnderwaterLevel : SceneType::Level;
}

// --- ReloadScene ---

void ReloadScene::OnCreate() {
    // The one of its own interface: while two scenes are loaded in a swap, each has one.
    Object* root = &GetObject();
    while (root->GetParent()) root = root->GetParent();
    if (Object* slot = root->FindDescendant("CanvasUnderWater")) {
        GetObject().SetParent(slot);
        // Both positions are relative to the parent, so they are reset after the move to the slot.
        GetObject().SetLocalPosition(Vec3{0});
        if (auto* rect = GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, 0});
    }
}

void ReloadScene::ReloadCurrentScene() {
    SceneManager& scenes = Engine::Current().GetScenes();
    const int index = std::max(0, DeveloperBuild::IndexOf(scenes.GetActive().GetName()));
    const int count = static_cast<int>(DeveloperBuild::Scenes().size());
    // Steps to the following scene and stays on the last: with two scenes, index 0 loads 1 and
    // index 1 loads 1 again. An unlisted active scene counts as index 0.
    const int next = index + 1 == count ? index : index + 1;
    scenes.Load(DeveloperBuild::Scenes()[static_cast<std::size_t>(next)], LoadMode::Single);
}

// --- RotateObj ---

bool RotateObj::PressesHandle(Vec2 position) const {
    if (!UI_canvas || !Interface::Exists()) return false;
    const Graphic* hit = Interface::Current().HitTest(position);
    // The graphic hit must carry the tag and also belong to this canvas, so a tagged one elsewhere
    // does not start a turn.
    return hit && hit->GetObject().CompareTag("Blood") && hit->GetObject().IsChildOf(UI_canvas->GetObject());
}

void RotateObj::OnUpdate() {
    const auto& fingers = Input().GetFingers();
    if (fingers.empty() || !rectTransform) return;
    const Finger& finger = fingers.front();
    const Vec2 pivot = rectTransform->LocalToScreen({0, 0});
    const auto angleToFinger = [&] {
        // Screen y is negated so that angles grow counterclockwise with y pointing down, and the
        // factor turns radians into degrees. A finger 100 to the right of the pivot with y smaller
        // by 100 gives 45.
        return std::atan2(-(finger.position.y - pivot.y), finger.position.x - pivot.x) * 57.29578f;
    };
    if (finger.phase == FingerPhase::Began) {
        if (!PressesHandle(finger.position)) return;
        isClicked = true;
        if (cube) cube->SetActive(true);
        // Remembers the gap between object and finger so the object does not jump when grabbed: at
        // 30 degrees with the finger at 45 the offset is -15, and moving the finger to 90 turns
        // the object to 75.
        angleOffset = GetObject().GetLocalEulerAngles().z - angleToFinger();
        return;
    }
    // A drag counts only if it began on the handle; after that the finger may leave it and the
    // turning goes on.
    if (!isClicked) return;
    if (finger.phase == FingerPhase::Ended) {
        isClicked = false;
        if (cube) cube->SetActive(false);
        return;
    }
    const Vec3 turn = GetObject().GetLocalEulerAngles();
    GetObject().SetLocalEulerAngles({turn.x, turn.y, angleToFinger() + angleOffset});
    Log::Info("Finger at {}, {}; pivot at {}, {}", finger.position.x, finger.position.y, pivot.x, pivot.y);
}

}  // namespace sw
