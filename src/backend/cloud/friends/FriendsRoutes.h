#pragma once

namespace sw::backend {

class Router;
struct Context;

// Friends (Parts 5.111, 9.105): requests, friendships, and a feed of relationship events that a running game polls.
void AddFriendsRoutes(Router& router, Context& context);

}  // namespace sw::backend
