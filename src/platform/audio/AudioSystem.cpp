/*
 * Plays the game's sounds and music through SDL_mixer, or keeps the same books in silence when no
 * device opens. Registering a sound stores its definition and a one-time job that makes its
 * samples; a background thread may run that job early, otherwise the first use runs it. Each
 * playing is an entry in a shared list that is started on a channel, advanced once per frame,
 * marked as over, and erased later in a separate step. Volumes are worked out anew from the sound,
 * its intensity, its fade and its chain of mixer groups whenever one of these changes. The playing
 * list belongs to the game's thread; the audio thread sees only the small shared state of loops
 * whose pitch moves.
 */
#include "platform/audio/AudioSystem.h"

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

#include "common/Log.h"

namespace sw {
namespace {

// The newest system. Each one remembers the one before it and puts it back when it ends, so nested
// systems have to be destroyed in the reverse order of their creation.
AudioSystem* current = nullptr;

// Channels 0 and 1 carry the music, so that one track can fade into the next; the rest carry the sounds.
constexpr int kMusicChannels = 2;
// 34 in all: 0 and 1 for music, 2 to 33 for sounds. A sound that finds all of its channels busy is
// given none and ends at once with a warning.
constexpr int kChannels = kMusicChannels + 32;
// Playing sounds with a pitch variation pick one of this many pitches, made when the sound is registered.
constexpr int kPitchSteps = 5;
// Length of the history of started sounds; past it the oldest entry is dropped, so the list stays
// bounded in a long session.
constexpr std::size_t kPlayedKept = 1000;

// Interleaved samples at another rate, channel count and pitch, by linear interpolation, as 16-bit integers.
std::vector<std::int16_t> Resample(const AudioClip& clip, int rate, int channels, float pitch) {
    const auto& source = clip.GetSamples();
    const int sourceChannels = clip.GetChannels();
    // Whole frames, a frame being one sample per channel. An empty clip has to leave here, because
    // the clamp to sourceFrames - 1 below would wrap round at zero.
    const std::size_t sourceFrames = source.size() / static_cast<std::size_t>(sourceChannels);
    if (sourceFrames == 0) return {};
    // Source frames to advance per output frame. A 22050 Hz clip on a 44100 Hz device at pitch 1
    // gives 0.5, so 100 frames become 200; at pitch 2 the step is 1 and the result is 100 frames,
    // half as long.
    const double step = static_cast<double>(clip.GetSampleRate()) * pitch / rate;
    const auto frames = static_cast<std::size_t>(static_cast<double>(sourceFrames) / step);
    std::vector<std::int16_t> result(frames * static_cast<std::size_t>(channels));
    const auto sample = [&](std::size_t frame, int channel) {
        // The interpolation asks for the frame after the current one, which at the very end does
        // not exist; the last frame is repeated instead of reading past the samples.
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
            // Scaling by 32767 rather than 32768 keeps a full 1.0 inside the 16-bit range.
            result[frame * channels + channel] = static_cast<std::int16_t>(std::clamp(value, -1.f, 1.f) * 32767);
        }
    }
    return result;
}

// A clip as the device plays it: at its rate, channel count and sample format, sped up by the pitch.
std::vector<Uint8> DeviceBytes(const AudioClip& clip, float pitch, int frequency, Uint16 format, int channels) {
    const auto pcm = Resample(clip, frequency, channels, pitch);
    std::vector<Uint8> bytes(pcm.size() * sizeof(std::int16_t));
    if (bytes.empty()) return bytes;
    std::memcpy(bytes.data(), pcm.data(), bytes.size());
    // Resample gives native 16-bit samples, so a device in that format takes the bytes as they
    // are; only another format needs the conversion.
    if (format != AUDIO_S16SYS) {
        SDL_AudioCVT convert;
        SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, static_cast<Uint8>(channels), frequency, format,
                          static_cast<Uint8>(channels), frequency);
        const int length = static_cast<int>(bytes.size());
        // SDL converts in place, so the buffer must first grow to the largest size that any stage
        // of the conversion needs. It is cut back to the converted length afterwards.
        bytes.resize(bytes.size() * static_cast<std::size_t>(std::max(convert.len_mult, 1)));
        convert.buf = bytes.data();
        convert.len = length;
        if (convert.needed && SDL_ConvertAudio(&convert) == 0) bytes.resize(convert.len_cvt);
    }
    return bytes;
}

}  // namespace

