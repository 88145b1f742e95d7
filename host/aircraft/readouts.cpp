// The aircraft as the modules read it, in the simulator's raw units: tokens, simulation variables and FSUIPC offsets.
#include <cstring>

#include "model.h"
#include "platform/tokens.h"

namespace corvane::host::aircraft {
namespace {

// Translates between the aircraft's fields and the raw values that modules exchange with the
// simulator. Tokens go through a table of sources that point straight into the global aircraft, so
// a read sees its current state, unless a pin has replaced the raw value. Named variables are
// answered by a chain of comparisons, and offsets by two small tables that serve both reading and
// writing. Since much of what is read is derived, write_offset() calls derive() after a change.
constexpr double kZero = 0;
constexpr double kFullBrake = 32767;
// Temperatures are held in deg C and read in Rankine: 100 deg C becomes 100 x 1.8 + 491.69 =
// 671.69.
constexpr double kRankinePerCelsius = 1.8, kRankineAtZeroCelsius = 491.69;
constexpr double kAntennaHeight = 5;  // ft: what the radio altimeter reads on the ground

// The form decides which member of the variable read_token() fills: the first three give a
// floating-point number, Ident gives text, and the others give an integer word.
enum class Form {
    Number,
    Longitude,
    SimulationRate,
    Ident,  // of the receiver whose signal is the source
    Flags,
    Bcd,
    Megahertz,
    AdfMain,
    AdfExtension,
};

// The raw value of a number is source x scale + offset.
struct Source {
    Token token;
    // Points at a field of the global aircraft or at a constant. reset() assigns to the aircraft
    // in place, so the pointers stay valid.
    const double* value = nullptr;
    double scale = 1, offset = 0;
    Form form = Form::Number;
};

// The scale and offset are only placeholders for the coded forms: word_of() takes the source value
// as it is.
constexpr Source coded(Token token, const double* value, Form form) { return {token, value, 1, 0, form}; }

// A token missing here is left unanswered by read_token(), so tanks the aircraft lacks are listed
// with kZero to read as empty. A scale of -1 turns nose-up and right-bank angles into the opposite
// sign. Mach 0.5 reads as 0.5 x 20480 = 10240.
constexpr Source kSources[] = {
    {Token::Tick18, &ac.ticks},
    {Token::ClockSecond, &ac.second},
    {Token::ZuluHour, &ac.hour},
    {Token::ZuluMinute, &ac.minute},
    {Token::ZuluDay, &ac.day_of_year},
    {Token::ZuluYear, &ac.year},
    {Token::ElapsedSeconds, &ac.elapsed},
    coded(Token::SimulationRate, &ac.sim_rate, Form::SimulationRate),

    {Token::OnGround, &ac.on_ground},
    {Token::Airspeed, &ac.ias},
    {Token::BarberPole, &ac.max_speed, 128},
    {Token::Mach, &ac.mach, 20480},
    {Token::VerticalSpeed, &ac.vs, kRawPerFootPerMinute},
    {Token::StallWarning, &ac.stall_warning},
    {Token::AngleOfAttack, &ac.stall_margin, 32767},
    {Token::Latitude, &ac.position.lat, kRawPerDegreeLatitude},
    coded(Token::Longitude, &ac.position.lon, Form::Longitude),
    {Token::IndicatedAltitude, &ac.indicated_altitude},
    {Token::AltimeterSetting, &ac.altimeter},
    {Token::AltimeterSettingInHg, &ac.altimeter, 1 / 33.8637526},
    {Token::Pitch, &ac.pitch, -1},
    {Token::Bank, &ac.bank, -1},
    {Token::BankGeneration9, &ac.bank, -1},
    {Token::Heading, &ac.heading},
    {Token::MagVar, &ac.variation},
    {Token::TrueHeading, &ac.true_heading},
    {Token::StaticAirTemp, &ac.sat},
    {Token::TotalAirTemp, &ac.tat, 1.0 / 256},
    {Token::WindSpeed, &ac.wind_speed},
    {Token::WindDirection, &ac.wind_direction},
    {Token::GroundSpeed, &ac.ground_speed, kRawPerKnotGroundSpeed},
    {Token::OwnSpeed, &ac.ground_speed, 1852.0 / 3600},
    {Token::RadioHeight, &ac.height, 1 / kFeetPerMetre, kAntennaHeight / kFeetPerMetre},

    {Token::ApMaster, &ac.ap.master},
    {Token::HeadingHold, &ac.ap.heading_hold},
    {Token::HeadingBug, &ac.ap.heading_bug},
    {Token::AltitudeHold, &ac.ap.altitude_hold},
    {Token::AttitudeHold, &ac.ap.attitude_hold},
    {Token::GlideslopeHold, &ac.ap.approach_hold},
    {Token::ApproachHold, &ac.ap.approach_hold},
    {Token::BackCourseHold, &ac.ap.back_course_hold},
    {Token::SpeedHold, &ac.ap.speed_hold},
    {Token::SpeedTarget, &ac.ap.speed_target},
    {Token::MachHold, &ac.ap.mach_hold},
    {Token::MachTarget, &ac.ap.mach_target},
    {Token::VerticalSpeedTarget, &ac.ap.vs_target},
    {Token::AutothrottleArmed, &ac.ap.autothrottle},
    {Token::FlightDirectorOn, &ac.ap.flight_director},
    {Token::FlightDirectorPitch, &ac.ap.pitch_command, -1},
    {Token::FlightDirectorBank, &ac.ap.bank_command, -1},
    {Token::GpsDrivesNav1, &ac.ap.gps_drives_nav1},

    coded(Token::Adf1Frequency, &ac.adf[0].frequency, Form::AdfMain),
    coded(Token::Adf1Extension, &ac.adf[0].frequency, Form::AdfExtension),
    coded(Token::Com1Frequency, &ac.com[0].frequency, Form::Megahertz),
    coded(Token::Com1Standby, &ac.com[0].standby, Form::Megahertz),
    coded(Token::Com2Frequency, &ac.com[1].frequency, Form::Megahertz),
    coded(Token::Com2Standby, &ac.com[1].standby, Form::Megahertz),
    coded(Token::Nav1Frequency, &ac.nav[0].frequency, Form::Megahertz),
    coded(Token::Nav1Standby, &ac.nav[0].standby, Form::Megahertz),
    coded(Token::Nav2Frequency, &ac.nav[1].frequency, Form::Megahertz),
    coded(Token::Nav2Standby, &ac.nav[1].standby, Form::Megahertz),
    coded(Token::TransponderCode, &ac.transponder, Form::Bcd),
    coded(Token::Nav1Code, &ac.nav[0].code, Form::Flags),
    coded(Token::Nav1Ident, &ac.nav[0].signal, Form::Ident),
    coded(Token::Nav2Ident, &ac.nav[1].signal, Form::Ident),
    {Token::Adf1Signal, &ac.adf[0].signal},
    {Token::Adf1Bearing, &ac.adf[0].bearing},
    {Token::Dme1Distance, &ac.nav[0].dme},
    {Token::Dme2Distance, &ac.nav[1].dme},
    {Token::Nav1Needle, &ac.nav[0].needle},
    {Token::Nav1GlideslopeNeedle, &ac.nav[0].glideslope_needle},
    {Token::Nav1Course, &ac.nav[0].course},
    {Token::Nav1Signal, &ac.nav[0].signal},
    {Token::Nav1Bearing, &ac.nav[0].bearing},
    {Token::Nav2Needle, &ac.nav[1].needle},
    {Token::Nav2Course, &ac.nav[1].course},
    {Token::Nav2Signal, &ac.nav[1].signal},
    {Token::Nav2Bearing, &ac.nav[1].bearing},
    {Token::HsiHasLocalizer, &ac.nav[0].has_localizer},
    {Token::DecisionHeight, &ac.decision_height},
    {Token::MarkerAudio, &ac.marker_audio},

    {Token::LeftBrake, &ac.applied_brakes, kFullBrake},
    {Token::RightBrake, &ac.applied_brakes, kFullBrake},
    {Token::ParkingBrake, &ac.parking_brake, kFullBrake},
    {Token::SpoilerHandle, &ac.spoiler_handle, kFullTravel},
    {Token::SpoilerLeft, &ac.spoilers, kFullTravel},
    {Token::SpoilerRight, &ac.spoilers, kFullTravel},
    {Token::FlapHandle, &ac.flap_detent, 4096},
    {Token::FlapAngle, &ac.flap_angle},
    {Token::GearHandle, &ac.gear_handle, kFullTravel},
    {Token::GearNose, &ac.gear, kGearFullTravel},
    {Token::GearLeft, &ac.gear, kGearFullTravel},
    {Token::GearRight, &ac.gear, kGearFullTravel},
    {Token::ElevatorTrim, &ac.elevator_trim},
    {Token::Ailerons, &ac.aileron},
    {Token::AileronTrim, &ac.aileron_trim},
    {Token::RudderTrim, &ac.rudder_trim},

    {Token::PanelLights, &ac.lights.panel},
    {Token::StrobeLights, &ac.lights.strobe},
    {Token::LandingLights, &ac.lights.landing},
    {Token::BeaconLights, &ac.lights.beacon},
    {Token::TaxiLights, &ac.lights.taxi},
    {Token::NavLights, &ac.lights.nav},
    {Token::LogoLights, &ac.lights.logo},
    {Token::WingLights, &ac.lights.wing},
    {Token::CabinLights, &ac.lights.cabin},
    {Token::PitotHeat, &ac.pitot_heat},
    {Token::AlternatorMaster, &ac.alternator},
    {Token::BatteryMaster, &ac.battery},
    {Token::AvionicsMaster, &ac.avionics},
    {Token::StructuralDeice, &ac.structural_deice},

    {Token::TankCenterLevel, &ac.center_tank.level, kRawFullTank},
    {Token::TankCenterCapacity, &ac.center_tank.capacity},
    {Token::TankLeftMainLevel, &ac.left_tank.level, kRawFullTank},
    {Token::TankLeftMainCapacity, &ac.left_tank.capacity},
    {Token::TankRightMainLevel, &ac.right_tank.level, kRawFullTank},
    {Token::TankRightMainCapacity, &ac.right_tank.capacity},
    {Token::TankLeftAuxLevel, &kZero},
    {Token::TankLeftAuxCapacity, &kZero},
    {Token::TankLeftTipLevel, &kZero},
    {Token::TankLeftTipCapacity, &kZero},
    {Token::TankRightAuxLevel, &kZero},
    {Token::TankRightAuxCapacity, &kZero},
    {Token::TankRightTipLevel, &kZero},
    {Token::TankRightTipCapacity, &kZero},
    {Token::FuelWeightPerGallon, &kPoundsPerGallon},

// clang-format off
#define CORVANE_ENGINE_SOURCES(n) \
    {Token::Engine##n##N1, &ac.engines[(n) - 1].n1}, \
    {Token::Engine##n##N2, &ac.engines[(n) - 1].n2}, \
    {Token::Engine##n##CorrectedN1, &ac.engines[(n) - 1].corrected_n1}, \
    {Token::Engine##n##CorrectedN2, &ac.engines[(n) - 1].corrected_n2}, \
    {Token::Engine##n##Tgt, &ac.engines[(n) - 1].egt, kRankinePerCelsius, kRankineAtZeroCelsius}, \
    {Token::Engine##n##Egt, &ac.engines[(n) - 1].egt, kRankinePerCelsius, kRankineAtZeroCelsius}, \
    {Token::Engine##n##OilTemp, &ac.engines[(n) - 1].oil_temp, kRankinePerCelsius, kRankineAtZeroCelsius}, \
    {Token::Engine##n##OilPressure, &ac.engines[(n) - 1].oil_pressure, 144}, \
    {Token::Engine##n##FuelFlow, &ac.engines[(n) - 1].fuel_flow}, \
    {Token::Engine##n##FuelFlowFallback, &ac.engines[(n) - 1].fuel_flow}, \
    {Token::Engine##n##Throttle, &ac.engines[(n) - 1].throttle}, \
    {Token::Engine##n##FuelValve, &ac.engines[(n) - 1].fuel_valve}, \
    {Token::Engine##n##Fire, &ac.engines[(n) - 1].fire}
    // clang-format on
    CORVANE_ENGINE_SOURCES(1),
    CORVANE_ENGINE_SOURCES(2),
    CORVANE_ENGINE_SOURCES(3),
    CORVANE_ENGINE_SOURCES(4),
#undef CORVANE_ENGINE_SOURCES
    {Token::Engine1Drive, &ac.engines[0].drive},
    {Token::Engine3Drive, &ac.engines[2].drive},
    {Token::Engine4Drive, &ac.engines[3].drive},
};

// A null source marks a token that the aircraft does not supply. The pinned value is already raw,
// so neither scale nor offset is applied to it.
struct Slot {
    const Source* source;
    bool pinned;
    double pinned_value;
};

constexpr uint32_t kTokenLimit = 1024;

// Indexed by token number, so a lookup needs no search. constinit has the table built during
// compilation, where a token of kTokenLimit or more in kSources would be an error. If two rows
// named the same token, the later one would win.
constinit std::array<Slot, kTokenLimit> slots = [] {
    std::array<Slot, kTokenLimit> all{};
    for (const Source& source : kSources) all[static_cast<uint32_t>(source.token)].source = &source;
    return all;
}();

Slot* slot_of(Token token) {
    const auto id = static_cast<uint32_t>(token);
    // The range check comes first, so that a token beyond the table never indexes it.
    return id < kTokenLimit && slots[id].source ? &slots[id] : nullptr;
}

uint32_t to_bcd(int number) {
    // Each decimal digit takes four bits: 1200 becomes 0x1200. Digits above the fourth are
    // dropped, which the frequency forms rely on.
    return number / 1000 % 10 << 12 | number / 100 % 10 << 8 | number / 10 % 10 << 4 | number % 10;
}

uint32_t word_of(const Source& source) {
    // Rounding to thousandths first keeps a frequency stored as slightly less than its decimal
    // value from losing its last digit to truncation.
    const int thousandths = to_int(std::round(*source.value * 1000));
    const int whole = thousandths / 1000;
    switch (source.form) {
        case Form::Bcd: return to_bcd(whole);
        // The leading 1 falls away in to_bcd(): 110.30 MHz gives 11030 and then 0x1030.
        case Form::Megahertz: return to_bcd(thousandths / 10);
        // An ADF frequency is split over two words. For 1234.5 kHz this one holds the last three
        // whole digits, 0x0234.
        case Form::AdfMain: return to_bcd(whole % 1000);
        // The other half carries the thousands and the tenths: 1234.5 kHz gives 1 x 100 + 5, so
        // 0x0105.
        case Form::AdfExtension: return to_bcd(whole / 1000 * 100 + thousandths / 100 % 10);
        default: return whole;
    }
}

struct ByteOffset {
    uint32_t offset;
    double* value;
};

// The pointers are not const because write_offset() stores through the same table. Only an exact
// starting offset matches; a read that begins one byte later finds nothing.
constexpr ByteOffset kByteOffsets[] = {
    {0x0264, &ac.paused},
    {0x05DC, &ac.slewing},
    {0x0B24, &ac.sim_active},
    {0x310A, &ac.controls_lock},
    {0x32F8, &ac.hydraulic_lock},
    {0x7B91, &ac.transponder_standby},
    {0x7B93, &ac.transponder_ident},
    {0x8320, &ac.view},
};

struct TankOffset {
    uint32_t offset;
    Tank* tank;
};

constexpr TankOffset kTankOffsets[] = {{0x0B74, &ac.center_tank}, {0x0B7C, &ac.left_tank}, {0x0B94, &ac.right_tank}};

}  // namespace

void read_token(ModuleVar& variable) {
    const Slot* slot = slot_of(variable.token);
    // An unknown token leaves the variable as the caller passed it.
    if (!slot) return;
    const Source& source = *slot->source;
    double number = *source.value * source.scale + source.offset;
    switch (source.form) {
        case Form::Number: break;
        // West longitudes are negative in the aircraft but run on past 180 here: -90 is scaled as
        // 270.
        case Form::Longitude: number = wrap_360(number) * kRawPerDegreeLongitude; break;
        // Generation 10 and later read the rate in 1/256 steps, so normal speed is 256; earlier
        // ones read 1.
        case Form::SimulationRate: number *= ac.generation >= 10 ? 256 : 1; break;
        // Hands out a pointer to the receiver's own buffer, whose text changes when the receivers
        // are next updated. The comparison picks index 1 for the second receiver and 0 otherwise.
        case Form::Ident: variable.value.text = ac.nav[source.token == Token::Nav2Ident].ident; return;
        default:
            variable.value.number = 0;
            // Integer forms take the pin here because they return before the common assignment
            // below.
            variable.value.word = slot->pinned ? to_int(slot->pinned_value) : word_of(source);
            return;
    }
    variable.value.number = slot->pinned ? slot->pinned_value : number;
}

bool pin_token(Token token, double raw) {
    Slot* slot = slot_of(token);
    // Idents are refused because they are text and a pin holds a number.
    if (!slot || slot->source->form == Form::Ident) return false;
    slot->pinned = true;
    // The value is stored as the module will read it: pinning Mach at 10240 shows Mach 0.5
    // whatever the aircraft does, until the token is released or the aircraft is reset.
    slot->pinned_value = raw;
    return true;
}

bool release_token(Token token) {
    Slot* slot = slot_of(token);
    if (slot) slot->pinned = false;
    // True means that the token is known, not that it was pinned.
    return slot != nullptr;
}

void release_all_tokens() {
    for (Slot& slot : slots) slot.pinned = false;
}

std::optional<double> read_variable(std::string_view name, int index, std::string_view unit) {
    // Index 2 selects the second receiver; any other index, 0 included, selects the first.
    const int receiver = index == 2;
    if (name == "INDICATED ALTITUDE") {
        // Goes through read_token() so that a pinned altitude shows up here as well.
        ModuleVar altitude{Token::IndicatedAltitude};
        read_token(altitude);
        return altitude.value.number;
    }
    if (name == "AUTOPILOT ALTITUDE LOCK VAR") return ac.ap.altitude_target;
    if (name == "AP_LOC_HOLD_ON") return ac.ap.localizer_hold;
    if (name == "DECISION HEIGHT") return ac.decision_height;
    if (name == "TOTAL WEIGHT") return ac.weight;
    if (name == "EMPTY WEIGHT") return kEmptyWeight;
    // The payload is spread evenly over stations 1 to 4, so 17000 lb puts 4250 on each; other
    // stations read 0.
    if (name == "PAYLOAD STATION WEIGHT") return index >= 1 && index <= 4 ? ac.payload / 4 : 0;
    // The multiplication hides the beam course when no localizer is received, since for a VOR that
    // field holds the selected radial.
    if (name == "NAV LOCALIZER") return ac.nav[receiver].has_localizer * ac.nav[receiver].beam_course;
    if (name == "ADF ACTIVE FREQUENCY") return std::round(ac.adf[receiver].frequency * 1000);
    if (name == "ADF RADIAL") return ac.adf[receiver].bearing;
    // Doors count from 0, unlike the payload stations. The fraction open is scaled to 100 only
    // when the unit is exactly PERCENT.
    if (name == "EXIT OPEN") return index >= 0 && index < 4 ? ac.doors[index] * (unit == "PERCENT" ? 100 : 1) : 0;
    // An empty result tells an unknown name apart from a variable whose value is 0.
    return std::nullopt;
}

// The pointer refers to the title's own storage, so it holds only until the title is changed.
const char* read_text_variable(std::string_view name) { return name == "TITLE" ? ac.title.c_str() : nullptr; }

void read_offset(uint32_t offset, std::span<uint8_t> bytes) {
    int32_t value = 0;
    for (const ByteOffset& item : kByteOffsets) {
        if (item.offset == offset) value = to_int(*item.value);
    }
    for (const TankOffset& item : kTankOffsets) {
        if (item.offset == offset) value = to_int(item.tank->level * kRawFullTank);
    }
    // Clearing first gives zeros beyond the four bytes of the value when the caller asks for more.
    // An offset found in neither table reads as all zeros.
    std::ranges::fill(bytes, 0);
    if (!bytes.empty()) std::memcpy(bytes.data(), &value, std::min(bytes.size(), sizeof value));
}

void write_offset(uint32_t offset, std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    for (const ByteOffset& item : kByteOffsets) {
        // A switch takes just the first byte, however many were written.
        if (item.offset == offset) *item.value = bytes[0];
    }
    int32_t level = 0;
    // A write shorter than four bytes fills only part of level, and the rest stays 0 from the
    // initialisation.
    std::memcpy(&level, bytes.data(), std::min(bytes.size(), sizeof level));
    for (const auto& [address, tank] : kTankOffsets) {
        // Sets the fuel, not the level, because derive() recalculates the level from the fuel.
        // Half of kRawFullTank in the centre tank gives 0.5 x 660 x 6.7 = 2211 lb, and values out
        // of range end at empty or full.
        if (address == offset) tank->fuel = std::clamp(level / kRawFullTank, 0.0, 1.0) * tank->most_fuel();
    }
    // Brings tank levels and total weight into line, so that a read straight after the write sees
    // the new amount.
    derive();
}

}  // namespace corvane::host::aircraft
