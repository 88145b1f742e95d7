// Top of climb, top of descent, predicted altitudes and speeds, and the distances along the active route.
#pragma once

namespace corvane {

// Places the top of climb and returns its leg; `mode` 1 also looks at the next leg.
int PredictToc(int mode);
// Places the top of descent; `reinit` 1 starts a new descent from the active leg's restriction.
void PredictTod(int reinit);
// Places both and, with `fill` 1, writes the predictions into the legs of FlightPlan.
void predict_route(int cruise_altitude, int fill);
void RouteDistances();
double DistTodToDest();  // NM
void LocateTocTodLegs();

// NM from a point through the legs from the active one to bod_pos.
double DistToBottomOfDescent(double lat, double lon);
// Makes a leg of FlightPlan the VNAV target.
void AimVnavAtLeg(int leg);
// Makes the top of descent the descent path's reference point.
void StartPathAtTopOfDescent();

}  // namespace corvane
