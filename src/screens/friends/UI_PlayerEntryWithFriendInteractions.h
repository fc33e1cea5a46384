#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/AssetCatalog.h"
#include "platform/async/Event.h"
#include "platform/async/Task.h"
#include "platform/ui/Graphic.h"
#include "screens/friends/FriendsModel.h"

namespace sw {

class PlayerAvatarSO;

// A row of another player with the friend buttons of the relationship: the base of the ranking rows and of the
// friends rows. A tap on a button runs its friends-service call; the row tells its page before and after, so that
// the page can hide its rows and rebuild them from the new lists.
class UI_PlayerEntryWithFriendInteractions : public Component {
public:
    Event<> OnBeforeActionButtonClicked;
    Event<> OnAfterActionButtonClicked;  // after the call, also when it failed

    std::map<FriendsAction, TemplateBuilder> actionButtonTemplates;
    Ref<RectTransform> activitiesParent;
    const PlayerAvatarSO* playerAvatarSO = nullptr;
    Ref<Image> avatarFrameImage;
    bool allowPlayerInvitation = true;  // whether this kind of row may offer an invitation
    std::map<FriendsAction, Ref<Object>> spawnedActions;

    const std::string& PlayerId() const { return playerId; }
    void SetPlayerId(std::string id) { playerId = std::move(id); }

    void InitializeFriendsData(const IFriendViewModel& friendViewModel);
    // Shows the buttons of these actions, in order, and takes away those of actions no longer among them.
    void SpawnActions(const std::vector<FriendsAction>& actions);
    Task<> SpawnedActionEventHandler(FriendsAction action);
    // The level's frame round the avatar; none below the first frame's level.
    void SetAvatarFrame(int level);

protected:
    std::string playerId;
};

}  // namespace sw
