/*
 * Sends HTTP requests with libcurl on one worker thread and hands the answers back on the main
 * thread. Send files a Pending for the main thread and queues a Transfer for the worker, both
 * under one id. Run starts and drives the transfers, Finish settles each result, and Deliver posts
 * a HandOver, which matches answers to the waiting tasks by id. The two sides share what the mutex
 * of Shared guards, the atomic Progress counters and members set before the worker starts. New
 * work for the worker has to be followed by curl_multi_wakeup, or it waits until the poll in Run
 * ends.
 */
#include "platform/net/HttpClient.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "common/Log.h"

namespace sw {
namespace {

HttpClient* current = nullptr;

// The casts matter because tolower is undefined for a negative char.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Gives a view into the same text, so it must not outlive that text. Line breaks are cut only at
// the end, where curl leaves them on a header line.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

// How much of a body has come, written by the worker and read by the main thread.
struct Progress {
    std::atomic<std::uint64_t> received = 0;
    std::atomic<std::uint64_t> expected = 0;
};

}  // namespace

std::string_view ToString(HttpError error) {
    switch (error) {
        case HttpError::None: return "none";
        case HttpError::TimedOut: return "timed out";
        case HttpError::ConnectionRefused: return "connection refused";
        case HttpError::HostNotFound: return "host not found";
        case HttpError::ConnectionFailed: return "connection failed";
        case HttpError::TooManyRedirects: return "too many redirects";
        case HttpError::BadUrl: return "bad address";
        case HttpError::FileFailed: return "file not written";
        case HttpError::Other: return "other";
    }
    return "unknown";
}

// Replaces the first header of that name and keeps its old spelling: setting content-type after
// Content-Type changes only the value.
void HttpRequest::SetHeader(std::string name, std::string value) {
    for (auto& [existing, existingValue] : headers) {
        if (EqualIgnoringCase(existing, name)) {
            existingValue = std::move(value);
            return;
        }
    }
    headers.emplace_back(std::move(name), std::move(value));
}

// Gives the first match when a header such as Set-Cookie is repeated. The pointer goes into the
// response's own list, so it ends with the response or when that list changes.
const std::string* HttpResponse::FindHeader(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualIgnoringCase(key, name)) return &value;
    }
    return nullptr;
}

// --- The worker's side ---

namespace {

// One request as the worker drives it.
struct Transfer {
    std::uint64_t id = 0;
    HttpRequest request;
    std::shared_ptr<Progress> progress;
    HttpResponse response;
    CURL* easy = nullptr;
    // curl keeps a pointer to this list and makes no copy, so it is freed after the handle.
    curl_slist* headerList = nullptr;
    std::FILE* file = nullptr;
    bool fileFailed = false;
    // curl writes here through a raw pointer. That works because the Transfer stays at one address
    // on the heap while its unique_ptr moves.
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // A transfer dropped before Finish, by cancelling or at shutdown, may still have its file
    // open, and the part-written download is then removed. After Finish the file is already
    // closed, so a completed download stays.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
        CloseFile(true);
    }
    // Closes the download's file, and removes it unless the request succeeded.
    void CloseFile(bool failed) {
        if (!file) return;
        std::fclose(file);
        file = nullptr;
        if (failed) {
            std::error_code ignored;
            std::filesystem::remove(request.downloadTo, ignored);
        }
    }
};

// Takes one piece of the body, into the file or into memory. Returning fewer bytes than were given
// makes curl end the transfer with a write error, which is how a failed write stops a download.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    if (transfer.file) {
        if (std::fwrite(data, 1, length, transfer.file) != length) {
            transfer.fileFailed = true;
            return 0;
        }
    } else {
        transfer.response.body.append(data, length);
    }
    return length;
}

