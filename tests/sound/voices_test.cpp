// The loader and the voices, against a device that notes what it is given.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "autoflight/state.h"
#include "cockpit/instrument_state.h"
#include "cockpit/lamp_state.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "fms/guidance_state.h"
#include "fms/samples.h"
#include "fms/state.h"
#include "link/config.h"
#include "link/temp_root.h"
#include "navdb/state.h"
#include "platform/host.h"
#include "sound/playback.h"
#include "sound/sound.h"
#include "sound/wav.h"

namespace corvane {
namespace {

using namespace std::string_literals;

// Stereo, 44100 a second, 16 bits, with a false byte rate and block size; then one sample.
const std::string kWav = "RIFF....WAVEfmt ......\x02\0\x44\xAC\0\0......\x10\0data\x04\0\0\0abcd"s;

// What the simulator reports, by token. Reading a token that no test has set inserts it with 0, so
// unset gear, flaps and decision height all read as 0. SetUp clears none of these globals; they
// start empty because the test main runs each test in its own process.
std::map<Token, double> host;
WaveFormat last_format;
std::string last_samples, played;

// A buffer here is just a heap string with the recording's name. create_buffer makes it and
// release_buffer deletes it, so the pointer has to come back through release_buffer. No status bit
// is ever set, so no buffer reports that it is still playing.
const StandInSound kDevice = {
    .create_device = []() -> void* { return &host; },
    .release_device = [](void*) {},
    .create_buffer = [](void*, const WaveFormat* format, uint32_t, const char* file) -> void* {
        last_format = *format;
        // sound_path("") is the folder plus a bare ".wav", so its size less 4 is the length of the
        // folder part. Cutting that off leaves "V1.wav", and the next line drops the last four
        // characters to give "V1". A subfolder stays in the name, as in "KVPAS\\FA Arrival".
        const std::string name = std::string(file).substr(sound_path("").size() - 4);
        return new std::string(name.substr(0, name.size() - 4));
    },
    .fill = [](void*, uint32_t, const void* data, uint32_t bytes) -> int32_t {
        // The length is passed explicitly because sample data may hold zero bytes, which would end
        // a C string early.
        last_samples.assign(static_cast<const char*>(data), bytes);
        return 1;
    },
    .rewind = [](void*) {},
    .set_volume = [](void*, int32_t) -> int32_t { return 1; },
    .play = [](void* buffer, int32_t) { played += *static_cast<std::string*>(buffer); },
    .stop = [](void*) {},
    .status = [](void*) -> uint32_t { return 0; },
    .release_buffer = [](void* buffer) { delete static_cast<std::string*>(buffer); },
};

// Each test sets the simulator values and gauge globals it needs, records the files that may be
// played, and then runs single frames through next().
class Voices : public testing::Test {
protected:
    void SetUp() override {
        // The lambdas capture nothing, which is why the values live in the file-level host map and
        // not in the fixture.
        services_.read_token = [](ModuleVar* variable) { variable->value.number = host[variable->token]; };
        services_.look_up_named = [](const char*) { return 0u; };
        services_.read_named = [](uint32_t) { return 0.0; };
        // Any service asked for by name turns out to be the recording device. The table is
        // therefore filled in and installed before create_sound_device is called.
        services_.look_up_service = [](const char*) -> const void* { return &kDevice; };
        // The table keeps a pointer to services_, not a copy, so a test can replace a callback
        // later and the next frame uses it.
        ImportTable.entries[0].services = &services_;
        g_pDirectSound = create_sound_device(nullptr);
        // A drag sound starting on its own would be added to played and upset the exact
        // comparisons.
        PlayGearDragSounds = 0;
    }

    // Subfolders are written with a forward slash here, while the played name comes back with a
    // backslash: "KVPAS/X" is heard as "KVPAS\\X".
    void record(const std::string& name, const std::string& bytes = kWav) {
        root_.write("Tessivar/Sounds/KV317/" + name + ".wav", bytes);
    }

    // What the next frame plays, once every pause is over.
    static std::string next() {
        played.clear();
        // The pauses are cleared before the frame, not after it, so a test can still read the
        // pause that this frame has set.
        gpws_hold = alt_callout_hold = crew_callout_hold = 0;
        UpdateSounds();
        return played;
    }

