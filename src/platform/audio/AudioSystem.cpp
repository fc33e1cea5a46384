#include "platform/audio/AudioSystem.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>

#include "common/Log.h"

namespace sw {
namespace {

AudioSystem* current = nullptr;

// Channels 0 and 1 carry the music, so that one track can fade into the next; the rest carry the sounds.
constexpr int kMusicChannels = 2;
constexpr int kChannels = kMusicChannels + 32;
// Playing sounds with a pitch variation pick one of this many pitches, made when the sound is registered.
constexpr int kPitchSteps = 5;
constexpr std::size_t kPlayedKept = 1000;

// Interleaved samples at another rate, channel count and pitch, by linear interpolation, as 16-bit integers.
std::vector<std::int16_t> Resample(const AudioClip& clip, int rate, int channels, float pitch) {
    const auto& source = clip.GetSamples();
    const int sourceChannels = clip.GetChannels();
    const std::size_t sourceFrames = source.size() / static_cast<std::size_t>(sourceChannels);
    if (sourceFrames == 0) return {};
    const double step = static_cast<double>(clip.GetSampleRate()) * pitch / rate;
    const auto frames = static_cast<std::size_t>(static_cast<double>(sourceFrames) / step);
    std::vector<std::int16_t> result(frames * static_cast<std::size_t>(channels));
    const auto sample = [&](std::size_t frame, int channel) {
        frame = std::min(frame, sourceFrames - 1);
        if (sourceChannels == channels) return source[frame * sourceChannels + channel];
        if (sourceChannels == 1) return source[frame];
        return (source[frame * 2] + source[frame * 2 + 1]) * 0.5f;  // stereo to mono
    };
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double at = static_cast<double>(frame) * step;
        const auto before = static_cast<std::size_t>(at);
        const auto fraction = static_cast<float>(at - static_cast<double>(before));
        for (int channel = 0; channel < channels; ++channel) {
            const float value = sample(before, channel) * (1 - fraction) + sample(before + 1, channel) * fraction;
            result[frame * channels + channel] = static_cast<std::int16_t>(std::clamp(value, -1.f, 1.f) * 32767);
        }
    }
    return result;
}

}  // namespace

// --- Clips ---

AudioClip AudioClip::FromFloat(std::span<const float> samples, int sampleRate, int channels) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("A sound has one channel or two");
    if (sampleRate <= 0) throw std::invalid_argument("A sound needs a sample rate above 0");
    AudioClip clip;
    clip.sampleRate = sampleRate;
    clip.channels = channels;
    clip.samples.assign(samples.begin(),
                        samples.begin() + static_cast<std::ptrdiff_t>(samples.size() - samples.size() % channels));
    for (float& value : clip.samples) value = std::isfinite(value) ? std::clamp(value, -1.f, 1.f) : 0.f;
    return clip;
}

AudioClip AudioClip::FromInt16(std::span<const std::int16_t> samples, int sampleRate, int channels) {
    std::vector<float> values(samples.size());
    std::ranges::transform(samples, values.begin(), [](std::int16_t value) { return value / 32768.f; });
    return FromFloat(values, sampleRate, channels);
}

AudioClip AudioClip::FromWav(std::span<const std::byte> bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) throw std::runtime_error(std::string("A WAV file cannot be read: ") + SDL_GetError());
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(stream, 1, &spec, &buffer, &length)) {
        throw std::runtime_error(std::string("A WAV file cannot be read: ") + SDL_GetError());
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, &SDL_FreeWAV);
    if (spec.channels != 1 && spec.channels != 2) {
        throw std::runtime_error(fmt::format("A WAV file has {} channels: sounds have one or two", spec.channels));
    }
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq) <
        0) {
        throw std::runtime_error(std::string("A WAV file's samples cannot be converted: ") + SDL_GetError());
    }
    std::vector<Uint8> work(static_cast<std::size_t>(length) * std::max(convert.len_mult, 1));
    std::memcpy(work.data(), buffer, length);
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) < 0) {
        throw std::runtime_error(std::string("A WAV file's samples cannot be converted: ") + SDL_GetError());
    }
    const int converted = convert.needed ? convert.len_cvt : static_cast<int>(length);
    std::vector<float> samples(static_cast<std::size_t>(converted) / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return FromFloat(samples, spec.freq, spec.channels);
}

double AudioClip::GetSeconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }

// --- The system ---

