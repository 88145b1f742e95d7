// What a run of the executive costs in steady cruise on the longest route, and whether it allocates.
#include <cmath>
#include <cstdlib>
#include <map>
#include <new>

#include "autoflight/state.h"
#include "base/text.h"
#include "bench.h"
#include "fms/executive.h"
#include "fms/guidance_state.h"
#include "fms/route.h"
#include "fms/route_edit.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "navdb/great_circle.h"
#include "navdb/state.h"
#include "platform/host.h"

namespace {

long allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

using namespace corvane;

namespace {

// A host that answers tokens from a table, which holds every token before the timing starts.
std::map<Token, double> host;
double lat = 0, lon = 10.2;  // deg
constexpr double kSpeed = 280, kAltitude = 20000;

GaugeServices services{};

void install_host() {
    services.read_token = [](ModuleVar* variable) { variable->value.number = host[variable->token]; };
    services.bind_variable = [](ModuleVar* variable, const char*) { variable->pointer = nullptr; };
    services.evaluate = [](const char*, double* number, int32_t*, const char**) {
        if (number) *number = kAltitude;
        return 1;
    };
    services.send_key_event = [](KeyEvent, uint32_t) {};
    services.look_up_named = [](const char*) -> uint32_t { return 0; };
    services.read_named = [](uint32_t) { return 0.0; };
    services.write_named = [](uint32_t, double) {};
    services.look_up_service = [](const char*) -> const void* { return nullptr; };
    ImportTable.entries[0].services = &services;
}

// One frame: the aircraft moves east along the route, and the executive runs.
void fly_one_tick() {
    gc_point(lat, lon, 90, kSpeed / 3600 / 18, lat, lon);
    host[Token::Latitude] = lat * kRawPerDegreeLatitude;
    host[Token::Longitude] = fmod_pos(lon, 360) * kRawPerDegreeLongitude;
    host[Token::Heading] = host[Token::TrueHeading] = 90;
    host[Token::GroundSpeed] = kSpeed * kRawPerKnotGroundSpeed;
    host[Token::RadioHeight] = kAltitude / kFeetPerMetre;
    host[Token::OnGround] = 0;
    ++host[Token::Tick18];
    ProcessFmsGuidance();
}

}  // namespace

int main() {
    install_host();
    // 201 fixes along the equator, 6 NM apart, between two airports.
    for (int i = 0; i <= max_route_legs; ++i) append_leg(Route::Modified, fix_leg(format("W%03d", i), 0, 10 + 0.1 * i));
    mod_route[0].type = mod_route[max_route_legs].type = "APT";
    DepAptId = mod_route[0].ident, DestAptId = mod_route[max_route_legs].ident;
    fms_fpln_active = kRouteComplete;
    alt_window_val = cruise_alt = kAltitude;
    fly_one_tick();
    stpos = 3;
    FmsExecute();
    CopyActiveToModRoute();
    lnav = 1;

    for (int tick = 0; tick < 18 * 60; ++tick) fly_one_tick();  // settles, and fills the host's table
    const int first_leg = stpos;
    constexpr int kTicks = 18 * 600;
    long allocated = 0;
    const double total = bench::milliseconds(1, [&] {
        allocations = 0;
        for (int tick = 0; tick < kTicks; ++tick) fly_one_tick();
        allocated = allocations;  // before the timing keeps its figure
    });
    bench::report("executive, 200-leg route, mean of a cruise run", total * 1000 / kTicks, 50, "us");
    bench::report("allocations in ten minutes of cruise", allocated, 0, "");
    // Ten minutes at 280 kt pass some eight fixes 6 NM apart; without that the runs measured no sequencing.
    return stpos > first_leg + 5 && flight_plan_last == max_route_legs ? bench::result() : 2;
}
