/*
 * Sends each message to standard error and then to the registered listeners. One shared state,
 * created on first use, holds the logger and the listener list, and its mutex makes messages from
 * several threads come out one at a time.
 */
#include "common/Log.h"

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace sw::Log {
namespace {

struct State {
    State() { logger.set_pattern("%T.%e %^%-7l%$ %v"); }

    std::mutex mutex;
    spdlog::logger logger{"stillwater", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const Listener*> listeners;
};

State& GetState() {
    static State state;
    return state;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    // Indexed by the value of Level, so the order must match that enum.
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<std::size_t>(level)];
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    state.logger.log(ToSpdlog(level), spdlog::string_view_t{message.data(), message.size()});
    // Runs under the lock, so a callback must not log or create or destroy a Listener. The
    // threshold does not apply here.
    for (const Listener* listener : state.listeners) listener->onMessage(level, message);
}

void SetThreshold(Level level) { GetState().logger.set_level(ToSpdlog(level)); }

Listener::Listener(std::function<void(Level, std::string_view)> onMessage) : onMessage(std::move(onMessage)) {
    const std::scoped_lock lock(GetState().mutex);
    GetState().listeners.push_back(this);
}

// Waits for a Write in progress, so no callback runs on this listener afterwards.
Listener::~Listener() {
    const std::scoped_lock lock(GetState().mutex);
    std::erase(GetState().listeners, this);
}

}  // namespace sw::Log
