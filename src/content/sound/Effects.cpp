#include <cmath>
#include <numbers>
#include <tuple>

#include "content/sound/GameSounds.h"
#include "content/sound/Synth.h"

namespace sw::content::sound {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

double Seconds(std::size_t frame) { return static_cast<double>(frame) / kRate; }

// Noise through a band-pass whose centre follows `centreHz(t)` and whose loudness follows `envelope(t)`.
template <typename Centre, typename Envelope>
Buffer ShapedNoise(double seconds, float resonance, Noise& noise, Centre centreHz, Envelope envelope) {
    Buffer out(Frames(seconds));
    Filter band(1000, resonance);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        band.SetCutoff(static_cast<float>(centreHz(t)));
        out[i] = band.Band(noise.White()) * static_cast<float>(envelope(t));
    }
    return out;
}

// A drop falling back into water: a short sine that rises as its bubble closes.
Buffer Droplet(Noise& noise, float size = 1) {
    const float from = noise.Range(700, 1300) / size;
    return Chirp(from, from * noise.Range(1.6f, 2.4f), noise.Range(0.025f, 0.05f) * size, 0.012 * size);
}

// Water struck by something: a hiss of spray that closes into a low plop, then scattered drops. `size` 0 to 1.
Buffer Splash(Noise& noise, float size) {
    const double length = 0.45 + 0.7 * size;
    Buffer out = ShapedNoise(
        length, 0.8f, noise, [&](double t) { return 700 + 2800 * std::exp(-t / (0.08 + 0.1 * size)); },
        [&](double t) {
            return Strike(t, 0.003, 0.05 + 0.12 * size) + 0.4 * Strike(t - 0.07, 0.01, 0.06 + 0.1 * size);
        });
    // The weight of the water: low noise under the hiss.
    OnePole body(220 + 200 * size);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] += 1.6f * body.Low(noise.White()) * Strike(Seconds(i), 0.005, 0.07 + 0.1 * size);
    }
    MixInto(out, Chirp(240 - 80 * size, 90, 0.14, 0.05), Frames(0.01), 0.5f);
    const int drops = 5 + static_cast<int>(10 * size);
    for (int drop = 0; drop < drops; ++drop) {
        const double at = noise.Range(0.06f, static_cast<float>(length) - 0.06f);
        MixInto(out, Droplet(noise), static_cast<std::ptrdiff_t>(Frames(at)),
                noise.Range(0.15f, 0.45f) * static_cast<float>(1 - 0.6 * at / length));
    }
    FadeEnds(out, 0.01);
    return out;
}

// A rush of air past a moving rod or line.
Buffer Whoosh(Noise& noise, double seconds, float lowHz, float highHz) {
    return ShapedNoise(
        seconds, 1.2f, noise,
        [&](double t) { return lowHz + (highHz - lowHz) * std::pow(std::sin(kPi * t / seconds), 2.f); },
        [&](double t) { return std::pow(std::sin(kPi * std::pow(t / seconds, 0.7)), 2.0); });
}

// Notes of an instrument at their times: (seconds, MIDI note, gain).
struct Note {
    double at;
    float note, gain;
};

template <typename Instrument>
Buffer Phrase(double seconds, std::initializer_list<Note> notes, Instrument instrument) {
    Buffer out(Frames(seconds));
    for (const Note& note : notes) {
        MixInto(out, instrument(NoteHz(note.note), seconds - note.at), static_cast<std::ptrdiff_t>(Frames(note.at)),
                note.gain);
    }
    return out;
}

// A short tick: a sine body struck and let ring a moment, and a breath of soft noise at its edge.
struct TickShape {
    double seconds;
    double bodyHz, bodyAttack, bodyDecay;
    float bodyGain;
    float noiseHz, noiseGain;
    double noiseAttack, noiseDecay;
};

Buffer Tick(Noise& noise, const TickShape& shape) {
    Buffer out(Frames(shape.seconds));
    OnePole soft(shape.noiseHz);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const auto body = static_cast<float>(std::sin(2 * std::numbers::pi * shape.bodyHz * t) *
                                             Strike(t, shape.bodyAttack, shape.bodyDecay));
        out[i] = shape.bodyGain * body + shape.noiseGain * soft.Low(noise.White()) *
                                             static_cast<float>(Strike(t, shape.noiseAttack, shape.noiseDecay));
    }
    return out;
}

