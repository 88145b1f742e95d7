// The flight-data trace, from which a flight can be reviewed afterwards.
#include "autoflight/flight_log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "autoflight/state.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"

namespace corvane {
namespace {

// Writes the flight-data trace to log_file while LogFlightData is 1 and the file is open. On each
// call write_flight_log gives the route table if it is still due, a waypoint just passed, at most
// one row for the vertical mode or autoland, and at most one line for the approach or localizer.
// The rows are built from several trace calls with the newline in the last, so nothing else may
// write to the log between them. The command codes are cleared afterwards, so a code appears in
// the rows of one call only.
bool tracing() { return LogFlightData == 1 && log_file; }

// In thousands of pounds.
double gross_weight() { return (fsv.total_fuel() + zero_fuel_weight) / 1000; }

void write_route_table() {
    // flight_plan_last is itself a valid index, hence the inclusive bound. The leg at stpos is
    // marked with stars.
    for (int i = 0; i <= flight_plan_last; ++i) {
        const RouteLeg& leg = FlightPlan[i];
        trace("%s%d - %7s %3.6f %3.6f Restr=%d,IAS=%.0f, ALT %.0f \n", i == stpos ? "***" : "", i, leg.ident.c_str(),
              leg.lat, leg.lon, leg.Restr, leg.ias, leg.alt);
    }
    // Keeps the table from being repeated on later calls; it is written again once this flag is
    // cleared.
    route_logged = 1;
    trace("%s\n", std::string(85, '-').c_str());
    trace(
        "IAS      ACCEL   SPD_DIFF   PITCH  CMD  MODE    T-IAS   T-MACH  MACH      ALT    THR_POS  VS  SPDHLD_VS, "
        "SPDHLD_FLSH_CTR   VSBG  AP MODE\n");
    trace("%s\n", std::string(86, '-').c_str());
}

void write_passed_waypoint() {
    // Cleared before the leg is looked up, so a pass with no earlier leg is dropped and not
    // retried on every call.
    wpt_passed_flag = 0;
    if (!FlightPlan.has(stpos - 1)) return;
    // stpos has already moved on to the next leg: when it is 4, the waypoint just passed is leg 3.
    const RouteLeg& leg = FlightPlan[stpos - 1];
    trace("*** PASSING WPT [%s] , Restr=%d,R-IAS=%03.0f, R-ALT %.0f \n", leg.ident.c_str(), leg.Restr, leg.ias,
          leg.alt);
}

// What the level-change and VNAV rows share; the caller ends the line.
void write_speed_columns(const char* mode, int counter) {
    // Pitch keeps the host's sign here, positive nose down, whereas the autoland row and the beam
    // lines negate it. The counter is the caller's: spd_hold_cycle for level change,
    // global_flash_ctr for VNAV.
    trace("%-3.2f  %-3.3f  %-3.3f    %-3.2f  %d  %s   [%-3.1f] [%-.3f] (%-.3fM) (%-6.0fFT)  %-3.0f   %-3.0f  ",
          aircraft::ias, t_gsp_diff_avg, spd_hold_error, pitch_sampled, g_vs_chg, mode, target_ias, target_mach,
          mach_sampled, indicated_altitude, fsv.eng1_throttle_lever_pos(), vs_sampled);
    trace("{%3.0f} %d (%4.0f-VSW) AP=%.0f VL_SS=%.0f, ALT_HLD=%.0f ,WS=%.0f,WD=%.0f, HW=%.0f,", spd_hold_vs, counter,
          fsv.ap_vs_hold_var(), fsv.ap_master(), vnav_last_set_spd, fsv.althold(), wind_speed_sampled, wind_dir_mag,
          wind_head_comp);
    trace("FLPS=%.0f,SPDHLD=%.0f,TOCR=%d,FCSRA=%d,FCAR=%.0f,FFA=%d,CLBIAS=%d", fsv.flaps_angle(), fsv.ap_spd_hold(),
          toc, clb_spd_rest_active, ClbAltRest, fms_fpln_active, climb_ias);
}

void write_level_change_row() {
    write_speed_columns("FLCH", spd_hold_cycle);
    trace("\n");
}

void write_vnav_row() {
    write_speed_columns("VNAV", global_flash_ctr);
    trace(",APALT=%.1f,global_flash_ctr=%d,global_flash_2_ctr=%d\n", alt_selected_sampled, global_flash_ctr,
          global_flash_2_ctr);
}

void write_autoland_row() {
    // Pitch and pitch rate are negated so that nose up reads as positive: a sampled -2.5 is
    // printed as 2.5.
    trace("ALND  ALM=%d ALCMD=%d,PCMD=%d IAS=%.0f ,RA=%.0f ,PTH=%.1f , PTH_R = %.2f , VS=%.0f , ", autoland_mode,
          autoland_cmd, autoland_pitch_cmd, aircraft::ias, ra_ft_sampled, -pitch_sampled, -pitch_rate_sampled,
          vs_sampled);
    trace("WS=%.0f,WD=%03.0f ,HW=%.0f,FLPS=%.0f, GRWT=%-3.1f,SPLRS=0 , OnGnd=%d , TRIM=%.6f\n", wind_speed_sampled,
          wind_dir_mag, wind_head_comp, fsv.flaps_angle(), gross_weight(), fsv.on_ground(), fsv.elevator_trim());
}

// What the approach and localizer lines share; the caller ends the line.
void write_beam_columns(const char* mode, const char* gap_before_vsp) {
    const double signal = fsv.vor1_signal();
    // The ident is read only while there is a signal; otherwise the column stays empty.
    const std::string ident = signal > 0 ? read_token_text(Token::Nav1Ident) : "";
    trace("%s  lat=%.6f , lon=%.6f AP=%.0f, APALT=%.0f,APAPP=%.0f,APHDG=%.0f ", mode, aircraft::lat, aircraft::lon,
          fsv.ap_master(), fsv.althold(), fsv.app_hold(), fsv.heading_bug());
    trace("alt=%.0f,hdg=%03.0f,ias=%.0f,pitch=%2.2f ,bank=%2.2f flaps=%.0f.grwt=%.0f, ", indicated_altitude,
          aircraft::hdg, aircraft::ias, -pitch_sampled, bank_angle_sampled, fsv.flaps_angle(), gross_weight());
    trace("vor1_sig=%1.1f, Ident=%s,freq=%.2f,LOC=%d, GS=%d, LocCap=%d,GsCap=%d,%sVSP=%.0f", signal, ident.c_str(),
          fsv.nav1_freq(), fsv.vor1_is_localizer(), fsv.vor1_glideslope(), loc_capture, gs_capture, gap_before_vsp,
          vs_sampled);
    trace(",cdi=%.2f,vdi=%.2f ,VS=%.0f , WS=%.0f,WD=%03.0f ,HW=%.0f , OnGnd=%d", vor1_needle_sampled,
          gs1_needle_sampled, vs_sampled, wind_speed_sampled, wind_dir_mag, wind_head_comp, fsv.on_ground());
}

void write_approach_line() {
    write_beam_columns("APPR", "");
    trace(" ,TRIM=%.6f\n", fsv.elevator_trim());
}

void write_localizer_line() {
    write_beam_columns("LOC", " ");
    trace("\n");
}

}  // namespace

void trace(const char* pattern, ...) {
    // Tested before any formatting, though the caller has already evaluated the arguments.
    if (!tracing()) return;
    // One call writes at most 511 characters. A longer piece would lose its end, newline included,
    // so long rows go out in several calls.
    char text[512] = "";
    va_list values;
    va_start(values, pattern);
    std::vsnprintf(text, sizeof text, pattern, values);
    va_end(values);
    log_file.write(text);
}

void write_flight_log() {
    if (!tracing()) return;
    if (!route_logged) write_route_table();
    if (wpt_passed_flag) write_passed_waypoint();

    // Level change takes precedence over VNAV, and VNAV over autoland. Autoland modes below
    // kAutolandApproach give no row.
    if (flch) {
        write_level_change_row();
    } else if (vnav) {
        write_vnav_row();
    } else if (autoland_mode >= kAutolandApproach) {
        write_autoland_row();
    }

    // Independent of the choice above, so an autoland with app_mode set can log both its own row
    // and an approach line.
    if (app_mode) {
        write_approach_line();
    } else if (loc_mode) {
        write_localizer_line();
    }

    // Each row shows only the codes set since the one before.
    g_vs_chg = autoland_cmd = 0;
}

}  // namespace corvane
