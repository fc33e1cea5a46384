#include "content/workshop/WorkshopContent.h"

namespace sw::content {
void BuildDeveloperTools(Scene&) { BuildLakeBackdrop(); }
}  // namespace sw::content