// --- Clips ---

AudioClip AudioClip::FromFloat(std::span<const float> samples, int sampleRate, int channels) {
    // The checks come before the divisions by channels here and in GetSeconds, and the other two
    // factories pass through here too, so the clips they make hold one or two channels and a
    // positive rate.
    if (channels != 1 && channels != 2) throw std::invalid_argument("A sound has one channel or two");
    if (sampleRate <= 0) throw std::invalid_argument("A sound needs a sample rate above 0");
    AudioClip clip;
    clip.sampleRate = sampleRate;
    clip.channels = channels;
    // Drops an incomplete last frame: 5 samples of stereo become 4, so that the left and right
    // samples stay paired.
    clip.samples.assign(samples.begin(),
                        samples.begin() + static_cast<std::ptrdiff_t>(samples.size() - samples.size() % channels));
    // NaN and infinities become silence; clamping alone would let NaN through to the integer
    // conversion later on.
    for (float& value : clip.samples) value = std::isfinite(value) ? std::clamp(value, -1.f, 1.f) : 0.f;
    return clip;
}

AudioClip AudioClip::FromInt16(std::span<const std::int16_t> samples, int sampleRate, int channels) {
    std::vector<float> values(samples.size());
    // Dividing by 32768 maps the lowest value, -32768, to exactly -1; the highest, 32767, lands
    // just under 1.
    std::ranges::transform(samples, values.begin(), [](std::int16_t value) { return value / 32768.f; });
    return FromFloat(values, sampleRate, channels);
}

AudioClip AudioClip::FromWav(std::span<const std::byte> bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) throw std::runtime_error(std::string("A WAV file cannot be read: ") + SDL_GetError());
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 hands the stream over to SDL, which closes it on failure as well, so no path here has
    // to close it.
    if (!SDL_LoadWAV_RW(stream, 1, &spec, &buffer, &length)) {
        throw std::runtime_error(std::string("A WAV file cannot be read: ") + SDL_GetError());
    }
    // Owns SDL's buffer from here on, so that each of the throws below releases it.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, &SDL_FreeWAV);
    if (spec.channels != 1 && spec.channels != 2) {
        throw std::runtime_error(fmt::format("A WAV file has {} channels: sounds have one or two", spec.channels));
    }
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq) <
        0) {
        throw std::runtime_error(std::string("A WAV file's samples cannot be converted: ") + SDL_GetError());
    }
    // Room for the conversion in place: 1000 bytes of 16-bit samples grow to 2000 bytes as floats,
    // so the buffer is sized by the multiplier before the samples are copied in.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * std::max(convert.len_mult, 1));
    std::memcpy(work.data(), buffer, length);
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) < 0) {
        throw std::runtime_error(std::string("A WAV file's samples cannot be converted: ") + SDL_GetError());
    }
    // SDL sets the converted length only when a conversion ran; samples that were floats already
    // keep the length they were loaded with.
    const int converted = convert.needed ? convert.len_cvt : static_cast<int>(length);
    std::vector<float> samples(static_cast<std::size_t>(converted) / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return FromFloat(samples, spec.freq, spec.channels);
}

// Samples divided by channels give frames, and frames divided by the rate give seconds: 88200
// stereo samples at 44100 Hz last 1 second.
double AudioClip::GetSeconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }

// --- The system ---

struct AudioSystem::Sound {
    struct Variant {
        float pitch = 1;
        std::shared_ptr<const std::vector<Uint8>> bytes;  // shared with the effects that read them on the audio thread
        // Made by Mix_QuickLoad_RAW, which points into bytes without copying them, so the bytes
        // have to outlive the chunk.
        Mix_Chunk* chunk = nullptr;
    };

