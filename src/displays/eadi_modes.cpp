// The EADI's flight-mode annunciations, green when active and white when armed, and the landing-checklist prompt.
#include "autoflight/state.h"
#include "base/text.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "displays/eadi.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "sound/state.h"

namespace corvane {
namespace {

// Picks and paints the texts of the two mode rows and the landing-checklist line. draw_eadi_modes
// shows the autopilot's set when ap_master_sampled is 1, else the director's if it is active, then
// adds the lateral, autothrottle and thrust texts that apply. The selector functions test
// conditions in order of priority and return the first match; an empty text means no mode. Nothing
// is stored here, so each redraw derives the texts afresh from the shared state.
constexpr int kVerticalRow = -125, kLateralRow = -110;
constexpr int kInnerColumn = 80, kOuterColumn = 110;

// The two series use the columns the other way round; a few modes keep theirs in both.
int active_column() { return classic_series ? kOuterColumn : kInnerColumn; }
int armed_column() { return classic_series ? kInnerColumn : kOuterColumn; }

struct Mode {
    const char* text = "";
    // Evaluated whenever a Mode is made without a column, so it follows the series. A mode that
    // keeps its place in both names the column itself, as {"ALN", kInnerColumn} does.
    int column = active_column();
};

void show(const EadiScreen& screen, Color color, int row, Mode mode) {
    screen.text(14, color, mode.column, row, mode.text);
}

bool dual_channel() { return ap1 == 1 && ap2 == 1; }
bool beam_selected() { return app_mode == 1 || loc_mode == 1 || bloc_mode == 1; }
// init_tod counts here even with vnav off, whereas vnav_descent needs both.
bool vnav_flies_speed() { return (vnav == 1 && toc == 0) || init_tod == 1; }
bool vnav_descent() { return vnav == 1 && init_tod == 1; }
bool no_speed_hold() { return ap_spd_hold_sampled == 0 && ap_mach_hold_sampled == 0; }
bool profile_mode() { return vnav == 1 || flch == 1; }
// The range matches the five entries of kRatings in draw_thrust_mode; the two must change
// together.
bool has_thrust_rating() { return trp_n1_mode >= 1 && trp_n1_mode <= 5; }

const char* vnav_speed_text() { return indicated_altitude >= 29500 ? "MACH" : "IAS"; }
const char* selected_speed_text() { return speed_mode_select == kSpeedMach ? "MACH" : "IAS"; }
const char* heading_text() { return hdg_sel_mode == 1 ? "HDG" : "ROLL"; }

// Back course is tested first and hides the other two. The star needs a localizer as well as both
// channels, so a VOR reads VOR1 in either case.
const char* beam_text(bool on_both_channels) {
    if (fsv.ap_bc_hold() != 0) return "BLC1";
    if (!fsv.vor1_is_localizer()) return "VOR1";
    return on_both_channels ? "LOC*" : "LOC1";
}

const char* vertical_armed() {
    if (autoland_mode == kAutolandApproach) return "FLR";
    return app_mode == 1 && gs_capture == 0 ? "GS1" : "";
}

// The order is the priority: with the glide slope captured, GS1 or GS* hides any altitude, pitch
// or speed mode that is also set.
Mode autopilot_vertical() {
    if (autoland_mode >= kAutolandFlare) return {fsv.on_ground() ? "GRND" : "FLR", kInnerColumn};
    if (app_mode == 1 && gs_capture == 1) return {dual_channel() || classic_series ? "GS*" : "GS1"};
    if (alt_alert_band) return {"ACQ"};
    if (ap_pitch_hold) return {"PITCH", kOuterColumn};
    if (flch) return {selected_speed_text()};
    if (vnav_flies_speed()) return {vnav_speed_text()};
    if (vs_hold_mode) return {"VS"};
    return {althold_sampled == 1 ? "ALT" : ""};
}

// Unlike the autopilot's list, this puts flch first and PITCH last, so PITCH appears only when no
// other mode applies.
Mode director_vertical() {
    if (flch) return {selected_speed_text()};
    if (!classic_series && takeoff_mode) return {"TO", kInnerColumn};
    if (vnav_flies_speed()) return {vnav_speed_text(), kInnerColumn};
    if (vs_hold_mode) return {"VS"};
    if (althold_sampled == 1) return {"ALT"};
    return {ap_pitch_hold ? "PITCH" : ""};
}

Mode lateral_active() {
    // Both conditions are needed: above 150 ft the lateral mode in use stays on show even if the
    // flare mode is already set.
    if (autoland_mode >= kAutolandFlare && ra_ft_sampled <= 150) {
        return {fsv.on_ground() ? "ROLL" : "ALN", kInnerColumn};
    }
    if (lnav == 1 && lnav_init_mode == 0) return {classic_series ? "LNAV" : "LNV1"};
    if (fsv.gps_drives_nav1()) return {"GPS1"};
    // Needs loc_capture at 1, while the armed text in draw_eadi_modes needs 0, so a beam is never
    // shown as armed and active together.
    if (beam_selected() && loc_capture == 1) return {beam_text(dual_channel())};
    if (heading_hold_sampled == 1) return {heading_text()};
    return {ap_bank_hold == 1 ? "ROLL" : "", kOuterColumn};
}

int engagement_column() { return classic_series ? -140 : 60; }

void draw_autopilot(const EadiScreen& screen) {
    show(screen, screen.green, kVerticalRow, {"AP", engagement_column()});
    show(screen, screen.white, kVerticalRow, {vertical_armed(), armed_column()});
    show(screen, screen.green, kVerticalRow, autopilot_vertical());
}

void draw_director(const EadiScreen& screen) {
    show(screen, screen.green, classic_series && lite_mode ? kLateralRow : kVerticalRow, {"FD", engagement_column()});
    // lnav_init_mode 1 means armed, in white; at 0, lateral_active shows the same mode in green.
    if (lnav == 1 && lnav_init_mode == 1) {
        show(screen, screen.white, kLateralRow, {"LNV1", kOuterColumn});
    } else if (heading_hold_sampled == 1 && lnav == 0) {
        show(screen, screen.green, kLateralRow, {heading_text()});
    }
    show(screen, screen.green, kVerticalRow, director_vertical());
}

const char* autothrottle_speed_mode() {
    if (ap_spd_hold_sampled == 1) return "IAS";
    if (ap_mach_hold_sampled == 1) return "MACH";
    // With no speed hold, a text appears only in a VNAV descent, and thrust_hold suppresses it.
    return thrust_hold != 1 && vnav_descent() ? vnav_speed_text() : "";
}

void draw_autothrottle(const EadiScreen& screen) {
    // The last case covers VNAV or FLCH flown on a thrust rating with no speed hold; without one
    // of these, A/T is white.
    const bool active = thrust_hold == 1 || ap_spd_hold_sampled == 1 || ap_mach_hold_sampled == 1 ||
                        (no_speed_hold() && profile_mode() && has_thrust_rating());
    show(screen, active ? screen.green : screen.white, kVerticalRow, {"A/T", -140});
    show(screen, screen.green, kVerticalRow, {autothrottle_speed_mode(), -110});
}

void draw_thrust_mode(const EadiScreen& screen) {
    constexpr const char* kRatings[] = {"TO MAX", "TO REDU", "MCT", "CLB MAX", "CLB NRM"};
    if (!has_thrust_rating())
        return show(screen, screen.green, kVerticalRow, {retard_annun == 1 ? "RETARD" : "", -110});
    // The 100 ft margin ends the climb indication just before level-off: with 10000 selected, it
    // holds only below 9900.
    const bool active = (at_arm_sampled == 1 && thrust_hold == 1) ||
                        (profile_mode() && alt_selected_sampled > indicated_altitude + 100);
    const bool take_off = trp_n1_mode <= 2;
    // Ratings 1 and 2 show in white even when not active; 3 to 5 appear only when active.
    if (active || take_off) {
        // The check at the top guarantees a rating of 1 to 5, so the index stays within 0 to 4.
        show(screen, active ? screen.green : screen.white, kVerticalRow, {kRatings[trp_n1_mode - 1], -110});
    }
}

}  // namespace

void draw_eadi_modes(const EadiScreen& screen) {
    if (ap_master_sampled == 1) {
        draw_autopilot(screen);
    } else if (fsv.fd_active()) {
        draw_director(screen);
    }
    if (beam_selected() && loc_capture == 0)
        show(screen, screen.white, kLateralRow, {beam_text(false), armed_column()});
    show(screen, screen.green, kLateralRow, lateral_active());
    if (at_arm_sampled == 1) draw_autothrottle(screen);
    // The rating uses the same place as the autothrottle's speed text. These conditions hold only
    // where autothrottle_speed_mode returns an empty text, so the two never overlap.
    if (!classic_series && no_speed_hold() && !vnav_descent()) draw_thrust_mode(screen);
}

void draw_eadi_checklist(const EadiScreen& screen) {
    constexpr int kComplete = 10;
    const int step = ldg_checklist_mode;
    if (DisplayLdgChkLst != 1 || step < 1 || step > kComplete) return;
    const auto item = [&](int x, int own_step, std::string_view text) {
        // An item is white before its step, yellow at it and green after. At step 5 the gear is
        // green, the flaps yellow and the rest white; at an even step no item is yellow.
        screen.text(10, step == own_step ? screen.yellow : step > own_step ? screen.green : screen.white, x, 130, text);
    };
    screen.text(10, step == kComplete ? screen.green : screen.white, -152, 130, "LDG CHKLST");
    item(-92, 3, "GEAR DOWN");
    item(-40, 5, format("FLAPS %d", landing_flap_select));
    item(10, 7, "ANTI ICE OFF");
    item(75, 9, "LDG LIGHTS ON");
}

}  // namespace corvane
