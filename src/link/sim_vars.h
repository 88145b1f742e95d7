// `fsv`, through which the main module reads the simulation. Nothing is cached: every call asks the host.
#pragma once

#include "base/number.h"
#include "platform/host.h"

namespace corvane {

// Sizes the token tables in sim_vars.cpp. Engine numbers run from 1 up to and including this
// value, while the tables count from 0.
inline constexpr int kEngineCount = 4;

// A thin layer of named getters over the host's tokens and expressions. Apart from the airspeed
// filter it holds no state, so two calls in one frame are two separate reads; code that needs one
// consistent figure should store the result in a local. Some getters convert to everyday units and
// others hand on the host's scaling, so check the unit beside a getter before doing arithmetic
// with it.
class SimVars {
public:
    // Time
    double tick18() const { return read_token(Token::Tick18); }  // 18 to the second
    double lsecond() const { return read_token(Token::ClockSecond); }
    double zulu_hour() const { return read_token(Token::ZuluHour); }
    double zulu_minute() const { return read_token(Token::ZuluMinute); }
    double zulu_day() const { return read_token(Token::ZuluDay); }  // day of the year
    double zulu_year() const { return read_token(Token::ZuluYear); }
    double elapsed_seconds() const { return read_token(Token::ElapsedSeconds); }  // simulation time

    // Air data, attitude and position
    double airspeed();  // kt; smoothed at every call, so each further caller makes it follow faster
    // The raw figure is divided by the host's scale for one foot per minute, so the result can be
    // compared directly with ap_vs_hold_var().
    double vs_fpm() const { return read_token(Token::VerticalSpeed) / kRawPerFootPerMinute; }
    double latitude() const { return read_token(Token::Latitude) / kRawPerDegreeLatitude; }
    // Longitude goes through a conversion function of its own, where latitude needs a plain
    // division. Do not replace it by analogy with the line above.
    double longitude() const { return longitude_from_raw(read_token(Token::Longitude)); }
    double bank_angle() const;                                       // degrees, positive left
    double sat() const { return read_token(Token::StaticAirTemp); }  // deg C
    // The same reading as sat() under another name, not a separate sensor.
    double oat() const { return sat(); }
    // The host's value times 256: 10 comes out as 2560. Callers have to allow for that factor,
    // which sat() does not have.
    double tat() const { return read_token(Token::TotalAirTemp) * 256; }
    double gspeed_kt() const { return read_token(Token::GroundSpeed) / kRawPerKnotGroundSpeed; }
    // The host gives metres, so 100 comes out as roughly 328 ft.
    double ra_ft() const { return read_token(Token::RadioHeight) * kFeetPerMetre; }
    // The unit is part of the expression, so the host does the conversion and no factor is needed
    // here. Getters that use evaluate_number() with a named unit all work this way.
    double altitude_indicated() const { return evaluate_number("(A:INDICATED ALTITUDE, feet)"); }
    double ground_altitude() const { return 0; }
    int on_ground() const { return to_int(read_token(Token::OnGround)); }
    // Handed on unscaled: 350 kt reads as 44800. Divide by 128 before comparing it with
    // airspeed().
    double barber_pole() const { return read_token(Token::BarberPole); }  // kt x 128
    // Also unscaled: Mach 0.70 reads as 14336. ap_mach_hold_var() comes from a different token, so
    // do not assume that the two share this scale.
    double mach() const { return read_token(Token::Mach); }               // Mach x 20480
    double stall_warning() const { return read_token(Token::StallWarning); }
    double altimeter_setting_mb() const { return read_token(Token::AltimeterSetting); }  // hPa
    // The sign is opposite to the usual one: with the nose 5 degrees up this gives -5. fd_pitch()
    // follows the same convention, so the two can be subtracted as they are.
    double pitch() const { return read_token(Token::Pitch); }                            // degrees, positive nose down
    double heading() const { return read_token(Token::Heading); }                        // degrees magnetic
    // Subtract it from a true direction to get a magnetic one, as nav1_loc_course() does: true 100
    // with 10 east is magnetic 90.
    double mag_var() const { return read_token(Token::MagVar); }                         // degrees, east positive
    double true_heading() const { return read_token(Token::TrueHeading); }               // degrees
    // On generation 10, 256 is normal speed and 512 double speed. Code that compares it with a
    // fixed number has to take the host generation into account.
    double sim_value_336() const { return read_token(Token::SimulationRate); }           // x 256 on host generation 10
    double wind_speed() const { return read_token(Token::WindSpeed); }                   // kt
    double wind_direction() const { return read_token(Token::WindDirection); }           // degrees
    double aoa() const { return read_token(Token::AngleOfAttack); }                      // indicator units

