/*
 * Connects the settings page's controls to saved values and to the systems they affect. A click
 * runs the setting's action, which applies and saves the value, and then the controller redraws
 * its buttons. Sound and music pass through the single SoundVolumeManager, which turns a linear
 * level into mixer decibels and also loads the saved switches by itself. Yes/no settings are saved
 * as booleans that count as on when absent, while quality and frame rate are saved as integers.
 */
#include "screens/settings/Settings.h"

#include <algorithm>

#include "platform/assets/AssetCatalog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/DeviceServices.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/storage/LocalSave.h"
#include "screens/consent/PlayerConsentPopup.h"

namespace sw {
namespace {

// Only the yes/no settings have a key here. For other types the null makes reading answer true and
// writing do nothing. Changing a key would lose the players' saved choice.
const char* KeyOf(SettingsType type) {
    switch (type) {
        case SettingsType::Sound: return SoundVolumeManager::SOUND_KEY;
        case SettingsType::Music: return SoundVolumeManager::MUSIC_KEY;
        case SettingsType::Vibrations: return SettingsMainController::VIBRATIONS_KEY;
        case SettingsType::WeightUnit: return "WEIGHT_UNIT";
        default: return nullptr;
    }
}

}  // namespace

// --- SoundVolumeManager ---

void SoundVolumeManager::OnCreate() {
    // A surplus copy stops here, before it can become persistent or set the mixer's levels.
    if (!InstanceCheck()) return;
    if (useDontDestroyOnLoad) {
        GetObject().SetParent(nullptr);
        Engine::Current().MakePersistent(GetObject());
    }
    LoadAudioMixerSavedData();
}

bool SoundVolumeManager::InstanceCheck() {
    if (Instance && Instance.Get() != this) {
        isGoingToDelete = true;
        Engine::Current().Destroy(GetObject());
        return false;
    }
    Instance = *this;
    return true;
}

void SoundVolumeManager::OnDestroy() {
    // A surplus copy is destroyed while the first one lives on, so only the registered instance
    // may clear the reference.
    if (Instance.Get() == this) Instance = nullptr;
}

void SoundVolumeManager::LoadAudioMixerSavedData() {
    SetVolumeSounds(Saves().GetBool(SOUND_KEY, true) ? 1.f : 0.f);
    SetVolumeMusic(Saves().GetBool(MUSIC_KEY, true) ? 1.f : 0.f);
}

// The share is the distance from full level. With the lowest level at -60 and no offset, 1 gives 0
// dB, 0.5 gives -30 and 0 reaches -60, which is replaced by -80. Levels above 1 count as 1 and
// negative ones as 0. The offset is not added to silence, so it cannot make a muted channel
// audible.
float SoundVolumeManager::ToDecibels(float volumeLinear, float offsetDb) const {
    const float share = volumeLinear >= 0 ? 1 - std::min(volumeLinear, 1.f) : 1;
    const float decibels = share * lowestVolumeDb;
    return decibels <= lowestVolumeDb ? kSilentDb : decibels + offsetDb;
}

void SoundVolumeManager::SetVolume(const std::string& parameter, float volumeLinear, float offsetDb) const {
    // An assigned mixer comes first, then the game's own if it is running. With neither, the level
    // is dropped and not remembered here.
    AudioSystem* mixer = audioMixer ? audioMixer : AudioSystem::Running() ? &Audio() : nullptr;
    if (mixer) mixer->SetParameter(parameter, ToDecibels(volumeLinear, offsetDb));
}

// --- The switches ---

void SettingsYesNoButton::Initialize(std::function<void()> onClickAction, bool state) {
    if (button) {
        Listen(button->onClick, [action = std::move(onClickAction)] {
            // The action runs before the click, so a sound switch has already been applied when
            // the click is played.
            action();
            PlayClick();
        });
    }
    SetState(state);
}

void SettingsYesNoButton::SetState(bool state) {
    if (buttonImage) {
        const Sprite& sprite = state ? activeSprite : inActiveSprite;
        // Without a sprite for the state the current picture stays, and the colour alone shows the
        // choice.
        if (sprite) buttonImage->SetSprite(sprite);
        buttonImage->color = state ? activeColor : inActiveColor;
    }
    if (buttonText) buttonText->color = state ? activeTextColor : inActiveTextColor;
}

// The no button always gets the opposite state, so exactly one of the pair looks chosen. A click
// does not redraw them; the yes and no actions must lead to OnNewState.
void SettingsYesNoController::Initialize(std::function<void()> yesAction, std::function<void()> noAction, bool active) {
    if (yesButton) yesButton->Initialize(std::move(yesAction), active);
    if (noButton) noButton->Initialize(std::move(noAction), !active);
}

void SettingsYesNoController::OnNewState(bool newState) {
    if (yesButton) yesButton->SetState(newState);
    if (noButton) noButton->SetState(!newState);
}

void SettingsGroupButton::Initialize(std::function<void(int)> action) {
    if (!button) return;
    Listen(button->onClick, [this, action = std::move(action)] {
        // The value is read at the click, so a later change of argumentValue still counts.
        action(argumentValue);
        PlayClick();
    });
}

void SettingsGroupButton::SetState(int currentValue) {
    if (canvasGroup) canvasGroup->alpha = currentValue == argumentValue ? activeAlpha : inactiveAlpha;
}

// Each button gets its own copy of the action. After it has run, the whole row is redrawn, so the
// previous choice fades. A current value that matches no button leaves them all faint.
void SettingsGroupController::Initialize(std::function<void(int)> action, int currentValue) {
    for (const auto& button : groupButtons) {
        if (!button) continue;
        button->Initialize([this, action](int value) {
            action(value);
            OnNewState(value);
        });
    }
    OnNewState(currentValue);
}

void SettingsGroupController::OnNewState(int currentValue) {
    for (const auto& button : groupButtons) {
        if (button) button->SetState(currentValue);
    }
}

// --- SettingsMainController ---

bool SettingsMainController::GetSettingsValue(SettingsType settingsType) {
    const char* key = KeyOf(settingsType);
    return key ? Saves().GetBool(key, true) : true;
}

void SettingsMainController::SetSettingsValue(SettingsType settingsType, bool value) {
    if (const char* key = KeyOf(settingsType)) Saves().SetBool(key, value);
}

void SettingsMainController::ToggleSound(bool value) {
    if (SoundVolumeManager::Instance) SoundVolumeManager::Instance->SetVolumeSounds(value ? 1.f : 0.f);
    // Saved even without a manager, so that the choice is applied when one is created and loads
    // the saved switches.
    SetSettingsValue(SettingsType::Sound, value);
}

void SettingsMainController::ToggleMusic(bool value) {
    if (SoundVolumeManager::Instance) SoundVolumeManager::Instance->SetVolumeMusic(value ? 1.f : 0.f);
    SetSettingsValue(SettingsType::Music, value);
}

// The number is both cast to QualityTypes and saved as it is, so a quality button's argumentValue
// must be the number of a QualityTypes value.
void SettingsMainController::SetQualityLevel(int qualityLevel) {
    if (QualityManager* quality = QualityManager::instance()) {
        quality->SetQualityLevel(static_cast<QualityTypes>(qualityLevel));
    }
    Saves().SetInt(QualityManager::GRAPHICS_QUALITY_KEY, qualityLevel);
}

void SettingsMainController::SetFrameRate(int frameRate) {
    if (QualityManager* quality = QualityManager::instance()) quality->SetTargetFrameRate(frameRate);
    Saves().SetInt(QualityManager::FPS_LIMIT_KEY, frameRate);
}

// Gives both buttons one shared routine that applies the state and then redraws the pair. With
// applyNow the saved value is applied even if the page has no controller for it.
void SettingsMainController::InitializeSwitch(SettingsYesNoController* controller, SettingsType type,
                                              std::function<void(bool)> apply, bool applyNow) {
    const bool value = GetSettingsValue(type);
    if (controller) {
        const auto choose = [controller, apply](bool state) {
            apply(state);
            controller->OnNewState(state);
        };
        controller->Initialize([choose] { choose(true); }, [choose] { choose(false); }, value);
    }
    if (applyNow) apply(value);
}

void SettingsMainController::OnCreate() {
    // Sound and music are applied at once to bring the mixer in line, which also writes the
    // default on if nothing was saved. Vibrations and weight unit are only saved values, so
    // applying them now would just write back what was read.
    InitializeSwitch(soundUIController.Get(), SettingsType::Sound, ToggleSound, true);
    InitializeSwitch(musicUIController.Get(), SettingsType::Music, ToggleMusic, true);
    InitializeSwitch(
        vibrationsUIController.Get(), SettingsType::Vibrations,
        [](bool value) { SetSettingsValue(SettingsType::Vibrations, value); }, false);
    InitializeSwitch(
        weightUnitController.Get(), SettingsType::WeightUnit,
        [](bool value) { SetSettingsValue(SettingsType::WeightUnit, value); }, false);
    if (graphicsQualityController) {
        graphicsQualityController->Initialize(SetQualityLevel,
                                              QualityManager::GetValueForSetting(SettingsType::GraphicsQuality));
    }
    if (fpsLimitController) {
        fpsLimitController->Initialize(SetFrameRate, QualityManager::GetValueForSetting(SettingsType::FPSLimit));
    }
}

void SettingsMainController::RulesButtonEventHandler() {
    PlayClick();
    if (DeviceServices::Running()) DeviceServices::Current().OpenUrl(termsOfServiceUrl);
}

// The popup is made anew on each press. An unset template or a failed load ends the task after the
// click sound, with nothing shown.
Task<> SettingsMainController::PrivacyPolicyButtonEventHandler() {
    PlayClick();
    if (!playerConsentTemplate) co_return;
    const Ref<Object> popup = co_await AssetCatalog::Current().Instantiate(playerConsentTemplate);
    if (!popup) co_return;
    if (auto* consent = popup->GetComponentInChildren<PlayerConsentPopup>(true)) consent->ShowPlayerConsentPopup();
}

}  // namespace sw
