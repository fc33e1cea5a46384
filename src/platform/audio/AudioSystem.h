#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/AssetKey.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"

struct Mix_Chunk;

namespace sw {

// Sound as samples from -1 to 1, interleaved when there are two channels.
class AudioClip {
public:
    AudioClip() = default;
    static AudioClip FromFloat(std::span<const float> samples, int sampleRate, int channels = 1);
    static AudioClip FromInt16(std::span<const std::int16_t> samples, int sampleRate, int channels = 1);
    // The bytes of a WAV file. Throws std::runtime_error saying what is wrong when they are not one.
    static AudioClip FromWav(std::span<const std::byte> bytes);

    const std::vector<float>& GetSamples() const { return samples; }
    int GetSampleRate() const { return sampleRate; }
    int GetChannels() const { return channels; }
    double GetSeconds() const;

private:
    std::vector<float> samples;
    int sampleRate = 44100;
    int channels = 1;
};

// How a sound event sounds.
struct SoundDefinition {
    AudioClip clip;
    float volume = 1;              // 0 to 1
    float pitchVariation = 0;      // each play's pitch is drawn from [1 − variation, 1 + variation]
    bool loop = false;             // plays until stopped
    float fadeOutSeconds = 0.25f;  // the length of a stop that allows fading
    std::string group = "Sounds";  // the mixer group it plays through
    float pitchAtFullIntensity =
        1;  // a loop's pitch at intensity 1, rising from 1 at intensity 0, as a motor speeds up
};

// Makes a sound's samples when they are first needed. It may run on a worker thread, so it touches nothing shared.
using ClipRenderer = std::function<AudioClip()>;

// One playing of a sound event. An empty handle names nothing.
struct SoundHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// The game's sound, through SDL_mixer: sound events registered by key and played in 2D, one music track at a time
// with cross-fades, and a mixer of named groups whose volumes are parameters in decibels. Without a sound device
// everything works the same in silence, sounds lasting as long as they would. It counts what it played, for tests.
class AudioSystem : public EngineModule {
public:
    struct Options {
        bool openDevice = true;  // false plays silently even where a device is
        int frequency = 44100;
        std::uint64_t seed = 0;  // for the pitch variations; the game's own random source is left alone
        bool renderAhead =
            true;  // with a device, sounds registered with a renderer are made at once on a worker thread
    };

    // Joins the engine's frame, and leaves it when destroyed.
    explicit AudioSystem(Engine& engine);
    AudioSystem(Engine& engine, Options options);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Current();
    static bool Running();
    bool HasDevice() const;

    // Sound events. Registering a key again replaces its sound.
    void Register(const SoundEvent& key, SoundDefinition definition);
    // A sound whose clip `render` makes, in place of the definition's own: ahead of time on a worker thread when a
    // device plays, else at its first play that needs the samples (a silent loop never does). A play that comes first
    // waits for it. A renderer that throws leaves the sound silent, with a warning.
    void Register(const SoundEvent& key, SoundDefinition definition, ClipRenderer render);
    bool IsRegistered(const SoundEvent& key) const;
    // A sound event's samples, made now if they were not yet; nullptr for an unknown key.
    const AudioClip* GetClip(const SoundEvent& key);
    // Plays after the delay in game seconds. An unknown key plays nothing and gives an empty handle.
    SoundHandle Play(const SoundEvent& key, float delaySeconds = 0);
    // The interface's click, whose sound the content registers under kClickSound.
    SoundHandle PlayClick();
    // Stops one playing, or every playing of a key, fading out when allowed.
    void Stop(SoundHandle handle, bool allowFadeOut = true);
    void Stop(const SoundEvent& key, bool allowFadeOut = true);
    bool IsPlaying(SoundHandle handle) const;
    // Scales a playing's volume, from 0 to 1, while it plays; a loop's pitch follows it too when its sound says so.
    void SetIntensity(SoundHandle handle, float intensity);
    // The speed a playing sounds at now: its pitch variation, and for a loop its intensity's pitch.
    float GetPitch(SoundHandle handle) const;

    // Music: one track at a time, looping, the old one fading out as the new one fades in, both in real seconds.
    // Asking for the track that plays already changes nothing.
    SoundHandle PlayMusic(const SoundEvent& key, float fadeSeconds = 1);
    void StopMusic(float fadeSeconds = 1);
    // The track playing or fading in, or an empty key.
    const SoundEvent& GetMusic() const { return music; }

    // The mixer: "Master" (parameter "MasterPrivateVolume") over "Sounds" ("SoundsVolume") and "Music"
    // ("MusicVolume"). Parameters run from -80 dB, silence, to 20 dB; they start at 0 dB.
    void AddGroup(std::string name, std::string parent, std::string parameter);
    // False for an unknown parameter.
    bool SetParameter(std::string_view parameter, float decibels);
    std::optional<float> GetParameter(std::string_view parameter) const;
    // A group's volume as a factor, through its parents.
    float GetGroupVolume(std::string_view group) const;
    // What a playing sounds at now, as a factor: its volume, intensity and fade, through its groups. 0 once over.
    float GetVolume(SoundHandle handle) const;
    // Decibels as a factor; -80 dB and below are silence.
    static float DecibelsToFactor(float decibels);

    // What was played: each play counts when it starts.
    int GetPlayCount(const SoundEvent& key) const;
    int GetPlayingCount(const SoundEvent& key) const;
    // The latest plays, oldest first (the last thousand).
    const std::vector<SoundEvent>& GetPlayed() const { return played; }

    // The engine's side. In the background everything holds still.
    void Update() override;
    void ApplicationPaused(bool paused) override;

private:
    struct Sound;
    struct Instance;
    struct Rendering;
    struct Varying;
    struct Group {
        std::string parent;
        std::string parameter;
        float decibels = 0;
    };

    Sound* Add(const SoundEvent& key, SoundDefinition definition, ClipRenderer render);
    void Prepare(Sound& sound);
    void Start(Instance& instance);
    void Finish(Instance& instance);
    void Mix(Instance& instance) const;
    Instance* Find(SoundHandle handle);
    const Instance* Find(SoundHandle handle) const;
    void Reap();

    Engine* engine;
    AudioSystem* previous = nullptr;
    bool device = false;
    bool paused = false;
    Random random;
    std::map<SoundEvent, std::shared_ptr<Sound>> sounds;
    std::vector<std::unique_ptr<Instance>> instances;
    std::uint64_t lastId = 0;
    std::map<std::string, Group, std::less<>> groups;
    SoundEvent music;
    SoundHandle musicHandle;
    std::map<SoundEvent, int> playCounts;
    std::vector<SoundEvent> played;
    std::vector<std::string> warned;
    bool renderAhead = true;
    // Plays under the loops whose pitch moves: their samples are written by the channel's effect in its place.
    std::vector<std::uint8_t> silence;
    Mix_Chunk* silentChunk = nullptr;
    // The worker that makes sounds ahead of their first play.
    struct Worker;
    std::unique_ptr<Worker> worker;
};

// The key of the interface's click.
inline const SoundEvent kClickSound{"interface-click"};

// The sound of the running game.
inline AudioSystem& Audio() { return AudioSystem::Current(); }

// The interface's click, when sound runs: a game without it, as in tests and tools, stays silent.
inline void PlayClick() {
    if (AudioSystem::Running()) Audio().PlayClick();
}

}  // namespace sw
