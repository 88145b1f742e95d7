// The executive's run: once per host tick it counts the frame phases, samples the aircraft and drives the guidance.
#include "fms/executive.h"

#include "autoflight/control_loops.h"
#include "autoflight/flight_log.h"
#include "autoflight/modes.h"
#include "autoflight/state.h"
#include "base/text.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "fms/executive_steps.h"
#include "fms/guidance_state.h"
#include "fms/predictions.h"
#include "fms/state.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"

namespace corvane {
namespace {

constexpr int kRunCountLimit = 2500;
constexpr double kWarmUpStep = 0.01;

double last_local_second = 0;

// False when this tick has had its run.
bool BeginTick() {
    // Several gauges may call within one tick. The stored tick lets the first call through and
    // turns the others away, so the counters below advance once per tick.
    const double tick = fsv.tick18();
    if (tick == fms_last_tick) return false;
    fms_last_tick = tick;

    if (fms_run_count < kRunCountLimit) ++fms_run_count;
    // One counter runs 0 to 35, the other 0 to 17. Once settled, global_flash_ctr is 0 when the
    // long counter reads 17 or 35, and 1 when that wraps to 0, because the increment below follows
    // the reset.
    if (++global_flash_2_ctr > 35) global_flash_2_ctr = global_flash_ctr = 0;
    if (++global_flash_ctr > 17) global_flash_ctr = 0;
    return true;
}

// Moving at 2 kt or more pauses the countdown without restarting it. A countdown of 3 needs three
// stationary ticks, and at 0 nothing more happens, so the flag is set once.
void AlignIrs(int& countdown, int& aligned) {
    if (countdown > 0 && fms_ground_speed < 2 && --countdown == 0) aligned = 1;
}

// Each display climbs by 0.01 per tick to its own knob setting. The warm-up ends only when both
// are there, so a knob turned up meanwhile prolongs it.
void WarmUpDisplays() {
    if (efis_warmup != 1) return;
    if (eadi_brightness < pfd_brt_knob) eadi_brightness += kWarmUpStep;
    if (ehsi_brightness < nd_brt_knob) ehsi_brightness += kWarmUpStep;
    if (eadi_brightness >= pfd_brt_knob && ehsi_brightness >= nd_brt_knob) efis_warmup = 0;
}

void CountElapsedTime() {
    if (chrono_state != kChronoRun || ++chrono_seconds < 60) return;
    chrono_seconds = 0;
    if (++chrono_minutes < 60) return;
    chrono_minutes = 0;
    ++chrono_hours;
}

// Any change of the clock counts as one second, so this must be polled more than once a second.
// The longest gap, from phase 12 to phase 0, is 6 ticks.
void CountSeconds() {
    const double second = fsv.lsecond();
    if (second == last_local_second) return;
    last_local_second = second;
    if (apdisc_bar_timer > 0 && --apdisc_bar_timer == 0) set_apdisc_bar(0);
    CountElapsedTime();
}

// At a raised simulation rate the first climb needs more speed corrections than the guidance phases give.
void HoldClimbSpeedAtHighRate() {
    if (vnav == 1 && ap_master_sampled == 1 && sim_rate_sampled >= 2 && init_toc == 0 && on_phase(2, 6, 10, 14))
        ProcessSpdHold();
}

// Sequencing goes first so that measuring and steering work on the leg that is active afterwards.
void GuideAlongRoute() {
    SequenceLegs();
    MeasureActiveLeg();
    SteerLnav();
    RouteDistances();
    DetectTopOfClimbAndDescent();
    vnav_info();
    GuideVnavSpeed();
}

// The gap between 50 and 100 kt keeps the phase from flipping back and forth. A touch-and-go that
// stays at 50 kt or faster is not logged as a landing; a new run above 100 kt after landing starts
// a new entry.
void LogTakeoffAndLanding() {
    const auto utc = [] { return format("%02.0f:%02.0f", sampled_utc_hour, sampled_utc_minute); };
    if (flight_phase == kFlightAirborne) {
        if (fms_ground_speed >= 50 || !fsv.on_ground()) return;
        flight_phase = kFlightLanded;
        landing_time_text = utc();
    } else if (fms_ground_speed > 100) {
        flight_phase = kFlightAirborne;
        takeoff_time_text = utc();
        takeoff_utc_hour = sampled_utc_hour;
        takeoff_utc_minute = sampled_utc_minute;
        landing_time_text.clear();
    }
}

}  // namespace

// Air data is sampled on every call, the rest once per tick. Sampling precedes guidance, and
// supervision follows it, so the mode checks see what guidance did in the same tick.
void ProcessFmsGuidance() {
    SampleAirData();
    if (!BeginTick()) return;
    if (nav_obs_sync_pending == 1) sync_nav_obs();
    SampleAircraftState();
    StepGnsxlsPower();
    AlignIrs(irs1_align_ctr, irs1);
    AlignIrs(irs2_align_ctr, irs2);
    WarmUpDisplays();
    if (on_phase(0, 4, 8, 12)) {
        SampleRadios();
        CountSeconds();
    }

    if (stpos != kNoActiveLeg) {
        DetectFixPassed();
        UpdateSequencingDistance();
        if (wpt_dist < sequencing_dist) NoteFixReached();
    }
    GuideHolds();
    HoldClimbSpeedAtHighRate();
    // The long counter's 0 falls on phase 1, which adds a fourth run to phases 0, 8 and 12 in
    // every second cycle.
    if (stpos != kNoActiveLeg && (on_phase(0, 8, 12) || global_flash_2_ctr == 0)) GuideAlongRoute();

    SuperviseThrustHold();
    if (on_phase(0)) {
        LogTakeoffAndLanding();
        // Until the set-up has restored the panel state, the buttons that engaged the host's autopilot are unknown.
        if (init_done == 1) SuperviseEngagement();
    }
    SuperviseFlightDirector();
    SuperviseAutopilotModes();
    CaptureArmedAltitude();
    PauseOrSlowSimulation();
    if (LogFlightData == 1 && log_file) write_flight_log();
}

}  // namespace corvane