// Takes one header line, which has no terminating zero. It is split at the first colon only, so a
// Location value with colons of its own stays whole; a line without a colon, like the empty one at
// the end, is skipped.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    // A new status line starts the headers of a new answer (after a redirect or a "100 Continue").
    if (line.starts_with("HTTP/")) {
        transfer.response.headers.clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        transfer.response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                               std::string(Trim(line.substr(colon + 1))));
    }
    return size * count;
}

// Returning 0 lets the transfer go on. The total is 0 while curl does not know the size.
int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
    auto& progress = *static_cast<Progress*>(user);
    progress.received = static_cast<std::uint64_t>(downloaded);
    progress.expected = static_cast<std::uint64_t>(downloadTotal);
    return 0;
}

// Covers failures of the transfer, not of the request's purpose: an answer with status 404 arrives
// as CURLE_OK and gives None.
HttpError ErrorOf(CURLcode code, long osErrno) {
    switch (code) {
        case CURLE_OK: return HttpError::None;
        case CURLE_OPERATION_TIMEDOUT: return HttpError::TimedOut;
        case CURLE_COULDNT_CONNECT:
            // curl has one code for a failed connect, so the system's error number tells a refusal
            // from the rest.
            return osErrno == ECONNREFUSED ? HttpError::ConnectionRefused : HttpError::ConnectionFailed;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return HttpError::HostNotFound;
        case CURLE_TOO_MANY_REDIRECTS: return HttpError::TooManyRedirects;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return HttpError::BadUrl;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_SSL_CONNECT_ERROR: return HttpError::ConnectionFailed;
        case CURLE_WRITE_ERROR: return HttpError::FileFailed;
        default: return HttpError::Other;
    }
}

// The global set-up has to come before any handle is made, and once is enough however many clients
// are built.
void InitialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct HttpClient::Shared {
    struct Finished {
        std::uint64_t id;
        HttpResponse response;
    };

    std::mutex mutex;
    std::condition_variable answered;
    // Guarded by the mutex.
    std::vector<std::unique_ptr<Transfer>> incoming;
    // Ids of requests whose owner has gone. Run drops those still active and ignores those that
    // have already finished.
    std::vector<std::uint64_t> cancelled;
    std::vector<Finished> finished;
    // Requests sent but neither finished nor dropped by the worker. Send raises it, Deliver and
    // the cancelling in Run lower it, and WaitForIdle waits for 0.
    std::size_t unanswered = 0;
    // True from the posting of a HandOver until it takes the answers, so that several answers
    // share one post.
    bool handOverPosted = false;
    bool stopping = false;

    // Set once.
    Scheduler* scheduler = nullptr;
    HttpClient* client = nullptr;  // read on the main thread only, while this lives
    // Weak, so that the object does not keep itself alive, and so that a HandOver still posted
    // when the client goes finds nothing to call.
    std::weak_ptr<Shared> self;
    CURLM* multi = nullptr;
    std::thread worker;

    // The worker's own.
    std::map<CURL*, std::unique_ptr<Transfer>> active;

    void Run();
    void Start(std::unique_ptr<Transfer> transfer);
    void Finish(std::unique_ptr<Transfer> transfer, CURLcode code);
    void Deliver(std::uint64_t id, HttpResponse response);
};

// The worker's loop. It swaps the queues out under the mutex and works on them without it, so that
// the main thread is not held up while curl is busy.
void HttpClient::Shared::Run() {
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> starting;
        std::vector<std::uint64_t> cancelling;
        {
            const std::scoped_lock lock(mutex);
            if (stopping) break;
            starting.swap(incoming);
            cancelling.swap(cancelled);
        }
        // Starting comes before cancelling, so that a request sent and cancelled between two
        // rounds is already in active and can be found there.
        for (auto& transfer : starting) Start(std::move(transfer));
        for (const std::uint64_t id : cancelling) {
            for (auto each = active.begin(); each != active.end(); ++each) {
                if (each->second->id != id) continue;
                // The handle has to leave the multi handle first, because erasing the Transfer
                // cleans it up. An id that is not found was already counted off by Deliver.
                curl_multi_remove_handle(multi, each->first);
                active.erase(each);
                const std::scoped_lock lock(mutex);
                --unanswered;
                answered.notify_all();
                break;
            }
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = active.find(message->easy_handle);
            if (found == active.end()) continue;
            auto transfer = std::move(found->second);
            active.erase(found);
            curl_multi_remove_handle(multi, transfer->easy);
            Finish(std::move(transfer), message->data.result);
        }
        // Sleeps for at most a second, and less when a socket is ready or one of curl's timers is
        // due. A wake-up cuts it short for new work, cancelling or stopping.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, transfer] : active) curl_multi_remove_handle(multi, easy);
    active.clear();
}

