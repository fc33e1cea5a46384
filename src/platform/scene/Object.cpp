/*
 * Keeps a tree of objects consistent in three ways: who holds whom, which objects are active, and
 * where each stands in the world. An object is held by shared pointer in its parent's child list
 * or its scene's root list, while its links back to parent and scene are plain pointers.
 * Activation changes run down the tree through UpdateActivation, which calls the component hooks
 * on the way. Transform changes run down through TransformChanged, which only marks matrices
 * stale; LocalToWorld rebuilds them when they are next read.
 */
#include "platform/scene/Object.h"

#include <stdexcept>

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace sw {

Object::Object(std::string name, Scene* scene) : name(std::move(name)), scene(scene) {}

Object::~Object() = default;

void Object::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer > 31) throw std::out_of_range("Physics layers run from 0 to 31");
    layer = newLayer;
}

void Object::SetActive(bool active) {
    if (IsDestroyed()) return;
    // The wish is stored even under an inactive parent, and takes effect once that parent becomes
    // active.
    activeSelf = active;
    UpdateActivation(parent ? parent->activeInHierarchy : true);
}

// Stops at once when the result is unchanged, so the subtree of a child switched off by itself is
// left alone. The flag is set before the hooks run, which lets them read the new state and lets
// the loops below notice a nested change.
void Object::UpdateActivation(bool parentActive) {
    const bool nowActive = parentActive && activeSelf && !destroyQueued;
    if (nowActive == activeInHierarchy) return;
    activeInHierarchy = nowActive;
    const bool deferHooks = detail::Instantiating();
    if (nowActive && deferHooks) Engine::Current().QueueCreation(*this);
    // A hook may add or remove components, so the loop walks a copy, whose shared pointers also
    // keep each component alive through its own hooks.
    const auto snapshot = components;
    for (const auto& component : snapshot) {
        if (activeInHierarchy != nowActive) return;  // a hook changed the activation again
        if (!nowActive) {
            component->Disable(true);
        } else if (!deferHooks) {
            component->Create();
            component->Enable();
        }
    }
    const auto childSnapshot = children;
    for (const auto& child : childSnapshot) {
        if (activeInHierarchy != nowActive) return;
        // A child that a hook moved elsewhere has already had its activation settled by SetParent.
        if (child->parent == this) child->UpdateActivation(nowActive);
    }
}

std::size_t detail::NextTypeNumber() {
    static std::size_t next = 0;
    return ++next;
}

void Object::AddComponentInstance(std::shared_ptr<Component> component) {
    if (IsDestroyed()) throw std::logic_error("A component cannot be added to the destroyed object " + name);
    component->object = this;
    components.push_back(component);
    // The cache also remembers misses, so a stored null would hide the new component from
    // GetComponent.
    lookups.clear();
    // On an inactive object the hooks wait until UpdateActivation switches it on.
    if (!activeInHierarchy) return;
    if (detail::Instantiating()) {
        Engine::Current().QueueCreation(*this);
    } else {
        component->Create();
        component->Enable();
    }
}

void Object::SetParent(Object* newParent, bool keepWorldTransform) {
    if (newParent == parent) return;
    // The walk starts at the new parent itself, so making an object its own parent is refused too.
    // It precedes every change, because a cycle would make the recursive walks endless.
    for (const Object* each = newParent; each; each = each->parent) {
        if (each == this) throw std::logic_error("An object cannot become a child of its own descendant");
    }
    // World values depend on the current ancestors, so they are read before the links change.
    const Vec3 worldPosition = GetPosition();
    const Quat worldRotation = GetRotation();
    const Vec3 worldScale = GetLossyScale();

    // The list entry erased below may be the last owner; this pointer keeps the object alive until
    // it is listed again.
    auto self = shared_from_this();
    auto& oldList = parent ? parent->children : scene->roots;
    std::erase(oldList, self);
    parent = newParent;
    if (newParent) {
        newParent->children.push_back(self);
        if (newParent->scene != scene) {
            // Each object stores its own scene pointer, so the whole subtree has to be updated.
            std::function<void(Object&)> move = [&](Object& object) {
                object.scene = newParent->scene;
                for (const auto& child : object.children) move(*child);
            };
            move(*this);
        }
    } else {
        scene->roots.push_back(self);
    }
    if (keepWorldTransform) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vec3 parentScale = parent ? parent->GetLossyScale() : Vec3{1};
        // A world scale of 6 under a parent scale of -2 gives 6 / 2 * -1 = -3, and -2 * -3 is 6
        // again. The lower bound avoids division by zero; a parent axis of zero gives a local
        // scale of zero.
        SetLocalScale(worldScale / glm::max(glm::abs(parentScale), Vec3{1e-6f}) * glm::sign(parentScale));
    }
    // Even with unchanged local values, the new parent makes the cached matrices of the subtree
    // stale.
    TransformChanged();
    UpdateActivation(parent ? parent->activeInHierarchy : true);
}

std::size_t Object::GetSiblingIndex() const {
    const auto& list = parent ? parent->children : scene->roots;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return i;
    }
    return 0;
}

void Object::SetSiblingIndex(std::size_t index) {
    auto& list = parent ? parent->children : scene->roots;
    const std::size_t from = GetSiblingIndex();
    auto self = list[from];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts places after the removal: in A B C D, moving A to 2 gives B C A D. Larger
    // values are cut to the end, which SetAsLastSibling relies on.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), std::move(self));
}

void Object::SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : children) {
        if (child->name != first || child->IsDestroyed()) continue;
        if (slash == std::string_view::npos) return child.get();
        // When siblings share a name, a failed search below one goes on to the next, so
        // "Panel/Title" is found even if only the second Panel has a Title.
        if (Object* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object* Object::FindDescendant(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName && !child->IsDestroyed()) return child.get();
        if (Object* found = child->FindDescendant(childName)) return found;
    }
    return nullptr;
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* each = this; each; each = each->parent) {
        if (each == &ancestor) return true;
    }
    return false;
}

void Object::SetLocalPosition(Vec3 position) {
    localPosition = position;
    TransformChanged();
}

void Object::SetLocalRotation(Quat rotation) {
    localRotation = glm::normalize(rotation);
    TransformChanged();
}

void Object::SetLocalScale(Vec3 scale) {
    localScale = scale;
    TransformChanged();
}

Vec3 Object::GetPosition() const { return Vec3(LocalToWorld()[3]); }

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quat Object::GetRotation() const { return parent ? parent->GetRotation() * localRotation : localRotation; }

void Object::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's inverse must stand on the left.
    SetLocalRotation(parent ? glm::inverse(parent->GetRotation()) * rotation : rotation);
}

Vec3 Object::GetLossyScale() const { return parent ? parent->GetLossyScale() * localScale : localScale; }

// Scaling the columns of the rotation matrix applies scale first, then rotation, then translation.
// A stale parent is rebuilt first through the recursion.
const Mat4& Object::LocalToWorld() const {
    if (worldDirty) {
        Mat4 local = glm::mat4_cast(localRotation);
        local[0] *= localScale.x;
        local[1] *= localScale.y;
        local[2] *= localScale.z;
        local[3] = Vec4(localPosition, 1);
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        worldDirty = false;
    }
    return localToWorld;
}

void Object::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = target - GetPosition();
    if (glm::length(direction) > 1e-6f) SetRotation(LookRotation(direction, up));
}

std::uint64_t Object::GetTransformVersion() const { return version; }

void Object::TransformChanged() {
    ++version;
    worldDirty = true;
    // Children already stale are still visited, since their versions must count every change.
    for (const auto& child : children) child->TransformChanged();
}

}  // namespace sw
