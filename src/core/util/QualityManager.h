#pragma once

#include <functional>

#include "core/util/Singleton.h"

namespace sw {

// What the settings screen sets; here it selects which saved value is asked for.
enum class SettingsType { Sound = 0, Music = 1, Vibrations = 2, WeightUnit = 3, GraphicsQuality = 4, FPSLimit = 5 };

// The graphics qualities, by the index of the engine's quality level.
enum class QualityTypes { Performance = 0, Standard = 1, Balanced = 2, Epic = 3 };

// Applies the saved graphics quality and frame-rate limit when it is created, and the settings screen's changes
// after; the settings screen saves them. It outlives scene loads.
class QualityManager : public Singleton<QualityManager> {
public:
    static constexpr const char* GRAPHICS_QUALITY_KEY = "GRAPHICS_QUALITY";
    static constexpr const char* FPS_LIMIT_KEY = "FPS_LIMIT";
    static constexpr int kDefaultFrameRate = 30;

    // The saved value of a setting: the frame-rate limit (30 when unsaved), the graphics quality (by the memory of
    // the device when unsaved), 0 for any other.
    static int GetValueForSetting(SettingsType settingType);
    // By megabytes of memory: up to 2048 Performance, up to 4096 Standard, more Balanced; never Epic.
    static QualityTypes DefaultQualityForMemory(int megabytes);
    void SetQualityLevel(QualityTypes qualityType);
    void SetTargetFrameRate(int frameRate);

    // Where quality levels take effect: the renderer connects its level here. Unconnected, the level is only kept.
    static void ConnectQualityLevel(std::function<int()> current, std::function<void(int)> apply);
    static int GetQualityLevel();

private:
    void OnCreate() override;
};

}  // namespace sw
