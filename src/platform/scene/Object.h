#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace sw {

class Scene;

// A thing in a scene: a name, a tag and a physics layer, a place in a hierarchy with a transform relative to its
// parent, and the components that give it behaviour. Objects are made by the engine (Engine::CreateObject), by
// templates and by scene builders, and are destroyed at the end of the frame in which Destroy is called.
class Object : public Destroyable, public std::enable_shared_from_this<Object> {
public:
    Object(std::string name, Scene* scene);
    ~Object() override;

    // Identity.
    const std::string& GetName() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& GetTag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    bool CompareTag(std::string_view other) const { return tag == other; }
    // A physics layer, 0 to 31.
    int GetLayer() const { return layer; }
    void SetLayer(int newLayer);
    Scene& GetScene() const { return *scene; }

    // Activation. An object is active in the hierarchy when it and all its ancestors are active.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy.
    Object* GetParent() const { return parent; }
    // Moves this object under another (or to its scene's roots), keeping its place in the world when asked.
    void SetParent(Object* newParent, bool keepWorldTransform = false);
    const std::vector<std::shared_ptr<Object>>& GetChildren() const { return children; }
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    // A child by a path of names such as "Panel/Title", or null.
    Object* FindChild(std::string_view path) const;
    // The first descendant of that name, depth first, or null.
    Object* FindDescendant(std::string_view childName) const;
    bool IsChildOf(const Object& ancestor) const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // In this object or its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // In this object or its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& GetAllComponents() const { return components; }

    // The transform relative to the parent.
    Vec3 GetLocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    Quat GetLocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 GetLocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 GetLocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);

    // The transform in the world.
    Vec3 GetPosition() const;
    void SetPosition(Vec3 position);
    Quat GetRotation() const;
    void SetRotation(Quat rotation);
    Vec3 GetEulerAngles() const { return ToEuler(GetRotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 GetLossyScale() const;
    Vec3 Forward() const { return GetRotation() * kForward; }
    Vec3 Right() const { return GetRotation() * kRight; }
    Vec3 Up() const { return GetRotation() * kUp; }
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }
    Vec3 TransformDirection(Vec3 local) const { return GetRotation() * local; }
    // Turns the object so that its forward axis points at a place.
    void LookAt(Vec3 target, Vec3 up = kUp);
    // Counts every change of this transform or an ancestor's, for caches of anything derived from it.
    std::uint64_t GetTransformVersion() const;

private:
    friend class Engine;
    friend class Component;
    friend class Scene;

    void AddComponentInstance(std::shared_ptr<Component> component);
    void UpdateActivation(bool parentActive);
    void TransformChanged();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Scene* scene;
    Object* parent = nullptr;
    std::vector<std::shared_ptr<Object>> children;
    std::vector<std::shared_ptr<Component>> components;
    // What GetComponent found for each type asked, until a component comes or goes: dynamic casts are slow.
    struct Lookup {
        std::size_t type;
        Component* component;
        void* typed;
    };
    mutable std::vector<Lookup> lookups;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyQueued = false;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable Mat4 localToWorld{1};
    mutable bool worldDirty = true;
    std::uint64_t version = 0;
};

// --- Templates ---

namespace detail {
// Whether components added now wait for the end of an instantiation before their hooks run.
bool Instantiating();

// A small number for each type, handed out at its first use.
std::size_t NextTypeNumber();
template <class T>
std::size_t TypeNumber() {
    static const std::size_t number = NextTypeNumber();
    return number;
}
}  // namespace detail

template <class T, class... Args>
T& Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "Only components can be added to an object");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& added = *component;
    AddComponentInstance(std::move(component));
    return added;
}

template <class T>
T* Object::GetComponent() const {
    const std::size_t type = detail::TypeNumber<T>();
    for (const Lookup& lookup : lookups) {
        if (lookup.type != type) continue;
        if (!lookup.component) return nullptr;
        if (!lookup.component->IsDestroyed()) return static_cast<T*>(lookup.typed);
        std::erase_if(lookups, [type](const Lookup& each) { return each.type == type; });
        break;
    }
    for (const auto& component : components) {
        if (component->IsDestroyed()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            lookups.push_back({type, component.get(), typed});
            return typed;
        }
    }
    lookups.push_back({type, nullptr, nullptr});
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (component->IsDestroyed()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy) return found;
    found = GetComponents<T>();
    for (const auto& child : children) {
        for (T* each : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(each);
    }
    return found;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* each = this; each; each = each->parent) {
        if (T* found = each->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return object->GetComponent<T>();
}

template <class T>
T& Component::RequireComponent() const {
    if (T* found = object->GetComponent<T>()) return *found;
    return object->AddComponent<T>();
}

}  // namespace sw
