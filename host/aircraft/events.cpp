// What each key event does to the aircraft. Events that are in no table (map keys, ident audio, saving a flight) change
// nothing that a gauge can read.
#include "model.h"
#include "platform/key_events.h"

namespace corvane::host::aircraft {
namespace {

using enum KeyEvent;

Autopilot& ap = ac.ap;

constexpr double kTrimRange = 0.35, kTrimStep = 0.005;  // radians
constexpr int kLockAilerons = 0x02, kLockThrottles = 0x08;
// Stands in the empty cells of the tables. act_on() turns this event away, or it would match each
// row with a blank cell.
constexpr KeyEvent kNone{};

// The state is 0 or 1 in a double. Events left out of a row are kNone and match nothing.
struct Switch {
    double* state;
    KeyEvent on, off, toggle, set;
};

// One state may have several rows, but a toggling event must stand in just one of them, or it
// would flip the state twice and change nothing. SpeedTargetInKnots serves as a plain off event
// for Mach hold.
const Switch kSwitches[] = {
    {&ap.master, AutopilotOn, AutopilotOff, AutopilotToggle},
    {&ap.flight_director, kNone, kNone, FlightDirectorToggle},
    {&ap.autothrottle, kNone, kNone, AutothrottleArmToggle},
    {&ap.yaw_damper, YawDamperOn, YawDamperOff},
    {&ap.gps_drives_nav1, kNone, kNone, GpsDrivesNav1Toggle},
    {&ap.heading_hold, HeadingHoldOn, HeadingHoldOff, HeadingHoldToggle},
    {&ap.heading_hold, kNone, kNone, PanelHeadingHoldToggle},
    {&ap.altitude_hold, AltitudeHoldOn, AltitudeHoldOff, AltitudeHoldToggle},
    {&ap.altitude_hold, kNone, kNone, PanelAltitudeHoldToggle},
    {&ap.attitude_hold, AttitudeHoldOn, AttitudeHoldOff},
    {&ap.nav1_hold, Nav1HoldOn, Nav1HoldOff},
    {&ap.localizer_hold, LocalizerHoldOn, LocalizerHoldOff},
    {&ap.approach_hold, ApproachHoldOn, ApproachHoldOff, ApproachHoldToggle},
    {&ap.back_course_hold, BackCourseHoldOn, BackCourseHoldOff},
    {&ap.speed_hold, AirspeedHoldOn, AirspeedHoldOff, AirspeedHoldToggle},
    {&ap.mach_hold, MachHoldOn, MachHoldOff, MachHoldToggle},
    {&ap.mach_hold, kNone, SpeedTargetInKnots},
    {&ac.paused, PauseOn},
    {&ac.gear_handle, GearDown, GearUp},
    {&ac.spoiler_handle, SpoilersOn, SpoilersOff},
    {&ac.parking_brake, kNone, kNone, ParkingBrakeToggle},
    {&ac.battery, kNone, kNone, MasterBatteryToggle},
    {&ac.alternator, kNone, kNone, MasterAlternatorToggle},
    {&ac.avionics, kNone, kNone, AvionicsMasterToggle},
    {&ac.pitot_heat, PitotHeatOn, PitotHeatOff},
    {&ac.wing_anti_ice, WingAntiIceOn, WingAntiIceOff},
    {&ac.structural_deice, kNone, kNone, StructuralDeiceToggle},
    {&ac.lights.strobe, StrobesOn, StrobesOff, StrobesToggle, StrobesSet},
    {&ac.lights.panel, PanelLightsOn, PanelLightsOff, PanelLightsToggle, PanelLightsSet},
    {&ac.lights.landing, LandingLightsOn, LandingLightsOff, LandingLightsToggle},
    {&ac.lights.taxi, kNone, kNone, TaxiLightsToggle},
    {&ac.lights.beacon, kNone, kNone, BeaconLightsToggle},
    {&ac.lights.logo, kNone, kNone, LogoLightsToggle},
    {&ac.lights.wing, kNone, kNone, WingLightsToggle},
    {&ac.lights.nav, kNone, kNone, NavLightsToggle},
    {&ac.lights.cabin, kNone, kNone, CabinLightsToggle},
    {&ac.lights.cabin, kNone, kNone, RecognitionLightsToggle},
    {&ac.marker_audio, kNone, kNone, MarkerAudioToggle},
    {&ac.adf2_audio, kNone, kNone, Adf2IdentToggle},
    {&ac.com2_transmits, Com2TransmitSelect, Com1TransmitSelect},
};

// A value that is stepped, or set to the event's value times `unit`. Limits of 0 and 360 wrap.
struct Knob {
    double* value;
    double low, high;
    KeyEvent increase, decrease;
    double step;
    KeyEvent set;
    double unit = 1;
};

// Rows with a step of 0 can only be set. The units at work: 16212 to AltimeterSet is 16212 / 16 =
// 1013.25, and 82 to MachSet is 0.82. The elevator trim steps also reach turn_pitch_wheel()
// through act_on_single().
const Knob kKnobs[] = {
    {&ap.heading_bug, 0, 360, HeadingBugIncrease, HeadingBugDecrease, 1, HeadingBugSet},
    {&ap.altitude_target, -2000, 99000, AltitudeIncrease, AltitudeDecrease, 100, AltitudeSet},
    {&ap.vs_target, -9900, 9900, VerticalSpeedIncrease, VerticalSpeedDecrease, 100, VerticalSpeedSet},
    {&ap.speed_target, 0, 990, AirspeedIncrease, AirspeedDecrease, 1, AirspeedSet},
    {&ap.mach_target, 0, 0.99, MachIncrease, MachDecrease, 0.01, MachSet, 0.01},
    {&ac.nav[0].course, 0, 360, Course1Increase, Course1Decrease, 1, Course1Set},
    {&ac.nav[1].course, 0, 360, kNone, kNone, 0, Course2Set},
    {&ac.altimeter, 900, 1100, kNone, kNone, 0, AltimeterSet, 1.0 / 16},
    {&ac.decision_height, 0, 990, DecisionHeightIncrease, DecisionHeightDecrease, 10},
    {&ac.aileron, -kFullTravel, kFullTravel, kNone, kNone, 0, AileronSet},
    {&ac.elevator_trim, -kTrimRange, kTrimRange, ElevatorTrimUp, ElevatorTrimDown, kTrimStep, ElevatorTrimSet,
     kTrimRange / kFullTravel},
    {&ac.aileron_trim, -kTrimRange, kTrimRange, AileronTrimRight, AileronTrimLeft, kTrimStep},
    {&ac.rudder_trim, -kTrimRange, kTrimRange, RudderTrimRight, RudderTrimLeft, kTrimStep},
    {&ac.flap_detent, 0, 4, FlapsIncrease, FlapsDecrease, 1},
    {&ac.spoiler_handle, 0, 1, kNone, kNone, 0, SpoilersSet, 1 / kFullTravel},
};

// Events for one engine. Those for all four are tested by name in move_lever() and
// control_engine().
struct EngineEvents {
    KeyEvent throttle, starter, ignition_off, fuel_open, fuel_cut_off, fuel_selector, anti_ice;
};

constexpr EngineEvents kEngineEvents[] = {
    {Throttle1Set, Starter1Toggle, Ignition1Off, FuelLever1Open, FuelLever1CutOff, FuelSelector1Set, Engine1AntiIceSet},
    {Throttle2Set, Starter2Toggle, Ignition2Off, FuelLever2Open, FuelLever2CutOff, FuelSelector2Set, Engine2AntiIceSet},
    {Throttle3Set, Starter3Toggle, Ignition3Off, FuelLever3Open, FuelLever3CutOff, FuelSelector3Set, Engine3AntiIceSet},
    {Throttle4Set, Starter4Toggle, Ignition4Off, FuelLever4Open, FuelLever4CutOff, FuelSelector4Set, Engine4AntiIceSet},
};

// One place of a frequency or code, which rolls over without a carry: `count` positions, `step` apart, from `first`.
struct Drum {
    double* value;
    KeyEvent increase, decrease;
    double step;
    int count;
    int first = 0;
};

// Drums that share a value each turn their own place of it. The COM whole drum runs from 118 to
// 136, and the fraction drum covers 40 * 0.025 = 1 MHz, so neither disturbs the other. The ADF
// hundreds go from 1 to 17, which is 100 to 1700 kHz.
const Drum kDrums[] = {
    {&ac.com[0].standby, Com1WholeIncrease, Com1WholeDecrease, 1, 19, 118},
    {&ac.com[0].standby, Com1FractionIncrease, Com1FractionDecrease, 0.025, 40},
    {&ac.com[1].standby, Com2WholeIncrease, Com2WholeDecrease, 1, 19, 118},
    {&ac.com[1].standby, Com2FractionIncrease, Com2FractionDecrease, 0.025, 40},
    {&ac.nav[0].standby, Nav1WholeIncrease, Nav1WholeDecrease, 1, 10, 108},
    {&ac.nav[0].standby, Nav1FractionIncrease, Nav1FractionDecrease, 0.05, 20},
    {&ac.nav[1].standby, Nav2WholeIncrease, Nav2WholeDecrease, 1, 10, 108},
    {&ac.nav[1].standby, Nav2FractionIncrease, Nav2FractionDecrease, 0.05, 20},
    {&ac.adf[0].frequency, Adf1HundredsIncrease, Adf1HundredsDecrease, 100, 17, 1},
    {&ac.adf[0].frequency, Adf1TensIncrease, Adf1TensDecrease, 10, 10},
    {&ac.adf[0].frequency, Adf1UnitsIncrease, Adf1UnitsDecrease, 1, 10},
    {&ac.adf[0].frequency, Adf1TenthsIncrease, Adf1TenthsDecrease, 0.1, 10},
    {&ac.adf[1].frequency, Adf2HundredsIncrease, Adf2HundredsDecrease, 100, 17, 1},
    {&ac.adf[1].frequency, Adf2TensIncrease, Adf2TensDecrease, 10, 10},
    {&ac.adf[1].frequency, Adf2UnitsIncrease, Adf2UnitsDecrease, 1, 10},
    {&ac.adf[1].frequency, Adf2TenthsIncrease, Adf2TenthsDecrease, 0.1, 10},
};

struct CodeDigit {
    KeyEvent increase, decrease;
    int place;
};

constexpr CodeDigit kTransponderDigits[] = {
    {TransponderThousandsIncrease, TransponderThousandsDecrease, 1000},
    {TransponderHundredsIncrease, TransponderHundredsDecrease, 100},
    {TransponderTensIncrease, TransponderTensDecrease, 10},
    {TransponderUnitsIncrease, TransponderUnitsDecrease, 1},
};

int direction(KeyEvent event, KeyEvent increase, KeyEvent decrease) {
    return (event == increase) - (event == decrease);
}

// The lowest four digits.
int from_bcd(int32_t word) {
    // Each group of four bits is one digit: 0x1200 gives 1200. A group above 9 is not refused and
    // spills into the next place.
    return (word >> 12 & 15) * 1000 + (word >> 8 & 15) * 100 + (word >> 4 & 15) * 10 + (word & 15);
}

// The leading 1 is not in the word: 0x1030 gives (10000 + 1030) / 100 = 110.30.
double megahertz(int32_t word) { return (10000 + from_bcd(word)) / 100.0; }

// Makes the modes of a group exclude each other. Nothing happens when the mode was switched off or
// belongs to another group, so a whole group may be off.
void keep_only(double* chosen, std::initializer_list<double*> group) {
    if (!*chosen || std::ranges::find(group, chosen) == group.end()) return;
    for (double* mode : group) *mode = mode == chosen;
}

void throw_switch(const Switch& item, KeyEvent event, int32_t value) {
    if (event != item.on && event != item.off && event != item.toggle && event != item.set) return;
    const bool was_back_course = ap.back_course_hold, was_engaged = ap.master;
    *item.state = event == item.toggle ? !*item.state : event == item.set ? value != 0 : event == item.on;
    keep_only(item.state, {&ap.speed_hold, &ap.mach_hold});
    keep_only(item.state, {&ap.localizer_hold, &ap.approach_hold, &ap.back_course_hold});
    // Entering or leaving the back course turns the course round and swaps the sides, so a capture
    // made before no longer holds; update_captures() has to make it again.
    if (was_back_course != (ap.back_course_hold != 0)) ap.beam_captured = 0;
    // Only a true disengagement gets here, not an off event with the master already off. The
    // aircraft is left with no roll input and without a flare override.
    if (was_engaged && !ap.master) {
        ac.aileron = ac.pilot.bank = 0;
        ap.pitch_override = false;
    }
}

void turn_knob(const Knob& knob, KeyEvent event, int32_t value) {
    // A step goes before a set. Heading 359 plus a step goes round through wrap_360(), while an
    // altitude of 98950 plus 100 stops at 99000.
    const int way = direction(event, knob.increase, knob.decrease);
    if (way == 0 && event != knob.set) return;
    // Rounding keeps a long run of steps on its grid.
    const double wanted = way ? std::round((*knob.value + way * knob.step) * 1e6) / 1e6 : value * knob.unit;
    *knob.value = knob.high == 360 ? wrap_360(wanted) : std::clamp(wanted, knob.low, knob.high);
}

void roll_drum(const Drum& drum, KeyEvent event) {
    const int way = direction(event, drum.increase, drum.decrease);
    if (way == 0) return;
    // In thousandths, where every channel is a whole number. A COM channel x.x25 is set as x.x2.
    const int step = to_int(std::round(drum.step * 1000));
    int value = to_int(std::round(*drum.value * 1000));
    // Restores the dropped 5: 122.02 is 122020, and 122025 / 25 * 25 is 122025. A full channel
    // such as 122050 comes back unchanged.
    if (step == 25) value = (value + 5) / step * step;
    // At 122.975 the fraction drum stands at 4919 % 40 = 39. One step up makes it 0, and the
    // change of -39 * 25 gives 122.000 with the whole part untouched. The second remainder keeps
    // the position from being negative when the value lies below the drum's first, such as 0.
    const int position = ((value / step - drum.first) % drum.count + drum.count) % drum.count;
    *drum.value = (value + ((position + way + drum.count) % drum.count - position) * step) / 1000.0;
}

void roll_transponder(const CodeDigit& digit, KeyEvent event) {
    const int way = direction(event, digit.increase, digit.decrease);
    if (way == 0) return;
    // Code digits run from 0 to 7. Raising the hundreds of 1700 takes 7 to 0, a change of -7 *
    // 100, and gives 1000: there is no carry into the thousands.
    const int shown = to_int(ac.transponder) / digit.place % 10;
    ac.transponder += ((shown + way + 8) % 8 - shown) * digit.place;
}

void move_lever(Engine& engine, const EngineEvents& own, KeyEvent event, int32_t value) {
    if (event == ThrottleSet || event == own.throttle) engine.throttle = value;
    if (event == ThrottleCut) engine.throttle = 0;
    engine.throttle += 800 * direction(event, ThrottleIncrease, ThrottleDecrease);
    engine.throttle += 160 * direction(event, ThrottleIncreaseSmall, ThrottleDecreaseSmall);
    engine.throttle = std::clamp(engine.throttle, 0.0, kFullTravel);
}

void control_engine(Engine& engine, const EngineEvents& own, KeyEvent event, int32_t value) {
    if (event == own.fuel_selector) engine.fuel_selector = value;
    if (event == own.anti_ice) engine.anti_ice = value != 0;
    if (event == own.fuel_open || event == FuelLeversOpen) engine.fuel_valve = 1;
    if (event == own.fuel_cut_off || event == FuelLeversCutOff) engine.fuel_valve = 0;
    // Cutting the fuel or the ignition also ends a start in progress, so that an automatic start
    // cannot open the valve again at its next step.
    if (event == own.fuel_cut_off || event == FuelLeversCutOff || event == own.ignition_off) {
        engine.starter = engine.crank_left = 0;
        engine.auto_start = false;
    }
    if (engine.running) return;
    if (event == EngineAutoStart) engine.auto_start = true;
    // From generation 10 the event latches the starter until light-off, a cut-off or the next such
    // event. Before that each event cranks for 0.25 s, which spin_unlit() counts down, so it must
    // be repeated to keep the engine turning.
    if (event == own.starter && ac.generation >= 10) engine.starter = !engine.starter;
    if (event == own.starter && ac.generation < 10) engine.crank_left = 0.25;
}

// On the glideslope the first step takes the pitch away from the beam, for the flare.
void step_pitch_reference(int way) {
    if (ap.glideslope_captured && !ap.pitch_override) {
        ap.pitch_override = true;
        ap.pitch_reference = ac.pitch;
    }
    ap.pitch_reference = std::clamp(ap.pitch_reference + way * (ap.pitch_override ? 0.05 : 0.25), -20.0, 20.0);
}

// Under attitude hold the trim wheel is the pitch wheel.
void turn_pitch_wheel(int way) {
    // One degree a step, and only with the master on. The same event has already moved the trim
    // itself through kKnobs.
    if (ap.master && !ap.pitch_override) ap.pitch_reference = std::clamp(ap.pitch_reference + way, -20.0, 20.0);
}

// Five detents, 0 to 4: a fraction of 0.6 gives 2.4 and so detent 2.
void set_flaps(double fraction) { ac.flap_detent = std::round(4 * std::clamp(fraction, 0.0, 1.0)); }

void act_on_single(KeyEvent event, int32_t value) {
    // What fits no table, or comes on top of one: AttitudeHoldOff, for example, has cleared the
    // mode through kSwitches before it ends the flare override here.
    switch (event) {
        case SimRateDecrease: ac.sim_rate = std::max(ac.sim_rate / 2, 0.25); break;
        case PitchReferenceUp: step_pitch_reference(1); break;
        case PitchReferenceDown: step_pitch_reference(-1); break;
        case ElevatorTrimUp: turn_pitch_wheel(1); break;
        case ElevatorTrimDown: turn_pitch_wheel(-1); break;
        case AttitudeHoldOff: ap.pitch_override = false; break;
        case FlapsUp: set_flaps(0); break;
        case FlapsDown: set_flaps(1); break;
        case FlapsSet: set_flaps(value / kFullTravel); break;
        // The axis runs from minus to plus full travel: its centre, 0, gives a fraction of 0.5 and
        // detent 2.
        case FlapsAxisSet: set_flaps((value / kFullTravel + 1) / 2); break;
        case Com1Set: ac.com[0].frequency = megahertz(value); break;
        case Nav1Set: ac.nav[0].frequency = megahertz(value); break;
        case Nav2Set: ac.nav[1].frequency = megahertz(value); break;
        case Nav1StandbySet: ac.nav[0].standby = megahertz(value); break;
        case Nav2StandbySet: ac.nav[1].standby = megahertz(value); break;
        case Adf1Set: ac.adf[0].frequency = from_bcd(value); break;
        case TransponderSet: ac.transponder = from_bcd(value); break;
        case Com1Swap: std::swap(ac.com[0].frequency, ac.com[0].standby); break;
        case Com2Swap: std::swap(ac.com[1].frequency, ac.com[1].standby); break;
        case Nav1Swap: std::swap(ac.nav[0].frequency, ac.nav[0].standby); break;
        case Nav2Swap: std::swap(ac.nav[1].frequency, ac.nav[1].standby); break;
        case AllLightsToggle: {
            // The nav lights decide for all: if they are off everything comes on, whatever the
            // others show.
            const double on = !ac.lights.nav;
            ac.lights = {on, on, on, on, on, on, on, on, on};
            break;
        }
        default: break;
    }
}

}  // namespace

void act_on(KeyEvent event, int32_t value, bool from_pilot) {
    const int locks = from_pilot ? to_int(ac.controls_lock) : 0;
    if (event == kNone || (event == AileronSet && locks & kLockAilerons)) return;

    const double altitude_target = ap.altitude_target;
    // The event goes through all the tables, as it may act in more than one. Rows that do not name
    // it leave their state alone.
    for (const Switch& item : kSwitches) throw_switch(item, event, value);
    for (const Knob& knob : kKnobs) turn_knob(knob, event, value);
    for (const Drum& drum : kDrums) roll_drum(drum, event);
    for (const CodeDigit& digit : kTransponderDigits) roll_transponder(digit, event);
    for (int i = 0; i < 4; ++i) {
        // The throttle lock also holds back ThrottleCut; fuel, starter and selector events still
        // get through.
        if (!(locks & kLockThrottles)) move_lever(ac.engines[i], kEngineEvents[i], event, value);
        control_engine(ac.engines[i], kEngineEvents[i], event, value);
    }
    act_on_single(event, value);
    // A new target ends the capture, so that altitude_hold_vs() goes by the vertical speed target
    // again. Setting the same altitude once more keeps the capture.
    if (ap.altitude_target != altitude_target) ap.altitude_captured = false;
    // Derived values are renewed at once, so a reader sees the effect without waiting for the next
    // step.
    derive();
}

}  // namespace corvane::host::aircraft
