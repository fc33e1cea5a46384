#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Curve.h"
#include "platform/math/Math.h"

namespace sw {

// The part of a transform that a track moves, in the space of the object's parent.
enum class Channel { Position, Rotation, Scale };

// A keyframed motion of an object and its descendants: curves of local position, rotation (Euler degrees, so that a
// clip may turn an object more than once) and scale per child, found by a path of names below the animated object
// ("" for the object itself, "Armature/Spine/Tail" for a bone), and named events at times. Clips are written in code,
// shared by every animator that plays them, and left unchanged once they play.
//
//     auto swim = std::make_shared<AnimationClip>("Swim", 1.0f);
//     for (int i = 0; i < 4; ++i) {
//         swim->Rotation(fmt::format("Spine/Bone{}", i)).Sample(16, [i](float t) {
//             return Vec3{0, 12 * std::sin(2 * kPi * t - 0.6f * i), 0};
//         });
//     }
//     swim->AddEvent(0.5f, "flap");
class AnimationClip {
public:
    // The three curves, x, y and z, of one channel of one object.
    class Track {
    public:
        Track(std::string path, Channel channel, float clipLength)
            : path(std::move(path)), channel(channel), clipLength(clipLength) {}

        // A key on all three curves, with tangents that follow its neighbours.
        Track& Key(float time, Vec3 value);
        // `count` keys over the clip's length from a function of the clip's time, with the function's own slopes,
        // so that a function that repeats over the length loops without a seam.
        Track& Sample(int count, const std::function<Vec3(float)>& function);
        // Straight lines from key to key.
        Track& Linear();

        Vec3 Evaluate(float time) const { return {x.Evaluate(time), y.Evaluate(time), z.Evaluate(time)}; }
        const std::string& GetPath() const { return path; }
        Channel GetChannel() const { return channel; }
        Curve x, y, z;

    private:
        std::string path;
        Channel channel;
        float clipLength;
    };

    struct EventKey {
        float time = 0;
        std::string name;
    };

    // A looping clip plays round; one that does not stops at its last pose.
    AnimationClip(std::string name, float length, bool looping = true);

    const std::string& GetName() const { return name; }
    float GetLength() const { return length; }
    bool IsLooping() const { return looping; }

    // The track of a channel of one object, made when it is first asked for.
    Track& Position(std::string_view path = {}) { return TrackOf(path, Channel::Position); }
    Track& Rotation(std::string_view path = {}) { return TrackOf(path, Channel::Rotation); }
    Track& Scale(std::string_view path = {}) { return TrackOf(path, Channel::Scale); }
    const std::deque<Track>& GetTracks() const { return tracks; }

    // An event that animators playing the clip raise when its time is passed.
    AnimationClip& AddEvent(float time, std::string eventName);
    const std::vector<EventKey>& GetEvents() const { return events; }

private:
    Track& TrackOf(std::string_view path, Channel channel);

    std::string name;
    float length;
    bool looping;
    std::deque<Track> tracks;  // a deque, so that a track handed out stays where it is while others are added
    std::vector<EventKey> events;
};

}  // namespace sw