struct AudioSystem::Sound {
    struct Variant {
        float pitch = 1;
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    SoundDefinition definition;
    std::vector<Variant> variants;

    Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound() {
        for (Variant& variant : variants) {
            if (variant.chunk) Mix_FreeChunk(variant.chunk);  // halts the channels that play it
        }
    }
};

struct AudioSystem::Instance {
    std::uint64_t id = 0;
    SoundEvent key;
    std::shared_ptr<Sound> sound;
    int variant = 0;
    bool musicTrack = false;
    double delay = 0;  // game seconds before it starts
    bool started = false;
    bool over = false;
    int channel = -1;
    double elapsed = 0;  // real seconds since it started
    float fade = 1;
    float fadeSpeed = 0;  // per real second: above 0 fading in, below 0 fading out to its end
    float intensity = 1;
    std::string group;
};

AudioSystem::AudioSystem(Engine& engine) : AudioSystem(engine, Options{}) {}

AudioSystem::AudioSystem(Engine& engine, Options options) : engine(&engine), previous(current), random(options.seed) {
    current = this;
    engine.AddModule(*this);
    groups["Master"] = {"", "MasterPrivateVolume", 0};
    groups["Sounds"] = {"Master", "SoundsVolume", 0};
    groups["Music"] = {"Master", "MusicVolume", 0};
    if (!options.openDevice) return;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels)) {
        Log::Info("The sound device is taken: the game plays silently");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        Log::Info("No sound device ({}): the game plays silently", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, 2, 1024) < 0) {
        Log::Info("No sound device ({}): the game plays silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    device = true;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kMusicChannels);
}

AudioSystem::~AudioSystem() {
    if (Engine::Running() && &Engine::Current() == engine) engine->RemoveModule(*this);
    if (device) Mix_HaltChannel(-1);
    instances.clear();
    sounds.clear();
    if (device) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    current = previous;
}

AudioSystem& AudioSystem::Current() {
    if (!current) throw std::logic_error("No audio system is running");
    return *current;
}

bool AudioSystem::Running() { return current != nullptr; }

bool AudioSystem::HasDevice() const { return device; }

// --- Sound events ---

void AudioSystem::Register(const SoundEvent& key, SoundDefinition definition) {
    if (!key) {
        Log::Warning("A sound cannot be registered under an empty key");
        return;
    }
    if (!groups.contains(definition.group)) {
        Log::Warning("The sound {} names the unknown mixer group {}: it plays through Sounds", key.key,
                     definition.group);
        definition.group = "Sounds";
    }
    definition.volume = std::clamp(definition.volume, 0.f, 1.f);
    definition.pitchVariation = std::clamp(definition.pitchVariation, 0.f, 0.9f);
    definition.fadeOutSeconds = std::max(definition.fadeOutSeconds, 0.f);
    auto sound = std::make_shared<Sound>();
    const int steps = definition.pitchVariation > 0 ? kPitchSteps : 1;
    for (int step = 0; step < steps; ++step) {
        Sound::Variant variant;
        variant.pitch = steps == 1 ? 1.f
                                   : 1 - definition.pitchVariation +
                                         2 * definition.pitchVariation * static_cast<float>(step) / (steps - 1);
        sound->variants.push_back(std::move(variant));
    }
    if (device) {
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        for (Sound::Variant& variant : sound->variants) {
            const auto pcm = Resample(definition.clip, frequency, channels, variant.pitch);
            if (pcm.empty()) continue;
            variant.bytes.resize(pcm.size() * sizeof(std::int16_t));
            std::memcpy(variant.bytes.data(), pcm.data(), variant.bytes.size());
            if (format != AUDIO_S16SYS) {
                SDL_AudioCVT convert;
                SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, static_cast<Uint8>(channels), frequency, format,
                                  static_cast<Uint8>(channels), frequency);
                const int length = static_cast<int>(variant.bytes.size());
                variant.bytes.resize(variant.bytes.size() * static_cast<std::size_t>(std::max(convert.len_mult, 1)));
                convert.buf = variant.bytes.data();
                convert.len = length;
                if (convert.needed && SDL_ConvertAudio(&convert) == 0) variant.bytes.resize(convert.len_cvt);
            }
            variant.chunk = Mix_QuickLoad_RAW(variant.bytes.data(), static_cast<Uint32>(variant.bytes.size()));
        }
    }
    sound->definition = std::move(definition);
    // Playings of the sound it replaces end now: their samples go with it.
    for (auto& instance : instances) {
        if (instance->key == key) Finish(*instance);
    }
    Reap();
    sounds[key] = std::move(sound);
}

bool AudioSystem::IsRegistered(const SoundEvent& key) const { return sounds.contains(key); }

