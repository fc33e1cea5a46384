#pragma once

#include <gtest/gtest.h>

#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"

namespace sw {

// An engine with a physics world, and quick ways to put shapes in it.
struct PhysicsFixture : testing::Test {
    Engine engine;
    PhysicsWorld physics{engine};

    Object& Place(Vec3 position, int layer = 0, std::string name = "thing") {
        Object& object = engine.CreateObject(std::move(name));
        object.SetPosition(position);
        object.SetLayer(layer);
        return object;
    }
    BoxCollider& Box(Vec3 position, Vec3 size, int layer = 0, std::string name = "box") {
        auto& box = Place(position, layer, std::move(name)).AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }
    // A ball of radius 0.5 with a body.
    Rigidbody& Ball(Vec3 position, std::string name = "ball") {
        Object& object = Place(position, 0, std::move(name));
        object.AddComponent<SphereCollider>();
        return object.AddComponent<Rigidbody>();
    }
    // Frames of one physics step each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(0.02);
    }
};

}  // namespace sw
