// Just enough of a host for the executive: an aircraft that turns toward its heading bug at 3 degrees a second.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "fms/executive.h"
#include "fms/guidance_state.h"
#include "fms/route_fixture.h"
#include "fms/samples.h"
#include "navdb/great_circle.h"
#include "platform/host.h"

namespace corvane {

// The services are lambdas without captures, so whatever they read or write has to be static. A
// test sets tokens and altitudes, Tick publishes the aircraft and runs the executive, and the
// events sent in return collect in sent. The heading bug closes the loop, because FlyUntil turns
// toward it.
class Flight : public testing::Test {
protected:
    static inline std::map<Token, double> host;
    static inline std::vector<std::pair<KeyEvent, int>> sent;
    static inline void* published = nullptr;
    static inline double altitude = 0;                    // ft
    static inline double window = 0;                      // ft, the autopilot's selected altitude
    static inline double bug = 90;                        // deg magnetic
    double lat = 0, lon = 10, heading = 90, speed = 250;  // heading: deg true
    double variation = 0;                                 // deg, east positive

    Flight() {
        services_.read_token = [](ModuleVar* variable) { variable->value.number = host[variable->token]; };
        services_.bind_variable = [](ModuleVar* variable, const char*) { variable->pointer = published; };
        // Only code containing one of these two texts yields a number; for anything else the
        // caller's value stays as it was, although 1 is still returned.
        services_.evaluate = [](const char* code, double* number, int32_t*, const char**) {
            if (number && contains(code, "INDICATED ALTITUDE")) *number = altitude;
            if (number && contains(code, "ALTITUDE LOCK VAR")) *number = window;
            return 1;
        };
        // A negative value arrives wrapped to unsigned and becomes negative again as the int in
        // sent, so tests can look for -1800 directly.
        services_.send_key_event = [](KeyEvent event, uint32_t value) {
            sent.push_back({event, value});
            if (event == KeyEvent::HeadingBugSet) bug = value;
            if (event == KeyEvent::SimRateDecrease) host[Token::SimulationRate] /= 2;
            if (event == KeyEvent::AutopilotOff) host[Token::ApMaster] = 0;
        };
        services_.look_up_named = [](const char*) -> uint32_t { return 0; };
        services_.read_named = [](uint32_t) { return 0.0; };
        services_.write_named = [](uint32_t, double) {};
        services_.look_up_service = [](const char*) -> const void* { return nullptr; };
        ImportTable.entries[0].services = &services_;
    }

    // Runs the executive with the aircraft held in place.
    void Tick(int count = 1) {
        host[Token::Latitude] = lat * kRawPerDegreeLatitude;
        // West longitudes are published as 0 to 360 degrees: -179.7 goes out as 180.3.
        host[Token::Longitude] = fmod_pos(lon, 360) * kRawPerDegreeLongitude;
        host[Token::TrueHeading] = heading;
        host[Token::Heading] = fmod_pos(heading - variation, 360);
        host[Token::MagVar] = variation;
        host[Token::GroundSpeed] = speed * kRawPerKnotGroundSpeed;
        host[Token::RadioHeight] = altitude / kFeetPerMetre;
        host[Token::OnGround] = altitude == 0;
        while (count--) {
            // The tick count has to move before each call, since the executive does its work only
            // once per tick.
            ++host[Token::Tick18];
            ProcessFmsGuidance();
        }
    }

    template <typename Condition>
    bool FlyUntil(Condition done, int minutes) {
        for (int tick = 0; tick < minutes * 60 * 18 && !done(); ++tick) {
            // The bug is magnetic and the heading true, hence the variation. The remainder picks
            // the shorter way round: from heading 10 to bug 350 it gives -20, a left turn.
            const double turn = std::remainder(bug + variation - heading, 360);
            heading = fmod_pos(heading + std::clamp(turn, -3.0 / 18, 3.0 / 18), 360);
            gc_point(lat, lon, heading, speed / 3600 / 18, lat, lon);
            Tick();
        }
        // Asked once more so that a condition met on the very last tick still counts.
        return done();
    }

    static int Count(KeyEvent event) {
        return std::count_if(sent.begin(), sent.end(), [&](const auto& entry) { return entry.first == event; });
    }

private:
    static inline GaugeServices services_{};
};

}  // namespace corvane
