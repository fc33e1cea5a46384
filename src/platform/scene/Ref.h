#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace sw {

// Thrown by the use of a Ref whose target has been destroyed. A task that meets it ends quietly: its screen or object
// has gone. A Ref that was never set is a fault of wiring, and its use throws a plain logic_error, which is logged.
class EmptyRefError : public std::logic_error {
public:
    EmptyRefError() : std::logic_error("An empty reference was used: its object has been destroyed") {}
};

// Tells whether the thing it was taken from still lives, without keeping it alive.
class Guard {
public:
    Guard() = default;
    explicit Guard(std::weak_ptr<const void> life) : life(std::move(life)) {}

    bool Alive() const { return !life.expired(); }
    // A guard of nothing in particular, which always reads as alive.
    static Guard Always() { return Guard{kForever}; }

private:
    static inline const std::shared_ptr<const void> kForever = std::make_shared<int>(0);
    std::weak_ptr<const void> life;
};

// The base of whatever may be destroyed while others still point at it: objects, components, data assets.
class Destroyable {
public:
    Destroyable() = default;
    Destroyable(const Destroyable&) = delete;
    Destroyable& operator=(const Destroyable&) = delete;
    virtual ~Destroyable() = default;

    bool IsDestroyed() const { return !life; }
    Guard GetGuard() const { return Guard{life}; }

protected:
    // Ends the life that every Ref and Guard taken from this one sees.
    void EndLife() { life.reset(); }

private:
    std::shared_ptr<const int> life = std::make_shared<int>(0);
};

// A weak handle to an object or component. It reads as empty once its target is destroyed, and using it then throws
// EmptyRefError; using one that was never set throws std::logic_error. It never keeps its target alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target(&target), guard(target.GetGuard()) {}
    Ref(T* target) : target(target), guard(target ? target->GetGuard() : Guard{}) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : target(other.target), guard(other.guard) {}

    // The target, or null once it is gone.
    T* Get() const { return guard.Alive() ? target : nullptr; }
    T& operator*() const { return *Checked(); }
    T* operator->() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* Checked() const {
        T* live = Get();
        if (!live && !target) throw std::logic_error("A reference that was never set was used");
        if (!live) throw EmptyRefError();
        return live;
    }

    T* target = nullptr;
    Guard guard;
};

// The target of a Ref as another type, or an empty Ref when it is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace sw
