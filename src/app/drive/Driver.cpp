/*
 * Plays the game by text commands, in frames of a fixed simulated length. Execute hands the first
 * word of a line to Run, and an exception thrown there becomes an answer with "ok" false. Commands
 * that need time go through Step or StepUntil, which let pending answers in before each frame. The
 * longer ones, such as Settle and Jump, combine these with touches on controls found by name in
 * the list of visible elements.
 */
#include "app/drive/Driver.h"

#include <chrono>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/drive/FishingBot.h"
#include "backend/Backend.h"
#include "boot/GameInitializator.h"
#include "boot/InternetConnectionManager.h"
#include "boot/ScenesManager.h"
#include "content/boot/StartupScene.h"
#include "content/screens/FlowScreens.h"
#include "core/data/FishingDataSO.h"
#include "core/data/MapSO.h"
#include "core/data/PlayerSO.h"
#include "core/persistence/PlayerCloudRecords.h"
#include "core/util/QualityManager.h"
#include "economy/PlayerBalancesManager.h"
#include "economy/licences/LicensesManager.h"
#include "platform/ads/AdMediation.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/data/DataLibrary.h"
#include "platform/input/InputSystem.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Renderer.h"
#include "platform/storage/LocalSave.h"
#include "screens/hud/HudControls.h"
#include "screens/levelup/UI_NewLevelPopup.h"
#include "screens/loading/LoadingScreenController.h"

