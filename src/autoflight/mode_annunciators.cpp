// Chooses the legend of each classic flight-mode annunciator. The numbers are the 3D cockpit's.
#include "autoflight/mode_annunciators.h"

#include "autoflight/state.h"
#include "classic/state.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

// Each call starts from legends that are all 0 and fills in what the mode flags call for, so
// nothing is carried over from the last call. The vertical mode comes from the autopilot's rules
// or, with that off, the flight director's. The lateral rules then run in either case and may
// overwrite the flight director's lateral legend. All results are written at the end, zeros
// included, which clears old legends.
constexpr int kPitch = 1, kMach = 2, kIas = 3, kVs = 4;     // vertical
constexpr int kRoll = 1, kSteered = 2, kHeadingSelect = 3;  // lateral
constexpr int kArmed = 1, kCaptured = 2;                    // altitude, glideslope, localizer, VOR

constexpr double kVnavMachAltitude = 29500;  // ft
constexpr double kRolloutHeight = 150;       // ft

struct Legends {
    int vertical = 0, lateral = 0, altitude = 0, glideslope = 0, localizer = 0, vor = 0;
};

int level_change_legend() { return speed_mode_select == kSpeedMach ? kMach : kIas; }

void show_vs_and_altitude_holds(Legends& legends) {
    if (vs_hold_mode) legends.vertical = kVs;
    if (althold_sampled == 1) legends.altitude = kCaptured;
}

void show_autopilot_vertical_mode(Legends& legends) {
    // This stands before the autoland return, so an armed glideslope still shows in the later
    // autoland stages, where the vertical legend stays 0.
    if (autoland_mode != kAutolandApproach && app_mode && !gs_capture) legends.glideslope = kArmed;
    if (autoland_mode > kAutolandApproach) return;
    if (app_mode && gs_capture) {
        legends.glideslope = kCaptured;
    } else if (alt_alert_band) {
        return;  // dark while the altitude is being acquired
    } else if (ap_pitch_hold) {
        legends.vertical = kPitch;
    } else if (flch) {
        legends.vertical = level_change_legend();
    } else if ((vnav && !toc) || init_tod) {
        // At exactly 29500 ft the legend is already Mach.
        legends.vertical = indicated_altitude < kVnavMachAltitude ? kIas : kMach;
    } else {
        show_vs_and_altitude_holds(legends);
    }
}

void show_flight_director_modes(Legends& legends) {
    // This lasts only where show_lateral_mode() leaves the lateral legend alone, as on a captured
    // beam. In plain heading hold without a beam, kRoll is replaced there by kSteered.
    if (heading_hold_sampled == 1 && !lnav) legends.lateral = hdg_sel_mode ? kHeadingSelect : kRoll;
    if (ap_pitch_hold) {
        legends.vertical = kPitch;
    } else if (flch) {
        legends.vertical = level_change_legend();
    } else if (!takeoff_mode) {
        show_vs_and_altitude_holds(legends);
    }
}

void show_beam(Legends& legends, int state) { (fsv.vor1_is_localizer() ? legends.localizer : legends.vor) = state; }

void show_lateral_mode(Legends& legends) {
    const bool beam_mode = app_mode || loc_mode;
    // Arming is outside the chain below, so an armed beam shows together with the lateral mode
    // still being flown, such as heading select.
    if (beam_mode && !loc_capture) show_beam(legends, kArmed);
    // Low in the flare this branch ends the chain even in the air, where it changes nothing. Only
    // on the ground does it show roll.
    if (autoland_mode >= kAutolandFlare && ra_ft_sampled <= kRolloutHeight) {
        if (fsv.on_ground()) legends.lateral = kRoll;
    } else if (lnav && !lnav_init_mode) {
        legends.lateral = kSteered;
    } else if (beam_mode && loc_capture) {
        show_beam(legends, kCaptured);
    } else if (heading_hold_sampled == 1) {
        legends.lateral = hdg_sel_mode ? kHeadingSelect : kSteered;
    } else if (ap_bank_hold) {
        legends.lateral = kRoll;
    }
}

}  // namespace

void publish_mode_annunciators() {
    Legends legends;
    if (ap_master_sampled == 1) {
        show_autopilot_vertical_mode(legends);
    } else if (fsv.fd_active()) {
        show_flight_director_modes(legends);
    }
    show_lateral_mode(legends);
    // This comes last because an armed altitude takes precedence over the captured legend set by
    // the vertical rules.
    if (alt_arm_state) legends.altitude = kArmed;

    write_named_var("annun_main_turb", ap_turb_mode);
    write_named_var("annun_main_nav", split_knob_pos);
    write_named_var("annun_main_vertmode", legends.vertical);
    write_named_var("annun_main_latmode", legends.lateral);
    write_named_var("annun_main_alt", legends.altitude);
    write_named_var("annun_main_gsl", legends.glideslope);
    write_named_var("annun_main_loc", legends.localizer);
    write_named_var("annun_main_vor", legends.vor);
}

}  // namespace corvane
