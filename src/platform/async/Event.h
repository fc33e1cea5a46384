#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/Guarded.h"

namespace sw {

namespace detail {
struct SlotBase {
    virtual ~SlotBase() = default;
    bool live = true;
};
struct SlotList {
    std::vector<std::shared_ptr<SlotBase>> slots;
};
}  // namespace detail

// Keeps one listener of an event subscribed for as long as it lives, or until Reset.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::SlotList> list, std::weak_ptr<detail::SlotBase> slot)
        : list(std::move(list)), slot(std::move(slot)) {}
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            list = std::move(other.list);
            slot = std::move(other.slot);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        const auto liveSlot = slot.lock();
        if (!liveSlot) return;
        liveSlot->live = false;
        if (const auto liveList = list.lock()) std::erase(liveList->slots, liveSlot);
        slot.reset();
    }
    bool Active() const { return !slot.expired(); }

private:
    std::weak_ptr<detail::SlotList> list;
    std::weak_ptr<detail::SlotBase> slot;
};

// A list of listeners called at once, in the order of their subscription, by every Raise. A listener may subscribe or
// unsubscribe anyone, itself included, and raise the event again while it runs: a listener added during a raise
// first hears the next one, and one removed during a raise is not called by it any more. A listener that throws is
// logged and the others are still called.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Subscribes a listener for as long as the returned subscription lives.
    [[nodiscard]] Subscription Subscribe(Listener listener) { return Subscribe(Guard::Always(), std::move(listener)); }
    // Subscribes a listener that is dropped, never called again, once its owner is destroyed.
    [[nodiscard]] Subscription Subscribe(Guard owner, Listener listener) {
        auto slot = std::make_shared<Slot>();
        slot->owner = std::move(owner);
        slot->listener = std::move(listener);
        list->slots.push_back(slot);
        return Subscription{list, slot};
    }

    void Raise(Args... args) const {
        if (list->slots.empty()) return;
        const auto snapshot = list->slots;
        for (const auto& base : snapshot) {
            auto& slot = static_cast<Slot&>(*base);
            if (!slot.live || !slot.owner.Alive()) continue;
            RunGuarded([&] { slot.listener(args...); });
        }
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    bool HasListeners() const {
        return std::ranges::any_of(list->slots, [](const auto& slot) { return slot->live; });
    }
    void Clear() {
        for (const auto& slot : list->slots) slot->live = false;
        list->slots.clear();
    }

private:
    struct Slot : detail::SlotBase {
        Guard owner;
        Listener listener;
    };
    std::shared_ptr<detail::SlotList> list = std::make_shared<detail::SlotList>();
};

}  // namespace sw
