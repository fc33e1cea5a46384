#pragma once

#include <string>

#include "platform/ads/AdMediation.h"

namespace sw {

// The game's ad units, as the game's settings give them to the ads mediation.
struct AdsSettings {
    static std::string GetInterstitialAdId() { return Ads().GetAdUnits().interstitial; }
    // An interstitial is there to show: the ads run, and one has loaded.
    static bool InterstitialReady() {
        return AdMediation::Running() && Ads().interstitial.IsReady(GetInterstitialAdId());
    }
};

}  // namespace sw
