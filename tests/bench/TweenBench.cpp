#include <benchmark/benchmark.h>

#include "platform/scene/Engine.h"
#include "platform/tween/Tweens.h"

namespace sw {
namespace {

// A component that does a little work every frame, as most game components do.
class Drifter : public Component {
public:
    Vec3 velocity{0.1f, 0, 0.2f};

protected:
    void OnUpdate() override {
        Object& object = GetObject();
        object.SetLocalPosition(object.GetLocalPosition() + velocity * Time().deltaTime);
    }
};

// One frame of a busy scene: 2,000 components with an update hook and 500 running tweens of every common kind.
void TweensAndComponentsInOneFrame(benchmark::State& state) {
    Engine engine;
    Tweens tweens{engine};
    for (int i = 0; i < 2000; ++i) engine.CreateObject("drifter").AddComponent<Drifter>();
    std::vector<float> alphas(100, 1.f);
    for (int i = 0; i < 100; ++i) {
        Object& object = engine.CreateObject("tweened");
        const float f = static_cast<float>(i);
        Tween::LocalMove(object, {f, 1, 0}, 1 + f / 100).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        Tween::Scale(object, 1.5f, 0.7f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
        Tween::LocalRotate(object, {0, 360, 0}, 2, RotateMode::FastBeyond360).SetLoops(-1).SetEase(Ease::Linear);
        Tween::Fade(
            object, [&alphas, i] { return alphas[i]; }, [&alphas, i](float alpha) { alphas[i] = alpha; }, 0, 0.5f)
            .SetLoops(-1, LoopType::Yoyo);
        Tween::PunchPosition(engine.CreateObject("punched"), {0, 0.5f, 0}, 0.8f).SetLoops(-1);
    }
    engine.Frame(1.0 / 60);
    for (auto _ : state) engine.Frame(1.0 / 60);
    state.counters["tweens"] = static_cast<double>(tweens.Count());
}
BENCHMARK(TweensAndComponentsInOneFrame)->Unit(benchmark::kMicrosecond);

// The lure's steering: four tweens remade at every physics step, each replacing the last of its property.
void ReplacedTweensPerStep(benchmark::State& state) {
    Engine engine;
    Tweens tweens{engine};
    Object& lure = engine.CreateObject("lure");
    float blend = 0;
    for (auto _ : state) {
        Tween::LocalMove(lure, {0, -0.01f, -0.01f}, 100000).Replace();
        Tween::LocalRotate(lure, {-10, 0, -46}, 1).Replace();
        Tween::Scale(lure, 1.5f, 1).Replace();
        Tween::To(
            lure, [&] { return blend; }, [&](float value) { blend = value; }, 1.1f, 0.75f)
            .SetProperty("yAxis")
            .Replace();
        engine.Frame(0.02);
    }
    state.counters["tweens"] = static_cast<double>(tweens.Count());
}
BENCHMARK(ReplacedTweensPerStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sw
