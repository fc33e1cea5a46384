#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Engine.h"

namespace sw {

enum class ProgressionStatus { Start, Complete, Fail };

// Stands in for an analytics SDK: design and progression events, each written as one line of JSON, with the date by
// the engine's clock, to analytics.jsonl in the data folder. Nothing is written, or kept, before the player's consent,
// nor after it is withdrawn.
//
//     {"date":"2026-03-02T10:00:00.0000000Z","type":"design","name":"FishEnd:Map2:SUCCESS:Spin:12","value":3.5}
//     {"date":"2026-03-02T10:05:00.0000000Z","type":"progression","status":"complete","progression":["5"]}
class AnalyticsService : public EngineModule {
public:
    // Joins the engine's modules; it must go before the engine does.
    AnalyticsService(Engine& engine, std::filesystem::path dataDirectory);
    ~AnalyticsService() override;
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    static AnalyticsService& Current();

    // Consent.
    void SetConsent(bool granted) { consent = granted; }
    bool HasConsent() const { return consent; }

    // Events. A value that is not finite is written as its text ("inf", "nan").
    void DesignEvent(std::string_view name, std::optional<double> value = {});
    void ProgressionEvent(ProgressionStatus status, std::string_view progression01, std::string_view progression02 = {},
                          std::string_view progression03 = {});

    const std::filesystem::path& GetFile() const { return file; }

private:
    void WriteLine(const std::string& line);

    Engine& engine;
    std::filesystem::path file;
    std::ofstream out;
    bool consent = false;
};

// The analytics of the running game.
inline AnalyticsService& Analytics() { return AnalyticsService::Current(); }

}  // namespace sw
