#pragma once

namespace sw::backend {

class Router;
struct Context;

// Friends: requests, friendships, and a feed of relationship events that a running game polls.
void AddFriendsRoutes(Router& router, Context& context);

}  // namespace sw::backend