AudioClip Finish(Buffer buffer, float peak) {
    FadeEnds(buffer, 0.004);
    Normalise(buffer, peak);
    return ToClip(buffer);
}

// A loop's samples, the start made to meet the end.
AudioClip FinishLoop(Buffer loop, float peak) {
    Normalise(loop, peak);
    return ToClip(loop);
}

// White noise that repeats exactly every loop, run through `filter` twice round so that it joins.
template <typename Step>
Buffer LoopNoise(std::size_t frames, Noise& noise, Step filter) {
    Buffer out(frames);
    for (float& sample : out) sample = noise.White();
    FilterLoop(out, filter);
    return out;
}

}  // namespace

// --- Water ---

AudioClip FloatLand(std::uint64_t seed) {
    Noise noise(seed);
    return Finish(Splash(noise, 0.2f), 0.45f);
}

AudioClip FishSplash(std::uint64_t seed) {
    Noise noise(seed);
    Buffer out = Splash(noise, 1);
    MixInto(out, Splash(noise, 0.5f), static_cast<std::ptrdiff_t>(Frames(0.32)), 0.6f);
    return Finish(out, 0.7f);
}

// The hooked fish bursting out of the water: a rush of spray as it climbs, and drops raining off it.
AudioClip FishLeap(std::uint64_t seed) {
    Noise noise(seed);
    Buffer out = Splash(noise, 0.8f);
    MixInto(out, Whoosh(noise, 0.35, 900, 4200), 0, 0.45f);
    return Finish(out, 0.75f);
}

// The leaping fish falling back: a heavy slap of water and a deep plop.
AudioClip FishFall(std::uint64_t seed) {
    Noise noise(seed);
    Buffer out = Splash(noise, 1);
    MixInto(out, Chirp(160, 60, 0.22, 0.08), Frames(0.015), 0.7f);
    return Finish(out, 0.8f);
}

AudioClip Nibble(std::uint64_t seed) {
    Noise noise(seed);
    Buffer out(Frames(0.3));
    MixInto(out, Droplet(noise, 0.6f), 0, 0.8f);
    MixInto(out, Droplet(noise, 0.7f), static_cast<std::ptrdiff_t>(Frames(0.09)), 0.5f);
    MixInto(out,
            ShapedNoise(
                0.12, 1, noise, [](double) { return 1800; }, [](double t) { return Strike(t, 0.002, 0.02); }),
            0, 0.3f);
    return Finish(out, 0.32f);
}

AudioClip FloatDip(std::uint64_t seed) {
    Noise noise(seed);
    Buffer out(Frames(0.5));
    MixInto(out, Chirp(230, 620, 0.16, 0.06), 0, 1);
    MixInto(out, Droplet(noise, 0.8f), static_cast<std::ptrdiff_t>(Frames(0.15)), 0.35f);
    MixInto(
        out,
        ShapedNoise(
            0.3, 0.7f, noise, [](double t) { return 500 + 800 * t; }, [](double t) { return Strike(t, 0.01, 0.06); }),
        0, 0.5f);
    return Finish(out, 0.45f);
}

// --- The rod and the line ---

AudioClip CastSwing(std::uint64_t seed) {
    Noise noise(seed);
    Buffer out = Whoosh(noise, 0.6, 350, 2600);
    MixInto(out, Chirp(1900, 1300, 0.45, 0.2), static_cast<std::ptrdiff_t>(Frames(0.12)), 0.04f);  // the line sings
    return Finish(out, 0.42f);
}

AudioClip LineOut(std::uint64_t seed) {
    Noise noise(seed);
    const std::size_t frames = Frames(1);
    Filter hiss(2600, 1.6f);
    Buffer out = LoopNoise(frames, noise, [&](float x) { return hiss.Band(x); });
    // The spool's soft ticks, a whole number in the loop.
    constexpr int kTicks = 30;
    for (int tick = 0; tick < kTicks; ++tick) {
        MixInto(out,
                ShapedNoise(
                    0.01, 3, noise, [](double) { return 4200; }, [](double t) { return Strike(t, 0.0005, 0.002); }),
                static_cast<std::ptrdiff_t>(frames * tick / kTicks), 0.6f, true);
    }
    return FinishLoop(out, 0.28f);
}