// Sets up a curl handle from the request and adds it to the multi handle, after which active owns
// the transfer. curl is given raw pointers into the Transfer, so it has to live as long as the
// handle.
void HttpClient::Shared::Start(std::unique_ptr<Transfer> transfer) {
    HttpRequest& request = transfer->request;
    CURL* easy = transfer->easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Addresses come from settings and servers: only the web's own protocols may be followed.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its time-outs, since those do not go well with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutSeconds * 1000));
    if (request.timeoutSeconds <= 0) {
        // Without a time-out, a transfer that stalls for half a minute still ends.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 30L);
    }
    // curl follows no redirects unless told to, so with 0 the redirect itself comes back as the
    // answer.
    if (request.maxRedirects > 0) {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(request.maxRedirects));
    }

    if (request.method == "HEAD") {
        // Without this curl would wait for a body that an answer to HEAD does not have.
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET" || !request.body.empty()) {
        if (request.method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
        } else {
            // Changes only the method's name; the body is still handed over below as for a POST,
            // which also serves PUT or a GET with a body.
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // curl does not copy the body, so it has to stay untouched in the request. Its size is
        // given separately, so a zero byte inside does not cut it short.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
    }
    for (const auto& [name, value] : request.headers) {
        // curl drops a header given as "Name:"; "Name;" sends it empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headerList = curl_slist_append(transfer->headerList, line.c_str());
    }
    if (transfer->headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);

    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer->progress.get());

    if (!request.downloadTo.empty()) {
        transfer->file = std::fopen(request.downloadTo.c_str(), "wb");
        if (!transfer->file) {
            transfer->response.errorText = "Cannot write " + request.downloadTo.string();
            transfer->fileFailed = true;
            // The transfer is in neither the multi handle nor active yet, so it goes straight to
            // Finish and the caller still gets an answer.
            Finish(std::move(transfer), CURLE_WRITE_ERROR);
            return;
        }
    }
    curl_multi_add_handle(multi, easy);
    active.emplace(easy, std::move(transfer));
}

// Turns the outcome into a response. The handle must still exist here, since the status, the
// system's error number and the final address are read from it.
void HttpClient::Shared::Finish(std::unique_ptr<Transfer> transfer, CURLcode code) {
    HttpResponse& response = transfer->response;
    long status = 0;
    long osErrno = 0;
    const char* url = nullptr;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(transfer->easy, CURLINFO_OS_ERRNO, &osErrno);
    curl_easy_getinfo(transfer->easy, CURLINFO_EFFECTIVE_URL, &url);
    response.error = transfer->fileFailed ? HttpError::FileFailed : ErrorOf(code, osErrno);
    // A connection lost halfway through a 200 answer gives status 0, so it does not pass for a
    // complete one.
    response.status = response.error == HttpError::None ? static_cast<int>(status) : 0;
    response.url = url ? url : transfer->request.url;
    if (response.error != HttpError::None && response.errorText.empty()) {
        response.errorText = transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(code);
    }
    // The last bytes may still sit in the buffer, so a full disk can show only at this flush,
    // which has to come before the choice to keep or remove the file.
    if (transfer->file && std::fflush(transfer->file) != 0 && response.error == HttpError::None) {
        response.error = HttpError::FileFailed;
        response.errorText = "Cannot write " + transfer->request.downloadTo.string();
    }
    transfer->CloseFile(!response.Succeeded());
    Deliver(transfer->id, std::move(response));
}

