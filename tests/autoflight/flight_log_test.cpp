// The flight-data trace, line by line as a reviewer reads it.
#include "autoflight/flight_log.h"

#include <string>

#include "fms/guidance_state.h"
#include "fms/state.h"
#include "mode_fixture.h"
#include "platform/files.h"

namespace corvane::mode_test {
namespace {

// Points the log at a file in the test temp directory, turns logging on and marks the route as not
// yet written, so the first write_flight_log() of a test starts with the route table.
class FlightLog : public Autoflight {
protected:
    void SetUp() override {
        Autoflight::SetUp();
        // The map is shared by the tests of the program and the base SetUp does not empty it, so
        // values left by another test would show up in the rows.
        host_tokens.clear();
        path_ = testing::TempDir() + "corvane-flight-log.txt";
        ASSERT_TRUE(log_file.open(path_));
        LogFlightData = 1;
        route_logged = 0;
    }
    // The log and its key are globals; left alone, they would keep a later test logging.
    void TearDown() override {
        log_file.close();
        LogFlightData = 0;
    }
    // What the log holds so far, with plain line ends.
    std::string text() {
        // The file is read back by name, so lines still buffered in log_file have to reach it
        // first.
        log_file.flush();
        std::string lines = read_binary_file(path_).value_or("");
        // Each pass drops only the carriage return of one pair and searches again from the start,
        // until no pair is left.
        for (size_t at; (at = lines.find("\r\n")) != std::string::npos;) lines.erase(at, 1);
        return lines;
    }

private:
    std::string path_;
};

void fly_a_level_change_on_the_localizer() {
    flight_plan_last = 1;
    FlightPlan[0].ident = "EGLL";
    FlightPlan[0].lat = 51.4775;
    FlightPlan[0].lon = -0.461389;
    FlightPlan[0].Restr = 0;
    FlightPlan[0].ias = FlightPlan[0].alt = 0;
    FlightPlan[1].ident = "KERIN";
    FlightPlan[1].lat = 51.5;
    FlightPlan[1].lon = -1.25;
    FlightPlan[1].Restr = 2;
    FlightPlan[1].ias = 250;
    FlightPlan[1].alt = 10000;
    // Leg 1 is the active one, so the table marks KERIN with asterisks, while the passing line
    // names the fix before it, EGLL.
    stpos = 1;
    wpt_passed_flag = 1;

    flch = app_mode = 1;
    vnav = loc_mode = autoland_mode = 0;
    set_autopilot(1);
    host_tokens[Token::VerticalSpeedTarget] = -600;
    host_tokens[Token::FlapAngle] = 5;
    // The digits are packed four bits each with the leading 1 left out: 0x1095 is printed as
    // 110.95.
    host_words[Token::Nav1Frequency] = 0x1095;
    t_gsp_diff_avg = 0.5;
    spd_hold_error = -3.25;
    // Nose up is negative here: the first row prints -2.50 as sampled, the approach row turns the
    // sign and prints 2.50.
    pitch_sampled = -2.5;
    g_vs_chg = 3;
    autoland_cmd = 9;
    target_ias = 250;
    target_mach = 0;
    mach_sampled = 0.4;
    vs_sampled = -600;
    spd_hold_vs = -400;
    spd_hold_cycle = 5;
    vnav_last_set_spd = 250;
    wind_speed_sampled = 12;
    wind_dir_mag = 270;
    wind_head_comp = -3;
    toc = 0;
    clb_spd_rest_active = 1;
    ClbAltRest = 10000;
    fms_fpln_active = 3;
    climb_ias = 270;
    aircraft::lat = 51.5;
    aircraft::lon = -1;
    bank_angle_sampled = -1.5;
    vor1_needle_sampled = 12.5;
    gs1_needle_sampled = -3;
    loc_capture = 1;
    gs_capture = 0;
    zero_fuel_weight = 80000;  // no fuel aboard
}

TEST_F(FlightLog, TheRouteOnceThenARowForTheVerticalModeAndOneForTheApproach) {
    fly_a_level_change_on_the_localizer();
    write_flight_log();
    const std::string expected =
        "0 -    EGLL 51.477500 -0.461389 Restr=0,IAS=0, ALT 0 \n"
        "***1 -   KERIN 51.500000 -1.250000 Restr=2,IAS=250, ALT 10000 \n" +
        std::string(85, '-') +
        "\n"
        "IAS      ACCEL   SPD_DIFF   PITCH  CMD  MODE    T-IAS   T-MACH  MACH      ALT    THR_POS  VS  SPDHLD_VS, "
        "SPDHLD_FLSH_CTR   VSBG  AP MODE\n" +
        std::string(86, '-') +
        "\n"
        "*** PASSING WPT [EGLL] , Restr=0,R-IAS=000, R-ALT 0 \n"
        "220.00  0.500  -3.250    -2.50  3  FLCH   [250.0] [0.000] (0.400M) (5000  FT)  0     -600  {-400} 5 "
        "(-600-VSW) AP=1 VL_SS=250, ALT_HLD=0 ,WS=12,WD=270, HW=-3,FLPS=5,SPDHLD=0,TOCR=0,FCSRA=1,FCAR=10000,FFA=3,"
        "CLBIAS=270\n"
        "APPR  lat=51.500000 , lon=-1.000000 AP=1, APALT=0,APAPP=0,APHDG=0 alt=5000,hdg=090,ias=220,pitch=2.50 ,"
        "bank=-1.50 flaps=5.grwt=80, vor1_sig=0.0, Ident=,freq=110.95,LOC=0, GS=0, LocCap=1,GsCap=0,VSP=-600"
        ",cdi=12.50,vdi=-3.00 ,VS=-600 , WS=12,WD=270 ,HW=-3 , OnGnd=0 ,TRIM=0.000000\n";
    EXPECT_EQ(text(), expected);
    // The three start at 3, 9 and 1, so a sum of 0 stands for all of them having been cleared by
    // the write.
    EXPECT_EQ(g_vs_chg + autoland_cmd + wpt_passed_flag, 0);

    // The route is not written again, and with no mode flying there is nothing to add.
    flch = app_mode = 0;
    write_flight_log();
    EXPECT_EQ(text(), expected);

    // Without the key nothing is written, and the codes wait for the next row.
    LogFlightData = 0;
    flch = g_vs_chg = 1;
    write_flight_log();
    EXPECT_EQ(text(), expected);
    EXPECT_EQ(g_vs_chg, 1);
}

}  // namespace
}  // namespace corvane::mode_test
