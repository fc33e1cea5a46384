/*
 * Lets the game buzz the device, open web addresses and read the memory size through SDL. The
 * constructor registers the object as the current one and tries to get a rumble device; the
 * destructor gives both back. Because each object remembers the one it replaced, nested objects
 * must be destroyed in reverse order of creation. An address passes Refusal first, then the
 * replaceable opener, and is recorded only if the opener accepts it.
 */
#include "platform/device/DeviceServices.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>

#include "common/Log.h"

namespace sw {
namespace {

DeviceServices* current = nullptr;

constexpr float kVibrationStrength = 0.75f;
constexpr Uint32 kVibrationMilliseconds = 400;

bool StartsWith(std::string_view text, std::string_view prefix) {
    // The size test must come first, since std::equal reads as many characters of the text as the
    // prefix has.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts matter: std::tolower is undefined for negative values, which a plain
               // char can hold.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Why an address may not be opened, or null when it may.
const char* Refusal(std::string_view address) {
    std::string_view rest;
    if (StartsWith(address, "https://")) {
        rest = address.substr(8);
    } else if (StartsWith(address, "http://")) {
        rest = address.substr(7);
    } else {
        return "only http and https addresses are opened";
    }
    if (rest.empty() || rest.front() == '/') return "it names no host";
    const bool blank = std::ranges::any_of(address, [](char each) {
        const auto code = static_cast<unsigned char>(each);
        return code <= 0x20 || code == 0x7F;
    });
    if (blank) return "it holds spaces or control characters";
    return nullptr;
}

}  // namespace

DeviceServices::DeviceServices() : previous(current) {
    current = this;
    urlOpener = [](const std::string& address) {
        if (SDL_OpenURL(address.c_str()) == 0) return true;
        Log::Warning("The browser did not open {}: {}", address, SDL_GetError());
        return false;
    };
    // Without haptics the object still works: haptic stays null and Vibrate only counts and logs.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) < 0) return;
    hapticSystem = true;
    if (SDL_NumHaptics() <= 0) return;
    SDL_Haptic* device = SDL_HapticOpen(0);
    if (device && SDL_HapticRumbleInit(device) == 0) {
        haptic = device;
    } else if (device) {
        // A device that opens but cannot rumble is closed at once, so a non-null haptic is ready
        // to play.
        SDL_HapticClose(device);
    }
}

DeviceServices::~DeviceServices() {
    // The device is closed before its subsystem quits.
    if (haptic) SDL_HapticClose(static_cast<SDL_Haptic*>(haptic));
    if (hapticSystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    current = previous;
}

DeviceServices& DeviceServices::Current() {
    if (!current) throw std::logic_error("No device services are running");
    return *current;
}

bool DeviceServices::Running() { return current != nullptr; }

void DeviceServices::Vibrate() {
    ++vibrations;
    if (!haptic) {
        Log::Info("A vibration, with nothing to feel it");
        return;
    }
    if (SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(haptic), kVibrationStrength, kVibrationMilliseconds) < 0) {
        Log::Warning("The device did not vibrate: {}", SDL_GetError());
    }
}

bool DeviceServices::OpenUrl(std::string_view address) {
    if (address.empty()) {
        Log::Warning("No web address is set: nothing was opened");
        return false;
    }
    if (const char* reason = Refusal(address)) {
        Log::Warning("The web address \"{}\" was not opened: {}", address, reason);
        return false;
    }
    // SDL_OpenURL needs a terminated string, which a string_view does not promise.
    std::string text(address);
    if (!urlOpener(text)) return false;
    opened.push_back(std::move(text));
    return true;
}

void DeviceServices::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    // An empty function is ignored, so OpenUrl can call urlOpener without a check.
    if (opener) urlOpener = std::move(opener);
}

int DeviceServices::GetSystemMemoryMegabytes() { return SDL_GetSystemRAM(); }

}  // namespace sw
