#pragma once
// A city's place from the cities table: its latitude, longitude and time zone as the place boxes show them.
#include <optional>
#include <string>

#include "db/Recordset.h"
#include "prayer/DayTimes.h"

namespace prayer {

// Looks the city up by its name (blanks around it ignored) through rs on connection; none when it has no row.
std::optional<PlaceTexts> CityPlace(db::Recordset& rs, db::Connection& connection, const std::wstring& city);

}  // namespace prayer