// Queues the answer and counts the request off in one locked step, then posts a HandOver unless
// one is already on its way.
void HttpClient::Shared::Deliver(std::uint64_t id, HttpResponse response) {
    const std::scoped_lock lock(mutex);
    finished.push_back({id, std::move(response)});
    --unanswered;
    answered.notify_all();
    if (handOverPosted) return;
    handOverPosted = true;
    scheduler->Post([weak = self] {
        if (const auto live = weak.lock()) live->client->HandOver();
    });
}

// --- The main thread's side ---

// A request in flight as the game sees it.
struct HttpClient::Pending {
    std::uint64_t id = 0;
    Guard owner;
    TaskSource<HttpResponse> answer;
    std::function<void(std::uint64_t, std::uint64_t)> onProgress;
    std::shared_ptr<Progress> progress;
    std::uint64_t reported = 0;
};

// Whatever the worker reads without the mutex is set before its thread starts. The client then
// becomes the current one and remembers the one before it, which the destructor puts back.
HttpClient::HttpClient(Engine& engine) : engine(engine), shared(std::make_shared<Shared>()) {
    InitialiseCurl();
    shared->scheduler = &engine.GetScheduler();
    shared->client = this;
    shared->self = shared;
    shared->multi = curl_multi_init();
    // As a browser does: more requests to one server than this wait for a free connection, so that a server with a
    // thread per connection is never held by idle ones.
    curl_multi_setopt(shared->multi, CURLMOPT_MAX_HOST_CONNECTIONS, 6L);
    shared->worker = std::thread([state = shared.get()] { state->Run(); });
    engine.AddModule(*this);
    previous = current;
    current = this;
}

// The order matters: the stop flag, then the wake-up that ends the worker's sleep, then the join,
// and only then the clean-up of the multi handle, which Run uses until it returns.
HttpClient::~HttpClient() {
    if (current == this) current = previous;
    engine.RemoveModule(*this);
    {
        const std::scoped_lock lock(shared->mutex);
        shared->stopping = true;
    }
    curl_multi_wakeup(shared->multi);
    shared->worker.join();
    curl_multi_cleanup(shared->multi);
    // Dropping the pending answers abandons whoever waits for them.
    pending.clear();
}

HttpClient& HttpClient::Current() {
    if (!current) throw std::logic_error("No HTTP client is running");
    return *current;
}

// Belongs on the main thread, since neither pending nor the id counter has a lock. The callback is
// moved out before the request goes to the worker, so the worker never holds or calls it.
Task<HttpResponse> HttpClient::Send(HttpRequest request, Guard owner) {
    static std::uint64_t lastId = 0;
    auto waiting = std::make_unique<Pending>();
    waiting->id = ++lastId;
    waiting->owner = std::move(owner);
    waiting->onProgress = std::move(request.onProgress);
    waiting->progress = std::make_shared<Progress>();
    Task<HttpResponse> task = waiting->answer.GetTask();

    auto transfer = std::make_unique<Transfer>();
    transfer->id = waiting->id;
    transfer->request = std::move(request);
    transfer->progress = waiting->progress;
    pending.push_back(std::move(waiting));
    {
        const std::scoped_lock lock(shared->mutex);
        shared->incoming.push_back(std::move(transfer));
        ++shared->unanswered;
    }
    curl_multi_wakeup(shared->multi);
    return task;
}

Task<HttpResponse> HttpClient::Get(std::string url, Guard owner) {
    HttpRequest request;
    request.url = std::move(url);
    return Send(std::move(request), std::move(owner));
}

