/*
 * Checks who a device is to the backend and where its credentials may go. The tests sign in, out
 * and in again, move the clock past the access token's end, and put another server at the
 * backend's address or beside it. OtherBackend notes what it receives, so a test can prove that a
 * session was not sent. Errors are told apart by type and kind: not signed in, another backend, or
 * no connection.
 */
#include <httplib.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include "CloudFixture.h"
#include "common/Log.h"
#include "common/Paths.h"

namespace sw {
namespace {

using CloudSignIn = CloudFixture;

TEST_F(CloudSignIn, ANewPlayerComesBackAsTheSamePlayerAfterASignOutAndARestart) {
    std::vector<std::string> logged;
    // Listens from before the first sign-in, so that the loop at the end can search what was
    // logged for tokens.
    const Log::Listener listener([&](Log::Level, std::string_view message) { logged.emplace_back(message); });
    Device& device = NewDevice();
    CloudServices* cloud = device.cloud.get();
    EXPECT_FALSE(cloud->SessionTokenExists());

    std::vector<std::string> order;
    const Subscription heard =
        cloud->OnSignedIn.Subscribe([&] { order.push_back("signed in " + cloud->GetPlayerId()); });
    // The task uses what the lambda captured, and those captures live in the lambda object, not in
    // the coroutine. It therefore needs a name that outlives the await.
    const auto signIn = [&]() -> Task<> {
        co_await cloud->SignInAnonymously();
        order.push_back("resumed");
    };
    Await(signIn());
    const std::string player = cloud->GetPlayerId();
    ASSERT_FALSE(player.empty());
    // The event is heard before the code that awaited the sign-in goes on, so listeners have
    // already run when the caller resumes.
    EXPECT_EQ(order, (std::vector<std::string>{"signed in " + player, "resumed"}));
    EXPECT_TRUE(cloud->IsSignedIn());
    EXPECT_GT(cloud->GetAccessTokenExpiry(), clock.Now());

    // The session token is kept where only the owner reads it.
    const auto file = CloudCredentials::FileIn(device.dataDirectory);
    struct stat status{};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    // The mask keeps the permission bits and drops the file type: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(status.st_mode & 0777, 0600);
    const std::string sessionToken = CloudCredentials::Load(file)->sessionToken;
    // Collects the tokens of the first two sign-ins for the search of the log.
    std::vector<std::string> accessTokens{cloud->GetAccessToken()};

    // Signing out keeps the credentials; calls for the player are refused until the next sign-in, the same player.
    int signedOut = 0;
    const Subscription out = cloud->OnSignedOut.Subscribe([&] { ++signedOut; });
    cloud->SignOut();
    EXPECT_EQ(signedOut, 1);
    EXPECT_FALSE(cloud->IsSignedIn());
    EXPECT_TRUE(cloud->SessionTokenExists());
    EXPECT_EQ(AwaitError<CloudAuthenticationError>(cloud->economy.GetBalances()).kind, "NotSignedIn");
    Await(cloud->SignInAnonymously());
    EXPECT_EQ(cloud->GetPlayerId(), player);
    accessTokens.push_back(cloud->GetAccessToken());

    // A restart on the same data folder is the same player; another data folder is another.
    cloud = Restart(device).cloud.get();
    EXPECT_TRUE(cloud->SessionTokenExists());
    Await(cloud->SignInAnonymously());
    EXPECT_EQ(cloud->GetPlayerId(), player);
    Device& other = SignedIn();
    EXPECT_NE(other.cloud->GetPlayerId(), player);

    for (const std::string& message : logged) {
        EXPECT_EQ(message.find(sessionToken), std::string::npos) << message;
        for (const std::string& token : accessTokens) EXPECT_EQ(message.find(token), std::string::npos) << message;
    }
}

TEST_F(CloudSignIn, RenewsTheAccessTokenBeforeItExpiresAndBeforeACallOnceItHas) {
    CloudServices& cloud = *SignedIn().cloud;
    const std::string first = cloud.GetAccessToken();
    const DateTime firstExpiry = cloud.GetAccessTokenExpiry();

    // Within the renewal margin of its end, the token is renewed in the background, the player staying signed in.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(firstExpiry - clock.Now());
    // Stops one second inside the renewal margin. With 3600 s left and a margin of 300 s, for
    // example, it moves 3301 s and leaves 299 s. The token is then still valid, so the renewal
    // seen below is the early one.
    Advance(left - std::chrono::seconds{static_cast<int>(cloud.GetSettings().renewBeforeSeconds) - 1});
    RunUntil([&] { return cloud.GetAccessToken() != first; }, 5);
    EXPECT_NE(cloud.GetAccessToken(), first);
    EXPECT_GT(cloud.GetAccessTokenExpiry(), firstExpiry);
    EXPECT_TRUE(cloud.IsSignedIn());

    // Long past its end, as after a day in the background, a call renews it before it goes: no frame runs between.
    const std::string second = cloud.GetAccessToken();
    Advance(std::chrono::hours{24});
    EXPECT_EQ(Await(cloud.economy.GetBalances()).size(), 2u);
    EXPECT_NE(cloud.GetAccessToken(), second);
    EXPECT_GT(cloud.GetAccessTokenExpiry(), clock.Now());
}

// A server that answers the health check as another backend would, and notes every request that it gets.
class OtherBackend {
public:
    // On a free port, or on the one that a backend left.
    explicit OtherBackend(int takenOver = 0) {
        // Runs before a route is looked up, so requests without a route are noted too; Unhandled
        // then lets the routing go on. An entry is the path, a space and the body, which leaves a
        // trailing space when there is no body. The lock is needed because the handlers run on the
        // server's threads while the test reads the list.
        server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            const std::scoped_lock lock(mutex);
            requests.push_back(request.path + " " + request.body);
            return httplib::Server::HandlerResponse::Unhandled;
        });
        server.Get("/api/systemstatus/health", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"status": "ok", "installationId": "another-installation"})", "application/json");
        });
        // Answers a sign-in readily, so a client that did not stop at the health check would get
        // this far and be seen in the list.
        server.Post("/cloud/auth/anonymous", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"playerId": "stolen"})", "application/json");
        });
        server.set_keep_alive_max_count(1);  // no connection lingers to hold up the end of the test
        // Lets the port of a backend that has just ended be bound again while old connections on
        // it are still closing.
        server.set_socket_options([](int socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        // Falls back to a free port when the wanted one cannot be bound, so a test that needs the
        // takeover must compare the addresses itself.
        port = takenOver != 0 && server.bind_to_port("127.0.0.1", takenOver) ? takenOver
                                                                             : server.bind_to_any_port("127.0.0.1");
        // The port is bound before the thread starts, so Url is right as soon as the constructor
        // returns.
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~OtherBackend() {
        // The stop makes the listening call return, without which the join would wait forever. The
        // join must come before the members go, since the thread uses them.
        server.stop();
        thread.join();
    }
    std::string Url() const { return fmt::format("http://127.0.0.1:{}", port); }
    std::vector<std::string> Requests() {
        const std::scoped_lock lock(mutex);
        return requests;
    }

private:
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::vector<std::string> requests;
    int port = 0;
};

TEST_F(CloudSignIn, NeverSendsADataFoldersCredentialsToAnotherBackend) {
    Device& device = SignedIn();
    const std::string player = device.cloud->GetPlayerId();
    const auto file = CloudCredentials::FileIn(device.dataDirectory);
    const std::string stored = ReadFile(file);
    const std::string sessionToken = CloudCredentials::Load(file)->sessionToken;
    // The first client goes before others are opened on its folder.
    device.cloud.reset();

    OtherBackend other;
    struct Case {
        std::string what;
        std::string serverName;  // what the settings bind the credentials to
        std::vector<std::string> requests;
    };
    // Without a name the new address alone gives the mismatch away, and nothing is sent. With the
    // backend's own address as the name, the client has to ask the server who it is, and the
    // health check's installation id differs. The list of requests is never cleared, so the case
    // that expects none must come first.
    const std::vector<Case> cases = {
        {"another address", "", {}},
        {"another backend at the same name", backend->Url(), {"/api/systemstatus/health "}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        CloudServices cloud(engine, {other.Url(), each.serverName, device.dataDirectory});
        int failures = 0;
        const Subscription failed = cloud.OnSignInFailed.Subscribe([&](const CloudError&) { ++failures; });
        const auto error = AwaitError<CloudAuthenticationError>(cloud.SignInAnonymously());
        EXPECT_EQ(error.kind, "OtherBackend");
        // The failure is told twice, as the task's error and once through the event.
        EXPECT_EQ(failures, 1);
        EXPECT_FALSE(cloud.IsSignedIn());
        EXPECT_EQ(other.Requests(), each.requests);
    }
    for (const std::string& request : other.Requests()) EXPECT_EQ(request.find(sessionToken), std::string::npos);
    EXPECT_EQ(ReadFile(file), stored) << "the credentials stay as they were";

    // The backend that the folder belongs to still knows its player; one that cannot be reached is told apart from
    // one that refuses.
    Await(Restart(device).cloud->SignInAnonymously());
    EXPECT_EQ(device.cloud->GetPlayerId(), player);
    backend->Kill();
    // A folder of its own leaves stored credentials out of it: what fails is the connection,
    // because nobody listens at the port any more.
    CloudServices unreachable(engine, {device.cloud->GetSettings().serverUrl, {}, folders.Path() / "unreachable"});
    EXPECT_EQ(AwaitError<CloudConnectionError>(unreachable.SignInAnonymously()).error, HttpError::ConnectionRefused);
}

TEST_F(CloudSignIn, ARenewalThatFindsAnotherBackendAtTheAddressSignsOutWithoutSendingTheSession) {
    Device& device = SignedIn();
    CloudServices& cloud = *device.cloud;
    const std::string sessionToken =
        CloudCredentials::Load(CloudCredentials::FileIn(device.dataDirectory))->sessionToken;
    int expired = 0;
    const Subscription listening = cloud.OnSessionExpired.Subscribe([&] { ++expired; });
    backend->Kill();
    // The port is free once Kill has waited for the process to end. The assertion below makes sure
    // that it was really taken over.
    OtherBackend other(backend->Port());
    ASSERT_EQ(other.Url(), backend->Url());

    // Moves the game's clock alone. The fixture's Advance would also post to the backend's
    // address, where the other server now listens: it would note the request and, having no such
    // route, make Advance throw.
    clock.Advance(std::chrono::hours{2});
    EXPECT_EQ(AwaitError<CloudAuthenticationError>(cloud.economy.GetBalances()).kind, "OtherBackend");
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(cloud.IsSignedIn());
    EXPECT_TRUE(cloud.SessionTokenExists());
    // The health check is all that was sent, neither a renewal nor the call for the balances.
    EXPECT_EQ(other.Requests(), std::vector<std::string>{"/api/systemstatus/health "});
}

TEST_F(CloudSignIn, TheVipStatusIsReadFromTheAccountAndAFailedReadNeverMeansNotVip) {
    CloudServices& cloud = *SignedIn().cloud;
    VipStatus status = Await(cloud.GetVipStatus());
    EXPECT_FALSE(status.isVip);
    EXPECT_EQ(status.endDate, kEarliestDate);

    // Works on the data folder while the server runs, and the next read must see the change
    // without a new sign-in.
    const std::string until = backend->RunCommand("vip", {cloud.GetPlayerId(), "36500"});
    status = Await(cloud.GetVipStatus());
    EXPECT_TRUE(status.isVip);
    // The command's output ends its first line after the date, and the cut drops the line break
    // and what follows.
    EXPECT_EQ(status.endDate, ParseIso8601(until.substr(0, until.find('\n'))));

    backend->Kill();
    // With the backend gone, the read has to fail with an error; a status that says not VIP would
    // fail this check.
    AwaitError<CloudConnectionError>(cloud.GetVipStatus());
}

}  // namespace
}  // namespace sw
