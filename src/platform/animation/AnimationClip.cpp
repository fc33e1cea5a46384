/*
 * Fills a clip's curves and keeps its events in time order: a track is found or made by path and
 * channel, then keyed by hand or sampled from a function, with calls returning the object so that
 * they chain.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace sw {

AnimationClip::Track& AnimationClip::Track::Key(float time, Vec3 value) {
    x.AddKey(time, value.x);
    y.AddKey(time, value.y);
    z.AddKey(time, value.z);
    return *this;
}

AnimationClip::Track& AnimationClip::Track::Sample(int count, const std::function<Vec3(float)>& function) {
    // At least two keys, since the step divides by count - 1: 5 keys over 1 second stand 0.25
    // apart, the last at the end.
    count = std::max(count, 2);
    const float step = clipLength / static_cast<float>(count - 1);
    const float h = std::max(step * 1e-2f, 1e-5f);
    for (int i = 0; i < count; ++i) {
        const float time = step * static_cast<float>(i);
        const Vec3 value = function(time);
        // A central difference, so the function is also called slightly before 0 and past the end.
        const Vec3 slope = (function(time + h) - function(time - h)) / (2 * h);
        x.AddKey({time, value.x, slope.x, slope.x});
        y.AddKey({time, value.y, slope.y, slope.y});
        z.AddKey({time, value.z, slope.z, slope.z});
    }
    return *this;
}

AnimationClip::Track& AnimationClip::Track::Linear() {
    x.MakeLinear();
    y.MakeLinear();
    z.MakeLinear();
    return *this;
}

AnimationClip::AnimationClip(std::string name, float length, bool looping)
    : name(std::move(name)), length(std::max(length, 1e-4f)), looping(looping) {}

AnimationClip::Track& AnimationClip::TrackOf(std::string_view path, Channel channel) {
    for (Track& track : tracks) {
        if (track.GetPath() == path && track.GetChannel() == channel) return track;
    }
    return tracks.emplace_back(std::string(path), channel, length);
}

AnimationClip& AnimationClip::AddEvent(float time, std::string eventName) {
    // Events at equal times keep the order they were added in.
    const auto place = std::ranges::upper_bound(events, time, {}, &EventKey::time);
    events.insert(place, {time, std::move(eventName)});
    return *this;
}

}  // namespace sw
