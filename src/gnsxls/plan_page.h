// The sub-pages of PLAN that stand in files of their own. Each acts on its keys and draws all but the title.
#pragma once

#include "gnsxls/page_kit.h"

namespace corvane::gns {

void run_fuel_status(const Screen& screen);
void draw_trip_plan(const Screen& screen);
void draw_fuel_plan(const Screen& screen);
void draw_fuel_flow(const Screen& screen);
void run_aircraft_weight(const Screen& screen);

void run_departure_runways(const Screen& screen);
void run_arrival_runways(const Screen& screen);

}  // namespace corvane::gns