AudioClip HookSet(std::uint64_t seed) {
    Noise noise(seed);
    Buffer out(Frames(0.8));
    MixInto(out, Whoosh(noise, 0.2, 600, 3200), 0, 1);
    MixInto(out, Pluck(NoteHz(50), 0.65, 0.9f, noise), static_cast<std::ptrdiff_t>(Frames(0.1)),
            0.5f);  // the line goes taut
    return Finish(out, 0.55f);
}

AudioClip Miss(std::uint64_t seed) {
    Noise noise(seed);
    Buffer out(Frames(1.1));
    MixInto(out, Whoosh(noise, 0.22, 500, 2400), 0, 0.6f);
    MixInto(out, Phrase(0.9, {{0, 67, 0.8f}, {0.2, 64, 0.6f}}, [&](float hz, double s) { return Marimba(hz, s); }),
            static_cast<std::ptrdiff_t>(Frames(0.15)), 1);
    AddReverb(out, 0.25f, 0.5f, 0.3);
    return Finish(out, 0.4f);
}

AudioClip Reel(std::uint64_t seed) {
    Noise noise(seed);
    const std::size_t frames = Frames(1);
    Buffer out(frames);
    // The pawl on the ratchet: clicks in pairs, a whole number in the loop, so that speeding up plays more of them.
    constexpr int kClicks = 12;
    for (int click = 0; click < kClicks; ++click) {
        const Buffer tick =
            ShapedNoise(0.02, 5, noise, [](double) { return 3300; }, [](double t) { return Strike(t, 0.0003, 0.003); });
        MixInto(out, tick, static_cast<std::ptrdiff_t>(frames * click / kClicks), click % 2 ? 0.7f : 1, true);
    }
    // The gears underneath, whole cycles in the loop.
    for (std::size_t i = 0; i < frames; ++i) {
        const auto t = static_cast<float>(Seconds(i));
        out[i] += 0.02f * std::sin(2 * kPi * 80 * t) + 0.01f * std::sin(2 * kPi * 160 * t);
    }
    return FinishLoop(out, 0.4f);
}

// One notch of the reel's handle under the thumb: a soft, dry click with a little wooden knock beneath it.
AudioClip TowPress(std::uint64_t seed) {
    Noise noise(seed);
    return Finish(Tick(noise, {0.09, 310, 0.002, 0.018, 0.8f, 1800, 0.45f, 0.0008, 0.004}), 0.22f);
}

// A tap of the fast tap: a bright, short knock that stays clear when repeated quickly.
AudioClip FastTapHit(std::uint64_t seed) {
    Noise noise(seed);
    return Finish(Tick(noise, {0.07, 620, 0.001, 0.02, 0.9f, 3200, 0.35f, 0.0005, 0.006}), 0.3f);
}

// The call that starts the fast tap: two quick rising notes.
AudioClip FastTapGo(std::uint64_t) {
    Buffer out = Phrase(0.9, {{0, 79, 0.7f}, {0.09, 86, 0.8f}, {0.09, 79, 0.4f}},
                        [](float hz, double s) { return Marimba(hz, s); });
    AddReverb(out, 0.2f, 0.4f, 0.3);
    return Finish(out, 0.5f);
}

AudioClip LineTension(std::uint64_t seed) {
    Noise noise(seed);
    const std::size_t frames = Frames(1);
    constexpr float kHz = 880, kWobbleHz = 4, kWobbleDepth = 5;
    Filter edge(kHz, 10);
    Buffer out = LoopNoise(frames, noise, [&](float x) { return edge.Band(x); });
    for (std::size_t i = 0; i < frames; ++i) {
        const auto t = static_cast<float>(Seconds(i));
        // A gentle wobble of the pitch, integrated so that the phase comes back round with the loop.
        const float phase = 2 * kPi * kHz * t - kWobbleDepth / kWobbleHz * std::cos(2 * kPi * kWobbleHz * t);
        const float shimmer = 0.85f + 0.15f * std::sin(2 * kPi * 3 * t);
        out[i] = shimmer * (std::sin(phase) + 0.25f * std::sin(2 * phase) + 0.6f * out[i]);
    }
    return FinishLoop(out, 0.22f);
}

