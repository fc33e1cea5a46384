#pragma once

#include <cstdint>
#include <optional>

#include "backend/store/Database.h"

namespace sw::backend {

struct Context;

// A competition of the rotation, as stored.
struct CompetitionRow {
    std::int64_t id = 0;
    std::int64_t period = 0;     // 0 for the first competition, then one more each
    std::int32_t ruleIndex = 0;  // index into the catalogue's rotation
    std::int64_t start = 0;      // ticks
    std::int64_t end = 0;
    bool ended = false;
};

struct SeasonRow {
    std::int32_t number = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
    bool ended = false;
};

// The succession of competitions and seasons. Each follows the last without a gap; when the backend was off for
// longer than a whole period, the next starts where the clock now is, in step with the earlier ones. Ending one
// writes its rewards and achievements exactly once: the ended flag turns in the same transaction.
namespace calendar {

// Ends every competition and season that has run out by now and makes sure a current one of each exists.
void Roll(Context& context, Connection& connection);
// The same in a transaction of its own, when the latest competition or season has run out.
void RollIfDue(Context& context);

// The latest competition and season; Roll has made sure they exist.
CompetitionRow CurrentCompetition(Connection& connection);
SeasonRow CurrentSeason(Connection& connection);

// Ends the latest competition or season now, and starts the next at once (the operator's "end").
void EndCompetitionNow(Context& context, Connection& connection);
void EndSeasonNow(Context& context, Connection& connection);

}  // namespace calendar
}  // namespace sw::backend
