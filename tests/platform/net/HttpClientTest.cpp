/*
 * Runs the client against a real HTTP server on the loopback address, so refusals, timeouts and
 * progress come from actual connections. Requests travel in the background, and their tasks
 * complete inside engine.Frame on the main thread, so a test waits for the answers, runs a frame
 * and then reads the results. The later tests take away the owner of a request, or the whole
 * engine, while the answer is still on its way, and look at what becomes of the waiting
 * coroutines.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>

#include "common/Paths.h"
#include "platform/net/HttpClient.h"
#include "support/TemporaryDirectory.h"

namespace sw {
namespace {

// A small server on the loopback address, with a few routes to talk to.
class TestServer {
public:
    TestServer() {
        // Sends back the method, the body and one header as they arrived, so a test can check what
        // really went over the wire.
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Seen", request.get_header_value("X-Test"));
            response.set_content(request.method + " " + request.body, "text/plain");
        });
        // ms sets how late the answer comes, and n comes back as the body to tell one answer from
        // another.
        server.Get("/sleep", [](const httplib::Request& request, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(request.get_param_value("ms"))));
            response.set_content(request.get_param_value("n"), "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such thing", "text/plain");
        });
        // A megabyte in slow pieces, so that its progress is seen on several frames.
        server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(kBigSize, "application/octet-stream",
                                          [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // The provider is called once for each piece:
                                              // 1048576 bytes in pieces of 131072 make 8 calls, so
                                              // the transfer lasts at least 120 ms while the test
                                              // runs a frame about every 5 ms.
                                              std::this_thread::sleep_for(std::chrono::milliseconds(15));
                                              // The minimum keeps the last piece within the
                                              // announced length.
                                              const std::string piece(std::min<std::size_t>(kBigSize - offset, 1 << 17),
                                                                      static_cast<char>('a' + offset % 26));
                                              // Passing on the result of write ends the transfer
                                              // when the client is gone.
                                              return sink.write(piece.data(), piece.size());
                                          });
        });
        // One request a connection: this server is slow to answer the next request on a kept connection.
        server.set_keep_alive_max_count(1);
        // The system picks a free port. Binding before the thread starts means that port is set,
        // and Url usable, when the constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~TestServer() {
        // stop makes listen_after_bind return; without it join would wait for good. The join is
        // needed because destroying a thread that is still joinable ends the program.
        server.stop();
        thread.join();
    }
    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

    static constexpr std::size_t kBigSize = 1 << 20;

private:
    httplib::Server server;
    std::thread thread;
    int port = 0;
};

// A loopback port with nothing listening on it.
int ClosedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // sin_port is still 0, so the system chooses a free port, and getsockname then tells which
    // one.
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    // The socket was never set to listen and is closed again, so a connection to its port is
    // refused. The number comes in network byte order, hence ntohs.
    close(probe);
    return ntohs(address.sin_port);
}

// Members are destroyed from last to first: the client goes before the engine it was given, and
// the server outlives both.
struct HttpFixture : testing::Test {
    TestServer server;
    Engine engine;
    HttpClient http{engine};

    // What the driver does between frames: wait for the answers, then run the frame that hands them over.
    void Answer() {
        ASSERT_TRUE(http.WaitForIdle(10));
        engine.Frame(1.0 / 60);
    }
};

using HttpExchange = HttpFixture;

TEST_F(HttpExchange, AnswersOnTheMainThreadBetweenFrames) {
    HttpRequest request;
    request.method = "POST";
    request.url = server.Url("/echo");
    request.body = R"({"fish": 1})";
    request.SetHeader("X-Test", "first");
    request.SetHeader("x-test", "second");
    const auto mainThread = std::this_thread::get_id();
    std::thread::id answeredOn;
    Task<HttpResponse> task = http.Send(request);
    task.Then(
        Guard::Always(), [&](const HttpResponse&) { answeredOn = std::this_thread::get_id(); },
        [](const std::exception&) {});
    ASSERT_TRUE(http.WaitForIdle(10));
    EXPECT_FALSE(task.Done()) << "answers wait for the next frame";
    engine.Frame(1.0 / 60);
    ASSERT_TRUE(task.Done());
    EXPECT_EQ(answeredOn, mainThread);
    const HttpResponse& response = task.Result();
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, R"(POST {"fish": 1})");
    // The server set X-Seen, so the lookup goes by the name without regard to case. The test stops
    // here if the header is missing, since it is dereferenced next.
    ASSERT_TRUE(response.FindHeader("x-seen"));
    EXPECT_EQ(*response.FindHeader("x-seen"), "second") << "a header set twice is sent once, with its last value";

    Task<HttpResponse> missing = http.Get(server.Url("/missing"));
    Answer();
    // A 404 is still an answer: the task completes without an exception and the body can be read,
    // so a caller has to look at Succeeded or at status.
    EXPECT_TRUE(missing.Result().Answered());
    EXPECT_FALSE(missing.Result().Succeeded());
    EXPECT_EQ(missing.Result().status, 404);
    EXPECT_EQ(missing.Result().body, "no such thing");
}

TEST_F(HttpExchange, TellsTransportFailuresApart) {
    struct Case {
        std::string url;
        double timeoutSeconds;
        HttpError expected;
    };
    // The sleeping route would answer after 600 ms, three times the 0.2 seconds that its request
    // allows. The file address is well formed, but its scheme is not one the client takes, so it
    // counts as BadUrl like the text that is no address.
    const std::vector<Case> cases = {
        {fmt::format("http://127.0.0.1:{}/", ClosedPort()), 5, HttpError::ConnectionRefused},
        {server.Url("/sleep?ms=600&n=1"), 0.2, HttpError::TimedOut},
        {"file:///etc/passwd", 5, HttpError::BadUrl},
        {"not an address", 5, HttpError::BadUrl},
    };
    std::vector<Task<HttpResponse>> tasks;
    for (const Case& each : cases) {
        HttpRequest request;
        request.url = each.url;
        request.timeoutSeconds = each.timeoutSeconds;
        tasks.push_back(http.Send(request));
    }
    // All four requests run side by side, and the wait covers those that fail as well.
    Answer();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A transport failure is handed over as a response too: error tells the reason, and status
        // stays 0 because no server answered.
        const HttpResponse& response = tasks[i].Result();
        EXPECT_EQ(response.error, cases[i].expected) << cases[i].url << ": " << ToString(response.error);
        EXPECT_EQ(response.status, 0);
        EXPECT_FALSE(response.errorText.empty());
        EXPECT_TRUE(response.body.empty()) << "nothing was read from " << cases[i].url;
    }
}

TEST_F(HttpExchange, ManyRequestsAtOnceAreHandedOverInTheOrderSent) {
    std::vector<int> order;
    std::vector<Task<HttpResponse>> tasks;
    for (int i = 0; i < 40; ++i) {
        // The first request sleeps 120 ms and the last 3 ms, so the answers tend to come in
        // backwards, yet they must be handed over from 0 to 39.
        tasks.push_back(http.Get(server.Url(fmt::format("/sleep?ms={}&n={}", (40 - i) * 3, i))));
        // i is copied, because the loop has moved on by the time the answer is handed over.
        tasks.back().Then(
            Guard::Always(), [&order, i](const HttpResponse&) { order.push_back(i); }, [](const std::exception&) {});
    }
    // Every request counts from the moment it is sent until a frame has handed over its answer.
    EXPECT_EQ(http.GetInFlight(), 40u);
    Answer();
    ASSERT_EQ(order.size(), 40u);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(order[i], i);
        EXPECT_EQ(tasks[i].Result().body, std::to_string(i));
    }
    EXPECT_EQ(http.GetInFlight(), 0u);
}

// Awaits an answer in a coroutine of its own, as screens do.
class Asker : public Component {
public:
    bool* answered = nullptr;
    // The address is taken by value, so the coroutine keeps its own copy for as long as it lives.
    Task<> Ask(std::string url) {
        // The guard ties the wait to this component: once it is destroyed the coroutine is not
        // resumed, and the write through answered below does not happen.
        co_await Http().Send({.url = url}, GetGuard());
        *answered = true;
    }
};

TEST_F(HttpExchange, AnOwnerDestroyedWhileItsRequestIsInFlightNeverHearsTheAnswer) {
    bool answered = false;
    Object& screen = engine.CreateObject("screen");
    auto& asker = screen.AddComponent<Asker>();
    asker.answered = &answered;
    const Task<> asking = asker.Ask(server.Url("/sleep?ms=200&n=1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the server has the request
    // The answer is still on its way: about 50 of its 200 ms have passed.
    engine.Destroy(screen);
    engine.Frame(1.0 / 60);
    Answer();
    for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 60);
    EXPECT_FALSE(answered);
    // Neither the answer nor the destruction completes the task, so nothing may wait for it. The
    // request itself is settled all the same and leaves the count in flight.
    EXPECT_FALSE(asking.Done());
    EXPECT_EQ(http.GetInFlight(), 0u);
}

TEST(HttpTeardown, AbandonsTheRequestsInFlightWhenTheEngineGoes) {
    TestServer server;
    // The use count shows how many coroutines are still alive, since each holds one copy; the
    // value counts those that were resumed.
    const auto life = std::make_shared<int>(0);
    {
        Engine engine;
        HttpClient http(engine);
        // Captures nothing and takes everything as parameters, because those are kept with the
        // coroutine, while captures belong to the lambda object, which goes when the block ends.
        const auto wait = [](std::shared_ptr<int> keep, Task<HttpResponse> answer) -> Task<> {
            co_await answer;
            ++*keep;
        };
        for (int i = 0; i < 3; ++i) Forget(wait(life, http.Get(server.Url("/sleep?ms=300&n=1"))));
        engine.Frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // One copy is held by the test and three by the coroutines: none has finished, as the
        // answers need 300 ms.
        EXPECT_EQ(life.use_count(), 4);
    }
    EXPECT_EQ(life.use_count(), 1) << "the waiting coroutines were freed";
    // Still 0, so the coroutines were dropped where they waited and not resumed with a failure.
    EXPECT_EQ(*life, 0);
}

TEST_F(HttpExchange, DownloadsToAFileWithProgressAndLeavesNothingOfAFailedOne) {
    TemporaryDirectory folder;
    const auto file = folder.Path() / "map.bundle";
    std::vector<float> progress;
    Task<HttpResponse> task =
        http.Download(server.Url("/big"), file, [&](float fraction) { progress.push_back(fraction); });
    // Progress is told in frames, so they have to run during the download. 2000 rounds of 5 ms
    // give it at least 10 seconds, after which a transfer that hangs fails the test instead of
    // blocking it.
    for (int frame = 0; frame < 2000 && !task.Done(); ++frame) {
        engine.Frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(task.Done());
    EXPECT_TRUE(task.Result().Succeeded());
    EXPECT_EQ(std::filesystem::file_size(file), TestServer::kBigSize);
    ASSERT_GE(progress.size(), 3u) << "progress is told on several frames";
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // The first report comes once some bytes are in, so 0 is not told; the last one is exactly 1.
    EXPECT_GT(progress.front(), 0.f);
    EXPECT_EQ(progress.back(), 1.f);

    const auto missing = folder.Path() / "missing.bundle";
    // A download may go without a progress callback. The text that comes with the 404 must not end
    // up in the target, which does not exist afterwards.
    Task<HttpResponse> failed = http.Download(server.Url("/missing"), missing, nullptr);
    Answer();
    EXPECT_EQ(failed.Result().status, 404);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace sw
