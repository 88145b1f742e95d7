// A small gauge module that uses all that the platform layer offers, to try it and the host on both systems.
#include "base/number.h"
#include "base/text.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/gauge.h"
#include "platform/host.h"

#include <cmath>
#include <stdexcept>

namespace corvane {
namespace {

constexpr Color kWhite = 0xFFDEE6E9, kGreen = 0xFF00FA00, kMagenta = 0xFFFF13D5, kBlue = 0xFF0055AF;
constexpr WaveFormat kMono8Bit{1, 8, 1, 8000, 8000};

int clicks = 0;  // only a reload resets it
// Shared by both gauges: CANVAS starts the graphics, and either its disconnection or a button on
// PANEL stops them. Whoever stops them leaves 0 behind, so the same token is not handed back
// twice.
uint64_t graphics_token = 0;
SoundDevice* device = nullptr;
SoundBuffer tone;

void draw_shapes(Canvas& canvas) {
    canvas.line({kWhite, 2}, 10, 10, 90, 10);
    canvas.line({kGreen, 2, true}, 10, 20, 90, 20);
    canvas.polyline({kMagenta, 3}, {{10, 60}, {30, 35}, {50, 60}, {90, 35}});
    canvas.polygon({kWhite}, {{110, 60}, {130, 10}, {150, 60}});
    canvas.rectangle({kGreen, 2}, {160, 10, 40, 50});
    canvas.ellipse({kWhite, 2}, {210, 10, 70, 50});
    canvas.arc({kMagenta, 3}, {290, 10, 100, 50}, 135, 270);
    canvas.fill_rectangle(kBlue, {10, 75, 80, 50});
    canvas.fill_polygon(kGreen, {{130, 70}, {148, 125}, {101, 91}, {159, 91}, {112, 125}});
    canvas.fill_ellipse(kMagenta, {170, 75, 70, 50});
    // Only the part that crosses the picture can show, as a plain line at y 135. The line after it
    // has no valid end and must leave no trace.
    canvas.line({kWhite, 2}, -1e9, 135, 1e9, 135);
    canvas.line({kWhite, 2}, 0, 0, NAN, 100);
}

void draw_texts(Canvas& canvas) {
    // The literal is split because a hex escape takes in every hex digit that follows. Unsplit,
    // the 37 would become part of the degree sign's code.
    canvas.text({"Tessivar317_gnlu", 22}, kWhite, 0, 140,
                "<N33\xB0"
                "37.2");
    canvas.text({"Tessivar317_gnlu", 13}, kWhite, 150, 146, "L A S T   P O S");
    // The frame is the same rectangle that the text is set against, so any misalignment shows.
    canvas.rectangle({kBlue}, {290, 140, 100, 25});
    canvas.text_right({"Tessivar317_gnlu", 22}, kMagenta, {290, 140, 100, 25}, "AB12");
    canvas.text({"Doduz Ozeze", 33}, kGreen, 0, 168, "DIRECT");
    canvas.text({"Quartz", 25}, kWhite, 140, 172, "-1250.5");
    canvas.text({"Tessivar317_EICAS", 16}, kWhite, 240, 178, " 95.4");
    canvas.text({"Tessivar317", 18}, kGreen, 310, 180, "LNAV1");
    canvas.text({"Courier New", 22}, kWhite, 0, 205, "--Mono--");
    canvas.text({"Arial", 16, false}, kWhite, 0, 235, "Regular +05");
    canvas.text({"Arial", 16}, kWhite, 0, 260, "Bold FPM");
}

void draw_clipped_and_turned(Canvas& canvas) {
    canvas.clip(RectF{250, 75, 60, 50});
    // The ellipse overhangs the clip by 10 on each side, so its edges come out cut flat.
    canvas.fill_ellipse(kBlue, {240, 65, 80, 70});
    canvas.text({"Arial", 40}, kWhite, 262, 92, "88");
    canvas.text({"Arial", 16}, kWhite, 330, 80, "GONE");  // wholly outside the clip, as is the square
    canvas.fill_rectangle(kGreen, {330, 100, 20, 20});

    canvas.translate(200, 255);
    // This outline takes the place of the rectangle above. It is the upper half of a circle of
    // radius 40, closed below through 40, 30, then 0, 40 and -40, 30. Being set before the turn,
    // it stays upright while the two halves inside it tilt by 20 degrees.
    canvas.clip(Path().arc({-40, -40, 80, 80}, 180, 180).line(40, 0, 40, 30).polygon({{0, 40}, {-40, 30}}));
    canvas.rotate(20);
    canvas.fill_rectangle(kBlue, {-99, -99, 198, 99});
    canvas.fill_rectangle(0xFF7B2E14, {-99, 0, 198, 99});
    // Only the clip goes. The turn is still in force, so BANK is written at a slant.
    canvas.reset_clip();
    canvas.text({"Tessivar317", 20}, kWhite, -25, -18, "BANK");

    // Turning back first makes the next shift run level, which puts the centre at 320, 255.
    canvas.rotate(-20);
    canvas.translate(120, 0);
    canvas.scale(3, 1);
    canvas.ellipse({kGreen, 3}, {-15, -30, 30, 60});

    canvas.reset_transform();
    // Lands in the top left corner only if no shift, turn or scale is left over.
    canvas.fill_rectangle(kWhite, {0, 0, 6, 6});
}

void draw(const Element& screen) {
    Canvas canvas(screen.device_context);
    canvas.set_design_space(screen.pixel_size, 400, 300);
    // The magenta is there to be wiped out. Should clear leave anything behind, it would show
    // between the shapes.
    canvas.fill_rectangle(kMagenta, {0, 0, 400, 300});
    canvas.clear();
    draw_shapes(canvas);
    draw_texts(canvas);
    draw_clipped_and_turned(canvas);
}

// The graphics are started on Connect and stopped on Disconnect, and each PreDraw draws the whole
// picture again. An element without a device context has nothing to draw on and is skipped.
GaugeDef canvas_gauge() {
    const auto callback = [](GaugeHeader& gauge, GaugeService service) {
        if (service == GaugeService::Connect) graphics_token = start_graphics();
        if (service == GaugeService::Disconnect) stop_graphics(std::exchange(graphics_token, 0));
        if (service == GaugeService::PreDraw && gauge.elements->device_context) draw(*gauge.elements);
    };
    return {"CANVAS", 100, {800, 600}, {element::drawing("screen", {0, 0, 800, 600})}, {}, callback};
}

// Makes one second of sound and loops it. The result of filling the buffer goes into a named
// variable, where the host can read it.
void play_tone() {
    std::string samples(kMono8Bit.bytes_per_second, '\0');
    // Eight samples low and eight high make a square wave of 8000 / 16 = 500 Hz. The levels lie 32
    // to either side of 0x80, which is silence in 8-bit sound.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = i % 16 < 8 ? '\x60' : '\xA0';
    tone = SoundBuffer(device, kMono8Bit, kMono8Bit.bytes_per_second, "tone.wav");
    write_named_var("probe_filled", tone.fill(0, samples));
    tone.rewind();
    tone.set_volume(-600);
    tone.play_looping();
}

// Called both by a button and when the module ends. The exchange leaves null behind, so the second
// call does not release the same device again.
void release_device() { release_sound_device(std::exchange(device, nullptr)); }

// Saves a file, and finds it again in another case.
void try_files() {
    save_text_file(current_directory() + "\\Probe.txt", "old\n");
    // The path differs from the first only in case, so this must replace the file's text. Reading
    // it back by its lower-case name then gives 12 + 34 = 46.
    save_text_file(to_upper(current_directory() + "\\Probe.txt"), "12\n34\n");
    int sum = 0;
    for (const FolderEntry& entry : list_folder(current_directory(), "probe.*")) {
        LineReader reader(current_directory() + "\\" + to_lower(entry.name));
        for (std::string_view line; reader.next(line);) sum += parse_int(line);
    }
    write_named_var("probe_file_sum", sum);
}

// Counts every mouse event that the pad asks for, so a press and its release are two. The latest
// flags and position are published beside the count.
int note_mouse(Point point, uint32_t flags) {
    write_named_var("probe_clicks", ++clicks);
    write_named_var("probe_flags", flags);
    write_named_var("probe_x", point.x);
    write_named_var("probe_y", point.y);
    return 0;
}

// One variable set from outside drives nearly all of the panel's elements, so a single change
// moves them together.
double input() { return read_named_var("probe_input"); }

// A text element's callback does two jobs: it sets the text to show and returns the value.
double input_text(Element& element) {
    set_text(element, format("%.1f", input()));
    return input();
}

// One element sends an event and the next reads what the key hook made of it: the hook must hear it in between.
double send_input(Element& element) {
    // The value goes out as the event's parameter, hear_key stores it in probe_heard, and
    // heard_text shows it. The sender must therefore stand before the echo in the element list.
    send_key_event(KeyEvent::SaveFlight, to_int(input()));
    set_text(element, "sent");
    return input();
}

double heard_text(Element& element) {
    const double heard = read_named_var("probe_heard");
    set_text(element, format("%.0f", heard));
    return heard;
}

// Other keys are ignored, so that they cannot overwrite the value that the echo is waiting for.
void hear_key(KeyEvent event, int value) {
    if (event == KeyEvent::SaveFlight) write_named_var("probe_heard", value);
}

// The elements cover the kinds that the layer offers, and each button tries one service. The areas
// "covering" and "pad" share the 20 x 20 corner at 10, 110 and write different variables, so a
// click there tells which of them took it. The "throw" button lets an exception leave its
// callback, to show what the layer makes of it.
GaugeDef panel_gauge() {
    constexpr uint32_t kEveryFlag = kMouseLeft | kMouseRight | kMouseLeftDrag | kMouseLeftRelease | kMouseRepeat;
    return {
        "PANEL",
        100,
        {400, 200},
        {
            element::image("background", {0, 0, 400, 200}),
            element::lamp("lamp", {10, 10, 60, 30}, element::kAmber, [] { return input() > 0; }),
            element::needle("needle", {80, 10, 80, 80}, {0, 100, -120, 120}, input),
            element::string("string", {170, 10, 80, 30}, 4, input_text),
            element::slider("slider", {260, 10, 30, 20}, {}, input),
            element::moving_image("drum", {300, 10, 30, 60}, {}, input, 2),
            element::sprite("sprite", {340, 10, 50, 50}, input, {}, input),
            element::string("sender", {10, 50, 60, 20}, 4, send_input),
            element::string("echo", {10, 75, 60, 20}, 4, heard_text),
        },
        {
            area::button("covering", {10, 110, 20, 20}, [] { write_named_var("probe_covered", 1); }),
            {"pad", {10, 110, 80, 80}, Cursor::Hand, kEveryFlag, note_mouse},
            area::button("play", {100, 110, 40, 40}, play_tone),
            area::button("stop", {150, 110, 40, 40}, [] { tone.stop(); }),
            area::button("release_device", {200, 110, 40, 40}, release_device),
            area::button("stop_graphics", {250, 110, 40, 40}, [] { stop_graphics(std::exchange(graphics_token, 0)); }),
            area::button("files", {300, 110, 40, 40}, try_files),
            area::button("throw", {350, 110, 40, 40}, [] { throw std::runtime_error("probe exception"); }),
        },
        [](GaugeHeader& gauge, GaugeService service) {
            // The key hook lasts from Connect to Disconnect, so no key is sent to this gauge once
            // it is gone.
            if (service == GaugeService::Connect) register_key_handler(hear_key);
            if (service == GaugeService::Disconnect) unregister_key_handler();
            if (service != GaugeService::PreDraw) return;
            apply_show_rules(gauge);
            // Published at every PreDraw, not only on a click, so that the 0 after a reload can be
            // seen.
            write_named_var("probe_clicks", clicks);
            write_named_var("probe_sound_status", tone.status());
        }};
}

// The sound device is tied to the simulator's main window, which is looked up by its class name.
// It is made once, before a button can ask for the tone.
void init() { device = create_sound_device(find_window_by_class("FS98MAIN")); }

}  // namespace
}  // namespace corvane

extern "C" {
// The host finds the module by this symbol, so it needs its plain C name and must stay visible
// even in a build that hides symbols by default. The record ties together the start, the end and
// the two gauges.
[[gnu::visibility("default")]] corvane::LinkageRecord Linkage =
    corvane::make_linkage(corvane::init, corvane::release_device, {corvane::canvas_gauge, corvane::panel_gauge});
}
