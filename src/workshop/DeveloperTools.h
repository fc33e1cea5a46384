#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "platform/async/Routine.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"

namespace sw {

class Dropdown;
class RectTransform;
class SceneLoad;
class Text;

// The scenes that the developer tools load by number, in the order of their numbers.
struct DeveloperBuild {
    static const std::vector<AssetReferenceScene>& Scenes();
    // The number of a scene, or -1 when it has none.
    static int IndexOf(const std::string& key);
};

// Lets the game draw as fast as it can: no frame-rate cap and no waiting for the screen's refresh.
class SetTargetFrameRate : public Component {
public:
    int targetFrameRate = 300;

protected:
    void OnStart() override;
};

// Shows the smoothed frame time and rate at the top left, coloured by the rate; one is kept across scene loads.
class FPSDisplay : public Component {
public:
    Ref<Text> label;
    Ref<RectTransform> rectangle;
    float deltaTime = 0;
    Color good = Rgb(0x00FF00), fair{0.949f, 1, 0}, poor{1, 0.647f, 0}, bad = Rgb(0xFF0000);

    static FPSDisplay* Instance() { return instance; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    static inline FPSDisplay* instance = nullptr;
};

// Loads a scene of the build by number or by name, in single mode.
class SceneLoader : public Component {
public:
    void LoadScene(int levelIndex);
    void LoadSceneByName(const std::string& name);
    Routine LoadSceneAsynchronously(int levelIndex);
};

// Chooses the graphics quality from a drop-down.
class SettingsScript : public Component {
public:
    Ref<Dropdown> dropdown;
    std::vector<QualitySettings> qualityLevels;

    void ChangeLevel();

protected:
    void OnStart() override;
};

// Signs in, then registers a made-up test player with the game server and logs what comes back.
class ServerTester : public Component {
public:
    bool requestToBePerformed = false;
    Ref<Text> status;  // shows the last line logged

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Task<> WaitForSignIn();
    void Report(std::string line);
};

// Swaps the level and its underwater scene additively: I or O loads one with its activation held, P lets it in and
// unloads the other. It outlives the scenes it swaps.
class AdditiveScenesTest : public Component {
public:
    enum class SceneType { Level = 0, UnderwaterLevel = 1 };
    SceneType curSceneType = SceneType::Level;
    bool isLoadingLevel = false;
    std::shared_ptr<SceneLoad> asyncLoad;

    void LoadLevel();
    void LoadUnderwaterLevel();
    // What P does.
    void ActivateLoaded();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void LoadAdditive(SceneType type);
    Task<> FinishSwap(std::shared_ptr<SceneLoad> load);
};

// Loads the next scene of the build, or the same one again when it is the last.
class ReloadScene : public Component {
public:
    Ref<Object> canvas;
    void ReloadCurrentScene();

protected:
    void OnCreate() override;
};

// Turns an object about its z axis by dragging a finger around it, from a press on the element tagged "Blood".
class RotateObj : public Component {
public:
    Ref<Canvas> UI_canvas;             // whose element tagged "Blood" starts a drag
    Ref<RectTransform> rectTransform;  // the dial's element, which turns about its pivot
    Ref<Object> cube;                  // shown while dragging
    bool isClicked = false;

protected:
    void OnUpdate() override;

private:
    // Whether the topmost element of the canvas under the point is tagged as the handle.
    bool PressesHandle(Vec2 position) const;

    float angleOffset = 0;
};

}  // namespace sw