    // Checks that an announcement plays once and that the sequence then waits. The second frame
    // runs with the same inputs, so it must neither speak nor move the mode on; otherwise a later
    // stage could start before its own condition is met.
    void expect_announcement(const std::string& name) {
        record("KVPAS/" + name);
        EXPECT_EQ(next(), "KVPAS\\" + name);
        const int mode = annuncement_mode;
        EXPECT_EQ(next(), "") << "after " << name;
        EXPECT_EQ(annuncement_mode, mode);
    }

    TempRoot root_;
    GaugeServices services_{};
};

TEST_F(Voices, LoaderWorksOutTheFormatAndRefusesBrokenFiles) {
    record("good");
    ASSERT_TRUE(LoadWav(g_pDirectSound, sound_path("good")));
    // Two channels of 16 bits make 2 * 16 / 8 = 4 bytes a block, and 44100 * 4 = 176400 bytes a
    // second. The header's own fields for these hold only dots, so the right numbers can only come
    // from working them out.
    EXPECT_EQ(last_format.block_align, 4);
    EXPECT_EQ(last_format.bytes_per_second, 176400u);
    EXPECT_EQ(last_samples, "abcd");
    EXPECT_FALSE(LoadWav(nullptr, sound_path("good")));
    EXPECT_FALSE(LoadWav(g_pDirectSound, sound_path("missing")));

    // Overwrites bytes in place, so the file keeps its length and every later field its offset.
    const auto with = [](size_t at, const std::string& bytes) {
        return std::string(kWav).replace(at, bytes.size(), bytes);
    };
    // The samples start at byte 44. In order: an empty file, one a byte short of the full header,
    // one with two of its four sample bytes, a wrong file mark, no data chunk at 36, a data size
    // of 0, a size far beyond the file's end, and no channels.
    for (const std::string& broken : {""s, kWav.substr(0, 43), kWav.substr(0, 46), with(0, "RIFX"), with(36, "LIST"),
                                      with(40, "\0"s), with(40, "\xFF\xFF\xFF\xFF"), with(22, "\0"s)}) {
        record("broken", broken);
        EXPECT_FALSE(LoadWav(g_pDirectSound, sound_path("broken"))) << broken;
    }
}

TEST_F(Voices, EachWarningFiresInsideItsEnvelopeAndNotJustOutside) {
    constexpr const char* kDontSink = "Don't Sink, Don't Sink";
    const struct {
        double height, vs;
        std::string voice;
        // The defaults describe an aircraft set up to land, with gear and flaps down, so a "Too
        // Low" row has to name what is missing. Phase 1 appears only in the "Don't Sink" rows and
        // those just outside their limits.
        int phase = 2;
        double ias = 150, gear = 16384, flaps = 33;
    } cases[] = {
        {2450, -5001, "Pull Up"},
        {2451, -5001, ""},
        {2450, -5000, "Sinkrate"},
        {2001, -4250, ""},
        {2000, -3501, "Sinkrate"},
        {500, -3500, ""},
        {499, -2001, "Pull Up"},
        {499, -2000, ""},
        {499, -301, "Too Low, Gear", 2, 189, 0},
        {499, -300, "", 2, 189, 0},
        {499, -301, "Too Low, Terrain", 2, 190, 0},
        {999, -301, "Too Low, Terrain", 2, 150, 15999},
        {1000, -301, "", 2, 150, 0},
        {499, -301, "Too Low, Flaps", 2, 159, 16384, 18},
        {499, -301, "", 2, 160, 16384, 18},
        {500, -301, "", 2, 159, 16384, 18},
        {374, -41, kDontSink, 1},
        {375, -80, "", 1},
        {649, -81, kDontSink, 1},
        {650, -120, "", 1},
        {1199, -121, kDontSink, 1},
        {1200, -240, "", 1},
        {1499, -6000, kDontSink, 1},
        {1500, -6000, "", 1},
    };
    // Everything is recorded before the first row runs, so a silent row cannot pass merely because
    // its voice has no file.
    for (const auto& c : cases) record(c.voice);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " ft, " << c.vs << " ft/min");
        ra_ft_sampled = c.height, vs_sampled = c.vs, callout_phase = c.phase, aircraft::ias = c.ias;
        host[Token::GearNose] = c.gear, host[Token::FlapAngle] = c.flaps;
        // Cleared for each row, so that a 36 found afterwards was set by this row's frame and not
        // left by an earlier one.
        gpws_lamp_count = pull_up_lamp_count = 0;
        EXPECT_EQ(next(), c.voice);
        EXPECT_EQ(gpws_lamp_count, c.voice.empty() ? 0 : 36);
        EXPECT_EQ(pull_up_lamp_count, c.voice == "Pull Up" ? 36 : 0);
    }

