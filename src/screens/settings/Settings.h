#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/AssetKey.h"
#include "core/util/QualityManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

namespace sw {

class AudioSystem;

// Maps the sound and music switches to decibels of the mixer, and applies the saved switches when the game starts.
// One lives for the whole game; a later copy removes itself.
class SoundVolumeManager : public Component {
public:
    static constexpr const char* SOUND_KEY = "SOUND";
    static constexpr const char* MUSIC_KEY = "MUSIC";
    static constexpr float kSilentDb = -80;
    static inline Ref<SoundVolumeManager> Instance;

    AudioSystem* audioMixer = nullptr;  // whose levels are set; the game's own when left empty
    float lowestVolumeDb = -60;         // the quietest audible level
    std::string parameterNameMaster = "MasterPrivateVolume";
    float volumeOffsetDbMaster = 0;
    std::string parameterNameSounds = "SoundsVolume";
    float volumeOffsetDbSounds = 0;
    std::string parameterNameMusic = "MusicVolume";
    float volumeOffsetDbMusic = 0;
    bool useDontDestroyOnLoad = true;
    bool isGoingToDelete = false;

    void LoadAudioMixerSavedData();
    // Linear levels, 0 silent to 1 full.
    void SetVolumeMaster(float volumeLinear) { SetVolume(parameterNameMaster, volumeLinear, volumeOffsetDbMaster); }
    void SetVolumeSounds(float volumeLinear) { SetVolume(parameterNameSounds, volumeLinear, volumeOffsetDbSounds); }
    void SetVolumeMusic(float volumeLinear) { SetVolume(parameterNameMusic, volumeLinear, volumeOffsetDbMusic); }
    // The decibels of a linear level: a straight line from the lowest level to 0, and silence at 0 or below.
    float ToDecibels(float volumeLinear, float offsetDb) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The first one becomes the instance; a later one marks itself for deletion, goes, and answers false.
    bool InstanceCheck();
    void SetVolume(const std::string& parameter, float volumeLinear, float offsetDb) const;
};

// One button of a yes/no pair: it looks chosen or not.
class SettingsYesNoButton : public Component {
public:
    Ref<Button> button;
    Ref<Image> buttonImage;
    Ref<Text> buttonText;
    Color activeColor = kWhite;  // the image when chosen (a colour where a template uses no picture)
    Color inActiveColor = kWhite;
    Sprite activeSprite;
    Sprite inActiveSprite;
    Color activeTextColor = kWhite;
    Color inActiveTextColor = kWhite;

    void Initialize(std::function<void()> onClickAction, bool state);
    void SetState(bool state);
};

// A yes/no setting.
class SettingsYesNoController : public Component {
public:
    Ref<SettingsYesNoButton> yesButton;
    Ref<SettingsYesNoButton> noButton;

    void Initialize(std::function<void()> yesAction, std::function<void()> noAction, bool active);
    void OnNewState(bool newState);
};

// One value of a choice row; the chosen one is opaque, the others faint.
class SettingsGroupButton : public Component {
public:
    int argumentValue = 0;
    Ref<Button> button;
    Ref<CanvasGroup> canvasGroup;
    float activeAlpha = 1;
    float inactiveAlpha = 0.3f;

    void Initialize(std::function<void(int)> action);
    void SetState(int currentValue);
};

// A row of values of which one is chosen.
class SettingsGroupController : public Component {
public:
    std::vector<Ref<SettingsGroupButton>> groupButtons;

    void Initialize(std::function<void(int)> action, int currentValue);
    void OnNewState(int currentValue);
};

// The settings page: sound, music, vibrations and weight unit, graphics quality and frame-rate limit, each applied at
// once and kept; and the terms and privacy buttons.
class SettingsMainController : public Component {
public:
    static constexpr const char* VIBRATIONS_KEY = "VIBRATIONS";

    Ref<SettingsYesNoController> soundUIController;
    Ref<SettingsYesNoController> musicUIController;
    Ref<SettingsYesNoController> vibrationsUIController;
    Ref<SettingsYesNoController> weightUnitController;
    Ref<SettingsGroupController> graphicsQualityController;
    Ref<SettingsGroupController> fpsLimitController;
    AssetReference playerConsentTemplate;
    std::string termsOfServiceUrl;

    static bool GetSettingsValue(SettingsType settingsType);
    static void SetSettingsValue(SettingsType settingsType, bool value);
    static void ToggleSound(bool value);
    static void ToggleMusic(bool value);
    static void SetQualityLevel(int qualityLevel);
    static void SetFrameRate(int frameRate);
    void RulesButtonEventHandler();
    Task<> PrivacyPolicyButtonEventHandler();

protected:
    void OnCreate() override;

private:
    void InitializeSwitch(SettingsYesNoController* controller, SettingsType type, std::function<void(bool)> apply,
                          bool applyNow);
};

}  // namespace sw
