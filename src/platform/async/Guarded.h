#pragma once

#include <exception>

#include "common/Log.h"
#include "platform/scene/Ref.h"

namespace sw {

// Runs a callback of the engine's: what it throws is logged and goes no further, except an empty Ref, which only
// means that the callback's object has gone.
template <class Callback>
void RunGuarded(Callback&& callback) {
    try {
        callback();
    } catch (const EmptyRefError&) {
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
}

}  // namespace sw