    SoundEvent key;
    SoundDefinition definition;
    std::vector<Variant> variants;
    std::shared_ptr<Rendering> rendering;  // until the samples are made

    Sound() = default;
    // Two copies would free the same chunks, so copying is ruled out.
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    // The body runs before the members are destroyed, so the chunks go while their bytes still
    // exist. This has to happen before the mixer is closed.
    ~Sound() {
        for (Variant& variant : variants) {
            if (variant.chunk) Mix_FreeChunk(variant.chunk);  // halts the channels that play it
        }
    }
    // True for a loop whose pitch follows its intensity; a pitch of 1 at full intensity would
    // change nothing, so such a loop plays as an ordinary chunk.
    bool Varies() const { return definition.loop && definition.pitchAtFullIntensity != 1; }
};

// The making of one sound's samples, on whichever thread comes first: the other waits for it.
struct AudioSystem::Rendering {
    ClipRenderer render;
    // The device's format, fixed at registration, so that the worker converts the samples too.
    bool device = false;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    std::vector<float> pitches;

    std::once_flag once;
    AudioClip clip;
    std::vector<std::vector<Uint8>> bytes;  // one per pitch
    std::string error;

    void Run() {
        // The worker and the game's thread may both arrive here; one does the work and the other
        // blocks until it is done, after which the results can be read without a lock. Exceptions
        // are caught inside because one that escaped would leave the flag unset and the next
        // caller would render again.
        std::call_once(once, [this] {
            try {
                clip = render();
                if (device) {
                    for (const float pitch : pitches)
                        bytes.push_back(DeviceBytes(clip, pitch, frequency, format, channels));
                }
            } catch (const std::exception& exception) {
                // A failure leaves an empty clip and no bytes, with the text kept for Prepare,
                // which logs it on the game's thread.
                error = exception.what();
                clip = {};
                bytes.clear();
            }
            // Releases whatever the renderer captured, such as the source clip of a sound that was
            // registered with ready samples.
            render = nullptr;
        });
    }
};

// A loop whose pitch moves while it plays, read from its samples on the audio thread at the speed of the moment.
struct AudioSystem::Varying {
    std::shared_ptr<const std::vector<Uint8>> bytes;  // 16-bit interleaved samples at the device's rate
    int channels = 2;
    double position = 0;  // in frames, audio thread only
    // Written by the game's thread in SetIntensity and read by the audio thread. It is a lone
    // number that orders no other data, so relaxed access is enough.
    std::atomic<float> pitch = 1;

    // SDL_mixer's effect: writes the channel's samples over the silence that it plays.
    static void Effect(int, void* stream, int length, void* data) {
        // The channel owns a shared_ptr of its own on the heap, which keeps this object and its
        // samples alive on the audio thread even after the playing has been erased. Done deletes
        // it when SDL_mixer drops the effect.
        Varying& self = **static_cast<std::shared_ptr<Varying>*>(data);
        const std::size_t channels = static_cast<std::size_t>(self.channels);
        const std::size_t frames = self.bytes->size() / sizeof(std::int16_t) / channels;
        auto* out = static_cast<Uint8*>(stream);
        const std::size_t outFrames = static_cast<std::size_t>(length) / sizeof(std::int16_t) / channels;
        if (frames == 0) return;
        // Read once per buffer, so a new pitch takes hold at the next buffer, not in the middle of
        // this one.
        const double step = self.pitch.load(std::memory_order_relaxed);
        const auto read = [&](std::size_t frame, std::size_t channel) {
            std::int16_t value;
            // Copied byte by byte because the samples live in a byte buffer; memcpy avoids reading
            // it through a pointer of another type.
            std::memcpy(&value, self.bytes->data() + (frame * channels + channel) * sizeof value, sizeof value);
            return static_cast<float>(value);
        };
        for (std::size_t frame = 0; frame < outFrames; ++frame) {
            // With 10 frames and a position of 9.5, the output is half of frame 9 and half of
            // frame 0. A step of 1.5 then leads to 11, which wraps to 1, so the fraction carries
            // over the seam without a click from rounding.
            const auto before = static_cast<std::size_t>(self.position);
            const std::size_t after = before + 1 < frames ? before + 1 : 0;  // a loop goes round
            const auto fraction = static_cast<float>(self.position - static_cast<double>(before));
            for (std::size_t channel = 0; channel < channels; ++channel) {
                const auto value = static_cast<std::int16_t>(
                    std::lround(read(before, channel) * (1 - fraction) + read(after, channel) * fraction));
                std::memcpy(out + (frame * channels + channel) * sizeof value, &value, sizeof value);
            }
            self.position += step;
            while (self.position >= static_cast<double>(frames)) self.position -= static_cast<double>(frames);
        }
    }
    static void Done(int, void* data) { delete static_cast<std::shared_ptr<Varying>*>(data); }
};

