#include <filesystem>

#include <benchmark/benchmark.h>

#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Kit.h"

namespace sw {
namespace {

class Drifter : public Component {
protected:
    void OnUpdate() override {
        Object& object = GetObject();
        object.SetLocalPosition(object.GetLocalPosition() + Vec3{0.1f, 0, 0.2f} * Time().deltaTime);
    }
};

// A list of a hundred rows, each a panel with an icon and two texts, in a scrolling list on a canvas.
void BuildList() {
    ui::LabelStyle label;
    label.text.size = 32;
    ui::Element list = ui::ScrollList("List", 12, 16);
    list.Anchor(Anchor::kCenter).Size(900, 900);
    Object& screen = ui::Screen("Screen").Add(std::move(list)).Build();
    Object& content = *screen.FindDescendant("Content");
    for (int i = 0; i < 100; ++i) {
        ui::Panel(fmt::format("Row{}", i), {Rgb(0x16606F), Rgb(0x0E4450), 20})
            .Preferred(-1, 110)
            .Row(20, 16)
            .Add(ui::Panel("Icon", {Rgb(0xF2A93B), std::nullopt, 30}).Preferred(72, 72),
                 ui::Literal("Name", fmt::format("Row number {}", i), label).Preferred(420, 60),
                 ui::Literal("Value", fmt::format("{} kg", i * 3), label).Preferred(160, 60))
            .Build(&content);
    }
}

// One frame of a busy game, without drawing: 2,000 components with an update hook, 500 tweens and the layout of a
// hundred-row list. The budget is a millisecond.
void BusyFrameWithoutDrawing(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("stillwater-bench-{}", getpid());
    {
        Runtime runtime({.headless = true, .dataDirectory = folder});
        Engine& engine = runtime.GetEngine();
        for (int i = 0; i < 2000; ++i) engine.CreateObject("drifter").AddComponent<Drifter>();
        for (int i = 0; i < 500; ++i) {
            Object& object = engine.CreateObject("tweened");
            Tween::LocalMove(object, {static_cast<float>(i), 1, 0}, 1).SetLoops(-1, LoopType::Yoyo);
        }
        BuildList();
        for (int i = 0; i < 3; ++i) runtime.Frame(1.0 / 60, false);
        for (auto _ : state) runtime.Frame(1.0 / 60, false);

        runtime.Frame(1.0 / 60, true);
        state.counters["listDrawCalls"] = runtime.GetRenderer().GetStats().drawCalls;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BusyFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sw
