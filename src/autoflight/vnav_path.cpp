// VNAV's target altitude and rate of descent, and its activation after take-off.
#include <algorithm>
#include <cmath>

#include "autoflight/control_loops.h"
#include "autoflight/flight_log.h"
#include "autoflight/performance.h"
#include "autoflight/state.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "link/sim_vars.h"
#include "link/state.h"

namespace corvane {
namespace {

constexpr double min_vnav_ias = 155;                              // kt; any slower, VNAV does not descend
constexpr int kMaxDescentRate = 3000, kCruiseDescentRate = 1800;  // ft/min
constexpr double kActivationHeight = 10;                          // ft

void set_host_altitude(double altitude) {
    if (fsv.alt_selected() != altitude) send_key_event(KeyEvent::AltitudeSet, to_int(altitude));
}

double descent_floor() { return std::max(cross_at_elev, alt_window_val); }

// False, and no change, at the crossing point itself or at rest, where there is no time to go.
bool compute_required_rate() {
    const double minutes = vnav_target_dist / (fms_ground_speed / 60);
    const double rate = (indicated_altitude - cross_at_elev) / minutes;
    if (minutes <= 0 || !std::isfinite(minutes) || !std::isfinite(rate)) return false;
    vnav_req_fpm = rate;
    return true;
}

int descent_vs(int rate) { return aircraft::ias < min_vnav_ias ? 0 : -std::min(rate, kMaxDescentRate); }

// The log mark tells which place in the descent logic wrote the line: 1 the cruise descents, 10 the descent path.
void send_vnav_vs(int log_mark) {
    send_key_event(KeyEvent::VerticalSpeedSet, vnav_set_vs);
    trace("#%d KEY_AP_VS_VAR_SET_ENGLISH - %d", log_mark, vnav_set_vs);
}

// 3 once the rate is worked out, 4 once it has been sent, 5 at the end of each pass.
void trace_rates(int log_mark) {
    trace("#%d vnav_info() vnav_req_fpm=%.0f, vnav_set_vs=%d, vnav_prev_set_vs=%d , ias=%.0f , min_vnav_ias=%.0f\n",
          log_mark, vnav_req_fpm, vnav_set_vs, vnav_prev_set_vs, aircraft::ias, min_vnav_ias);
}

void follow_descent_path() {
    if (init_tod != 1 || indicated_altitude < cross_at_elev) return;
    trace("#1 vnav_info() - gnsxls_tod_reached=%d,init_gnsxls_tod_reached=%d\n", tod, init_tod);
    set_host_altitude(descent_floor());
    if (!compute_required_rate()) return;

    const int rate = to_int(vnav_req_fpm) / 100 * 100;
    trace("#2 vnav_info() vnav_req_fpm=%.0f, vnav_set_vs=%d\n", vnav_req_fpm, rate);
    vnav_set_vs = descent_vs(rate);
    trace_rates(3);
    if (vnav_set_vs != vnav_prev_set_vs && indicated_altitude > alt_selected_sampled + 100) {
        send_vnav_vs(10);
        vnav_prev_set_vs = vnav_set_vs;
        trace_rates(4);
    }
    trace_rates(5);
}

void descend_to_lower_cruise() {
    if (indicated_altitude < std::max<double>(cruise_alt, alt_window_val) + 100) return;
    vnav_set_vs = descent_vs(kCruiseDescentRate);
    send_vnav_vs(1);
}

void descend_early() {
    if (indicated_altitude < cruise_alt + 50) return;
    vnav_req_fpm = kCruiseDescentRate;
    vnav_set_vs = descent_vs(kCruiseDescentRate);
    if (alt_selected_sampled > descent_floor()) set_host_altitude(descent_floor());
    if (vnav_set_vs == vnav_prev_set_vs || indicated_altitude <= alt_selected_sampled) return;
    send_vnav_vs(1);
    vnav_prev_set_vs = vnav_set_vs;
}

}  // namespace

void vnav_info() {
    if (vnav != 1) {
        if (tod == 1 && indicated_altitude >= cross_at_elev) compute_required_rate();  // for the displays
        return;
    }
    if (ra_ft_sampled > kActivationHeight && vnav_armed && !panel_state_latch && ap_master_sampled == 1) ActivateVnav();

    if (toc == 0) {
        set_host_altitude(std::min(alt_window_val, cross_at_elev));
    } else if (tod == 1) {
        follow_descent_path();
    } else if (init_tod == 0) {
        descend_to_lower_cruise();
    } else {
        descend_early();
    }
}

void ActivateVnav() {
    thrust_hold = vnav_set_spd_flag = 0;
    vnav_activate = 1;
    if (ra_ft_sampled >= kActivationHeight && !panel_state_latch) {
        vnav_armed = 0;
        vert_mode = kVertVs;
    }
    trace("ActivateVnav() ------------------\n");
    trace("global_flash_2_ctr = %d\n", global_flash_2_ctr);
    trace("fsv.eng1_throttle_lever_pos() = %.1f\n", fsv.eng1_throttle_lever_pos());
    trace("thr_hold_pos = %.1f\n", thr_hold_pos);
    trace("thrust_hold = %d\n", thrust_hold);
}

void SetToVS() {
    const int rate = CalcTakeoffClimb();
    send_key_event(KeyEvent::VerticalSpeedSet, rate);
    trace("SetToVS()  Vs=%d\n", rate);
    to_vs_set = 1;
}

}  // namespace corvane