// One background thread that renders queued sounds in the order they were registered, so that
// their first playing need not wait. It is merely a head start: Prepare runs or awaits the same
// job if the worker has not finished it.
struct AudioSystem::Worker {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::shared_ptr<Rendering>> queue;
    bool stopping = false;
    // Declared last so that the mutex, condition and queue exist before the thread starts to use
    // them.
    std::thread thread;

    Worker() : thread([this] { Run(); }) {}
    ~Worker() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        thread.join();  // after the sound it is making, if any
    }
    void Add(std::shared_ptr<Rendering> rendering) {
        {
            const std::lock_guard lock(mutex);
            queue.push_back(std::move(rendering));
        }
        changed.notify_all();
    }
    void Run() {
        for (;;) {
            std::shared_ptr<Rendering> next;
            {
                std::unique_lock lock(mutex);
                // The condition is checked before sleeping and after each wake, so neither an
                // early notification nor a spurious wake goes wrong.
                changed.wait(lock, [this] { return stopping || !queue.empty(); });
                // Whatever is still queued is dropped at shutdown, since stopping is tested before
                // the queue is looked at.
                if (stopping) return;
                next = std::move(queue.front());
                queue.pop_front();
            }
            // Runs outside the lock, so registering further sounds does not wait for a slow
            // render.
            next->Run();
        }
    }
};

// One playing of a sound. It waits out its delay, is started, and finally is marked as over; the
// entry stays in the list until Reap erases it, so that loops over the list can end playings
// without shifting it.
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
    std::shared_ptr<Varying> varying;  // for a loop whose pitch moves, while a device plays it
};

AudioSystem::AudioSystem(Engine& engine) : AudioSystem(engine, Options{}) {}

AudioSystem::AudioSystem(Engine& engine, Options options)
    : engine(&engine), previous(current), random(options.seed), renderAhead(options.renderAhead) {
    // Becomes current and joins the engine before the device is tried, so the returns below leave
    // a complete but silent system.
    current = this;
    engine.AddModule(*this);
    groups["Master"] = {"", "MasterPrivateVolume", 0};
    groups["Sounds"] = {"Master", "SoundsVolume", 0};
    groups["Music"] = {"Master", "MusicVolume", 0};
    if (!options.openDevice) return;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // A nonzero result means the mixer is open already, for instance through an outer system.
    // Opening it again would share its channels between two owners.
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
    // Reserved channels are skipped when SDL_mixer picks a free one by itself, so sounds cannot
    // take the music's channels.
    Mix_ReserveChannels(kMusicChannels);
    // Asked again after opening, because the device may have settled on a format other than the
    // one requested.
    Mix_QuerySpec(&frequency, &format, &channels);
    // The loops whose pitch moves are written as 16-bit samples; in another format their pitch stays.
    if (format == AUDIO_S16SYS) {
        // A block of silence that loops as the carrier for Varying::Effect, which overwrites it
        // with the real samples. The vector must stay unchanged while silentChunk points into it.
        silence.assign(static_cast<std::size_t>(4096 * channels) * sizeof(std::int16_t), 0);
        silentChunk = Mix_QuickLoad_RAW(silence.data(), static_cast<Uint32>(silence.size()));
    }
}

