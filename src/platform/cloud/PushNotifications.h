#pragma once

#include <string>

#include "platform/async/Task.h"

namespace sw {

class CloudServices;

// Registers the device for push notifications with the backend. This platform has no push service of its own, so the
// device's token is made once per data folder and kept with its credentials.
class PushNotifications {
public:
    explicit PushNotifications(CloudServices& cloud) : cloud(cloud) {}

    // Registers the device and gives its token.
    Task<std::string> Register();

private:
    CloudServices& cloud;
};

}  // namespace sw
