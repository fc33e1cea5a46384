/*
 * Answers distance lookups on a path in world space and moves an object along it. SetPath and
 * SetPoint count their edits, and World rebuilds its transformed copy when that count or the
 * object's transform version has changed. Step advances the follower's distance and hands over to
 * Place, which looks up the position and rotation there.
 */
#include "platform/tween/PathFollower.h"

#include "platform/scene/Engine.h"

namespace sw {

void PathComponent::SetPath(BezierPath newPath) {
    path = std::move(newPath);
    ++edits;
    onModified.Raise();
}

void PathComponent::SetPoint(std::size_t index, Vec3 point) {
    path.SetPoint(index, point);
    ++edits;
    onModified.Raise();
}

const BezierPath& PathComponent::World() const {
    const std::uint64_t version = GetObject().GetTransformVersion();
    // The remembered edit count starts at a value that edits does not have, so the first call
    // builds the copy.
    if (version != measuredVersion || edits != measuredEdits) {
        world = path.Transformed(GetObject().LocalToWorld());
        measuredVersion = version;
        measuredEdits = edits;
    }
    return world;
}

Vec3 PathComponent::GetPointAtDistance(float distance, EndOfPath end) const {
    return World().GetPointAtDistance(distance, end);
}

Vec3 PathComponent::GetDirectionAtDistance(float distance, EndOfPath end) const {
    return World().GetDirectionAtDistance(distance, end);
}

Quat PathComponent::GetRotationAtDistance(float distance, EndOfPath end, Vec3 upwards) const {
    return World().GetRotationAtDistance(distance, end, upwards);
}

void PathFollower::Place() {
    const PathComponent* along = path.Get();
    if (!along) return;
    Object& object = GetObject();
    object.SetPosition(along->GetPointAtDistance(distance, endOfPath));
    if (!orient) return;
    Quat rotation = along->GetRotationAtDistance(distance, endOfPath, up);
    // On the way back of a Reverse path the object faces the way it goes.
    const float length = along->Length();
    // On a path of length 10, distance 13 lies at 13 of a 20 round trip, past 10 and so on the way
    // back.
    if (endOfPath == EndOfPath::Reverse && length > 0 && Repeat(distance, 2 * length) > length) {
        rotation = rotation * AngleAxis(180, kUp);
    }
    object.SetRotation(rotation);
}

void PathFollower::Step(float seconds) {
    const PathComponent* along = path.Get();
    if (!along) return;
    distance += speed * seconds;
    const float length = along->Length();
    if (endOfPath == EndOfPath::Stop && length > 0) {
        distance = std::clamp(distance, 0.f, length);
        const bool atEnd = speed >= 0 ? distance >= length : distance <= 0;
        // The flag makes the event fire once per arrival; leaving the end clears it. Placing comes
        // first, so listeners find the object at the end.
        if (atEnd && !reachedEnd) {
            reachedEnd = true;
            Place();
            onReachedEnd.Raise();
            return;
        }
        reachedEnd = atEnd;
    }
    Place();
}

void PathFollower::OnPhysicsStep() {
    if (inPhysicsStep) Step(Time().deltaTime);
}

void PathFollower::OnUpdate() {
    if (!inPhysicsStep) Step(Time().deltaTime);
}

}  // namespace sw
