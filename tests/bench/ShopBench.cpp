#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app/drive/Driver.h"
#include "content/shop/ShopContent.h"
#include "screens/shop/VirtualShopPacks.h"
#include "screens/shop/VirtualShopPage.h"

namespace sw {
namespace {

// Whether a shop page is built as far as a player sees it: its scroll views made and, on the packs page, the first
// tile filled. The frame that draws it counts too.
bool Built(const Object& page) {
    const auto* shop = page.GetComponent<VirtualShopPageAbstract>();
    if (!shop || shop->scrollViews.empty() || !shop->scrollViews.front()) return false;
    const auto* packs = dynamic_cast<const VirtualShopPacksScrollView*>(shop->scrollViews.front().Get());
    return !packs ||
           (!packs->virtualShopPackViews.empty() && packs->virtualShopPackViews.front()->GetObject().ActiveSelf());
}

// Opening one page of the shop, from the tap that asks for it to the frame that shows its offers, in the game of a
// rich veteran at 1280x720. The page is made afresh each time: the bar is closed and opened again in between. The
// budget is 100 ms.
void OpenShopPage(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("stillwater-shop-bench-{}", getpid());
    {
        Driver driver({.runtime = {.windowSize = {1280, 720}, .headless = true, .dataDirectory = folder, .seed = 3},
                       .account = "veteran"});
        driver.Execute("settle");
        const NavigationTabGroupSO shop = content::ShopTabGroup();
        const int tab = static_cast<int>(state.range(0));
        const NavigationTabSO* asked = shop.navigationTabs[static_cast<std::size_t>(tab)].get();
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            Forget(NavigationBar::ShowMenuNavigationBar(shop, tab));
            driver.StepUntil(
                [asked] {
                    const NavigationBar* bar = NavigationBar::currentBar.Get();
                    if (!bar || !bar->navigationBarTabManager) return false;
                    for (const auto& [each, page] : bar->navigationBarTabManager->instantiatedAssets) {
                        if (each == asked && page) return Built(*page);
                    }
                    return false;
                },
                10, "the page");
            driver.GetRuntime().Frame(1.0 / 60, true);
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            NavigationBar::currentBar->OnBackAction();
            driver.Step(1);
        }
        state.SetLabel(asked->tabAsset.key);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(OpenShopPage)->DenseRange(0, 9)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace sw
