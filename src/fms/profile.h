// The model behind the predictions: climb and descent at a fixed flight-path angle and a reference true airspeed.
#pragma once

namespace corvane {

// Values of gnlu_page that only a stored panel state can bring; they follow the phase of flight.
inline constexpr int kOldClimbPage = 34, kOldCruisePage = 35, kOldDescentPage = 36;

struct Slope {
    double rate;  // ft/min
    double tas;   // kt

    double distance_for(double height_ft) const { return height_ft / rate * (tas / 60); }
    double height_over(double distance_nm) const { return distance_nm / tas * 60 * rate; }
};

Slope ClimbSlope();
Slope DescentSlope();  // renews tod_rod

// The altitude of a leg of FlightPlan; sea level when it has none.
double LegAltitude(int leg);
// No leg up to this one belongs to the descent.
int LastClimbLeg();
// The last leg that lies within the climb's distance. Restrictions up to it bind the climb, later ones the descent.
int LastLegWithinClimb(double climb_distance);

// Writes altitude, speed and Mach into the legs of FlightPlan. Returns the first leg whose restriction holds the climb
// below the cruise altitude, or 0.
int PredictLegs(double climb_distance);

}  // namespace corvane
