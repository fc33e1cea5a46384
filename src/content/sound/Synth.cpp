/*
 * Synthesises the game's sounds from sine partials, saw waves and filtered noise, as buffers of
 * one float per frame at kRate. Instruments return a fresh buffer, which a composer layers with
 * MixInto, then passes through reverb and Normalise before ToClip. Filters, reverbs and Noise
 * carry state from one sample or draw to the next, so each signal needs its own filter, and the
 * order of draws is part of the result.
 */
#include "content/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sw::content::sound {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// One sine partial of an instrument: its frequency as a ratio of the note's, loudness and time to fall by e.
struct Partial {
    float ratio, gain;
    double decay;
};

// Sums sine partials, each with its own exponential fall, struck with a short attack. Recursive rotation keeps
// it cheap: no sine is computed per sample.
Buffer Partials(float hz, double seconds, double attack, std::initializer_list<Partial> partials) {
    Buffer out(Frames(seconds));
    for (const Partial& partial : partials) {
        const double w = kTau * hz * partial.ratio / kRate;
        if (w >= std::numbers::pi) continue;  // above what the rate can hold
        const double c = std::cos(w), s = std::sin(w);
        // A point on the unit circle at angle 0. The output reads y, its sine, so every partial
        // starts from silence.
        double x = 1, y = 0;
        // The factor per sample: after decay seconds the level has been multiplied by 1/e, about
        // 0.37.
        const double fall = std::exp(-1.0 / (partial.decay * kRate));
        double level = partial.gain;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double rise = t < attack ? t / attack : 1;
            out[i] += static_cast<float>(y * level * rise);
            // Both new coordinates need the old x, so it is replaced only after y is computed.
            const double nx = x * c - y * s;
            y = x * s + y * c;
            x = nx;
            level *= fall;
        }
    }
    // A note cut off while it still rings would click: it dies away over its last part instead.
    const std::size_t release = std::min(Frames(0.3), out.size() / 3);
    // Counts back from the last sample, where the gain is 0, up to nearly 1 where the release
    // begins.
    for (std::size_t i = 0; i < release; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(release);
        out[out.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
    }
    return out;
}

}  // namespace

// Twelve semitones double the frequency: 57 gives 220 Hz, 69 gives 440 and 81 gives 880.
float NoteHz(float note) { return 440.f * std::pow(2.f, (note - 69) / 12); }

// --- Chance ---

float Noise::White() {
    // The state must not be zero: shifts and XORs would leave it there, and every draw would be
    // -1.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    const std::uint64_t bits = state * 0x2545F4914F6CDD1Dull;
    // Keeps the top 53 bits, which a double holds exactly, and scales them by 2 / 2^53 to run from
    // -1 to 1.
    return static_cast<float>(static_cast<double>(bits >> 11) * (2.0 / 9007199254740992.0) - 1.0);
}

// With a count of 6, a draw of 0.5 gives 3, and the clamp holds a draw of 1 at 5. A count of 0
// also gives 0, so check for an empty list before indexing.
int Noise::Pick(int count) {
    return std::clamp(static_cast<int>(Range(0, 1) * static_cast<float>(count)), 0, std::max(count - 1, 0));
}

// --- Filters ---

void OnePole::SetCutoff(float hz) {
    // Nears 0 for a low cutoff and is about 0.94 at the upper clamp, so it stays between 0 and 1.
    coefficient = 1 - std::exp(static_cast<float>(-kTau) * std::clamp(hz, 1.f, kRate * 0.45f) / kRate);
}

void Filter::SetCutoff(float hz) {
    // Run twice a sample, so that it stays stable up to a third of the rate.
    f = 2 * std::sin(std::numbers::pi_v<float> * std::clamp(hz, 10.f, kRate * 0.3f) / (2 * kRate));
}

void Filter::Run(float input) {
    // The floor of 0.5 limits damping to 2 and rules out a division by zero.
    const float damping = 1 / std::max(resonance, 0.5f);
    for (int pass = 0; pass < 2; ++pass) {
        // The order matters: high uses the new low, and band uses the new high.
        low += f * band;
        high = input - low - damping * band;
        band += f * high;
    }
}