    // The last row's phase 1 and sink of 6000 ft/min still stand, so at 400 ft "Don't Sink" is
    // due. Each silence below is therefore the work of the one switch just set, as the final call
    // proves.
    ra_ft_sampled = 400;
    annun_s_app = 1;
    EXPECT_EQ(next(), "");
    annun_s_app = 0, outside_cockpit = 1;
    EXPECT_EQ(next(), "");
    PlayGPWSOutsideCockpit = 1;
    EXPECT_EQ(next(), kDontSink);
}

TEST_F(Voices, TheGlideslopeWarningWantsTheNeedleFartherBelowAbove500Feet) {
    // This token is read as an integer word, which the map of doubles cannot supply, so it is
    // answered here and the rest still come from host.
    services_.read_token = [](ModuleVar* variable) {
        if (variable->token == Token::Nav1Code) {
            variable->value.word = 0x40 | 0x80;  // a localizer with a glideslope
        } else {
            variable->value.number = host[variable->token];
        }
    };
    record("Glideslope");
    // Level flight with gear and flaps down keeps the other ground warnings quiet.
    callout_phase = 2, vs_sampled = 0, aircraft::ias = 150, vor1_needle_sampled = 0;
    host[Token::GearNose] = 16384, host[Token::FlapAngle] = 33, host[Token::DecisionHeight] = 200;
    // Height in ft, and the needle, negative below the beam.
    const struct {
        double height, needle;
        std::string voice;
    } cases[] = {
        {600, -117, ""},          {600, -118, "Glideslope"}, {499, -97, ""},
        {499, -99, "Glideslope"}, {199, -127, ""},           {1000, -127, ""},
    };
    // At 600 ft the limit lies between -117 and -118, at 499 ft between -97 and -99. The needle of
    // -127 would be enough at either height, so at 199 and 1000 ft it is the height alone that
    // keeps the voice silent.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " ft, needle " << c.needle);
        ra_ft_sampled = c.height, host[Token::Nav1GlideslopeNeedle] = c.needle;
        EXPECT_EQ(next(), c.voice);
    }
}

TEST_F(Voices, AHighDecisionHeightIsCalledOncePerApproach) {
    record("Approaching Decision Height");
    host[Token::DecisionHeight] = 990, host[Token::GearNose] = 16384;
    fms_ground_speed = 140, vs_sampled = -700;
    // The call is due 80 ft above the decision height: 990 + 80 = 1070. Staying at 1070 does not
    // repeat it, but the second pass, which goes back through 1071, makes it due again.
    for (int approach = 0; approach < 2; ++approach) {
        ra_ft_sampled = 1071;
        EXPECT_EQ(next(), "");
        ra_ft_sampled = 1070;
        EXPECT_EQ(next(), "Approaching Decision Height");
        EXPECT_EQ(next(), "");
    }
}

