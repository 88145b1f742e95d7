// The ground-proximity computer's voices: its warnings, and the radio heights of the approach.
#include <cmath>
#include <iterator>

#include "base/table.h"
#include "cockpit/state.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "sound/playback.h"
#include "sound/players.h"

namespace corvane {
namespace {

constexpr std::string_view kPullUp = "Pull Up";
constexpr int kWarningHoldFrames = 54, kLampFrames = 36;
constexpr double kGearDown = 16000;  // of 16384

// Selects the set of warning rules, and also silences the altitude calls.
bool in_initial_climb() { return callout_phase == 1; }

// Here and below: the height in ft, the vertical speed in ft/min, and an empty name for no warning.
std::string_view warning_after_takeoff(double height, double vs) {
    // The lower the aircraft, the less sink is allowed. At 300 ft a sink of 50 ft/min warns; at
    // 600 ft it does not, since that band begins beyond 80.
    const bool sinking = (height < 375 && vs < -40) || (height < 650 && vs < -80) || (height < 1200 && vs < -120) ||
                         (height < 1500 && vs < -240);
    return sinking ? "Don't Sink, Don't Sink" : "";
}

std::string_view warning_in_descent(double height, double vs) {
    // Applies to all that follows: even the gear and flap warnings need a descent of more than 300
    // ft/min.
    if (!(height <= 2450 && vs < -300)) return {};
    // Tested first, as the most urgent. At 400 ft and -2500 ft/min with the gear up, the voice is
    // "Pull Up" and not "Too Low, Gear".
    if (vs < -5000 || (height < 500 && vs < -2000)) return kPullUp;
    // The limit widens above 2000 ft: at -4000 ft/min, 1900 ft gives "Sinkrate" and 2200 ft gives
    // nothing.
    if (height >= 500 && vs < (height <= 2000 ? -3500 : -4250)) return "Sinkrate";
    const double gear = fsv.gear_nose_pos();
    if (height < 1000 && gear < kGearDown) {
        // With the gear up, 400 ft at 180 kt gives "Gear"; 800 ft, or 200 kt at the same height,
        // gives "Terrain".
        return aircraft::ias < 190 && height < 500 ? "Too Low, Gear" : "Too Low, Terrain";
    }
    if (aircraft::ias < 160 && height < 500 && gear > kGearDown && fsv.flaps_angle() < 19) return "Too Low, Flaps";
    return {};
}

// The needle is negative below the beam.
bool below_glideslope(double height) {
    // Speaks only with the localizer needle within 45 either way, and not below the decision
    // height. The permitted deviation shrinks from 117.5 to 98 under 500 ft.
    return height < 1000 && fsv.vor1_is_localizer() && fsv.vor1_glideslope() && std::abs(vor1_needle_sampled) <= 45 &&
           height >= fsv.decision_height() && fsv.vor1_gs_needle() < (height < 500 ? -98 : -117.5);
}

std::string_view choose_warning(double height, double vs) {
    if (in_initial_climb()) return warning_after_takeoff(height, vs);
    const std::string_view warning = warning_in_descent(height, vs);
    // The glideslope comes last, but does not need the 300 ft/min of the descent warnings, so it
    // can also speak in level flight.
    return warning.empty() && below_glideslope(height) ? "Glideslope" : warning;
}

constexpr double kApproachingMinimums = 80;  // ft above the decision height
constexpr double kLowCallsRearm = 1000;      // ft

enum class Datum { Ground, DecisionHeight };
enum class Series { Both, Later, Classic };

struct AltitudeCall {
    const char* file;
    Datum datum;
    double low, high;  // ft above the datum; the ends belong to the window only above the decision height
    // A pointer, so that the setting is read afresh at each check.
    const int* enabled;
    Series series = Series::Both;
    // Also marks the group that ClearCalloutFlags() resets: the rows left at the default.
    double rearm_above = kLowCallsRearm;  // ft
    int hold = 3;                         // frames
};

// In order of precedence.
constexpr AltitudeCall kCalls[] = {
    {"Approaching Decision Height", Datum::DecisionHeight, 0, kApproachingMinimums, &AltCallApprMins, Series::Later},
    {"Minimums", Datum::DecisionHeight, 0, 30, &AltCallMins, Series::Later, kLowCallsRearm, 27},
    {"2500", Datum::Ground, 2490, 2520, &AltCall2500, Series::Both, 3000},
    {"1000", Datum::Ground, 990, 1015, &AltCall1000, Series::Both, 1500},
    {"500", Datum::Ground, 490, 515, &AltCall500},
    {"400", Datum::Ground, 390, 415, &AltCall400},
    {"300", Datum::Ground, 290, 315, &AltCall300},
    {"200", Datum::Ground, 190, 215, &AltCall200, Series::Classic},
    {"100", Datum::Ground, 90, 108, &AltCall100},
    {"60", Datum::Ground, 60, 68, &AltCall60},
    {"50", Datum::Ground, 50, 58, &AltCall50},
    {"40", Datum::Ground, 40, 48, &AltCall40},
    {"30", Datum::Ground, 30, 38, &AltCall30},
    {"20", Datum::Ground, 18, 26, &AltCall20},
    {"10", Datum::Ground, 5, 13, &AltCall10},
};
constexpr int kCallCount = std::size(kCalls);

// Matched to kCalls by index.
Table<int, kCallCount> alt_callout_flags;  // 1 once that call has been made

bool in_window(const AltitudeCall& call, double height) {
    if (call.datum == Datum::Ground) return height > call.low && height < call.high;
    const double decision_height = fsv.decision_height();
    // With a decision height of 200 ft, "Minimums" covers 200 to 230 and "Approaching" 200 to 280.
    // The windows overlap, and the order of the table decides between them.
    return height >= decision_height + call.low && height <= decision_height + call.high;
}

// A high decision height reaches above 1000 ft, where its calls would otherwise start over in every frame.
bool climbed_away_from(const AltitudeCall& call, double height) {
    // With a decision height of 1100 ft, a flag set at 1150 ft survives until the aircraft is
    // above 1180 ft.
    return height > call.rearm_above &&
           (call.datum == Datum::Ground || height > fsv.decision_height() + kApproachingMinimums);
}

// The calls below 1000 ft and those of the decision height.
void ClearCalloutFlags() {
    for (int i = 0; i < kCallCount; ++i) {
        // "2500" and "1000" have limits of their own and are left alone; they come back only after
        // a climb above 3000 or 1500 ft.
        if (kCalls[i].rearm_above == kLowCallsRearm) alt_callout_flags[i] = 0;
    }
}

}  // namespace

// The sequencer waits for gpws_hold to reach 0, so a warning that persists is repeated every 54
// frames. The lamp counts are set even if the voice cannot be loaded.
void play_gpws_sound() {
    const std::string_view warning = choose_warning(ra_ft_sampled, vs_sampled);
    if (warning.empty()) return;
    gpws_hold = kWarningHoldFrames;
    gpws_lamp_count = kLampFrames;
    if (warning == kPullUp) pull_up_lamp_count = kLampFrames;
    play_replacing(g_pDSBufferGpws, warning, volume_of(gpws_sound_level));
}

void play_altitude_callout() {
    // Calls are made only while descending at more than 20 ft/min, so levelling off inside a
    // window is silent.
    if (in_initial_climb() || !(vs_sampled < -20)) return;
    const Series other_series = classic_series ? Series::Later : Series::Classic;
    for (int i = 0; i < kCallCount; ++i) {
        const AltitudeCall& call = kCalls[i];
        // The classic series leaves out both decision-height calls, and the later one leaves out
        // "200".
        if (call.series == other_series || *call.enabled != 1 || alt_callout_flags[i]) continue;
        if (!in_window(call, ra_ft_sampled)) continue;
        // Marked before playing, so a file that fails to load is not tried again in every frame of
        // the window.
        alt_callout_flags[i] = 1;
        alt_callout_hold = call.hold;
        const std::string voice_folder = classic_series ? "Oskel317\\" : "";
        play_replacing(g_pDSBufferAltCallout, voice_folder + call.file, volume_of(gpws_sound_level));
        // One call a frame; the hold then keeps the others waiting.
        return;
    }
}

// Has to run every frame, whether or not calls are heard. Low ground speed covers the landing, and
// the loop covers a go-around.
void rearm_altitude_callouts() {
    if (fms_ground_speed < 30) ClearCalloutFlags();
    for (int i = 0; i < kCallCount; ++i) {
        if (alt_callout_flags[i] && climbed_away_from(kCalls[i], ra_ft_sampled)) alt_callout_flags[i] = 0;
    }
}

}  // namespace corvane
