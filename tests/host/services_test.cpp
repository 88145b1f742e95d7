// The rules of the stand-in's services that the modules' tests rely on.
#include <gtest/gtest.h>

#include "host/scenario.h"
#include "host/simconnect.h"
#include "host/sound.h"
#include "host/traffic.h"
#include "host/variables.h"

namespace corvane::host {
namespace {

TEST(Services, BufferEndsAfterItsLengthAndStartsAgainOnlyWhenRewound) {
    Scenario scenario;
    const StandInSound& sound = kSoundDevice;
    // At 8000 bytes a second the 4000 bytes last half a second, which is 9 of the host's 18 frames
    // a second.
    const WaveFormat wave{1, 8, 1, 8000, 8000};
    void* buffer = sound.create_buffer(sound.create_device(), &wave, 4000, "Sound\\Chime.WAV");
    sound.play(buffer, false);
    sound.set_volume(buffer, -300);
    // A volume above 0 is refused and leaves the -300 in place, as the script checks below.
    EXPECT_FALSE(sound.set_volume(buffer, 1));
    scenario.run_text("write sound/chime.wav\nrun 8f");
    // After 8 of its 9 frames the buffer still plays, so this call must neither count as a start
    // nor lengthen it: one frame later it is silent.
    sound.play(buffer, false);
    scenario.run_text("expect playing chime and sound chime once volume -300 = 1\nrun 1f\nexpect not playing chime");
    sound.play(buffer, false);
    sound.rewind(buffer);
    sound.play(buffer, false);
    sound.release_buffer(buffer);
    // The three starts are the first, the one after the end and the one after the rewind. Only the
    // release counts as a stop; running out does not.
    scenario.run_text("expect sound chime = 3 and stopped chime = 1");
}

TEST(Services, TrafficMovesAndIsListedNearestFirst) {
    Scenario scenario;
    scenario.run_text(
        "place ground 50 8 90\n"
        "traffic FAR relative 0 range 6 heading reciprocal speed 300 above 2000 vs -500\n"
        "traffic NEAR bearing 0 range 2 failing \"PLANE ALTITUDE\"\n"
        "traffic OUT bearing 0 range 15\n"
        "run 1min");
    const TrafficInterface& service = *kTrafficService.query_interface(TrafficService::kName);
    uint32_t objects[5];
    // The radius is in metres and equals 14 nautical miles, so OUT at 15 is left out while our own
    // aircraft is counted.
    ASSERT_EQ(service.list_aircraft(25928, 5, objects), 3);
    EXPECT_STREQ(service.object_name(objects[0]), "OWN");
    // At 300 knots FAR comes 5 miles closer in the minute, from 6 to 1, and so passes NEAR at 2.
    EXPECT_STREQ(service.object_name(objects[1]), "FAR");
    double altitude = 0;
    const int32_t property = service.property_id("PLANE ALTITUDE"), feet = service.unit_id("FEET");
    EXPECT_TRUE(service.read_number(objects[1], property, feet, 0, &altitude));
    // The first of its 1080 frames sees it where it was put.
    EXPECT_NEAR(altitude - own_aircraft().altitude, 2000 - 500.0 * 1079 / 1080, 0.01);
    // NEAR is listed although its altitude is set to fail, so a caller has to check each read.
    EXPECT_FALSE(service.read_number(objects[2], property, feet, 0, &altitude));
}

// A program that makes one Scenario after another finds none of the earlier one's traffic or its order.
TEST(Services, EachScenarioStartsWithoutTraffic) {
    {
        Scenario first;
        // If this order lasted into the next scenario, FAR would be listed before NEAR.
        first.run_text("traffic ONE bearing 0 range 2\ntraffic order added");
    }
    Scenario scenario;
    scenario.run_text("traffic FAR bearing 0 range 5\ntraffic NEAR bearing 0 range 1");
    const TrafficInterface& service = *kTrafficService.query_interface(TrafficService::kName);
    // One place more than needed, so that a leftover ONE would show in the count.
    uint32_t objects[4];
    ASSERT_EQ(service.list_aircraft(25928, 4, objects), 3);
    EXPECT_STREQ(service.object_name(objects[1]), "NEAR");
    EXPECT_STREQ(service.object_name(objects[2]), "FAR");
}

TEST(Services, SimConnectSendsEachValueOnceAndThenItsChanges) {
    Scenario scenario;
    // The handler captures nothing, so what it uses has to be static.
    static std::string heard;
    static void* connection = kSimConnect.open("test");
    kSimConnect.set_dispatch(connection, [](const SimMessage* message) {
        heard += message->kind == SimMessageKind::Open ? 'O' : static_cast<char>('0' + message->data);
        uint32_t id = 0;
        // This runs for every message, so the same subscriptions are made again and again; that
        // must not send a value twice.
        for (const char* event : {"Sim", "Sound", "Pause", "View"}) kSimConnect.subscribe(connection, id++, event);
    });
    scenario.run_text("run 1s\nset paused 1\nrun 1s\nsystem view 3\nrun 1s");
    // After the opening come the first values 1, 0 and 2, then 1 for the pause and 3 for the view.
    EXPECT_EQ(heard, "O10213");
}

TEST(Services, BoundRecordFollowsItsPublication) {
    static ModuleVar record;
    int count = 0;
    // The record is bound before the variable exists; publishing it later must fill in the
    // pointer.
    bind_variable(&record, "count");
    publish_variable("count", &count);
    EXPECT_TRUE(record.pointer == &count);  // the record is packed, so no reference may bind to its fields
    unregister_named("count");
    EXPECT_TRUE(record.pointer == nullptr);
}

}  // namespace
}  // namespace corvane::host