    // Autopilot and flight director
    int loc_hold() const { return evaluate_integer("(A:AP_LOC_HOLD_ON,Enum)"); }
    double alt_selected() const { return evaluate_number("(A:AUTOPILOT ALTITUDE LOCK VAR, feet)"); }
    double ap_master() const { return read_token(Token::ApMaster); }
    double heading_hold() const { return read_token(Token::HeadingHold); }
    // Selected heading, as opposed to heading(), the one flown. A difference between them has to
    // be wrapped: from 350 to 10 is 20 degrees to the right, not 340 to the left.
    double heading_bug() const { return read_token(Token::HeadingBug); }  // degrees
    double althold() const { return read_token(Token::AltitudeHold); }
    double att_hold() const { return read_token(Token::AttitudeHold); }
    double gs_hold() const { return read_token(Token::GlideslopeHold); }
    double app_hold() const { return read_token(Token::ApproachHold); }
    double ap_bc_hold() const { return read_token(Token::BackCourseHold); }
    double ap_spd_hold() const { return read_token(Token::SpeedHold); }
    // The target speed alone. Whether the host is holding it is told by ap_spd_hold(); the Mach
    // pair below is split in the same way.
    double ap_spd_hold_var() const { return read_token(Token::SpeedTarget); }  // kt
    double ap_mach_hold() const { return read_token(Token::MachHold); }
    double ap_mach_hold_var() const { return read_token(Token::MachTarget); }
    double ap_vs_hold_var() const { return read_token(Token::VerticalSpeedTarget); }  // ft/min
    double at_arm() const { return read_token(Token::AutothrottleArmed); }
    int fd_active() const { return to_int(read_token(Token::FlightDirectorOn)); }
    double fd_pitch() const { return read_token(Token::FlightDirectorPitch); }  // degrees, positive nose down
    // Left is positive, as in bank_angle(), so the bar's deflection is the plain difference of the
    // two. Changing the sign in one of them would call for the same change in the other.
    double fd_bank() const { return read_token(Token::FlightDirectorBank); }    // degrees, positive left
    int gps_drives_nav1() const { return to_int(read_token(Token::GpsDrivesNav1)); }

