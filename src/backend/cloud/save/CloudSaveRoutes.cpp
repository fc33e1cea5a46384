/*
 * Stores and returns a player's cloud-save texts, and serves the remote configuration and push
 * registration. Save and load check the whole body before they touch the database, so a bad entry
 * is refused before anything is read or written. Writes are upserts, which makes repeating a call
 * harmless to the row count.
 */
#include "backend/cloud/save/CloudSaveRoutes.h"

#include "backend/Context.h"
#include "backend/http/Router.h"

namespace sw::backend {

namespace {

// The delete route's pattern repeats this limit and the character set of CheckKey; change them
// together, or some saved keys could not be deleted.
constexpr std::size_t kMaxKeyLength = 128;

// The length is in bytes, and an empty key is refused.
void CheckKey(const std::string& key) {
    if (key.empty() || key.size() > kMaxKeyLength)
        throw BadRequest("A cloud-save key must have 1 to {} bytes", kMaxKeyLength);
    for (char c : key) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') {
            throw BadRequest("The cloud-save key \"{}\" may hold letters, digits, '_', '-' and '.' only", key);
        }
    }
}

}  // namespace

void AddCloudSaveRoutes(Router& router, Context& context) {
    // {"keys": [...]} -> {key: text} for the keys that exist.
    router.Post("/cloud/save/load", Access::Player, [&](Call& call) {
        const Json body = call.BodyObject();
        if (!body.contains("keys") || !body["keys"].is_array())
            throw BadRequest("The argument \"keys\" must be a list");
        // Counts the list as sent, so a key named twice counts twice, although the reply holds it
        // once.
        if (body["keys"].size() > static_cast<std::size_t>(context.catalogue.cloudSaveMaxKeys)) {
            throw BadRequest("At most {} keys can be loaded at once", context.catalogue.cloudSaveMaxKeys);
        }
        std::vector<std::string> keys;
        for (const Json& key : body["keys"]) {
            // Tested before get, which would otherwise throw the JSON library's type error instead
            // of a bad request.
            if (!key.is_string()) throw BadRequest("Every key must be a text");
            CheckKey(key.get<std::string>());
            keys.push_back(key.get<std::string>());
        }
        const Json reply = context.database.Read([&](Connection& connection) {
            Json values = Json::object();
            for (const std::string& key : keys) {
                auto& row = connection.Query("SELECT value FROM cloud_save WHERE player_id = ? AND key = ?",
                                             call.playerId, key);
                // A missing key is left out of the reply, so the client can tell it from a key
                // that holds an empty text.
                if (row.executeStep()) values[key] = row.getColumn(0).getString();
            }
            return values;
        });
        call.Reply(reply);
    });

    // {key: text, ...}: each replaces what the key held. All or nothing.
    router.Post("/cloud/save/save", Access::Player, [&](Call& call) {
        const Json body = call.BodyObject();
        if (body.empty()) throw BadRequest("Nothing to save");
        for (auto entry = body.begin(); entry != body.end(); ++entry) {
            CheckKey(entry.key());
            if (!entry->is_string()) throw BadRequest("The value of \"{}\" must be a text", entry.key());
            // size() counts bytes, not characters, so text outside ASCII reaches the limit sooner.
            if (entry->get_ref<const std::string&>().size() >
                static_cast<std::size_t>(context.catalogue.cloudSaveMaxValueBytes)) {
                throw BadRequest("The value of \"{}\" is over {} bytes", entry.key(),
                                 context.catalogue.cloudSaveMaxValueBytes);
            }
        }
        context.database.Write([&](Connection& connection) {
            for (auto entry = body.begin(); entry != body.end(); ++entry) {
                connection.Execute(
                    "INSERT INTO cloud_save(player_id, key, value, modified) VALUES (?, ?, ?, ?) "
                    "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value, modified = excluded.modified",
                    call.playerId, entry.key(), entry->get<std::string>(), context.NowTicks());
            }
            // Counted after the upserts, because only then is it known how many keys were new. A
            // player at the limit can still overwrite existing keys, while one new key takes the
            // count over it.
            const auto count =
                connection.ScalarInteger("SELECT count(*) FROM cloud_save WHERE player_id = ?", call.playerId)
                    .value_or(0);
            if (count > context.catalogue.cloudSaveMaxKeys) {
                // Thrown inside the write so that the upserts above are abandoned with it; a throw
                // after the write would come too late.
                throw Conflict("A player may keep at most {} cloud-save keys", context.catalogue.cloudSaveMaxKeys);
            }
        });
        call.Reply(Json::object());
    });

    // Deleting a key that does not exist gets the same empty reply, so a client may repeat the
    // call.
    router.Delete(R"(/cloud/save/items/([A-Za-z0-9_.\-]{1,128}))", Access::Player, [&](Call& call) {
        context.database.Write([&](Connection& connection) {
            connection.Execute("DELETE FROM cloud_save WHERE player_id = ? AND key = ?", call.playerId, call.Param(1));
        });
        call.Reply(Json::object());
    });
}

void AddRemoteConfigRoutes(Router& router, Context& context) {
    // Serialized once at registration and copied into the handler, so each request sends the same
    // text and later catalogue changes do not show.
    const std::string configuration = context.catalogue.RemoteConfiguration().dump();
    router.Get("/cloud/remote-config", Access::Player, [configuration](Call& call) { call.ReplyText(configuration); });
}

void AddPushRoutes(Router& router, Context& context) {
    router.Post("/cloud/push/register", Access::Player, [&](Call& call) {
        const Json body = call.BodyObject();
        const std::string token = args::Text(body, "token", 4096);
        const std::string platform = body.contains("platform") ? args::Text(body, "platform", 32) : "linux";
        if (token.empty()) throw BadRequest("The push token must not be empty");
        // A player may have several tokens, one row each. Registering the same token again only
        // renews its platform and time.
        context.database.Write([&](Connection& connection) {
            connection.Execute(
                "INSERT INTO push_tokens(player_id, token, platform, modified) VALUES (?, ?, ?, ?) "
                "ON CONFLICT(player_id, token) DO UPDATE SET platform = excluded.platform, modified = "
                "excluded.modified",
                call.playerId, token, platform, context.NowTicks());
        });
        call.Reply(Json::object());
    });
}

}  // namespace sw::backend
