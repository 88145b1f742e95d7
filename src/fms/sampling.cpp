// Reads the host into the samples that the whole cockpit uses. What changes slowly is read on a few phases only.
#include "autoflight/state.h"
#include "cockpit/state.h"
#include "displays/state.h"
#include "fms/executive_steps.h"
#include "fms/magnetic.h"
#include "link/config.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

// A raw reading of 20480 becomes Mach 1.0.
constexpr double kMachPerRawUnit = 3.2 / 65536;
constexpr double kWingsLevelBand = 0.035;  // deg
constexpr double kRadioAltimeterOffsetFt = 5;
// Spreads an hourly fuel flow over 18 runs a second: a flow of 6480 adds 0.1 per run.
constexpr double kRunsPerHour = 3600 * 18;

void SampleSlowValues() {
    host_avionics_master = fsv.avionics_master();
    mag_var_used = fsv.mag_var();
    sampled_utc_hour = fsv.zulu_hour();
    sampled_utc_minute = fsv.zulu_minute();
}

void SampleAutopilotFlags() {
    ap_master_sampled = fsv.ap_master();
    at_arm_sampled = fsv.at_arm();
    heading_hold_sampled = to_int(fsv.heading_hold());
    ap_spd_hold_sampled = fsv.ap_spd_hold();
    althold_sampled = fsv.althold();
    // With simver 10 a raw 256 reads as 1, so that 1 is real time whichever host is connected.
    sim_rate_sampled = fsv.sim_value_336() / (simver == 10 ? 256 : 1);
}

// Runs ahead of the autopilot targets and the wind, which use this run's Mach number and headings.
void SampleMotion() {
    aircraft::lat = fsv.latitude();
    aircraft::lon = fsv.longitude();
    aircraft::hdg = fsv.heading();
    true_heading_sampled = fsv.true_heading();

    const double pitch = fsv.pitch();
    // Taken before pitch_sampled is overwritten; after that the difference would be zero.
    pitch_rate_sampled = pitch - pitch_sampled;
    pitch_sampled = pitch;
    const double bank = fsv.bank_angle();
    bank_angle_sampled = std::abs(bank) < kWingsLevelBand ? 0 : bank;

    vs_sampled = fsv.vs_fpm();
    mach_sampled = fsv.mach() * kMachPerRawUnit;
    ra_ft_sampled = fsv.ra_ft() - kRadioAltimeterOffsetFt;
}

void SampleAutopilotTargets() {
    fd_pitch_sampled = fsv.fd_pitch();
    fd_bank_sampled = fsv.fd_bank();
    ap_vs_sampled = fsv.ap_vs_hold_var();
    heading_bug_sampled = fsv.heading_bug();
    alt_selected_sampled = fsv.alt_selected();

    ap_mach_hold_sampled = fsv.ap_mach_hold();
    ap_mach_bug = fsv.ap_mach_hold_var();
    // In Mach hold the bug is turned into knots by the present ratio of airspeed to Mach: 280 kt
    // at 0.80 with the bug at 0.82 gives 287 kt. Below Mach 0.1 the host's own speed target is
    // used, which also keeps zero out of the division.
    const bool flies_mach = ap_mach_hold_sampled == 1 && mach_sampled >= 0.1;
    ap_spdbug = flies_mach ? aircraft::ias / mach_sampled * ap_mach_bug : fsv.ap_spd_hold_var();
}

void SampleNavReceivers() {
    vor1_obs_sampled = fsv.vor1_obs();
    vor1_needle_sampled = fsv.vor1_needle();
    vor1_bearing_sampled = fsv.vor1_bearing();
    gs1_needle_sampled = fsv.vor1_gs_needle();
    vor2_obs_sampled = fsv.vor2_obs();
    vor2_needle_sampled = fsv.vor2_needle();
    vor2_bearing_sampled = fsv.vor2_bearing();
}

void SampleWind() {
    wind_speed_sampled = fsv.wind_speed();
    wind_dir_sampled = fsv.wind_direction();
    wind_dir_mag = true_to_magnetic(wind_dir_sampled);

    // Both directions are true, so no variation enters. Wind from 090 on heading 360 is all cross
    // wind, positive from the right.
    const double off_the_nose = radians(wind_dir_sampled - true_heading_sampled);
    wind_head_comp = wind_speed_sampled * std::cos(off_the_nose);
    wind_cross_comp = wind_speed_sampled * std::sin(off_the_nose);
    sampled_tas = fms_ground_speed > 25 ? fms_ground_speed + wind_head_comp : 0;

    // The one-in-sixty rule.
    const double drift = sampled_tas == 0 ? 0 : wind_cross_comp / (sampled_tas / 60);
    // With 20 kt from the right at 240 kt the drift is 20 / 4 = 5 degrees, so heading 002 gives
    // track 357.
    trk_mag = fmod_pos(aircraft::hdg - drift, 360);
}

}  // namespace

// Call it before SampleAircraftState, whose wind and speed bug calculations read the ground speed
// and airspeed set here.
void SampleAirData() {
    fms_ground_speed = fsv.gspeed_kt();
    aircraft::ias = fsv.airspeed();
    indicated_altitude = fsv.altitude_indicated();
}

void SampleAircraftState() {
    if (on_phase(0)) SampleSlowValues();
    if (on_phase(0, 8)) SampleAutopilotFlags();
    SampleMotion();
    SampleAutopilotTargets();
    SampleNavReceivers();
    SampleWind();
    if (global_flash_2_ctr == 0) zero_fuel_weight = fsv.payload_weight() + fsv.empty_weight();
    // Adds one run's fuel at each call, so a second call in the same run would count it twice.
    for (int engine = 1; engine <= kEngineCount; ++engine) eicas_fuel_used[engine - 1] += fsv.ff(engine) / kRunsPerHour;
}

void SampleRadios() {
    // Without this power the ADF samples keep their last values, while the DME is still read.
    if (emer_ac_powered) {
        adf_signal_sampled = fsv.adf_signal_strength();
        adf_needle_sampled = fsv.adf_needle();
    }
    dme1_distance_sampled = fsv.dme1_distance();
}

}  // namespace corvane
