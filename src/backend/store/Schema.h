#pragma once

namespace sw::backend {

class Connection;

// Creates the tables and indexes that are missing. Dates are stored as ticks (common/DateTime.h).
void CreateSchema(Connection& connection);

}  // namespace sw::backend