// Room 0 gives a feedback of 0.7 and room 1 gives 0.98. It must stay below 1, or the echoes would
// not die away.
Reverb::Reverb(float roomSize, float damping) : feedback(0.7f + 0.28f * roomSize), damping(damping) {
    // The lengths are distinct primes, so the echoes of the different lines seldom coincide.
    for (const int length : {1087, 1171, 1259, 1327, 1409, 1493}) combs.push_back({std::vector<float>(length)});
    for (const int length : {547, 433, 337}) allPasses.push_back({std::vector<float>(length)});
}

float Reverb::Run(float input) {
    float sum = 0;
    for (Delay& comb : combs) {
        // Reads the oldest sample before its slot is overwritten; that is the delay.
        const float out = comb.line[comb.at];
        // A low-pass inside the feedback path, so high tones fade sooner with each round.
        comb.damped = out * (1 - damping) + comb.damped * damping;
        comb.line[comb.at] = input + comb.damped * feedback;
        if (++comb.at == comb.line.size()) comb.at = 0;
        sum += out;
    }
    float out = sum / static_cast<float>(combs.size());
    for (Delay& pass : allPasses) {
        const float held = pass.line[pass.at];
        pass.line[pass.at] = out + held * 0.5f;
        if (++pass.at == pass.line.size()) pass.at = 0;
        out = held - out;
    }
    return out;
}

// --- Envelopes ---

float Strike(double t, double attack, double decay) {
    if (t < 0) return 0;
    // With an attack of 0.004 this gives 0.5 at 0.002 s. An attack of 0 never reaches the
    // division.
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

// Attack and release together must fit within length; otherwise the level jumps where the attack
// hands over to the release.
float Swell(double t, double length, double attack, double release) {
    if (t <= 0 || t >= length) return 0;
    const auto smooth = [](double x) { return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x)); };
    if (t < attack) return smooth(t / attack);
    if (t > length - release) return smooth((length - t) / release);
    return 1;
}

// --- Buffers ---

void MixInto(Buffer& target, const Buffer& source, std::ptrdiff_t at, float gain, bool wrap) {
    const auto size = static_cast<std::ptrdiff_t>(target.size());
    if (size == 0) return;
    for (std::size_t i = 0; i < source.size(); ++i) {
        std::ptrdiff_t to = at + static_cast<std::ptrdiff_t>(i);
        if (wrap) {
            // The remainder keeps the sign of a negative position: in a target of 10, -3 stays -3
            // and becomes 7 below. This lets a loop's first chord begin before the loop's start.
            to %= size;
            if (to < 0) to += size;
        } else if (to < 0 || to >= size) {
            continue;
        }
        target[static_cast<std::size_t>(to)] += source[i] * gain;
    }
}

void Normalise(Buffer& buffer, float peak) {
    float highest = 0;
    for (const float sample : buffer) highest = std::max(highest, std::abs(sample));
    // A silent buffer stays as it is, which also avoids dividing by zero.
    if (highest <= 0) return;
    for (float& sample : buffer) sample *= peak / highest;
}

void FadeEnds(Buffer& buffer, double seconds) {
    // At most half the buffer, so the two ramps never overlap.
    const std::size_t frames = std::min(Frames(seconds), buffer.size() / 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(frames);
        buffer[i] *= gain;
        buffer[buffer.size() - 1 - i] *= gain;
    }
}

void AddReverb(Buffer& buffer, float wet, float roomSize, double tailSeconds) {
    // Appends silence first, so the echoes have room to ring out; the caller's buffer grows.
    buffer.resize(buffer.size() + Frames(tailSeconds));
    Reverb reverb(roomSize);
    for (float& sample : buffer) sample += wet * reverb.Run(sample);
    FadeEnds(buffer, std::min(0.3, tailSeconds / 2));
}

