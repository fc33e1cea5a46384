/*
 * Assembles the backend in one process: the database context, the token signer, the HTTP server
 * and the routes on it, all held by Impl. The constructor prepares everything without listening.
 * Start binds the port and runs two threads, one that serves and one for periodic work; Stop ends
 * and joins both, and Wait blocks until that is done. Answer takes a request through the same
 * server and routes without a socket. The flags that the threads share are guarded by one mutex
 * and announced through one condition variable.
 */
#include "backend/Backend.h"

#include <atomic>
#include <condition_variable>
#include <thread>

#include <httplib.h>
#include <sys/socket.h>

#include "backend/Context.h"
#include "backend/admin/AdminRoutes.h"
#include "backend/cloud/code/CloudCode.h"
#include "backend/cloud/content/MapContentRoutes.h"
#include "backend/cloud/economy/EconomyRoutes.h"
#include "backend/cloud/friends/FriendsRoutes.h"
#include "backend/cloud/identity/IdentityRoutes.h"
#include "backend/cloud/identity/Secrets.h"
#include "backend/cloud/identity/TokenSigner.h"
#include "backend/cloud/save/CloudSaveRoutes.h"
#include "backend/game/GameCalendar.h"
#include "backend/game/GameRoutes.h"
#include "backend/http/ReplyStore.h"
#include "backend/http/Router.h"
#include "common/Log.h"
#include "common/Paths.h"

namespace sw {

using namespace backend;

namespace {
// 1,048,576 bytes. The text of the 413 answer names this limit too, so change both together.
constexpr std::size_t kMaxBodyBytes = 1 << 20;

std::filesystem::path CatalogueFolder(const Backend::Options& options) {
    return options.catalogueDirectory.empty() ? AssetsDirectory() / "backend" : options.catalogueDirectory;
}

// The library's server, with its handling of one connection's request open to Answer.
class LocalServer : public httplib::Server {
public:
    using httplib::Server::process_request;
};

// A connection from loopback whose request is given whole and whose answer is kept.
class BufferConnection : public httplib::Stream {
public:
    // Keeps only a view: the request's text must outlive the connection.
    explicit BufferConnection(std::string_view request) : request(request) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    // Hands out the next part and returns 0 once all is read, which means the end of the stream. A
    // request of 10 bytes read 4 at a time gives 4, 4, 2, then 0.
    ssize_t read(char* pointer, std::size_t size) override {
        const std::size_t count = std::min(size, request.size() - position);
        std::copy_n(request.data() + position, count, pointer);
        position += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* pointer, std::size_t size) override {
        answer.append(pointer, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { get_remote_ip_and_port(ip, port); }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string answer;

private:
    std::string_view request;
    std::size_t position = 0;
};

}  // namespace

struct Backend::Impl {
    // The order counts: the folder must exist before the context and the signing key use it, and
    // the router needs the signer and the reply store before routes can be added to it.
    Impl(Options givenOptions, Clock& clock) : options(std::move(givenOptions)) {
        std::filesystem::create_directories(options.dataDirectory);
        // Replaces the folder's permissions at every start, so that only the owner can enter the
        // folder of the database and key.
        std::filesystem::permissions(options.dataDirectory, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        context = std::make_unique<Context>(Catalogue::Load(CatalogueFolder(options)), options.dataDirectory, clock);
        signer =
            std::make_unique<TokenSigner>(LoadOrCreateSecretFile(options.dataDirectory / "signing-key", 32), clock);
        // At least four threads: an option of 1 still gives 4, while 16 stays 16.
        const int threads = std::max(options.threads, 4);
        server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
        server.set_payload_max_length(kMaxBodyBytes);
        server.set_keep_alive_max_count(100'000);
        server.set_keep_alive_timeout(5);
        server.set_read_timeout(30);
        server.set_tcp_nodelay(true);
        // The library listens with a backlog of 5, which drops connections when 32 clients arrive at once; the socket
        // is kept here so that Start can widen it.
        server.set_socket_options([this](int socket) {
            // Lets a restarted server bind its port while old connections on it are still timing
            // out. Setting this callback replaces the library's default socket options, so the
            // option must be set here.
            int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
            listeningSocket = socket;
        });
        // The library calls this for error statuses. An answer that a route has already written
        // has a body and is left as it is; only empty ones, such as an unknown path, get the
        // common error form.
        server.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
            if (!response.body.empty()) return;
            const bool tooLarge = response.status == 413;
            Router::WriteError(response, response.status, tooLarge ? errorcode::kPayloadTooLarge : response.status,
                               tooLarge                 ? "PayloadTooLarge"
                               : response.status == 404 ? "NotFound"
                                                        : "HttpError",
                               tooLarge ? "The body is larger than 1 MiB" : "No route answers " + request.path);
        });
        // The random value is stored only when the key is absent, so a data folder keeps its first
        // one through later starts.
        context->database.Write([&](Connection& connection) {
            connection.Execute("INSERT OR IGNORE INTO meta(key, value) VALUES ('installation', ?)", RandomHex(32));
        });
        replies = std::make_unique<ReplyStore>(context->database, clock);
        router = std::make_unique<Router>(server, *signer, options.adminSecret, replies.get());
        cloudCode = std::make_unique<CloudCode>(*context);

        AddIdentityRoutes(*router, *context, *signer);
        AddCloudSaveRoutes(*router, *context);
        AddEconomyRoutes(*router, *context);
        AddRemoteConfigRoutes(*router, *context);
        AddPushRoutes(*router, *context);
        AddFriendsRoutes(*router, *context);
        AddMapContentRoutes(*router, *context, {options.dataDirectory / "maps", CatalogueFolder(options) / "maps"});
        cloudCode->AddRoutes(*router);
        AddUserRoutes(*router, *context);
        AddCompetitionRoutes(*router, *context);
        AddSeasonRoutes(*router, *context);
        AddQuestRoutes(*router, *context);
        AddRewardRoutes(*router, *context);
        // Without a secret the operator routes are not registered at all, and their paths are
        // answered like any unknown one.
        if (!options.adminSecret.empty()) AddAdminRoutes(*router, *context);

        // Brings the calendar up to date before the first request can arrive, as the ticker starts
        // only with Start.
        context->database.Write([&](Connection& connection) { calendar::Roll(*context, connection); });
    }

