#pragma once

#include <vector>

#include "core/util/Singleton.h"

namespace sw {

// What the back key closes: a panel or popup that registers itself while it may be closed so.
class IBackAction {
public:
    virtual ~IBackAction() = default;
    virtual void OnBackAction() = 0;
};

// The stack of open panels and popups that the back key closes, the topmost first. The back key is the phone's, and
// Escape on a computer.
class BackManager : public Singleton<BackManager> {
public:
    // False when it is registered already.
    bool RegisterObject(IBackAction& backObject);
    // False when it was not registered.
    bool UnregisterObject(IBackAction& backObject);
    // Gives the topmost live entry its back action; entries found destroyed on top are dropped first. The entry
    // stays registered: it leaves when it unregisters.
    void InvokeBackAction();
    std::size_t GetCount() const { return backObjects.size(); }

private:
    struct Entry {
        IBackAction* action;
        Guard life;  // of the component behind it, when there is one
    };
    void OnEnable() override;

    std::vector<Entry> backObjects;  // the last is the top
};

}  // namespace sw
