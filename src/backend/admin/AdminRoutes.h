#pragma once

namespace sw::backend {

class Router;
struct Context;

// The operator routes, loopback only and guarded by the per-run admin secret (header "X-Admin-Secret"): the clock that
// the game's driver moves, and the competition and season ends.
void AddAdminRoutes(Router& router, Context& context);

}  // namespace sw::backend
