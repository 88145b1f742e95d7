// Reads the configuration file and the header of the navaid file.
#include "link/config.h"

#include <algorithm>

#include "base/key_value.h"
#include "base/text.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "link/controls.h"
#include "link/state.h"
#include "link/util.h"
#include "platform/files.h"

namespace corvane {
namespace {

constexpr size_t kLongestOptionLine = 299;
constexpr size_t kLongestNavaidLine = 300;
constexpr double kFeetPerNm = 6076;
constexpr double kTasReferenceAltitude = 15000;  // ft

// The targets are template arguments, so each instance is a plain function that fits Option::apply
// and the table needs no pointers to variables of different types. With two targets, both get the
// same number: ClimbIas sets the speed in use and the default to which a new route returns.
template <int&... options>
void set_int(std::string_view value) {
    ((options = parse_int(value)), ...);
}

template <double&... options>
void set_real(std::string_view value) {
    ((options = parse_double(value)), ...);
}

template <std::string& option>
void set_string(std::string_view value) {
    // Copies the text, since `value` is a view into the line being read.
    option = value;
}

template <double& option>
void set_nm_from_feet(std::string_view value) {
    // 3400 in the file becomes about 0.56 NM.
    option = parse_double(value) / kFeetPerNm;
}

// Naming the option shows its switch on the VNAV page, even when it is off.
template <int& option, int& armed>
void set_and_arm(std::string_view value) {
    option = parse_int(value);
    // A later line with the Arm key itself can still set this back to 0, as the lines take effect
    // in file order.
    armed = 1;
}

// "red,green,blue"; a component that is left out keeps its value.
template <uint32_t& color>
void set_color(std::string_view value) {
    // The shift goes 16, 8, 0 for red, green and blue, and a fourth component finds it negative
    // and ends the loop. The top byte, alpha, is not touched: "0,85,175" on an opaque colour gives
    // 0xFF0055AF.
    int shift = 16;
    for (std::string_view component : split(value, ',')) {
        if (shift < 0) break;
        // Held to one byte, because a larger level such as 300 would spill into the neighbouring
        // component.
        const uint32_t level = std::clamp(parse_int(component), 0, 255);
        color = (color & ~(0xFFu << shift)) | level << shift;
        shift -= 8;
    }
}

// Upper case lets "lbs" in the file match the "LBS" that the rest of the program uses. Other text
// is stored without a check.
void set_weight_unit(std::string_view value) { WeightUnit = to_upper(value); }

// Values outside the two known generations go to the nearer one: 8 becomes 9 and 12 becomes 10.
void set_host_generation(std::string_view value) { simver = std::clamp(parse_int(value), 9, 10); }

// The file gives a distance, while PauseAtDistFromDest is a switch, so the number is moved to
// pause_dist_nm and the switch becomes 1. A value of 30 means pause at 30 NM, switched on and
// shown. With 0 the switch is off and pause_dist_nm keeps its former distance.
void set_pause_distance(std::string_view value) {
    PauseAtDistFromDest = parse_int(value);
    if (PauseAtDistFromDest <= 0) return;
    pause_dist_nm = PauseAtDistFromDest;
    PauseAtDistFromDest = ArmPauseAtDistFromDest = 1;
}

void set_tcas_vertical_range(std::string_view value) {
    // The file has feet and the variable hundreds of feet: 14000 becomes 140. Anything under 1000
    // is ignored and the earlier range stays.
    if (const int feet = parse_int(value); feet >= 1000) TcasVertRange = feet / 100;
}

// The value is not read; naming the key is enough to set both units.
void set_irs_aligned(std::string_view) { irs1 = irs2 = 1; }

// One click from the middle position, so that the transponder follows the knob.
void turn_tcas_knob(std::string_view value) {
    tcas_knob = 1;
    tcas_knob_click(parse_int(value) == 1 ? kRightClick : kLeftClick);
}

void set_generator_power(std::string_view value) {
    gen1_online = parse_int(value);
    // External power is selected whatever the value says about the generator.
    power_source = kPowerExternal;
}

struct Option {
    std::string_view key;
    void (*apply)(std::string_view value);
};

// Each row ties a key to the function that applies its text, and a key without a row is ignored.
// The plain setters check no range, so an option that needs limits or a conversion needs a
// function of its own. A new option also needs its variable in config.h, whose initial value is
// the default.
constexpr Option kOptions[] = {
    // Keys that are checked or converted, or that set more than one global
    {"WeightUnit", set_weight_unit},
    {"simver", set_host_generation},
    {"PauseAtTod", set_and_arm<PauseAtTod, ArmPauseAtTod>},
    {"1xAtTod", set_and_arm<one_x_at_tod, Arm1xAtTod>},
    {"PauseAtDistFromDest", set_pause_distance},
    {"TcasVertRange", set_tcas_vertical_range},
    {"ClimbIas", set_int<climb_ias, climb_ias_default>},
    {"ClimbMach", set_real<climb_mach, climb_mach_default>},
    {"CruiseIas", set_int<cruise_ias, cruise_ias_default>},
    {"CruiseMach", set_real<cruise_mach, cruise_mach_default>},
    {"DescentIas", set_int<descent_ias, descent_ias_default>},
    {"DescentMach", set_real<descent_mach, descent_mach_default>},
    {"Irs", set_irs_aligned},
    {"Tcas", turn_tcas_knob},
    {"Gen1Power", set_generator_power},
    {"EADISkyColor", set_color<EADISkyColor>},
    {"EADIGndColor", set_color<EADIGndColor>},
    {"EADITapeColor", set_color<EADITapeColor>},
    {"KvPasSafetyDemoMinRwyDist", set_nm_from_feet<KvPasSafetyDemoMinRwyDist>},
    {"KvPasFASeatedRwyDist", set_nm_from_feet<KvPasFASeatedRwyDist>},

    // Keys that are stored as they are
    {"PanelState", set_string<PanelState>},
    {"DisplayFont", set_string<gnlu_display_font>},
    {"FlightDirectorType", set_int<FlightDirectorType>},
    {"V1", set_int<V1>},
    {"VR", set_int<VR>},
    {"V2", set_int<V2>},
    {"VREF", set_int<VREF>},
    {"ToFlaps", set_int<ToFlaps>},
    {"LdgFlaps", set_int<LdgFlaps>},
    {"ArmPauseAtTod", set_int<ArmPauseAtTod>},
    {"ArmPauseAtDistFromDest", set_int<ArmPauseAtDistFromDest>},
    {"Arm1xAtTod", set_int<Arm1xAtTod>},
    {"TransAlt", set_int<TransAlt>},
    {"LoadPanelStateonAcLoad", set_int<LoadPanelStateonAcLoad>},
    {"SavePanelStateonFlightSave", set_int<SavePanelStateonFlightSave>},
    {"LoadFuelonAircraftLoad", set_int<LoadFuelonAircraftLoad>},
    {"LoadFuelonFlightPlanLoad", set_int<LoadFuelonFlightPlanLoad>},
    {"PlayAnnouncements", set_int<PlayAnnouncements>},
    {"LogFlightData", set_int<LogFlightData>},
    {"LiteMode", set_int<lite_mode>},
    {"AutoLandApDiscSpd", set_int<AutoLandApDiscSpd>},
    {"ExtPwrAvailWithApuOn", set_int<ExtPwrAvailWithApuOn>},
    {"AltCallApprMins", set_int<AltCallApprMins>},
    {"AltCallMins", set_int<AltCallMins>},
    {"AltCall10", set_int<AltCall10>},
    {"AltCall20", set_int<AltCall20>},
    {"AltCall30", set_int<AltCall30>},
    {"AltCall40", set_int<AltCall40>},
    {"AltCall50", set_int<AltCall50>},
    {"AltCall60", set_int<AltCall60>},
    {"AltCall100", set_int<AltCall100>},
    {"AltCall200", set_int<AltCall200>},
    {"AltCall300", set_int<AltCall300>},
    {"AltCall400", set_int<AltCall400>},
    {"AltCall500", set_int<AltCall500>},
    {"AltCall1000", set_int<AltCall1000>},
    {"AltCall2500", set_int<AltCall2500>},
    {"ActLnavWoIntHdg", set_int<ActLnavWoIntHdg>},
    {"DisplayLdgChkLst", set_int<DisplayLdgChkLst>},
    {"FmcDispDragReqMsg", set_int<FmcDispDragReqMsg>},
    {"DisplayExtRwy", set_int<DisplayExtRwy>},
    {"ShowExtDestCtrlineRwyId", set_int<ShowExtDestCtrlineRwyId>},
    {"AutoCalcToVSpeeds", set_int<AutoCalcToVSpeeds>},
    {"LdgCheckList", set_int<LdgCheckList>},
    {"DisplayDescentArc", set_int<DisplayDescentArc>},
    {"IrsAlignSecs", set_int<IrsAlignSecs>},
    {"EadiRefreshRate", set_int<EadiRefreshRate>},
    {"FmsRefreshRate", set_int<FmsRefreshRate>},
    {"EhsiRefreshRate", set_int<EhsiRefreshRate>},
    {"PedRefreshRate", set_int<PedRefreshRate>},
    {"ShowPushBackTruck", set_int<ShowPushBackTruck>},
    {"PlayCockpitSounds", set_int<PlayCockpitSounds>},
    {"PlayEventSounds", set_int<PlayEventSounds>},
    {"PlayGpwsSounds", set_int<PlayGpwsSounds>},
    {"PlayCoolingSounds", set_int<PlayCoolingSounds>},
    {"PlayGearDragSounds", set_int<PlayGearDragSounds>},
    {"PlayWarningSounds", set_int<PlayWarningSounds>},
    {"PlayTakeoffCalloutSounds", set_int<PlayTakeoffCalloutSounds>},
    {"PlaySpoilersSounds", set_int<PlaySpoilersSounds>},
    {"SetTakeoffTrimOnACLoad", set_int<SetTakeoffTrimOnACLoad>},
    {"DefaultVerticalSpeed", set_int<DefaultVerticalSpeed>},
    {"ehsi_crs_mode", set_int<ehsi_crs_mode>},
    {"dynamic_lighting", set_int<dynamic_lighting>},
    {"tcas_knob", set_int<tcas_knob>},
    {"SetHdgBugToAcHdgOnButtonPress", set_int<SetHdgBugToAcHdgOnButtonPress>},
    {"FullThrottleLockThrustMode", set_int<FullThrottleLockThrustMode>},
    {"CRTDisplay", set_int<CRTDisplay>},
    {"AsiPopupIdent", set_int<AsiPopupIdent>},
    {"VsiPopupIdent", set_int<VsiPopupIdent>},
    {"RdmiPopupIdent", set_int<RdmiPopupIdent>},
    {"EadiPopupIdent", set_int<EadiPopupIdent>},
    {"AltPopupIdent", set_int<AltPopupIdent>},
    {"EhsiPopupIdent", set_int<EhsiPopupIdent>},
    {"BankHoldInhibit", set_int<BankHoldInhibit>},
    {"PitchHoldInhibit", set_int<PitchHoldInhibit>},
    {"PlayKVPASOutsideCockpit", set_int<PlayKVPASOutsideCockpit>},
    {"PlayGPWSOutsideCockpit", set_int<PlayGPWSOutsideCockpit>},
    {"PlayAltCalloutsOutsideCockpit", set_int<PlayAltCalloutsOutsideCockpit>},
    {"IasHoldMinIasEngage", set_int<IasHoldMinIasEngage>},
    {"IasHoldMaxIasEngage", set_int<IasHoldMaxIasEngage>},
    {"FmsAlwaysOn", set_int<FmsAlwaysOn>},
    {"ClbAltRest", set_real<ClbAltRest>},
    {"ClbSpdRest", set_real<ClbSpdRest>},
    {"DescAltRest", set_real<DescAltRest>},
    {"DescSpdRest", set_real<DescSpdRest>},
    {"climb_fpa", set_real<climb_fpa>},
    {"descent_fpa", set_real<descent_fpa>},
    {"app_pitch_max", set_real<app_pitch_max>},
    {"app_pitch_min", set_real<app_pitch_min>},
    {"app_flare_radio_height", set_real<app_flare_radio_height>},
    {"app_thrust_idle_alt", set_real<app_thrust_idle_alt>},
};

void apply_option_line(std::string_view line) {
    // Only a semicolon in the first column makes a comment; one further along stays part of the
    // text.
    if (line.starts_with(';')) return;
    const auto [key, value] = split_key_value(line);
    for (const Option& option : kOptions) {
        // Case does not matter in a key. When a key is repeated in the file, the last line wins,
        // except where its function ignores the value.
        if (equal_ignoring_case(key, option.key)) option.apply(value);
    }
    // Worked out again after each option line, so the true airspeeds follow the indicated ones
    // wherever those keys stand in the file. If the file has no option lines at all, the defaults
    // in config.h remain.
    climb_tas_ref = IasToTas(climb_ias, kTasReferenceAltitude);
    descent_tas_ref = IasToTas(descent_ias, kTasReferenceAltitude);
}

void read_options() {
    LineReader file(base_folder + "\\Tessivar\\KV317.cfg");
    // A file that cannot be opened makes the condition false at once, and every option keeps its
    // default.
    for (std::string_view line; file && file.next(line);) {
        // A line over the limit is handled in pieces, each as an option line of its own with its
        // own key.
        for (std::string_view piece : line_pieces(line, kLongestOptionLine)) apply_option_line(piece);
    }
}

// The header reads ";AIRAC Cycle : 1901 (27-DEC-2018 - 24-JAN-2019)". False for any other line.
bool take_navdata_header(std::string_view line) {
    constexpr std::string_view kBlanks = " \t\r";
    // Takes the first word off `line`, so the words counted below start at "Cycle": 0 "Cycle", 1
    // the colon, 2 the cycle number, 3 the start date, 4 the dash, 5 the end date.
    if (!equal_ignoring_case(next_token(line, kBlanks), ";AIRAC")) return false;
    std::vector<std::string_view> words = tokens(line, kBlanks);
    // Pads a short header with empty words, so that indexes 2, 3 and 5 exist whatever the line
    // holds.
    words.resize(6);
    const std::string_view cycle = words[2], start = words[3], end = words[5];

    navdata_cycle = "AIRAC " + std::string(cycle);
    // The start date still has its opening bracket, so its day is at 1 and its month at 4, against
    // 0 and 3 in the end date. The example gives "DEC27JAN24/19", with the year taken from the end
    // date. Dates too short for these positions leave the text as it was, though the cycle is
    // already stored.
    if (length(start) >= 7 && length(end) >= 9) {
        navdata_active_dates =
            mid(start, 4, 3) + mid(start, 1, 2) + mid(end, 3, 3) + left(end, 2) + "/" + mid(end, 9, 2);
    }
    return true;
}

void read_navdata_header() {
    LineReader file(base_folder + "\\Tessivar\\Navdata\\navs.txt");
    for (std::string_view line; file && file.next(line);) {
        // Stops at the first header found, so the navaids after it are not read here. Without a
        // header the whole file is gone through and both texts stay empty.
        if (take_navdata_header(line.substr(0, kLongestNavaidLine))) return;
    }
}

}  // namespace

void ReadConfigFile() {
    read_options();
    read_navdata_header();
    // Set even when neither file could be opened: it tells that the attempt is over, not that
    // options were found.
    config_read = 1;
}

}  // namespace corvane
