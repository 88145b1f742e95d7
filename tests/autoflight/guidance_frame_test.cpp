// Beam capture, the alerts and annunciators, the flight-director bars and the locks.
#include "autoflight/guidance_frame.h"

#include "autoflight/flight_director.h"
#include "autoflight/locks.h"
#include "autoflight/mode_fixture.h"
#include "classic/state.h"

namespace corvane::mode_test {
namespace {

void tune_ils() { host_words[Token::Nav1Code] = 0xFF; }  // every station flag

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
}

TEST_F(Autoflight, AVorIsCapturedLaterThanALocalizer) {
    loc_mode = 1;
    for (const auto& [needle, captured] : {std::pair{50, 0}, {45, 1}}) {
        vor1_needle_sampled = needle;
        update_guidance_capture();
        capture_approach_beams();
        EXPECT_EQ(loc_capture, captured);
    }
}

TEST_F(Autoflight, GlideslopeCaptureEndsVsHoldAndIsLostBeyond35) {
    tune_ils();
    host_tokens[Token::ApproachHold] = host_tokens[Token::GlideslopeHold] = 1;
    app_mode = loc_capture = vs_hold_mode = 1;
    vert_mode = kVertVs;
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
    to_pitch_mode = 1;
    ra_ft_sampled = 0;
    pitch_sampled = -2;
    EXPECT_EQ(UpdateFdPitch(), -10);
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

}  // namespace corvane::mode_test