void AddLoopReverb(Buffer& loop, float wet, float roomSize) {
    Reverb reverb(roomSize);
    Buffer tail(loop.size());
    // The first turn only fills the delay lines. The second overwrites the tail, whose start now
    // holds echoes of the loop's end, so the seam is not heard. The loop stays dry until both
    // turns are done.
    for (int turn = 0; turn < 2; ++turn) {
        for (std::size_t i = 0; i < loop.size(); ++i) tail[i] = reverb.Run(loop[i]);
    }
    for (std::size_t i = 0; i < loop.size(); ++i) loop[i] += wet * tail[i];
}

AudioClip ToClip(const Buffer& buffer) { return AudioClip::FromFloat(buffer, kRate); }

// --- Instruments ---

Buffer Pluck(float hz, double seconds, float brightness, Noise& noise) {
    // Higher notes ring more briefly: 2.9 s at 220 Hz, about 1 s at 880 Hz, and never longer than
    // the note.
    const double ring = std::min(seconds, 2.5 * 220 / std::max(hz, 55.f) + 0.4);
    Buffer out = Partials(hz, seconds, 0.002,
                          {{1, 1, ring},
                           {2, 0.5f * brightness, ring * 0.55},
                           {3, 0.3f * brightness * brightness, ring * 0.35},
                           {4, 0.18f * brightness * brightness, ring * 0.25},
                           {5, 0.1f * brightness * brightness * brightness, ring * 0.18}});
    // The pick's scrape.
    OnePole tone(hz * 4);
    // Draws once per frame from the caller's noise, so changing this length alters every later
    // choice, the tune in Compose included.
    for (std::size_t i = 0; i < std::min<std::size_t>(out.size(), Frames(0.006)); ++i) {
        out[i] += 0.08f * brightness * tone.Low(noise.White()) * (1 - static_cast<float>(i) / Frames(0.006));
    }
    return out;
}

// The upper partials die within a fraction of the fundamental's time, leaving a short knock over a
// plain tone. The falls are fixed, whereas Bell's scale with the note's length.
Buffer Marimba(float hz, double seconds) {
    return Partials(hz, seconds, 0.001, {{1, 1, 0.45}, {3.93f, 0.35f, 0.08}, {9.2f, 0.12f, 0.025}});
}

Buffer Bell(float hz, double seconds) {
    return Partials(hz, seconds, 0.004,
                    {{1, 1, seconds * 0.4},
                     {2.01f, 0.4f, seconds * 0.25},
                     {2.76f, 0.25f, seconds * 0.18},
                     {5.4f, 0.08f, seconds * 0.08}});
}

Buffer Pad(float hz, double seconds, float cutoffHz, Noise& noise) {
    Buffer out(Frames(seconds));
    // Slightly detuned voices beat slowly against each other: 440 Hz becomes about 438.2, 440 and
    // 441.5.
    for (const float cents : {-7.f, 0.f, 6.f}) {
        const double step = hz * std::pow(2.0, cents / 1200) / kRate;
        // Random starting phases keep the saws from jumping together at the outset.
        double phase = noise.Range(0, 1);
        OnePole first(cutoffHz), second(cutoffHz);
        for (float& sample : out) {
            phase += step;
            phase -= std::floor(phase);
            sample += second.Low(first.Low(static_cast<float>(2 * phase - 1))) / 3;
        }
    }
    // The shares add up to 0.8 of the length, which keeps Swell's attack and release apart even on
    // short notes.
    const double attack = std::min(2.0, seconds * 0.35), release = std::min(2.5, seconds * 0.45);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= Swell(static_cast<double>(i) / kRate, seconds, attack, release);
    return out;
}

Buffer Chirp(float fromHz, float toHz, double seconds, double decay) {
    Buffer out(Frames(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = t / seconds;
        const double hz = fromHz + (toHz - fromHz) * x;
        // Adds up the phase step by step, because the sine of the current frequency times t would
        // sweep past toHz.
        phase += kTau * hz / kRate;
        out[i] = static_cast<float>(std::sin(phase)) * Strike(t, std::min(0.004, seconds / 4), decay);
    }
    FadeEnds(out, std::min(0.004, seconds / 4));
    return out;
}

}  // namespace sw::content::sound
