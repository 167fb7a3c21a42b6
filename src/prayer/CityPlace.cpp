#include "prayer/CityPlace.h"

#include <cwchar>

#include "quran/RecordsetText.h"

namespace prayer {
namespace {

// A coordinate or zone as decimal text: 21.4225, 3, -3.5.
std::wstring NumberText(double value) {
  wchar_t buffer[32];
  std::swprintf(buffer, 32, L"%.10g", value);
  return buffer;
}

}  // namespace

std::optional<PlaceTexts> CityPlace(db::Recordset& rs, db::Connection& connection, const std::wstring& city) {
  if (rs.IsOpen()) rs.Close();
  rs.Open(db::Sql(L"SELECT * From azan2 WHERE city_name = ? order by rowid").Bind(quran::Trimmed(city)),
          &connection);
  auto name = rs.Field(L"city_name");
  if (!name || name->IsNull()) return std::nullopt;
  // The table keeps the coordinates in ten-thousandths of a degree.
  auto latitude = rs.Field(L"Latitude"), longitude = rs.Field(L"Longitude"), zone = rs.Field(L"tim");
  if (!latitude || !longitude || !zone) return std::nullopt;
  return PlaceTexts{NumberText(latitude->Real() / 10000), NumberText(longitude->Real() / 10000),
                    NumberText(zone->Real())};
}

}  // namespace prayer
