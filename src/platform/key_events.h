// The host's key events: the commands that the modules send and hear. A comment gives the unit of the event's value.
#pragma once

#include <cstdint>

// clang-format off
#define CORVANE_KEY_EVENTS(X) \
    /* Simulation */ \
    X(PauseOn, 65561) \
    X(SaveFlight, 65575) \
    X(SimRateDecrease, 65790) \
    /* Autopilot modes */ \
    X(AutopilotToggle, 65580) \
    X(AutopilotOff, 65791) \
    X(AutopilotOn, 65792) \
    X(FlightDirectorToggle, 66288) \
    X(AutothrottleArmToggle, 65860) \
    X(YawDamperOn, 66069) \
    X(YawDamperOff, 66070) \
    X(AttitudeHoldOn, 65804) \
    X(AttitudeHoldOff, 65812) \
    X(LocalizerHoldOn, 65805) \
    X(LocalizerHoldOff, 65813) \
    X(ApproachHoldOn, 65806) \
    X(ApproachHoldOff, 65814) \
    X(ApproachHoldToggle, 65724) \
    X(HeadingHoldOn, 65807) \
    X(HeadingHoldOff, 65815) \
    X(HeadingHoldToggle, 65725) \
    X(PanelHeadingHoldToggle, 65798) \
    X(AltitudeHoldOn, 65808) \
    X(AltitudeHoldOff, 65816) \
    X(AltitudeHoldToggle, 65726) \
    X(PanelAltitudeHoldToggle, 65799) \
    X(BackCourseHoldOn, 65810) \
    X(BackCourseHoldOff, 65818) \
    X(Nav1HoldOn, 65811) \
    X(Nav1HoldOff, 65819) \
    X(WingLevelerOff, 65817) \
    X(AirspeedHoldOn, 66093) \
    X(AirspeedHoldOff, 66094) \
    X(AirspeedHoldToggle, 65891) \
    X(MachHoldOn, 66096) \
    X(MachHoldOff, 66097) \
    X(MachHoldToggle, 65915) \
    X(SpeedTargetInKnots, 66110) /* leaves Mach hold */ \
    X(GpsDrivesNav1Toggle, 66375) \
    /* Autopilot targets */ \
    X(HeadingBugSet, 66042) /* deg magnetic */ \
    X(HeadingBugIncrease, 65879) \
    X(HeadingBugDecrease, 65880) \
    X(AltitudeSet, 66124) /* ft */ \
    X(AltitudeIncrease, 65892) \
    X(AltitudeDecrease, 65893) \
    X(VerticalSpeedSet, 66036) /* ft/min */ \
    X(VerticalSpeedIncrease, 65894) \
    X(VerticalSpeedDecrease, 65895) \
    X(AirspeedSet, 66037) /* kt */ \
    X(AirspeedIncrease, 65896) \
    X(AirspeedDecrease, 65897) \
    X(MachSet, 66038) /* Mach x 100 */ \
    X(MachIncrease, 65916) \
    X(MachDecrease, 65917) \
    X(PitchReferenceUp, 66583) \
    X(PitchReferenceDown, 66584) \
    /* Flight controls, gear and brakes */ \
    X(AileronSet, 65695) /* -16383..16383 */ \
    X(ElevatorTrimSet, 65706) /* -16383..16383 */ \
    X(ElevatorTrimDown, 65607) \
    X(ElevatorTrimUp, 65615) \
    X(AileronTrimLeft, 66276) \
    X(AileronTrimRight, 66277) \
    X(RudderTrimLeft, 66278) \
    X(RudderTrimRight, 66279) \
    X(FlapsUp, 65595) \
    X(FlapsDown, 65603) \
    X(FlapsIncrease, 65758) \
    X(FlapsDecrease, 65759) \
    X(FlapsSet, 65698) /* 0..16383 */ \
    X(FlapsAxisSet, 66534) /* -16383..16383 */ \
    X(SpoilersOn, 66064) \
    X(SpoilersOff, 66065) \
    X(SpoilersSet, 65786) /* 0..16383 */ \
    X(GearUp, 66079) \
    X(GearDown, 66080) \
    X(ParkingBrakeToggle, 65752) \
    /* Thrust levers */ \
    X(ThrottleSet, 65697) /* 0..16383, all four */ \
    X(ThrottleCut, 65604) \
    X(ThrottleIncrease, 65609) \
    X(ThrottleDecrease, 65617) \
    X(ThrottleIncreaseSmall, 65600) \
    X(ThrottleDecreaseSmall, 66634) \
    X(Throttle1Set, 65820) /* 0..16383 */ \
    X(Throttle2Set, 65821) \
    X(Throttle3Set, 65822) \
    X(Throttle4Set, 65823) \
    /* Engines and fuel */ \
    X(EngineAutoStart, 66224) \
    X(Starter1Toggle, 66300) \
    X(Starter2Toggle, 66301) \
    X(Starter3Toggle, 66302) \
    X(Starter4Toggle, 66303) \
    X(Ignition1Off, 65932) \
    X(Ignition2Off, 65938) \
    X(Ignition3Off, 65944) \
    X(Ignition4Off, 65950) \
    X(FuelLeversOpen, 65774) \
    X(FuelLever1Open, 65983) \
    X(FuelLever2Open, 65988) \
    X(FuelLever3Open, 65993) \
    X(FuelLever4Open, 65998) \
    X(FuelLeversCutOff, 65778) \
    X(FuelLever1CutOff, 65987) \
    X(FuelLever2CutOff, 65992) \
    X(FuelLever3CutOff, 65997) \
    X(FuelLever4CutOff, 66002) \
    X(FuelSelector1Set, 65962) /* selector value */ \
    X(FuelSelector2Set, 66523) \
    X(FuelSelector3Set, 66568) \
    X(FuelSelector4Set, 66576) \
    /* Electrics and ice protection */ \
    X(MasterBatteryToggle, 66241) \
    X(MasterAlternatorToggle, 66242) \
    X(AvionicsMasterToggle, 66293) \
    X(PitotHeatOn, 66072) \
    X(PitotHeatOff, 66073) \
    X(WingAntiIceOn, 66029) \
    X(WingAntiIceOff, 66030) \
    X(StructuralDeiceToggle, 66337) \
    X(Engine1AntiIceSet, 66488) /* 1 on, 0 off */ \
    X(Engine2AntiIceSet, 66489) \
    X(Engine3AntiIceSet, 66490) \
    X(Engine4AntiIceSet, 66491) \
    /* Lights */ \
    X(AllLightsToggle, 65574) \
    X(StrobesToggle, 65560) \
    X(StrobesOn, 66052) \
    X(StrobesOff, 66053) \
    X(StrobesSet, 66054) /* 1 on, 0 off */ \
    X(PanelLightsToggle, 65750) \
    X(PanelLightsOn, 66056) \
    X(PanelLightsOff, 66057) \
    X(PanelLightsSet, 66058) /* 1 on, 0 off */ \
    X(LandingLightsToggle, 65751) \
    X(LandingLightsOn, 66059) \
    X(LandingLightsOff, 66060) \
    X(TaxiLightsToggle, 66240) \
    X(BeaconLightsToggle, 66239) \
    X(LogoLightsToggle, 66376) \
    X(RecognitionLightsToggle, 66377) /* sent by the cabin emergency lights switch */ \
    X(WingLightsToggle, 66378) \
    X(NavLightsToggle, 66379) \
    X(CabinLightsToggle, 66579) \
    /* Instruments */ \
    X(AltimeterSet, 66040) /* hPa x 16 */ \
    X(DecisionHeightIncrease, 66321) \
    X(DecisionHeightDecrease, 66322) \
    X(Course1Set, 65716) /* deg */ \
    X(Course2Set, 65717) /* deg */ \
    X(Course1Decrease, 65662) \
    X(Course1Increase, 65663) \
    /* Keys that the cockpit takes over for the navigation display */ \
    X(MapItemsToggle, 66197) \
    X(MapSymbolsBToggle, 66198) \
    X(MapSymbolsAToggle, 66200) \
    X(MapRangeIncrease, 66201) \
    X(MapRangeDecrease, 66270) \
    X(MapModeIncrease, 66203) \
    X(MapModeDecrease, 66223) \
    /* COM radios; the steps act on the standby frequency */ \
    X(Com1Set, 65707) /* BCD, 10 kHz */ \
    X(Com1WholeDecrease, 65636) \
    X(Com1WholeIncrease, 65637) \
    X(Com1FractionDecrease, 65638) \
    X(Com1FractionIncrease, 65639) \
    X(Com1Swap, 66372) \
    X(Com2WholeDecrease, 66436) \
    X(Com2WholeIncrease, 66437) \
    X(Com2FractionDecrease, 66438) \
    X(Com2FractionIncrease, 66440) \
    X(Com2Swap, 66444) \
    X(Com1TransmitSelect, 66463) \
    X(Com2TransmitSelect, 66464) \
    /* NAV radios; the steps act on the standby frequency */ \
    X(Nav1Set, 65708) /* BCD, 10 kHz */ \
    X(Nav1StandbySet, 66447) /* BCD, 10 kHz */ \
    X(Nav1WholeDecrease, 65640) \
    X(Nav1WholeIncrease, 65641) \
    X(Nav1FractionDecrease, 65642) \
    X(Nav1FractionIncrease, 65643) \
    X(Nav1Swap, 66448) \
    X(Nav2Set, 65709) /* BCD, 10 kHz */ \
    X(Nav2StandbySet, 66451) /* BCD, 10 kHz */ \
    X(Nav2WholeDecrease, 65644) \
    X(Nav2WholeIncrease, 65645) \
    X(Nav2FractionDecrease, 65646) \
    X(Nav2FractionIncrease, 65647) \
    X(Nav2Swap, 66452) \
    /* ADF receivers */ \
    X(Adf1Set, 65714) /* BCD, kHz */ \
    X(Adf1HundredsIncrease, 65648) \
    X(Adf1TensIncrease, 65649) \
    X(Adf1UnitsIncrease, 65650) \
    X(Adf1TenthsIncrease, 66454) \
    X(Adf1HundredsDecrease, 65666) \
    X(Adf1TensDecrease, 65667) \
    X(Adf1UnitsDecrease, 65668) \
    X(Adf1TenthsDecrease, 66453) \
    X(Adf2HundredsIncrease, 66544) \
    X(Adf2TensIncrease, 66545) \
    X(Adf2UnitsIncrease, 66546) \
    X(Adf2TenthsIncrease, 66547) \
    X(Adf2HundredsDecrease, 66548) \
    X(Adf2TensDecrease, 66549) \
    X(Adf2UnitsDecrease, 66550) \
    X(Adf2TenthsDecrease, 66551) \
    /* Transponder */ \
    X(TransponderSet, 65715) /* BCD */ \
    X(TransponderThousandsIncrease, 65651) \
    X(TransponderHundredsIncrease, 65652) \
    X(TransponderTensIncrease, 65653) \
    X(TransponderUnitsIncrease, 65654) \
    X(TransponderThousandsDecrease, 66455) \
    X(TransponderHundredsDecrease, 66456) \
    X(TransponderTensDecrease, 66457) \
    X(TransponderUnitsDecrease, 66458) \
    /* Ident audio */ \
    X(Vor1IdentOff, 65832) \
    X(Vor2IdentOff, 65833) \
    X(Dme1IdentOff, 65834) \
    X(Dme2IdentOff, 65835) \
    X(Adf1IdentOff, 65836) \
    X(Vor1IdentOn, 65837) \
    X(Vor2IdentOn, 65838) \
    X(Dme1IdentOn, 65839) \
    X(Dme2IdentOn, 65840) \
    X(Adf1IdentOn, 65841) \
    X(Adf2IdentToggle, 66558) \
    X(MarkerAudioToggle, 66477)
