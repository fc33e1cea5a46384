#pragma once

namespace sw::backend {

class Router;
struct Context;

// Cloud save: one text per key and player. Also remote configuration and push registration, which are as small.
void AddCloudSaveRoutes(Router& router, Context& context);
void AddRemoteConfigRoutes(Router& router, Context& context);
void AddPushRoutes(Router& router, Context& context);

}  // namespace sw::backend
