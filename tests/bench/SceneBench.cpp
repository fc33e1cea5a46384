// The whole game's budgets, played through the driver at 1280x720 by touch: the frames of every scene at the lowest and
// the highest quality, the start, a map change, and the memory of a long session. Each benchmark is one measurement
// whose figures are its counters; scripts/bench sets them beside the budgets.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app/drive/Driver.h"
#include "backend/Backend.h"
#include "boot/ScenesManager.h"
#include "common/Paths.h"
#include "content/boot/StartupScene.h"
#include "core/data/FishingDataSO.h"
#include "core/data/FishingEquipmentSO.h"
#include "core/data/MapSO.h"
#include "platform/data/DataLibrary.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Interface.h"
#include "platform/window/Window.h"
#include "screens/loading/LoadingScreenController.h"

namespace sw {
namespace {

using Json = nlohmann::ordered_json;
using SteadyClock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60;
constexpr int kQualities[] = {0, 3};

// The forest lake's minimap points whose nearest water is shallow and deep.
constexpr int kShallowPoint = 3;
constexpr int kDeepPoint = 2;

// Made-up players on the backend, enough that both rankings show their full hundred rows.
constexpr int kRankedPlayers = 1000;

double Seconds(SteadyClock::time_point since) {
    return std::chrono::duration<double>(SteadyClock::now() - since).count();
}

// The resident memory of the process now and at its peak, in megabytes.
std::pair<double, double> ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    double now = 0, peak = 0;
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string key;
        double kilobytes = 0;
        fields >> key >> kilobytes;
        if (key == "VmRSS:") now = kilobytes / 1024;
        if (key == "VmHWM:") peak = kilobytes / 1024;
    }
    return {now, peak};
}

FishingState CurrentState() { return Data().Get<FishingDataSO>("fishing-data").fishingStateData.GetFishingState(); }

// A veteran's game on a data folder of its own, which goes with it.
class Session {
public:
    explicit Session(int quality, int rankedPlayers = 0)
        : folder(std::filesystem::temp_directory_path() /
                 fmt::format("stillwater-scene-bench-{}-{}", getpid(), ++made)) {
        std::filesystem::remove_all(folder);
        if (rankedPlayers > 0) {
            Backend::Options backend;
            backend.dataDirectory = folder / "backend";
            backend.catalogueDirectory = AssetsDirectory() / "backend";
            operators::Seed(backend, rankedPlayers);
        }
        Start(quality);
    }
    ~Session() {
        driver.reset();
        std::filesystem::remove_all(folder);
    }

    // Ends the game, and starts it again on the same folder, as a player who comes back.
    void Stop() { driver.reset(); }
    void Start(int quality) {
        driver.reset();
        driver = std::make_unique<Driver>(Driver::Options{
            .runtime = {.windowSize = {1280, 720}, .headless = true, .quality = quality, .dataDirectory = folder},
            .account = "veteran"});
    }

    Driver& operator*() { return *driver; }
    Driver* operator->() { return driver.get(); }

    Json Run(const std::string& command) {
        Json answer = driver->Execute(command);
        if (!answer["ok"].get<bool>()) throw std::runtime_error(command + ": " + answer["error"].get<std::string>());
        return answer;
    }

    // The visible control whose path ends in that name (and shows that text, when one is given).
    std::optional<Rect> Control(std::string_view leaf, std::string_view text = {}) {
        for (const Interface::ElementInfo& element : driver->GetRuntime().GetInterface().DescribeVisible()) {
            const bool named =
                element.path.ends_with(leaf) &&
                (element.path.size() == leaf.size() || element.path[element.path.size() - leaf.size() - 1] == '/');
            if (named && (text.empty() || element.text == text)) return element.rect;
        }
        return std::nullopt;
    }

    void Tap(std::string_view leaf, std::string_view text = {}) {
        const std::optional<Rect> at = Control(leaf, text);
        if (!at) throw std::runtime_error(fmt::format("Nothing named {} {} to tap", leaf, text));
        Run(fmt::format("tap {} {}", at->x + at->width / 2, at->y + at->height / 2));
    }

private:
    static inline int made = 0;
    std::filesystem::path folder;
    std::unique_ptr<Driver> driver;
};

