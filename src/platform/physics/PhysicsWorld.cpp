/*
 * Runs colliders, bodies and characters in one Bullet world and turns what Bullet finds into hits
 * and hooks. Everything added gets a record that ties it to its Bullet objects; colliders also get
 * a serial number. A step takes over the moves made by code, simulates, writes the bodies' places
 * back to their objects, compares the touching pairs with those of the step before and runs the
 * hooks last. Queries take over moves first too, so they see objects where code has just put them.
 * Hooks may remove colliders, so pending notices find theirs by serial.
 */
#include "platform/physics/PhysicsWorld.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "common/Log.h"
#include "platform/async/Guarded.h"
#include "platform/physics/BulletRecords.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"

namespace sw {

using namespace detail;

namespace {

// The world made last. Worlds nest: each remembers the one it replaced and puts it back when it
// goes.
PhysicsWorld* current = nullptr;

// Rays are cut at this length: Bullet wants both ends.
constexpr float kLongestRay = 1e5f;
// Solid colliders closer than this count as touching, so that a body at rest does not flicker in and out of contact.
constexpr float kTouchDistance = 0.02f;
// The gap a character keeps from what it walks against.
constexpr float kSkin = 0.01f;

// The facts about a collision object that decide what it meets.
struct Entry {
    ColliderRecord* collider = nullptr;  // null for a body
    BodyRecord* body = nullptr;          // the body itself, or the one a collider rides with
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;  // a body that forces move
    bool moves = false;    // a body of any kind, or a character
    const Object* object = nullptr;
};

// The user index tells which type the user pointer has, and the pointer is followed without a
// test. An object without a record must therefore be kept away from here, as CollectContacts and
// OverlapCallback do by checking first.
Entry Describe(const btCollisionObject& object) {
    Entry entry;
    if (object.getUserIndex() == static_cast<int>(EntryKind::Body)) {
        auto* body = static_cast<BodyRecord*>(object.getUserPointer());
        entry.body = body;
        entry.layer = body->layer;
        entry.dynamic = !body->rigidbody->IsKinematic();
        entry.moves = true;
        entry.object = &body->rigidbody->GetObject();
    } else {
        auto* record = static_cast<ColliderRecord*>(object.getUserPointer());
        entry.collider = record;
        entry.body = record->body;
        entry.layer = record->layer;
        entry.trigger = record->collider->IsTrigger();
        // A collider that rides with a body counts as moving, so a trigger carried by a body can
        // meet static scenery.
        entry.moves = record->body || record->character;
        entry.object = &record->collider->GetObject();
    }
    return entry;
}

Vec3 Abs(Vec3 v) { return glm::abs(v); }

// The place and turn of a collider's shape in the world, before any offset of its own.
Vec3 ColliderPosition(const Collider& collider) { return collider.GetObject().TransformPoint(collider.GetCenter()); }

// Bullet's compound shapes tell which child a ray or sweep met through the triangle index of the shape info.
int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

}  // namespace

// Bullet's world, with drag and the turning limit applied between the solver and the integration of the places.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void integrateTransforms(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
            // The cast relies on RebuildBody, which makes every rigid body of this world and
            // points it at its BodyRecord.
            const Rigidbody& settings = *static_cast<BodyRecord*>(body->getUserPointer())->rigidbody;
            // Dividing by 1 + drag × step, rather than multiplying by 1 − drag × step, keeps a
            // strong drag from turning the velocity round. A speed of 10 with drag 2 and a step of
            // 0.02 s becomes 10 / 1.04, about 9.6.
            body->setLinearVelocity(body->getLinearVelocity() / (1 + settings.GetDrag() * timeStep));
            btVector3 spin = body->getAngularVelocity() / (1 + settings.GetAngularDrag() * timeStep);
            const float limit = settings.GetMaxAngularVelocity();
            // A spin of 10 with a limit of 7 is scaled by 0.7 and keeps its axis. A spin of zero
            // never passes the test, so the division has a length above zero.
            if (spin.length2() > limit * limit) spin *= limit / spin.length();
            body->setAngularVelocity(spin);
        }
        btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    }
};

