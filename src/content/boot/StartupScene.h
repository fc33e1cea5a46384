#pragma once

#include "common/AssetKey.h"

namespace sw::content {

// The scene that the game starts in: consent, sign-in and the start of the services, behind the start-up screen.
inline const AssetReferenceScene kStartupScene{"boot/start-up"};
// The colour fade between a level and its underwater scenes.
inline const AssetReferenceScene kTransitionScene{"boot/transition"};
// The main menu, once the game has one.
inline const AssetReferenceScene kMenuScene{"menu/main"};
// The consent popup on its own, as the settings open it again.
inline const AssetReference kConsentPopup{"boot/consent-popup"};
// The popups of a lost and a restored connection.
inline const AssetReference kNoConnectionPopup{"screens/no-connection"};
inline const AssetReference kConnectionRestoredPopup{"screens/connection-restored"};

void RegisterStartup();

}  // namespace sw::content
