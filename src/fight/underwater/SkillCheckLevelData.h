#pragma once

namespace sw {

// The settings of the checks under water, shared by the whole process: which check, how hard, and whether the
// fishing in progress is the spin method (set by the underwater camera as it is made).
struct SkillCheckLevelData {
    static inline int difficulty = 1;  // 1 to 4
    static inline int skillType = 0;   // the check to show
    static inline bool isSpinning = false;
};

}  // namespace sw
