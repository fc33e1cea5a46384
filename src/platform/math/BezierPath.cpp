/*
 * Holds a path of cubic Bezier segments through anchor points and answers questions by distance
 * travelled along it. An edit changes anchors or controls, lets PlaceControls rebuild the controls
 * while they are automatic, and ends in Measure, which rebuilds the table of running lengths.
 * Lookups by distance go through WrapDistance and Locate to a segment and parameter, then to
 * Evaluate or Derivative. The table must match the current curve, so a new edit has to call
 * Measure last.
 */
#include "platform/math/BezierPath.h"

#include <algorithm>
#include <limits>

namespace sw {

BezierPath::BezierPath(std::vector<Vec3> points, bool closed) : anchors(std::move(points)), closed(closed) {
    PlaceControls();
    Measure();
}

void BezierPath::SetPoint(std::size_t index, Vec3 point) {
    // A bad index throws here, before anything has changed.
    const Vec3 shift = point - anchors.at(index);
    anchors[index] = point;
    if (!automatic) {
        // The anchor's own controls keep their place relative to it, so that the bends beside it keep their shape.
        const std::size_t segments = NumSegments();
        if (index < segments) controls[index].first += shift;
        // Anchor i starts segment i and ends the one before. In a closed path of four anchors,
        // moving anchor 0 shifts the first control of segment 0 and the second of segment 3. An
        // open path has nothing before anchor 0, and SIZE_MAX fails the next test.
        const std::size_t before = index > 0 ? index - 1 : (closed ? segments - 1 : SIZE_MAX);
        if (before < segments) controls[before].second += shift;
    }
    PlaceControls();
    Measure();
}

void BezierPath::SetPoints(std::vector<Vec3> points) {
    // Hand-set controls fit only the same number of anchors; any other count returns the path to
    // automatic ones, which are resized to match.
    if (points.size() != anchors.size()) automatic = true;
    anchors = std::move(points);
    PlaceControls();
    Measure();
}

void BezierPath::AddPoint(Vec3 point) {
    const bool wasClosed = closed;
    // The closing segment runs from the old last anchor, so it is taken out and rebuilt. Closed A,
    // B, C loses C to A, then gains C to D and D to A: four segments for four anchors.
    if (!automatic && wasClosed && !controls.empty()) controls.pop_back();
    anchors.push_back(point);
    if (!automatic) {
        // New segments of a hand-shaped path start straight.
        const auto straight = [](Vec3 from, Vec3 to) {
            return std::pair{from + (to - from) / 3.f, to + (from - to) / 3.f};
        };
        if (anchors.size() >= 2) controls.push_back(straight(anchors[anchors.size() - 2], point));
        if (wasClosed && anchors.size() >= 2) controls.push_back(straight(point, anchors.front()));
    }
    PlaceControls();
    Measure();
}

void BezierPath::SetClosed(bool close) {
    if (closed == close) return;
    closed = close;
    if (!automatic && anchors.size() >= 2) {
        if (closed) {
            const Vec3 from = anchors.back(), to = anchors.front();
            // Controls at one and two thirds make a straight segment of even speed: from 0 to 9
            // they lie at 3 and 6.
            controls.push_back({from + (to - from) / 3.f, to + (from - to) / 3.f});
        } else {
            controls.pop_back();
        }
    }
    PlaceControls();
    Measure();
}

std::size_t BezierPath::NumSegments() const {
    if (anchors.size() < 2) return 0;
    return closed ? anchors.size() : anchors.size() - 1;
}

void BezierPath::SetControls(std::size_t segment, Vec3 first, Vec3 second) {
    if (segment >= NumSegments()) throw std::out_of_range("A path has no segment of that index");
    // This ends automatic placing for the whole path, not just this segment; the others keep the
    // controls they have now.
    automatic = false;
    controls[segment] = {first, second};
    Measure();
}

void BezierPath::SetAutomaticControls(float newSmoothness) {
    automatic = true;
    // A smoothness of 0 puts the controls on their anchors, which gives straight segments without
    // a slope at their ends.
    smoothness = std::max(newSmoothness, 0.f);
    PlaceControls();
    Measure();
}

void BezierPath::PlaceControls() {
    if (!automatic) return;
    const std::size_t count = anchors.size(), segments = NumSegments();
    controls.resize(segments);
    if (segments == 0) return;
    // The tangent at an anchor runs from the anchor before it to the one after; an open path's ends mirror their
    // neighbour, so that the path leaves them straight towards it.
    const auto tangent = [&](std::size_t i) {
        // For an open path from 0 to 6, the point before the start is taken as -6, so the tangent
        // is 12. With a smoothness of 0.5 the reach is one sixth and the first control lies at 2,
        // a third of the way.
        const Vec3 before = i > 0 ? anchors[i - 1] : closed ? anchors[count - 1] : 2.f * anchors[0] - anchors[1];
        const Vec3 after = i + 1 < count ? anchors[i + 1]
                           : closed      ? anchors[0]
                                         : 2.f * anchors[count - 1] - anchors[count - 2];
        return after - before;
    };
    const float reach = smoothness / 3;
    for (std::size_t i = 0; i < segments; ++i) {
        // Wraps to anchor 0 only for the closing segment of a closed path.
        const std::size_t next = (i + 1) % count;
        controls[i] = {anchors[i] + tangent(i) * reach, anchors[next] - tangent(next) * reach};
    }
}

Vec3 BezierPath::Evaluate(std::size_t segment, float t) const {
    const Vec3 a = anchors[segment], d = anchors[(segment + 1) % anchors.size()];
    const auto [b, c] = controls[segment];
    const float u = 1 - t;
    // The weights add up to 1 and leave just a at t = 0 and d at t = 1. Points 0, 3, 6 and 9 give
    // 4.5 at t = 0.5.
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

Vec3 BezierPath::Derivative(std::size_t segment, float t) const {
    const Vec3 a = anchors[segment], d = anchors[(segment + 1) % anchors.size()];
    const auto [b, c] = controls[segment];
    const float u = 1 - t;
    // The length of this vector is the distance covered per unit of t, which Locate uses as the
    // speed.
    return 3 * u * u * (b - a) + 6 * u * t * (c - b) + 3 * t * t * (d - c);
}

void BezierPath::Measure() {
    lengths.clear();
    const std::size_t segments = NumSegments();
    if (segments == 0) return;
    // Entry segment * kSamples + i holds the length up to t = i / kSamples in that segment.
    // Neighbouring segments share the entry at their joint, hence the single extra one.
    lengths.reserve(segments * kSamples + 1);
    lengths.push_back(0);
    Vec3 previous = anchors[0];
    for (std::size_t segment = 0; segment < segments; ++segment) {
        for (int i = 1; i <= kSamples; ++i) {
            const Vec3 point = Evaluate(segment, static_cast<float>(i) / kSamples);
            lengths.push_back(lengths.back() + glm::length(point - previous));
            previous = point;
        }
    }
}

float BezierPath::WrapDistance(float distance, EndOfPath end) const {
    const float length = Length();
    if (length <= 0) return 0;
    // A distance equal to the length is kept, so a looping path asked for its very end gives the
    // end and not the start.
    if (distance >= 0 && distance <= length) return distance;
    switch (end) {
        case EndOfPath::Loop: return Repeat(distance, length);
        case EndOfPath::Reverse: {
            // Out and back make one period of twice the length: on a path of 10, a distance of 13
            // lies past the turn and becomes 7.
            const float within = Repeat(distance, 2 * length);
            return within > length ? 2 * length - within : within;
        }
        case EndOfPath::Stop: break;
    }
    return std::clamp(distance, 0.f, length);
}

BezierPath::Place BezierPath::Locate(float distance) const {
    // Finds the last entry not above the distance. With lengths 0, 2, 5, a distance of 3 falls in
    // sample 1, a third of the way in; 5 itself finds no later entry and is held to sample 1 by
    // the limit of size - 2. The table needs at least two entries, so callers check for an empty
    // one first.
    const auto after = std::ranges::upper_bound(lengths, distance);
    const std::size_t sample = std::min(
        static_cast<std::size_t>(std::max(after - lengths.begin() - 1, std::ptrdiff_t{0})), lengths.size() - 2);
    const float span = lengths[sample + 1] - lengths[sample];
    const float within = span > 0 ? std::clamp((distance - lengths[sample]) / span, 0.f, 1.f) : 0;
    const std::size_t segment = sample / kSamples;
    const float t0 = static_cast<float>(sample % kSamples) / kSamples, t1 = t0 + 1.f / kSamples;
    float t = t0 + within / kSamples;
    // The length does not grow evenly with the parameter inside a sample where the path bends or slows; two Newton
    // steps on the length from the sample's start make the speed along it even.
    const Vec3 first = Evaluate(segment, t0);
    for (int i = 0; i < 2 && span > 0; ++i) {
        const float speed = glm::length(Derivative(segment, t));
        // Where the curve almost stands still the division below would throw t far off, so the
        // estimate so far is kept.
        if (speed <= 1e-6f) break;
        const float reached = lengths[sample] + glm::length(Evaluate(segment, t) - first);
        // The clamp keeps a step from leaving the sample whose table entries it is measured
        // against.
        t = std::clamp(t - (reached - distance) / speed, t0, t1);
    }
    return {segment, t};
}

Vec3 BezierPath::GetPointAtDistance(float distance, EndOfPath end) const {
    if (anchors.empty()) return Vec3{0};
    // No table means fewer than two anchors, so a single point answers for every distance.
    if (lengths.empty()) return anchors.front();
    const Place place = Locate(WrapDistance(distance, end));
    return Evaluate(place.segment, place.t);
}

Vec3 BezierPath::GetPointAtFraction(float fraction, EndOfPath end) const {
    return GetPointAtDistance(fraction * Length(), end);
}

Vec3 BezierPath::GetDirectionAtDistance(float distance, EndOfPath end) const {
    if (lengths.empty()) return kForward;
    const Place place = Locate(WrapDistance(distance, end));
    Vec3 direction = Normalized(Derivative(place.segment, place.t));
    if (direction == Vec3{0}) {
        // A control point on its anchor leaves no slope there; the chord to a point just along shows the way.
        const float step = 0.5f / kSamples;
        // The chord is cut off at the segment's ends, so at t = 0 it looks only forward and at t =
        // 1 only back.
        const float t0 = std::max(place.t - step, 0.f), t1 = std::min(place.t + step, 1.f);
        direction = Normalized(Evaluate(place.segment, t1) - Evaluate(place.segment, t0));
    }
    // Points that all coincide give no direction even by the chord, so callers get kForward
    // instead of a zero vector.
    return direction == Vec3{0} ? kForward : direction;
}

Quat BezierPath::GetRotationAtDistance(float distance, EndOfPath end, Vec3 up) const {
    return LookRotation(GetDirectionAtDistance(distance, end), up);
}

float BezierPath::GetClosestDistance(Vec3 point) const {
    if (lengths.size() < 2) return 0;
    float best = std::numeric_limits<float>::max(), bestDistance = 0;
    Vec3 previous = anchors[0];
    for (std::size_t sample = 0; sample + 1 < lengths.size(); ++sample) {
        const std::size_t segment = sample / kSamples;
        const Vec3 next = Evaluate(segment, static_cast<float>(sample % kSamples + 1) / kSamples);
        // The nearest point of the chord between two samples.
        const Vec3 chord = next - previous;
        const float chordLength2 = glm::dot(chord, chord);
        // Clamped to the chord's ends; a chord of no length counts as its start, which avoids
        // dividing by zero.
        const float along = chordLength2 > 0 ? Clamp01(glm::dot(point - previous, chord) / chordLength2) : 0;
        const float gap = glm::length(previous + chord * along - point);
        // The strict comparison keeps the earliest place when several are equally near.
        if (gap < best) {
            best = gap;
            // Interpolates the same table that Locate reads, so the result can be passed to
            // GetPointAtDistance. It is as fine as the chords, not exact on a strong bend.
            bestDistance = lengths[sample] + (lengths[sample + 1] - lengths[sample]) * along;
        }
        previous = next;
    }
    return bestDistance;
}

BezierPath BezierPath::Transformed(const Mat4& matrix) const {
    BezierPath moved = *this;
    const auto move = [&](Vec3 point) { return Vec3(matrix * Vec4(point, 1)); };
    // Anchors and controls move alike, which for a matrix of moves, turns and scales gives the
    // same curve as moving each of its points.
    for (Vec3& anchor : moved.anchors) anchor = move(anchor);
    for (auto& [first, second] : moved.controls) {
        first = move(first);
        second = move(second);
    }
    // Scaling changes the lengths, so the copied table is built anew.
    moved.Measure();
    return moved;
}

}  // namespace sw
