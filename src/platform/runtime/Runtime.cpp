#include "platform/runtime/Runtime.h"

#include <stdexcept>

#include "platform/math/Random.h"

namespace sw {
namespace {

Runtime* current = nullptr;

Clock MakeClock(const RuntimeOptions& options) {
    return options.simulatedStart ? Clock(*options.simulatedStart) : Clock();
}

}  // namespace

Runtime::Runtime(RuntimeOptions chosen) : options(std::move(chosen)), clock(MakeClock(options)), previous(current) {
    current = this;
    engine.SetClock(clock);
    if (options.seed != 0) Random::Shared().Seed(options.seed);
    engine.AddModule(interface);
    interface.SetScreenSize(Vec2(options.windowSize));
}

Runtime::~Runtime() { current = previous; }

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("The game is not running");
    return *current;
}

void Runtime::Frame(double seconds, bool) { engine.Frame(seconds); }

int Runtime::Run() {
    while (!engine.QuitRequested()) Frame(1.0 / 60, true);
    return 0;
}

void Runtime::TouchDown(int finger, Vec2 position) { interface.PointerDown(finger, position); }
void Runtime::TouchMove(int finger, Vec2 position) { interface.PointerMove(finger, position); }
void Runtime::TouchUp(int finger, Vec2 position) { interface.PointerUp(finger, position); }
void Runtime::Pause(bool paused) { engine.SetPaused(paused); }

}  // namespace sw