    // Radios and navigation receivers
    double com_freq() const { return megahertz(Token::Com1Frequency); }
    double com_stby_freq() const { return megahertz(Token::Com1Standby); }
    double com2_freq() const { return megahertz(Token::Com2Frequency); }
    double com2_stby_freq() const { return megahertz(Token::Com2Standby); }
    double nav1_freq() const { return megahertz(Token::Nav1Frequency); }
    double nav1_stby_freq() const { return megahertz(Token::Nav1Standby); }
    double nav2_freq() const { return megahertz(Token::Nav2Frequency); }
    double nav2_stby_freq() const { return megahertz(Token::Nav2Standby); }
    double adf_frequency() const;  // kHz
    // Divided by 1000 to reach kHz: 350500 gives 350.5, the scale that adf_frequency() has for the
    // first receiver, which has to put its number together from two words.
    double adf2_active_frequency() const { return evaluate_number("(A:ADF ACTIVE FREQUENCY:2,number)") / 1000; }
    double adf2_radial() const { return evaluate_number("(A:ADF RADIAL:2,degrees)"); }
    double xpdr_code() const;  // 1200 for code 1200
    // Non-zero if the station tuned on NAV1 has a glideslope. This describes the station; whether
    // the localizer is held is a matter for loc_hold().
    int vor1_glideslope() const;
    int vor1_is_localizer() const;
    // North is 360 and not 0, so the result lies above 0 and up to 360 for ordinary input. A
    // comparison with a heading that uses 0 for north needs wrapping.
    double nav1_loc_course() const;  // degrees magnetic, 360 for north
    double decision_height() const;  // ft
    double adf_signal_strength() const { return read_token(Token::Adf1Signal); }
    double dme1_distance() const { return read_token(Token::Dme1Distance); }           // NM
    double dme2_distance() const { return read_token(Token::Dme2Distance); }           // NM
    // Counted from the nose. For a bearing add the heading and wrap: 20 at heading 350 gives 370,
    // which is 10.
    double adf_needle() const { return read_token(Token::Adf1Bearing); }               // degrees, relative
    // A deflection, not an angle: 127 is full scale, so 64 is about half. Check vor1_signal() as
    // well, since a centred needle alone does not show that a station is being received.
    double vor1_needle() const { return read_token(Token::Nav1Needle); }               // -127 to 127
    double vor1_gs_needle() const { return read_token(Token::Nav1GlideslopeNeedle); }  // -127 to 127
    double vor1_obs() const { return read_token(Token::Nav1Course); }                  // degrees
    double vor1_signal() const { return read_token(Token::Nav1Signal); }               // above 0 while received
    double vor1_bearing() const { return read_token(Token::Nav1Bearing); }             // degrees
    double vor2_needle() const { return read_token(Token::Nav2Needle); }               // -127 to 127
    double vor2_obs() const { return read_token(Token::Nav2Course); }                  // degrees
    double vor2_signal() const { return read_token(Token::Nav2Signal); }               // above 0 while received
    double vor2_bearing() const { return read_token(Token::Nav2Bearing); }             // degrees
    double hsi_has_localizer() const { return read_token(Token::HsiHasLocalizer); }
    int mkr_audio() const { return to_int(read_token(Token::MarkerAudio)); }

    // Controls, surfaces and gear
    double left_brake() const { return read_token(Token::LeftBrake); }               // 0 to 32767
    double right_brake() const { return read_token(Token::RightBrake); }             // 0 to 32767
    double parking_brake() const { return read_token(Token::ParkingBrake); }         // 0 to 32767
    // Full travel is 16383 here but 16384 for flaps and gear, so a test for 16384 would not be met
    // by a fully raised spoiler.
    double spoilers_handle_pos() const { return read_token(Token::SpoilerHandle); }  // 0 to 16383
    double spoiler_left_pos() const { return read_token(Token::SpoilerLeft); }       // 0 to 16383
    double spoiler_right_pos() const { return read_token(Token::SpoilerRight); }     // 0 to 16383
    // The lever, not the surface: 8192 is half its travel. Use flaps_angle() for where the flaps
    // are, since the surface takes time to follow.
    double flaps_handle_pos() const { return read_token(Token::FlapHandle); }        // 0 to 16384
    double flaps_angle() const { return read_token(Token::FlapAngle); }              // degrees
    // The commanded position. The three getters below give the legs themselves, and a value
    // between 0 and 16384 there means a leg in transit.
    double gear_handle_pos() const { return read_token(Token::GearHandle); }         // 0 up
    double gear_nose_pos() const { return read_token(Token::GearNose); }             // 0 to 16384
    double gear_l_pos() const { return read_token(Token::GearLeft); }                // 0 to 16384
    double gear_r_pos() const { return read_token(Token::GearRight); }               // 0 to 16384
    double elevator_trim() const { return read_token(Token::ElevatorTrim); }
    double ailerons_position() const { return read_token(Token::Ailerons); }
    double aileron_trim() const { return read_token(Token::AileronTrim); }
    double rudder_trim() const { return read_token(Token::RudderTrim); }

