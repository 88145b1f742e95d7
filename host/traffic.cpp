// The traffic service. Object 0 is the own aircraft, object n the n-th other one.
#include "host/traffic.h"

#include <algorithm>
#include <span>
#include <utility>

#include "base/text.h"
#include "host/aircraft.h"
#include "host/simconnect.h"
#include "host/world.h"

namespace corvane::host {
namespace {

// Shows the modules the own aircraft and the others as numbered objects with named properties. A
// module turns names into ids, lists the objects within a radius, then reads numbers or texts by
// object and property id. Listing also takes the snapshot of the own aircraft that later reads of
// object 0 use. move_traffic moves the others by one tick per call, and its results show in the
// next read.
constexpr double kMetresPerNm = 1852;
constexpr const char* kOwnId = "OWN";

// Each row sets either number or text and leaves the other null, which is how the two read
// functions refuse a property of the wrong kind.
struct Property {
    const char* name;
    const char* unit;  // the only one in which it can be read
    double (*number)(const OtherAircraft&);
    const std::string OtherAircraft::*text;
};

// A row's index is its property id, and units take their ids from the same rows. PLANE ALTITUDE is
// 2, and so is FEET, while KNOTS is 5.
constexpr Property kProperties[] = {
    {"PLANE LATITUDE", "DEGREES", [](const OtherAircraft& other) { return other.position.lat; }},
    {"PLANE LONGITUDE", "DEGREES", [](const OtherAircraft& other) { return other.position.lon; }},
    {"PLANE ALTITUDE", "FEET", [](const OtherAircraft& other) { return other.altitude; }},
    {"INDICATED ALTITUDE", "FEET", [](const OtherAircraft& other) { return other.altitude; }},
    {"PLANE HEADING DEGREES TRUE", "DEGREES", [](const OtherAircraft& other) { return other.heading; }},
    {"GROUND VELOCITY", "KNOTS", [](const OtherAircraft& other) { return other.speed; }},
    {"AIRSPEED TRUE", "KNOTS", [](const OtherAircraft& other) { return other.speed; }},
    {"VELOCITY WORLD Y", "FEET PER MINUTE", [](const OtherAircraft& other) { return other.vertical_speed; }},
    {"ENG COMBUSTION", "BOOL", [](const OtherAircraft& other) { return other.engine_running ? 1.0 : 0.0; }},
    {"ATC ID", "", nullptr, &OtherAircraft::id},
    {"ATC MODEL", "", nullptr, &OtherAircraft::model},
};

// Stays as it was at the last listing, so object 0 does not move between listings.
OtherAircraft own_when_listed;

// A unit's id is that of the first property that has it.
int32_t find_id(const char* Property::*column, std::string_view name) {
    for (int id = 0; id < std::ssize(kProperties); ++id) {
        if (equal_ignoring_case(kProperties[id].*column, name)) return id;
    }
    // Passed on to a read, this id is refused by the range checks there.
    return -1;
}

const OtherAircraft* find_object(uint32_t object) {
    if (object == 0) return &own_when_listed;
    // Objects count from 1, so object 3 is others[2]. The pointer is good only until the vector
    // changes.
    return object <= traffic.others.size() ? &traffic.others[object - 1] : nullptr;
}

const Property* readable_property(const OtherAircraft* other, int32_t id) {
    if (!other || id < 0 || id >= std::ssize(kProperties)) return nullptr;
    // Compared with exact case, unlike the names in find_id.
    return other->failing_property == kProperties[id].name ? nullptr : &kProperties[id];
}

int32_t list_aircraft(double radius_m, int32_t most, uint32_t* objects) {
    if (traffic.lists_nothing) return 0;
    own_when_listed = own_aircraft();
    // The own aircraft is in the list whatever the radius.
    std::vector<std::pair<double, uint32_t>> near = {{0, 0}};
    for (uint32_t object = 1; object <= traffic.others.size(); ++object) {
        const double metres = distance_nm(own_when_listed.position, find_object(object)->position) * kMetresPerNm;
        if (metres <= radius_m) near.emplace_back(metres, object);
    }
    // Pairs sort by distance, then by object number, so the own aircraft stays first even if
    // another is at distance 0.
    if (traffic.nearest_first) std::ranges::sort(near);
    int32_t count = 0;
    // Cut off after the sort, so a small limit keeps the nearest. Without the sort it keeps those
    // added first. A limit of 0 or less writes nothing.
    for (; count < most && count < std::ssize(near); ++count) objects[count] = near[count].second;
    return count;
}

int32_t read_number(uint32_t object, int32_t id, int32_t unit, int32_t, double* value) {
    const OtherAircraft* other = find_object(object);
    const Property* property = readable_property(other, id);
    if (!property || !property->number || unit < 0 || unit >= std::ssize(kProperties)) return 0;
    // Compares the texts, not the ids: INDICATED ALTITUDE is row 3 but is read with unit id 2,
    // since both rows say FEET. Id 5, KNOTS, fails and leaves the value untouched.
    if (std::string_view(kProperties[unit].unit) != property->unit) return 0;
    *value = property->number(*other);
    return 1;
}

int32_t read_text(uint32_t object, int32_t id, char* buffer, int32_t size, int32_t) {
    const OtherAircraft* other = find_object(object);
    const Property* property = readable_property(other, id);
    if (!property || !property->text || size < 1) return 0;
    // The copy returns how many characters it wrote, which is where the terminator goes. JET in a
    // buffer of 3 becomes JE and still counts as success.
    buffer[(other->*property->text).copy(buffer, size - 1)] = '\0';
    return 1;
}

constexpr TrafficInterface kInterface = {
    .property_id = [](const char* name) { return find_id(&Property::name, name); },
    .unit_id = [](const char* name) { return find_id(&Property::unit, name); },
    .list_aircraft = list_aircraft,
    .read_number = read_number,
    .read_text = read_text,
    .in_special_mode = []() -> int32_t { return traffic.special_mode; },
    .object_name = [](uint32_t object) { return find_object(object) ? find_object(object)->id.c_str() : nullptr; },
};

}  // namespace

const TrafficService kTrafficService = {[](const char* name) {
    // With this flag the service itself is found, but it hands out no interface.
    return std::string_view(name) == TrafficService::kName && !world.failing.traffic_interface ? &kInterface : nullptr;
}};

OtherAircraft own_aircraft() {
    const auto state = [](const char* name) { return aircraft::state(name).value(); };
    // The values follow the order of the fields in OtherAircraft.
    return {kOwnId, own_position(), state("alt"), state("true_heading"), state("gs"), state("vs")};
}

void move_traffic() {
    const bool paused = is_paused();
    for (OtherAircraft& other : traffic.others) {
        // The exchange stands first so that it runs in a paused frame too. Behind the pause test
        // it would be skipped, and the aircraft would lose its first frame of movement after the
        // pause.
        if (std::exchange(other.just_placed, false) || paused) continue;
        // Knots become nautical miles per tick: 360 kt is 0.1 nm a second, divided by the ticks in
        // a second.
        other.position = displaced(other.position, other.heading, other.speed / 3600 / aircraft::kTicksPerSecond);
        // Feet per minute become feet per tick: 1200 ft/min is 20 ft a second before the division
        // by ticks.
        other.altitude += other.vertical_speed / 60 / aircraft::kTicksPerSecond;
    }
}

}  // namespace corvane::host