SoundHandle AudioSystem::Play(const SoundEvent& key, float delaySeconds) {
    const auto found = sounds.find(key);
    if (found == sounds.end()) {
        if (std::ranges::find(warned, key.key) == warned.end()) {
            warned.push_back(key.key);
            Log::Warning("No sound is registered as \"{}\": nothing plays", key.key);
        }
        return {};
    }
    auto instance = std::make_unique<Instance>();
    instance->id = ++lastId;
    instance->key = key;
    instance->sound = found->second;
    instance->variant = random.Range(0, static_cast<int>(found->second->variants.size()));
    instance->delay = std::max(delaySeconds, 0.f);
    instance->group = found->second->definition.group;
    const SoundHandle handle{instance->id};
    instances.push_back(std::move(instance));
    if (delaySeconds <= 0) Start(*instances.back());
    return handle;
}

SoundHandle AudioSystem::PlayClick() { return Play(kClickSound); }

void AudioSystem::Stop(SoundHandle handle, bool allowFadeOut) {
    Instance* instance = Find(handle);
    if (!instance || instance->over) return;
    const float fadeSeconds = instance->sound->definition.fadeOutSeconds;
    if (!instance->started || !allowFadeOut || fadeSeconds <= 0) {
        Finish(*instance);
        return;
    }
    instance->fadeSpeed = std::min(instance->fadeSpeed, -1 / fadeSeconds);
}

void AudioSystem::Stop(const SoundEvent& key, bool allowFadeOut) {
    for (std::size_t i = 0; i < instances.size(); ++i) {
        if (instances[i]->key == key && !instances[i]->musicTrack) Stop(SoundHandle{instances[i]->id}, allowFadeOut);
    }
}

bool AudioSystem::IsPlaying(SoundHandle handle) const {
    const Instance* instance = Find(handle);
    return instance && instance->started && !instance->over;
}

void AudioSystem::SetIntensity(SoundHandle handle, float intensity) {
    if (Instance* instance = Find(handle)) {
        instance->intensity = std::clamp(intensity, 0.f, 1.f);
        Mix(*instance);
    }
}

AudioSystem::Instance* AudioSystem::Find(SoundHandle handle) {
    return const_cast<Instance*>(std::as_const(*this).Find(handle));
}

const AudioSystem::Instance* AudioSystem::Find(SoundHandle handle) const {
    if (!handle) return nullptr;
    for (const auto& instance : instances) {
        if (instance->id == handle.id) return instance.get();
    }
    return nullptr;
}

void AudioSystem::Start(Instance& instance) {
    // Channels that went quiet by themselves are free again: note it before SDL_mixer hands them out anew.
    for (auto& each : instances) {
        if (each->channel >= 0 && !each->over && !Mix_Playing(each->channel)) each->over = true;
    }
    instance.started = true;
    ++playCounts[instance.key];
    played.push_back(instance.key);
    if (played.size() > kPlayedKept) played.erase(played.begin());
    if (!device) return;
    const Sound::Variant& variant = instance.sound->variants[instance.variant];
    if (!variant.chunk) {
        instance.over = true;
        return;
    }
    int channel = -1;
    if (instance.musicTrack) {
        for (int candidate = 0; candidate < kMusicChannels && channel < 0; ++candidate) {
            const bool taken = std::ranges::any_of(instances, [&](const auto& each) {
                return each.get() != &instance && each->channel == candidate && !each->over;
            });
            if (!taken) channel = candidate;
        }
    }
    Mix(instance);
    const bool loops = instance.sound->definition.loop || instance.musicTrack;
    instance.channel = Mix_PlayChannel(channel, variant.chunk, loops ? -1 : 0);
    if (instance.channel < 0) {
        instance.over = true;
        Log::Warning("The sound {} cannot play: {}", instance.key.key, Mix_GetError());
        return;
    }
    Mix(instance);
}

void AudioSystem::Finish(Instance& instance) {
    if (device && instance.channel >= 0 && !instance.over) Mix_HaltChannel(instance.channel);
    instance.over = true;
}

void AudioSystem::Mix(Instance& instance) const {
    if (!device || instance.channel < 0 || instance.over) return;
    Mix_Volume(instance.channel, static_cast<int>(std::lround(GetVolume(SoundHandle{instance.id}) * MIX_MAX_VOLUME)));
}

void AudioSystem::Reap() {
    std::erase_if(instances, [](const auto& instance) { return instance->over; });
}

// --- Music ---

SoundHandle AudioSystem::PlayMusic(const SoundEvent& key, float fadeSeconds) {
    const Instance* playing = Find(musicHandle);
    if (key == music && playing && !playing->over && playing->fadeSpeed >= 0) return musicHandle;
    if (!sounds.contains(key)) return Play(key);  // which warns
    StopMusic(fadeSeconds);
    // At most two tracks sound at once: one going, one coming.
    std::vector<Instance*> tracks;
    for (auto& instance : instances) {
        if (instance->musicTrack && !instance->over) tracks.push_back(instance.get());
    }
    if (tracks.size() >= kMusicChannels) Finish(*tracks.front());

    auto instance = std::make_unique<Instance>();
    instance->id = ++lastId;
    instance->key = key;
    instance->sound = sounds.at(key);
    instance->musicTrack = true;
    // Music goes through the music group unless its sound names a group of its own.
    const std::string& group = instance->sound->definition.group;
    instance->group = group == "Sounds" ? "Music" : group;
    instance->fade = fadeSeconds > 0 ? 0.f : 1.f;
    instance->fadeSpeed = fadeSeconds > 0 ? 1 / fadeSeconds : 0.f;
    musicHandle = SoundHandle{instance->id};
    music = key;
    instances.push_back(std::move(instance));
    Start(*instances.back());
    return musicHandle;
}

