#include "content/workshop/WorkshopContent.h"

namespace sw::content {
void BuildPrototypes(Scene&) { BuildLakeBackdrop(); }
}  // namespace sw::content
