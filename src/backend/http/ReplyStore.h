#pragma once

#include <string>

#include <httplib.h>

#include "common/Clock.h"

namespace sw::backend {

class Database;

// The answers to players' changes, kept by the key that the client sent with each (the Idempotency-Key header), so
// that a change sent again after its answer was lost on the way gets that answer again instead of being made twice.
// An answer is kept for a day; a failure of the server's own frees its key, so that the change may be tried again.
class ReplyStore {
public:
    static constexpr const char* kHeader = "Idempotency-Key";
    static constexpr std::size_t kMaxKeyLength = 64;

    ReplyStore(Database& database, Clock& clock) : database(database), clock(clock) {}

    enum class Claim {
        Fresh,     // the key is new: the request runs, and Keep stores its answer
        Answered,  // the response now holds the answer that the key got before
        Running,   // a request of that key is being answered now
    };
    Claim Take(const std::string& playerId, const std::string& key, httplib::Response& response);
    void Keep(const std::string& playerId, const std::string& key, const httplib::Response& response);

private:
    Database& database;
    Clock& clock;
};

}  // namespace sw::backend
