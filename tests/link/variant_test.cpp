/*
 * Checks that an aircraft title leads to the right variant, airline code and simulator generation,
 * using the sample folder or a temporary simulator root. Input and output both go through globals:
 * a test sets base_folder and aircraft_title, runs the detection and reads aircraft_model_name or
 * pas_airline_code. Those globals outlive a call, so the detect helper clears the name and the
 * attempt count before each run.
 */
#include "link/config.h"
#include "link/temp_root.h"

namespace corvane {
namespace {

// The variant's name, or "" when the title is not recognised.
std::string detect(const std::string& title) {
    aircraft_title = title;
    aircraft_model_name.clear();
    variant_attempts = 0;
    const int identified = DetectAircraftVariant();
    // The return value and the name must agree: 1 with a name, 0 without one.
    EXPECT_EQ(identified, aircraft_model_name.empty() ? 0 : 1) << title;
    return aircraft_model_name;
}

TEST(Variant, SampleRootHasAllSix) {
    base_folder = CORVANE_SOURCE_DIR "/sample";
    EXPECT_EQ(detect("lanric lx70"), "") << "generation 9 looks in another folder";
    // The same title finds nothing before this call and LANRIC-LX70 after it, so the order of
    // these lines matters.
    ReadConfigFile();
    const std::pair<std::string, std::string> cases[] = {
        {"lanric lx70", "LANRIC-LX70"},
        {"lanric lx85", "LANRIC-LX85"},
        {"lanric lx100", "LANRIC-LX100"},
        {"oskel 317-100", "OSKEL 317-100"},
        {"oskel 317-200", "OSKEL 317-200"},
        {"oskel 317-300", "OSKEL 317-300"},
        {"lanric", ""},
        {"", ""},
    };
    for (const auto& [title, name] : cases) EXPECT_EQ(detect(title), name);
    EXPECT_EQ(engine_type_name, "LF507-1F");
}

TEST(Variant, AircraftFile) {
    // A section counts only if its title matches, trimmed and regardless of case, and it has a
    // non-empty sim, a known model and a panel line, which may be empty. The first model line
    // wins, keys before the first section are ignored, and a bracket inside a value starts no new
    // section. The last text needs its length, 7, because it contains a zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"  [fltsim.0]\r\n Title = My Jet \t\r\nsim=a\r\nMODEL=317-200\r\npanel=\r\n", "OSKEL 317-200"},
        {"[0]\ntitle=other\nsim=a\nmodel=lx70\npanel=\n[1]\ntitle=my "
         "jet\nsim=a\nmodel=317-300\npanel=\n[2]\nmodel=lx85",
         "OSKEL 317-300"},
        {"[0]\ntitle=my jet\nsim=a\npanel=\nmodel=lx70\natc_parking_codes=\nmodel=lx85", "LANRIC-LX70"},
        {"[0]\ntitle=my jet\nsim=a\nmodel=lx70\n[1]\npanel=", ""},
        {"[0]\ntitle=my jet\n\n// ours\ndescription=a [short] one\nsim=a\nmodel=lx85\npanel=", "LANRIC-LX85"},
        {"[0]\ntitle=my jet\nsim=\nmodel=lx70\npanel=", ""},
        {"[0]\ntitle=my jet\nsim=a\nmodel=glider\npanel=", ""},
        {"title=my jet\nsim=a\nmodel=lx70\npanel=\n[0]", ""},
        {std::string("[\0\xFF]\n=\n", 7) + std::string(100000, 'x'), ""},
    };
    for (const auto& [text, name] : cases) {
        TempRoot root;
        // A folder without an aircraft.cfg must not stop the search.
        root.write("Aircraft/Bare/readme.txt", "");
        root.write("Aircraft/Jet/aircraft.cfg", text);
        EXPECT_EQ(detect("my jet"), name) << text.substr(0, 200);
    }
}

TEST(Variant, AirlineFolderMustLieAmongTheAnnouncements) {
    TempRoot root;
    // The inner folder really exists, so a code containing a separator is turned down for its form
    // and not because nothing is there.
    root.write("Tessivar/Sounds/KV317/KVPAS/TSV/inner/a.wav", "");
    const std::pair<std::string, std::string> cases[] = {
        {"TSV", "tsv"}, {"XYZ", ""}, {"..", ""}, {"tsv\\inner", ""}, {"tsv/inner", ""}};
    for (const auto& [code, expected] : cases) {
        // A leftover value shows that an unusable code empties the variable instead of leaving it
        // alone.
        pas_airline_code = "old";
        root.write("Aircraft/Jet/Aircraft.cfg", "[0]\ntitle=jet\nsim=a\nmodel=lx85\npanel=\natc_parking_codes=" + code);
        EXPECT_EQ(detect("jet"), "LANRIC-LX85");
        EXPECT_EQ(pas_airline_code, expected) << code;
    }
}

// The SERVER gauge makes ten runs at most, and the tenth still looks.
TEST(Variant, TenRunsThatFindNothing) {
    TempRoot root;
    aircraft_title = "glider";
    variant_attempts = 0;
    for (int run = 1; run <= 10; ++run) EXPECT_EQ(DetectAircraftVariant(), 0) << "run " << run;
}

TEST(Variant, ThreeKnownNamesMakeGeneration10) {
    TempRoot root;
    // Two of these names count and notes.txt does not, so the generation stays 9 until the
    // missions folder makes three.
    for (const char* name : {"API.dll", "SimObjects/a", "notes.txt"}) root.write(name, "");
    detect_sim_version();
    EXPECT_EQ(simver, 9);
    root.write("missions/a", "");
    detect_sim_version();
    EXPECT_EQ(simver, 10);
}

}  // namespace
}  // namespace corvane