// clang-format on

namespace corvane {

// Turns the list above into an enumeration, so a name and its id share a single row and cannot
// drift apart. The ids are written out rather than counted, so rows can be moved or inserted
// without changing other values. Neighbouring events follow no common step: Starter1Toggle to
// Starter4Toggle run from 66300 to 66303, the FuelLever1Open to FuelLever4Open ids rise by 5, and
// the FuelSelector ids jump from 65962 to 66523, so an id for another engine has to be looked up.
// The compiler accepts two names with one id, so a mistyped duplicate makes two events equal.
enum class KeyEvent : uint32_t {
// Makes one row an enumerator: X(PauseOn, 65561) becomes PauseOn = (65561), and the comma left
// after the last row is allowed in an enumerator list. The units in the rows' comments do not
// reach the type, so a sender has to scale the value itself. Mach 0.78 goes into MachSet as 78,
// and 1013.25 hPa into AltimeterSet as 1013.25 x 16 = 16212. BCD puts one decimal digit in four
// bits, so transponder code 1200 is sent as 0x1200, which is 4608, not as decimal 1200.
#define CORVANE_KEY_EVENT(name, id) name = (id),
    // The macro's name is passed without parentheses, so it stays unexpanded until the list's body
    // puts a row's arguments behind it. The list itself stays defined after this, and another
    // expansion with a different X, for instance one that builds a table of names, would cover the
    // same rows in the same order. A new row needs a backslash at its end unless it is the last.
    // Its notes have to be block comments, because lines are joined before comments are removed
    // and a line comment would swallow the rows after it.
    CORVANE_KEY_EVENTS(CORVANE_KEY_EVENT)
#undef CORVANE_KEY_EVENT
};

}  // namespace corvane
