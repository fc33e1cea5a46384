#pragma once

#include <cstdint>

#include "platform/async/Event.h"
#include "platform/math/BezierPath.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sw {

// A Bezier path placed in the scene: its points are in the space of its object, so that it moves, turns and scales
// with it. Lookups by distance are in the world, measured along the path as it lies there.
class PathComponent : public Component {
public:
    // Raised after every change of the path's points or shape; not when only its object moves.
    Event<> onModified;

    const BezierPath& GetPath() const { return path; }
    void SetPath(BezierPath newPath);

    // Points in the object's space.
    std::size_t NumPoints() const { return path.NumPoints(); }
    Vec3 GetPoint(std::size_t index) const { return path.GetPoint(index); }
    void SetPoint(std::size_t index, Vec3 point);

    // In the world.
    float Length() const { return World().Length(); }
    Vec3 GetPointAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
    Vec3 GetDirectionAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
    Quat GetRotationAtDistance(float distance, EndOfPath end = EndOfPath::Loop, Vec3 up = kUp) const;
    float GetClosestDistance(Vec3 worldPoint) const { return World().GetClosestDistance(worldPoint); }
    // The path as it lies in the world; measured again only when the path or its object's transform has changed.
    const BezierPath& World() const;

private:
    BezierPath path;
    mutable BezierPath world;
    mutable std::uint64_t measuredVersion = UINT64_MAX;
    std::uint64_t edits = 0;
    mutable std::uint64_t measuredEdits = UINT64_MAX;
};

// Moves its object along a path at a constant speed in world units per second, once a frame (or once a physics step),
// turning it to face the way when asked. Disabled, it stays where it is and keeps its distance.
class PathFollower : public Component {
public:
    Ref<PathComponent> path;
    float speed = 5;
    EndOfPath endOfPath = EndOfPath::Loop;
    float distance = 0;          // travelled so far
    bool orient = true;          // the object's forward axis follows the path
    Vec3 up = kUp;               // kept up while oriented
    bool inPhysicsStep = false;  // moves in the physics step rather than the update

    // Raised once when a follower that stops at the end reaches it.
    Event<> onReachedEnd;

    // Puts the object at the current distance at once.
    void Place();

protected:
    void OnPhysicsStep() override;
    void OnUpdate() override;

private:
    void Step(float seconds);
    bool reachedEnd = false;
};

}  // namespace sw
