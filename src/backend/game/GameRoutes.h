#pragma once

namespace sw::backend {

class Router;
struct Context;

// The game server's 24 calls, by controller. No ordinary miss answers 404, which would open the game's
// no-connection popup: an empty list is 200 [], an unknown single user 204, a refusal 400 or 409.
void AddUserRoutes(Router& router, Context& context);
void AddCompetitionRoutes(Router& router, Context& context);
void AddSeasonRoutes(Router& router, Context& context);
void AddQuestRoutes(Router& router, Context& context);
void AddRewardRoutes(Router& router, Context& context);

}  // namespace sw::backend
