#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace sw::content::sound {

// The small synthesiser that every sound of the game is made with: oscillators, noise, envelopes, filters, a room's
// reverb, and buffers that mix notes in, also round the end of a loop. Everything is mono at one rate, and a seed
// fixes every chance, so a sound comes out the same each time it is made.

constexpr int kRate = 44100;

// Samples at kRate.
using Buffer = std::vector<float>;

inline std::size_t Frames(double seconds) { return seconds > 0 ? static_cast<std::size_t>(seconds * kRate + 0.5) : 0; }
// A moment as a frame, which may lie before the start.
inline std::ptrdiff_t FrameAt(double seconds) { return static_cast<std::ptrdiff_t>(std::lround(seconds * kRate)); }
// The frequency of a MIDI note number (69 is A at 440 Hz).
float NoteHz(float note);

// --- Chance ---

// A small fast random source: white noise and the choices of a sound.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    // A float in [-1, 1].
    float White();
    // A float in [minimum, maximum].
    float Range(float minimum, float maximum) { return minimum + (maximum - minimum) * (White() * 0.5f + 0.5f); }
    // An integer in [0, count).
    int Pick(int count);
    bool Chance(float probability) { return Range(0, 1) < probability; }

private:
    std::uint64_t state;
};

// --- Filters ---

// A one-pole low-pass filter, for gentle smoothing; High() gives what it takes away.
class OnePole {
public:
    explicit OnePole(float cutoffHz = 1000) { SetCutoff(cutoffHz); }
    void SetCutoff(float hz);
    float Low(float input) { return state += coefficient * (input - state); }
    float High(float input) { return input - Low(input); }

private:
    float coefficient = 0;
    float state = 0;
};

// A state-variable filter: low-, band- and high-pass at once, its cutoff free to move every sample.
class Filter {
public:
    Filter(float cutoffHz = 1000, float resonance = 0.7f) : resonance(resonance) { SetCutoff(cutoffHz); }
    void SetCutoff(float hz);
    // Runs one sample; then read low, band and high.
    void Run(float input);
    float Low(float input) { return Run(input), low; }
    float Band(float input) { return Run(input), band; }
    float High(float input) { return Run(input), high; }

    float low = 0, band = 0, high = 0;

private:
    float f = 0;
    float resonance = 0.7f;  // 0.5 is flat; higher rings at the cutoff
};

// A small room or hall: parallel damped combs into all-passes. Returns the wet signal only.
class Reverb {
public:
    explicit Reverb(float roomSize = 0.8f, float damping = 0.4f);
    float Run(float input);

private:
    struct Delay {
        std::vector<float> line;
        std::size_t at = 0;
        float damped = 0;
    };
    std::vector<Delay> combs;
    std::vector<Delay> allPasses;
    float feedback = 0.8f;
    float damping = 0.4f;
};

// --- Envelopes ---

// A rise over `attack` seconds, then an exponential fall with the given time constant; 0 before the start.
float Strike(double t, double attack, double decay);
// Up over `attack`, held, and down over `release`, the whole lasting `length` seconds, with smooth ends.
float Swell(double t, double length, double attack, double release);

// --- Buffers ---

// Adds `source` times `gain` into `target` from frame `at`; beyond the end it wraps round when `wrap`, for loops.
void MixInto(Buffer& target, const Buffer& source, std::ptrdiff_t at, float gain = 1, bool wrap = false);
// Scales so that the highest peak is `peak`.
void Normalise(Buffer& buffer, float peak);
// Fades the first and last `seconds` to silence, so that a sound neither starts nor stops with a click.
void FadeEnds(Buffer& buffer, double seconds = 0.005);
// Runs a reverb over a sound, adding `wet` of it; the buffer grows by `tailSeconds` first.
void AddReverb(Buffer& buffer, float wet, float roomSize, double tailSeconds);
// The same for a loop: the reverb runs round twice, so the tail of the end rings on into the start.
void AddLoopReverb(Buffer& loop, float wet, float roomSize);
// Runs a filter over a loop twice round, keeping the second turn, so that its state at the end meets the start.
template <typename Step>
void FilterLoop(Buffer& loop, Step step) {
    for (int turn = 0; turn < 2; ++turn) {
        for (float& sample : loop) {
            const float out = step(sample);
            if (turn == 1) sample = out;
        }
    }
}

AudioClip ToClip(const Buffer& buffer);

// --- Instruments ---

// A plucked string (a delay line that loses its brightness as it rings), `brightness` from 0 to 1.
Buffer Pluck(float hz, double seconds, float brightness, Noise& noise);
// A struck wooden bar: a few inharmonic partials that die away fast, the higher the faster.
Buffer Marimba(float hz, double seconds);
// A soft bell: sine partials at a bell's ratios.
Buffer Bell(float hz, double seconds);
// A warm pad: detuned saws through a low-pass, fading in and out over the note.
Buffer Pad(float hz, double seconds, float cutoffHz, Noise& noise);
// A short swept sine: a bird's note or a water drop.
Buffer Chirp(float fromHz, float toHz, double seconds, double decay);

}  // namespace sw::content::sound