AudioClip LineSnap(std::uint64_t seed) {
    Noise noise(seed);
    Buffer out(Frames(0.8));
    OnePole crack(2500);
    for (std::size_t i = 0; i < Frames(0.012); ++i)
        out[i] = crack.High(noise.White()) * (1 - static_cast<float>(i) / Frames(0.012));
    MixInto(out, Pluck(NoteHz(40), 0.4, 1, noise), 0, 0.5f);
    MixInto(out,
            ShapedNoise(
                0.5, 1.3f, noise, [](double t) { return 2600 * std::exp(-t * 5) + 300; },
                [](double t) { return Strike(t, 0.01, 0.12); }),
            static_cast<std::ptrdiff_t>(Frames(0.02)), 0.8f);  // the slack line whips away
    return Finish(out, 0.6f);
}

// --- Tunes of the catch ---

AudioClip FishLanded(std::uint64_t) {
    Buffer out = Phrase(1.7,
                        {{0, 67, 0.7f},
                         {0.11, 72, 0.75f},
                         {0.22, 76, 0.8f},
                         {0.33, 79, 0.85f},
                         {0.5, 84, 0.7f},
                         {0.5, 76, 0.5f},
                         {0.5, 79, 0.5f}},
                        [](float hz, double s) { return Marimba(hz, s); });
    AddReverb(out, 0.3f, 0.6f, 0.6);
    return Finish(out, 0.55f);
}

AudioClip FishLost(std::uint64_t) {
    Buffer out = Phrase(1.4, {{0, 76, 0.7f}, {0.22, 74, 0.6f}, {0.5, 69, 0.65f}},
                        [](float hz, double s) { return Marimba(hz, s); });
    AddReverb(out, 0.3f, 0.6f, 0.6);
    return Finish(out, 0.42f);
}

AudioClip LevelUp(std::uint64_t seed) {
    Noise noise(seed);
    const auto pluck = [&](float hz, double s) { return Pluck(hz, std::min(s, 1.6), 0.7f, noise); };
    Buffer out = Phrase(2.2,
                        {{0, 72, 0.6f},
                         {0.08, 74, 0.6f},
                         {0.16, 76, 0.65f},
                         {0.24, 79, 0.7f},
                         {0.32, 81, 0.7f},
                         {0.46, 84, 0.8f},
                         {0.46, 76, 0.5f},
                         {0.46, 79, 0.5f},
                         {0.46, 72, 0.5f}},
                        pluck);
    MixInto(out, Phrase(1.6, {{0, 96, 0.2f}, {0.09, 91, 0.15f}}, [](float hz, double s) { return Bell(hz, s); }),
            static_cast<std::ptrdiff_t>(Frames(0.46)), 1);
    AddReverb(out, 0.35f, 0.7f, 0.8);
    return Finish(out, 0.6f);
}

// --- The interface ---

AudioClip Click(std::uint64_t seed) {
    Noise noise(seed);
    return Finish(Tick(noise, {0.07, 620, 0.0015, 0.012, 1, 2500, 0.35f, 0.0005, 0.002}), 0.32f);
}

AudioClip PopupOpen(std::uint64_t) {
    Buffer out = Chirp(420, 720, 0.22, 0.07);
    MixInto(out, Chirp(840, 1440, 0.15, 0.04), 0, 0.15f);
    return Finish(out, 0.3f);
}

AudioClip PopupClose(std::uint64_t) {
    Buffer out = Chirp(660, 380, 0.2, 0.06);
    MixInto(out, Chirp(1320, 760, 0.12, 0.03), 0, 0.12f);
    return Finish(out, 0.28f);
}

