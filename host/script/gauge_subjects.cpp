// Subjects that look at a gauge: its elements, what it drew, its picture and its cost.
#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "host/failure.h"
#include "host/root.h"
#include "host/schematic.h"
#include "host/script/script.h"
#include "host/script/subject.h"
#include "host/world.h"

namespace corvane::host {
namespace {

// Turns words of a script line into subjects about a gauge. Most are functions that look afresh at
// each call; timings and pictures are measured once, while the line is read, and become constants.
// Subjects about drawing collect the marks of a gauge's surfaces, keep those that pass all tests
// built from the line's filters, and give them to a measure such as a count, a position or a
// number. Live subjects keep pointers to instances and elements, which must outlive them. Reading
// a redraw time runs frames, and taking a picture may.
constexpr double kDefaultTolerance = 2;  // design units
constexpr double kSizeRounding = 1e-6;
// The redraw_ms subject first runs a tenth of these, 9 frames, uncounted and then all 90 counted.
constexpr int kTimedFrames = 90;

using MarkTest = std::function<bool(const Mark&)>;

struct Spot {
    double x, y;
};

Instance& read_gauge(Words& words) { return instance_named(words.text("gauge")); }

const LiveElement& read_element(Words& words) {
    Instance& instance = read_gauge(words);
    return element_named(instance, words.text("element"));
}

template <auto kRead>
Subject element_number(Words& words) {
    // The element is looked up once, on reading, and its value fetched at each call. Going through
    // std::invoke lets kRead be a data member or a member function.
    return {[element = &read_element(words)] { return std::invoke(kRead, *element); }};
}

Subject element_string(Words& words) {
    return {.text = [element = &read_element(words)] { return std::string(element->record.text); }};
}

// Its place in the gauge's list, which is the number that stands for it.
Subject element_index(Words& words) {
    Instance& instance = read_gauge(words);
    const LiveElement& element = element_named(instance, words.text("element"));
    // Subtracting the start of the list from the element's address gives its index, because the
    // elements lie next to each other in memory.
    return {[index = &element - instance.elements.data()] { return index; }};
}

// Names in the order of the gauge's list with one blank between them; an empty text when none is
// shown.
Subject shown_elements(Words& words) {
    return {.text = [instance = &read_gauge(words)] {
        std::string list;
        for (const LiveElement& element : instance->elements) {
            if (element.shown()) list.append(list.empty() ? "" : " ").append(element.record.name);
        }
        return list;
    }};
}

// The conditions that subjects about drawing share: a build that records, recording switched on
// and at least one surface. They are tested once, when the line is read.
const Instance& read_display(Words& words) {
    require_linux("what is drawn");
    if (!world.recording) throw Failure("recording is off");
    const Instance& instance = read_gauge(words);
    if (instance.surfaces.empty()) throw Failure(format("%s is not a drawn display", instance.header.name));
    return instance;
}

// The pointers lead into the surfaces' own lists, which a redraw can change, so callers collect
// them again for each reading. Their order decides which mark counts as the first.
std::vector<const Mark*> marks_of(const Instance& instance, const std::vector<MarkTest>& tests) {
    std::vector<const Mark*> found;
    for (const Surface& surface : instance.surfaces) {
        for (const Mark& mark : surface.marks()) {
            if (std::ranges::all_of(tests, [&](const MarkTest& test) { return test(mark); })) found.push_back(&mark);
        }
    }
    return found;
}

// Points hold x and y in turn, so four numbers are the two corners that a text needs for its
// extent.
bool is_text(const Mark& mark) { return mark.kind == MarkKind::Text && mark.points.size() >= 4; }
bool is_shape(const Mark& mark) { return mark.kind != MarkKind::Text && !mark.points.empty(); }
// Eight numbers make four corners.
int corner_count(const Mark& mark) { return std::ssize(mark.points) / 2; }
Spot corner(const Mark& mark, int index) { return {mark.points[2 * index], mark.points[2 * index + 1]}; }
double gap(Spot a, Spot b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Needs at least one corner, which is_text and is_shape make sure of.
std::pair<Spot, Spot> bounds(const Mark& mark) {
    Spot low = corner(mark, 0), high = low;
    for (int i = 1; i < corner_count(mark); ++i) {
        const Spot spot = corner(mark, i);
        low = {std::min(low.x, spot.x), std::min(low.y, spot.y)};
        high = {std::max(high.x, spot.x), std::max(high.y, spot.y)};
    }
    return {low, high};
}

// The middle of the bounding box, not the average of the corners, so many corners on one side
// don't pull it over.
Spot centre(const Mark& mark) {
    const auto [low, high] = bounds(mark);
    return {(low.x + high.x) / 2, (low.y + high.y) / 2};
}

// A text's top left corner, a shape's centre.
Spot anchor(const Mark& mark) { return mark.kind == MarkKind::Text ? corner(mark, 0) : centre(mark); }

// The least distance from the spot to the segments between consecutive corners; none is added from
// the last corner back to the first. Starting with the first corner covers a mark that has just
// one.
double gap_to_outline(const Mark& mark, Spot spot) {
    double least = gap(corner(mark, 0), spot);
    for (int i = 1; i < corner_count(mark); ++i) {
        const Spot a = corner(mark, i - 1), b = corner(mark, i);
        const double along = (spot.x - a.x) * (b.x - a.x) + (spot.y - a.y) * (b.y - a.y);
        // The share is how far along the segment the nearest point lies, held between 0 and 1.
        // From 0, 0 to 10, 0 with the spot at 4, 3, along is 40 and the share 40 / 100 = 0.4, so
        // the nearest point is 4, 0 and the gap 3. Two equal corners make along 0, and the first
        // branch then avoids dividing by zero.
        const double share = along <= 0 ? 0 : std::min(1.0, along / std::pow(gap(a, b), 2));
        least = std::min(least, gap({std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share)}, spot));
    }
    return least;
}

// A filter's last number is a single one (see read_number).
Spot read_spot(Words& words) { return {read_number(words, "x"), words.number("y")}; }
double read_tolerance(Words& words) { return words.take("+-") ? words.number("tolerance") : kDefaultTolerance; }

// The distance function decides what near means: to the anchor for "at", to the outline for
// "through". A mark exactly at the tolerance still passes.
MarkTest read_nearness(Words& words, double (*distance)(const Mark&, Spot)) {
    const Spot spot = read_spot(words);
    return [=, tolerance = read_tolerance(words)](const Mark& mark) { return distance(mark, spot) <= tolerance; };
}

// The name of the hue, whatever the brightness.
std::string_view hue_name(uint32_t color) {
    // Red, green and blue are the low three bytes; the top byte has no say in the name.
    const double red = color >> 16 & 255, green = color >> 8 & 255, blue = color & 255;
    const double high = std::max({red, green, blue}), low = std::min({red, green, blue});
    if (high < 0x20) return "black";
    // A spread below a quarter of the brightest channel counts as colourless. 0xC8C8B4 has 200 and
    // 180: the spread of 20 is under 50, and 200 is not below 176, so it is white.
    if (high - low < high / 4) return high < 0xB0 ? "grey" : "white";
    // The angle on the colour wheel, with red at 0, green at 120 and blue at 240. Adding 360
    // before fmod brings negative angles into range. 0xFFBF00 comes to about 46 degrees, which is
    // amber.
    const double hue = std::fmod(degrees(std::atan2(std::sqrt(3) * (green - blue), 2 * red - green - blue)) + 360, 360);
    // Upper limits in rising order, each excluded from its own hue. From 335 on the wheel is back
    // at red, which the last return covers.
    constexpr std::pair<double, std::string_view> kHues[] = {
        {18, "red"}, {51, "amber"}, {75, "yellow"}, {160, "green"}, {205, "cyan"}, {265, "blue"}, {335, "magenta"}};
    for (const auto& [limit, name] : kHues) {
        if (hue < limit) return name;
    }
    return "red";
}

MarkTest read_color(Words& words) {
    if (words.next_is_number()) {
        const double number = words.number("colour");
        // A number above 0xFFFFFF is compared in all 32 bits, a smaller one without the top byte:
        // 0xFF0000 matches both 0xFFFF0000 and 0x80FF0000.
        const uint32_t mask = number > 0xFFFFFF ? 0xFFFFFFFF : 0xFFFFFF;
        return [=](const Mark& mark) { return (mark.color & mask) == number; };
    }
    const std::string name = words.text("colour");
    // The blanks around the name make this a search for whole words, so a part such as "ello" is
    // refused.
    if (!contains(" black grey white red amber yellow green cyan blue magenta ", " " + name + " ")) {
        throw Failure("unknown colour " + name);
    }
    return [name](const Mark& mark) { return hue_name(mark.color) == name; };
}

// Edges are included, and only the anchor has to lie inside. The first spot must be the one with
// the smaller x and y, or nothing matches.
MarkTest read_region(Words& words) {
    const Spot from{read_number(words, "x"), read_number(words, "y")}, to = read_spot(words);
    return [=](const Mark& mark) {
        const Spot spot = anchor(mark);
        return spot.x >= from.x && spot.x <= to.x && spot.y >= from.y && spot.y <= to.y;
    };
}

MarkTest read_row(Words& words) {
    const double y = words.number("y");
    return
        [=, tolerance = read_tolerance(words)](const Mark& mark) { return std::abs(anchor(mark).y - y) <= tolerance; };
}

// Empty when the next word starts no filter.
MarkTest read_filter(Words& words) {
    if (words.take("at")) return read_nearness(words, [](const Mark& mark, Spot at) { return gap(anchor(mark), at); });
    if (words.take("through")) return read_nearness(words, gap_to_outline);
    if (words.take("in")) return read_region(words);
    if (words.take("row")) return read_row(words);
    if (words.take("color")) return read_color(words);
    if (words.take("size")) {
        const double size = words.number("size");
        // A turned mark's size carries rounding errors.
        const double tolerance = words.take("+-") ? words.number("tolerance") : kSizeRounding;
        return [=](const Mark& mark) { return std::abs(mark.size - size) <= tolerance; };
    }
    if (words.take("corners")) {
        return [count = words.integer("count")](const Mark& mark) { return corner_count(mark) == count; };
    }
    if (words.take("filled")) return [](const Mark& mark) { return mark.kind == MarkKind::Fill; };
    if (words.take("outline")) return [](const Mark& mark) { return mark.kind == MarkKind::Outline; };
    if (words.take("dashed")) return [](const Mark& mark) { return mark.dashed; };
    // Looks at the dash flag alone, so an undashed filled shape is solid as well.
    if (words.take("solid")) return [](const Mark& mark) { return !mark.dashed; };
    // An empty function counts as false, and read_mark_tests tells by this that the filters have
    // ended.
    return {};
}

bool shows(const Mark& mark) { return mark.visible; }
bool clipped_away(const Mark& mark) { return !mark.visible; }

// Unless the script asks for the marks that were clipped away, a subject sees what the pilot sees.
bool (*read_reach(Words& words))(const Mark&) {
    if (words.take("visible")) return shows;
    if (words.take("hidden")) return clipped_away;
    if (words.take("any")) return [](const Mark&) { return true; };
    // Null tells read_mark_tests that the word is not about visibility.
    return nullptr;
}

std::vector<MarkTest> read_mark_tests(Words& words, bool (*kind)(const Mark&)) {
    // The kind stands first because the tests run in order and stop at the first that fails. Later
    // ones use corners and would read past the end of a mark without points.
    std::vector<MarkTest> tests = {kind};
    if (kind == is_text && words.take("containing")) {
        tests.push_back([piece = words.text("text")](const Mark& mark) { return contains(mark.text, piece); });
    } else if (kind == is_text && words.peek().quoted) {
        // Blanks at either end are ignored on both sides; the rest must match exactly.
        tests.push_back([text = words.text("text")](const Mark& mark) { return trim(mark.text) == trim(text); });
    }
    bool (*reach)(const Mark&) = shows;
    // Filters and words about visibility may be mixed in any order, and the first word that is
    // neither ends the list. If several ask about visibility, the last one counts.
    for (;;) {
        if (MarkTest test = read_filter(words)) {
            tests.push_back(std::move(test));
        } else if (const auto asked = read_reach(words)) {
            reach = asked;
        } else {
            break;
        }
    }
    // Added only now because any word in the loop could still have replaced it.
    tests.push_back(reach);
    return tests;
}

std::string describe(const Mark& mark) {
    const std::string look = format("size %g color 0x%08X ", mark.size, mark.color) + std::string(hue_name(mark.color));
    const std::string place = format(" at %.1f %.1f%s ", anchor(mark).x, anchor(mark).y, mark.visible ? "" : " hidden");
    if (mark.kind == MarkKind::Text) return quoted_text(mark.text) + place + look;
    // A filled mark is called filled even if its dash flag is set.
    std::string text = (mark.kind == MarkKind::Fill ? "filled" : mark.dashed ? "dashed" : "outline") + place + look;
    text += format(" corners %d:", corner_count(mark));
    // Lists five corners at most; the number before them is the full count.
    for (int i = 0; i < std::min(corner_count(mark), 5); ++i) {
        text += format(" (%.1f %.1f)", corner(mark, i).x, corner(mark, i).y);
    }
    return text;
}

std::string listing(const std::vector<const Mark*>& marks) {
    std::string list;
    for (const Mark* mark : marks) list += "\n    " + describe(*mark);
    return marks.empty() ? "nothing drawn" : "drawn:" + list;
}

using Measure = double (*)(const std::vector<const Mark*>& matches);

double how_many(const std::vector<const Mark*>& matches) { return matches.size(); }

template <double Spot::*kAxis>
double first_anchor(const std::vector<const Mark*>& matches) {
    // NaN for no match makes ordinary comparisons false and lets number_now refuse the value,
    // where a zero would pass for a position.
    return matches.empty() ? std::nan("") : anchor(*matches[0]).*kAxis;
}

template <double Spot::*kAxis>
double first_extent(const std::vector<const Mark*>& matches) {
    return matches.empty() ? std::nan("") : bounds(*matches[0]).second.*kAxis - bounds(*matches[0]).first.*kAxis;
}

// Marks without a digit are passed over, so the number may come from a later match than the first.
double first_number(const std::vector<const Mark*>& matches) {
    for (const Mark* mark : matches) {
        const size_t digit = mark->text.find_first_of("0123456789");
        if (digit == std::string::npos) continue;
        // Steps back over signs and points before the first digit. In "ALT -.5" the digit is at 6
        // and the blank at 3, so parsing starts at 4 with "-.5". If nothing else comes before,
        // npos + 1 wraps to 0 and the whole text is parsed. A digit at 0 is handled apart because
        // digit - 1 would wrap.
        const size_t before = digit == 0 ? std::string::npos : mark->text.find_last_not_of("-.", digit - 1);
        return parse_double(mark->text.substr(before + 1));
    }
    return std::nan("");
}

// The kind and the measure are template arguments, so each combination is a plain function that
// fits into the table of subjects.
template <bool (*kKind)(const Mark&), Measure kMeasure>
Subject drawn(Words& words) {
    const Instance* instance = &read_display(words);
    const std::vector<MarkTest> tests = read_mark_tests(words, kKind);
    // The number and the matches use the line's filters. The evidence uses only the kind, hidden
    // marks included, so that a search that finds nothing still shows what was drawn.
    return {.number = [instance, tests] { return kMeasure(marks_of(*instance, tests)); },
            .evidence = [instance] { return listing(marks_of(*instance, {kKind})); },
            .matches = [instance, tests] { return listing(marks_of(*instance, tests)); }};
}

// The texts in reading order, with one blank between them.
Subject screen(Words& words) {
    const Instance* instance = &read_display(words);
    return {.text = [instance, tests = read_mark_tests(words, is_text)] {
        std::vector<const Mark*> marks = marks_of(*instance, tests);
        // Stable, so marks at the same height keep the order in which they were collected.
        std::ranges::stable_sort(marks, {}, [](const Mark* mark) { return anchor(*mark).y; });
        std::string text;
        for (auto first = marks.begin(); first != marks.end();) {
            // A row reaches half a text size below its first mark's top: from y 100 with size 20
            // it takes marks down to 110. This keeps texts together that are slightly out of line.
            const double row_end = anchor(**first).y + (*first)->size / 2;
            const auto last =
                std::find_if(first, marks.end(), [&](const Mark* mark) { return anchor(*mark).y > row_end; });
            // Inside a row only x counts, even where the heights differ a little.
            std::ranges::stable_sort(first, last, {}, [](const Mark* mark) { return anchor(*mark).x; });
            if (!text.empty()) text += '\n';
            for (; first != last; ++first) {
                const std::string_view piece = trim((*first)->text);
                // Texts of nothing but blanks are left out, and no blank is put at the start of a
                // row.
                if (!piece.empty()) text.append(text.empty() || text.ends_with('\n') ? "" : " ").append(piece);
            }
        }
        return text;
    }};
}

// Counts from the last mark command, or from the last redraw_ms for this gauge, as both reset the
// timing.
Subject redraws(Words& words) {
    return {[instance = &read_display(words)] { return instance->redraw_time.count; }};
}

// Holds a value that was measured while the line was read, so testing or printing it doesn't
// repeat the measurement.
Subject constant(double number) {
    return {[number] { return number; }};
}

Subject redraw_time(Words& words) {
    require_linux("redraws");
    Instance& instance = read_gauge(words);
    const double scale = words.take("scale") ? words.number("scale") : 1;
    for (Surface& surface : instance.surfaces) surface.configure(scale, true);
    run_frames(kTimedFrames / 10);  // fills the font caches
    // Reset after the warm-up so that its slower frames don't enter the mean.
    instance.redraw_time = {};
    // Calls run_frames directly and not advance, so the script's watches are not tested during the
    // measurement.
    run_frames(kTimedFrames);
    // Applies the panel's own setting again, which the configure calls above went around.
    set_rasterising(panel.rasterising);
    return constant(instance.redraw_time.mean());
}

// Refuses a gauge that the measure command hasn't marked as timed, so that a missing measurement
// isn't reported as a time.
const Timing& read_gauge_timing(Words& words) {
    const Instance& instance = read_gauge(words);
    if (!instance.timed) throw Failure(format("\"measure %s\" must come first", instance.header.name));
    return instance.frame_time;
}

Subject pixel(Words& words) {
    const os::Picture picture = take_picture({&read_gauge(words)}, 1);
    // Only x may be an expression; y is a single number.
    const int x = read_integer(words, "x"), y = words.integer("y");
    if (x < 0 || y < 0 || x >= picture.size.width || y >= picture.size.height) throw Failure("outside the gauge");
    // Rows follow one another: in a picture 100 wide, x 5 and y 2 give index 205. The mask leaves
    // the three colour bytes and drops the top one.
    return constant(picture.pixels[y * picture.size.width + x] & 0xFFFFFF);
}

// The mean difference of a colour channel, 0 to 255.
Subject picture_difference(Words& words) {
    const os::Picture picture = take_picture({&read_gauge(words)}, 1);
    const std::string path = beside_script(words.text("picture"));
    const os::Picture other = os::read_png(path);
    // The loop below uses one index for both pictures, so their sizes must agree.
    if (other.size.width != picture.size.width || other.size.height != picture.size.height) {
        throw Failure(format("%s is not a picture of %d x %d", path.c_str(), picture.size.width, picture.size.height));
    }
    double sum = 0;
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        for (const int shift : {0, 8, 16}) {
            // The cast makes the difference signed before abs: 10 against 20 gives -10 and adds
            // 10.
            sum += std::abs(static_cast<int>((picture.pixels[i] >> shift & 255) - (other.pixels[i] >> shift & 255)));
        }
    }
    // Averages over three channels and all pixels. One channel off by 30 in a picture of 10 pixels
    // gives 30 / 3 / 10 = 1.
    return constant(sum / 3 / picture.pixels.size());
}

// The keywords must differ from those of the state and record subjects, which subject_kind
// searches first.
constexpr SubjectKind kSubjects[] = {
    {"shown", element_number<&LiveElement::shown>},
    {"value", element_number<&LiveElement::value>},
    {"angle", element_number<&LiveElement::angle>},
    {"shift_x", element_number<&LiveElement::x>},
    {"shift_y", element_number<&LiveElement::y>},
    {"string", element_string},
    {"shown_elements", shown_elements},
    {"element_number", element_index},
    {"text", drawn<is_text, how_many>},
    {"text_x", drawn<is_text, first_anchor<&Spot::x>>},
    {"text_y", drawn<is_text, first_anchor<&Spot::y>>},
    {"text_width", drawn<is_text, first_extent<&Spot::x>>},
    {"text_number", drawn<is_text, first_number>},
    {"screen", screen},
    {"shape", drawn<is_shape, how_many>},
    {"shape_x", drawn<is_shape, first_anchor<&Spot::x>>},
    {"shape_y", drawn<is_shape, first_anchor<&Spot::y>>},
    {"shape_width", drawn<is_shape, first_extent<&Spot::x>>},
    {"shape_height", drawn<is_shape, first_extent<&Spot::y>>},
    {"redraws", redraws},
    {"redraw_ms", redraw_time},
    {"gauge_mean_ms", [](Words& words) { return constant(read_gauge_timing(words).mean()); }},
    {"gauge_max_ms", [](Words& words) { return constant(read_gauge_timing(words).longest); }},
    {"pixel", pixel},
    {"difference", picture_difference},
};

}  // namespace

std::span<const SubjectKind> gauge_subjects() { return kSubjects; }

}  // namespace corvane::host