// Whether the player can play: a level or the menu is shown, nothing loads, and the angler stands idle.
bool Playable(Driver& driver) {
    Engine& engine = driver.GetRuntime().GetEngine();
    const ScenesManager* scenes = ScenesManager::instance();
    const bool covered = scenes && scenes->loadingScreenController && scenes->loadingScreenController->IsShown();
    return !engine.GetScenes().IsLoading() && !covered &&
           engine.GetScenes().GetActive().GetName() != content::kStartupScene.key &&
           CurrentState() == FishingState::Idle;
}

void Report(benchmark::State& state, const Json& figures) {
    for (const char* key :
         {"frames", "frameMsMedian", "frameMsP99", "logicMsP99", "logicCpuMsP99", "drawCalls", "triangles"}) {
        state.counters[key] = figures[key].get<double>();
    }
    state.SetIterationTime(figures["frameMsMedian"].get<double>() / 1000);
}

// Holds each frame back until a frame of a 60 Hz screen has passed since the last, as a window's swap does, counting
// from a moment given.
class Pacer {
public:
    explicit Pacer(SteadyClock::time_point began) : began(began) {}
    void operator()() {
        ++frames;
        std::this_thread::sleep_until(
            began + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(frames * kFrame)));
    }

private:
    SteadyClock::time_point began;
    int frames = 0;
};

// Frames of play collected while commands run.
class Watch {
public:
    // Of every frame, or of those before which `counts` holds; each frame is then handed to `after`.
    explicit Watch(Driver& driver, std::function<bool()> counts = {}, std::function<void()> after = {})
        : driver(driver) {
        driver.SetFrameWatcher(
            [this, after = std::move(after)](const Driver::FrameCost& frame) {
                frames.push_back(frame);
                if (after) after();
            },
            std::move(counts));
    }
    ~Watch() { driver.SetFrameWatcher(nullptr); }
    std::size_t Count() const { return frames.size(); }
    Json Summary() const { return Driver::Summarise(frames); }

private:
    Driver& driver;
    std::vector<Driver::FrameCost> frames;
};

// A finger that throws a list up and lets it coast, then back down, a few times: the frames of a player reading it.
void Scroll(Session& session, const Rect& list) {
    constexpr int kFinger = 3;
    const float x = list.x + list.width / 2;
    for (int round = 0; round < 6; ++round) {
        const bool up = round < 3;
        float y = up ? list.y + list.height * 0.85f : list.y + list.height * 0.15f;
        Input().TouchDown(kFinger, {x, y});
        for (int i = 0; i < 12; ++i) {
            session->Step(kFrame);
            y += (up ? -1 : 1) * list.height * 0.06f;
            Input().TouchMove(kFinger, {x, y});
        }
        Input().TouchUp(kFinger);
        session->Step(1);
    }
}

// The frames of a scene at rest, after the game has set it up.
void MeasureScene(benchmark::State& state, int quality, const std::function<void(Session&)>& setUp) {
    Session session(quality);
    session.Run("settle");
    setUp(session);
    session.Run("step 2");
    // The lowest quality's budget holds a p99, which wants more frames than the highest's median.
    for (auto _ : state) Report(state, session.Run(quality == 0 ? "profile 5" : "profile 2"));
}

// The frames of a ranking of a hundred rows while a finger scrolls it.
void MeasureRanking(benchmark::State& state, int quality, const std::function<void(Session&)>& open) {
    Session session(quality, kRankedPlayers);
    session.Run("settle");
    open(session);
    session.Run("step 3");
    const std::optional<Rect> list = session.Control("Body/List");
    if (!list) throw std::runtime_error("The ranking's list is not shown");
    for (auto _ : state) {
        Watch watch(*session);
        Scroll(session, *list);
        Report(state, watch.Summary());
    }
}

// The frames of a fight, from the bot's coarse attempts on the forest lake, taken only in one state.
void MeasureFight(benchmark::State& state, int quality, FishingState stage, std::size_t enough) {
    Session session(quality);
    session.Run("travel 1 day");
    session.Run("settle");
    for (auto _ : state) {
        Watch watch(*session, [stage] { return CurrentState() == stage; });
        for (int attempt = 0; attempt < 12 && watch.Count() < enough; ++attempt) {
            session.Run("fish coarse");
            session.Run("settle");
        }
        if (watch.Count() == 0) throw std::runtime_error("No attempt reached the stage");
        Report(state, watch.Summary());
    }
}

