#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Reading and writing the records that cross the wire, by their Boost.Describe field lists.
//
// Two conventions meet here:
// - game-server records are written with their member names as declared and read ignoring letter case;
// - cloud records (cloud code, remote configuration, cloud save) are read with the names exactly as declared.
// Either way every member is written, enumerations as numbers and dates as ISO 8601 texts in UTC; a member missing from
// the JSON keeps its default and members the record lacks are ignored. A member of the wrong type is refused.
//
// The functions are instantiated in Wire.cpp for every record of this folder and for lists of them.
namespace sw {

// A text that is not the JSON of the record asked for. The message names the member at fault.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The compact JSON text of a record, or of a list of records.
template <class T>
std::string WriteJson(const T& value);

// A record, or list of records, from JSON text, matching member names without regard to letter case.
template <class T>
T ReadGameServerJson(std::string_view text);

// A record, or list of records, from JSON text, matching member names exactly.
template <class T>
T ReadPlainJson(std::string_view text);

// The same on parsed JSON, for code that holds the full JSON header already.
template <class T>
nlohmann::ordered_json ToJson(const T& value);
template <class T>
T FromJson(const nlohmann::ordered_json& json, bool ignoreCase);

}  // namespace sw
