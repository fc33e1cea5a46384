#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/store/Database.h"
#include "protocol/GameServerModels.h"

namespace sw::backend {

struct Context;

// A player on the game server.
struct UserRow {
    std::int32_t id = 0;
    std::string playerId;
    std::string nickname;
    bool registered = false;
    std::int32_t avatarId = 0;
    std::int32_t level = 1;
    std::int32_t rankingPoints = 0;
    std::int32_t fishCount = 0;
    float heaviestFish = 0;
};

// The users of the game server and their season ranking. Season places rank by ranking points, higher first, and then
// by the server's row id, lower first, in the lists and in a player's own row alike.
namespace users {

std::optional<UserRow> Find(Connection& connection, const std::string& playerId);
// The caller's user, created with a generated nickname when the game has not registered it yet: calls may arrive
// before the registration.
UserRow Ensure(Context& context, Connection& connection, const std::string& playerId);
// The same, reading first and writing only when the user is missing.
UserRow EnsureOutside(Context& context, const std::string& playerId);

std::int32_t SeasonRank(Connection& connection, const UserRow& user);
UserViewModel View(Connection& connection, const UserRow& user);
// The users of these player ids, in the order given, skipping unknown and repeated ids.
std::vector<UserRow> FindMany(Connection& connection, const std::vector<std::string>& playerIds);

// The form and uniqueness of a nickname; refuses with 400 or 409.
std::string CheckNickname(Context& context, Connection& connection, const std::string& nickname, std::int32_t selfId);
std::string NicknameKey(const std::string& nickname);

}  // namespace users
}  // namespace sw::backend