struct PhysicsWorld::Impl {
    // Decides which pairs of collision objects Bullet looks at.
    struct PairFilter : btOverlapFilterCallback {
        const Impl* impl = nullptr;
        // Bullet asks this when the bounds of two objects start to overlap. With the callback set
        // it no longer compares the groups and masks given when objects are added, so Meet decides
        // which pairs form.
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
            return impl->Meet(*static_cast<const btCollisionObject*>(first->m_clientObject),
                              *static_cast<const btCollisionObject*>(second->m_clientObject));
        }
    };

    // Two colliders that touched at the end of the last step.
    struct Touch {
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        bool trigger = false;
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    // A contact as the step found it, from the first collider's side.
    struct Found {
        // The collider with the lower serial, so that a pair is the same pair whichever way round
        // Bullet reports it.
        ColliderRecord* first = nullptr;
        ColliderRecord* second = nullptr;
        bool trigger = false;
        std::vector<ContactPoint> contacts;
    };

    // A hook to run once the step's bookkeeping is done.
    struct Notice {
        enum class Kind { Enter, Stay, Exit } kind;
        // Serials instead of records: an earlier hook may remove a collider and free its record,
        // while a serial is never given out twice.
        std::uint64_t first;
        std::uint64_t second;
        bool trigger;
        std::vector<ContactPoint> contacts;
    };

    // Members are built in the order of their declaration, so the world receives parts that
    // already exist. The filter is declared after the world and can be linked only here in the
    // body.
    Impl() : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
        filter.impl = this;
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(ToBullet({0, -9.81f, 0}));
        // At the start every layer meets every layer, itself included.
        matrix.fill(kAllLayers);
        names[Layer::kDefault] = "Default";
        names[Layer::kWater] = "Water";
    }

    // The records are declared after the world and so die before it; taking their objects out here
    // keeps the world from holding pointers to freed objects. Clearing the back pointers makes a
    // collider that outlives the world do nothing when it is disabled.
    ~Impl() {
        for (auto& record : colliders) {
            if (record->inWorld) world.removeCollisionObject(record->object.get());
            record->collider->record = nullptr;
        }
        for (auto& body : bodies) {
            if (body->inWorld) world.removeRigidBody(body->object.get());
            body->rigidbody->record = nullptr;
        }
    }

    // SetLayerCollision writes both rows of the matrix, so one lookup serves whichever way round
    // the layers come. Both must lie from 0 to 31, as nothing is checked here.
    bool LayersMeet(int first, int second) const { return (matrix[first] & MaskOf(second)) != 0; }

    // Where the layers meet, a dynamic body pairs with anything solid and a trigger with anything
    // that moves. Two kinematic bodies make no pair, and neither do a character and static
    // scenery: MoveCharacter sweeps against scenery by itself.
    bool Meet(const btCollisionObject& first, const btCollisionObject& second) const {
        const Entry a = Describe(first);
        const Entry b = Describe(second);
        if (!LayersMeet(a.layer, b.layer)) return false;
        // A body's own object and its riders all name the body in their entries, so a trigger
        // carried by a body does not report that body.
        if (a.body && a.body == b.body) return false;  // parts of one body
        if (a.object == b.object) return false;
        if (a.trigger || b.trigger) return a.moves || b.moves;  // a trigger needs something that moves
        return a.dynamic || b.dynamic;
    }

    // Whether a query of that mask sees an object at all; the child that a body was met by is checked after.
    static bool Sees(const btCollisionObject& object, LayerMask mask, QueryTriggers triggers) {
        const Entry entry = Describe(object);
        if (entry.collider) {
            return (mask & MaskOf(entry.layer)) && !(entry.trigger && triggers == QueryTriggers::Ignore);
        }
        // The riders' layers are in childLayers as well, so a body may pass without a part that
        // matches. The callbacks test the part that was met and turn it away then.
        return (mask & entry.body->childLayers) != 0;
    }

    // The collider that a query or contact met on an object.
    static ColliderRecord* Resolve(const btCollisionObject& object, int childIndex) {
        if (object.getUserIndex() == static_cast<int>(EntryKind::Collider)) {
            return static_cast<ColliderRecord*>(object.getUserPointer());
        }
        const auto& children = static_cast<BodyRecord*>(object.getUserPointer())->children;
        // Bullet gives the child's index in the compound, and children keeps the same order.
        // Without a usable index the answer is clear only for a body with a single part; otherwise
        // it is null and the callers drop the hit.
        if (childIndex >= 0 && childIndex < static_cast<int>(children.size())) return children[childIndex];
        return children.size() == 1 ? children.front() : nullptr;
    }

    static RaycastHit MakeHit(const ColliderRecord& record, Vec3 point, Vec3 normal, float distance) {
        RaycastHit hit;
        hit.point = point;
        hit.normal = Normalized(normal);
        hit.distance = distance;
        hit.collider = record.collider;
        hit.rigidbody = record.body ? record.body->rigidbody : nullptr;
        hit.object = &record.collider->GetObject();
        return hit;
    }

    // --- Colliders ---

    static Rigidbody* BodyFor(const Collider& collider) {
        // A character moves itself, so a Rigidbody above it never takes it over. For other
        // colliders the nearest body upwards wins, and a body without a record is passed over.
        if (dynamic_cast<const CharacterController*>(&collider)) return nullptr;
        for (Object* each = &collider.GetObject(); each; each = each->GetParent()) {
            for (Rigidbody* body : each->GetComponents<Rigidbody>()) {
                if (body->record) return body;
            }
        }
        return nullptr;
    }

    // Whether a collider becomes part of its body's shape, rather than riding along with an object of its own.
    static bool IsPart(const ColliderRecord& record) {
        // Solid boxes, balls and capsules become parts. Triggers, meshes and heightfields keep an
        // object of their own even under a body.
        const Collider& collider = *record.collider;
        return !collider.IsTrigger() && !record.character &&
               (dynamic_cast<const BoxCollider*>(&collider) || dynamic_cast<const SphereCollider*>(&collider) ||
                dynamic_cast<const CapsuleCollider*>(&collider));
    }

    // Makes the shape of a collider at its object's present scale.
    static void BuildShape(ColliderRecord& record) {
        const Collider& collider = *record.collider;
        record.scale = Abs(collider.GetObject().GetLossyScale());
        // The shape goes first, because a mesh or heightfield shape points into the data cleared
        // after it. Nothing in the world may still use the old shape when this runs, so callers
        // take the collider out beforehand.
        record.shape.reset();
        record.mesh.reset();
        record.heights.clear();
        record.heightfieldOffset = Vec3{0};
        const Vec3 scale = record.scale;
        if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
            // Negative sizes count as positive and no side ends up flat: a size of (2, 0, -4) at
            // scale 1 gives half extents of 1, 0.0001 and 2.
            const Vec3 half = glm::max(Abs(box->GetSize()) * scale * 0.5f, Vec3{1e-4f});
            record.shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
        } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
            // A ball has to stay a ball, so the largest scale of the three axes counts: radius 0.5
            // at scale (1, 2, 1) becomes 1.
            const float radius = std::max(sphere->GetRadius() * std::max({scale.x, scale.y, scale.z}), 1e-4f);
            record.shape = std::make_unique<btSphereShape>(radius);
        } else if (const auto* character = dynamic_cast<const CharacterController*>(&collider)) {
            const float radius = std::max(character->GetRadius() * std::max(scale.x, scale.z), 1e-3f);
            const float height = character->GetHeight() * scale.y;
            // Bullet's capsule height is the straight part between the centres of the round ends:
            // height 2 with radius 0.5 leaves 1. A height below twice the radius leaves 0, which
            // is a plain ball.
            record.shape = std::make_unique<btCapsuleShape>(radius, std::max(height - 2 * radius, 0.f));
        } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
            using Axis = CapsuleCollider::Axis;
            const Axis axis = capsule->GetAxis();
            const float along = axis == Axis::X ? scale.x : axis == Axis::Y ? scale.y : scale.z;
            // The larger scale across the axis widens the capsule. Along X at scale (3, 1, 2),
            // radius 0.5 and height 2 become radius 1 and height 6, with a straight part of 4.
            const float across = axis == Axis::X   ? std::max(scale.y, scale.z)
                                 : axis == Axis::Y ? std::max(scale.x, scale.z)
                                                   : std::max(scale.x, scale.y);
            const float radius = std::max(capsule->GetRadius() * across, 1e-4f);
            const float middle = std::max(capsule->GetHeight() * along - 2 * radius, 0.f);
            if (axis == Axis::X) record.shape = std::make_unique<btCapsuleShapeX>(radius, middle);
            if (axis == Axis::Y) record.shape = std::make_unique<btCapsuleShape>(radius, middle);
            if (axis == Axis::Z) record.shape = std::make_unique<btCapsuleShapeZ>(radius, middle);
        } else if (const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider)) {
            const auto& vertices = meshCollider->GetVertices();
            const auto& indices = meshCollider->GetIndices();
            auto mesh = std::make_unique<btTriangleMesh>();
            // Indices left over after the last whole triangle are ignored.
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                // A triangle that names a vertex beyond the list is dropped, and the others are
                // kept.
                if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
                    indices[i + 2] >= vertices.size()) {
                    continue;
                }
                mesh->addTriangle(ToBullet(vertices[indices[i]] * scale), ToBullet(vertices[indices[i + 1]] * scale),
                                  ToBullet(vertices[indices[i + 2]] * scale), true);
            }
            // Without a single usable triangle the shape stays null and AddStandalone keeps the
            // collider out of the world. Otherwise the record must keep the mesh too, since
            // Bullet's shape only points at it.
            if (mesh->getNumTriangles() > 0) {
                record.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
                record.mesh = std::move(mesh);
            }
        } else if (const auto* field = dynamic_cast<const HeightfieldCollider*>(&collider)) {
            const int columns = field->GetColumns();
            const int rows = field->GetRows();
            if (columns >= 2 && rows >= 2) {
                const auto& source = field->GetHeights();
                // Bullet's rows run the other way along z.
                record.heights.resize(source.size());
                // With 3 rows, row 0 is copied to row 2, row 1 stays and row 2 goes to row 0, in
                // step with the mirrored z.
                for (int row = 0; row < rows; ++row) {
                    std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(row) * columns, columns,
                                record.heights.begin() + static_cast<std::ptrdiff_t>(rows - 1 - row) * columns);
                }
                const auto [low, high] = std::ranges::minmax(record.heights);
                // Bullet reads the heights through this pointer for as long as the shape lives, so
                // record.heights must not change while the shape exists.
                auto shape = std::make_unique<btHeightfieldTerrainShape>(columns, rows, record.heights.data(), low,
                                                                         high, 1, false);
                const Vec2 cell = field->GetCellSize();
                shape->setLocalScaling(btVector3(cell.x * scale.x, scale.y, cell.y * scale.z));
                // Bullet centres a heightfield on the middle of its grid and of its height range,
                // while the collider's grid starts at the object's origin. Five columns of width 2
                // with heights from 1 to 3 at scale 1 give an offset of 4 along x and 2 upwards.
                record.heightfieldOffset = {(columns - 1) * cell.x * scale.x * 0.5f, (low + high) * 0.5f * scale.y,
                                            (rows - 1) * cell.y * scale.z * 0.5f};
                record.shape = std::move(shape);
            }
        }
    }

    // The transform of a collider's own collision object.
    static btTransform StandaloneTransform(const ColliderRecord& record) {
        const Object& object = record.collider->GetObject();
        // A character stands upright whatever the turn of its object. The offset added below is
        // zero for all shapes but heightfields.
        const Quat rotation = record.character ? kNoRotation : object.GetRotation();
        return ToBullet(ColliderPosition(*record.collider) + rotation * record.heightfieldOffset, rotation);
    }

    void AddStandalone(ColliderRecord& record) {
        // A collider with nothing to collide with stays registered but out of the world, and
        // inWorld stays false to tell the other methods so.
        if (!record.shape) return;
        // The object is made once and used again for later placings. Its user pointer stays good
        // because the record never changes its address.
        if (!record.object) {
            record.object = std::make_unique<btCollisionObject>();
            record.object->setUserIndex(static_cast<int>(EntryKind::Collider));
            record.object->setUserPointer(&record);
        }
        btCollisionObject& object = *record.object;
        object.setCollisionShape(record.shape.get());
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (record.collider->IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        // A kinematic object stops the bodies that run into it without being moved by them.
        if (record.character) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
        object.setCollisionFlags(flags);
        // Bullet passes over a pair when both objects sleep. Keeping this one awake keeps its
        // contact with a sleeping body up to date.
        object.setActivationState(DISABLE_DEACTIVATION);
        object.setWorldTransform(StandaloneTransform(record));
        world.addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        record.inWorld = true;
        // SyncTransforms takes a version other than this one as a move made by code.
        record.version = record.collider->GetObject().GetTransformVersion();
    }

    void RemoveStandalone(ColliderRecord& record) {
        if (!record.inWorld) return;
        // This has to come before the removal, which drops the manifolds that lead to the
        // neighbours. A body asleep on this collider would otherwise stay hanging in the air.
        WakeTouching(*record.object);
        world.removeCollisionObject(record.object.get());
        record.inWorld = false;
    }

    // Wakes the bodies that touch an object, before it moves or goes.
    void WakeTouching(const btCollisionObject& object) {
        // The object may be on either side of a manifold, and the one on the other side is woken.
        // Bullet keeps manifolds for near pairs too, so a body that is close without touching may
        // wake as well.
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* other = manifold->getBody0() == &object   ? manifold->getBody1()
                                             : manifold->getBody1() == &object ? manifold->getBody0()
                                                                               : nullptr;
            if (other) const_cast<btCollisionObject*>(other)->activate(true);
        }
    }

    // Puts a collider where its body, its object or nothing wants it.
    void Place(ColliderRecord& record) {
        // The record must already be in colliders, because RebuildBody gathers the parts from
        // there, and it must be out of the world, because BuildShape frees its old shape.
        record.layer = record.collider->GetObject().GetLayer();
        BuildShape(record);
        Rigidbody* body = BodyFor(*record.collider);
        record.body = body ? body->record : nullptr;
        if (record.body && IsPart(record)) {
            // A part gets no object of its own; the body's compound is built again and picks it
            // up.
            RebuildBody(*record.body);
        } else {
            if (record.body) record.body->attached.push_back(&record);
            AddStandalone(record);
        }
    }

    // Takes a collider out of the world and out of its body.
    void Unplace(ColliderRecord& record) {
        RemoveStandalone(record);
        if (BodyRecord* body = record.body) {
            // RebuildBody collects every part whose body pointer names the body, so this one would
            // come straight back if the pointer were still set.
            record.body = nullptr;
            std::erase(body->attached, &record);
            if (std::ranges::find(body->children, &record) != body->children.end()) {
                std::erase(body->children, &record);
                // SyncTransforms takes a record with a child index for part of a body, so the
                // index must go along with the membership.
                record.childIndex = -1;
                RebuildBody(*body);
            }
        }
    }

    // --- Bodies ---

    static Quat BodyRotation(const BodyRecord& body) { return body.rigidbody->GetObject().GetRotation(); }

    static btTransform BodyTransform(const BodyRecord& body) {
        const Object& object = body.rigidbody->GetObject();
        const Quat rotation = object.GetRotation();
        // Bullet puts a body's origin at its centre of mass: an unturned object at height 4 with
        // its centre of mass 1 up gives a Bullet body at height 5.
        return ToBullet(object.GetPosition() + rotation * body.centerOfMass, rotation);
    }

    // Builds a body's shape from its colliders and gives it its settings.
    void RebuildBody(BodyRecord& body) {
        Rigidbody& settings = *body.rigidbody;
        const Object& object = settings.GetObject();
        // Bullet settles a body's pairs, its gravity and its place among the moving bodies when
        // the body is added, so it leaves before any of that changes. The old compound is also
        // freed below while the object still points at it.
        if (body.inWorld) {
            world.removeRigidBody(body.object.get());
            body.inWorld = false;
        }
        // Children: this body's part colliders, in the order they joined.
        std::vector<ColliderRecord*> parts;
        for (auto& record : colliders) {
            // A part without a shape is left out, which keeps children in line with the compound's
            // own list.
            if (record->body == &body && IsPart(*record) && record->shape) parts.push_back(record.get());
        }
        body.children = parts;

        const Vec3 position = object.GetPosition();
        const Quat inverse = glm::inverse(object.GetRotation());
        // The centre of mass: as set, or the middle of the parts' volumes.
        if (settings.centerOfMass) {
            body.centerOfMass = *settings.centerOfMass;
        } else {
            Vec3 sum{0};
            float volume = 0;
            for (ColliderRecord* part : parts) {
                btVector3 low, high;
                part->shape->getAabb(btTransform::getIdentity(), low, high);
                const btVector3 size = high - low;
                // The volume is that of the part's bounding box, so a ball of radius 0.5 weighs in
                // as 1. The small floor keeps the sum above zero whenever there is a part.
                const float each = std::max(size.x() * size.y() * size.z(), 1e-9f);
                sum += inverse * (ColliderPosition(*part->collider) - position) * each;
                volume += each;
            }
            // A part of volume 1 at x = 0 and one of volume 2 at x = 3 give 6 / 3 = 2. Without
            // parts the centre of mass is the object's own position.
            body.centerOfMass = volume > 0 ? sum / volume : Vec3{0};
        }
        body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
        body.childLayers = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            ColliderRecord& part = *parts[i];
            // Resolve looks a part up by the index Bullet reports, so this index, the order of
            // children and the order of the addChildShape calls have to agree.
            part.childIndex = static_cast<int>(i);
            part.layer = part.collider->GetObject().GetLayer();
            body.childLayers |= MaskOf(part.layer);
            // The compound's origin is the centre of mass, so places are counted from there: a
            // collider 2 along x from the object sits at 1.5 when the centre of mass is at 0.5.
            const Vec3 local = inverse * (ColliderPosition(*part.collider) - position) - body.centerOfMass;
            const Quat turn = inverse * part.collider->GetObject().GetRotation();
            body.compound->addChildShape(ToBullet(local, turn), part.shape.get());
        }
        for (ColliderRecord* rider : body.attached) body.childLayers |= MaskOf(rider->layer);

        const bool kinematic = settings.IsKinematic();
        const float mass = kinematic ? 0.f : settings.GetMass();
        btVector3 inertia(0, 0, 0);
        if (!kinematic) {
            if (parts.empty()) {
                // With no parts there is no shape to work out the inertia from, and Bullet never
                // turns a body whose inertia is zero. A tenth of the mass on each axis stands in:
                // 0.5 for a mass of 5.
                inertia.setValue(mass * 0.1f, mass * 0.1f, mass * 0.1f);
            } else {
                body.compound->calculateLocalInertia(mass, inertia);
            }
        }
        if (!body.object) {
            // The motion state comes first, as Bullet reads the new body's starting transform from
            // it.
            body.motion = std::make_unique<btDefaultMotionState>(BodyTransform(body));
            btRigidBody::btRigidBodyConstructionInfo info(mass, body.motion.get(), body.compound.get(), inertia);
            // Bullet's own damping stays off because DynamicsWorld applies the drag from the
            // Rigidbody's settings.
            info.m_linearDamping = 0;
            info.m_angularDamping = 0;
            body.object = std::make_unique<btRigidBody>(info);
            body.object->setUserIndex(static_cast<int>(EntryKind::Body));
            body.object->setUserPointer(&body);
            // A new object starts with the velocities that the Rigidbody kept while it had no
            // record; Remove stores them there. On a later rebuild the Bullet object still has its
            // own.
            body.object->setLinearVelocity(ToBullet(settings.velocity));
            body.object->setAngularVelocity(AxialToBullet(settings.angularVelocity));
        } else {
            body.object->setCollisionShape(body.compound.get());
            body.object->setMassProps(mass, inertia);
        }
        btRigidBody& rigid = *body.object;
        // Bullet marks a body of mass 0 as static, which a kinematic one must not be. Both flags
        // are cleared, and the kinematic one is set again if the settings ask for it.
        int flags =
            rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
        if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rigid.setCollisionFlags(flags);
        rigid.setFlags(settings.GetUseGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
        const std::uint8_t frozen = settings.GetConstraints();
        // A factor of 0 cancels movement along its axis and 1 lets it be. Mirroring z changes
        // nothing but signs, so the axes need no conversion.
        rigid.setLinearFactor(btVector3(frozen & kFreezePositionX ? 0 : 1, frozen & kFreezePositionY ? 0 : 1,
                                        frozen & kFreezePositionZ ? 0 : 1));
        rigid.setAngularFactor(btVector3(frozen & kFreezeRotationX ? 0 : 1, frozen & kFreezeRotationY ? 0 : 1,
                                         frozen & kFreezeRotationZ ? 0 : 1));
        // The centre of mass may have shifted with the parts, and Bullet's origin with it, so the
        // body and its motion state both get the new place.
        const btTransform transform = BodyTransform(body);
        body.motion->setWorldTransform(transform);
        rigid.setCenterOfMassTransform(transform);
        rigid.updateInertiaTensor();
        if (kinematic) {
            // Bullet works out a kinematic body's velocity only while it is awake, so it must
            // never go to sleep. Speed left over from a time as a dynamic body is cleared.
            rigid.setActivationState(DISABLE_DEACTIVATION);
            rigid.setLinearVelocity(btVector3(0, 0, 0));
            rigid.setAngularVelocity(btVector3(0, 0, 0));
        } else {
            // The state is forced because setActivationState does not leave DISABLE_DEACTIVATION,
            // which a body that was kinematic until now still has. The activate call also restarts
            // the time it takes to fall asleep.
            rigid.forceActivationState(ACTIVE_TAG);
            rigid.activate(true);
        }
        body.layer = object.GetLayer();
        world.addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        // When world gravity is disabled for a body, adding it leaves its gravity as it was, so a
        // pull from before the setting changed has to be cleared by hand.
        if (!settings.GetUseGravity()) rigid.setGravity(btVector3(0, 0, 0));
        body.inWorld = true;
        body.version = object.GetTransformVersion();
    }

    void Teleport(BodyRecord& body) {
        btRigidBody& rigid = *body.object;
        const btTransform transform = BodyTransform(body);
        body.motion->setWorldTransform(transform);
        if (body.rigidbody->IsKinematic()) {
            // Bullet finds a kinematic body's velocity from the way its motion state moved.
            rigid.setWorldTransform(transform);
        } else {
            // The body keeps its velocity across the jump. It is woken because its new place may
            // have nothing under it.
            rigid.setCenterOfMassTransform(transform);
            rigid.activate(true);
        }
        // The broadphase still holds the bounds of the old place, and a query made before the next
        // step would look for the body there.
        world.updateSingleAabb(&rigid);
        body.version = body.rigidbody->GetObject().GetTransformVersion();
    }

    void WriteBack(BodyRecord& body) {
        Object& object = body.rigidbody->GetObject();
        const btTransform& transform = body.object->getWorldTransform();
        const Quat rotation = FromBullet(transform.getRotation());
        object.SetRotation(rotation);
        // The centre of mass turns with the body. If it lies 1 up and the body has made a half
        // turn about z, it is 1 down, so a Bullet origin at height 5 puts the object at height 6.
        object.SetPosition(FromBullet(transform.getOrigin()) - rotation * body.centerOfMass);
        // Without this, the next SyncTransforms would take the simulation's own move for one made
        // by code and teleport the body.
        body.version = object.GetTransformVersion();
    }

    // --- Contacts ---

    void CollectContacts(std::map<PairKey, Found>& found) {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject& first = *manifold->getBody0();
            const btCollisionObject& second = *manifold->getBody1();
            if (!first.getUserPointer() || !second.getUserPointer()) continue;
            const bool trigger = Describe(first).trigger || Describe(second).trigger;
            for (int j = 0; j < manifold->getNumContacts(); ++j) {
                const btManifoldPoint& point = manifold->getContactPoint(j);
                // Manifolds also hold points that do not touch yet. A gap of 0.01 counts for two
                // solid colliders but not for a trigger, which needs a real overlap.
                if (point.getDistance() >= (trigger ? 0.f : kTouchDistance)) continue;
                ColliderRecord* a = Resolve(first, point.m_index0);
                ColliderRecord* b = Resolve(second, point.m_index1);
                if (!a || !b || a == b) continue;
                // Bullet's normal points from the second object to the first.
                Vec3 normal = FromBullet(point.m_normalWorldOnB);
                // The normal turns round along with the swap, so it always points from the second
                // collider towards the first.
                if (a->serial > b->serial) {
                    std::swap(a, b);
                    normal = -normal;
                }
                // All points of a pair land in one entry, even when Bullet spreads them over
                // several manifolds. The map is sorted by serial, which gives the hooks a fixed
                // order.
                Found& each = found[{a->serial, b->serial}];
                each.first = a;
                each.second = b;
                each.trigger = trigger;
                each.contacts.push_back({FromBullet(point.getPositionWorldOnB()), normal, point.getDistance()});
            }
        }
    }

    Vec3 VelocityBeforeStep(const ColliderRecord& record) const {
        // By the time hooks run, the solver has already changed the velocities, so a dynamic body
        // answers with the one PhysicsStep saved. This is the linear velocity alone; what a spin
        // adds at the contact point is not counted.
        if (record.body && !record.body->rigidbody->IsKinematic()) return record.body->velocityBeforeStep;
        if (record.body) return record.body->rigidbody->GetVelocity();
        if (record.character) return static_cast<const CharacterController*>(record.collider)->GetVelocity();
        return Vec3{0};
    }

    // Runs the hooks of the components of a collider's object and of its body's object.
    void Deliver(const Notice& notice, ColliderRecord& self, ColliderRecord& other, bool fromFirst) {
        // The targets are gathered before any hook runs, because a hook may add or destroy
        // components. Each one is tested again just before its turn.
        std::vector<Ref<Component>> targets;
        Object& object = self.collider->GetObject();
        for (const auto& component : object.GetAllComponents()) targets.emplace_back(*component);
        // When the body is on the collider's own object, its components are in the list already
        // and would hear of the contact twice.
        if (self.body && &self.body->rigidbody->GetObject() != &object) {
            for (const auto& component : self.body->rigidbody->GetObject().GetAllComponents()) {
                targets.emplace_back(*component);
            }
        }
        Collision collision;
        if (!notice.trigger) {
            collision.collider = other.collider;
            collision.thisCollider = self.collider;
            collision.rigidbody = other.body ? other.body->rigidbody : nullptr;
            collision.object = &other.collider->GetObject();
            collision.contacts = notice.contacts;
            // The notice has the normals as the first collider sees them; for the second they
            // point the other way.
            if (!fromFirst) {
                for (ContactPoint& point : collision.contacts) point.normal = -point.normal;
            }
            // For a ball falling at 10 onto a static floor, the ball's hooks get (0, -10, 0) and
            // the floor's get (0, 10, 0).
            collision.relativeVelocity = VelocityBeforeStep(self) - VelocityBeforeStep(other);
        }
        const Ref<Collider> otherRef(other.collider);
        // From here on neither record is read, since a hook may free them; the hooks work with the
        // copied collision and the Ref.
        for (const Ref<Component>& ref : targets) {
            Component* component = ref.Get();
            if (!component || !component->IsActiveAndEnabled() || !otherRef) continue;
            RunGuarded([&] {
                using Kind = Notice::Kind;
                if (notice.trigger) {
                    if (notice.kind == Kind::Enter) component->OnTriggerEnter(*otherRef);
                    if (notice.kind == Kind::Exit) component->OnTriggerExit(*otherRef);
                } else {
                    if (notice.kind == Kind::Enter) component->OnCollisionEnter(collision);
                    if (notice.kind == Kind::Stay) component->OnCollisionStay(collision);
                    if (notice.kind == Kind::Exit) component->OnCollisionExit(collision);
                }
            });
        }
    }

    void Dispatch(const std::vector<Notice>& notices) {
        for (const Notice& notice : notices) {
            // A hook may have taken either collider out of the world since.
            const auto first = bySerial.find(notice.first);
            if (first == bySerial.end()) continue;
            const auto second = bySerial.find(notice.second);
            if (second == bySerial.end()) continue;
            ColliderRecord& a = *first->second;
            ColliderRecord& b = *second->second;
            Deliver(notice, a, b, true);
            // The first side's hooks may have removed either collider and freed the record behind
            // a or b, so both serials are looked up again.
            if (bySerial.contains(notice.first) && bySerial.contains(notice.second)) Deliver(notice, b, a, false);
        }
    }

    // Ends the contacts of a collider that leaves the world, telling both sides while both still live.
    void EndContacts(ColliderRecord& record) {
        std::vector<Notice> notices;
        for (auto it = touching.begin(); it != touching.end();) {
            if (it->first.first == record.serial || it->first.second == record.serial) {
                notices.push_back({Notice::Kind::Exit, it->second.first, it->second.second, it->second.trigger, {}});
                // The pair is forgotten before any hook runs, so a hook that removes the other
                // collider does not end the same contact a second time. It also keeps hooks from
                // changing the map while it is being walked.
                it = touching.erase(it);
            } else {
                ++it;
            }
        }
        if (notices.empty()) return;
        // The leaving collider is still known until its notices have run.
        for (const Notice& notice : notices) {
            // The notice may name the leaving collider on either side; the other one has to be
            // found by serial, as an earlier hook may have removed it.
            const std::uint64_t other = notice.first == record.serial ? notice.second : notice.first;
            const auto found = bySerial.find(other);
            if (found == bySerial.end()) continue;
            const bool leavingFirst = notice.first == record.serial;
            Deliver(notice, leavingFirst ? record : *found->second, leavingFirst ? *found->second : record, true);
            // The leaving record lives until Remove frees it after this call, so just the other
            // side needs a second look.
            if (bySerial.contains(other)) {
                Deliver(notice, leavingFirst ? *found->second : record, leavingFirst ? record : *found->second, false);
            }
        }
    }

    // --- Queries ---

    struct RayCallback : btCollisionWorld::RayResultCallback {
        LayerMask mask;
        QueryTriggers triggers;
        bool all;
        std::vector<std::pair<float, RaycastHit>> hits;
        btVector3 from, to;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return Sees(*static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            ColliderRecord* record = Resolve(*result.m_collisionObject, ChildIndexOf(result.m_localShapeInfo));
            // needsCollision let the whole body through; here the part that was met must pass the
            // layer and trigger tests itself. Returning the fraction unchanged makes Bullet go on
            // as if nothing had been hit.
            if (!record || !(mask & MaskOf(record->layer)) ||
                (record->collider->IsTrigger() && triggers == QueryTriggers::Ignore)) {
                return m_closestHitFraction;
            }
            const btVector3 normal =
                normalInWorldSpace ? result.m_hitNormalLocal
                                   : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            const btVector3 point = from.lerp(to, result.m_hitFraction);
            // The fraction is a share of the whole ray: 0.2 on a ray of length 50 is a distance of
            // 10.
            const float distance = (to - from).length() * result.m_hitFraction;
            RaycastHit hit = MakeHit(*record, FromBullet(point), FromBullet(normal), distance);
            m_collisionObject = result.m_collisionObject;
            if (all) {
                // The closest fraction stays at 1, so Bullet does not pass over hits that lie
                // farther away.
                hits.emplace_back(result.m_hitFraction, hit);
                return m_closestHitFraction;
            }
            // Lowering the fraction makes Bullet pass over whatever lies farther, so the one entry
            // kept ends up being the nearest.
            m_closestHitFraction = result.m_hitFraction;
            hits.assign(1, {result.m_hitFraction, hit});
            return result.m_hitFraction;
        }
    };

    std::vector<RaycastHit> Ray(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, QueryTriggers triggers,
                                bool all) {
        const Vec3 unit = Normalized(direction);
        const float length = std::min(maxDistance, kLongestRay);
        // Written as a negation, the test refuses a length that is not a number along with zero
        // and negative ones.
        if (unit == Vec3{0} || !(length > 0)) return {};
        RayCallback callback;
        callback.mask = mask;
        callback.triggers = triggers;
        callback.all = all;
        callback.from = ToBullet(origin);
        callback.to = ToBullet(origin + unit * length);
        world.rayTest(callback.from, callback.to, callback);
        // Bullet reports hits in no fixed order. After the sort, the first hit kept for a collider
        // below is its nearest.
        std::ranges::sort(callback.hits, [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<RaycastHit> hits;
        for (const auto& [fraction, hit] : callback.hits) {
            // One hit per collider: a mesh may be met on several triangles.
            if (std::ranges::none_of(hits, [&](const RaycastHit& seen) { return seen.collider == hit.collider; })) {
                hits.push_back(hit);
            }
        }
        return hits;
    }

    struct SweepCallback : btCollisionWorld::ConvexResultCallback {
        // Asked about whole collision objects before their shapes are tested; acceptsPart then
        // judges the collider that was really met. A body may pass the first and fail the second
        // through the layer of its part.
        std::function<bool(const btCollisionObject&)> accepts;
        std::function<bool(const ColliderRecord&)> acceptsPart;
        const btCollisionObject* hitObject = nullptr;
        ColliderRecord* hitRecord = nullptr;
        btVector3 normal, point;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return accepts(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
            ColliderRecord* record = Resolve(*result.m_hitCollisionObject, ChildIndexOf(result.m_localShapeInfo));
            // A refused collider leaves the fraction as it was and so cannot hide one farther
            // along that counts.
            if (!record || !acceptsPart(*record)) return m_closestHitFraction;
            m_closestHitFraction = result.m_hitFraction;
            hitObject = result.m_hitCollisionObject;
            hitRecord = record;
            normal = normalInWorldSpace ? result.m_hitNormalLocal
                                        : hitObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            point = result.m_hitPointLocal;
            return result.m_hitFraction;
        }
    };

    struct OverlapCallback : btCollisionWorld::ContactResultCallback {
        std::function<bool(const btCollisionObject&)> accepts;
        std::function<bool(const ColliderRecord&)> acceptsPart;
        const btCollisionObject* probe = nullptr;
        std::vector<ColliderRecord*> found;
        // For a character: the deepest push out of solid ground.
        btVector3 push{0, 0, 0};
        float deepest = 0;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            // A character's probe is its own object in the world, which must not be found
            // overlapping itself.
            return object != probe && accepts(*object);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                                 const btCollisionObjectWrapper* second, int, int secondIndex) override {
            const bool probeFirst = first->getCollisionObject() == probe;
            const btCollisionObjectWrapper* other = probeFirst ? second : first;
            // Bullet may pass the probe as either side, so the child index is taken from the side
            // that is not the probe.
            ColliderRecord* record = Resolve(*other->getCollisionObject(), probeFirst ? secondIndex : firstIndex);
            // Points with a distance above 0 are merely near; only touching and overlapping ones
            // count.
            if (!record || !acceptsPart(*record) || point.getDistance() > 0) return 0;
            if (std::ranges::find(found, record) == found.end()) found.push_back(record);
            // Overlap is a distance below 0, so -0.03 is deeper than -0.01. Depenetrate reads the
            // push of the deepest point; overlap queries leave it unread.
            if (-point.getDistance() > deepest) {
                deepest = -point.getDistance();
                // The normal points from the second object towards the first.
                push = probeFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            }
            return 0;
        }
    };

    std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& transform, LayerMask mask,
                                   QueryTriggers triggers) {
        // The probe is never added to the world: contactTest needs just its shape and transform,
        // and both end with this call.
        btCollisionObject probe;
        probe.setCollisionShape(&shape);
        probe.setWorldTransform(transform);
        OverlapCallback callback;
        callback.probe = &probe;
        callback.accepts = [&](const btCollisionObject& object) { return Sees(object, mask, triggers); };
        callback.acceptsPart = [&](const ColliderRecord& record) {
            return (mask & MaskOf(record.layer)) &&
                   !(record.collider->IsTrigger() && triggers == QueryTriggers::Ignore);
        };
        world.contactTest(&probe, callback);
        // Serials follow the order in which colliders were added, so the answer does not depend on
        // the order of Bullet's reports.
        std::ranges::sort(callback.found, {}, &ColliderRecord::serial);
        std::vector<Collider*> result;
        for (ColliderRecord* record : callback.found) result.push_back(record->collider);
        return result;
    }

    // --- Characters ---

    // What a character's capsule is stopped by.
    std::function<bool(const btCollisionObject&)> BlocksCharacter(const ColliderRecord& character) const {
        // The function refers to the character's record without copying it, so it must not be kept
        // beyond the query it was made for.
        return [this, &character](const btCollisionObject& object) {
            if (&object == character.object.get()) return false;
            const Entry entry = Describe(object);
            // Triggers do not stop a character, nor do other colliders on its own object.
            if (entry.trigger || entry.object == &character.collider->GetObject()) return false;
            return LayersMeet(character.layer, entry.layer);
        };
    }

    struct SweepHit {
        float fraction;
        Vec3 normal;
        Vec3 point;
    };

    std::optional<SweepHit> Sweep(const ColliderRecord& character, Vec3 from, Vec3 to) {
        // A sweep this short has no direction worth testing and counts as free.
        if (glm::length(to - from) < 1e-6f) return std::nullopt;
        SweepCallback callback;
        callback.accepts = BlocksCharacter(character);
        callback.acceptsPart = [this, &character](const ColliderRecord& record) {
            return !record.collider->IsTrigger() && LayersMeet(character.layer, record.layer);
        };
        // BuildShape gives a character a capsule whatever its sizes, so the cast to a convex shape
        // holds.
        const auto& shape = static_cast<const btConvexShape&>(*character.shape);
        world.convexSweepTest(&shape, ToBullet(from, kNoRotation), ToBullet(to, kNoRotation), callback);
        if (!callback.hasHit()) return std::nullopt;
        return SweepHit{callback.m_closestHitFraction, Normalized(FromBullet(callback.normal)),
                        FromBullet(callback.point)};
    }

    // Pushes a character's capsule out of whatever solid it overlaps.
    Vec3 Depenetrate(ColliderRecord& character, Vec3 position) {
        // Each round leaves by the deepest overlap, as getting out of one solid may ease another
        // or push into it. Four rounds are the limit, because in a gap that is too narrow the
        // pushes would never end.
        for (int i = 0; i < 4; ++i) {
            // contactTest takes the place from the object itself. The object is left at the last
            // place tried, so the caller has to set the final one.
            character.object->setWorldTransform(ToBullet(position, kNoRotation));
            OverlapCallback callback;
            callback.probe = character.object.get();
            callback.accepts = BlocksCharacter(character);
            callback.acceptsPart = [this, &character](const ColliderRecord& record) {
                return !record.collider->IsTrigger() && LayersMeet(character.layer, record.layer);
            };
            world.contactTest(character.object.get(), callback);
            if (callback.deepest < 1e-4f) break;
            // Half a skin is added so that it ends just clear of the surface: an overlap of 0.03
            // moves it by 0.035.
            position += Normalized(FromBullet(callback.push)) * (callback.deepest + kSkin * 0.5f);
        }
        return position;
    }

    // One try at a character's move: up by the step offset, along, then down again.
    struct Attempt {
        Vec3 position{0};
        std::uint8_t flags = kCollidedNone;
        bool blockedHigh = false;  // stopped by something above the step offset
        std::optional<SweepHit> ground;
    };

    Attempt Slide(const ColliderRecord& record, Vec3 start, Vec3 displacement, float climb, float cosLimit) {
        Attempt attempt;
        Vec3& position = attempt.position;
        position = start;
        const auto& capsule = static_cast<const btCapsuleShape&>(*record.shape);
        // The lowest point of the capsule, from which step heights are counted. With height 2 and
        // radius 0.5 the half height is 0.5, so the feet are 1 below the centre.
        const float feet = start.y - capsule.getHalfHeight() - capsule.getRadius();

        // Up, by the step offset and any upward part of the move.
        float raised = 0;
        const float up = climb + std::max(displacement.y, 0.f);
        if (up > 0) {
            const auto hit = Sweep(record, position, position + kUp * up);
            // With a step offset of 0.3 and a rise of 0.1, up is 0.4; a ceiling met at fraction
            // 0.5 stops it after 0.2 - 0.01 = 0.19.
            const float travelled = hit ? std::max(hit->fraction * up - kSkin, 0.f) : up;
            // A ceiling met while merely lifting by the step offset is no touch of the move, so
            // the flag needs a displacement that goes up.
            if (hit && displacement.y > 0 && travelled < up) attempt.flags |= kCollidedAbove;
            position.y += travelled;
            // Only the climb is taken back later: of 0.4 travelled with a step offset of 0.3, the
            // rise of 0.1 remains. If a ceiling stops it at 0.19, all of that is taken back.
            raised = std::min(travelled, climb);
        }

        // Along the ground, sliding along what stops it.
        Vec3 remaining{displacement.x, 0, displacement.z};
        // Each hit uses up part of the way and turns the rest along the surface. The limit of four
        // ends this in corners, where the rest could go back and forth between walls.
        for (int i = 0; i < 4 && glm::length(remaining) > 1e-6f; ++i) {
            const auto hit = Sweep(record, position, position + remaining);
            if (!hit) {
                position += remaining;
                break;
            }
            const float length = glm::length(remaining);
            // The skin is kept free in front of the surface: a way of 1 met at fraction 0.5 moves
            // it by 0.49 and leaves 0.51 to slide with.
            const float travelled = std::max(hit->fraction * length - kSkin, 0.f);
            position += remaining / length * travelled;
            remaining -= remaining / length * travelled;
            attempt.flags |= kCollidedSides;
            Vec3 normal = hit->normal;
            // A wall, a slope too steep or anything above the step offset: slide along it without climbing. (The
            // capsule's round bottom meets the edge of a step that is too high with a gentle slant.)
            const bool high = hit->point.y > feet + climb + kSkin;
            attempt.blockedHigh = attempt.blockedHigh || high;
            // A normal's upward part is the cosine of the slope. With a limit of 45 degrees,
            // cosLimit is about 0.707, so a normal with y = 0.8, a slope of about 37 degrees, can
            // be walked up.
            const bool wall = normal.y < cosLimit || high;
            if (wall) normal = Normalized(Vec3{normal.x, 0, normal.z});
            // Takes away the part that runs into the surface. On a slope with normal (0, 0.8,
            // -0.6), a rest of (0, 0, 1) becomes (0, 0.48, 0.64) and so leads uphill.
            remaining -= normal * glm::dot(remaining, normal);
            // A slope met earlier may have given the rest an upward part, which would carry the
            // character up the wall.
            if (wall) remaining.y = std::min(remaining.y, 0.f);
        }

        // Down, undoing the climb and doing any downward part of the move; it reaches a little further to find the
        // ground it stands on.
        const float down = raised + std::max(-displacement.y, 0.f);
        const float reach = down + 2 * kSkin;
        attempt.ground = Sweep(record, position, position - kUp * reach);
        if (attempt.ground) {
            // After a climb of 0.3 the reach is 0.32. Level ground 0.31 below is met at fraction
            // 0.96875, which takes the character down by 0.3 and leaves the skin of 0.01 between
            // them.
            position.y -= std::max(attempt.ground->fraction * reach - kSkin, 0.f);
            // Whatever faces upwards at all counts as below, even when it is steeper than the
            // slope limit.
            if (attempt.ground->normal.y > 1e-3f) attempt.flags |= kCollidedBelow;
            // Landing on the edge of something too high to step onto is no landing.
            attempt.blockedHigh = attempt.blockedHigh || attempt.ground->point.y > feet + climb + kSkin;
        } else {
            // With nothing in reach it goes down by the climb and the fall alone, without the
            // extra reach.
            position.y -= down;
        }
        return attempt;
    }

    std::uint8_t MoveCharacter(ColliderRecord& record, const CharacterController& character, Vec3 displacement) {
        Object& object = character.GetObject();
        // The capsule sits around the collider's centre, which need not be the object's position.
        // The difference is kept to place the object from the capsule at the end.
        const Vec3 offset = ColliderPosition(character) - object.GetPosition();
        // Something may have moved into the character since its last move, so it is first pushed
        // clear and the sweeps start from there.
        const Vec3 start = Depenetrate(record, ColliderPosition(character));
        const float cosLimit = std::cos(glm::radians(character.GetSlopeLimit()));
        const float climb = character.GetStepOffset();

        Attempt attempt = Slide(record, start, displacement, climb, cosLimit);
        // Met by something too high to step onto, it might hang on that thing's edge: it goes again without
        // stepping up.
        if (attempt.blockedHigh && climb > 0) attempt = Slide(record, start, displacement, 0, cosLimit);

        // A climb onto ground too steep to stand on is undone: only the fall remains. Ground met at a slant may
        // be the edge of a step: a ray just inside the contact tells an edge from a slope.
        const auto& ground = attempt.ground;
        // Looked at only when the character ended higher than it started, so walking down or
        // standing on steep ground is left alone.
        if (ground && ground->normal.y < cosLimit && attempt.position.y > start.y + 1e-4f) {
            const Vec3 position = attempt.position;
            // From the contact towards the capsule's axis, in the horizontal plane. On a step's
            // edge the ray from there passes beside the step and finds nothing or level floor, and
            // the climb stands; on a slope it meets the slope itself.
            const Vec3 inward = Normalized(Vec3{position.x - ground->point.x, 0, position.z - ground->point.z});
            const Vec3 probe = ground->point + inward * 0.02f + kUp * 0.05f;
            // A row of the matrix has the bits of the layers that this layer meets, so it serves
            // as the query's mask. All hits are asked for because the character's own capsule may
            // come first, and it is skipped below.
            const auto under = Ray(probe, -kUp, 0.1f, matrix[record.layer], QueryTriggers::Ignore, true);
            const auto floor = std::ranges::find_if(
                under, [&](const RaycastHit& hit) { return hit.object != &character.GetObject(); });
            if (floor != under.end() && floor->normal.y < cosLimit) {
                // Starts over from the first place with the fall alone: no way along the ground,
                // no rise and no step.
                attempt = Slide(record, start, {0, std::min(displacement.y, 0.f), 0}, 0, cosLimit);
                attempt.flags |= kCollidedSides;
            }
        }

        // Sliding can still end in a slight overlap, so the final place is cleared once more
        // before the object gets it.
        const Vec3 position = Depenetrate(record, attempt.position);
        record.object->setWorldTransform(ToBullet(position, kNoRotation));
        // Brings the broadphase up to date, so queries find the character at its new place before
        // the next step.
        world.updateSingleAabb(record.object.get());
        object.SetPosition(position - offset);
        // Marks the move as known, or SyncTransforms would take it for one made from outside and
        // place the capsule again.
        record.version = object.GetTransformVersion();
        return attempt.flags;
    }

    // Members are destroyed in reverse order. The world has pointers to the four before it, so it
    // must stay declared after them.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world;
    PairFilter filter;

    // The records live behind unique pointers so that their addresses hold while the vectors grow:
    // components, Bullet's user pointers and bySerial all point at them.
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    // Has a collider from its Add until the exit hooks of its Remove have run; a serial missing
    // here means that the collider is gone.
    std::unordered_map<std::uint64_t, ColliderRecord*> bySerial;
    std::uint64_t lastSerial = 0;
    // Bit m of row n is set when layers n and m meet, and bit n of row m always agrees with it.
    std::array<LayerMask, 32> matrix{};
    std::array<std::string, 32> names;
    // The pairs known to touch, with the lower serial first. PhysicsStep compares each step's
    // contacts with them to tell a beginning from a continuation and an end.
    std::map<PairKey, Touch> touching;
};