namespace sw {
namespace {

constexpr double kFrame = 1.0 / 60;

// A command that cannot be carried out. Its text becomes the "error" of the answer.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Takes the next argument off the line, so the calls must follow the order in which a command is
// written. A missing or unreadable word throws: "step abc" gives "Expected a number of seconds".
template <class T>
T Read(std::istringstream& arguments, const char* what) {
    T value{};
    if (!(arguments >> value)) throw CommandError(std::string("Expected ") + what);
    return value;
}

}  // namespace

// Members are initialised in the order the header declares them: the error count, then its
// listener, then the runtime. Errors logged while the runtime is being built are therefore counted
// too.
Driver::Driver(Options options)
    : errorCounter([this](Log::Level level, std::string_view) { errors += level == Log::Level::Error; }),
      answersHeld(std::move(options.answersHeld)),
      runtime(std::make_unique<Runtime>(std::move(options.runtime))) {
    // The runtime options and answersHeld have been moved out of options by now; settings are read
    // through runtime->GetOptions() from here on.
    std::string serverUrl = options.serverUrl;
    std::string serverName = serverUrl;
    if (serverUrl.empty()) {
        // The backend runs beside the game on the same simulated clock, so that one clock command moves both.
        Backend::Options backendOptions;
        backendOptions.dataDirectory = runtime->GetDataDirectory() / "backend";
        backendOptions.catalogueDirectory = runtime->GetOptions().assetsDirectory / "backend";
        backend = std::make_unique<Backend>(backendOptions, runtime->GetClock());
        const int port = backend->Start();
        serverUrl = options.reachBackend ? options.reachBackend(port) : fmt::format("http://127.0.0.1:{}/", port);
        // A fixed name rather than the address: credentials are kept under it, and the address
        // holds a port that may differ on the next run.
        serverName = "embedded";
    }
    // A quality asked for on the command line is the player's setting, so that the game's settings keep to it.
    if (runtime->GetOptions().quality >= 0) {
        runtime->GetSaves().SetInt(QualityManager::GRAPHICS_QUALITY_KEY, runtime->GetOptions().quality);
    }
    const bool veteran = options.account == "veteran";
    if (!veteran && options.account != "new") throw std::invalid_argument("The account is new or veteran");
    // A veteran is made on a fresh data directory only: started again on its data, the player goes on as they were.
    const bool makeVeteran = veteran && !runtime->GetSaves().Has(GameInitializator::PLAYER_CONSENT_KEY);
    if (makeVeteran) {
        // What such a player's device remembers: consent, a first launch long past, every tutorial seen.
        LocalSave& saves = runtime->GetSaves();
        saves.SetBool(GameInitializator::PLAYER_CONSENT_KEY, true);
        saves.SetBool(GameInitializator::FIRST_LAUNCH_KEY, true);
        for (const std::string& key : content::TutorialKeys()) saves.SetBool(key, true);
        saves.SetBool(UI_PlayerControl::CAST_KEY, true);
    }
    // The flags saved above must be in place before the game starts, while experience, money and
    // the licence need its running services and so come after.
    StartGame(*runtime, serverUrl, serverName, options.scene);
    if (makeVeteran) MakeVeteran();
}

// The condition is tested before the first frame, so one that already holds costs no time. The
// limit counts simulated seconds: 10 allows about 600 frames, however long they really take. The
// condition may also act, as when Jump uses it to retry a tap.
void Driver::StepUntil(const std::function<bool()>& done, double seconds, const std::string& what) {
    for (double waited = 0; !done(); waited += kFrame) {
        if (waited > seconds) throw CommandError("Timed out waiting for " + what);
        Step(kFrame);
    }
}

void Driver::MakeVeteran() {
    StepUntil(
        [] { return InternetConnectionManager::Instance && InternetConnectionManager::Instance->gameLoadingPassed; },
        120, "the game to start");
    // The rest goes through the game's own services, as play would have brought it.
    PlayerSO& player = Data().Get<PlayerSO>("player");
    const auto wait = [this](const auto& task, const char* what) {
        StepUntil([&task] { return task.Done(); }, 60, what);
        task.Result();
    };
    auto& record = PlayerCloudRecords::Of(player).playerCloudSaveData;
    // The last entry of the table is what the top level takes; an empty table gives 0.
    const int top = player.experienceForLevel.empty() ? 0 : player.experienceForLevel.back();
    wait(record.TryGainExperience(top), "the experience");
    PlayerBalancesManager& balances = *PlayerBalancesManager::instance();
    wait(balances.AddCurrency(PlayerBalancesManager::kCurrency, 250'000), "the gold");
    wait(balances.AddCurrency(PlayerBalancesManager::kPremiumCurrency, 5'000), "the pearls");
    wait(LicensesManager::instance->AddLicenseUniversal(LicenseType::STANDARD, false), "the licence");
    // A scene may still be loading when the services have answered. Waiting here keeps the first
    // command from landing in the middle of that load.
    StepUntil([] { return !Engine::Current().GetScenes().IsLoading(); }, 60, "the first scene");
    Step(0.5);
}

// The explicit reset is needed because members go in reverse order of declaration, which would
// destroy the backend before the runtime.
Driver::~Driver() {
    // The game goes first, while its backend still answers.
    runtime.reset();
    if (backend) backend->Stop();
}

void Driver::Step(double seconds) {
    // Rounds to the nearest whole frame, but runs at least one: 0.25 s gives 15 frames, 0.04 s
    // gives 2, and 0 s still gives 1.
    const int frames = std::max(1, static_cast<int>(seconds / kFrame + 0.5));
    for (int i = 0; i < frames; ++i) {
        AwaitAnswers();
        Frame();
    }
}

// The wait is cut from 10 to 0.02 while a request is being held, since its answer will not come
// and every frame would otherwise wait the full time. Without an answersHeld function nothing
// counts as held.
void Driver::AwaitAnswers() {
    // Answers to requests in flight arrive between frames, whatever the speed of the simulated clock.
    Http().WaitForIdle(answersHeld && answersHeld() ? 0.02 : 10);
}

void Driver::Frame() {
    // The condition is asked just before each frame, so a watch can cover only part of a command.
    // An unwatched frame skips the measuring altogether.
    if (!frameWatcher || (watchWhen && !watchWhen())) {
        runtime->Frame(kFrame, false);
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    // Two clocks are read: the wall clock for what the frame took, and this thread's CPU time for
    // what it worked.
    const double cpuStart = ThreadCpuMilliseconds();
    runtime->Frame(kFrame, true);
    const double cpu = ThreadCpuMilliseconds() - cpuStart;
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const RenderStats& stats = runtime->GetRenderer().GetStats();
    // A copy, so that a watcher may end its own watch.
    const auto watcher = frameWatcher;
    // The logic times are what remains after the GL share: 16 ms in all with 12 ms of GL leaves 4
    // ms. The GL figures are measured separately and may slightly exceed the total, so the result
    // is kept from going below 0.
    watcher({milliseconds, std::max(0.0, milliseconds - stats.glMilliseconds),
             std::max(0.0, cpu - stats.glCpuMilliseconds), stats.drawCalls, stats.triangles});
}

void Driver::SetFrameWatcher(std::function<void(const FrameCost&)> watcher, std::function<bool()> when) {
    // The parameter is empty after this move, so the test below looks at the member. Passing
    // nullptr alone also clears the condition, through its default.
    frameWatcher = std::move(watcher);
    watchWhen = std::move(when);
    // GL work is queued, and without finishing it within the frame the measured time could leave
    // part of it out.
    runtime->GetRenderer().SetFinishEachFrame(frameWatcher != nullptr);
}

nlohmann::ordered_json Driver::Summarise(const std::vector<FrameCost>& frames) {
    std::vector<double> totals, logic, logicCpu;
    int drawCalls = 0;
    long long triangles = 0;
    for (const FrameCost& frame : frames) {
        totals.push_back(frame.milliseconds);
        logic.push_back(frame.logicMilliseconds);
        logicCpu.push_back(frame.logicCpuMilliseconds);
        // The two maxima are kept separately and may come from different frames.
        drawCalls = std::max(drawCalls, frame.drawCalls);
        triangles = std::max(triangles, frame.triangles);
    }
    // Takes its values by copy, as it sorts them. The index is the share of the count, rounded
    // down: of 4 values the median is the third smallest, and of 200 the 0.99 share is the second
    // largest. The cap keeps the index inside the list, and no values give 0.
    const auto percentile = [](std::vector<double> values, double share) {
        if (values.empty()) return 0.0;
        std::ranges::sort(values);
        return values[std::min(values.size() - 1,
                               static_cast<std::size_t>(share * static_cast<double>(values.size())))];
    };
    return {{"frames", frames.size()},
            {"frameMsMedian", percentile(totals, 0.5)},
            {"frameMsP99", percentile(totals, 0.99)},
            {"logicMsP99", percentile(logic, 0.99)},
            {"logicCpuMsP99", percentile(logicCpu, 0.99)},
            {"drawCalls", drawCalls},
            {"triangles", triangles}};
}

// Frames run and input given before a failure are not undone, so the game goes on from where the
// failed command left it. A blank line gives an empty command, which Run refuses.
nlohmann::ordered_json Driver::Execute(std::string_view line) {
    std::istringstream arguments{std::string(line)};
    std::string command;
    arguments >> command;
    try {
        nlohmann::ordered_json answer = Run(command, arguments);
        // An ordered object keeps the order of insertion, so "ok" comes first and the command's
        // own fields follow.
        nlohmann::ordered_json result{{"ok", true}};
        for (auto& [key, value] : answer.items()) result[key] = value;
        return result;
    } catch (const std::exception& failure) {
        return {{"ok", false}, {"error", failure.what()}};
    }
}

nlohmann::ordered_json Driver::Run(const std::string& command, std::istringstream& arguments) {
    if (command == "step") {
        const double seconds = Read<double>(arguments, "a number of seconds");
        // Written as a negation so that NaN, which fails every such comparison, is refused as
        // well.
        if (!(seconds >= 0) || seconds > 24 * 3600) throw CommandError("The seconds must lie between 0 and a day");
        Step(seconds);
        return nlohmann::ordered_json::object();
    }
    if (command == "tap") {
        // Braces evaluate x before y, which the order of the words on the line depends on;
        // function arguments would not promise that.
        const Vec2 at{Read<float>(arguments, "x"), Read<float>(arguments, "y")};
        Input().TouchDown(0, at);
        // The press gets a frame of its own; without it, press and release would both fall before
        // the same frame.
        Step(kFrame);
        Input().TouchUp(0);
        Step(kFrame);
        return nlohmann::ordered_json::object();
    }
    // Unlike tap, down, move and up run no frame. Several fingers can thus be placed for the same
    // moment, and a step command then lets the game see them.
    if (command == "down" || command == "move") {
        const int finger = Read<int>(arguments, "a finger");
        const Vec2 at{Read<float>(arguments, "x"), Read<float>(arguments, "y")};
        command == "down" ? Input().TouchDown(finger, at) : Input().TouchMove(finger, at);
        return nlohmann::ordered_json::object();
    }
    if (command == "up") {
        const int finger = Read<int>(arguments, "a finger");
        Input().TouchUp(finger);
        return nlohmann::ordered_json::object();
    }
    if (command == "pause" || command == "resume") {
        Input().Pause(command == "pause");
        Step(kFrame);
        return nlohmann::ordered_json::object();
    }
    if (command == "type") {
        std::string text;
        // Takes the rest of the line, so spaces within the text are kept and only the leading ones
        // are dropped.
        std::getline(arguments >> std::ws, text);
        Input().TypeText(text);
        Step(kFrame);
        return nlohmann::ordered_json::object();
    }
    if (command == "back") {
        Input().PressBack();
        Step(kFrame);
        return nlohmann::ordered_json::object();
    }
    if (command == "clock") {
        const double seconds = Read<double>(arguments, "a number of seconds");
        if (!(seconds >= 0)) throw CommandError("The clock only moves forward");
        // Moves the clock without running a frame. The driver's own backend shares this clock and
        // jumps with it, while the game acts on the new time at its next step.
        runtime->GetClock().Advance(std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds)));
        return nlohmann::ordered_json::object();
    }
    if (command == "shot") {
        std::string file;
        std::getline(arguments >> std::ws, file);
        if (file.empty()) throw CommandError("Expected a file name");
        // Shot is called outside Step, so the wait that Step makes before each frame is made here.
        // A frame watcher is not told of this frame.
        AwaitAnswers();
        runtime->Shot(kFrame, file);
        return {{"file", file}};
    }
    if (command == "profile") {
        const double seconds = Read<double>(arguments, "a number of seconds");
        if (!(seconds > 0) || seconds > 600) throw CommandError("The seconds must lie between 0 and 600");
        return Profile(seconds);
    }
    if (command == "settle") return Settle();
    if (command == "fish") {
        const auto method = Read<std::string>(arguments, "coarse or spin");
        if (method != "coarse" && method != "spin") throw CommandError("The method is coarse or spin");
        // "taps N" caps the taps that the bot gives a leaping fish.
        int maxTaps = -1;
        if (std::string option; arguments >> option) {
            if (option != "taps") throw CommandError("Unknown option of fish: " + option);
            maxTaps = Read<int>(arguments, "a number of taps");
        }
        return FishingBot(*this).Play(method == "coarse" ? FishingMethod::Coarse : FishingMethod::Spin, maxTaps);
    }
    if (command == "travel") {
        const int map = Read<int>(arguments, "a map id");
        const std::string time = Read<std::string>(arguments, "day or night");
        return Travel(map, time);
    }
    if (command == "menu") return Menu();
    if (command == "jump") return Jump(Read<int>(arguments, "a point number"));
    if (command == "open") {
        // Opens a screen or popup by its template key, as the game would; a level-up popup takes its level.
        const std::string key = Read<std::string>(arguments, "a template key");
        int level = 0;
        // The level is optional: a missing or unreadable one leaves 0, and Initialize is then not
        // called.
        arguments >> level;
        const Task<Ref<Object>> made = runtime->GetAssets().Instantiate(AssetReference{key});
        StepUntil([&made] { return made.Done(); }, 10, key);
        Ref<Object> object = made.Result();
        if (auto* popup = object ? object->GetComponent<UI_NewLevelPopup>() : nullptr; popup && level > 0) {
            popup->Initialize(level);
        }
        Step(0.5);
        return nlohmann::ordered_json::object();
    }
    if (command == "ui") return {{"elements", DescribeInterface()}};
    if (command == "state") return DescribeState();
    throw CommandError(command.empty() ? "No command was given" : "Unknown command: " + command);
}

nlohmann::ordered_json Driver::Profile(double seconds) {
    std::vector<FrameCost> frames;
    // The watcher writes into a local list, so it must be removed before this method returns. It
    // replaces a watcher set earlier, which is not put back.
    SetFrameWatcher([&frames](const FrameCost& frame) { frames.push_back(frame); });
    Step(seconds);
    SetFrameWatcher(nullptr);
    return Summarise(frames);
}

nlohmann::ordered_json Driver::DescribeInterface() const {
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    for (const Interface::ElementInfo& element : runtime->GetInterface().DescribeVisible()) {
        elements.push_back({{"path", element.path},
                            {"text", element.text},
                            {"rect", {element.rect.x, element.rect.y, element.rect.width, element.rect.height}},
                            {"tappable", element.tappable},
                            {"overflow", element.overflow}});
    }
    return elements;
}

// Not const, because asking for the experience may run frames. The objects are counted before
// that, and the other figures are read after it.
nlohmann::ordered_json Driver::DescribeState() {
    Engine& engine = runtime->GetEngine();
    int objects = 0;
    engine.ForEachObject([&](Object&) { ++objects; });
    const FishingDataSO& hub = Data().Get<FishingDataSO>("fishing-data");
    const PlayerSO& player = Data().Get<PlayerSO>("player");
    int experience = 0;
    // Until the game has finished loading, the experience is given as 0 and no request is made.
    if (player.GetPlayerRecords() && InternetConnectionManager::Instance &&
        InternetConnectionManager::Instance->gameLoadingPassed) {
        // Answered from the record the game holds; read once when it holds none yet.
        const Task<int> read = player.GetPlayerRecords()->RequestExperience();
        StepUntil([&read] { return read.Done(); }, 10, "the experience");
        // A failed read also counts as 0, so the rest of the state can still be told.
        experience = read.Failed() ? 0 : read.Result();
    }
    const PlayerBalancesManager* balances = PlayerBalancesManager::instance();
    nlohmann::ordered_json templates = nlohmann::ordered_json::array();
    for (const AssetReference& key : runtime->GetAssets().GetLiveTemplates()) templates.push_back(key.key);
    // Gives the enumerator's name, or the number as text for a value that has no described name.
    const auto name = [](auto value) {
        const char* text = boost::describe::enum_to_string(value, nullptr);
        return text ? std::string(text) : fmt::to_string(static_cast<int>(value));
    };
    return {{"scene", engine.GetScenes().GetActive().GetName()},
            {"fishingState", name(hub.fishingStateData.fishingState)},
            {"method", name(hub.fishingGeneralData.fishingMethod)},
            {"canCast", hub.fishingStateData.canCastRod},
            {"mapId", hub.GetMap() ? hub.GetMap()->mapId : 0},
            {"level", player.LevelForExperience(experience)},
            {"experience", experience},
            {"gold", balances ? balances->GetCurrencyBalance(PlayerBalancesManager::kCurrency) : 0},
            {"premium", balances ? balances->GetCurrencyBalance(PlayerBalancesManager::kPremiumCurrency) : 0},
            {"timeScale", engine.GetTime().timeScale},
            {"templates", templates},
            {"objects", objects},
            {"errors", errors}};
}

namespace {

// The last part of an element's path: the name of the control.
std::string_view Leaf(const std::string& path) {
    // "Hud/TopBar/MinimapButton" gives "MinimapButton", and a path without a slash is given whole.
    // The result points into the path, which must outlive it.
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
}

bool LoadingShown() {
    ScenesManager* scenes = ScenesManager::instance();
    // While the manager or its controller does not exist yet, no loading screen counts as shown.
    return scenes && scenes->loadingScreenController && scenes->loadingScreenController->IsShown();
}

}  // namespace

// Each round runs a quarter of a second and then either taps one control or judges whether the
// game is at rest. It ends after four restful rounds in a row, as 4 times 0.25 makes 1 second; a
// tap or an unrestful round starts the count again.
nlohmann::ordered_json Driver::Settle() {
    // The controls that agree, go on, close or take the free licence, by their names, in the order tried.
    static const std::vector<std::string_view> kActions{"ContinueButton", "TakeStandard", "OkButton", "CloseButton",
                                                        "Continue"};
    int taps = 0;
    double quiet = 0;
    for (double waited = 0; waited < 600; waited += 0.25) {
        Step(0.25);
        // The licence must be both marked active and not yet expired.
        const bool licensed = LicensesManager::instance && LicensesManager::instance->license.isActive &&
                              LicenseTimes::IsActive(LicensesManager::instance->license.expireTime);
        std::optional<Interface::ElementInfo> target;
        for (const std::string_view action : kActions) {
            // With a licence in force this control is no target; tapping it round after round
            // would keep the count of quiet time at 0.
            if (action == "TakeStandard" && licensed) continue;
            for (const Interface::ElementInfo& element : runtime->GetInterface().DescribeVisible()) {
                if (element.tappable && Leaf(element.path) == action) {
                    target = element;
                    break;
                }
            }
            if (target) break;
        }
        if (target) {
            const Vec2 at{target->rect.x + target->rect.width / 2, target->rect.y + target->rect.height / 2};
            Input().TouchDown(0, at);
            Step(kFrame);
            // No frame is run for the release here, as the Step that opens the next round shows it
            // to the game.
            Input().TouchUp(0);
            ++taps;
            quiet = 0;
            continue;
        }
        Engine& engine = runtime->GetEngine();
        const std::string& scene = engine.GetScenes().GetActive().GetName();
        const FishingState state = Data().Get<FishingDataSO>("fishing-data").fishingStateData.fishingState;
        // The startup scene, a scene being loaded and a loading screen still shown each mean that
        // play has not begun.
        const bool inPlay = scene != content::kStartupScene.key && !engine.GetScenes().IsLoading() && !LoadingShown();
        // An advertisement covers the screen for a few seconds and closes by itself.
        const bool advertised = AdMediation::Running() && Ads().IsShowing();
        // Fishing must be idle too, so a cast or a fight in progress keeps the game from counting
        // as settled.
        quiet = inPlay && !advertised && state == FishingState::Idle ? quiet + 0.25 : 0;
        if (quiet >= 1) return {{"scene", scene}, {"taps", taps}};
    }
    throw CommandError("The game did not settle in ten minutes");
}

nlohmann::ordered_json Driver::Travel(int mapId, const std::string& timeOfDay) {
    if (timeOfDay != "day" && timeOfDay != "night") throw CommandError("The time of day is day or night");
    MapSO* map = Data().Get<WorldMapSO>("world-map").GetMapSOForId(mapId);
    if (!map) throw CommandError(fmt::format("There is no map {}", mapId));
    // The time of day must be set first, because the scene reference asked for below depends on
    // it.
    map->SetTimeOfDay(timeOfDay == "day" ? TimeOfDay::Day : TimeOfDay::Night);
    Data().Get<FishingDataSO>("fishing-data").SetMap(*map);
    const GameSceneSO& scene = *map->GetSceneReferenceForCurrentTimeOfDay();
    auto download = runtime->GetAssets().DownloadDependencies(map->levelGameSceneSO->sceneReferenceAddressableKey);
    const Task<> load = ScenesManager::instance()->LoadSceneWithDownload(scene, download);
    // The limit covers the download of the level's assets as well as the loading of its scene.
    StepUntil([&load] { return load.Done(); }, 300, "the level");
    load.Result();
    Step(0.5);
    return {{"scene", runtime->GetEngine().GetScenes().GetActive().GetName()}};
}

// Returns straight after the first match, as the frames it runs may change what is on screen. A
// control that is visible but not tappable is passed over.
bool Driver::TapElement(std::string_view leaf) {
    for (const Interface::ElementInfo& element : runtime->GetInterface().DescribeVisible()) {
        if (!element.tappable || Leaf(element.path) != leaf) continue;
        Input().TouchDown(0, {element.rect.x + element.rect.width / 2, element.rect.y + element.rect.height / 2});
        Step(kFrame);
        Input().TouchUp(0);
        Step(kFrame);
        return true;
    }
    return false;
}

nlohmann::ordered_json Driver::Jump(int point) {
    // As a player would: the minimap button of the top bar, then the point's marker on the minimap.
    // The top bar comes back a moment after an attempt ends.
    StepUntil([this] { return TapElement("MinimapButton"); }, 8, "the minimap button");
    const std::string marker = fmt::format("Point{}", point);
    StepUntil([this, &marker] { return Visible(marker); }, 10, "the minimap's point " + std::to_string(point));
    Step(0.5);
    // Visible also accepts elements that cannot be tapped, so a marker that is shown but disabled
    // gets past the wait above and fails here.
    if (!TapElement(marker)) throw CommandError("The minimap's point " + std::to_string(point) + " cannot be tapped");
    // The closing of the popup is taken as the sign that the jump was accepted.
    StepUntil([this] { return !Visible("MinimapPopup"); }, 10, "the minimap to close");
    Step(0.5);
    const Object* player = runtime->GetEngine().FindWithTag("Player");
    // Without an object tagged as the player the position is given as zeros.
    const Vec3 at = player ? player->GetPosition() : Vec3{0};
    return {{"position", {at.x, at.y, at.z}},
            {"canCast", Data().Get<FishingDataSO>("fishing-data").fishingStateData.canCastRod}};
}

bool Driver::Visible(std::string_view leaf) const {
    for (const Interface::ElementInfo& element : runtime->GetInterface().DescribeVisible()) {
        // A name also counts as visible when something beneath it is: "MinimapPopup" is found
        // through "MinimapPopup/Card". This lets Jump wait for a whole popup to go, not just for
        // one element.
        if (Leaf(element.path) == leaf || element.path.find(std::string(leaf) + "/") != std::string::npos) return true;
    }
    return false;
}

nlohmann::ordered_json Driver::Menu() {
    ScenesManager& scenes = *ScenesManager::instance();
    // Checked first, so that a game without this scene gets a plain error instead of a load that
    // cannot succeed.
    if (!SceneManager::IsRegistered(scenes.menuScene)) throw CommandError("The game has no main menu yet");
    const Task<> load = scenes.LoadMainMenu();
    StepUntil([&load] { return load.Done(); }, 120, "the menu");
    load.Result();
    Step(0.5);
    return {{"scene", runtime->GetEngine().GetScenes().GetActive().GetName()}};
}

}  // namespace sw
