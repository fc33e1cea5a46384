/*
 * Registers the health check and the routes that show, search and change users. Lookups run in a
 * read and leave unknown players out, whereas a change runs in a write that first calls
 * users::Ensure, so it also works for a player who has not registered. Registration and renaming
 * share SetNickname. The changing routes look the user up again after the update, since the row
 * that Ensure returned holds the old values.
 */
#include "backend/Context.h"
#include "backend/cloud/account/Accounts.h"
#include "backend/game/GameRoutes.h"
#include "backend/game/users/Users.h"
#include "backend/http/Router.h"
#include "protocol/GameServerModels.h"
#include "protocol/Wire.h"

// Users and the health check.
namespace sw::backend {

namespace {

// Ensure comes first because the uniqueness check needs the player's own id, which lets a player
// keep a nickname or change only its case. The check and the update share one write, so no other
// player can take the name between them.
UserViewModel SetNickname(Context& context, const std::string& playerId, const std::string& nickname,
                          bool registering) {
    return context.database.Write([&](Connection& connection) {
        const UserRow user = users::Ensure(context, connection, playerId);
        const std::string checked = users::CheckNickname(context, connection, nickname, user.id);
        // The key is stored with the nickname, as search and the uniqueness check look at the key
        // alone. With max, a rename, which passes 0, leaves an already registered player
        // registered.
        connection.Execute(
            "UPDATE users SET nickname = ?, nickname_key = ?, registered = max(registered, ?) WHERE id = ?", checked,
            users::NicknameKey(checked), registering ? 1 : 0, user.id);
        return users::View(connection, *users::Find(connection, playerId));
    });
}

std::vector<std::string> PlayerIds(Call& call) {
    const auto ids = call.BodyRecord<std::vector<std::string>>();
    // An id can cost up to five queries: one to find the user, up to three for the rank and one
    // for the competition entry. The cap bounds that at 2500 for a request.
    if (ids.size() > 500) throw BadRequest("At most 500 player ids at once");
    return ids;
}

}  // namespace

void AddUserRoutes(Router& router, Context& context) {
    // The installation id tells a game which backend it reaches before it sends any credentials.
    const std::string installation = context.database.Read([](Connection& connection) {
        // Read once, when the routes are added, so a later change of the row does not show until
        // they are added again. Without the row the id is an empty text.
        auto& row = connection.Query("SELECT value FROM meta WHERE key = 'installation'");
        return row.executeStep() ? row.getColumn(0).getString() : std::string();
    });
    // The id is captured by value, because the local variable is gone by the time a request comes
    // in.
    router.Get("/api/systemstatus/health", Access::Public,
               [installation](Call& call) { call.Reply({{"status", "ok"}, {"installationId", installation}}); });

    router.Get(R"(/api/users/user/(.*))", Access::Player, [&](Call& call) {
        const auto view = context.database.Read([&](Connection& connection) -> std::optional<UserViewModel> {
            const auto user = users::Find(connection, call.Param(1));
            if (!user) return std::nullopt;
            return users::View(connection, *user);
        });
        // An unknown player is answered with 204 and no body, and is not created by being looked
        // up.
        if (!view) return call.ReplyEmpty(204);
        call.Reply(ToJson(*view));
    });

    router.Post("/api/users/users", Access::Player, [&](Call& call) {
        const std::vector<std::string> ids = PlayerIds(call);
        const auto list = context.database.Read([&](Connection& connection) {
            std::vector<UserViewModel> views;
            for (const UserRow& user : users::FindMany(connection, ids)) views.push_back(users::View(connection, user));
            return views;
        });
        call.Reply(ToJson(list));
    });

    router.Get(R"(/api/users/search/(.*))", Access::Player, [&](Call& call) {
        // The text is folded in the same way as the stored keys, which makes the search ignore
        // case.
        const std::string text = users::NicknameKey(call.Param(1));
        std::vector<UserViewModel> views;
        // In SQLite, instr finds an empty text in each string, so an empty search would match all
        // users. A text longer than the longest permitted nickname is answered with an empty list
        // without a query.
        if (!text.empty() && text.size() <= static_cast<std::size_t>(context.catalogue.nicknameMaxLength)) {
            views = context.database.Read([&](Connection& connection) {
                std::vector<std::string> ids;
                // The comparison in ORDER BY is 0 for an exact match and 1 otherwise, so the exact
                // nickname comes first and survives the limit. instr also takes '_' literally,
                // where LIKE would treat it as a wildcard.
                auto& rows = connection.Query(
                    "SELECT player_id FROM users WHERE instr(nickname_key, ?) > 0 ORDER BY nickname_key != ?, id LIMIT "
                    "?",
                    text, text, context.catalogue.searchResultLimit);
                while (rows.executeStep()) ids.push_back(rows.getColumn(0).getString());
                std::vector<UserViewModel> found;
                for (const UserRow& user : users::FindMany(connection, ids))
                    found.push_back(users::View(connection, user));
                return found;
            });
        }
        call.Reply(ToJson(views));
    });

    // A repeated registration adopts the nickname it brings. The player id must be the token's.
    router.Post("/api/users/register", Access::Player, [&](Call& call) {
        const auto model = call.BodyRecord<UserCreateModel>();
        if (model.UnityId != call.playerId) throw Forbidden("A player registers their own player id only");
        call.Reply(ToJson(SetNickname(context, call.playerId, model.Nickname, true)));
    });

    router.Put("/api/users/rename", Access::Player, [&](Call& call) {
        const auto model = call.BodyRecord<UserRenameModel>();
        call.Reply(ToJson(SetNickname(context, call.playerId, model.Nickname, false)));
    });

    router.Put("/api/users/levelup", Access::Player, [&](Call& call) {
        const UserViewModel view = context.database.Write([&](Connection& connection) {
            const UserRow user = users::Ensure(context, connection, call.playerId);
            // The limit is applied in the statement itself, so a player at the top level stays
            // there and still gets a normal answer.
            connection.Execute("UPDATE users SET level = min(level + 1, ?) WHERE id = ?", context.catalogue.maxLevel,
                               user.id);
            return users::View(connection, *users::Find(connection, call.playerId));
        });
        call.Reply(ToJson(view));
    });

    router.Put(R"(/api/users/change-avatar/(.*))", Access::Player, [&](Call& call) {
        // -1 stands for an id that does not parse: \"3x\" reads 3 with one character used out of
        // two and falls back to -1, and a throw from stoi leaves it unchanged. The catalogue must
        // have no avatar -1, since the lookup below is what refuses it.
        std::int32_t avatarId = -1;
        try {
            std::size_t used = 0;
            avatarId = std::stoi(call.Param(1), &used);
            if (used != call.Param(1).size()) avatarId = -1;
        } catch (const std::exception&) {
        }
        const auto avatar = context.catalogue.avatars.find(avatarId);
        if (avatar == context.catalogue.avatars.end()) throw BadRequest("There is no avatar \"{}\"", call.Param(1));
        const UserViewModel view = context.database.Write([&](Connection& connection) {
            const UserRow user = users::Ensure(context, connection, call.playerId);
            // The level is tested first, so a player short of both conditions hears about the
            // level. VIP status is looked up only for avatars that need it.
            if (user.level < avatar->second.level) {
                throw Conflict("The avatar {} unlocks at level {}", avatarId, avatar->second.level);
            }
            if (avatar->second.vipOnly && !accounts::IsVip(connection, call.playerId, context.Now())) {
                throw Conflict("The avatar {} is for VIP players", avatarId);
            }
            connection.Execute("UPDATE users SET avatar_id = ? WHERE id = ?", avatarId, user.id);
            return users::View(connection, *users::Find(connection, call.playerId));
        });
        call.Reply(ToJson(view));
    });
}

}  // namespace sw::backend
