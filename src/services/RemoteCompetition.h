#pragma once

#include <cstdint>
#include <string_view>

#include "protocol/CloudRecords.h"

namespace sw {

// A competition that remote configuration can redefine: the competition assets of every score rule take their
// records through this. A record is the JSON object {"competitionData", "competitionScoreSystem"} of the rule's record
// type, read with member names exactly as the fields; its competitionData.id names the competition it is for.
class RemoteCompetition {
public:
    virtual ~RemoteCompetition() = default;

    // The client's id of the competition, which records name.
    virtual std::int32_t GetRemoteCompetitionId() const = 0;
    // The score rule that the competition follows: only records of that rule apply to it.
    virtual CompetitionScoreSystemTypes GetScoreSystemType() const = 0;
    // Replaces the competition's definition and score rule with the record's (OverrideDefaultData). Throws JsonError
    // for a text that is not a record of the rule, changing nothing.
    virtual void OverrideFromRemote(std::string_view recordJson) = 0;
};

}  // namespace sw