void AudioSystem::StopMusic(float fadeSeconds) {
    for (auto& instance : instances) {
        if (!instance->musicTrack || instance->over) continue;
        if (fadeSeconds > 0) {
            instance->fadeSpeed = std::min(instance->fadeSpeed, -1 / fadeSeconds);
        } else {
            Finish(*instance);
        }
    }
    music = SoundEvent{};
    musicHandle = {};
}

// --- The mixer ---

void AudioSystem::AddGroup(std::string name, std::string parent, std::string parameter) {
    if (!groups.contains(parent)) parent = "Master";
    groups[std::move(name)] = {std::move(parent), std::move(parameter), 0};
}

bool AudioSystem::SetParameter(std::string_view parameter, float decibels) {
    for (auto& [name, group] : groups) {
        if (group.parameter != parameter) continue;
        group.decibels = std::isnan(decibels) ? 0.f : std::clamp(decibels, -80.f, 20.f);
        for (auto& instance : instances) Mix(*instance);
        return true;
    }
    Log::Warning("The mixer has no parameter \"{}\"", parameter);
    return false;
}

std::optional<float> AudioSystem::GetParameter(std::string_view parameter) const {
    for (const auto& [name, group] : groups) {
        if (group.parameter == parameter) return group.decibels;
    }
    return std::nullopt;
}

float AudioSystem::DecibelsToFactor(float decibels) { return decibels <= -80 ? 0.f : std::pow(10.f, decibels / 20); }

float AudioSystem::GetGroupVolume(std::string_view name) const {
    float factor = 1;
    // A parent chain cannot loop: groups name only parents that exist when they are added.
    for (int depth = 0; depth < 16; ++depth) {
        const auto found = groups.find(name);
        if (found == groups.end()) break;
        factor *= DecibelsToFactor(found->second.decibels);
        name = found->second.parent;
    }
    return factor;
}

float AudioSystem::GetVolume(SoundHandle handle) const {
    const Instance* instance = Find(handle);
    if (!instance || instance->over) return 0;
    const SoundDefinition& definition = instance->sound->definition;
    return definition.volume * instance->intensity * instance->fade * GetGroupVolume(instance->group);
}

// --- Counters ---

int AudioSystem::GetPlayCount(const SoundEvent& key) const {
    const auto found = playCounts.find(key);
    return found == playCounts.end() ? 0 : found->second;
}

int AudioSystem::GetPlayingCount(const SoundEvent& key) const {
    return static_cast<int>(std::ranges::count_if(
        instances, [&](const auto& instance) { return instance->key == key && instance->started && !instance->over; }));
}

// --- The frame ---

void AudioSystem::ApplicationPaused(bool pause) {
    paused = pause;
    if (!device) return;
    if (pause) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void AudioSystem::Update() {
    if (paused) return;
    const FrameTime& time = engine->GetTime();
    for (std::size_t i = 0; i < instances.size(); ++i) {
        Instance& instance = *instances[i];
        if (instance.over) continue;
        if (!instance.started) {
            instance.delay -= time.deltaTime;
            if (instance.delay <= 0) Start(instance);
            continue;
        }
        instance.elapsed += time.unscaledDeltaTime;
        if (instance.fadeSpeed != 0) {
            instance.fade = std::clamp(instance.fade + instance.fadeSpeed * time.unscaledDeltaTime, 0.f, 1.f);
            if (instance.fadeSpeed > 0 && instance.fade >= 1) instance.fadeSpeed = 0;
            if (instance.fadeSpeed < 0 && instance.fade <= 0) Finish(instance);
        }
        const Sound& sound = *instance.sound;
        if (device) {
            if (instance.channel >= 0 && !Mix_Playing(instance.channel)) instance.over = true;
        } else if (!sound.definition.loop && !instance.musicTrack) {
            // Silent, a sound lasts as long as it would sound.
            const double seconds = sound.definition.clip.GetSeconds() / sound.variants[instance.variant].pitch;
            if (instance.elapsed >= seconds) instance.over = true;
        }
        Mix(instance);
    }
    Reap();
}

}  // namespace sw
