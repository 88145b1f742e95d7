/*
 * Writes a configuration or navdata file into a temporary root, has ReadConfigFile read it, and
 * checks the globals that it sets. The root must exist while the file is read, but the globals
 * outlive it and are checked afterwards. Since they also keep values from one case to the next,
 * the tables put a known value in place before each read where a leftover could pass for a result.
 */
#include "link/config.h"

#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "link/temp_root.h"

namespace corvane {
namespace {

void read_config(const std::string& text) {
    TempRoot root;
    root.write("Tessivar/KV317.cfg", text);
    ReadConfigFile();
}

TEST(Config, WholeNumbers) {
    // A marker that no case gives as input: finding it afterwards means that the line was ignored.
    constexpr int kUntouched = -77;
    // The name must start the line and be followed directly by the equals sign, and the last of
    // two settings wins. Text that is no number gives 0. Lines are read in pieces of 299
    // characters, so V1 after a semicolon and 298 dashes starts a new piece and counts. simver is
    // kept within 9 and 10, and TcasVertRange is stored in whole hundreds, 1550 as 15.
    const struct {
        std::string text;
        int* option;
        int expected;
    } cases[] = {
        {"transalt=6000\r\n", &TransAlt, 6000},
        {"TransAlt=5000\nTransAlt=7000", &TransAlt, 7000},
        {"TransAlt=high", &TransAlt, 0},
        {"TransAlt=4000\t; feet", &TransAlt, 4000},
        {"TransAlt =6000", &TransAlt, kUntouched},
        {" TransAlt=6000", &TransAlt, kUntouched},
        {";TransAlt=6000", &TransAlt, kUntouched},
        {"FmsAlwaysOn", &FmsAlwaysOn, 0},
        {";" + std::string(298, '-') + "V1=120", &V1, 120},
        {"V2=130", &V2, 130},
        {"simver=12", &simver, 10},
        {"simver=3", &simver, 9},
        {"TcasVertRange=900", &TcasVertRange, kUntouched},
        {"TcasVertRange=1550", &TcasVertRange, 15},
        {"PauseAtTod=0", &ArmPauseAtTod, 1},
        {"1xAtTod=1", &one_x_at_tod, 1},
        {"1xAtTod=1", &Arm1xAtTod, 1},
        {"PauseAtDistFromDest=0", &ArmPauseAtDistFromDest, kUntouched},
        {"PauseAtDistFromDest=0", &pause_dist_nm, kUntouched},
        {"PauseAtDistFromDest=35", &pause_dist_nm, 35},
        {"PauseAtDistFromDest=35", &PauseAtDistFromDest, 1},
        {"PauseAtDistFromDest=35", &ArmPauseAtDistFromDest, 1},
        {"DescentIas=300", &descent_ias, 300},
        {"DescentIas=300", &descent_ias_default, 300},
        {"Irs=0", &irs2, 1},
        {"Tcas=1", &tcas_knob, 2},  // one click from the middle position, either way
        {"Tcas=0", &tcas_knob, 0},
        {"LiteMode=1", &lite_mode, 1},
        {"Gen1Power=0", &gen1_online, 0},
        {"Gen1Power=0", &power_source, 4},
    };
    for (const auto& [text, option, expected] : cases) {
        *option = kUntouched;
        read_config(text);
        EXPECT_EQ(*option, expected) << text;
    }
}

TEST(Config, TextsAndConvertedValues) {
    read_config(
        "weightunit=lbs\nDisplayFont=Courier New\nPanelState=cold=dark.pnl \n"
        "KvPasFASeatedRwyDist=3038\nCruiseMach=0.72\nClimbIas=200\n");
    EXPECT_EQ(WeightUnit, "LBS");
    EXPECT_EQ(gnlu_display_font, "Courier New");
    // Only the first equals sign divides the line; the second and the blank at the end belong to
    // the value.
    EXPECT_EQ(PanelState, "cold=dark.pnl ");
    // Feet become nautical miles: 3038 / 6076 is 0.5.
    EXPECT_DOUBLE_EQ(KvPasFASeatedRwyDist, 0.5);
    EXPECT_DOUBLE_EQ(cruise_mach_default, 0.72);
    EXPECT_NEAR(climb_tas_ref, 257, 0.5);  // 1.9 % for each 1000 of 15000 ft
}

TEST(Config, Colours) {
    // Parts outside 0 to 255 are clamped, so 300 becomes FF and -5 becomes 00. A fourth part is
    // ignored.
    const std::pair<std::string, uint32_t> cases[] = {
        {"1, 2, 3", 0xFF010203}, {"16,32", 0xFF1020AF}, {"1,2,3,4", 0xFF010203}, {"300,-5,255", 0xFFFF00FF}};
    for (const auto& [value, expected] : cases) {
        // A part that is not given keeps its old value: "16,32" leaves the blue AF set here.
        EADISkyColor = 0xFF0055AF;
        read_config("EADISkyColor=" + value);
        EXPECT_EQ(EADISkyColor, expected) << value;
    }
}

TEST(Config, MissingOrGarbledFileLeavesTheDefaults) {
    {
        TempRoot empty;
        ReadConfigFile();
    }
    EXPECT_EQ(climb_tas_ref, 260);
    std::string noise;
    // Steps of 7 run through all 256 byte values, so zeros and line ends are among them.
    for (int i = 0; i < 100000; ++i) noise += static_cast<char>(i * 7);
    read_config(noise + std::string(100000, '='));
    EXPECT_EQ(WeightUnit, "KGS");
    EXPECT_EQ(climb_ias, 270);
    EXPECT_EQ(navdata_cycle, "");
}

TEST(Config, NavdataHeader) {
    // The first line that fits wins, in any case of letters, but AIRAC must follow the semicolon
    // directly. The dates are turned round to month and day, with the year of the second; if
    // either is incomplete, both are left out and the cycle stays.
    const struct {
        std::string text, cycle, dates;
    } cases[] = {
        {"; made up\n;airac Cycle : 1901 (27-DEC-2018 - 24-JAN-2019)\r\n;AIRAC Cycle : 1902", "AIRAC 1901",
         "DEC27JAN24/19"},
        {";AIRAC Cycle : 1901 (27-DEC-2018 - 24-JAN)", "AIRAC 1901", ""},
        {";AIRAC Cycle : 1901 (27 - 24-JAN-2019)", "AIRAC 1901", ""},
        {";AIRAC", "AIRAC ", ""},
        {"; AIRAC Cycle : 1901", "", ""},
    };
    for (const auto& [text, cycle, dates] : cases) {
        // Cleared first, or a header that is not recognised would show the case before it.
        navdata_cycle = navdata_active_dates = "";
        TempRoot root;
        root.write("Tessivar/Navdata/navs.txt", text);
        ReadConfigFile();
        EXPECT_EQ(navdata_cycle, cycle) << text;
        EXPECT_EQ(navdata_active_dates, dates) << text;
    }
}

}  // namespace
}  // namespace corvane