TEST_F(Voices, HeightsAreCalledDescendingOnceUntilTheAircraftClimbsAway) {
    for (const char* name : {"2500", "1000", "500", "400", "300", "10", "Approaching Decision Height", "Minimums",
                             "Oskel317/300", "Oskel317/200"}) {
        record(name);
    }
    host[Token::DecisionHeight] = 200, host[Token::GearNose] = 16384, host[Token::FlapAngle] = 33;
    fms_ground_speed = 140;
    const auto at = [](double height, double vs) {
        ra_ft_sampled = height, vs_sampled = vs;
        return next();
    };
    EXPECT_EQ(at(2500, 1000), "");
    // A descent of 20 ft/min is too slow to count as descending.
    EXPECT_EQ(at(2500, -20), "");
    EXPECT_EQ(at(2500, -1000), "2500");
    EXPECT_EQ(at(2500, -1000), "");
    EXPECT_EQ(at(1000, -1000), "1000");
    EXPECT_EQ(at(500, -1000), "500");
    // The recording exists, so only this setting silences the call.
    AltCall400 = 0;
    EXPECT_EQ(at(400, -1000), "");
    EXPECT_EQ(at(300, -1000), "300");

    // A go-around to 1200 ft calls the low heights again, but 1000 ft only after 1500 ft.
    at(1200, 500);
    EXPECT_EQ(at(1000, -1000), "");
    EXPECT_EQ(at(500, -1000), "500");
    at(1501, 500);
    EXPECT_EQ(at(1000, -1000), "1000");
    // With a decision height of 200, "Approaching Decision Height" is due from 200 + 80 = 280 ft
    // and "Minimums" by 200 + 30 = 230 ft.
    EXPECT_EQ(at(281, -700), "");
    EXPECT_EQ(at(280, -700), "Approaching Decision Height");
    EXPECT_EQ(at(230, -700), "Minimums");
    // next() zeroed this before the frame, so the 27 was set by the "Minimums" call itself.
    EXPECT_EQ(alt_callout_hold, 27);
    EXPECT_EQ(at(230, -700), "");

    // A circuit below 1000 ft: the calls come again once the landing run has slowed below 30 kt.
    EXPECT_EQ(at(300, -1000), "300");
    fms_ground_speed = 30;
    EXPECT_EQ(at(300, -1000), "");
    fms_ground_speed = 29;
    // The calls are made due again inside a frame, so one has to run while the speed is 29;
    // changing the variable alone would do nothing.
    at(0, 0);
    fms_ground_speed = 140;
    EXPECT_EQ(at(300, -1000), "300");

    // With no decision height its calls come before the low heights.
    host[Token::DecisionHeight] = 0;
    at(1200, 500);
    std::string calls;
    // At 10 ft all three calls are due at once, since 10 is below both 0 + 80 and 0 + 30. Each
    // frame plays just one, which shows their order.
    for (int frame = 0; frame < 3; ++frame) calls += at(10, -700) + "; ";
    EXPECT_EQ(calls, "Approaching Decision Height; Minimums; 10; ");

    // The classic voices have 200 ft and no decision-height calls.
    classic_series = 1, host[Token::DecisionHeight] = 200;
    at(1200, 500);
    EXPECT_EQ(at(300, -1000), "Oskel317\\300");
    EXPECT_EQ(at(210, -1000), "Oskel317\\200");
    // 205 ft is below both 280 and 230 and the recordings exist, yet neither decision-height call
    // comes.
    EXPECT_EQ(at(205, -1000), "");
}

TEST_F(Voices, EachHeightIsCalledOnlyInsideItsWindow) {
    // The windows in ft, both ends outside. The decision height lies far above them, where its calls keep away.
    const struct {
        const char* call;
        double low, high;
    } windows[] = {
        {"2500", 2490, 2520}, {"1000", 990, 1015}, {"500", 490, 515}, {"400", 390, 415},
        {"300", 290, 315},    {"100", 90, 108},    {"60", 60, 68},    {"50", 50, 58},
        {"40", 40, 48},       {"30", 30, 38},      {"20", 18, 26},    {"10", 5, 13},
    };
    // All are recorded at once, so a neighbour's call at a window's edge would be heard too.
    for (const auto& window : windows) record(window.call);
    host[Token::DecisionHeight] = 2000, host[Token::GearNose] = 16384, host[Token::FlapAngle] = 33;
    fms_ground_speed = 140;
    const auto at = [](double height, double vs = -700) {
        ra_ft_sampled = height, vs_sampled = vs;
        return next();
    };
    for (const auto& [call, low, high] : windows) {
        SCOPED_TRACE(call);
        // Starts each window from above all of them, climbing, so that no call is due yet.
        at(3001, 500);
        EXPECT_EQ(at(high), "");
        EXPECT_EQ(at(low), "");
        // Also shows that the two silent frames at the edges did not use up the call: for "100",
        // 108 and 90 are silent and 91 speaks.
        EXPECT_EQ(at(low + 1), call);
    }
}

