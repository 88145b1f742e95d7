// The simulation values that the host hands out by number, with their raw units.
#pragma once

#include <cstdint>

// clang-format off
#define CORVANE_TOKENS(X) \
    /* Time */ \
    X(Tick18, 1) /* 18 to the second */ \
    X(ClockSecond, 5) \
    X(ZuluHour, 6) \
    X(ZuluMinute, 7) \
    X(ZuluDay, 8) /* day of the year */ \
    X(ZuluYear, 9) \
    X(ElapsedSeconds, 604) /* simulation time */ \
    /* Air data, attitude and position */ \
    X(OnGround, 60) \
    X(Airspeed, 61) /* kt, indicated */ \
    X(BarberPole, 63) /* kt x 128 */ \
    X(Mach, 64) /* Mach x 20480 */ \
    X(VerticalSpeed, 65) /* ft/min x 1.30048 */ \
    X(StallWarning, 67) \
    X(Latitude, 71) /* metres north */ \
    X(Longitude, 72) /* 2^48 to the full circle, eastwards */ \
    X(IndicatedAltitude, 74) /* ft */ \
    X(AltimeterSetting, 75) /* hPa */ \
    X(AltimeterSettingInHg, 76) /* inches of mercury */ \
    X(Pitch, 77) /* degrees, positive nose down */ \
    X(Bank, 79) /* degrees, positive left */ \
    X(BankGeneration9, 80) /* the same, on host generation 9 */ \
    X(Heading, 81) /* degrees magnetic */ \
    X(MagVar, 82) /* degrees, east positive */ \
    X(TrueHeading, 86) /* degrees */ \
    X(SimulationRate, 336) /* x 256 on host generation 10 */ \
    X(StaticAirTemp, 341) /* deg C */ \
    X(WindSpeed, 343) /* kt */ \
    X(WindDirection, 344) /* degrees */ \
    X(AngleOfAttack, 349) /* indicator units */ \
    X(TotalAirTemp, 350) /* deg C / 256 */ \
    X(GroundSpeed, 551) /* ft/s */ \
    X(RadioHeight, 614) /* metres */ \
    X(OwnSpeed, 832) /* m/s */ \
    /* Autopilot and flight director */ \
    X(ApMaster, 103) \
    X(HeadingHold, 106) \
    X(HeadingBug, 107) /* degrees */ \
    X(AltitudeHold, 108) \
    X(AttitudeHold, 110) \
    X(GlideslopeHold, 111) \
    X(ApproachHold, 112) \
    X(BackCourseHold, 113) \
    X(SpeedHold, 115) \
    X(SpeedTarget, 116) /* kt */ \
    X(MachHold, 117) \
    X(MachTarget, 118) \
    X(VerticalSpeedTarget, 120) /* ft/min */ \
    X(AutothrottleArmed, 123) \
    X(FlightDirectorOn, 792) \
    X(FlightDirectorPitch, 793) /* degrees, positive nose down */ \
    X(FlightDirectorBank, 794) /* degrees, positive left */ \
    X(GpsDrivesNav1, 848) \
    /* Radios and navigation receivers */ \
    X(Adf1Frequency, 16) /* BCD word, kHz */ \
    X(Adf1Extension, 18) /* BCD word: thousands, 0, tenths */ \
    X(Adf1Signal, 20) \
    X(Com1Frequency, 23) /* BCD word, (MHz - 100) x 100, as are the next seven */ \
    X(Com1Standby, 617) \
    X(Com2Frequency, 870) \
    X(Com2Standby, 871) \
    X(Nav1Frequency, 24) \
    X(Nav1Standby, 872) \
    X(Nav2Frequency, 27) \
    X(Nav2Standby, 873) \
    X(Dme1Distance, 31) /* NM */ \
    X(Dme2Distance, 35) /* NM */ \
    X(TransponderCode, 38) /* BCD word */ \
    X(Adf1Bearing, 39) /* degrees, relative */ \
    X(Nav1Needle, 40) /* -127 to 127 */ \
    X(Nav1GlideslopeNeedle, 41) /* -127 to 127 */ \
    X(Nav1Course, 45) /* degrees */ \
    X(Nav1Code, 46) /* flag word: 0x40 glideslope, 0x80 localizer */ \
    X(Nav1Ident, 47) /* text */ \
    X(Nav1Signal, 49) /* above 0 while received */ \
    X(Nav1Bearing, 550) /* degrees */ \
    X(Nav2Needle, 50) /* -127 to 127 */ \
    X(Nav2Course, 54) /* degrees */ \
    X(Nav2Ident, 56) /* text */ \
    X(Nav2Signal, 58) /* above 0 while received */ \
    X(Nav2Bearing, 59) /* degrees */ \
    X(DecisionHeight, 615) /* ft, on host generation 9 */ \
    X(HsiHasLocalizer, 852) \
    X(MarkerAudio, 881) \
    /* Controls, surfaces and gear */ \
    X(LeftBrake, 320) /* 0 to 32767 */ \
    X(RightBrake, 321) /* 0 to 32767 */ \
    X(ParkingBrake, 323) /* 0 to 32767 */ \
    X(SpoilerHandle, 325) /* 0 to 16383 */ \
    X(SpoilerLeft, 326) /* 0 to 16383 */ \
    X(SpoilerRight, 327) /* 0 to 16383 */ \
    X(FlapHandle, 328) /* 0 to 16384 */ \
    X(FlapAngle, 907) /* degrees */ \
    X(GearHandle, 331) /* 0 up */ \
    X(GearNose, 332) /* 0 to 16384 */ \
    X(GearLeft, 333) /* 0 to 16384 */ \
    X(GearRight, 334) /* 0 to 16384 */ \
    X(ElevatorTrim, 783) \
    X(Ailerons, 784) \
    X(AileronTrim, 785) \
    X(RudderTrim, 787) \
    /* Electrical, lights and anti-ice */ \
    X(PanelLights, 10) \
    X(StrobeLights, 11) \
    X(PitotHeat, 13) \
    X(LandingLights, 14) \
    X(AlternatorMaster, 363) \
    X(BatteryMaster, 364) \
    X(BeaconLights, 368) \
    X(TaxiLights, 369) \
    X(NavLights, 619) \
    X(LogoLights, 620) \
    X(WingLights, 621) \
    X(CabinLights, 622) \
    X(AvionicsMaster, 773) \
    X(StructuralDeice, 905) \
    /* Fuel tanks: levels are fractions x 2^23, capacities gallons */ \
    X(TankCenterLevel, 289) \
    X(TankCenterCapacity, 290) \
    X(TankLeftMainLevel, 291) \
    X(TankLeftMainCapacity, 292) \
    X(TankLeftAuxLevel, 293) \
    X(TankLeftAuxCapacity, 294) \
    X(TankLeftTipLevel, 295) \
    X(TankLeftTipCapacity, 296) \
    X(TankRightMainLevel, 297) \
    X(TankRightMainCapacity, 298) \
    X(TankRightAuxLevel, 299) \
    X(TankRightAuxCapacity, 300) \
    X(TankRightTipLevel, 301) \
    X(TankRightTipCapacity, 302) \
    X(FuelWeightPerGallon, 306) /* lb */ \
    /* Engines */ \
    X(Engine1N1, 624) /* percent */ \
    X(Engine2N1, 643) \
    X(Engine3N1, 662) \
    X(Engine4N1, 681) \
    X(Engine1N2, 625) /* percent */ \
    X(Engine2N2, 644) \
    X(Engine3N2, 663) \
    X(Engine4N2, 682) \
    X(Engine1CorrectedN1, 626) /* percent */ \
    X(Engine2CorrectedN1, 645) \
    X(Engine3CorrectedN1, 664) \
    X(Engine4CorrectedN1, 683) \
    X(Engine1CorrectedN2, 627) /* percent */ \
    X(Engine2CorrectedN2, 646) \
    X(Engine3CorrectedN2, 665) \
    X(Engine4CorrectedN2, 684) \
    X(Engine1Tgt, 631) /* deg Rankine */ \
    X(Engine2Tgt, 650) \
    X(Engine3Tgt, 669) \
    X(Engine4Tgt, 688) \
    X(Engine1Egt, 567) /* deg Rankine */ \
    X(Engine2Egt, 577) \
    X(Engine3Egt, 587) \
    X(Engine4Egt, 597) \
    X(Engine1OilTemp, 561) /* deg Rankine */ \
    X(Engine2OilTemp, 571) \
    X(Engine3OilTemp, 581) \
    X(Engine4OilTemp, 591) \
    X(Engine1OilPressure, 562) /* lb/sq ft */ \
    X(Engine2OilPressure, 572) \
    X(Engine3OilPressure, 582) \
    X(Engine4OilPressure, 592) \
    X(Engine1FuelFlow, 421) /* lb/h */ \
    X(Engine2FuelFlow, 460) \
    X(Engine3FuelFlow, 499) \
    X(Engine4FuelFlow, 538) \
    X(Engine1FuelFlowFallback, 638) /* lb/h */ \
    X(Engine2FuelFlowFallback, 657) \
    X(Engine3FuelFlowFallback, 676) \
    X(Engine4FuelFlowFallback, 695) \
    X(Engine1Throttle, 128) /* 0 to 16384 */ \
    X(Engine2Throttle, 163) \
    X(Engine3Throttle, 198) \
    X(Engine4Throttle, 233) \
    X(Engine1FuelValve, 563) \
    X(Engine2FuelValve, 573) \
    X(Engine3FuelValve, 583) \
    X(Engine4FuelValve, 593) \
    X(Engine1Fire, 560) \
    X(Engine2Fire, 570) \
    X(Engine3Fire, 897) \
    X(Engine4Fire, 898) \
    X(Engine1Drive, 566) /* generator or pump drive available */ \
    X(Engine3Drive, 586) \
    X(Engine4Drive, 596)
// clang-format on

namespace corvane {

enum class Token : uint32_t {
#define CORVANE_ENUMERATOR(name, number) name = (number),
    CORVANE_TOKENS(CORVANE_ENUMERATOR)
#undef CORVANE_ENUMERATOR
};

// Raw units in one ordinary unit.
inline constexpr double kRawPerDegreeLatitude = 111130.555557;
inline constexpr double kRawPerDegreeLongitude = 781874935307.4;
inline constexpr double kRawPerFootPerMinute = 1.30048;
inline constexpr double kRawPerKnotGroundSpeed = 1.68781;
inline constexpr double kRawFullTank = 1 << 23;
inline constexpr double kFeetPerMetre = 3.2808399;

// Degrees, east positive.
constexpr double longitude_from_raw(double raw) {
    constexpr double kHalfCircle = 140737488355332.0;
    return raw / kRawPerDegreeLongitude - (raw > kHalfCircle ? 360 : 0);
}

}  // namespace corvane
