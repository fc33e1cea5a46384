/*
 * Picks the quality level and frame rate from saved settings at creation and passes later changes
 * on. Levels go through two connectable functions, one reading the level and one applying it;
 * until they are connected, a kept number stands in for both.
 */
#include "core/util/QualityManager.h"

#include "platform/device/DeviceServices.h"
#include "platform/storage/LocalSave.h"

namespace sw {
namespace {

int keptLevel = 0;
std::function<int()> currentLevel;
std::function<void(int)> applyLevel;

void ApplyQuality(int level) {
    // Setting the level already in force does nothing, so the apply function runs only on a real
    // change.
    if (QualityManager::GetQualityLevel() == level) return;
    // Expensive changes such as anti-aliasing wait for the next occasion rather than stall the frame.
    keptLevel = level;
    if (applyLevel) applyLevel(level);
}

}  // namespace

void QualityManager::ConnectQualityLevel(std::function<int()> current, std::function<void(int)> apply) {
    currentLevel = std::move(current);
    applyLevel = std::move(apply);
}

int QualityManager::GetQualityLevel() { return currentLevel ? currentLevel() : keptLevel; }

QualityTypes QualityManager::DefaultQualityForMemory(int megabytes) {
    // Both bounds are inclusive: 4096 gives Standard, 4097 gives Balanced.
    if (megabytes <= 2048) return QualityTypes::Performance;
    if (megabytes <= 4096) return QualityTypes::Standard;
    return QualityTypes::Balanced;
}

int QualityManager::GetValueForSetting(SettingsType settingType) {
    switch (settingType) {
        case SettingsType::FPSLimit: return Saves().GetInt(FPS_LIMIT_KEY, kDefaultFrameRate);
        case SettingsType::GraphicsQuality: {
            // Performance is saved as 0, so the key's presence is tested rather than its value.
            // The default by memory is not saved; it is worked out anew at each call until a
            // choice is stored.
            if (Saves().Has(GRAPHICS_QUALITY_KEY)) return Saves().GetInt(GRAPHICS_QUALITY_KEY);
            return static_cast<int>(DefaultQualityForMemory(DeviceServices::GetSystemMemoryMegabytes()));
        }
        default: return 0;
    }
}

void QualityManager::SetQualityLevel(QualityTypes qualityType) { ApplyQuality(static_cast<int>(qualityType)); }

void QualityManager::SetTargetFrameRate(int frameRate) {
    Engine& engine = Engine::Current();
    engine.SetVerticalSync(false);
    engine.SetTargetFrameRate(frameRate);
}

void QualityManager::OnCreate() {
    // The object is made persistent first, then quality and frame rate are applied from the saves.
    Engine::Current().MakePersistent(GetObject());
    ApplyQuality(GetValueForSetting(SettingsType::GraphicsQuality));
    SetTargetFrameRate(GetValueForSetting(SettingsType::FPSLimit));
}

}  // namespace sw
