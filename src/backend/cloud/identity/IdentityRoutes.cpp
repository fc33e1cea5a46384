/*
 * Signs players in without credentials and reports their VIP status. Sign-in either finds the
 * player by the hash of a session token or creates a player with a new one, and both paths end in
 * a fresh access token from the signer. The account route then relies on the player id that such a
 * token carries.
 */
#include "backend/cloud/identity/IdentityRoutes.h"

#include "backend/Context.h"
#include "backend/cloud/account/Accounts.h"
#include "backend/cloud/identity/Secrets.h"
#include "backend/cloud/identity/TokenSigner.h"
#include "backend/http/Router.h"
#include "protocol/CloudRecords.h"

namespace sw::backend {

void AddIdentityRoutes(Router& router, Context& context, const TokenSigner& signer) {
    // Read once at registration and copied into the sign-in handler, which runs after this local
    // is gone.
    const std::string installation = context.database.Read([](Connection& connection) {
        auto& row = connection.Query("SELECT value FROM meta WHERE key = 'installation'");
        return row.executeStep() ? row.getColumn(0).getString() : std::string();
    });
    // A new player for {}, the same player again for {"sessionToken"}. The session token is kept as its hash only.
    router.Post("/cloud/auth/anonymous", Access::Public, [&, installation](Call& call) {
        const Json body = call.BodyObject();
        SignInReply reply;
        if (body.contains("sessionToken")) {
            reply.sessionToken = args::Text(body, "sessionToken", 256);
            const auto playerId = context.database.Read([&](Connection& connection) -> std::optional<std::string> {
                auto& row = connection.Query("SELECT player_id FROM sessions WHERE token_hash = ?",
                                             Sha256Hex(reply.sessionToken));
                if (!row.executeStep()) return std::nullopt;
                return row.getColumn(0).getString();
            });
            if (!playerId) throw Unauthorized("The session token is not known to this backend");
            reply.playerId = *playerId;
        } else {
            // 18 bytes encode to 24 characters and 32 bytes to 43, in the alphabet that the friend
            // routes accept for ids.
            reply.playerId = Base64Url(RandomBytes(18));
            reply.sessionToken = Base64Url(RandomBytes(32));
            // Player and session are inserted in one write, so no player is left without a session
            // to return with.
            context.database.Write([&](Connection& connection) {
                connection.Execute("INSERT INTO players(player_id, created) VALUES (?, ?)", reply.playerId,
                                   context.NowTicks());
                connection.Execute("INSERT INTO sessions(token_hash, player_id, created) VALUES (?, ?, ?)",
                                   Sha256Hex(reply.sessionToken), reply.playerId, context.NowTicks());
            });
        }
        reply.accessToken = signer.Issue(reply.playerId);
        reply.installationId = installation;
        call.Reply(ToJson(reply));
    });

    router.Get("/cloud/account", Access::Player, [&](Call& call) {
        const AccountReply reply = context.database.Read([&](Connection& connection) {
            // A token's signature and expiry do not show that the account still exists, hence the
            // lookup.
            if (!accounts::Exists(connection, call.playerId)) throw Unauthorized("The account does not exist");
            // kEarliestDate stands for no VIP time and gives an empty text. A past date is still
            // reported, with the flag false.
            const DateTime until = accounts::VipUntil(connection, call.playerId);
            return AccountReply{call.playerId, until > context.Now(),
                                until > kEarliestDate ? ToIso8601(until) : std::string()};
        });
        call.Reply(ToJson(reply));
    });
}

}  // namespace sw::backend
