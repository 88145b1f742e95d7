// What the canvas itself costs for a full page of text, and for a picture as busy as the attitude display.
#include "bench.h"
#include "platform/canvas.h"

using namespace corvane;

namespace {

constexpr Color kWhite = 0xFFDEE6E9;

// Seven rows, 44 units apart, each hold a large line and a small one 26 below it. The last small
// line starts at 290 of 302.
void draw_text_page(StandInSurface& surface) {
    Canvas canvas(&surface);
    canvas.set_design_space(surface.size, 398, 302);
    canvas.clear();
    for (int line = 0; line < 7; ++line) {
        canvas.text({"Tessivar317_gnlu", 22}, kWhite, 0, line * 44, "ABCDE 123\xB0 250/FL310 NM>");
        canvas.text({"Tessivar317_gnlu", 13}, kWhite, 0, line * 44 + 26, "  O R I G I N      D E S T I N A T I O N");
    }
}

void draw_attitude(StandInSurface& surface, double bank) {
    Canvas canvas(&surface);
    canvas.set_design_space(surface.size, 330, 310);
    canvas.fill_rectangle(0xFF000000, {0, 0, 330, 310});
    // From here the centre of the picture is 0, 0, which the turn below needs as its pivot.
    canvas.translate(165, 155);
    for (int y = -100; y <= 100; y += 13) {
        canvas.line({kWhite, 2}, -112, y, -105, y);
        canvas.text({"Tessivar317", 14}, kWhite, -140, y, "240");
    }
    // The scale at the left lies outside this circle of radius 90, so it is drawn before the clip.
    // The clip is set before the turn, and the halves of 400 by 200 fill the circle at every bank.
    canvas.clip(Path().arc({-90, -90, 180, 180}, 0, 360));
    canvas.rotate(bank);
    canvas.fill_rectangle(0xFF0055AF, {-200, -200, 400, 200});
    canvas.fill_rectangle(0xFF7B2E14, {-200, 0, 400, 200});
    for (int y = -80; y <= 80; y += 20) {
        canvas.line({kWhite, 2}, -30, y, 30, y);
        canvas.text({"Tessivar317", 12}, kWhite, 32, y, "10");
    }
}

}  // namespace

int main() {
    // Both surfaces draw into this one buffer. The attitude picture needs 660 x 620 = 409200 of
    // its 480000 pixels.
    std::vector<uint32_t> pixels(800 * 600);
    StandInSurface page{pixels.data(), {800, 600}}, attitude{pixels.data(), {660, 620}};
    double bank = 0;
    bench::measure("canvas: a page of text, 800 x 600", 1.5, 200, [&] { draw_text_page(page); });
    bench::measure("canvas: a rolling attitude picture, 660 x 620", 2, 200,
                   [&] { draw_attitude(attitude, bank += 0.3); });
    return bench::result();
}