// The frames under water, from the bot's spinning attempts at a point of the forest lake of that depth.
void MeasureUnderwater(benchmark::State& state, int quality, int point, const std::string& depth) {
    Session session(quality);
    session.Run("travel 1 day");
    session.Run("settle");
    session.Run(fmt::format("jump {}", point));
    session.Run("settle");
    for (auto _ : state) {
        Engine& engine = session->GetRuntime().GetEngine();
        Watch watch(*session, [&engine, &depth] {
            return engine.GetScenes().GetActive().GetName().find(depth) != std::string::npos;
        });
        for (int attempt = 0; attempt < 6 && watch.Count() < (quality == 0 ? 300u : 120u); ++attempt) {
            session.Run("fish spin");
            session.Run("settle");
        }
        if (watch.Count() == 0) throw std::runtime_error("No attempt went under water");
        Report(state, watch.Summary());
    }
}

// From the start of a returning player's game to the first frame that they can play, each frame drawn and lasting at
// least a frame of a 60 Hz screen, as a window's would.
void StartToFirstPlayableFrame(benchmark::State& state) {
    Session session(0);
    session.Run("settle");
    for (auto _ : state) {
        session.Stop();
        const auto began = SteadyClock::now();
        session.Start(0);
        Pacer pace(began);
        Watch watch(*session, {}, [&pace] { pace(); });
        session->StepUntil([&] { return Playable(*session); }, 120, "the first playable frame");
        state.SetIterationTime(Seconds(began));
    }
}

// From asking for a map's level by day to its first playable frame, each frame paced as a window's. The first visit of
// each map downloads it; the worst of the later visits is the map change.
void MapChange(benchmark::State& state) {
    Session session(0);
    session.Run("settle");
    double firstVisit = 0, worst = 0;
    for (auto _ : state) {
        for (int round = 0; round < 2; ++round) {
            for (int map = 1; map <= 5; ++map) {
                MapSO& target = *Data().Get<WorldMapSO>("world-map").GetMapSOForId(map);
                target.SetTimeOfDay(TimeOfDay::Day);
                const std::string scene = target.GetSceneReferenceForCurrentTimeOfDay()->sceneReference.key;
                const auto began = SteadyClock::now();
                double took = -1;
                {
                    Pacer pace(began);
                    Watch watch(*session, {}, [&] {
                        pace();
                        if (took < 0 && Playable(*session) &&
                            session->GetRuntime().GetEngine().GetScenes().GetActive().GetName() == scene) {
                            took = Seconds(began);
                        }
                    });
                    session.Run(fmt::format("travel {} day", map));
                    session->StepUntil([&] { return took >= 0; }, 60, "the level");
                }
                double& figure = round == 0 ? firstVisit : worst;
                figure = std::max(figure, took);
            }
        }
        state.SetIterationTime(worst);
    }
    state.counters["worstSeconds"] = worst;
    state.counters["worstFirstVisitSeconds"] = firstVisit;
}

// Repairs the coarse rig's worn parts through the repair that the part's popup makes, as a player keeps fishing.
void RepairWornParts(Session& session) {
    auto& equipment = Data().Get<FishingEquipmentSO>("equipment/player");
    for (FishingEquipmentPartSO* each : equipment.GetActivePartsForFishingMethod(FishingMethod::Coarse)) {
        auto* part = dynamic_cast<FishingEquipmentDurablePartSO*>(each);
        if (!part || part->GetCurrentDurabilityPercentage() > 0.5f) continue;
        const Task<bool> repair = equipment.FixEquipmentPart(part);
        session->StepUntil([&repair] { return repair.Done(); }, 30, "the repair");
        if (!repair.Result()) throw std::runtime_error("A worn part could not be repaired");
    }
}

