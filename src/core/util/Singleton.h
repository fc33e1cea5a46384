#pragma once

#include <mutex>
#include <string>

#include <boost/core/demangle.hpp>

#include "common/Log.h"
#include "platform/scene/Engine.h"

namespace sw {

// The base of the game's long-lived managers: a component type T that exists at most once, reached from anywhere
// through instance(). That gives the one found among the active objects of the loaded scenes, or makes one on a new
// object that outlives scene loads. Once the game has begun to quit, it makes nothing and gives null, so that code
// running at shutdown cannot bring a manager back; a game started afterwards in the same process has its own again.
//
//     class BackManager : public Singleton<BackManager> { ... };
//     BackManager::instance()->RegisterObject(*this);
template <class T>
class Singleton : public Component {
public:
    static T* instance();

protected:
    // An instance that lives when the game quits stops every later access of its type.
    void OnApplicationQuit() override { applicationIsQuitting = true; }

private:
    // Per managed type: its instance (a destroyed one reads as absent), the lock of its creation, and whether
    // the game is quitting.
    static inline Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;
};

template <class T>
T* Singleton<T>::instance() {
    const std::string typeName = boost::core::demangle(typeid(T).name());
    // The flag belongs to the game that quit: a new engine has not.
    if (applicationIsQuitting && !Engine::Current().QuitRequested()) applicationIsQuitting = false;
    if (applicationIsQuitting) {
        Log::Warning(
            "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning "
            "null.",
            typeName);
        return nullptr;
    }
    const std::scoped_lock lock(_lock);
    if (!_instance) {
        Engine& engine = Engine::Current();
        const std::vector<T*> found = engine.FindObjectsOfType<T>();
        _instance = found.empty() ? Ref<T>() : Ref<T>(found.front());
        if (found.size() >= 2) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
            return _instance.Get();
        }
        if (!_instance) {
            engine.Instantiate([&] {
                Object& object = engine.CreateObject("(singleton) " + typeName);
                _instance = Ref<T>(object.AddComponent<T>());
                engine.MakePersistent(object);
            });
        }
    }
    return _instance.Get();
}

}  // namespace sw
