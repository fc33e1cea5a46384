#pragma once

#include <string>
#include <vector>

#include "common/DateTime.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/ListContent.h"

namespace sw {

// What the ranking and reward pages share: the time left of a competition or a season, the placeholder of a missing
// place or score, and the size of a vertical list.
namespace RankingList {

inline constexpr const char* kMissing = "-";

// Sorts a short list, keeping equal elements in their order: rankings and records keep the server's order on ties.
template <class T, class Less>
void StableSort(std::vector<T>& items, Less less) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        for (std::size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
    }
}

// The interface click, which every button of these pages plays before it acts.
void PlayClick();

// The whole days, the hours (0-23) and the minutes (0-59) from now to the end, never below 0: {days, hours, minutes}.
struct TimeLeft {
    std::int64_t days = 0;
    int hours = 0;
    int minutes = 0;
};
TimeLeft GetTimeLeft(DateTime now, DateTime end);
// "2d 5h 7min" for a competition, with minutesSuffix "min"; "10d 0h 59m" for a season, with "m".
std::string FormatTimeLeft(DateTime now, DateTime end, const char* minutesSuffix);

// Sizes a list's content to its rows (only the active ones, when asked), and shows its empty state when none shows.
template <class Row>
void AdjustContentSize(const Ref<RectTransform>& content, const std::vector<Ref<Row>>& rows, bool activeOnly,
                       const Ref<Object>& emptyState) {
    std::vector<RectTransform*> shown;
    bool any = false;
    for (const auto& row : rows) {
        if (!row) continue;
        shown.push_back(row->GetObject().template GetComponent<RectTransform>());
        any = any || row->GetObject().ActiveSelf();
    }
    if (content) AdjustVerticalListSize(*content, shown, activeOnly);
    if (emptyState) emptyState->SetActive(!any);
}

}  // namespace RankingList
}  // namespace sw