// --- The world ---

PhysicsWorld::PhysicsWorld(Engine& engine) : impl(std::make_unique<Impl>()), engine(&engine), previous(current) {
    current = this;
    engine.AddModule(*this);
}

PhysicsWorld::~PhysicsWorld() {
    // The engine may be gone or replaced by now, so the stored pointer is followed only when it is
    // still the running engine.
    if (Engine::Running() && &Engine::Current() == engine) engine->RemoveModule(*this);
    impl.reset();
    current = previous;
}

PhysicsWorld& PhysicsWorld::Current() {
    if (!current) throw std::logic_error("No physics world is running");
    return *current;
}

bool PhysicsWorld::Running() { return current != nullptr; }

Vec3 PhysicsWorld::GetGravity() const { return detail::FromBullet(impl->world.getGravity()); }

void PhysicsWorld::SetGravity(Vec3 gravity) { impl->world.setGravity(detail::ToBullet(gravity)); }

void PhysicsWorld::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) throw std::out_of_range("Physics layers run from 0 to 31");
    impl->names[layer] = std::move(name);
}

const std::string& PhysicsWorld::GetLayerName(int layer) const {
    if (layer < 0 || layer > 31) throw std::out_of_range("Physics layers run from 0 to 31");
    return impl->names[layer];
}

