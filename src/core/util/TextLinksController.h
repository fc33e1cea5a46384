#pragma once

#include <string>
#include <string_view>

#include "platform/data/DataAsset.h"
#include "platform/scene/Component.h"

namespace sw {

// The web pages that texts link to, as settings.
class WebLinksSO : public DataAsset {
public:
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
};
BOOST_DESCRIBE_STRUCT(WebLinksSO, (DataAsset), (privacyPolicyUrl, termsOfServiceUrl))

// Opens the web page behind a link that the player touched in a text.
class TextLinksController : public Component {
public:
    // The settings' key among the data assets.
    static constexpr const char* kWebLinksKey = "settings/web-links";

    // "PrivacyPolicy" and "TermsOfService" open their pages in the system browser; another id is only logged.
    static void HandleLink(std::string_view linkId);
};

}  // namespace sw
