#include "content/workshop/WorkshopContent.h"

namespace sw::content {
void BuildFishViewer(Scene&) { BuildLakeBackdrop(); }
}  // namespace sw::content
