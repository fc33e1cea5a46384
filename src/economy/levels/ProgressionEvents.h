#pragma once

#include "platform/async/Event.h"

namespace sw {

// The hub of levels gained: the catch panel sets the new level when the player leaves it after a catch that raised
// it, and every setting raises OnLevelGained, also with an unchanged value.
class MockLevelGainedEventRaiser {
public:
    static inline Event<int> OnLevelGained;

    static int GetLevel() { return level; }
    static void SetLevel(int value) {
        level = value;
        OnLevelGained.Raise(value);
    }

private:
    static inline int level = 0;
};

// The hub of experience gained since the game started: the catch panel adds each catch's experience, and every
// setting raises OnExpGained with the new total.
class MockExpGainedEventRaiser {
public:
    static inline Event<int> OnExpGained;

    static int GetExp() { return exp; }
    static void SetExp(int value) {
        exp = value;
        OnExpGained.Raise(value);
    }

private:
    static inline int exp = 0;
};

}  // namespace sw
