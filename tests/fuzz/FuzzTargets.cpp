/*
 * Builds, on the first call, the one table through which the replaying test finds every entry by
 * name.
 */
#include "FuzzTargets.h"

namespace sw::fuzz {

const std::vector<FuzzTarget>& FuzzTargets() {
    static const std::vector<FuzzTarget> targets = {
        {"backend-requests", &FuzzBackendRequests},
        {"replies", &FuzzReplies},
        {"map-bundles", &FuzzMapBundles},
        {"rich-text", &FuzzRichText},
    };
    return targets;
}

}  // namespace sw::fuzz
