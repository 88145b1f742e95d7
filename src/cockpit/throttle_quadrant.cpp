// The pedestal's throttle quadrant and the gear lever. Both drive the host directly and show what it reports.
#include <algorithm>

#include "base/text.h"
#include "classic/controls.h"
#include "cockpit/control.h"
#include "cockpit/lamp_state.h"
#include "cockpit/state.h"
#include "cockpit/switch_state.h"
#include "link/gauges.h"
#include "link/sim_vars.h"
#include "link/util.h"

namespace corvane {

using namespace element;

namespace {

// Builds the throttle quadrant, in a normal and a classic form, and the gear lever as gauge
// definitions made of images and mouse areas. A click or drag sends a key event, and the drawing
// rules read the resulting position back from fsv, so the mouse doesn't move those images itself.
// The fuel levers differ: move_fuel_lever() also changes their shared position, which
// thrust_lever() reads to draw the lever. Before each update the service callbacks apply the show
// rules, and the flap lever and the lamp test set their images by index.
constexpr double kFullTravel = 16383;
constexpr Box kQuadrant{0, 0, 940, 1080}, kSpeedBrakeSlot{60, 0, 150, 500}, kParkingBrake{520, 990, 130, 75};
constexpr int kLeverWidth = 110;

// fuel_lever refers to the shared switch position, so a row of the constant table can still move
// its lever.
struct Engine {
    int number;
    int x;  // of its two levers
    int& fuel_lever;
    KeyEvent throttle, starter, open_fuel, cut_off;
};

// The mouse and drawing lambdas keep references to these rows after the functions that build them
// have returned, so the table must stay in static storage.
constexpr Engine kEngines[kEngineCount] = {
    {1, 359, eng1_thrott, KeyEvent::Throttle1Set, KeyEvent::Starter1Toggle, KeyEvent::FuelLever1Open,
     KeyEvent::FuelLever1CutOff},
    {2, 482, eng2_thrott, KeyEvent::Throttle2Set, KeyEvent::Starter2Toggle, KeyEvent::FuelLever2Open,
     KeyEvent::FuelLever2CutOff},
    {3, 568, eng3_thrott, KeyEvent::Throttle3Set, KeyEvent::Starter3Toggle, KeyEvent::FuelLever3Open,
     KeyEvent::FuelLever3CutOff},
    {4, 658, eng4_thrott, KeyEvent::Throttle4Set, KeyEvent::Starter4Toggle, KeyEvent::FuelLever4Open,
     KeyEvent::FuelLever4CutOff},
};

// Any position other than open counts as closed. A panel state that leaves 7 in the variable is
// therefore put right by the next click, which opens the lever.
void move_fuel_lever(const Engine& engine) {
    if (engine.fuel_lever == kFuelLeverOpen) {
        // The starter event is a toggle: sent without this test, it would flip the starter on
        // every closing of the lever.
        if (fsv.shutoff_valve(engine.number)) send_key_event(engine.starter);
        send_key_event(engine.cut_off);
        engine.fuel_lever = kFuelLeverCutOff;
    } else {
        send_key_event(engine.open_fuel);
        engine.fuel_lever = kFuelLeverOpen;
    }
}

// A lever that follows the mouse; `setting` turns the area's pixel row into the event's value.
MouseArea dragged(std::string name, Box box, KeyEvent event, double (*setting)(double y)) {
    return {std::move(name), box, Cursor::Hand, kMouseLeft | kMouseLeftDrag, [=](Point point, uint32_t) {
                // The clamp keeps the event within 0 to 16383 for rows where the formula gives a
                // negative or too large a value.
                send_key_event(event, to_int(std::clamp(setting(point.y), 0.0, kFullTravel)));
                return 0;
            }};
}

// Downwards is more: row 250 of the 500 gives 8191.5, half travel.
double speed_brake_setting(double y) { return y / kSpeedBrakeSlot.height * kFullTravel; }
// Upwards is more: row 0 gives about 15882, row 100 about 7523, and from row 190 down the result
// is 0 or negative and ends up as 0.
double thrust_setting(double y) { return (190 - y) * 83.591836; }

MouseArea fuel_lever_area(const Engine& engine, bool classic) {
    const std::string name = format("fuel_lever%d", engine.number);
    const Box box{engine.x, 660, kLeverWidth, 96};
    // In the classic form this one lever answers the right button through its own handler, which
    // ends in the same move_fuel_lever() call for engine 3.
    if (classic && engine.number == 3) return {name, box, Cursor::Hand, kMouseRight, throttle_lever_click_classic};
    return area::control(name, box, [&engine](int) { move_fuel_lever(engine); });
}

struct EventArea {
    const char* name;
    Box box;
    KeyEvent event;
    Cursor cursor = Cursor::Hand;
};

// The click lambdas hold references to these rows too, so this table also has to outlive the gauge
// definition.
constexpr EventArea kEventAreas[] = {
    {"flaps_dec", {750, 65, 170, 250}, KeyEvent::FlapsDecrease, Cursor::Down},
    {"flaps_inc", {750, 315, 170, 250}, KeyEvent::FlapsIncrease, Cursor::Up},
    {"rudder_trim_left", {200, 770, 122, 64}, KeyEvent::RudderTrimLeft},
    {"rudder_trim_right", {323, 770, 122, 64}, KeyEvent::RudderTrimRight},
    {"aileron_trim_left", {673, 1000, 122, 60}, KeyEvent::AileronTrimLeft},
    {"aileron_trim_right", {796, 1000, 122, 60}, KeyEvent::AileronTrimRight},
    {"elevator_trim_down", {492, 768, 41, 56}, KeyEvent::ElevatorTrimDown},
    {"elevator_trim_up", {534, 768, 41, 56}, KeyEvent::ElevatorTrimUp},
    {"parking_brake", kParkingBrake, KeyEvent::ParkingBrakeToggle},
};

std::vector<MouseArea> quadrant_areas(bool classic) {
    std::vector<MouseArea> areas{dragged("speed_brake", kSpeedBrakeSlot, KeyEvent::SpoilersSet, speed_brake_setting)};
    for (const Engine& engine : kEngines) {
        areas.push_back(dragged(format("thrust_lever%d", engine.number), {engine.x, 500, kLeverWidth, 160},
                                engine.throttle, thrust_setting));
        areas.push_back(fuel_lever_area(engine, classic));
    }
    for (const EventArea& row : kEventAreas) {
        areas.push_back(area::button(
            row.name, row.box, [&row] { send_key_event(row.event); }, row.cursor));
    }
    return areas;
}

// kFirstFlapImage is the index of flap_lever_0 in quadrant_elements(): the background, backlight
// and slider take 0 to 2 and the five speed brake images 3 to 7. Adding or removing an element
// ahead of the flap images means changing it.
constexpr int kDetentCount = 5, kFirstFlapImage = 8;
constexpr double kFlapDetentTravel = 4096;

// The detent is the number of limits the handle has passed, 0 to 4. A handle at 7000 is beyond
// 3276 and 6553 and gives 2; exactly 3276 still gives 0.
int speed_brake_detent() {
    constexpr double kLimits[] = {3276, 6553, 9828, 13104};
    const double handle = fsv.spoilers_handle_pos();
    return static_cast<int>(std::ranges::count_if(kLimits, [=](double limit) { return handle > limit; }));
}

// Between two detents the lever is still drawn in the last one.
void show_flap_lever(GaugeHeader& gauge) {
    const double handle = fsv.flaps_handle_pos();
    const int detent = to_int(handle / kFlapDetentTravel);
    // Only an exact multiple of 4096 changes the images. 8192 shows detent 2, while 9000 is no
    // multiple and returns with the images untouched. The range test also keeps the loop from
    // hiding all five.
    if (detent < 0 || detent >= kDetentCount || handle != detent * kFlapDetentTravel) return;
    for (int i = 0; i < kDetentCount; ++i) set_element_shown(gauge, kFirstFlapImage + i, i == detent);
}

bool parking_brake_set() { return fsv.parking_brake() >= 16000; }

// Its offsets count forwards and to the left.
ElementDef thrust_lever(const Engine& engine) {
    constexpr double kCutOffOffset = -85, kTravel = 184;
    // Engine 1 has its box moved 155 to the left and an equal offset back to the right, so it ends
    // up at 359 + 26 = 385, in line with its click area like the others.
    const int sideways = engine.number == 1 ? -155 : 0;
    const auto forward = [&engine] {
        // Cut-off takes precedence over the thrust position and draws the lever 85 behind idle,
        // which is 0. With the fuel open, a position of 8192 gives 92, half of the travel.
        return engine.fuel_lever == kFuelLeverCutOff ? kCutOffOffset
                                                     : fsv.throttle_lever_pos(engine.number) * kTravel / 16384;
    };
    return slider(format("thrust_lever%d", engine.number), {engine.x + 26 + sideways, 655, 60, 24},
                  sideways ? ValueRule([=] { return sideways; }) : ValueRule(), forward, -1);
}

std::vector<ElementDef> quadrant_elements() {
    std::vector<ElementDef> list{
        image("background", kQuadrant),
        image("backlight", kQuadrant, backlit_by("kv_fwdconsole_lit_text")),
        slider(
            "speed_brake_slider", {60, 0, 150, 40}, {}, [] { return -fsv.spoilers_handle_pos() * 500 / kFullTravel; },
            -1)
            .hidden(),
    };
    for (int i = 0; i < kDetentCount; ++i) {
        list.push_back(
            image(format("speed_brake_%d", i), {70, 30 + 100 * i, 130, 40}, [i] { return speed_brake_detent() == i; }));
    }
    for (int i = 0; i < kDetentCount; ++i)
        list.push_back(image(format("flap_lever_%d", i), {775, 95 + 100 * i, 130, 40}).hidden());
    list.push_back(image("parking_brake_off", kParkingBrake, [] { return !parking_brake_set(); }));
    list.push_back(image("parking_brake_on", kParkingBrake, parking_brake_set));
    // A trim of 0.43 moves the marker by 75 and 0.215 by 37.5, against the sign of the trim.
    list.push_back(slider("elevator_trim", {585, 850, 60, 20}, {}, [] { return -(fsv.elevator_trim() / 0.43) * 75; }));

    constexpr NeedleScale kTrimScale{-0.5, 0.5, -90, 90};  // radians of the tab
    const auto rudder = [] { return fsv.rudder_trim(); };
    const auto aileron = [] { return fsv.aileron_trim(); };
    list.push_back(needle("rudder_trim", {272, 850, 100, 100}, kTrimScale, rudder));
    list.push_back(needle("aileron_trim", {745, 890, 100, 100}, kTrimScale, aileron));
    // The wheels share scale and source with the needles above, so each pair turns together.
    list.push_back(needle("rudder_trim_wheel", {292, 930, 60, 60}, kTrimScale, rudder));
    list.push_back(needle("aileron_trim_wheel", {765, 830, 60, 60}, kTrimScale, aileron));
    for (const Engine& engine : kEngines) list.push_back(thrust_lever(engine));
    return list;
}

void serve_quadrant(GaugeHeader& gauge, GaugeService service) {
    if (service != GaugeService::PreUpdate) return;
    apply_show_rules(gauge);
    // The flap images carry no show rule, so this call is what selects one of them.
    show_flap_lever(gauge);
}

GaugeDef quadrant(bool classic) {
    return {"THROTTLE",    313, {kQuadrant.width, kQuadrant.height}, quadrant_elements(), quadrant_areas(classic),
            serve_quadrant};
}

// The lamp test lights the handle and leaves the other images as they are.
void serve_gear_lever(GaugeHeader& gauge, GaugeService service) {
    // The index of red_light in gearlever_gauge(), just after the background; it has to follow any
    // change of order there.
    constexpr int kRedLight = 1;
    if (service != GaugeService::PreUpdate) return;
    if (emer_dc_powered && annun_main_test == 1) return set_element_shown(gauge, kRedLight, true);
    apply_show_rules(gauge);
}

bool gear_selected_down() { return fsv.gear_handle_pos() > 0; }

}  // namespace

int throttle_lever_click_classic(Point, uint32_t) {
    // Index 2 is engine 3, since the table counts from 0.
    move_fuel_lever(kEngines[2]);
    return 0;
}

GaugeDef throttle_gauge() { return quadrant(false); }
GaugeDef classic_throttle_gauge() { return quadrant(true); }

// The left gear stands for all the gear. Selected down, the lamp is red until its position reaches
// 16000; selected up, the lever is red while the position is above 0 and plain once it is 0.
GaugeDef gearlever_gauge() {
    constexpr Box kUp{0, 45, 45, 40}, kDown{0, 115, 45, 40};
    // A left click selects down and any other kind of click up, wherever it falls, as one area
    // covers both lever positions.
    const auto select = [](int click) { send_key_event(click == kLeftClick ? KeyEvent::GearDown : KeyEvent::GearUp); };
    return {
        .name = "GEARLEVER",
        .width_mm = 312,
        .size = {45, 200},
        .elements =
            {
                image("background", {0, 0, 45, 200}),
                lamp("red_light", kDown, kRed, [] { return gear_selected_down() && fsv.gear_l_pos() < 16000; }),
                image("lever_up", kUp, [] { return !gear_selected_down() && fsv.gear_l_pos() <= 0; }),
                lamp("lever_up_red", kUp, kRed, [] { return !gear_selected_down() && fsv.gear_l_pos() > 0; }),
            },
        .areas = {area::control("gear_lever", {0, 45, 45, 110}, select)},
        .callback = serve_gear_lever,
    };
}

}  // namespace corvane
