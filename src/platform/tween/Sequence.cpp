/*
 * Builds sequences of tweens and callbacks and plays each as one timeline. The building methods go
 * through Building, which refuses a started sequence, and those that take a tween pass it through
 * Adopt, which ties it to the sequence. Place then stores it as an item sorted by start. While
 * playing, ShowAt turns the loop's time into a timeline time, and Show seeks the members on the
 * way there. The duration doubles as the point where the next Append starts.
 */
#include <algorithm>

#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace sw {
namespace detail {

// A timeline of members and callbacks. It shows a time by moving the members that the way from the time shown last
// passes through, in the order of their start going forward and the opposite order going back, so that the member
// that starts last has the last word on a property that several drive.
class SequenceCore : public TweenCore {
public:
    // Holds either a tween or a callback. Show tells them apart by the callback, and callbacks
    // have no length.
    struct Item {
        double start = 0;
        double length = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    void Place(double start, Item item) {
        item.start = std::max(start, 0.0);
        duration = std::max(duration, static_cast<float>(item.start + item.length));
        // Inserting after equal starts keeps items that begin together in the order they were
        // added, so the later one has the last word.
        const auto after = std::ranges::upper_bound(items, item.start, {}, &Item::start);
        items.insert(after, std::move(item));
    }
    // All items move by the same amount, so the list stays sorted.
    void Shift(double seconds) {
        for (Item& item : items) item.start += seconds;
        duration += static_cast<float>(seconds);
    }
    void ForEachMember(const std::function<void(TweenCore&)>& visit) override {
        for (const Item& item : items) {
            if (item.tween) visit(*item.tween);
        }
    }

    std::vector<Item> items;
    double lastStart = 0;

protected:
    // Before 0, so that a callback placed at 0 still counts as passed on the first step.
    void Capture() override { shown = -1; }
    void Apply(float, int) override {}
    void ShowAt(int loopIndex, double time) override {
        Show(duration > 0 ? EasedFraction(loopIndex, time) * duration : 0);
    }
    // A loop that starts again puts every member back first.
    void BeginLoop() override { Show(-1); }
    void MembersKilled() override {
        for (const Item& item : items) {
            if (item.tween) item.tween->Kill(false);
        }
    }

private:
    // Going from 1 to 3, a member over [0, 2] is sought to its local time 3, past its end, while
    // one that ended at 1 is left alone. Going back, callbacks stay silent and members that start
    // after the old time are skipped.
    void Show(double time) {
        const double from = shown;
        if (time == from) return;
        // Stored before any item runs, so a callback that leads back into Show does not fire the
        // same items again.
        shown = time;
        if (time > from) {
            for (std::size_t i = 0; i < items.size() && items[i].start <= time; ++i) {
                // Copied: a callback may add to the sequence.
                const Item item = items[i];
                if (item.callback) {
                    if (item.start > from) Call(item.callback);
                } else if (item.start + item.length > from && item.tween->Alive()) {
                    item.tween->SeekFromParent(time - item.start);
                }
                // A callback or a member may have ended the sequence, and then the remaining items
                // must not run.
                if (!Alive()) return;
            }
        } else {
            for (std::size_t i = items.size(); i-- > 0;) {
                const Item& item = items[i];
                if (item.callback || item.start > from || item.start + item.length < time) continue;
                if (item.tween->Alive()) item.tween->SeekFromParent(time - item.start);
            }
        }
    }

    double shown = -1;  // before everything
};

}  // namespace detail

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::SequenceCore>();
    Make(core, nullptr, 0, false);
    return Sequence(std::move(core));
}

// Returns null once the sequence has started, which turns the building methods into no-ops that
// can still be chained.
detail::SequenceCore* Sequence::Building() const {
    const auto live = Live();
    auto* sequence = static_cast<detail::SequenceCore*>(live.get());
    if (sequence && sequence->started) {
        Log::Warning("Nothing can be added to a sequence that has started");
        return nullptr;
    }
    return sequence;
}

namespace {

// Takes a fresh tween out of the module's hands, for a sequence to run.
std::shared_ptr<detail::TweenCore> Adopt(detail::SequenceCore& sequence, std::shared_ptr<detail::TweenCore> member) {
    if (!member) return nullptr;
    if (member.get() == &sequence || member->parent || member->started) {
        Log::Warning("A tween that has started or belongs to a sequence cannot join another");
        return nullptr;
    }
    // An endless member would have no finite length to place the following items by.
    if (member->loops < 0) {
        Log::Warning("A member of a sequence cannot loop for ever; it plays once");
        member->loops = 1;
    }
    if (member->speedBased) {
        Log::Warning("A member of a sequence cannot be speed-based; its speed is taken as a duration");
        member->speedBased = false;
    }
    member->parent = &sequence;
    // Show passes over members that are no longer alive, so a finished member has to remain for
    // later loops and for going back.
    member->autoKill = false;
    return member;
}

detail::SequenceCore::Item Member(std::shared_ptr<detail::TweenCore> tween) {
    // The delay is part of the item: a delay of 0.5 before 2 seconds takes up 2.5.
    const double length = tween->delay + tween->TotalDuration();
    return {0, length, std::move(tween), {}};
}

}  // namespace

Sequence& Sequence::Append(Tween tween) {
    if (auto* sequence = Building()) {
        if (auto member = Adopt(*sequence, tween.Live())) {
            // Noted before Place extends the duration. After 3 seconds, a tween of 2 starts at 3
            // and the sequence grows to 5.
            sequence->lastStart = sequence->duration;
            sequence->Place(sequence->duration, Member(std::move(member)));
        }
    }
    return *this;
}

// Leaves lastStart as it is, so several joined tweens all start with the same one.
Sequence& Sequence::Join(Tween tween) {
    if (auto* sequence = Building()) {
        if (auto member = Adopt(*sequence, tween.Live()))
            sequence->Place(sequence->lastStart, Member(std::move(member)));
    }
    return *this;
}

Sequence& Sequence::Insert(float seconds, Tween tween) {
    if (auto* sequence = Building()) {
        if (auto member = Adopt(*sequence, tween.Live())) {
            // Later joins start here too. Place raises a negative time to 0.
            sequence->lastStart = seconds;
            sequence->Place(seconds, Member(std::move(member)));
        }
    }
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    if (auto* sequence = Building()) {
        if (auto member = Adopt(*sequence, tween.Live())) {
            auto item = Member(std::move(member));
            // The others must move before the new item goes in at 0, or it would be shifted with
            // them.
            sequence->Shift(item.length);
            sequence->lastStart = 0;
            sequence->Place(0, std::move(item));
        }
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // No item is stored; the longer duration alone makes the next Append start later. A negative
    // interval counts as 0.
    if (auto* sequence = Building()) sequence->duration += std::max(seconds, 0.f);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* sequence = Building()) sequence->Shift(std::max(seconds, 0.f));
    return *this;
}

// Does not touch lastStart, so a Join after a callback still goes with the tween before it.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* sequence = Building()) sequence->Place(sequence->duration, {0, 0, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    // A time past the end lengthens the sequence, as Place extends the duration to reach it.
    if (auto* sequence = Building()) sequence->Place(seconds, {0, 0, nullptr, std::move(callback)});
    return *this;
}

}  // namespace sw
