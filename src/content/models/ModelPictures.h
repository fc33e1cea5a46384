#pragma once

#include <functional>
#include <string>

#include "platform/math/Math.h"
#include "platform/render/SpriteLibrary.h"

namespace sw {
class Object;
}

namespace sw::content {

// Draws a model into a picture for the interface: builds it far from the scene on a layer of its own, frames it with
// a camera of its own, reads what was drawn and packs it with the other pictures. Empty without a renderer.
SpriteFrame RenderModelPicture(const std::function<Object&(Object& stage)>& build, Vec2i size, Vec3 viewFrom);

// Renders the pictures of the fish and the tackle that the game's data names, each the first time it is shown.
void RegisterModelPictures();

}  // namespace sw::content