AudioSystem::~AudioSystem() {
    // The engine may have ended first or been replaced by another; the module is removed only from
    // the engine it joined, while that one still runs.
    if (Engine::Running() && &Engine::Current() == engine) engine->RemoveModule(*this);
    // The order matters from here: the worker is joined first, then the channels stop, then the
    // playings and sounds go and free their chunks, and the mixer closes last, as freeing chunks
    // needs it open.
    worker.reset();
    if (device) Mix_HaltChannel(-1);
    instances.clear();
    sounds.clear();
    if (silentChunk) Mix_FreeChunk(silentChunk);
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
    // Taken out before the definition is moved into Add. The ready samples are then prepared at
    // once, so this kind of sound needs no work when it first plays.
    AudioClip clip = std::move(definition.clip);
    if (Sound* sound = Add(key, std::move(definition), [clip = std::move(clip)] { return clip; })) Prepare(*sound);
}

void AudioSystem::Register(const SoundEvent& key, SoundDefinition definition, ClipRenderer render) {
    Sound* sound = Add(key, std::move(definition), std::move(render));
    // Without a device the samples are seldom needed, so they wait for the first use; the same
    // holds when rendering ahead is switched off.
    if (!sound || !device || !renderAhead) return;
    if (!worker) worker = std::make_unique<Worker>();
    worker->Add(sound->rendering);
}

// Puts the definition in order, builds the rendering job and replaces any earlier sound under the
// key. No samples are made here. Returns null for an empty key.
AudioSystem::Sound* AudioSystem::Add(const SoundEvent& key, SoundDefinition definition, ClipRenderer render) {
    if (!key) {
        Log::Warning("A sound cannot be registered under an empty key");
        return nullptr;
    }
    if (!groups.contains(definition.group)) {
        Log::Warning("The sound {} names the unknown mixer group {}: it plays through Sounds", key.key,
                     definition.group);
        definition.group = "Sounds";
    }
    definition.clip = {};
    definition.volume = std::clamp(definition.volume, 0.f, 1.f);
    definition.pitchVariation = std::clamp(definition.pitchVariation, 0.f, 0.9f);
    definition.fadeOutSeconds = std::max(definition.fadeOutSeconds, 0.f);
    definition.pitchAtFullIntensity =
        std::isfinite(definition.pitchAtFullIntensity) ? std::clamp(definition.pitchAtFullIntensity, 0.1f, 4.f) : 1.f;
    auto sound = std::make_shared<Sound>();
    sound->key = key;
    auto rendering = std::make_shared<Rendering>();
    rendering->render = std::move(render);
    const int steps = definition.pitchVariation > 0 ? kPitchSteps : 1;
    for (int step = 0; step < steps; ++step) {
        Sound::Variant variant;
        // Spreads the pitches evenly around 1: a variation of 0.1 over five steps gives 0.9, 0.95,
        // 1, 1.05 and 1.1. The cap of 0.9 on the variation keeps the lowest at 0.1, so the
        // resampling step stays above zero.
        variant.pitch = steps == 1 ? 1.f
                                   : 1 - definition.pitchVariation +
                                         2 * definition.pitchVariation * static_cast<float>(step) / (steps - 1);
        rendering->pitches.push_back(variant.pitch);
        sound->variants.push_back(std::move(variant));
    }
    if (device) {
        rendering->device = true;
        Mix_QuerySpec(&rendering->frequency, &rendering->format, &rendering->channels);
    }
    sound->definition = std::move(definition);
    sound->rendering = std::move(rendering);
    // Playings of the sound it replaces end now: their samples go with it.
    for (auto& instance : instances) {
        if (instance->key == key) Finish(*instance);
    }
    Reap();
    auto& added = sounds[key];
    added = std::move(sound);
    return added.get();
}

