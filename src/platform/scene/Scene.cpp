#include "platform/scene/Scene.h"

namespace sw {

Scene::~Scene() = default;

}  // namespace sw
