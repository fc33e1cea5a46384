/*
 * Turns each event call into one line of JSON appended to a file that is opened at the first
 * write. Both event methods check consent first, build the whole object in memory and hand its
 * text to WriteLine. Services list themselves in a shared list while they live, and Current picks
 * from it.
 */
#include "platform/analytics/AnalyticsService.h"

#include <cmath>
#include <vector>

#include "common/Log.h"
#include "common/json/Json.h"

namespace sw {
namespace {

// In order of construction; the last is the current one, so when it is destroyed the one before it
// takes over.
std::vector<AnalyticsService*> running;

// Leaves the object open: the caller adds its own keys and must end the object before dumping it.
void BeginEvent(JsonWriter& out, DateTime date, std::string_view type) {
    out.BeginObject();
    out.Key("date");
    out.Text(ToIso8601(date));
    out.Key("type");
    out.Text(type);
}

}  // namespace

AnalyticsService::AnalyticsService(Engine& engine, std::filesystem::path dataDirectory)
    : engine(engine), file(std::move(dataDirectory) / "analytics.jsonl") {
    running.push_back(this);
    engine.AddModule(*this);
}

AnalyticsService::~AnalyticsService() {
    engine.RemoveModule(*this);
    std::erase(running, this);
}

AnalyticsService& AnalyticsService::Current() {
    if (running.empty()) throw std::logic_error("No analytics is running");
    return *running.back();
}

void AnalyticsService::DesignEvent(std::string_view name, std::optional<double> value) {
    if (!consent) return;
    JsonWriter out;
    BeginEvent(out, engine.GetClock().Now(), "design");
    out.Key("name");
    out.Text(name);
    if (value) {
        out.Key("value");
        // JSON has no number for infinity or NaN.
        if (std::isfinite(*value)) {
            out.Number(*value);
        } else {
            out.Text(std::isnan(*value) ? "nan" : *value > 0 ? "inf" : "-inf");
        }
    }
    out.EndObject();
    WriteLine(out.Dump());
}

void AnalyticsService::ProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                        std::string_view progression02, std::string_view progression03) {
    if (!consent) return;
    JsonWriter out;
    BeginEvent(out, engine.GetClock().Now(), "progression");
    out.Key("status");
    out.Text(status == ProgressionStatus::Start      ? "start"
             : status == ProgressionStatus::Complete ? "complete"
                                                     : "fail");
    out.Key("progression");
    out.BeginArray();
    for (std::string_view part : {progression01, progression02, progression03}) {
        // Empty parts are skipped, so "5", "", "a" gives ["5","a"].
        if (!part.empty()) out.Text(part);
    }
    out.EndArray();
    out.EndObject();
    WriteLine(out.Dump());
}

void AnalyticsService::WriteLine(const std::string& line) {
    if (!out.is_open()) {
        std::error_code ignored;
        // A failure here also makes the open below fail, which the stream check catches.
        std::filesystem::create_directories(file.parent_path(), ignored);
        out.open(file, std::ios::app);
    }
    out << line << '\n';
    out.flush();
    // Analytics never stops the game: a line that cannot be written is told and dropped.
    if (!out) {
        Log::Warning("An analytics event could not be written to {}", file.string());
        // Once closed, the file is opened afresh by the next event, and a successful open clears
        // the error state.
        out.close();
    }
}

}  // namespace sw
