#include "PageOpening.h"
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

// Opening one page of the shop, up to the frame that shows its offers.
void OpenShopPage(benchmark::State& state) { MeasurePageOpening(state, content::ShopTabGroup, Built); }
BENCHMARK(OpenShopPage)->DenseRange(0, 9)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace sw
