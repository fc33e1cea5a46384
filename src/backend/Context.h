#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "backend/config/Catalogue.h"
#include "backend/store/Database.h"
#include "common/Clock.h"

namespace sw::backend {

constexpr std::int64_t SecondsToTicks(std::int64_t seconds) { return seconds * 10'000'000; }

// What every service of one running backend shares.
struct Context {
    Context(Catalogue catalogue, const std::filesystem::path& dataDirectory, Clock& clock)
        : catalogue(std::move(catalogue)),
          database(dataDirectory / "backend.sqlite"),
          dataDirectory(dataDirectory),
          clock(clock) {}

    DateTime Now() const { return clock.Now(); }
    std::int64_t NowTicks() const { return ToTicks(clock.Now()); }

    // Wakes the long polls of the friends' events.
    void NotifyFriendEvent() {
        {
            const std::scoped_lock lock(eventMutex);
            ++eventGeneration;
        }
        eventSignal.notify_all();
    }

    const Catalogue catalogue;
    Database database;
    const std::filesystem::path dataDirectory;
    Clock& clock;

    // Until when the latest competition and season both run: before it no roll is due (GameCalendar).
    std::atomic<std::int64_t> rolledUntil = 0;

    // Long polls of the friends' events hold a request thread each; past kMaxLongPolls they answer at once.
    static constexpr int kMaxLongPolls = 16;
    std::atomic<int> longPolls = 0;

    std::mutex eventMutex;
    std::condition_variable eventSignal;
    std::uint64_t eventGeneration = 0;
};

}  // namespace sw::backend
