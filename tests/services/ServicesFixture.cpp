#include "ServicesFixture.h"

#include <fstream>

#include <fmt/format.h>
#include <httplib.h>

#include "common/Paths.h"
#include "services/RestClient.h"

namespace sw {

// --- The proxy ---

HoldingProxy::HoldingProxy(int backendPort) : backendPort(backendPort), server(std::make_unique<httplib::Server>()) {
    server->set_payload_max_length(8 << 20);
    auto pass = [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        seen.push_back({request.method, request.path, request.get_header_value("Content-Type"),
                        request.get_header_value("Authorization"), request.body});
        std::optional<Rule> rule;
        for (auto it = rules.begin(); it != rules.end(); ++it) {
            if (it->method == request.method && request.path.starts_with(it->path)) {
                rule = *it;
                rules.erase(it);
                break;
            }
        }
        auto wait = [&] {
            const std::uint64_t release = releases;
            ++held;
            released.wait(lock, [&] { return stopping || releases != release; });
            --held;
        };
        if (rule && rule->fail) {
            response.status = 503;
            return;
        }
        // Taken from the rules but not yet waiting, while the backend answers: the hold still counts.
        struct Engaged {
            std::atomic<int>& count;
            explicit Engaged(std::atomic<int>& count) : count(count) { ++count; }
            ~Engaged() { --count; }
        };
        std::optional<Engaged> engaged;
        if (rule) engaged.emplace(holds);
        if (rule && rule->when == Hold::BeforePassing) wait();
        lock.unlock();

        httplib::Client client("127.0.0.1", this->backendPort);
        client.set_url_encode(false);
        client.set_read_timeout(60);
        httplib::Request forwarded;
        forwarded.method = request.method;
        forwarded.path = request.target;  // as sent, escapes and all
        forwarded.body = request.body;
        for (const auto& [name, value] : request.headers) {
            if (name == "Host" || name == "Content-Length" || name == "Connection" || name == "REMOTE_ADDR" ||
                name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") {
                continue;
            }
            forwarded.headers.emplace(name, value);
        }
        const httplib::Result result = client.send(forwarded);
        if (!result) {
            response.status = 502;
            return;
        }
        response.status = result->status;
        response.body = result->body;
        for (const auto& [name, value] : result->headers) {
            if (name != "Content-Length" && name != "Connection" && name != "Keep-Alive") {
                response.headers.emplace(name, value);
            }
        }

        if (rule && rule->when == Hold::AfterAnswer) {
            lock.lock();
            wait();
        }
    };
    const char* everything = R"(/.*)";
    server->Get(everything, pass);
    server->Post(everything, pass);
    server->Put(everything, pass);
    server->Patch(everything, pass);
    server->Delete(everything, pass);
    server->Options(everything, pass);
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("The proxy could not listen");
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HoldingProxy::~HoldingProxy() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
        rules.clear();
    }
    released.notify_all();
    server->stop();
    thread.join();
}

std::string HoldingProxy::Url() const { return fmt::format("http://127.0.0.1:{}", port); }

void HoldingProxy::HoldNext(std::string method, std::string path, Hold when) {
    const std::scoped_lock lock(mutex);
    rules.push_back({std::move(method), std::move(path), false, when});
}

void HoldingProxy::FailNext(std::string method, std::string path) {
    const std::scoped_lock lock(mutex);
    rules.push_back({std::move(method), std::move(path), true});
}

void HoldingProxy::Release() {
    {
        const std::scoped_lock lock(mutex);
        ++releases;
    }
    released.notify_all();
}

int HoldingProxy::Held() const {
    const std::scoped_lock lock(mutex);
    return held;
}

bool HoldingProxy::Holding() const {
    const std::scoped_lock lock(mutex);
    return holds > 0 || std::ranges::any_of(rules, [](const Rule& rule) { return !rule.fail; });
}

int HoldingProxy::Count(const std::string& method, const std::string& path) const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(std::ranges::count_if(
        seen, [&](const Seen& request) { return request.method == method && request.path.starts_with(path); }));
}

std::vector<HoldingProxy::Seen> HoldingProxy::Requests() const {
    const std::scoped_lock lock(mutex);
    return seen;
}

// --- The fixture ---

namespace {

std::unique_ptr<Backend> StartBackend(const std::filesystem::path& data, const std::filesystem::path& catalogue,
                                      int port, Clock& clock, int& chosenPort) {
    Backend::Options options;
    options.dataDirectory = data;
    options.catalogueDirectory = catalogue;
    options.threads = 8;
    options.port = port;
    auto backend = std::make_unique<Backend>(options, clock);
    chosenPort = backend->Start();
    return backend;
}

}  // namespace

ServicesFixture::ServicesFixture() {
    backend = StartBackend(folder.Path() / "backend", AssetsDirectory() / "backend", 0, clock, backendPort);
    proxy = std::make_unique<HoldingProxy>(backendPort);
    engine.SetClock(clock);
    serverSettings.LocalServerUrl = GameServerUrl();
    serverSettings.CurrentServerType = ServerType::Local;
    ApiServerSettingsContainer::settingsObject = &serverSettings;
    NewDevice();
}

ServicesFixture::~ServicesFixture() {
    // Held answers go first, so that nothing waits on the proxy while the game's side shuts down.
    proxy->Release();
    device.cloud.reset();
    device.save.reset();
    ApiServerSettingsContainer::settingsObject = nullptr;
    RestClient::DefaultRequestHeaders().clear();
}

bool ServicesFixture::RunUntil(const std::function<bool()>& done, double seconds) {
    for (double passed = 0; passed < seconds; passed += 1.0 / 60) {
        if (done()) return true;
        // A held request would keep the client busy: then answers are taken as they come.
        http.WaitForIdle(proxy->Holding() ? 0.02 : 10);
        engine.Frame(1.0 / 60);
    }
    return done();
}

void ServicesFixture::Advance(std::chrono::seconds seconds) {
    clock.Advance(seconds);
    backend->Roll();
}

Device& ServicesFixture::RestartDevice() {
    device.cloud.reset();
    device.save.reset();
    device.save = std::make_unique<LocalSave>(device.dataDirectory);
    device.cloud = std::make_unique<CloudServices>(engine, CloudSettings{proxy->Url(), {}, device.dataDirectory, 10});
    return device;
}

Device& ServicesFixture::NewDevice() {
    device.dataDirectory = folder.Path() / fmt::format("device-{}", devices++);
    return RestartDevice();
}

void ServicesFixture::SignIn() { Await(device.cloud->SignInAnonymously()); }

void ServicesFixture::RestartBackend(const std::filesystem::path& catalogue) {
    backend.reset();
    backend = StartBackend(folder.Path() / "backend", catalogue, backendPort, clock, backendPort);
}

std::filesystem::path ServicesFixture::CatalogueWithRemoteValues(const std::string& valuesYaml) {
    const std::filesystem::path catalogue = folder.Path() / fmt::format("catalogue-{}", catalogues++);
    std::filesystem::copy(AssetsDirectory() / "backend", catalogue, std::filesystem::copy_options::recursive);
    std::ofstream(catalogue / "remote-config.yaml") << "values:\n" << valuesYaml;
    return catalogue;
}

}  // namespace sw
