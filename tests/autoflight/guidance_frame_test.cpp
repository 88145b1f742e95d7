// Beam capture, the alerts and annunciators, the flight-director bars and the locks.
#include "autoflight/guidance_frame.h"

#include "autoflight/flight_director.h"
#include "autoflight/locks.h"
#include "autoflight/mode_fixture.h"
#include "classic/state.h"

#include <tuple>

namespace corvane::mode_test {
namespace {

void tune_ils() {
    host_words[Token::Nav1Code] = 0xFF;  // every station flag
    host_tokens[Token::Nav1Signal] = 1;
}

}  // namespace

TEST_F(Autoflight, LocalizerCaptureKeepsTheApproachArmedWhateverModeItEnds) {
    tune_ils();
    vor1_needle_sampled = 50;
    gs1_needle_sampled = 127;
    for (const int simplified : {0, 1})
        for (const int engaged : {0, 1})
            for (int* mode : {&lnav, &hdg_hold_mode, &hdg_sel_mode}) {
                lite_mode = simplified;
                set_autopilot(engaged);
                loc_capture = hdg_hold_mode = 0;
                app_mode = *mode = 1;
                update_guidance_capture();
                EXPECT_TRUE(app_mode && loc_capture && !lnav && !hdg_sel_mode) << simplified << engaged;
            }
    vor1_needle_sampled = -61;
    update_guidance_capture();
    EXPECT_EQ(variable("loc_capture"), 0);

    // The capture that runs between the phase-0 passes ends the heading modes the same way.
    vor1_needle_sampled = 40;
    lite_mode = 0;
    set_autopilot(0);
    for (int* mode : {&hdg_hold_mode, &hdg_sel_mode}) {
        loc_capture = hdg_hold_mode = hdg_sel_mode = 0;
        app_mode = *mode = 1;
        capture_approach_beams();
        EXPECT_TRUE(app_mode && loc_capture && !hdg_hold_mode && !hdg_sel_mode);
    }
}

TEST_F(Autoflight, AVorIsCapturedLaterThanALocalizerAndOnlyWhileReceived) {
    loc_mode = 1;
    // A station out of reach leaves the needle centred and the signal at 0.
    for (const auto& [signal, needle, captured] : {std::tuple{0, 0, 0}, {1, 50, 0}, {1, 45, 1}}) {
        host_tokens[Token::Nav1Signal] = signal;
        vor1_needle_sampled = needle;
        update_guidance_capture();
        capture_approach_beams();
        EXPECT_EQ(loc_capture, captured) << signal << " " << needle;
    }
}

TEST_F(Autoflight, GlideslopeCaptureEndsVsHoldAndIsLostBeyond35) {
    tune_ils();
    host_tokens[Token::ApproachHold] = 1;
    app_mode = loc_capture = vs_hold_mode = 1;
    vert_mode = kVertVs;
    gs1_needle_sampled = 0;
    update_guidance_capture();  // the host's approach hold has not taken the glideslope yet
    EXPECT_EQ(gs_capture, 0);
    host_tokens[Token::GlideslopeHold] = 1;
    for (const auto& [needle, captured] : {std::pair{31, 0}, {30, 1}, {35, 1}, {-36, 0}}) {
        gs1_needle_sampled = needle;
        update_guidance_capture();
        EXPECT_EQ(gs_capture, captured) << needle;
    }
    EXPECT_EQ(take_events(), (Events{{VerticalSpeedSet, 0}, AttitudeHoldOff, ApproachHoldOn}));
    EXPECT_TRUE(!vs_hold_mode && !ap_pitch_hold && vert_mode == kVertApproach);
}

TEST_F(Autoflight, ClassicAnnunciatorsFollowAnArmedClimbIntoItsAlertBand) {
    classic_series = alt_arm_state = flch = hdg_sel_mode = heading_hold_sampled = 1;
    set_autopilot(1);
    for (const auto& [altitude, legend] : {std::pair{4700, 3}, {4750, 0}, {4950, 0}, {4960, 3}}) {
        indicated_altitude = altitude;
        update_guidance_modes();
        update_guidance_capture();
        EXPECT_EQ(variable("annun_main_vertmode"), legend) << altitude;
    }
    EXPECT_EQ(variable("annun_main_alt"), 1);
    EXPECT_EQ(variable("annun_main_latmode"), 3);
}

// The classic localizer legend reads armed (1) until the beam is captured, and captured (2) then; 58 is too far off
// for a capture and not far enough for a loss.
TEST_F(Autoflight, ClassicLocalizerLegendIsArmedUntilTheBeamIsCaptured) {
    classic_series = 1;
    tune_ils();
    set_autopilot(1);
    set_loc_mode(1);
    vor1_needle_sampled = 58;
    for (const auto& [captured, legend] : {std::pair{0, 1}, {1, 2}}) {
        set_loc_capture(captured);
        update_guidance_capture();
        EXPECT_EQ(variable("annun_main_loc"), legend) << captured;
    }
    // Tuned to a VOR, the same legend is the VOR's.
    host_words[Token::Nav1Code] = 0x7F;
    set_loc_capture(0);
    update_guidance_capture();
    EXPECT_EQ(variable("annun_main_vor"), 1);
    EXPECT_EQ(variable("annun_main_loc"), 0);
}

// While LNAV flies its intercept the lateral legend is still the heading mode's; LNAV's own legend comes with the join.
TEST_F(Autoflight, ClassicLnavLegendWaitsForTheInterceptToJoin) {
    classic_series = lnav = hdg_sel_mode = heading_hold_sampled = 1;
    set_autopilot(1);
    for (const auto& [intercepting, legend] : {std::pair{1, 3}, {0, 2}}) {
        lnav_init_mode = intercepting;
        update_guidance_capture();
        EXPECT_EQ(variable("annun_main_latmode"), legend) << intercepting;
    }
}

// VNAV under the autopilot shows the speed legend (3) below 29500 ft and the Mach legend (2) above.
TEST_F(Autoflight, ClassicVnavLegendTurnsToMachHigh) {
    classic_series = vnav = 1;
    set_autopilot(1);
    for (const auto& [altitude, legend] : {std::pair{29400, 3}, {29600, 2}}) {
        indicated_altitude = alt_selected_sampled = alt_window_val = altitude;
        update_guidance_capture();
        EXPECT_EQ(variable("annun_main_vertmode"), legend) << altitude;
    }
}

// 200 ft below the selected altitude is within the alert band, which the classic series shows only while the
// altitude is armed, and the later series always.
TEST_F(Autoflight, ClassicAlertBandNeedsTheAltitudeArmed) {
    classic_series = 1;
    indicated_altitude = 4800;
    for (const int armed : {0, 1, 0}) {
        alt_arm_state = armed;
        update_guidance_modes();
        EXPECT_EQ(alt_alert_band, armed);
    }
    classic_series = 0;
    update_guidance_modes();
    EXPECT_EQ(alt_alert_band, 1);
}

TEST_F(Autoflight, FlightDirectorBarsShowTheErrorFromTheCommand) {
    ap_bank_hold = 1;
    ap_bank_target = 15;
    bank_angle_sampled = 5;
    EXPECT_EQ(UpdateFdBank(), -10);
    bank_angle_sampled = -15;
    EXPECT_EQ(UpdateFdBank(), -20);

    const struct {
        double command, pitch, bar;
    } cases[] = {{-25, -5, -15}, {-5, 1, -6}, {-5, 5, -10}, {3, -2, 5}, {-4, -4, 0}};
    for (const auto& test : cases) {
        fd_pitch_sampled = test.command;
        pitch_sampled = test.pitch;
        UpdateFdPitch();
        EXPECT_EQ(variable("fd_pitch"), test.bar);
    }
    // With the pitch hold on, the bar flies the held 3 degrees nose up in place of the host's command: -3 - -1.
    ap_pitch_hold = 1;
    ap_pitch_hold_val = -3;
    fd_pitch_sampled = -8;
    pitch_sampled = -1;
    EXPECT_EQ(UpdateFdPitch(), -2);
    to_pitch_mode = 1;
    ra_ft_sampled = 0;
    pitch_sampled = -2;
    EXPECT_EQ(UpdateFdPitch(), -10);
    // The take-off pitch holds up to 10 ft; above it the bars follow the host's command again.
    ap_pitch_hold = 0;
    for (const auto& [height, bar] : {std::pair{10.0, -10.0}, {11.0, -6.0}}) {
        ra_ft_sampled = height;
        fd_pitch_sampled = -8;
        EXPECT_EQ(UpdateFdPitch(), bar) << height;
    }
}

TEST_F(Autoflight, ControlsLockWhileBothHydraulicSystemsAreDown) {
    init_done = 1;
    green_hyd_press_val = yellow_hyd_press_val = 1000;
    update_controls_lock();
    EXPECT_EQ(take_bytes(), (Bytes{{0x32F8, 7}, {0x310A, 0x1F}}));
    for (int call = 0; call < 6; ++call) update_controls_lock();
    EXPECT_EQ(take_bytes(), Bytes{});
    update_controls_lock();
    EXPECT_EQ(take_bytes(), (Bytes{{0x32F8, 0}, {0x310A, 0x1F}}));

    green_hyd_press_val = 1750;
    update_controls_lock();
    EXPECT_EQ(take_bytes(), Bytes{});
    green_hyd_press_val = 2000;
    update_controls_lock();
    EXPECT_EQ(take_bytes(), (Bytes{{0x32F8, 0}, {0x310A, 0}}));
    green_hyd_press_val = 1000;  // and down again
    update_controls_lock();
    EXPECT_EQ(take_bytes(), (Bytes{{0x32F8, 0x05}, {0x310A, 0x1F}}));
}

TEST_F(Autoflight, OneLowSystemIsMarkedOnceAndRefreshedWithoutDisconnectingTheControls) {
    init_done = 1;
    green_hyd_press_val = yellow_hyd_press_val = 3000;
    update_controls_lock();  // releases whatever an earlier flight left locked
    take_bytes();
    green_hyd_press_val = 1500;
    update_controls_lock();
    EXPECT_EQ(take_bytes(), (Bytes{{0x32F8, 0x04}}));
    for (int call = 0; call < 6; ++call) update_controls_lock();
    EXPECT_EQ(take_bytes(), Bytes{});
    update_controls_lock();
    EXPECT_EQ(take_bytes(), (Bytes{{0x32F8, 0}}));

    // The other system failing is marked at once, without waiting for the refresh, and the controls go.
    yellow_hyd_press_val = 1500;
    update_controls_lock();
    EXPECT_EQ(take_bytes(), (Bytes{{0x32F8, 0x03}, {0x310A, 0x1F}}));

    // Back up, it gives the controls back, and failing again it is marked again.
    yellow_hyd_press_val = 3000;
    update_controls_lock();
    EXPECT_EQ(take_bytes(), (Bytes{{0x32F8, 0}, {0x310A, 0}}));
    yellow_hyd_press_val = 1500;
    update_controls_lock();
    EXPECT_EQ(take_bytes(), (Bytes{{0x32F8, 0x03}, {0x310A, 0x1F}}));
}

TEST_F(Autoflight, ThrottleLockNeedsTheLinkAndIsRenewedOnlyInAThrustMode) {
    link_up = false;
    lock_throttle();
    EXPECT_FALSE(throttle_locked);

    link_up = true;
    thrust_hold = 1;
    lock_throttle();
    count_down_throttle_relock();
    thrust_hold = 0;
    count_down_throttle_relock();
    EXPECT_EQ(take_bytes(), (Bytes{{0x310A, 0x18}, {0x310A, 0x18}}));
    EXPECT_EQ(throttle_relock_timer, 0);
}

TEST_F(Autoflight, AltitudeWindowReachesTheHostOnlyInModesThatClimbOrDescendToIt) {
    const struct {
        int classic, lite, flch, vs, armed;
        bool sent;
    } cases[] = {
        {0, 0, 1, 0, 0, true}, {0, 0, 0, 1, 0, true}, {0, 0, 0, 0, 1, false}, {0, 1, 0, 0, 0, false},
        {1, 0, 0, 0, 1, true}, {1, 1, 0, 0, 0, true}, {1, 0, 1, 0, 0, false}, {1, 0, 0, 1, 0, false},
    };
    alt_window_val = 7000.6;
    for (const auto& c : cases) {
        classic_series = c.classic;
        lite_mode = c.lite;
        flch = c.flch;
        vs_hold_mode = c.vs;
        alt_arm_state = c.armed;
        update_guidance_capture();
        EXPECT_EQ(take_events(), (c.sent ? Events{{AltitudeSet, 7000}} : Events{}))
            << c.classic << c.lite << c.flch << c.vs << c.armed;
    }
    alt_selected_sampled = 7000.6;
    flch = 1;
    update_guidance_capture();
    EXPECT_EQ(take_events(), Events{});
}

TEST_F(Autoflight, ClassicFlightDirectorHoldsTheAttitudeOfAnyFreeAxis) {
    classic_series = 1;
    pitch_sampled = -3;
    host_tokens[Token::FlightDirectorOn] = 1;
    update_guidance_modes();
    EXPECT_EQ(take_events(), (Events{AttitudeHoldOn}));
    EXPECT_TRUE(variable("ap_pitch_hold") == 1 && variable("ap_bank_hold") == 1 && ap_pitch_hold_val == -3);

    host_tokens[Token::FlightDirectorOn] = 0;
    update_guidance_modes();
    EXPECT_TRUE(variable("ap_pitch_hold") == 0 && variable("ap_bank_hold") == 0);

    // A lateral mode leaves the roll axis alone; the inhibit still publishes the hold as off.
    host_tokens[Token::FlightDirectorOn] = 1;
    PitchHoldInhibit = BankHoldInhibit = 1;
    update_guidance_modes();
    EXPECT_TRUE(!ap_pitch_hold && !ap_bank_hold && take_events().empty());
    write_named_var("ap_bank_hold", 5);
    BankHoldInhibit = 0;
    lnav = 1;
    update_guidance_modes();
    EXPECT_EQ(variable("ap_bank_hold"), 5);
}

}  // namespace corvane::mode_test
