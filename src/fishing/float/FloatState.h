#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace sw {

// Where the float is in a bite: on the water waiting, nibbled, taken (the hook window is open), coming back after a
// hook or a miss, done, or on land at the rod.
enum class FloatState : std::int32_t {
    WaterIdle = 0,
    StartTaking = 1,
    Taking = 2,
    Back = 3,
    Finished = 4,
    LandIdle = 5
};
BOOST_DESCRIBE_ENUM(FloatState, WaterIdle, StartTaking, Taking, Back, Finished, LandIdle)

}  // namespace sw