// Makes a sound ready on the game's thread, waiting if the worker is in the middle of it. Once the
// rendering is dropped, further calls return at once, so callers may call it freely before
// touching samples.
void AudioSystem::Prepare(Sound& sound) {
    if (!sound.rendering) return;
    Rendering& rendering = *sound.rendering;
    rendering.Run();
    if (!rendering.error.empty()) {
        Log::Warning("The sound {} cannot be made: {}. It plays silently", sound.key.key, rendering.error);
    }
    sound.definition.clip = std::move(rendering.clip);
    // Bytes were made in the order of the pitches, which is the order of the variants, so equal
    // indices belong together. After a failure or without a device there are none, and the chunks
    // stay null.
    for (std::size_t i = 0; i < sound.variants.size() && i < rendering.bytes.size(); ++i) {
        Sound::Variant& variant = sound.variants[i];
        variant.bytes = std::make_shared<const std::vector<Uint8>>(std::move(rendering.bytes[i]));
        if (!variant.bytes->empty()) {
            variant.chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(variant.bytes->data()),
                                              static_cast<Uint32>(variant.bytes->size()));
        }
    }
    sound.rendering.reset();
}

// May render on the spot. The pointer leads into the registered sound, so it is good only until
// the key is registered again or the system ends.
const AudioClip* AudioSystem::GetClip(const SoundEvent& key) {
    const auto found = sounds.find(key);
    if (found == sounds.end()) return nullptr;
    Prepare(*found->second);
    return &found->second->definition.clip;
}

bool AudioSystem::IsRegistered(const SoundEvent& key) const { return sounds.contains(key); }

