#pragma once

#include "platform/async/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Controls.h"

namespace sw {

class UI_DefaultAnimations;

// Raised with whether the player agreed.
using PlayerConsentStateChangedDelegate = Event<bool>;

// The consent popup of the start-up: continuing agrees and lets the game start; leaving refuses and quits, and the
// popup comes again at the next start.
class PlayerConsentPopup : public Component {
public:
    Ref<Button> continueButton;
    Ref<Button> exitButton;
    Ref<UI_DefaultAnimations> defaultAnimations;  // of its own object, taken when shown
    PlayerConsentStateChangedDelegate OnPlayerConsentStateChanged;

    void ShowPlayerConsentPopup();
    void OnPlayerConsent();
    void OnConsentWithdrawn();

protected:
    void OnCreate() override;
};

}  // namespace sw
