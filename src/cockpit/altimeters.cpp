// The main altimeter with its bug and altitude alert, and the standby altimeter with the standby airspeed pointer.
#include <algorithm>
#include <cmath>

#include "cockpit/control.h"
#include "cockpit/main_panel_controls.h"
#include "cockpit/state.h"
#include "fms/samples.h"
#include "link/config.h"
#include "link/gauges.h"
#include "link/sim_vars.h"

namespace corvane {

using namespace element;

namespace {

// Builds the main and the standby altimeter as lists of elements, fed by functions that turn a
// token's value into a drum digit or a pointer angle. The digit functions nest: a higher drum asks
// the one below how far it has turned, so a carry ripples up from the tens. Where a reading passes
// through fed_by, it becomes 0 while the gauge's bus is dead. The main gauge's callback refreshes
// indicated_altitude, then steps the altitude alert, then applies the show rules, because the
// later steps read the fresh altitude.
constexpr int kAltimeterWindow = 5016;
constexpr int kHighestReading = 99999;  // ft
constexpr Box kFace{0, 0, 218, 202}, kDial{14, 4, 190, 190};
constexpr NeedleScale kThousandFeetATurn{-1000, 1000, -360, 360};

// The states run in a ring: Armed turns to Alerting at 300 to 900 ft from the selected altitude,
// Alerting to Captured inside 300 ft, and Captured back to Armed beyond 1000 ft. The gap between
// 900 and 1000 keeps a small wander from sounding the alert again.
enum class AltAlert { Armed, Alerting, Captured };

AltAlert alt_alert_state = AltAlert::Armed;
int altimeter_bug_ft = 0;
double standby_ten_thousands = 0;  // this drum stays where it is when the power fails

double setting_inches() { return fsv.altimeter_setting_mb() * 29.92 / 1013.25; }

// The event takes sixteenths of a hectopascal, so one knob step of 0.01 inch is about 5.4 units
// and survives the cut to a whole number.
void send_setting(double inches) {
    constexpr double kHectopascalsPerInch = 33.8637526;
    send_key_event(KeyEvent::AltimeterSet, to_int(inches * kHectopascalsPerInch * 16));
}

// Digits are cut from whole numbers: as binary fractions, 29.90 and 2300 / 1000 fall just short.
int digit(int number, int place) { return std::abs(number) / place % 10; }
// Adding 0.5 rounds to the nearest hundredth before the digit is cut: 29.92 becomes 2992, and
// place 10 gives 299 % 10 = 9.
int inch_digit(double inches, int place) { return digit(to_int(inches * 100 + 0.5), place); }

// A drum turns with the last tenth of the drum below it.
double rolled(double feet, int place, double lower_drum) {
    // At 1995 ft the tens drum stands at 9.5, so the hundreds drum gets 9 + 0.5 and the thousands
    // drum, fed with that 9.5, gets 1.5. At 1990 ft the tens drum is exactly 9 and nothing above
    // it moves.
    return digit(to_int(feet), place) + (lower_drum > 9 ? lower_drum - std::trunc(lower_drum) : 0);
}

double tens_drum(double feet) { return feet > kHighestReading ? 9 : std::fmod(std::abs(feet), 100) / 10; }
// The test is >= here but > for the tens: at exactly 99999 the tens drum still reads 9.9, which
// would otherwise push this drum past 9.
double hundreds_drum(double feet) { return feet >= kHighestReading ? 9 : rolled(feet, 100, tens_drum(feet)); }

double thousands_drum(double feet) {
    // The sign is dropped by the two lower drums, while this one rests at 0 under the below_zero
    // image.
    if (feet < 0) return 0;
    return feet > kHighestReading ? 9 : rolled(feet, 1000, hundreds_drum(feet));
}

double ten_thousands_drum(double feet) {
    if (feet < 0) return 0;
    return feet >= kHighestReading ? 9 : rolled(feet, 10000, thousands_drum(feet));
}

double main_ten_thousands_drum(double feet) {
    // Without power the drum shows 0, except that a reading at or above the highest one holds it
    // at 9.
    return ess_ac_powered || feet >= kHighestReading ? ten_thousands_drum(feet) : 0;
}

double standby_ten_thousands_drum(double feet) {
    // The stored digit moves only when this function runs with power on, and it is 0 until the
    // first such call.
    if (emer_dc_powered) standby_ten_thousands = ten_thousands_drum(feet);
    return standby_ten_thousands;
}

// Degrees.
double standby_airspeed_pointer() {
    const double kt = std::min(365.0, fsv.airspeed());
    if (kt < 30 || !emer_dc_powered) return 0;
    // The straight pieces meet at their ends: 60 kt gives 7.2, 100 gives 44.8, 200 gives 137.5 and
    // 250 gives 192.5. Thus 150 kt is 50 * 0.927 + 44.8 = 91.15 degrees. Speeds above 365 kt stop
    // at 247.125.
    if (kt <= 60) return kt * 0.12;
    if (kt <= 100) return (kt - 60) * 0.94 + 7.2;
    if (kt <= 200) return (kt - 100) * 0.927 + 44.8;
    if (kt <= 250) return (kt - 200) * 1.1 + 137.5;
    return (kt - 250) * 0.475 + 192.5;
}

// From the value of an element's token to what the element shows.
using Reading = std::function<double(double)>;

Reading fed_by(const int& bus, Reading reading) {
    // The bus is held by reference so that its present state counts at each evaluation; it must
    // therefore outlive the gauge definition.
    return [&bus, reading = std::move(reading)](double source) { return bus ? reading(source) : 0; };
}

ElementRule from_source(Reading reading) {
    return [reading = std::move(reading)](Element& element) { return reading(element.source.value.number); };
}

ElementDef drum(const char* name, Point corner, Token token, Reading reading) {
    ElementDef def = moving_image(name, {corner.x, corner.y, 26, 26}, {}, {}).reading(token);
    def.y = from_source(std::move(reading));
    return def;
}

ElementDef altitude_drum(const char* name, int column, Reading reading) {
    return drum(name, {57 + 26 * column, 52}, Token::IndicatedAltitude, std::move(reading));
}

ElementDef hectopascal_drum(const char* name, int column, int place, const int& bus) {
    return drum(name, {57 + 26 * column, 112}, Token::AltimeterSetting,
                fed_by(bus, [place](double hpa) { return digit(to_int(hpa), place); }));
}

// `place` counts in hundredths of an inch.
ElementDef inch_drum(const char* name, int column, int place, const int& bus) {
    return drum(name, {57 + 26 * column, 140}, Token::AltimeterSettingInHg,
                fed_by(bus, [place](double inches) { return inch_digit(inches, place); }));
}

ElementDef altitude_pointer(const int& bus) {
    // The remainder keeps its sign, so -250 ft turns the pointer to -90 degrees; this is why the
    // scale starts at -1000.
    const Reading within_thousand = [](double feet) { return std::fmod(feet, 1000); };
    return needle("altitude", kDial, kThousandFeetATurn, from_source(fed_by(bus, within_thousand)))
        .reading(Token::IndicatedAltitude);
}

void watch_selected_altitude() {
    const double feet_off = std::abs(indicated_altitude - alt_selected_sampled);
    // Only an armed alert can start, and the sound is requested once, on this change. An altitude
    // that jumps from beyond 900 ft to inside 300 ft between two passes raises no alert.
    if (alt_alert_state == AltAlert::Armed && feet_off >= 300 && feet_off <= 900) {
        alt_alert_state = AltAlert::Alerting;
        pending_panel_sound = PanelSoundCode::AltAlert;
    } else if (alt_alert_state == AltAlert::Alerting && feet_off < 300) {
        alt_alert_state = AltAlert::Captured;
    } else if (alt_alert_state == AltAlert::Captured && feet_off > 1000) {
        alt_alert_state = AltAlert::Armed;
    }
}

void serve_altimeter(GaugeHeader& gauge, GaugeService service) {
    constexpr double kAlertFloorFt = 200;
    if (service != GaugeService::PreDraw || global_flash_ctr % 3 != 0) return;
    indicated_altitude = fsv.altitude_indicated();
    // At or below the floor the alert state is frozen, so a lamp already lit stays lit.
    if (ra_ft_sampled > kAlertFloorFt) watch_selected_altitude();
    apply_show_rules(gauge);
}

}  // namespace

void kv_baro_dec() { send_setting(std::max(27.99, setting_inches() - 0.01)); }
void kv_baro_inc() { send_setting(std::min(32.01, setting_inches() + 0.01)); }

void altimeter_bug_click(int click) {
    constexpr int kStep = 10;
    if (click == kLeftClick && altimeter_bug_ft >= kStep) altimeter_bug_ft -= kStep;
    // The bug starts at 0 and moves in tens, so it cannot go below 0, and the last step up is from
    // 99990 to 100000.
    if (click == kRightClick && altimeter_bug_ft <= kHighestReading) altimeter_bug_ft += kStep;
}

GaugeDef altimeter_gauge() {
    // It is static because the drum's rule keeps a reference to it after this function has
    // returned. With it, the first inch digit stays in view when the bus dies.
    static constexpr int kAlwaysPowered = 1;
    const int& bus = ess_ac_powered;
    const auto turn_baro_knob = [](int click) { click == kLeftClick ? kv_baro_dec() : kv_baro_inc(); };
    return {
        .name = "ALTIMETER",
        .width_mm = 312,
        .size = {kFace.width, kFace.height},
        .elements =
            {
                image("background", kFace),
                altitude_drum("ft_10", 3, fed_by(bus, tens_drum)),
                altitude_drum("ft_100", 2, fed_by(bus, hundreds_drum)),
                altitude_drum("ft_1000", 1, fed_by(bus, thousands_drum)),
                altitude_drum("ft_10000", 0, main_ten_thousands_drum),
                image("below_zero", {57, 52, 52, 26}, [] { return indicated_altitude < 0; }),
                hectopascal_drum("hpa_1", 3, 1, bus),
                hectopascal_drum("hpa_10", 2, 10, bus),
                hectopascal_drum("hpa_100", 1, 100, bus),
                hectopascal_drum("hpa_1000", 0, 1000, bus),
                inch_drum("inch_hundredths", 3, 1, bus),
                inch_drum("inch_tenths", 2, 10, bus),
                inch_drum("inch_1", 1, 100, bus),
                inch_drum("inch_10", 0, 1000, kAlwaysPowered),
                filler(),
                altitude_pointer(bus),
                needle("bug", kDial, kThousandFeetATurn, [] { return ess_ac_powered ? altimeter_bug_ft % 1000 : 0; })
                    .colored(kAmber),
                image("bezel", kFace),
                lamp("alt_alert", {186, 2, 30, 24}, kAmber, [] { return alt_alert_state == AltAlert::Alerting; }),
                lamp("off_flag", {84, 24, 50, 22}, kRed, [] { return !ess_ac_powered; }),
            },
        .areas =
            {
                area::repeating(area::control("kv_baro", {0, 166, 36, 36}, turn_baro_knob)),
                area::repeating(area::control("altimeter_bug", {182, 166, 36, 36}, altimeter_bug_click)),
                area::popup("popup", {96, 80, 80, 80}, [] { return AltPopupIdent ? AltPopupIdent : kAltimeterWindow; }),
            },
        .callback = serve_altimeter,
    };
}

GaugeDef stby_altimeter_gauge() {
    const int& bus = emer_dc_powered;
    // There are no tens or hundreds drums here; the pointer alone shows the part below 1000 ft.
    // The airspeed scale maps 0 to 360 onto itself because its rule already returns degrees.
    return {
        .name = "STBY_ALTIMETER",
        .width_mm = 312,
        .size = {kFace.width, kFace.height},
        .elements =
            {
                image("background", kFace),
                altitude_drum("ft_1000", 1, fed_by(bus, thousands_drum)),
                altitude_drum("ft_10000", 0, standby_ten_thousands_drum),
                hectopascal_drum("hpa_1", 3, 1, bus),
                hectopascal_drum("hpa_10", 2, 10, bus),
                hectopascal_drum("hpa_100", 1, 100, bus),
                hectopascal_drum("hpa_1000", 0, 1000, bus),
                inch_drum("inch_hundredths", 3, 1, bus),
                inch_drum("inch_tenths", 2, 10, bus),
                inch_drum("inch_1", 1, 100, bus),
                inch_drum("inch_10", 0, 1000, bus),
                needle("airspeed", kDial, {0, 360, 0, 360}, standby_airspeed_pointer).colored(kAmber),
                filler(),
                altitude_pointer(bus),
            },
    };
}

}  // namespace corvane