AudioClip RewardCoins(std::uint64_t seed) {
    Noise noise(seed);
    Buffer out(Frames(0.9));
    for (int coin = 0; coin < 7; ++coin) {
        const float hz = noise.Range(2300, 3300);
        Buffer clink(Frames(0.25));
        for (const float ratio : {1.f, 1.58f, 2.37f, 3.71f}) {
            MixInto(clink, Chirp(hz * ratio, hz * ratio, 0.25, 0.05 / ratio + 0.03), 0, 1 / ratio);
        }
        MixInto(out, clink, static_cast<std::ptrdiff_t>(Frames(0.07 * coin + noise.Range(0, 0.03f))),
                noise.Range(0.5f, 1) * (coin == 6 ? 1.2f : 1));
    }
    return Finish(out, 0.45f);
}

AudioClip Denied(std::uint64_t) {
    Buffer out = Phrase(0.4, {{0, 55, 0.8f}, {0.13, 52, 0.7f}}, [](float hz, double s) {
        Buffer blip = Chirp(hz, hz * 0.97f, std::min(s, 0.2), 0.05);
        OnePole warm(600);
        for (float& sample : blip) sample = warm.Low(sample);
        return blip;
    });
    return Finish(out, 0.42f);
}

AudioClip EquipmentChanged(std::uint64_t seed) {
    Noise noise(seed);
    // Gear set down and buckled: two light knocks, the second higher.
    Buffer out(Frames(0.3));
    for (const auto& [at, hz, gain] : {std::tuple{0.0, 820.f, 1.f}, std::tuple{0.075, 1240.f, 0.7f}}) {
        Buffer knock = Marimba(hz, 0.2);
        MixInto(knock,
                ShapedNoise(
                    0.02, 2, noise, [&](double) { return hz * 2; }, [](double t) { return Strike(t, 0.0005, 0.004); }),
                0, 0.4f);
        MixInto(out, knock, static_cast<std::ptrdiff_t>(Frames(at)), gain);
    }
    return Finish(out, 0.35f);
}

// --- Footsteps ---

namespace {

// Four steps round a loop of two seconds, each made by `step`, a little different each time.
template <typename Step>
AudioClip Steps(std::uint64_t seed, Step step, float peak) {
    Noise noise(seed);
    Buffer out(Frames(2));
    for (int i = 0; i < 4; ++i) {
        MixInto(out, step(noise, i % 2 == 1), static_cast<std::ptrdiff_t>(Frames(0.5 * i + noise.Range(0, 0.03f))),
                noise.Range(0.8f, 1), true);
    }
    return FinishLoop(out, peak);
}

}  // namespace

AudioClip WalkGrass(std::uint64_t seed) {
    return Steps(
        seed,
        [](Noise& noise, bool) {
            const double length = 0.22;
            Buffer step(Frames(length));
            Filter crackle(3200, 1.2f);
            OnePole swish(1400), thud(140);
            for (std::size_t i = 0; i < step.size(); ++i) {
                const double t = Seconds(i);
                // Blades and twigs give way: sparse snaps, thickest at the heel.
                const float snap =
                    noise.Chance(0.06f * static_cast<float>(Strike(t, 0.01, 0.05))) ? noise.White() * 4 : 0;
                step[i] = crackle.Band(snap) +
                          0.5f * swish.Low(noise.White()) * static_cast<float>(Strike(t, 0.012, 0.05)) +
                          1.5f * thud.Low(noise.White()) * static_cast<float>(Strike(t, 0.004, 0.025));
            }
            FadeEnds(step, 0.005);
            return step;
        },
        0.3f);
}

AudioClip WalkPlanks(std::uint64_t seed) {
    return Steps(
        seed,
        [](Noise& noise, bool right) {
            Buffer step(Frames(0.3));
            const float wood = right ? 190.f : 175.f;
            const auto knock = [&](double at, float gain) {
                Filter low(wood * noise.Range(0.95f, 1.05f), 7), high(wood * 2.8f, 5);
                for (std::size_t i = Frames(at); i < step.size(); ++i) {
                    const double t = Seconds(i) - at;
                    const float hit = t < 0.003 ? noise.White() : 0;
                    step[i] += gain * (low.Band(hit) + 0.5f * high.Band(hit) +
                                       0.2f * noise.White() * static_cast<float>(Strike(t, 0.001, 0.01)));
                }
            };
            knock(0, 1);
            knock(0.07, 0.45f);  // heel, then toe
            FadeEnds(step, 0.01);
            return step;
        },
        0.35f);
}

