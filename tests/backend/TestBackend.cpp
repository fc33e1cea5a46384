/*
 * Implements the Player client of the tests. The constructor signs in and keeps the tokens; later
 * calls go through Send, which adds the renewal of an expired token, and Make, which turns a
 * result into a Reply.
 */
#include "TestBackend.h"

#include <gtest/gtest.h>

namespace sw::test {

// An empty object signs in as a new player, one with a session token as the player it belongs to.
Player::Player(int port, Json signIn) : client(std::make_unique<httplib::Client>("127.0.0.1", port)) {
    client->set_read_timeout(60);
    const Reply reply = Make(client->Post("/cloud/auth/anonymous", signIn.dump(), "application/json"));
    if (reply.status != 200) throw std::runtime_error("Sign-in failed: " + reply.text);
    playerId = reply.body["playerId"];
    accessToken = reply.body["accessToken"];
    sessionToken = reply.body["sessionToken"];
}

// Throws only when no answer came at all; an error status is returned for the test to judge.
Reply Player::Make(const httplib::Result& result) {
    if (!result) throw std::runtime_error("The request failed: " + httplib::to_string(result.error()));
    Reply reply{result->status, nullptr, result->body, result->headers};
    // The last argument turns exceptions off: text that is not JSON gives a discarded value, made
    // null below.
    reply.body = Json::parse(result->body, nullptr, false);
    if (reply.body.is_discarded()) reply.body = nullptr;
    return reply;
}

// Takes a function, not a result, because the request may have to be sent twice. The callers build
// their headers inside it, so the second try carries the new token.
Reply Player::Send(const std::function<httplib::Result()>& send) {
    Reply reply = Make(send());
    // Other refusals with 401 are passed on unchanged.
    if (reply.status == 401 && reply.text.find("expired") != std::string::npos) {
        // The tests move the clock by hours: sign in again, as the game renews its token.
        const Reply renewed = Make(
            client->Post("/cloud/auth/anonymous", Json{{"sessionToken", sessionToken}}.dump(), "application/json"));
        accessToken = renewed.body["accessToken"];
        reply = Make(send());
    }
    return reply;
}

Reply Player::Get(const std::string& path, const httplib::Headers& extra) {
    return Send([&] {
        httplib::Headers headers = Headers();
        headers.insert(extra.begin(), extra.end());
        return client->Get(path.c_str(), headers);
    });
}
Reply Player::Post(const std::string& path, const std::string& body) {
    return Send([&] { return client->Post(path.c_str(), Headers(), body, "application/json"); });
}
Reply Player::Put(const std::string& path, const Json& body) {
    return Send(
        [&] { return client->Put(path.c_str(), Headers(), body.is_null() ? "" : body.dump(), "application/json"); });
}
Reply Player::Patch(const std::string& path, const Json& body) {
    return Send(
        [&] { return client->Patch(path.c_str(), Headers(), body.is_null() ? "" : body.dump(), "application/json"); });
}
Reply Player::Delete(const std::string& path) {
    return Send([&] { return client->Delete(path.c_str(), Headers()); });
}

Json Player::Code(const std::string& name, const Json& arguments) {
    const Reply reply = Post("/cloud/code/" + name, arguments);
    // EXPECT, since ASSERT cannot be used in a function that returns a value; the body is returned
    // even after a failure.
    EXPECT_EQ(reply.status, 200) << name << ": " << reply.text;
    return reply.body;
}

std::int64_t Player::Balance(const std::string& currency) {
    // A currency missing from the answer reads as null, and the conversion then throws.
    return Get("/cloud/economy/balances").body[currency].get<std::int64_t>();
}

}  // namespace sw::test