int PhysicsWorld::LayerFromName(std::string_view name) const {
    // Layers that were never named have an empty name, so an empty search would find one of those.
    if (name.empty()) return -1;
    for (int layer = 0; layer < 32; ++layer) {
        // When two layers share a name, the lower number wins.
        if (impl->names[layer] == name) return layer;
    }
    return -1;
}

LayerMask PhysicsWorld::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask = 0;
    for (std::string_view name : names) {
        const int layer = LayerFromName(name);
        // Names that no layer has are left out without an error. With the names set at the start,
        // "Default" and "Water" give bits 0 and 4, a mask of 17.
        if (layer >= 0) mask |= MaskOf(layer);
    }
    return mask;
}

void PhysicsWorld::SetLayerCollision(int first, int second, bool collide) {
    if (first < 0 || first > 31 || second < 0 || second > 31) {
        throw std::out_of_range("Physics layers run from 0 to 31");
    }
    // Stops early when nothing changes, which spares taking every object out of the world and
    // putting it back.
    if (impl->LayersMeet(first, second) == collide) return;
    auto& matrix = impl->matrix;
    // Both rows change so that the matrix stays symmetric: for layers 3 and 5, bit 5 of row 3 and
    // bit 3 of row 5.
    matrix[first] = collide ? matrix[first] | MaskOf(second) : matrix[first] & ~MaskOf(second);
    matrix[second] = collide ? matrix[second] | MaskOf(first) : matrix[second] & ~MaskOf(first);
    // Bullet asks about a pair only when it forms: every object goes in again so that the pairs are asked anew.
    for (auto& body : impl->bodies) {
        if (!body->inWorld) continue;
        impl->world.removeRigidBody(body->object.get());
        impl->world.addRigidBody(body->object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        if (!body->rigidbody->GetUseGravity()) body->object->setGravity(btVector3(0, 0, 0));
    }
    for (auto& record : impl->colliders) {
        if (!record->inWorld) continue;
        impl->world.removeCollisionObject(record->object.get());
        impl->world.addCollisionObject(record->object.get(), btBroadphaseProxy::DefaultFilter,
                                       btBroadphaseProxy::AllFilter);
    }
}

bool PhysicsWorld::GetLayerCollision(int first, int second) const {
    if (first < 0 || first > 31 || second < 0 || second > 31) {
        throw std::out_of_range("Physics layers run from 0 to 31");
    }
    return impl->LayersMeet(first, second);
}

void PhysicsWorld::SyncTransforms() {
    Impl& world = *impl;
    for (std::size_t i = 0; i < world.bodies.size(); ++i) {
        BodyRecord& body = *world.bodies[i];
        const Object& object = body.rigidbody->GetObject();
        // Pairs are chosen when a body is added, so a new layer needs a full rebuild, which takes
        // over a move as well. For a move alone, placing the body anew is enough.
        if (object.GetLayer() != body.layer) {
            world.RebuildBody(body);
        } else if (object.GetTransformVersion() != body.version) {
            world.Teleport(body);
        }
    }
    // Rebuilding erases a record from colliders and appends a new one, which must not happen while
    // the loop walks the list, so these wait until it is done.
    std::vector<Collider*> reshaped;
    for (std::size_t i = 0; i < world.colliders.size(); ++i) {
        ColliderRecord& record = *world.colliders[i];
        const Object& object = record.collider->GetObject();
        if (record.childIndex >= 0) {
            // Part of a body: only a change of layer matters.
            if (object.GetLayer() != record.layer) world.RebuildBody(*record.body);
            continue;
        }
        const bool moved = object.GetTransformVersion() != record.version;
        const bool relayered = object.GetLayer() != record.layer;
        if (!moved && !relayered) continue;
        // A shape is built for one scale and its pairs for one layer, so a change of either means
        // starting over; a plain move keeps both.
        if (relayered || Abs(object.GetLossyScale()) != record.scale) {
            reshaped.push_back(record.collider);
            continue;
        }
        if (!record.inWorld) continue;
        // The manifolds still tell who touched it at the old place. A body that slept on it has to
        // notice that its support has moved.
        world.WakeTouching(*record.object);
        record.object->setWorldTransform(Impl::StandaloneTransform(record));
        world.world.updateSingleAabb(record.object.get());
        record.version = object.GetTransformVersion();
    }
    // A rebuild ends the collider's contacts and runs their exit hooks, so game code may run here,
    // even when a query made this call.
    for (Collider* collider : reshaped) Rebuild(*collider);
}

void PhysicsWorld::PhysicsStep(float seconds) {
    Impl& world = *impl;
    SyncTransforms();
    // Saved before the solver changes them, for the relative velocity that collision hooks are
    // given.
    for (auto& body : world.bodies) body->velocityBeforeStep = detail::FromBullet(body->object->getLinearVelocity());
    // With 0 substeps Bullet makes one step of exactly this length instead of dividing the time
    // into fixed steps of its own.
    world.world.stepSimulation(seconds, 0);
    for (auto& body : world.bodies) {
        // A kinematic body follows its object, not the other way round, and a sleeping one has not
        // moved.
        if (!body->rigidbody->IsKinematic() && body->object->isActive()) world.WriteBack(*body);
    }

    // Contacts: what began, went on and ended in this step.
    std::map<Impl::PairKey, Impl::Found> found;
    world.CollectContacts(found);
    std::vector<Impl::Notice> notices;
    using Kind = Impl::Notice::Kind;
    // Pairs that were touching but were not found this time have ended. Their notices go in first,
    // so exits are told before the step's enters and stays.
    for (auto it = world.touching.begin(); it != world.touching.end();) {
        if (!found.contains(it->first)) {
            notices.push_back({Kind::Exit, it->second.first, it->second.second, it->second.trigger, {}});
            it = world.touching.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [key, each] : found) {
        const bool known = world.touching.contains(key);
        // A trigger tells of a beginning and an end but not of every step between, so a known pair
        // needs no notice.
        if (known && each.trigger) continue;
        notices.push_back(
            {known ? Kind::Stay : Kind::Enter, key.first, key.second, each.trigger, std::move(each.contacts)});
        world.touching[key] = {key.first, key.second, each.trigger};
    }
    // Hooks run last, when touching is complete and nothing here walks the records any more,
    // because they may add, remove or reshape colliders.
    world.Dispatch(notices);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) {
    // Moves made by code since the last step are not in Bullet yet, and without this the ray would
    // meet objects at their old places.
    SyncTransforms();
    auto hits = impl->Ray(origin, direction, maxDistance, mask, triggers, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) {
    SyncTransforms();
    return impl->Ray(origin, direction, maxDistance, mask, triggers, true);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                   LayerMask mask, QueryTriggers triggers) {
    SyncTransforms();
    const Vec3 unit = Normalized(direction);
    const float length = std::min(maxDistance, kLongestRay);
    // Nothing can be hit without a direction, a length and a radius above 0; the negated tests
    // also refuse values that are not numbers.
    if (unit == Vec3{0} || !(length > 0) || !(radius > 0)) return std::nullopt;
    btSphereShape sphere(radius);
    Impl::SweepCallback callback;
    callback.accepts = [&](const btCollisionObject& object) { return Impl::Sees(object, mask, triggers); };
    callback.acceptsPart = [&](const detail::ColliderRecord& record) {
        return (mask & MaskOf(record.layer)) && !(record.collider->IsTrigger() && triggers == QueryTriggers::Ignore);
    };
    impl->world.convexSweepTest(&sphere, detail::ToBullet(origin, kNoRotation),
                                detail::ToBullet(origin + unit * length, kNoRotation), callback);
    // No record means that nothing passed both filters on the whole way.
    if (!callback.hitRecord) return std::nullopt;
    // The distance is how far the ball's centre travels before it touches: fraction 0.25 of a
    // length of 8 gives 2. The point is where the surfaces meet, not the centre.
    return Impl::MakeHit(*callback.hitRecord, detail::FromBullet(callback.point), detail::FromBullet(callback.normal),
                         length * callback.m_closestHitFraction);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    SyncTransforms();
    if (!(radius > 0)) return {};
    btSphereShape sphere(radius);
    return impl->Overlap(sphere, detail::ToBullet(center, kNoRotation), mask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask,
                                                QueryTriggers triggers) {
    SyncTransforms();
    // Negative extents count as positive, and a flat box gets a small thickness so that Bullet has
    // a proper shape to test.
    const Vec3 half = glm::max(glm::abs(halfExtents), Vec3{1e-4f});
    btBoxShape box(btVector3(half.x, half.y, half.z));
    return impl->Overlap(box, detail::ToBullet(center, rotation), mask, triggers);
}

bool PhysicsWorld::CheckSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    return !OverlapSphere(center, radius, mask, triggers).empty();
}

// --- Registration ---

void PhysicsWorld::Add(Collider& collider) {
    if (collider.record) return;
    auto owned = std::make_unique<detail::ColliderRecord>();
    detail::ColliderRecord& record = *owned;
    record.collider = &collider;
    // Serials start at 1 and only go up, so they follow the order of adding; a collider that is
    // taken out and added again gets a new one.
    record.serial = ++impl->lastSerial;
    record.character = dynamic_cast<CharacterController*>(&collider) != nullptr;
    collider.record = &record;
    // The record joins the list before Place, because the rebuild of a body that takes it as a
    // part looks for parts there.
    impl->colliders.push_back(std::move(owned));
    impl->bySerial[record.serial] = &record;
    impl->Place(record);
}

void PhysicsWorld::Remove(Collider& collider) {
    detail::ColliderRecord* record = collider.record;
    if (!record) return;
    // Hooks of the contacts it ends may disable it again: it is gone for them already.
    collider.record = nullptr;
    impl->Unplace(*record);
    impl->EndContacts(*record);
    impl->bySerial.erase(record->serial);
    std::erase_if(impl->colliders, [record](const auto& each) { return each.get() == record; });
}

void PhysicsWorld::Rebuild(Collider& collider) {
    if (!collider.record) return;
    // The collider comes back with a new record and serial, so its contacts end now, and whatever
    // it still touches counts as a new contact at the next step.
    Remove(collider);
    Add(collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.record) return;
    auto owned = std::make_unique<detail::BodyRecord>();
    detail::BodyRecord& record = *owned;
    record.rigidbody = &body;
    body.record = &record;
    impl->bodies.push_back(std::move(owned));
    // The colliders that it now moves leave the world as static ones and join it as its parts or riders.
    std::vector<detail::ColliderRecord*> taken;
    for (auto& each : impl->colliders) {
        // The record is already linked to the Rigidbody, so BodyFor can find it. Colliders closer
        // to another body of their own stay with that one.
        if (Impl::BodyFor(*each->collider) == &body) taken.push_back(each.get());
    }
    // All of them leave their old places before any gets the new body; a body above that loses a
    // part is rebuilt without it.
    for (detail::ColliderRecord* each : taken) impl->Unplace(*each);
    for (detail::ColliderRecord* each : taken) {
        each->body = &record;
        if (Impl::IsPart(*each)) {
            // A part waits for the single rebuild at the end, while a rider goes into the world at
            // once with its own object.
            Impl::BuildShape(*each);
        } else {
            record.attached.push_back(each);
            impl->AddStandalone(*each);
        }
    }
    impl->RebuildBody(record);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    detail::BodyRecord* record = body.record;
    if (!record) return;
    // Stored in the Rigidbody so that it goes on with the same motion if it is added again.
    body.velocity = detail::FromBullet(record->object->getLinearVelocity());
    body.angularVelocity = detail::AxialFromBullet(record->object->getAngularVelocity());
    if (record->inWorld) impl->world.removeRigidBody(record->object.get());
    record->inWorld = false;
    // BodyFor passes over a body without a record, so when the colliders are placed below they
    // look past this one.
    body.record = nullptr;
    // Its colliders stay, on their own or with another body above.
    std::vector<detail::ColliderRecord*> left = record->children;
    // The lists are copied because they are freed with the record, while the colliders still have
    // to be placed afterwards.
    for (detail::ColliderRecord* each : record->attached) left.push_back(each);
    for (detail::ColliderRecord* each : left) {
        impl->RemoveStandalone(*each);
        each->body = nullptr;
        each->childIndex = -1;
    }
    // The body's record goes before the colliders are placed, as its compound still points at the
    // shapes that Place frees.
    std::erase_if(impl->bodies, [record](const auto& each) { return each.get() == record; });
    // Each finds its new home by itself: as a part or rider of a body farther up, or as a static
    // collider.
    for (detail::ColliderRecord* each : left) impl->Place(*each);
}

void PhysicsWorld::Rebuild(Rigidbody& body) {
    if (body.record) impl->RebuildBody(*body.record);
}

std::uint8_t PhysicsWorld::MoveCharacter(CharacterController& character, Vec3 displacement) {
    detail::ColliderRecord* record = character.record;
    // With no capsule in the world there is nothing to sweep, so the object moves the whole way
    // and touches nothing.
    if (!record || !record->inWorld) {
        character.GetObject().SetPosition(character.GetObject().GetPosition() + displacement);
        return kCollidedNone;
    }
    SyncTransforms();
    return impl->MoveCharacter(*record, character, displacement);
}

}  // namespace sw