// --- Boats ---

namespace {

// An engine's loop of one second: `firingHz` beats a second (whole, so that the loop joins), each a thump through the
// resonance of the hull at `bodyHz`, over the hiss of the exhaust and the wash.
AudioClip Motor(std::uint64_t seed, int firingHz, float bodyHz, float hiss) {
    Noise noise(seed);
    const std::size_t frames = Frames(1);
    Buffer out(frames);
    for (int beat = 0; beat < firingHz; ++beat) {
        Buffer thump(Frames(0.08));
        Filter body(bodyHz * noise.Range(0.97f, 1.03f), 3);
        for (std::size_t i = 0; i < thump.size(); ++i) {
            thump[i] = body.Band(noise.White() * Strike(Seconds(i), 0.001, 0.008));
        }
        MixInto(out, thump, static_cast<std::ptrdiff_t>(frames * static_cast<std::size_t>(beat) / firingHz),
                noise.Range(0.8f, 1), true);
    }
    Normalise(out, 1);
    Filter exhaust(bodyHz * 6, 0.8f);
    const Buffer wash = LoopNoise(frames, noise, [&](float x) { return exhaust.Band(x); });
    MixInto(out, wash, 0, hiss);
    return FinishLoop(out, 0.4f);
}

}  // namespace

AudioClip RowingBoat(std::uint64_t seed) {
    Noise noise(seed);
    const std::size_t frames = Frames(3);
    Buffer out(frames);
    // Two strokes of the oars: each blade dips and pulls through the water, and the rowlocks creak.
    for (int stroke = 0; stroke < 2; ++stroke) {
        const auto at = static_cast<std::ptrdiff_t>(frames * static_cast<std::size_t>(stroke) / 2);
        MixInto(out, Splash(noise, 0.1f), at, 0.6f, true);
        MixInto(out,
                ShapedNoise(
                    0.7, 0.9f, noise, [](double t) { return 700 - 300 * t; },
                    [](double t) { return Swell(t, 0.7, 0.15, 0.4); }),
                at + static_cast<std::ptrdiff_t>(Frames(0.05)), 0.5f, true);
        MixInto(out,
                ShapedNoise(
                    0.12, 8, noise, [](double t) { return 420 + 200 * t; },
                    [](double t) { return Swell(t, 0.12, 0.03, 0.06); }),
                at + static_cast<std::ptrdiff_t>(Frames(0.8)), 0.3f, true);
    }
    return FinishLoop(out, 0.35f);
}

AudioClip SkiffMotor(std::uint64_t seed) { return Motor(seed, 42, 240, 0.12f); }
AudioClip CruiserMotor(std::uint64_t seed) { return Motor(seed, 24, 120, 0.1f); }
AudioClip YachtMotor(std::uint64_t seed) { return Motor(seed, 30, 90, 0.18f); }

// --- Ambience ---