// The memory of a long session: 500 fish landed and 50 map changes, one after each ten fish, worn parts repaired. The
// growth counts from the memory after a visit of every map by day and by night and ten fish, when each scene and screen
// of play has been made once.
void LongSession(benchmark::State& state) {
    const int catches = static_cast<int>(state.range(0));
    Session session(0);
    session.Run("settle");
    double settled = 0;
    for (auto _ : state) {
        int landed = 0, attempts = 0, changes = 0;
        const int most = catches * 3;
        const auto land = [&](int count) {
            for (const int goal = landed + count; landed < goal && attempts < most; ++attempts) {
                // A cast that a notice held up counts as an attempt, and the next one goes on once it is closed; an
                // angler who no longer faces castable water after a repair travels to the map's first point.
                try {
                    landed += session.Run("fish coarse")["result"] == "SUCCESS";
                } catch (const std::exception& failure) {
                    Log::Warning("{}", failure.what());
                    session->Execute("jump 1");
                }
                session.Run("settle");
                RepairWornParts(session);
            }
        };
        const auto change = [&](int visit) {
            session.Run(fmt::format("travel {} {}", 1 + visit % 5, visit / 5 % 2 ? "night" : "day"));
            session.Run("settle");
        };
        for (int visit = 0; visit < 10; ++visit) change(visit);
        land(10);
        landed = 0;
        settled = ResidentMegabytes().first;
        while (landed < catches && attempts < most) {
            land(10);
            if (changes < catches / 10) change(changes++);
        }
        state.counters["landed"] = landed;
        state.counters["attempts"] = attempts;
        state.counters["mapChanges"] = changes;
    }
    const auto [now, peak] = ResidentMegabytes();
    state.counters["settledMB"] = settled;
    state.counters["endMB"] = now;
    state.counters["peakMB"] = peak;
    state.counters["growthPercent"] = (now - settled) / settled * 100;
}

// Runs a measurement; a failure marks its benchmark as failed and lets the others run.
template <class Measure>
std::function<void(benchmark::State&)> Guarded(Measure measure) {
    return [measure](benchmark::State& state) {
        try {
            measure(state);
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    };
}

// The start and a map change, every scene of the game at the lowest and the highest quality, and the long session.
const bool registered = [] {
    benchmark::RegisterBenchmark("StartToFirstPlayableFrame", Guarded(StartToFirstPlayableFrame))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("MapChange", Guarded(MapChange))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    const auto add = [](const std::string& name, auto measure) {
        for (const int quality : kQualities) {
            benchmark::RegisterBenchmark(
                fmt::format("Scene/{}/quality:{}", name, quality).c_str(),
                Guarded([measure, quality](benchmark::State& state) { measure(state, quality); }))
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    };
    add("Menu", [](benchmark::State& state, int quality) {
        MeasureScene(state, quality, [&state](Session& session) {
            state.SetLabel(session->GetRuntime().GetWindow().GetRendererName());
        });
    });
    for (int map = 1; map <= 5; ++map) {
        for (const char* time : {"day", "night"}) {
            add(fmt::format("Map{}/{}", map, time), [map, time](benchmark::State& state, int quality) {
                MeasureScene(state, quality, [&](Session& session) {
                    session.Run(fmt::format("travel {} {}", map, time));
                    session.Run("settle");
                });
            });
        }
    }
    add("Underwater/shallow",
        [](benchmark::State& state, int quality) { MeasureUnderwater(state, quality, kShallowPoint, "shallow"); });
    add("Underwater/deep",
        [](benchmark::State& state, int quality) { MeasureUnderwater(state, quality, kDeepPoint, "deep"); });
    add("Tow", [](benchmark::State& state, int quality) {
        MeasureFight(state, quality, FishingState::Towing, quality == 0 ? 300 : 120);
    });
    add("FastTap", [](benchmark::State& state, int quality) {
        MeasureFight(state, quality, FishingState::FastTap, quality == 0 ? 240 : 120);
    });
    add("Shop/packs", [](benchmark::State& state, int quality) {
        MeasureScene(state, quality, [](Session& session) { session.Tap("Buttons/Shop"); });
    });
    add("Chests", [](benchmark::State& state, int quality) {
        MeasureScene(state, quality, [](Session& session) { session.Tap("Buttons/Chests"); });
    });
    add("Ranking/season", [](benchmark::State& state, int quality) {
        MeasureRanking(state, quality, [](Session& session) { session.Tap("Buttons/Seasons"); });
    });
    add("Ranking/competition", [](benchmark::State& state, int quality) {
        MeasureRanking(state, quality, [](Session& session) {
            session.Tap("CompetitionSidePanel");
            session.Run("step 2");
            session.Tap("Tab", "Ranking");
        });
    });
    benchmark::RegisterBenchmark("LongSession", Guarded(LongSession))
        ->Arg(500)
        ->Unit(benchmark::kSecond)
        ->Iterations(1);
    return true;
}();

}  // namespace
}  // namespace sw
