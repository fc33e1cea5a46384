#include "core/util/TextLinksController.h"

#include "common/Log.h"
#include "platform/data/DataLibrary.h"
#include "platform/device/DeviceServices.h"

namespace sw {

void TextLinksController::HandleLink(std::string_view linkId) {
    const WebLinksSO* links = Data().Find<WebLinksSO>(kWebLinksKey);
    const std::string* address = nullptr;
    if (links && linkId == "PrivacyPolicy") address = &links->privacyPolicyUrl;
    if (links && linkId == "TermsOfService") address = &links->termsOfServiceUrl;
    if (!address) {
        Log::Warning("Link handler not found");
        return;
    }
    // The device opens only web addresses, and says so when one is empty.
    Device().OpenUrl(*address);
}

}  // namespace sw