namespace {

constexpr double kAmbienceSeconds = 30;

// Wind in the grass and leaves, gusting a whole number of times round the loop.
Buffer Breeze(Noise& noise, std::size_t frames, float leaves) {
    OnePole air(380), air2(380);
    Buffer out = LoopNoise(frames, noise, [&](float x) { return air2.Low(air.Low(x)) * 6; });
    Filter rustle(3800, 0.7f);
    const Buffer leafNoise = LoopNoise(frames, noise, [&](float x) { return rustle.Band(x); });
    for (std::size_t i = 0; i < frames; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(frames);
        const auto gust = static_cast<float>(0.6 + 0.25 * std::sin(2 * std::numbers::pi * x) +
                                             0.15 * std::sin(2 * std::numbers::pi * 3 * x + 1));
        out[i] = out[i] * gust + leaves * leafNoise[i] * gust * gust * gust;
    }
    return out;
}

// A bird's song: one of a few kinds of phrase, at its own pitch.
Buffer BirdCall(Noise& noise) {
    Buffer out(Frames(1.6));
    const float pitch = noise.Range(0.85f, 1.2f);
    switch (noise.Pick(3)) {
        case 0:  // quick rising chirps
            for (int i = 0, count = 3 + noise.Pick(3); i < count; ++i) {
                MixInto(out, Chirp(3000 * pitch, 4600 * pitch, 0.05, 0.03),
                        static_cast<std::ptrdiff_t>(Frames(0.1 * i)), 1 - 0.1f * static_cast<float>(i));
            }
            break;
        case 1:  // a two-note whistle, falling
            MixInto(out, Chirp(2700 * pitch, 2750 * pitch, 0.28, 0.2), 0, 0.8f);
            MixInto(out, Chirp(2200 * pitch, 2150 * pitch, 0.35, 0.25), static_cast<std::ptrdiff_t>(Frames(0.34)),
                    0.8f);
            break;
        default:  // a trill
            for (int i = 0; i < 12; ++i) {
                MixInto(out, Chirp(5000 * pitch, 3900 * pitch, 0.03, 0.015),
                        static_cast<std::ptrdiff_t>(Frames(0.045 * i)), 0.6f);
            }
            break;
    }
    return out;
}

// A cricket's song round the loop: trains of short pulses of one high note, a whole number of them.
void Cricket(Buffer& out, Noise& noise, float gain) {
    const float hz = noise.Range(4300, 5100);
    const auto chirps = static_cast<int>(kAmbienceSeconds / noise.Range(0.55f, 0.85f));
    const std::size_t period = out.size() / static_cast<std::size_t>(chirps);
    const std::size_t offset = Frames(noise.Range(0, 0.5f));
    Buffer chirp(Frames(0.12));
    for (std::size_t i = 0; i < chirp.size(); ++i) {
        const double t = Seconds(i);
        const double within = std::fmod(t, 0.032);
        const float pulse =
            t < 0.096 && within < 0.02 ? std::pow(std::sin(kPi * static_cast<float>(within / 0.02)), 2.f) : 0;
        chirp[i] = pulse * std::sin(2 * kPi * hz * static_cast<float>(t));
    }
    for (int i = 0; i < chirps; ++i) {
        MixInto(out, chirp, static_cast<std::ptrdiff_t>(offset + period * static_cast<std::size_t>(i)), gain, true);
    }
}

// A frog's croak: a buzz pulsed fast, through the resonance of its throat.
Buffer Croak(Noise& noise) {
    Buffer out(Frames(0.55));
    const float hz = noise.Range(95, 125);
    Filter throat(520, 3);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        phase += hz / kRate;
        phase -= std::floor(phase);
        const float buzz = static_cast<float>(2 * phase - 1);
        const float pulses = static_cast<float>(0.5 + 0.5 * std::sin(2 * std::numbers::pi * 28 * t));
        const float shape = Swell(t, 0.16, 0.02, 0.05) + Swell(t - 0.24, 0.2, 0.02, 0.08);
        out[i] = throat.Band(buzz) * pulses * shape;
    }
    return out;
}

}  // namespace

AudioClip AmbienceDay(std::uint64_t seed) {
    Noise noise(seed);
    const std::size_t frames = Frames(kAmbienceSeconds);
    Buffer out = Breeze(noise, frames, 0.5f);
    Normalise(out, 0.25f);
    Buffer birds(frames);
    for (int call = 0; call < 11; ++call) {
        const double at = (call + noise.Range(0, 0.7f)) * kAmbienceSeconds / 11;
        MixInto(birds, BirdCall(noise), static_cast<std::ptrdiff_t>(Frames(at)), noise.Range(0.05f, 0.14f), true);
    }
    AddLoopReverb(birds, 0.5f, 0.6f);
    MixInto(out, birds, 0);
    return FinishLoop(out, 0.3f);
}

