// The canvas, judged by its pixels and by the marks that it reports.
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace corvane {
namespace {

constexpr Color kInk = 0xFF00FA00;
constexpr int kSide = 100;

// A copy of what the canvas reports, with its own text and points, so that it can be examined
// after the drawing call has returned.
struct Mark {
    MarkKind kind;
    std::string text;
    double size;
    std::vector<double> points;
    bool visible = true;
};

struct Sheet {
    // The surface hands back host_data, which is the Sheet itself. Each point is two doubles, x
    // and then y, hence twice point_count.
    static void record(StandInSurface* surface, const DrawnMark* m) {
        static_cast<Sheet*>(surface->host_data)
            ->marks.push_back({m->kind,
                               m->text ? m->text : "",
                               m->size,
                               {m->points, m->points + 2 * m->point_count},
                               m->visible != 0});
    }
    // The top byte is the alpha. Asking for more than half of it ignores the faint smoothing at
    // edges.
    bool inked(Point p) const { return pixels[p.y * kSide + p.x] >> 24 > 0x80; }
    bool blank() const { return std::ranges::count(pixels, 0u) == kSide * kSide; }
    // Left, top, right and bottom.
    std::array<int, 4> ink_bounds() const {
        // The bounds start inside out, so the first inked pixel sets all four. Right and bottom
        // are one past the last inked pixel, and a blank sheet gives 100, 100, 0, 0.
        std::array bounds{kSide, kSide, 0, 0};
        for (int i = 0; i < kSide * kSide; ++i) {
            const int x = i % kSide, y = i / kSide;
            if (!inked({x, y})) continue;
            bounds = {std::min(bounds[0], x), std::min(bounds[1], y), std::max(bounds[2], x + 1),
                      std::max(bounds[3], y + 1)};
        }
        return bounds;
    }

    std::vector<uint32_t> pixels = std::vector<uint32_t>(kSide * kSide);
    std::vector<Mark> marks;
    // This must stay below pixels, which has to exist when its address is taken. A Sheet must not
    // be copied or moved, as the surface would still point into the old one.
    StandInSurface surface{pixels.data(), {kSide, kSide}, record, this};
};

// Far larger than the sheet, so that whatever stays blank was held back by the clip or the
// transform.
void flood(Canvas& c) { c.fill_rectangle(kInk, {-500, -500, 1000, 1000}); }

TEST(Canvas, ShapesCoverTheRightPixels) {
    const struct {
        const char* name;
        std::function<void(Canvas&)> draw;
        std::vector<Point> inked, clear;
    } cases[] = {
        {"the last transform applies first, and the pen follows",
         [](Canvas& c) {
             c.translate(50, 10), c.rotate(90), c.scale(2, 4), c.line({kInk, 2}, 0, 0, 20, 0);
         },
         {{47, 12}, {53, 48}},
         {{44, 30}, {50, 52}, {70, 10}}},
        {"a clip stays put",
         [](Canvas& c) {
             // The clip is fixed where it was set, at 10 to 30 both ways. The later shift moves
             // only what is drawn.
             c.translate(10, 10), c.clip({0, 0, 20, 20}), c.translate(50, 50), flood(c);
         },
         {{10, 10}, {29, 29}},
         {{9, 10}, {30, 29}, {65, 65}}},
        {"a clip replaces the last",
         [](Canvas& c) {
             // Angles grow clockwise from the right, so 0 to 180 is the lower half. The pixel 4, 4
             // lay in the first clip and must be blank now.
             c.clip({0, 0, 9, 9}), c.clip(Path().arc({0, 0, 100, 100}, 0, 180)), flood(c);
         },
         {{50, 95}, {5, 55}},
         {{4, 4}, {50, 45}, {5, 95}}},
        {"polygons fill even-odd",
         [](Canvas& c) {
             // The five-pointed star crosses itself, and the outline runs twice round its middle.
             // By the even-odd rule that leaves a hole at 50, 50.
             c.fill_polygon(kInk, {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}});
         },
         {{50, 20}},
         {{50, 50}}},
        {"an arc's angles are directions from the centre",
         [](Canvas& c) {
             // The centre is 50, 50 and the radii are 40 and 20. The direction of 45 degrees meets
             // the ellipse near 68, 68. Taking 45 as the ellipse's parameter would end the arc
             // near 78, 64 and leave 69, 67 blank.
             c.arc({kInk, 3}, {10, 30, 80, 40}, 0, 45);
         },
         {{89, 51}, {69, 67}},
         {{63, 68}, {89, 47}}},
        {"dashes are three widths on, one off",
         [](Canvas& c) {
             // With a width of 4 a dash is 12 long and a gap 4: ink from 0 to 12 and 16 to 28,
             // gaps from 12 to 16 and 28 to 32.
             c.line({kInk, 4, true}, 0, 50, 100, 50);
         },
         {{1, 50}, {11, 50}, {17, 50}},
         {{13, 50}, {29, 50}}},
        {"a line from far away keeps its dashes",
         [](Canvas& c) {
             // The start lies a whole number of 16-unit periods to the left, so the dashes fall on
             // the sheet just as if the line began at 0.
             c.line({kInk, 4, true}, -16e8, 50, 1e9, 50);
         },
         {{1, 50}, {11, 50}, {17, 50}},
         {{13, 50}, {29, 50}}},
        {"a line from far away keeps its slope",
         [](Canvas& c) {
             // The line passes through 0, 0 and falls one for every two across. Cutting each
             // coordinate to a common limit would make it a diagonal through 50, 50.
             c.line({kInk, 2}, -2e9, -1e9, 2e9, 1e9);
         },
         {{20, 10}, {90, 45}},
         {{50, 50}}},
        {"a huge polygon keeps its edge",
         [](Canvas& c) {
             c.fill_polygon(kInk, {{-1e9, -1e9}, {1e9, 1e9}, {1e9, -1e9}});
         },
         {{52, 48}, {99, 0}},
         {{48, 52}}},
        {"a bad point costs a polyline only its own two lines",
         [](Canvas& c) {
             // Only the lines into and out of the bad point are lost, so 0 to 40 and 60 to 100 are
             // still drawn.
             c.polyline({kInk, 2}, {{0, 10}, {40, 10}, {NAN, 0}, {60, 10}, {100, 10}});
         },
         {{20, 10}, {80, 10}},
         {{50, 10}}},
        {"clearing makes it transparent", [](Canvas& c) { flood(c), c.clear(); }, {}, {{50, 50}}},
    };
    for (const auto& test : cases) {
        Sheet sheet;
        Canvas canvas(&sheet.surface);
        test.draw(canvas);
        for (const Point p : test.inked) EXPECT_TRUE(sheet.inked(p)) << test.name << " at " << p.x << "," << p.y;
        for (const Point p : test.clear) EXPECT_FALSE(sheet.inked(p)) << test.name << " at " << p.x << "," << p.y;
    }
}

TEST(Canvas, WildNumbersDrawNothingAndSpoilNothing) {
    // The last two are finite, but far beyond anything that a picture can hold.
    for (const double wild : {double(NAN), double(INFINITY), -double(INFINITY), 1e300, -1e30}) {
        Sheet sheet;
        Canvas c(&sheet.surface);
        c.line({kInk}, 0, 0, wild, 50);
        c.line({kInk, wild}, 0, 0, 50, 50);
        c.ellipse({kInk}, {0, 0, wild, 50});
        c.arc({kInk}, {wild, 0, 50, 50}, wild, wild);
        c.fill_ellipse(kInk, {0, wild, 50, 50});
        c.fill_polygon(kInk, {{0, 0}, {50, 0}, {50, wild}});
        c.text({"Arial", 20}, kInk, wild, 0, "A");
        c.text({"Arial", wild}, kInk, 0, 0, "A");
        // A clip with a wild side must let nothing through, rather than count as no clip.
        // Resetting it keeps it from hiding faults in the steps below.
        c.clip({0, 0, wild, 50}), flood(c), c.reset_clip();
        // A scale of zero is tried too: it flattens everything to nothing and cannot be inverted.
        // The reset at the end of each round keeps one factor from multiplying the next.
        for (const double factor : {wild, 0.0}) {
            c.scale(factor, 1), flood(c), c.line({kInk}, 0, 0, 9, 9), c.text({"Arial", 20}, kInk, 0, 0, "A");
            c.reset_transform();
        }
        EXPECT_TRUE(sheet.blank()) << wild;
        // The same canvas must still work. A clip, transform or error left over from above would
        // keep 50, 50 blank.
        flood(c);
        EXPECT_TRUE(sheet.inked({50, 50})) << wild;
    }
}

TEST(Canvas, TextFillsItsCells) {
    const struct {
        Font font;
        const char* text;
        std::array<int, 4> ink;
    } cases[] = {
        {{"Tessivar317_gnlu", 22}, "MMMM", {5, 5, 69, 20}},  // within an entry box of four cells, 2 to 70
        {{"No such family", 22}, "MMMM", {5, 5, 69, 20}},
        {{"Doduz Ozeze", 33}, "MMMM", {2, 7, 82, 29}},  // within a field cursor of four cells, 0 to 84
        {{"Arial", 40}, "H\xB0", {9, 7, 50, 36}},
    };
    for (const auto& test : cases) {
        Sheet sheet;
        Canvas(&sheet.surface).text(test.font, kInk, 0, 0, test.text);
        // One pixel of leeway on each side allows for differences in smoothing. An unknown family
        // must fill the same cells as the first font.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(sheet.ink_bounds()[i], test.ink[i], 1) << test.font.family << " " << i;
    }
}

TEST(Canvas, MarksAreInDesignUnitsWithOrWithoutPixels) {
    for (const bool rasterising : {true, false}) {
        Sheet sheet;
        // Without pixels there is nothing to draw into, but the marks must be reported just the
        // same.
        if (!rasterising) sheet.surface.pixels = nullptr;
        Canvas c(&sheet.surface);
        // The 100 x 100 sheet stands for 200 x 400 units, so x and y shrink by different factors.
        // The marks must not show this.
        c.set_design_space(sheet.surface.size, 200, 400);
        // The box is 36 + 10 = 46 wide, so it runs from 54 to the right edge at 100, and it ends
        // at the bottom edge of 50.
        c.text_right({"Courier New", 30}, kInk, {0, 0, 100, 50}, "AB");  // 2 x 18 wide, and 5 at each end
        // The letters are squeezed into the 100 units left before the design's edge at 200. With
        // 5.5 at each end the box runs from 94.5 to 205.5.
        c.text({"Doduz Ozeze", 33}, kInk, 94.5, 0, "SQUEEZ");            // 6 x 21 from 100 would end at 226
        c.translate(100, 100);
        c.rotate(90);
        c.line({kInk, 2}, 0, 0, 10, 0);
        c.clip({0, 0, 10, 10});
        // The quarter turn takes 50, 50 to -50, 50, and the shift makes that 50, 150. The clip is
        // a square of 10 beside 100, 100, so none of the text shows.
        c.text({"Arial", 10}, kInk, 50, 50, "clipped away");

        // The text is reported, turned, but not as visible: only its top left corner is worked out here.
        const Mark expected[] = {{MarkKind::Text, "AB", 30, {54, 16, 100, 50}},
                                 {MarkKind::Text, "SQUEEZ", 33, {94.5, 0, 205.5, 37.4}},
                                 {MarkKind::Outline, "", 2, {100, 100, 100, 110}},
                                 {MarkKind::Text, "clipped away", 10, {50, 150}, false}};
        // The loop below indexes the expected marks by the same number, so a different count has
        // to end the test here.
        ASSERT_EQ(sheet.marks.size(), std::size(expected));
        for (size_t m = 0; m < sheet.marks.size(); ++m) {
            const Mark& mark = sheet.marks[m];
            EXPECT_EQ(std::tuple(mark.kind, mark.text, mark.visible),
                      std::tuple(expected[m].kind, expected[m].text, expected[m].visible));
            EXPECT_NEAR(mark.size, expected[m].size, 1e-9);
            // Only the points given above are compared, which lets the clipped text name just one
            // corner.
            for (size_t i = 0; i < expected[m].points.size(); ++i) {
                EXPECT_NEAR(mark.points.at(i), expected[m].points[i], 0.05) << m << " " << i;
            }
        }
        EXPECT_EQ(sheet.blank(), !rasterising);
    }
}

}  // namespace
}  // namespace corvane
