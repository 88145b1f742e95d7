// Positions as degrees, minutes and seconds: "N47:26:58", "W122:04:05".
#pragma once

#include <string>
#include <string_view>

namespace corvane {

// Degrees in; the longitude is positive WEST, so callers negate theirs. Seconds are cut, never rounded.
void FormatDmsLatLon(double lat, double lon_west, std::string& lat_text, std::string& lon_text);

// Unsigned degrees: the hemisphere letters are left to the caller.
void ParseDmsLatLon(std::string_view lat_text, std::string_view lon_text, double& lat, double& lon);

}  // namespace corvane
