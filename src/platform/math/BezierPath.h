#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "platform/math/Math.h"

namespace sw {

// What a lookup past the end of a path gives: the way round again from the start (for an open path, a jump back),
// the way back towards the start and forth again, or the end itself.
enum class EndOfPath { Loop, Reverse, Stop };
BOOST_DESCRIBE_ENUM(EndOfPath, Loop, Reverse, Stop)

// A smooth line through anchor points, made of one cubic Bezier segment between each two anchors (and from the last
// back to the first when closed), and measured by its length: a point at a distance along it is that far along the
// curve itself, so that what moves at a constant distance per second moves at a constant speed.
//
// Each segment has two control points. By default they are placed from the anchors, so that the path passes smoothly
// through them; setting a segment's controls by hand stops that for the whole path, and then moving an anchor carries
// its two controls along.
class BezierPath {
public:
    BezierPath() = default;
    explicit BezierPath(std::vector<Vec3> anchors, bool closed = false);

    // Anchors: the points that the path passes through.
    std::size_t NumPoints() const { return anchors.size(); }
    Vec3 GetPoint(std::size_t index) const { return anchors.at(index); }
    void SetPoint(std::size_t index, Vec3 point);
    const std::vector<Vec3>& GetPoints() const { return anchors; }
    void SetPoints(std::vector<Vec3> points);
    void AddPoint(Vec3 point);
    bool IsClosed() const { return closed; }
    void SetClosed(bool close);

    // Control points of each segment: the one after its first anchor, the one before its second.
    std::size_t NumSegments() const;
    std::pair<Vec3, Vec3> GetControls(std::size_t segment) const { return controls.at(segment); }
    void SetControls(std::size_t segment, Vec3 first, Vec3 second);
    bool HasAutomaticControls() const { return automatic; }
    // Places the controls from the anchors again. Smoothness 0 gives straight lines from anchor to anchor; the
    // default rounds the corners as a rope through the anchors would.
    void SetAutomaticControls(float smoothness = 0.5f);

    // Points of one segment, by its own parameter in [0, 1], which is not proportional to length.
    Vec3 Evaluate(std::size_t segment, float t) const;
    Vec3 Derivative(std::size_t segment, float t) const;

    // By length.
    float Length() const { return lengths.empty() ? 0 : lengths.back(); }
    Vec3 GetPointAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
    // The same by the share of the length, 0 at the start and 1 at the end.
    Vec3 GetPointAtFraction(float fraction, EndOfPath end = EndOfPath::Loop) const;
    // The unit direction of travel there; on the way back of Reverse it still points along the path.
    Vec3 GetDirectionAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
    // A rotation whose forward axis is the direction of travel, kept as upright as `up` allows.
    Quat GetRotationAtDistance(float distance, EndOfPath end = EndOfPath::Loop, Vec3 up = kUp) const;
    // The distance along the path of the point nearest to the given one.
    float GetClosestDistance(Vec3 point) const;

    // The same path with every point moved through a matrix, measured anew.
    BezierPath Transformed(const Mat4& matrix) const;

private:
    struct Place {
        std::size_t segment = 0;
        float t = 0;
    };
    // Samples per segment for the length table: at this count a lookup strays from the true length by far less than
    // a thousandth of it on the bends a path has in practice.
    static constexpr int kSamples = 48;

    void PlaceControls();
    void Measure();
    float WrapDistance(float distance, EndOfPath end) const;
    Place Locate(float distance) const;

    std::vector<Vec3> anchors;
    std::vector<std::pair<Vec3, Vec3>> controls;
    bool closed = false;
    bool automatic = true;
    float smoothness = 0.5f;
    // lengths[i] is the length from the start to sample i; there are kSamples samples per segment, plus the end.
    std::vector<float> lengths;
};

}  // namespace sw
