#include <array>
#include <cmath>
#include <numbers>

#include "content/sound/GameSounds.h"
#include "content/sound/Synth.h"

namespace sw::content::sound {
namespace {

// What tells one piece from another: its pace, key, chords, instruments and room.
struct Style {
    double beatsPerMinute = 72;
    int bars = 12;  // four beats each; the loop is exactly this long
    int barsPerChord = 2;
    int key = 62;             // MIDI note of the tonic
    bool minor = false;       // the minor pentatonic, else the major
    std::vector<int> chords;  // each chord's root, in semitones above the key
    enum class Lead { Pluck, Marimba, Bell } lead = Lead::Pluck;
    float leadGain = 0.5f;
    bool arpeggio = false;  // plucked chord tones under the tune
    float padCutoffHz = 900;
    float padGain = 0.25f;
    float bassGain = 0.3f;
    float reverb = 0.4f;
    float room = 0.8f;
    float darkenHz = 0;  // a low-pass over everything, as heard through water; 0 for none
    float peak = 0.45f;
};

// A chord's notes around middle C: root, third and fifth, the third minor where the key's scale has it so.
std::array<int, 3> ChordNotes(const Style& style, int root) {
    // Whether the chord is minor, from its degree in the major scale (a minor key sits three steps below its major).
    const int degree = (root + (style.minor ? 9 : 0)) % 12;
    const bool minorChord = degree == 2 || degree == 4 || degree == 9;
    int base = style.key + root;
    while (base > 60) base -= 12;
    while (base < 48) base += 12;
    return {base, base + (minorChord ? 3 : 4), base + 7};
}

// The notes of the key's pentatonic scale from low to high, within a range.
std::vector<int> Scale(const Style& style, int low, int high) {
    const std::array<int, 5> steps = style.minor ? std::array{0, 3, 5, 7, 10} : std::array{0, 2, 4, 7, 9};
    std::vector<int> notes;
    for (int octave = -2; octave <= 3; ++octave) {
        for (const int step : steps) {
            const int note = style.key + 12 * octave + step;
            if (note >= low && note <= high) notes.push_back(note);
        }
    }
    return notes;
}

// One phrase of the tune over two bars: onsets in eighths and notes as places on the scale.
struct Phrase {
    std::vector<int> onsets;
    std::vector<int> places;
};

Phrase MakePhrase(Noise& noise, int scaleSize, int start) {
    static const std::vector<std::vector<int>> rhythms = {{0, 4, 6, 8, 12}, {0, 2, 4, 8, 11}, {0, 6, 8, 10, 12},
                                                          {0, 4, 8, 12},    {0, 3, 4, 8},     {0, 8, 10, 12, 14}};
    Phrase phrase;
    phrase.onsets = rhythms[static_cast<std::size_t>(noise.Pick(static_cast<int>(rhythms.size())))];
    int place = start;
    for (std::size_t i = 0; i < phrase.onsets.size(); ++i) {
        static constexpr std::array kSteps{-2, -1, -1, 0, 1, 1, 2};
        place = std::clamp(place + kSteps[static_cast<std::size_t>(noise.Pick(kSteps.size()))], 0, scaleSize - 1);
        phrase.places.push_back(place);
    }
    return phrase;
}

Buffer LeadNote(const Style& style, float hz, double seconds, Noise& noise) {
    switch (style.lead) {
        case Style::Lead::Marimba: return Marimba(hz, seconds);
        case Style::Lead::Bell: return Bell(hz, seconds);
        case Style::Lead::Pluck: break;
    }
    return Pluck(hz, seconds, 0.55f, noise);
}

AudioClip Compose(const Style& style, std::uint64_t seed) {
    Noise noise(seed);
    const double beat = 60 / style.beatsPerMinute;
    const double bar = 4 * beat;
    const std::size_t frames = Frames(style.bars * bar);
    Buffer pads(frames), notes(frames);

    // Chords, each fading into the next; the last one's release runs on round the start of the loop.
    const int chordCount = style.bars / style.barsPerChord;
    for (int chord = 0; chord < chordCount; ++chord) {
        const int root = style.chords[static_cast<std::size_t>(chord) % style.chords.size()];
        const double start = chord * style.barsPerChord * bar;
        const double length = style.barsPerChord * bar + 2;
        for (const int note : ChordNotes(style, root)) {
            MixInto(pads, Pad(NoteHz(static_cast<float>(note)), length, style.padCutoffHz, noise), FrameAt(start - 1),
                    1, true);
        }
        // The bass: the root low on each bar's first beat.
        for (int b = 0; b < style.barsPerChord; ++b) {
            const int bass = ChordNotes(style, root)[0] - 12;
            MixInto(notes, Pluck(NoteHz(static_cast<float>(bass)), 2.5, 0.15f, noise), FrameAt(start + b * bar),
                    style.bassGain, true);
        }
        if (style.arpeggio) {
            const auto tones = ChordNotes(style, root);
            static constexpr std::array kPattern{0, 1, 2, 1, 2, 3, 2, 1};
            for (int eighth = 0; eighth < style.barsPerChord * 8; ++eighth) {
                const int which = kPattern[static_cast<std::size_t>(eighth) % kPattern.size()];
                const int note = which == 3 ? tones[0] + 12 : tones[static_cast<std::size_t>(which)];
                const float gain = (eighth % 8 == 0 ? 0.16f : 0.1f) * noise.Range(0.85f, 1);
                MixInto(notes, Pluck(NoteHz(static_cast<float>(note + 12)), 1.2, 0.4f, noise),
                        FrameAt(start + eighth * beat / 2), gain, true);
            }
        }
    }

    // The tune: two-bar phrases in the pattern A A' B A, sung in the middle of the loop and resting at its ends,
    // so that the piece breathes.
    const std::vector<int> scale = Scale(style, style.key, style.key + 19);
    const int size = static_cast<int>(scale.size());
    const Phrase a = MakePhrase(noise, size, size / 3), b = MakePhrase(noise, size, size / 2 + 1);
    Phrase aVaried = a;
    aVaried.places.back() = 0;  // comes home to the tonic
    const std::array<const Phrase*, 4> form{&a, &aVaried, &b, &aVaried};
    const int phrases = style.bars / 2;
    for (int p = 0; p < phrases; ++p) {
        if (p == 0 || (p == phrases - 1 && phrases > 4)) continue;  // rests: pads alone
        const Phrase& phrase = *form[static_cast<std::size_t>(p - 1) % form.size()];
        const double start = p * 2 * bar;
        for (std::size_t i = 0; i < phrase.onsets.size(); ++i) {
            const int next = i + 1 < phrase.onsets.size() ? phrase.onsets[i + 1] : 16;
            const double length = (next - phrase.onsets[i]) * beat / 2 + 1.2;
            const int note = scale[static_cast<std::size_t>(phrase.places[i])];
            MixInto(notes, LeadNote(style, NoteHz(static_cast<float>(note)), length, noise),
                    FrameAt(start + phrase.onsets[i] * beat / 2), style.leadGain * noise.Range(0.8f, 1), true);
        }
    }

    Normalise(pads, style.padGain);
    MixInto(notes, pads, 0);
    if (style.darkenHz > 0) {
        OnePole first(style.darkenHz), second(style.darkenHz);
        FilterLoop(notes, [&](float x) { return second.Low(first.Low(x)); });
    }
    AddLoopReverb(notes, style.reverb, style.room);
    Normalise(notes, style.peak);
    return ToClip(notes);
}

}  // namespace

AudioClip MenuMusic(std::uint64_t seed) {
    return Compose({.beatsPerMinute = 72,
                    .bars = 12,
                    .key = 62,
                    .chords = {0, 9, 5, 7},
                    .lead = Style::Lead::Marimba,
                    .leadGain = 0.45f,
                    .padCutoffHz = 1000,
                    .reverb = 0.45f},
                   seed);
}

AudioClip DayMusic(std::uint64_t seed) {
    return Compose({.beatsPerMinute = 80,
                    .bars = 16,
                    .key = 67,
                    .chords = {0, 7, 9, 5},
                    .lead = Style::Lead::Pluck,
                    .leadGain = 0.5f,
                    .arpeggio = true,
                    .padCutoffHz = 1200,
                    .padGain = 0.18f,
                    .reverb = 0.35f},
                   seed);
}

AudioClip NightMusic(std::uint64_t seed) {
    return Compose({.beatsPerMinute = 60,
                    .bars = 12,
                    .key = 57,
                    .minor = true,
                    .chords = {0, 8, 3, 10},
                    .lead = Style::Lead::Bell,
                    .leadGain = 0.35f,
                    .padCutoffHz = 700,
                    .padGain = 0.3f,
                    .bassGain = 0.25f,
                    .reverb = 0.55f,
                    .room = 0.9f},
                   seed);
}

AudioClip UnderwaterMusic(std::uint64_t seed) {
    return Compose({.beatsPerMinute = 56,
                    .bars = 10,
                    .key = 52,
                    .minor = true,
                    .chords = {0, 8, 0, 10},
                    .lead = Style::Lead::Bell,
                    .leadGain = 0.3f,
                    .padCutoffHz = 600,
                    .padGain = 0.35f,
                    .bassGain = 0.3f,
                    .reverb = 0.7f,
                    .room = 0.95f,
                    .darkenHz = 1400},
                   seed);
}

}  // namespace sw::content::sound
