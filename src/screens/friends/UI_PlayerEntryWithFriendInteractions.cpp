/*
 * Reconciles a row's friend buttons with the actions its view model gives, and runs the cloud
 * friends call behind a tapped one. SpawnActions keeps spawnedActions, the map from action to live
 * button, in step with the list it is handed. A tap starts SpawnedActionEventHandler and then
 * takes its own button away. The handler raises the before event, awaits the call and raises the
 * after event, unless the row was destroyed during the wait.
 */
#include "screens/friends/UI_PlayerEntryWithFriendInteractions.h"

#include <algorithm>

#include "common/Log.h"
#include "core/data/PlayerAvatarSO.h"
#include "platform/audio/AudioSystem.h"
#include "platform/cloud/CloudServices.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Controls.h"
#include "screens/hud/HudNavigation.h"
#include "screens/profile/UI_Avatars.h"

namespace sw {

void UI_PlayerEntryWithFriendInteractions::InitializeFriendsData(const IFriendViewModel& friendViewModel) {
    SpawnActions(friendViewModel.GetFriendsActions());
}

void UI_PlayerEntryWithFriendInteractions::SpawnActions(const std::vector<FriendsAction>& actions) {
    // The buttons of a relationship that has changed since go, so that a row never offers both sides of it.
    for (auto it = spawnedActions.begin(); it != spawnedActions.end();) {
        // An action still in the list keeps its button, so a repeated call with the same list
        // neither destroys nor doubles it.
        if (std::ranges::find(actions, it->first) != actions.end()) {
            ++it;
            continue;
        }
        if (it->second) Engine::Current().Destroy(*it->second);
        it = spawnedActions.erase(it);
    }
    for (const FriendsAction action : actions) {
        if (action == FriendsAction::INVITE_TO_FRIENDS && !allowPlayerInvitation) continue;
        const auto shown = spawnedActions.find(action);
        // An entry whose button no longer exists does not count as shown: a new button is made and
        // takes over the entry.
        if (shown != spawnedActions.end() && shown->second) continue;
        const auto made = actionButtonTemplates.find(action);
        if (made == actionButtonTemplates.end() || !made->second || !activitiesParent) continue;
        Object& button =
            Engine::Current().Instantiate([&]() -> Object& { return made->second(&activitiesParent->GetObject()); });
        spawnedActions[action] = button;
        Button* control = button.GetComponent<Button>();
        if (!control) control = button.GetComponentInChildren<Button>();
        if (!control) continue;
        Ref<Object> buttonObject = button;
        Listen(control->onClick, [this, action, buttonObject] {
            PlayClick();
            Forget(SpawnedActionEventHandler(action));
            if (buttonObject) Engine::Current().Destroy(*buttonObject);
            const auto entry = spawnedActions.find(action);
            // The entry goes only while it still holds the tapped button; one made since for the
            // same action keeps its place.
            if (entry != spawnedActions.end() && entry->second.Get() == buttonObject.Get()) spawnedActions.erase(entry);
        });
    }
}

Task<> UI_PlayerEntryWithFriendInteractions::SpawnedActionEventHandler(FriendsAction action) {
    const auto keep = KeepAlive();
    OnBeforeActionButtonClicked.Raise();
    Friends& friends = Cloud().friends;
    // A copy, because SetPlayerId may give the row another player while the call is awaited, and
    // the log must name the one it was made for.
    const std::string id = playerId;
    try {
        switch (action) {
            case FriendsAction::INVITE_TO_FRIENDS:
            // Accepting a request is the same service call as sending an invitation.
            case FriendsAction::ACCEPT_TO_FRIENDS: co_await friends.AddFriend(id); break;
            case FriendsAction::DELETE_FRIEND: co_await friends.DeleteFriend(id); break;
            case FriendsAction::REFUSE_INVITATION: co_await friends.DeleteIncomingFriendRequest(id); break;
            case FriendsAction::INVITATION_SENT: co_await friends.DeleteOutgoingFriendRequest(id); break;
            case FriendsAction::ALREADY_FRIENDS: break;
        }
    } catch (const std::exception& failure) {
        // The page hid its rows for the call: it rebuilds them all the same, from the lists as they stand.
        Log::Error("The friend action for player {} failed: {}", id, failure.what());
    }
    if (IsDestroyed()) co_return;
    OnAfterActionButtonClicked.Raise();
}

void UI_PlayerEntryWithFriendInteractions::SetAvatarFrame(int level) {
    if (avatarFrameImage && playerAvatarSO) ShowAvatarFrame(*avatarFrameImage, *playerAvatarSO, level);
}

}  // namespace sw