    // Electrical, lights and anti-ice
    double panel_lights() const { return read_token(Token::PanelLights); }
    double strobe_lights() const { return read_token(Token::StrobeLights); }
    int pitot_heat() const { return to_int(read_token(Token::PitotHeat)); }
    double landing_lights() const { return read_token(Token::LandingLights); }
    double alternator_master() const { return read_token(Token::AlternatorMaster); }
    double battery_master() const { return read_token(Token::BatteryMaster); }
    double beacon_lights() const { return read_token(Token::BeaconLights); }
    double taxi_lights() const { return read_token(Token::TaxiLights); }
    double nav_lights() const { return read_token(Token::NavLights); }
    double logo_lights() const { return read_token(Token::LogoLights); }
    double wing_lights() const { return read_token(Token::WingLights); }
    int cabin_lights() const { return to_int(read_token(Token::CabinLights)); }
    int avionics_master() const { return to_int(read_token(Token::AvionicsMaster)); }
    double structural_deice() const { return read_token(Token::StructuralDeice); }

    // Fuel tanks: levels are fractions x 2^23, capacities gallons
    double fuel_tank_center_level() const { return read_token(Token::TankCenterLevel); }
    double fuel_tank_center_capacity() const { return read_token(Token::TankCenterCapacity); }
    double fuel_tank_left_main_level() const { return read_token(Token::TankLeftMainLevel); }
    double fuel_tank_left_main_capacity() const { return read_token(Token::TankLeftMainCapacity); }
    double fuel_tank_left_aux_level() const { return read_token(Token::TankLeftAuxLevel); }
    double fuel_tank_left_aux_capacity() const { return read_token(Token::TankLeftAuxCapacity); }
    double fuel_tank_left_tip_level() const { return read_token(Token::TankLeftTipLevel); }
    double fuel_tank_left_tip_capacity() const { return read_token(Token::TankLeftTipCapacity); }
    double fuel_tank_right_main_level() const { return read_token(Token::TankRightMainLevel); }
    double fuel_tank_right_main_capacity() const { return read_token(Token::TankRightMainCapacity); }
    double fuel_tank_right_aux_level() const { return read_token(Token::TankRightAuxLevel); }
    double fuel_tank_right_aux_capacity() const { return read_token(Token::TankRightAuxCapacity); }
    double fuel_tank_right_tip_level() const { return read_token(Token::TankRightTipLevel); }
    double fuel_tank_right_tip_capacity() const { return read_token(Token::TankRightTipCapacity); }
    // Read from the host at every conversion and not fixed, so all the weights below follow if the
    // host changes the fuel's density.
    double fuel_weight_per_gallon() const { return read_token(Token::FuelWeightPerGallon); }  // lb

    // Fuel and weights, lb
    double center_tank_fuel() const { return tank_fuel(fuel_tank_center_level(), fuel_tank_center_capacity()); }
    double left_main_tank_fuel() const {
        return tank_fuel(fuel_tank_left_main_level(), fuel_tank_left_main_capacity());
    }
    double right_main_tank_fuel() const {
        return tank_fuel(fuel_tank_right_main_level(), fuel_tank_right_main_capacity());
    }
    double total_fuel() const;       // also lowers lowest_total_fuel to the result
    // Not always the sum of ff(1) to ff(4): here engine 1's reading picks the source for all four
    // engines.
    double fuel_flow_total() const;  // lb/h
    double empty_weight() const { return evaluate_number("(A:EMPTY WEIGHT,pounds)"); }
    double total_weight() const { return evaluate_number("(A:TOTAL WEIGHT,pounds)"); }
    // Adds up 20 payload stations, with one host expression for each, which makes it one of the
    // dearer getters here.
    double payload_weight() const;

    // Engines, by number from 1 to 4
    double n1(int engine) const;                  // percent
    double n2(int engine) const;                  // percent
    double cn1(int engine) const;                 // percent, corrected
    double cn2(int engine) const;                 // percent, corrected
    double tgt(int engine) const;                 // deg C
    double eicas_egt(int engine) const;           // deg C
    double oil_temp(int engine) const;            // deg C
    double oil_pressure(int engine) const;        // psi
    // Falls back to a second token when the first one is not above 0, for this engine alone.
    double ff(int engine) const;                  // lb/h
    double throttle_lever_pos(int engine) const;  // 0 to 16384
    int shutoff_valve(int engine) const;          // non-zero while open
    double fire(int engine) const;