TEST_F(Voices, PanelSoundsWaitUntilTheyCanBeHeard) {
    using enum PanelSoundCode;
    for (const char* name : {"Lanric Flap Howl Down", "Lanric Flaphandle", "Lanric Alt Alert"}) record(name);
    outside_cockpit = 1;
    // The two slots are independent. Outside the cockpit the howl is heard, while the flap
    // handle's sound stays in its slot.
    pending_panel_sound = FlapHowlDown, pending_flap_sound = FlapHandle;
    EXPECT_EQ(next(), "Lanric Flap Howl Down");
    pending_panel_sound = AltAlert;
    EXPECT_EQ(next(), "");
    EXPECT_EQ(pending_panel_sound, AltAlert);
    EXPECT_EQ(pending_flap_sound, FlapHandle);
    outside_cockpit = 0;
    // One frame empties both slots. The test asks only that something is heard, and does not fix
    // which sound or in what order.
    EXPECT_NE(next(), "");
    EXPECT_EQ(pending_panel_sound, None);
    EXPECT_EQ(pending_flap_sound, None);

    // A code that selects no sound is left in its slot, not cleared.
    pending_panel_sound = static_cast<PanelSoundCode>(7);
    EXPECT_EQ(next(), "");
    EXPECT_EQ(pending_panel_sound, static_cast<PanelSoundCode>(7));
}

TEST_F(Voices, V1IsLeftOutWhenTheRotationFollowsAtOnce) {
    record("V1");
    record("Rotate");
    // 124 kt is already past both speeds. Without acceleration the mode stays at 2; with it, V1 is
    // passed over in silence.
    v1 = 118, vr = 123, to_callout_mode = 2, aircraft::ias = 124;
    t_gsp_diff_avg = -0.1;
    EXPECT_EQ(next(), "");
    EXPECT_EQ(to_callout_mode, 2);
    t_gsp_diff_avg = 0.1;
    EXPECT_EQ(next(), "");
    // The skipped call must set no pause, or "Rotate" would come late.
    EXPECT_EQ(crew_callout_hold, 0);
    EXPECT_EQ(next(), "Rotate");
}

TEST_F(Voices, TheTakeoffCallsComeInOrder) {
    for (const char* name : {"80 kts", "V1", "Rotate", "Positive Rate, Gear Up", "V2", "Flaps Up"}) record(name);
    v1 = 110, vr = 120, v2 = 130, vdot = 170, to_callout_mode = 1, t_gsp_diff_avg = 0.1;
    host[Token::FlapAngle] = 18;
    std::string calls;
    for (int speed = 40; speed < 200; ++speed) {
        aircraft::ias = speed;
        // From here on the aircraft counts as climbing, which lets the "Positive Rate" call in
        // between "Rotate" and "V2".
        if (speed == 125) ra_ft_sampled = 101, vs_sampled = 1500;
        if (const std::string call = next(); !call.empty()) calls += std::to_string(speed) + " " + call + "; ";
    }
    // One frame runs per knot. V1, Rotate and V2 come at the first whole knot above their speeds,
    // 111 for 110, while "Flaps Up" comes at exactly 170.
    EXPECT_EQ(calls, "78 80 kts; 111 V1; 121 Rotate; 125 Positive Rate, Gear Up; 131 V2; 170 Flaps Up; ");

    // With the flaps already up there is nothing to call.
    to_callout_mode = 6, host[Token::FlapAngle] = 1;
    EXPECT_EQ(next(), "");

    // "80 kts" wants a brisker acceleration than the later calls.
    to_callout_mode = 1, aircraft::ias = 80, t_gsp_diff_avg = 0.02;
    EXPECT_EQ(next(), "");
    t_gsp_diff_avg = 0.03;
    EXPECT_EQ(next(), "80 kts");
}

