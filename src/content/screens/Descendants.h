#pragma once

#include <string_view>

#include "platform/scene/Object.h"

namespace sw::content {

// A component of the descendant of that name, for wiring a screen just made; empty when there is none.
template <class T>
Ref<T> FindIn(Object& root, std::string_view name) {
    Object* found = root.FindDescendant(name);
    return found ? Ref<T>(found->GetComponent<T>()) : Ref<T>();
}

}  // namespace sw::content
