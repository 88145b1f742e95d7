// Positions on a sphere, for traffic and for the scripts' measurements. Independent of the modules' own navigation.
#pragma once

namespace corvane::host {

struct Position {
    double lat, lon;  // degrees, north and east positive
};

Position own_position();

double distance_nm(Position from, Position to);
double true_bearing(Position from, Position to);
Position displaced(Position from, double true_bearing, double distance_nm);
// Positive right of the great circle.
double cross_track_nm(Position point, Position from, Position to);

}  // namespace corvane::host
