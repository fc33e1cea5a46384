/*
 * Sets up and takes down the surroundings of a service test: a backend on a simulated clock, a
 * proxy in front of it, and a device whose cloud client talks to the proxy. Tests move forward
 * through RunUntil, which alternates between waiting for HTTP answers and running engine frames.
 * The proxy keeps its address and its target port for the whole test, so a restarted backend has
 * to come back on the port first chosen.
 */
#include "ServicesFixture.h"

#include <fstream>

#include <fmt/format.h>

#include "common/Paths.h"
#include "services/RestClient.h"

namespace sw {

namespace {

// The port in use comes back through chosenPort. `port` is a copy, so RestartBackend can pass
// backendPort for both.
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
    // Comes last because the cloud client is built from the engine and the proxy's URL.
    NewDevice();
}

ServicesFixture::~ServicesFixture() {
    // Held answers go first, so that nothing waits on the proxy while the game's side shuts down.
    proxy->Release();
    device.cloud.reset();
    device.save.reset();
    // Both of these outlive the fixture: the pointer would dangle and the headers would carry over
    // into the next test.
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
    // Asked once more, so a condition met by the very last frame still counts.
    return done();
}

void ServicesFixture::Advance(std::chrono::seconds seconds) {
    clock.Advance(seconds);
    backend->Roll();
}

Device& ServicesFixture::RestartDevice() {
    // The old client and save go before new ones open, so that two sets never work on the folder
    // at once.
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
    // The old backend must be gone first, as the new one takes over its data folder and port.
    backend.reset();
    backend = StartBackend(folder.Path() / "backend", catalogue, backendPort, clock, backendPort);
}

std::filesystem::path ServicesFixture::CatalogueWithRemoteValues(const std::string& valuesYaml) {
    const std::filesystem::path catalogue = folder.Path() / fmt::format("catalogue-{}", catalogues++);
    std::filesystem::copy(AssetsDirectory() / "backend", catalogue, std::filesystem::copy_options::recursive);
    // Opening the stream empties the copied file, so the shipped remote values are replaced, while
    // the rest of the catalogue stays. The temporary stream closes with this statement, so the
    // file is complete on return.
    std::ofstream(catalogue / "remote-config.yaml") << "values:\n" << valuesYaml;
    return catalogue;
}

}  // namespace sw
