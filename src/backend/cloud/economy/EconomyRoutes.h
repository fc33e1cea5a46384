#pragma once

namespace sw::backend {

class Router;
struct Context;

// The economy: balances, the paged inventory with instance data, the configuration and atomic virtual purchases.
void AddEconomyRoutes(Router& router, Context& context);

}  // namespace sw::backend
