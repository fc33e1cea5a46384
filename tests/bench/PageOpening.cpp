/*
 * Opens a menu page in a headless game, steps frames until the caller's test calls it built, and
 * reports the wall time of each round to the benchmark. Closing the bar falls outside the timing.
 */
#include "PageOpening.h"

#include <chrono>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/drive/Driver.h"

namespace sw {

void MeasurePageOpening(benchmark::State& state, const std::function<NavigationTabGroupSO()>& makeGroup,
                        const std::function<bool(const Object& page)>& built) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("stillwater-page-bench-{}", getpid());
    {
        Driver driver({.runtime = {.windowSize = {1280, 720}, .headless = true, .dataDirectory = folder, .seed = 3},
                       .account = "veteran"});
        driver.Execute("settle");
        const NavigationTabGroupSO group = makeGroup();
        const int tab = static_cast<int>(state.range(0));
        // Points into the group, which must outlive the loop; the page is found by this address,
        // not by name.
        const NavigationTabSO* asked = group.navigationTabs[static_cast<std::size_t>(tab)].get();
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            Forget(NavigationBar::ShowMenuNavigationBar(group, tab));
            driver.StepUntil(
                [asked, &built] {
                    const NavigationBar* bar = NavigationBar::currentBar.Get();
                    // The bar and its tab manager may not exist in the first frames, which only
                    // means stepping on.
                    if (!bar || !bar->navigationBarTabManager) return false;
                    for (const auto& [each, page] : bar->navigationBarTabManager->instantiatedAssets) {
                        if (each == asked && page) return built(*page);
                    }
                    return false;
                },
                10, "the page");
            // Draws the finished page once, inside the measured time.
            driver.GetRuntime().Frame(1.0 / 60, true);
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            NavigationBar::currentBar->OnBackAction();
            driver.Step(1);
        }
        state.SetLabel(asked->tabAsset.key);
    }
    // Follows the inner block, so the driver is gone before its folder.
    std::filesystem::remove_all(folder);
}

}  // namespace sw
