/*
 * Runs the registration steps for models once per program run: a static flag, set before the work
 * begins, makes later calls return without registering again.
 */
#include "content/models/Models.h"

#include "content/models/AnglerArms.h"
#include "content/models/FishTemplates.h"
#include "content/models/ModelGallery.h"
#include "content/models/ModelPictures.h"
#include "content/models/Tackle.h"

namespace sw::content {

void RegisterModels() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterFishTemplates();
    RegisterTackle();
    RegisterAnglerArms();
    RegisterModelPictures();
    RegisterModelGallery();
}

}  // namespace sw::content
