#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace sw {

// A loaded scene: the root objects that it holds. Scenes are built by the functions registered under their keys
// (see SceneManager); the objects made while one is active, or while it is being built, belong to it.
class Scene : public Destroyable {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    ~Scene() override;

    const std::string& GetName() const { return name; }
    const std::vector<std::shared_ptr<Object>>& GetRoots() const { return roots; }
    bool IsLoaded() const { return !IsDestroyed(); }
    // Whether it holds the objects kept over every scene load.
    bool IsPersistent() const { return persistent; }

private:
    friend class Engine;
    friend class Object;
    friend class SceneManager;
    void End() { EndLife(); }

    std::string name;
    std::vector<std::shared_ptr<Object>> roots;
    bool persistent = false;
    bool unloading = false;
};

}  // namespace sw
