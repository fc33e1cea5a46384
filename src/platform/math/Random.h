#pragma once

#include <cstdint>
#include <random>

namespace sw {

// The one source of chance in the game. Tests and the driver seed it, so that the same seed and input play alike.
class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : engine(seed) {}

    // The shared source of the running game.
    static Random& Shared();
    void Seed(std::uint64_t seed) { engine.seed(seed); }

    // A float in [minimum, maximum]: both ends can come up.
    float Range(float minimum, float maximum) {
        if (!(maximum > minimum)) return minimum;
        const double unit = static_cast<double>(engine() >> 11) * (1.0 / 9007199254740991.0);
        return static_cast<float>(minimum + (maximum - minimum) * unit);
    }
    // An integer in [minimum, maximum): the top is never drawn; minimum when the range is empty.
    int Range(int minimum, int maximum) {
        if (maximum <= minimum) return minimum;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maximum) - minimum);
        return static_cast<int>(minimum + static_cast<std::int64_t>(engine() % span));
    }
    // A float in [0, 1].
    float Value() { return Range(0.f, 1.f); }
    std::uint64_t Next() { return engine(); }

private:
    std::mt19937_64 engine;
};

inline Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace sw