TEST_F(Voices, EachChecklistAnswerWaitsForItsItem) {
    // Each frame gives one line. The extra frame at the end checks that the list does not move
    // past a question whose answer is not yet true.
    const auto expect_lines = [&](std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            record(line);
            EXPECT_EQ(next(), line);
        }
        const int mode = ldg_checklist_mode;
        next();
        EXPECT_EQ(ldg_checklist_mode, mode);
    };
    ldg_checklist_mode = 1;
    // The right gear is not set and so reads 0, which holds back the gear's answer.
    host[Token::GearNose] = host[Token::GearLeft] = 16384, host[Token::FlapAngle] = 24;
    // While all three are on, the anti-ice question stays unanswered.
    eng3_anti_ice_switch = inner_wing_anti_ice_switch = tail_anti_ice_switch = 1;
    expect_lines({"Landing Checklist", "GearQ"});
    host[Token::GearRight] = 16380;  // not yet down and locked
    EXPECT_EQ(next(), "");
    host[Token::GearRight] = 16384;
    expect_lines({"Down and 3 Green", "FlapsQ"});
    host[Token::FlapAngle] = 33;
    expect_lines({"Flaps 33", "Anti-IceQ"});
    tail_anti_ice_switch = 0;
    expect_lines({"Off", "LandingLightsQ"});
    taxi_landing_lights_switch = 1;
    expect_lines({"On", "Landing Checklist Complete"});
    EXPECT_EQ(ldg_checklist_done_count, 54);
}

TEST_F(Voices, TheFlapsAnswerNeedsTheSelectedLandingFlaps) {
    record("Flaps 33");
    record("Flaps 24");
    const struct {
        int selection;
        double flaps;
        std::string answer;
    } cases[] = {
        {33, 30.1, "Flaps 33"}, {33, 29.9, ""},          {33, 24, ""},    {24, 22.91, "Flaps 24"},
        {24, 22.89, ""},        {24, 25.89, "Flaps 24"}, {24, 25.91, ""}, {24, 33, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "selected " << c.selection << ", flaps " << c.flaps);
        // The mode is set again for each row, because a given answer moves it on to 6. Flaps 24
        // accepts roughly 22.9 to 25.9, so 33 does not pass for it.
        ldg_checklist_mode = 5, landing_flap_select = c.selection, host[Token::FlapAngle] = c.flaps;
        EXPECT_EQ(next(), c.answer);
        EXPECT_EQ(ldg_checklist_mode, c.answer.empty() ? 5 : 6);
    }
}

TEST_F(Voices, AFlightGivesItsAnnouncementsInOrder) {
    FlightPlan[0].ident = "KAAA", FlightPlan[1].ident = "EBBB";
    flight_plan_last = stpos = annuncement_mode = fms_dep_rwy_pos = 1;
    // A sixtieth of a degree of latitude is 1 NM. With the threshold at 1 NM and the same
    // longitude, a latitude of 0.7 / 60 leaves 0.3 NM to go and 0.75 / 60 leaves 0.25 NM.
    departure_airport().runways[1].lat = 1.0 / 60;
    host[Token::OnGround] = 1, host[Token::ParkingBrake] = 32767;
    l_entry_doors_anun = cargo_doors_anun = 1;
    pas_airline_code = "ABC";
    record("KVPAS/ABC/Announce - Boarding");
    EXPECT_EQ(next(), "KVPAS\\ABC\\Announce - Boarding");
    l_entry_doors_anun = 0;
    EXPECT_EQ(next(), "");
    // Both door signals must be 0 before the departure announcement; the entry doors alone were
    // not enough.
    cargo_doors_anun = 0;
    // Recorded only in the common folder although the airline code is still set, so this also
    // covers the fallback from the airline's own folder.
    record("KVPAS/Announce - Departure");
    EXPECT_EQ(next(), "KVPAS\\Announce - Departure");
    expect_announcement("KVSafetyDemo");
    // The attendants sit down within 0.28 NM of the runway's threshold, not 0.3 NM from it.
    fms_ground_speed = 15, aircraft::lat = 0.7 / 60;
    EXPECT_EQ(next(), "");
    aircraft::lat = 0.75 / 60;
    expect_announcement("FA Departure");
    host[Token::OnGround] = 0, ra_ft_sampled = 10501;
    expect_announcement("Announce - After Takeoff");
    toc = 1, dist_to_tod = 24, seatbelt_announce_request = 1;
    expect_announcement("Announce - Seatbelts Off");
    // The signs' chime comes first: the announcement waits for its count-down to end.
    seatbelt_announce_request = 2, chime_timer = 2;
    EXPECT_EQ(next(), "");
    expect_announcement("Announce - Seatbelts On");
    // At 24 the end-of-cruise announcement was still waiting; 23 is near enough.
    dist_to_tod = 23;
    expect_announcement("Announce - Immigration");

    // The route now runs from EBBB to KAAA. Setting the mode back lets the end of cruise be
    // reached a second time, now with the customs text.
    std::swap(FlightPlan[0].ident, FlightPlan[1].ident);
    annuncement_mode = 6;
    expect_announcement("Announce - CustomsInfo");

    tod = 1;
    expect_announcement("Announce - Initial Descent");
    ra_ft_sampled = 3999, host[Token::FlapAngle] = 24;
    expect_announcement("Announce - Final Approach");
    host[Token::GearNose] = 16384, ra_ft_sampled = 4000;
    EXPECT_EQ(next(), "") << "not yet below 4000 ft";
    ra_ft_sampled = 3999;
    expect_announcement("FA Arrival");
    host[Token::OnGround] = 1, ra_ft_sampled = 0, fms_ground_speed = 35;
    EXPECT_EQ(next(), "") << "still rolling at 35 kt";
    fms_ground_speed = 34;
    expect_announcement("Announce - After Landing");
}