    // The same, by name
    double n1_1() const { return n1(1); }
    double n1_2() const { return n1(2); }
    double n1_3() const { return n1(3); }
    double n1_4() const { return n1(4); }
    double n2_1() const { return n2(1); }
    double n2_2() const { return n2(2); }
    double n2_3() const { return n2(3); }
    double n2_4() const { return n2(4); }
    double cn1_1() const { return cn1(1); }
    double cn1_2() const { return cn1(2); }
    double cn1_3() const { return cn1(3); }
    double cn1_4() const { return cn1(4); }
    double cn2_1() const { return cn2(1); }
    double cn2_2() const { return cn2(2); }
    double cn2_3() const { return cn2(3); }
    double cn2_4() const { return cn2(4); }
    double tgt_1() const { return tgt(1); }
    double tgt_2() const { return tgt(2); }
    double tgt_3() const { return tgt(3); }
    double tgt_4() const { return tgt(4); }
    double eicas_egt_1() const { return eicas_egt(1); }
    double eicas_egt_2() const { return eicas_egt(2); }
    double eicas_egt_3() const { return eicas_egt(3); }
    double eicas_egt_4() const { return eicas_egt(4); }
    double eng1_oil_temp() const { return oil_temp(1); }
    double eng2_oil_temp() const { return oil_temp(2); }
    double eng3_oil_temp() const { return oil_temp(3); }
    double eng4_oil_temp() const { return oil_temp(4); }
    double eng1_oil_pressure() const { return oil_pressure(1); }
    double eng2_oil_pressure() const { return oil_pressure(2); }
    double eng3_oil_pressure() const { return oil_pressure(3); }
    double eng4_oil_pressure() const { return oil_pressure(4); }
    double eng1_ff() const { return ff(1); }
    double eng2_ff() const { return ff(2); }
    double eng3_ff() const { return ff(3); }
    double eng4_ff() const { return ff(4); }
    double eng1_throttle_lever_pos() const { return throttle_lever_pos(1); }
    double eng2_throttle_lever_pos() const { return throttle_lever_pos(2); }
    double eng3_throttle_lever_pos() const { return throttle_lever_pos(3); }
    double eng4_throttle_lever_pos() const { return throttle_lever_pos(4); }
    int eng1_shutoff_valve() const { return shutoff_valve(1); }
    int eng2_shutoff_valve() const { return shutoff_valve(2); }
    int eng3_shutoff_valve() const { return shutoff_valve(3); }
    int eng4_shutoff_valve() const { return shutoff_valve(4); }
    double eng1_fire() const { return fire(1); }
    double eng2_fire() const { return fire(2); }
    double eng3_fire() const { return fire(3); }
    double eng4_fire() const { return fire(4); }

    // Despite the names: non-zero while the engine can drive its generator or pump.
    double eng1_anti_ice() const { return read_token(Token::Engine1Drive); }
    double eng3_anti_ice() const { return read_token(Token::Engine3Drive); }
    double eng4_anti_ice() const { return read_token(Token::Engine4Drive); }

private:
    // Expects a token whose word is packed decimal with the leading hundred left out. The ADF and
    // transponder words have other layouts and are decoded separately.
    double megahertz(Token token) const;
    // Takes a raw level, not a fraction or a percentage, and a capacity in gallons; returns
    // pounds.
    double tank_fuel(double level, double capacity) const;

    // The filter's memory, kept from one call to the next, and the reason why airspeed() is the
    // one public getter that is not const. All callers share it, so a separate SimVars object
    // would smooth from a history of its own.
    ModuleVar airspeed_{Token::Airspeed};
};

// inline makes this one object for every source file that includes the header, so they share one
// airspeed filter. constinit has it initialized at compile time, so it is ready even for
// constructors of other globals, and the build fails if a member ever needs run-time
// initialization. It is not const, because airspeed() changes it.
inline constinit SimVars fsv;

}  // namespace corvane
