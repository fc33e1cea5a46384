/*
 * Lets an operator read and move the backend's clock and end the current competition or season
 * over HTTP. Moving the clock checks the request, advances the shared clock, and then rolls
 * whatever has run out. Ending one goes straight to the calendar inside a database write.
 */
#include "backend/admin/AdminRoutes.h"

#include "backend/Context.h"
#include "backend/game/GameCalendar.h"
#include "backend/http/Router.h"

namespace sw::backend {

void AddAdminRoutes(Router& router, Context& context) {
    // The handlers hold the context by reference, so it must outlive the router.
    router.Get("/admin/clock", Access::Admin, [&](Call& call) { call.Reply({{"now", ToIso8601(context.Now())}}); });

    // {"advanceSeconds": N} moves the clock forward by N seconds; {"now": ISO 8601} moves it to that moment. The clock
    // never goes back.
    router.Post("/admin/clock", Access::Admin, [&](Call& call) {
        const Json body = call.BodyObject();
        // When a body has both fields, advanceSeconds wins and now is not read.
        if (body.contains("advanceSeconds")) {
            const double seconds = args::Number(body, "advanceSeconds", 0, 3650.0 * 86400);
            context.clock.Advance(std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds)));
        } else if (body.contains("now")) {
            const auto target = ParseIso8601(args::Text(body, "now", 64));
            if (!target) throw BadRequest("\"now\" must be an ISO 8601 date");
            // Read once, so that the moment compared is also the one subtracted. A target equal to
            // it passes and advances by zero.
            const DateTime now = context.Now();
            if (*target < now) throw BadRequest("The clock never goes back");
            context.clock.Advance(*target - now);
        } else {
            throw BadRequest("Give \"advanceSeconds\" or \"now\"");
        }
        // Rolls before replying, so the caller finds the competition and season already matching
        // the new time.
        calendar::RollIfDue(context);
        call.Reply({{"now", ToIso8601(context.Now())}});
    });

    router.Post(R"(/admin/end/(competition|season))", Access::Admin, [&](Call& call) {
        // The route's pattern admits just two words, so anything but competition means season.
        const bool competition = call.Param(1) == "competition";
        context.database.Write([&](Connection& connection) {
            if (competition) {
                calendar::EndCompetitionNow(context, connection);
            } else {
                calendar::EndSeasonNow(context, connection);
            }
        });
        call.Reply(Json::object());
    });
}

}  // namespace sw::backend
