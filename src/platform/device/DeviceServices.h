#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// What the game asks of the device it runs on: vibration, the system browser, the size of the memory.
class DeviceServices {
public:
    DeviceServices();
    ~DeviceServices();
    DeviceServices(const DeviceServices&) = delete;
    DeviceServices& operator=(const DeviceServices&) = delete;

    static DeviceServices& Current();
    static bool Running();

    // A short buzz, through SDL's haptic device when there is one; without one, a note in the log. Counted either
    // way.
    void Vibrate();
    bool HasVibrator() const { return haptic != nullptr; }
    int GetVibrationCount() const { return vibrations; }

    // Opens a web address in the system browser, through SDL_OpenURL: never a shell. Only http and https
    // addresses are opened; an empty one, or any other, opens nothing and says so in the log. True when the
    // address was handed on.
    bool OpenUrl(std::string_view address);
    const std::vector<std::string>& GetOpenedUrls() const { return opened; }
    // Replaces SDL_OpenURL, so that the driver and tests start no browser. The checks above still come first.
    void SetUrlOpener(std::function<bool(const std::string&)> opener);

    // The machine's memory in megabytes, as SDL reports it.
    static int GetSystemMemoryMegabytes();

private:
    void* haptic = nullptr;
    bool hapticSystem = false;
    int vibrations = 0;
    std::vector<std::string> opened;
    std::function<bool(const std::string&)> urlOpener;
    DeviceServices* previous = nullptr;
};

// The device of the running game.
inline DeviceServices& Device() { return DeviceServices::Current(); }

}  // namespace sw
