/*
 * Works out and formats the time left that the ranking pages show, and plays their button click.
 */
#include "screens/competitions/RankingList.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Object.h"

namespace sw::RankingList {

void PlayClick() {
    if (AudioSystem::Running()) Audio().PlayClick();
}

TimeLeft GetTimeLeft(DateTime now, DateTime end) {
    const auto left = std::max(TimeSpan::zero(), end - now);
    // Started minutes are dropped, so 59 seconds left give all zeros. 3010 minutes give 2 days, 50
    // % 24 = 2 hours and 10 minutes.
    const auto minutes = std::chrono::floor<std::chrono::minutes>(left).count();
    return {minutes / (24 * 60), static_cast<int>(minutes / 60 % 24), static_cast<int>(minutes % 60)};
}

std::string FormatTimeLeft(DateTime now, DateTime end, const char* minutesSuffix) {
    const TimeLeft left = GetTimeLeft(now, end);
    return fmt::format("{}d {}h {}{}", left.days, left.hours, left.minutes, minutesSuffix);
}

}  // namespace sw::RankingList
