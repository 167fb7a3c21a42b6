#pragma once
// A city's place from the cities table: its latitude, longitude and time zone as the place boxes show them.
#include <optional>
#include <string>

#include "db/Recordset.h"

namespace prayer {

struct CityPlaceTexts {
  std::wstring latitude, longitude, zone;
};

// Looks the city up by its name (blanks around it ignored) through rs on connection; none when it has no row.
std::optional<CityPlaceTexts> CityPlace(db::Recordset& rs, db::Connection& connection, const std::wstring& city);

}  // namespace prayer
