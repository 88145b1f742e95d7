// Writes and reads positions as degrees, minutes and seconds.
#include "files/position_text.h"

#include "base/number.h"
#include "base/text.h"

namespace corvane {
namespace {

std::string dms_text(double angle, char positive, char negative) {
    const double size = std::abs(angle);
    const int whole_degrees = to_int(size);
    const double minutes = (size - whole_degrees) * 60;
    const int whole_minutes = to_int(minutes);
    const int seconds = to_int((minutes - whole_minutes) * 60);
    return format("%c%02d:%02d:%02d", angle < 0 ? negative : positive, whole_degrees, whole_minutes, seconds);
}

double dms_angle(std::string_view text, int degree_digits) {
    return parse_int(mid(text, 1, degree_digits)) + parse_int(mid(text, degree_digits + 2, 2)) / 60.0 +
           parse_int(mid(text, degree_digits + 5, 2)) / 3600.0;
}

}  // namespace

void FormatDmsLatLon(double lat, double lon_west, std::string& lat_text, std::string& lon_text) {
    lat_text = dms_text(lat, 'N', 'S');
    lon_text = dms_text(lon_west, 'W', 'E');
}

void ParseDmsLatLon(std::string_view lat_text, std::string_view lon_text, double& lat, double& lon) {
    lat = dms_angle(lat_text, 2);
    // W08:30:00 has its first colon at index 3, W122:04:05 at index 4.
    lon = dms_angle(lon_text, char_at(lon_text, 3) == ':' ? 2 : 3);
}

}  // namespace corvane
