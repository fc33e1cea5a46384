#pragma once

#include <map>

#include "common/AssetKey.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/ui/Kit.h"
#include "screens/friends/FriendsModel.h"

namespace sw::content {

inline const AssetReference kFriendsPage{"menu/friends"};
inline const AssetReference kProfilePage{"menu/profile/profile"};
inline const AssetReference kVipPage{"menu/profile/vip"};
inline const AssetReference kAvatarsPage{"menu/profile/avatars"};
inline const AssetReference kAvatarPickButton{"screens/avatar-pick"};

// The friend buttons of player rows, one template per action, for every list whose rows offer them.
std::map<FriendsAction, TemplateBuilder> FriendActionButtonTemplates();

// A line of text to type, with a hint that shows while it is empty: "Typed" shows the text, never as markup.
ui::Element TextField(std::string name, LocalizedText hint, const ui::LabelStyle& typed);

// A player's portrait in its level frame: "Avatar" is the picture and "Frame" the frame over it.
ui::Element AvatarPortrait(std::string name, float size);

// The friends area, the profile and VIP pages and the avatars page.
void RegisterSocialContent();

}  // namespace sw::content