    Options options;
    // Members are destroyed from the last to the first, so the router goes before the server,
    // signer and reply store it was given, and the context goes after them all.
    std::unique_ptr<Context> context;
    std::unique_ptr<TokenSigner> signer;
    LocalServer server;
    std::unique_ptr<ReplyStore> replies;
    std::unique_ptr<Router> router;
    std::unique_ptr<CloudCode> cloudCode;

    std::thread listener;
    std::thread ticker;
    std::atomic<bool> running = false;
    // Set once both threads are joined, unlike running, which falls at the beginning of a stop.
    // Wait looks at this one.
    bool stopped = false;
    // Held for a whole Stop, so that a second caller returns only after the first has joined the
    // threads.
    std::mutex stopMutex;
    int port = 0;
    int listeningSocket = -1;
    std::mutex mutex;
    std::condition_variable changed;
};

Backend::Backend(Options options, Clock& clock) : impl(std::make_unique<Impl>(std::move(options), clock)) {}

// The threads must be joined before Impl goes, as destroying a joinable std::thread ends the
// process.
Backend::~Backend() { Stop(); }

// Returns the port actually bound, which differs from the option when that is 0. A call while the
// server runs changes nothing and returns the same port.
int Backend::Start() {
    Impl& self = *impl;
    if (self.running) return self.port;
    if (self.options.port == 0) {
        self.port = self.server.bind_to_any_port(self.options.host);
    } else {
        self.port = self.server.bind_to_port(self.options.host, self.options.port) ? self.options.port : -1;
    }
    if (self.port <= 0) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", self.options.host, self.options.port));
    }
    if (self.listeningSocket >= 0) ::listen(self.listeningSocket, SOMAXCONN);
    self.running = true;
    self.stopped = false;
    self.listener = std::thread([&self] { self.server.listen_after_bind(); });
    // The library's stop does nothing before its loop has begun; a Stop right after Start must not be lost.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{10};
    while (!self.server.is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    // Every 250 ms: the journal's checkpoint; every second: the competitions' and seasons' ends.
    self.ticker = std::thread([&self] {
        // The lock is held while the flag is tested and given up during the wait and the work, so
        // Stop never waits for a checkpoint just to clear the flag.
        std::unique_lock lock(self.mutex);
        for (int tick = 0; self.running; ++tick) {
            self.changed.wait_for(lock, std::chrono::milliseconds{250}, [&] { return !self.running; });
            if (!self.running) break;
            lock.unlock();
            try {
                self.context->database.Checkpoint();
                // Ticks 0, 4, 8 and so on pass, which at 250 ms a tick is about once a second.
                if (tick % 4 == 0) calendar::RollIfDue(*self.context);
            } catch (const std::exception& error) {
                Log::Error("The backend's periodic work failed: {}", error.what());
            }
            lock.lock();
        }
    });
    Log::Info("The backend serves {}:{} from {}", self.options.host, self.port, self.options.dataDirectory.string());
    return self.port;
}

void Backend::Stop() {
    Impl& self = *impl;
    const std::scoped_lock stopping(self.stopMutex);
    {
        const std::scoped_lock lock(self.mutex);
        if (!self.running) return;
        // Cleared under the mutex, or the ticker could test the flag, miss the notice and sleep
        // out its 250 ms.
        self.running = false;
    }
    self.changed.notify_all();
    // Must come before the join: the listener thread returns only when the server's loop ends.
    self.server.stop();
    if (self.listener.joinable()) self.listener.join();
    if (self.ticker.joinable()) self.ticker.join();
    {
        const std::scoped_lock lock(self.mutex);
        self.stopped = true;
    }
    self.changed.notify_all();
}

void Backend::Wait() {
    std::unique_lock lock(impl->mutex);
    impl->changed.wait(lock, [&] { return impl->stopped; });
}

int Backend::Port() const { return impl->port; }

// Handles one request on the caller's thread, with no need for Start. The first true asks the
// library to close the connection after this answer.
std::string Backend::Answer(std::string_view request) {
    BufferConnection connection(request);
    bool closed = false;
    impl->server.process_request(connection, true, closed, nullptr);
    return std::move(connection.answer);
}

// Does at once, on the caller's thread, the calendar check that the ticker makes every second.
void Backend::Roll() { calendar::RollIfDue(*impl->context); }

}  // namespace sw