AudioClip AmbienceNight(std::uint64_t seed) {
    Noise noise(seed);
    const std::size_t frames = Frames(kAmbienceSeconds);
    Buffer out = Breeze(noise, frames, 0.15f);
    Normalise(out, 0.12f);
    Buffer creatures(frames);
    for (int i = 0; i < 3; ++i) Cricket(creatures, noise, noise.Range(0.03f, 0.06f));
    for (int i = 0; i < 6; ++i) {
        const double at = (i + noise.Range(0, 0.6f)) * kAmbienceSeconds / 6;
        MixInto(creatures, Croak(noise), static_cast<std::ptrdiff_t>(Frames(at)), noise.Range(0.15f, 0.3f), true);
    }
    AddLoopReverb(creatures, 0.4f, 0.7f);
    MixInto(out, creatures, 0);
    return FinishLoop(out, 0.3f);
}

// The spinner's blade turning under water: a soft flutter at the blade's rate over the low hush of moving water.
AudioClip LureWhirr(std::uint64_t seed) {
    Noise noise(seed);
    const std::size_t frames = Frames(1);
    Buffer out = LoopNoise(frames, noise, [low = OnePole(260)](float sample) mutable { return low.Low(sample); });
    for (float& sample : out) sample *= 0.8f;
    // Fourteen flutters a second, a whole number in the loop so that it joins.
    for (std::size_t i = 0; i < frames; ++i) {
        const auto t = static_cast<float>(Seconds(i));
        const float blade = 0.5f + 0.5f * std::sin(2 * kPi * 14 * t);
        out[i] += 0.05f * blade * blade * std::sin(2 * kPi * 110 * t);
    }
    return FinishLoop(out, 0.22f);
}

// A fish sweeping past the lure: a muffled rush with the thump of its tail, and a few bubbles.
AudioClip FishPass(std::uint64_t seed) {
    Noise noise(seed);
    Buffer out = ShapedNoise(
        0.6, 0.9f, noise, [](double t) { return 220 + 520 * std::sin(kPi * std::min(t / 0.6, 1.0)); },
        [](double t) { return Swell(t, 0.6, 0.18, 0.3); });
    MixInto(out, Chirp(95, 60, 0.12, 0.05), FrameAt(0.2), 0.5f);
    for (int bubble = 0; bubble < 4; ++bubble) {
        MixInto(out, Droplet(noise, 1.6f), FrameAt(noise.Range(0.25f, 0.5f)), noise.Range(0.08f, 0.18f));
    }
    return Finish(out, 0.5f);
}

// The fish takes the lure: a heavy muffled thud, the line's twang, and a burst of bubbles.
AudioClip FishStrike(std::uint64_t seed) {
    Noise noise(seed);
    Buffer out(Frames(0.9));
    MixInto(out, Chirp(140, 45, 0.25, 0.08), 0, 1);
    MixInto(out,
            ShapedNoise(
                0.3, 0.8f, noise, [](double t) { return 900 * std::exp(-t / 0.1) + 200; },
                [](double t) { return Strike(t, 0.002, 0.06); }),
            0, 0.7f);
    MixInto(out, Pluck(NoteHz(50), 0.5, 0.4f, noise), FrameAt(0.03), 0.25f);
    for (int bubble = 0; bubble < 9; ++bubble) {
        MixInto(out, Droplet(noise, 1.3f), FrameAt(noise.Range(0.05f, 0.6f)), noise.Range(0.1f, 0.3f));
    }
    AddReverb(out, 0.3f, 0.6f, 0.3);
    return Finish(out, 0.7f);
}

// A check begins under water: two soft marimba notes rising, a glassy ping over them and a few bubbles.
AudioClip SkillCheckStart(std::uint64_t seed) {
    Noise noise(seed);
    Buffer out = Phrase(1.2, {{0, 69, 0.55f}, {0.11, 76, 0.65f}}, [](float hz, double s) { return Marimba(hz, s); });
    MixInto(out, Bell(NoteHz(88), 0.7), FrameAt(0.11), 0.12f);
    for (int bubble = 0; bubble < 3; ++bubble) {
        MixInto(out, Droplet(noise, 1.8f), FrameAt(noise.Range(0.05f, 0.4f)), noise.Range(0.06f, 0.12f));
    }
    AddReverb(out, 0.3f, 0.5f, 0.4);
    return Finish(out, 0.45f);
}

}  // namespace sw::content::sound
