/*
 * Both buttons destroy the popup's object; retry first starts the game's initialization again
 * through the first initializer found.
 */
#include "screens/noconnection/NoInternetPopupScript.h"

#include "boot/GameInitializator.h"
#include "platform/audio/AudioSystem.h"

namespace sw {

void NoInternetPopupScript::OkButtonEventHandler() {
    PlayClick();
    Engine::Current().Destroy(GetObject());
}

void NoInternetPopupScript::RetryButtonEventHandler() {
    PlayClick();
    const std::vector<GameInitializator*> found = Engine::Current().FindObjectsOfType<GameInitializator>();
    // With no initializer found, retry only closes the popup.
    if (!found.empty()) found.front()->InitializeGameUnawaitable();
    Engine::Current().Destroy(GetObject());
}

}  // namespace sw
