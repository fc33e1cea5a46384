/*
 * Keeps one friends watcher alive and turns incoming friend requests into a saved flag and an
 * event. Nothing is noticed until Initialize has run.
 */
#include "services/FriendsManager.h"

#include "platform/cloud/CloudServices.h"
#include "platform/storage/LocalSave.h"

namespace sw {

void FriendsManager::OnCreate() {
    if (Instance && Instance.Get() != this) {
        Engine::Current().Destroy(*this);
        return;
    }
    Instance = Ref<FriendsManager>(this);
    if (!GetObject().GetParent()) Engine::Current().MakePersistent(GetObject());
}

void FriendsManager::OnDestroy() {
    relationshipAdded.Reset();
    // Only the registered manager clears Instance, so the end of a duplicate leaves the survivor
    // in place.
    if (Instance.Get() == this) Instance = nullptr;
}

Task<> FriendsManager::Initialize() {
    Friends& friends = Cloud().friends;
    co_await friends.Initialize();
    // Reached only once the service has started, so a failed start keeps an earlier subscription.
    relationshipAdded.Reset();
    relationshipAdded = friends.OnRelationshipAdded.Subscribe(
        GetGuard(), [this](const Relationship& relationship) { RelationshipAddedEventHandler(relationship); });
}

void FriendsManager::RelationshipAddedEventHandler(const Relationship& relationship) {
    if (relationship.type != RelationshipType::FRIEND_REQUEST || relationship.member.role != MemberRole::SOURCE) return;
    // Saved before the event, so that its handlers already find the flag set.
    Saves().SetBool(FRIENDS_NOTIFICATION_KEY, true);
    OnFriendInvitationReceived.Raise();
}

}  // namespace sw