SoundHandle AudioSystem::Play(const SoundEvent& key, float delaySeconds) {
    const auto found = sounds.find(key);
    if (found == sounds.end()) {
        // Each unknown key is reported once, so a sound asked for every frame does not flood the
        // log.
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
    // A delayed playing waits for Update to start it; one without a delay starts within this call.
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
    // The lower speed wins, so a later stop can hasten a fade-out but not slow it: from -2, a
    // one-second fade of -1 leaves -2. A fade-in, being positive, is turned round from its present
    // level.
    instance->fadeSpeed = std::min(instance->fadeSpeed, -1 / fadeSeconds);
}

void AudioSystem::Stop(const SoundEvent& key, bool allowFadeOut) {
    for (std::size_t i = 0; i < instances.size(); ++i) {
        // Music is left to StopMusic. Stopping only marks entries as over and erases none, so the
        // index stays right throughout.
        if (instances[i]->key == key && !instances[i]->musicTrack) Stop(SoundHandle{instances[i]->id}, allowFadeOut);
    }
}

bool AudioSystem::IsPlaying(SoundHandle handle) const {
    const Instance* instance = Find(handle);
    return instance && instance->started && !instance->over;
}

void AudioSystem::SetIntensity(SoundHandle handle, float intensity) {
    if (Instance* instance = Find(handle)) {
        instance->intensity = std::isnan(intensity) ? 0.f : std::clamp(intensity, 0.f, 1.f);
        if (instance->varying) {
            const float samplesPitch = instance->sound->variants[instance->variant].pitch;
            // The samples already carry the variant's pitch, so it is divided out: with a variant
            // of 1.1 and an intensity factor of 2, GetPitch gives 2.2 and the effect plays at 2.
            instance->varying->pitch.store(GetPitch(handle) / samplesPitch, std::memory_order_relaxed);
        }
        Mix(*instance);
    }
}

float AudioSystem::GetPitch(SoundHandle handle) const {
    const Instance* instance = Find(handle);
    if (!instance) return 1;
    const Sound& sound = *instance->sound;
    // A varying loop's samples are made at its variation's pitch already.
    const float intensityPitch =
        sound.Varies() ? 1 + (sound.definition.pitchAtFullIntensity - 1) * instance->intensity : 1;
    return sound.variants[instance->variant].pitch * intensityPitch;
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

// Counts the playing, readies its samples and puts it on a channel. Counting comes first, so
// playings are recorded even in silence or when the sound turns out to have no samples.
void AudioSystem::Start(Instance& instance) {
    // Channels that went quiet by themselves are free again: note it before SDL_mixer hands them out anew.
    for (auto& each : instances) {
        if (each->channel >= 0 && !each->over && !Mix_Playing(each->channel)) each->over = true;
    }
    instance.started = true;
    ++playCounts[instance.key];
    played.push_back(instance.key);
    if (played.size() > kPlayedKept) played.erase(played.begin());
    Sound& sound = *instance.sound;
    // Silent, only a sound that ends needs its samples, to know its length.
    if (!device && (sound.definition.loop || instance.musicTrack)) return;
    Prepare(sound);
    if (!device) return;
    const Sound::Variant& variant = sound.variants[instance.variant];
    if (!variant.chunk) {
        instance.over = true;
        return;
    }
    int channel = -1;
    if (instance.musicTrack) {
        // Looks for a music channel that no other live playing holds. Sounds skip this and pass
        // -1, which lets SDL_mixer choose among the unreserved channels.
        for (int candidate = 0; candidate < kMusicChannels && channel < 0; ++candidate) {
            const bool taken = std::ranges::any_of(instances, [&](const auto& each) {
                return each.get() != &instance && each->channel == candidate && !each->over;
            });
            if (!taken) channel = candidate;
        }
    }
    Mix(instance);
    const bool loops = sound.definition.loop || instance.musicTrack;
    // Music keeps a fixed pitch, and a device without 16-bit samples has no silent chunk; both
    // then loop the ordinary chunk.
    const bool varies = sound.Varies() && !instance.musicTrack && silentChunk && variant.bytes;
    instance.channel = Mix_PlayChannel(channel, varies ? silentChunk : variant.chunk, loops ? -1 : 0);
    if (instance.channel < 0) {
        instance.over = true;
        Log::Warning("The sound {} cannot play: {}", instance.key.key, Mix_GetError());
        return;
    }
    if (varies) {
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        instance.varying = std::make_shared<Varying>();
        instance.varying->bytes = variant.bytes;
        instance.varying->channels = channels;
        instance.varying->pitch = GetPitch(SoundHandle{instance.id}) / variant.pitch;
        // A second owner for the audio thread. If the effect is accepted, Done deletes it; if
        // refused, Done will not be called for it, so it is deleted here.
        auto* data = new std::shared_ptr<Varying>(instance.varying);
        if (!Mix_RegisterEffect(instance.channel, &Varying::Effect, &Varying::Done, data)) delete data;
    }
    // A channel keeps the volume of whatever it played last, so the volume is set as soon as the
    // channel is known.
    Mix(instance);
}

// Halts the channel only while the playing still owns it: one that is over may have had its
// channel handed to another sound. The entry itself is left for Reap.
void AudioSystem::Finish(Instance& instance) {
    if (device && instance.channel >= 0 && !instance.over) Mix_HaltChannel(instance.channel);
    instance.over = true;
}

void AudioSystem::Mix(Instance& instance) const {
    if (!device || instance.channel < 0 || instance.over) return;
    // SDL_mixer's scale runs to 128, so a volume of 0.2 gives 25.6 and is rounded to 26.
    Mix_Volume(instance.channel, static_cast<int>(std::lround(GetVolume(SoundHandle{instance.id}) * MIX_MAX_VOLUME)));
}

void AudioSystem::Reap() {
    std::erase_if(instances, [](const auto& instance) { return instance->over; });
}

// --- Music ---

SoundHandle AudioSystem::PlayMusic(const SoundEvent& key, float fadeSeconds) {
    const Instance* playing = Find(musicHandle);
    // Asking again for the track that is playing lets it run on, which makes repeated calls
    // harmless; one that is fading out does not count and is started afresh.
    if (key == music && playing && !playing->over && playing->fadeSpeed >= 0) return musicHandle;
    // An unknown key leaves the present music untouched, since this comes before StopMusic.
    if (!sounds.contains(key)) return Play(key);  // which warns
    StopMusic(fadeSeconds);
    // At most two tracks sound at once: one going, one coming.
    std::vector<Instance*> tracks;
    for (auto& instance : instances) {
        if (instance->musicTrack && !instance->over) tracks.push_back(instance.get());
    }
    // New playings are appended, so the first in the list is the oldest. With A still fading out
    // and B just told to, asking for C ends A at once and frees its channel.
    if (tracks.size() >= kMusicChannels) Finish(*tracks.front());

    auto instance = std::make_unique<Instance>();
    instance->id = ++lastId;
    instance->key = key;
    instance->sound = sounds.at(key);
    instance->musicTrack = true;
    // Music goes through the music group unless its sound names a group of its own.
    const std::string& group = instance->sound->definition.group;
    instance->group = group == "Sounds" ? "Music" : group;
    // A fade of 2 seconds starts at 0 and rises by 0.5 per second; without a fade the track begins
    // at full level.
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
    // Forgotten even while the tracks still fade, so the same key can be played again straight
    // away as a new track.
    music = SoundEvent{};
    musicHandle = {};
}

// --- The mixer ---

void AudioSystem::AddGroup(std::string name, std::string parent, std::string parameter) {
    if (!groups.contains(parent)) parent = "Master";
    // Adding a group under a name already in use replaces it and returns its level to 0 decibels.
    groups[std::move(name)] = {std::move(parent), std::move(parameter), 0};
}

bool AudioSystem::SetParameter(std::string_view parameter, float decibels) {
    for (auto& [name, group] : groups) {
        if (group.parameter != parameter) continue;
        // Limits the level to the span from silence to a tenfold gain; NaN counts as 0, which
        // changes nothing.
        group.decibels = std::isnan(decibels) ? 0.f : std::clamp(decibels, -80.f, 20.f);
        // Every playing is set again, not just those in this group, because the level also acts on
        // the groups below it.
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

// 0 decibels is a factor of 1, -20 is 0.1 and 20 is 10. The floor of -80 is treated as true
// silence, not as 0.0001.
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
    // A definition at 0.8, half intensity, no fade and groups at 0.5 give 0.8 * 0.5 * 1 * 0.5 =
    // 0.2.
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
        // Channels are held, not halted, so they resume where they stopped. Update returns early
        // meanwhile, so delays and fades stand still along with them.
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

// Advances each playing by one frame. Entries are erased only after the loop, which keeps the
// references and indices in it valid while playings start and finish.
void AudioSystem::Update() {
    if (paused) return;
    const FrameTime& time = engine->GetTime();
    for (std::size_t i = 0; i < instances.size(); ++i) {
        Instance& instance = *instances[i];
        if (instance.over) continue;
        if (!instance.started) {
            // Delays run on game time, whereas fades and elapsed time below use unscaled time, so
            // slowing the game puts off a delayed sound but does not stretch a fade.
            instance.delay -= time.deltaTime;
            if (instance.delay <= 0) Start(instance);
            continue;
        }
        instance.elapsed += time.unscaledDeltaTime;
        if (instance.fadeSpeed != 0) {
            instance.fade = std::clamp(instance.fade + instance.fadeSpeed * time.unscaledDeltaTime, 0.f, 1.f);
            // A finished fade-in clears its speed and the playing goes on; a fade-out that reaches
            // 0 ends the playing instead.
            if (instance.fadeSpeed > 0 && instance.fade >= 1) instance.fadeSpeed = 0;
            if (instance.fadeSpeed < 0 && instance.fade <= 0) Finish(instance);
        }
        const Sound& sound = *instance.sound;
        if (device) {
            // SDL_mixer is asked whether the channel still plays, which notices sounds that ran
            // out by themselves.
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
