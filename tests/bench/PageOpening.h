#pragma once

#include <functional>

#include <benchmark/benchmark.h>

#include "screens/menu/NavigationBar.h"

namespace sw {

// Opening one tab page of a menu area (the benchmark's argument is the tab), from the call that asks for it to the
// frame that shows it built, in the game of a rich veteran at 1280x720. The page is made afresh each time: the bar is
// closed and opened again in between. The group is made once the game runs, from its data. The budget is 100 ms.
void MeasurePageOpening(benchmark::State& state, const std::function<NavigationTabGroupSO()>& makeGroup,
                        const std::function<bool(const Object& page)>& built);

}  // namespace sw
