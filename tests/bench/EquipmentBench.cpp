#include "PageOpening.h"
#include "content/equipment/EquipmentContent.h"
#include "screens/equipment/FullscreenEquipmentPage.h"

namespace sw {
namespace {

// Whether an equipment page is built as far as a player sees it: every view made with its tiles.
bool Built(const Object& page) {
    const auto* equipment = page.GetComponent<FullscreenEquipmentPage>();
    return equipment && equipment->activeId == 0 && equipment->scrollViews.size() == equipment->virtualShopPages.size();
}

// Opening one page of the equipment screen, up to the frame that shows the owned parts.
void OpenEquipmentPage(benchmark::State& state) { MeasurePageOpening(state, content::EquipmentTabGroup, Built); }
BENCHMARK(OpenEquipmentPage)->DenseRange(0, 7)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace sw
