/*
 * Asks for the player's consent, raises the answer as an event and saves it under one key.
 * Agreeing also plays the popup's closing animation, while refusing quits the game. The buttons
 * are wired on creation, but the animations are looked up only when the popup is shown.
 */
#include "screens/consent/PlayerConsentPopup.h"

#include "boot/GameInitializator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/storage/LocalSave.h"
#include "ui/framework/ShowHide.h"

namespace sw {

void PlayerConsentPopup::OnCreate() {
    if (continueButton) Listen(continueButton->onClick, [this] { OnPlayerConsent(); });
    if (exitButton) Listen(exitButton->onClick, [this] { OnConsentWithdrawn(); });
}

void PlayerConsentPopup::ShowPlayerConsentPopup() {
    // The popup waits inactive in its scene until it is needed.
    GetObject().SetActive(true);
    defaultAnimations = Ref<UI_DefaultAnimations>(GetComponent<UI_DefaultAnimations>());
    if (defaultAnimations) defaultAnimations->TurnOn(false);
}

void PlayerConsentPopup::OnPlayerConsent() {
    PlayClick();
    if (defaultAnimations) defaultAnimations->TurnOff(false);
    OnPlayerConsentStateChanged.Raise(true);
    Saves().SetBool(GameInitializator::PLAYER_CONSENT_KEY, true);
}

void PlayerConsentPopup::OnConsentWithdrawn() {
    PlayClick();
    // The refusal is stored and raised before the quit is requested, so neither step depends on
    // code running after it.
    Saves().SetBool(GameInitializator::PLAYER_CONSENT_KEY, false);
    OnPlayerConsentStateChanged.Raise(false);
    Engine::Current().Quit();
}

}  // namespace sw
