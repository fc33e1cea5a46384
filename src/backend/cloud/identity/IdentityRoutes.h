#pragma once

namespace sw::backend {

class Router;
class TokenSigner;
struct Context;

// Anonymous sign-in with session tokens, and the account's VIP status.
void AddIdentityRoutes(Router& router, Context& context, const TokenSigner& signer);

}  // namespace sw::backend