TEST_F(Voices, TheEndOfCruiseAnnouncementFollowsTheRoute) {
    // The United States are K, P, NS, TI and TJ; Europe is E and L. Customs need a destination in K or P.
    const std::string immigration = "KVPAS\\Announce - Immigration", customs = "KVPAS\\Announce - CustomsInfo";
    const struct {
        const char *origin, *destination;
        int mode;
        std::string announcement;
    } routes[] = {
        {"KAAA", "LFPG", 8, immigration}, {"PHNL", "EGLL", 8, immigration}, {"NSTU", "EDDF", 8, immigration},
        {"TIST", "LEMD", 8, immigration}, {"TJSJ", "EHAM", 8, immigration}, {"KJFK", "CYYZ", 8, ""},
        {"TNCM", "EGLL", 8, ""},          {"EGLL", "KJFK", 9, customs},     {"LFPG", "PHNL", 9, customs},
        {"CYYZ", "KBOS", 9, customs},     {"LFPG", "TJSJ", 9, ""},          {"KJFK", "PHNL", 9, ""},
    };
    record("KVPAS/Announce - Immigration");
    record("KVPAS/Announce - CustomsInfo");
    flight_plan_last = stpos = toc = 1, dist_to_tod = 23, ra_ft_sampled = 30000;
    for (const auto& route : routes) {
        SCOPED_TRACE(testing::Message() << route.origin << " to " << route.destination);
        FlightPlan[0].ident = route.origin, FlightPlan[1].ident = route.destination;
        // Set for each row, since an announcement moves it on. Both files exist, so a wrong choice
        // would be heard and not just missed.
        annuncement_mode = route.mode;
        EXPECT_EQ(next(), route.announcement);
    }
}

TEST_F(Voices, AnAircraftAirborneBeforeBoardingSkipsTheGroundAnnouncements) {
    record("KVPAS/Announce - After Takeoff");
    annuncement_mode = 1, stpos = 1, ra_ft_sampled = 1001;
    EXPECT_EQ(next(), "");
    // The mode jumps from 1 to 5 in a single silent frame, so no ground announcement is made up
    // for in the air.
    EXPECT_EQ(annuncement_mode, 5);
    // In the full flight this announcement came at 10501 ft with toc at 0; with toc set it comes
    // at 1001 ft.
    toc = 1;
    EXPECT_EQ(next(), "KVPAS\\Announce - After Takeoff");
}

TEST_F(Voices, TheSafetyDemonstrationNeedsAnEarlierVoiceAndARunway) {
    record("KVPAS/KVSafetyDemo");
    host[Token::OnGround] = 1, annuncement_mode = 3, fms_ground_speed = 15;
    next();
    // No callout buffer has been loaded yet, so the sequence stays where it is.
    EXPECT_EQ(annuncement_mode, 3);
    // Stands in for a voice played earlier. The mode can now move on to 4, but no departure runway
    // is set, so the demonstration stays silent although its file exists.
    g_pDSBufferCallout = LoadWav(g_pDirectSound, sound_path("KVPAS\\KVSafetyDemo"));
    EXPECT_EQ(next() + next(), "");
    EXPECT_EQ(annuncement_mode, 4);
}

}  // namespace
}  // namespace corvane