Task<HttpResponse> HttpClient::Download(std::string url, std::filesystem::path file,
                                        std::function<void(float)> onProgress, Guard owner) {
    HttpRequest request;
    request.url = std::move(url);
    request.downloadTo = std::move(file);
    request.timeoutSeconds = 0;  // a map may take long on a slow line; the connection's own time-out still holds
    // With 50 of 200 bytes this reports 0.25; while the size is unknown there is no share to
    // report.
    request.onProgress = [onProgress](std::uint64_t received, std::uint64_t expected) {
        if (onProgress && expected > 0) onProgress(static_cast<float>(static_cast<double>(received) / expected));
    };
    HttpResponse response = co_await Send(std::move(request), std::move(owner));
    // Reports the end even when the size was never known.
    if (response.Succeeded() && onProgress) onProgress(1);
    co_return response;
}

// Counts a request until HandOver or CancelOrphans removes it, so it can be above 0 just after
// WaitForIdle gave true.
std::size_t HttpClient::GetInFlight() const { return pending.size(); }

// Blocks until the worker has finished or dropped every request, and gives false when the time
// runs out first. On true the answers may still be queued for HandOver, so the waiting tasks need
// not have their results yet.
bool HttpClient::WaitForIdle(double timeoutSeconds) {
    CancelOrphans();
    std::unique_lock lock(shared->mutex);
    return shared->answered.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                                     [&] { return shared->unanswered == 0; });
}

// Gathers the reports first and calls them after the loop, because a callback may send a request
// and so change pending during the walk.
void HttpClient::BeginFrame() {
    CancelOrphans();
    struct Report {
        std::function<void(std::uint64_t, std::uint64_t)> call;
        std::uint64_t received, expected;
    };
    std::vector<Report> reports;
    for (const auto& each : pending) {
        const std::uint64_t received = each->progress->received;
        if (!each->onProgress || received == each->reported) continue;
        each->reported = received;
        reports.push_back({each->onProgress, received, each->progress->expected});
    }
    for (const Report& report : reports) RunGuarded([&] { report.call(report.received, report.expected); });
}

// Forgets requests whose owner has gone and tells the worker to stop them. An answer already on
// its way then finds no Pending in HandOver and is dropped.
void HttpClient::CancelOrphans() {
    std::vector<std::uint64_t> orphans;
    std::erase_if(pending, [&](const std::unique_ptr<Pending>& each) {
        if (each->owner.Alive()) return false;
        orphans.push_back(each->id);
        return true;
    });
    if (orphans.empty()) return;
    {
        const std::scoped_lock lock(shared->mutex);
        shared->cancelled.insert(shared->cancelled.end(), orphans.begin(), orphans.end());
    }
    curl_multi_wakeup(shared->multi);
}

void HttpClient::HandOver() {
    std::vector<Shared::Finished> answers;
    {
        const std::scoped_lock lock(shared->mutex);
        answers.swap(shared->finished);
        shared->handOverPosted = false;
    }
    // Ids grow with each Send, so the answers of one batch go out in the order of sending, not of
    // finishing.
    std::ranges::sort(answers, {}, &Shared::Finished::id);
    for (Shared::Finished& answer : answers) {
        const auto found = std::ranges::find_if(pending, [&](const auto& each) { return each->id == answer.id; });
        if (found == pending.end()) continue;  // cancelled
        std::unique_ptr<Pending> waiting = std::move(*found);
        // Taken out before anything is called, since a callback may send a request and move the
        // elements of pending.
        pending.erase(found);
        if (!waiting->owner.Alive()) continue;
        if (waiting->onProgress && answer.response.Succeeded()) {
            // The last bytes may have come after the latest BeginFrame, so the final count is
            // reported before the answer.
            RunGuarded([&] { waiting->onProgress(waiting->progress->received, waiting->progress->expected); });
        }
        waiting->answer.SetResult(std::move(answer.response));
    }
}

}  // namespace sw
