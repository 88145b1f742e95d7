// The loops that fly the speed, thrust, VNAV and autoland modes through the host's autopilot.
#pragma once

namespace corvane {

// Speed on pitch, for level change and the VNAV climb.
void ProcessSpdHold();
void ProcessSpdHoldClassic();
// Keeps the levers at the thrust rating.
void ThrustHold();

void set_vnav_spd();
void vnav_info();
void ActivateVnav();
// Sends the take-off climb rate.
void SetToVS();

void ProcessAutoland();

// One pitch step toward the held attitude, in the classic series. Its panels define it.
void step_toward_target_classic();

}  // namespace corvane
