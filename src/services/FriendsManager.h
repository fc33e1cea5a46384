#pragma once

#include "platform/async/Event.h"
#include "platform/async/Task.h"
#include "platform/cloud/Friends.h"
#include "platform/scene/Component.h"

namespace sw {

// Starts the cloud's friends service and watches it for friend requests that other players send to this one, for
// the friends badge and the friends screens. One lives at a time; it outlives scene loads.
class FriendsManager : public Component {
public:
    // Set when a friend request arrives; the friends button deletes it.
    static constexpr const char* FRIENDS_NOTIFICATION_KEY = "FRIENDS_NOTIFICATION";

    static inline Ref<FriendsManager> Instance;

    // Another player's friend request arrived.
    Event<> OnFriendInvitationReceived;

    // Starts the friends service, then listens to it, once however often this runs. Fails when the service does not
    // start.
    Task<> Initialize();
    // A request that another player sent sets the badge's key and raises OnFriendInvitationReceived; friends, blocks
    // and this player's own requests are not invitations.
    void RelationshipAddedEventHandler(const Relationship& relationship);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Subscription relationshipAdded;
};

}  // namespace sw
