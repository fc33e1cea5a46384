#pragma once

#include <string>
#include <vector>

namespace sw {
class Object;
}

namespace sw::content {

// The four boats of the game, low-poly and each of its own kind: a wooden rowing boat, an aluminium skiff with an
// outboard, a fishing cruiser with a cabin and the VIPs' golden yacht. A model's root carries nothing of the boat's
// logic; its first child "Body" holds the meshes and the steering, named "kierownica". Bows point along +z; the
// waterline is at y 0.
std::vector<std::string> BoatModelNames();
Object& BuildBoatModel(const std::string& name, Object* parent);

// Registers each model as the template "boats/NAME/model".
void RegisterBoatModels();

}  // namespace sw::content
