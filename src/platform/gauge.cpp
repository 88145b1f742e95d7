// Turns gauge descriptions into the host's records, and guards every call that comes back through them.
#include "platform/gauge.h"

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>
#include <utility>

#include "platform/host.h"

namespace corvane {
namespace {

// The host's mouse callback does not say which area was hit, so each area gets an entry function of its own.
constexpr int kMaxMouseAreas = 640;

// Owns everything the host's records point to. The header and elements hold addresses inside `def`
// and the vectors, so a Gauge must stay where it is and its lists must not grow once those
// addresses are taken.
struct Gauge {
    GaugeDef def;
    GaugeHeader header{};
    std::vector<Element> elements;
    std::vector<Element*> links;
    std::vector<MouseRect> mouse_rects;
    std::vector<const char*> mouse_names;
};

struct Module {
    void (*init)() = nullptr;
    void (*deinit)() = nullptr;
    // A deque, because adding a gauge at the end leaves the earlier ones at the addresses the host
    // was given.
    std::deque<Gauge> gauges;
    // Areas of all gauges in one list. The position here is the number of the entry function that
    // serves the area.
    std::vector<const MouseArea*> areas;
};

Module& this_module() {
    static Module module;
    return module;
}

// Shared by all the entry functions, so each of them only has to supply its number. A null point
// becomes a default one, and the result stays 0 when the handler does not finish.
[[gnu::noinline]] int32_t run_mouse_handler(int area, const Point* point, uint32_t flags) {
    int32_t result = 0;
    guarded([&] { result = this_module().areas[area]->handler(point ? *point : Point{}, flags); });
    return result;
}

template <int kArea>
int32_t mouse_entry(const Point* point, uint32_t flags) {
    return run_mouse_handler(kArea, point, flags);
}

// Builds the table at compile time, with entry N calling run_mouse_handler for area N.
constexpr auto kMouseEntries = []<int... kArea>(std::integer_sequence<int, kArea...>) {
    return std::array<MouseCallback, kMaxMouseAreas>{mouse_entry<kArea>...};
}
(std::make_integer_sequence<int, kMaxMouseAreas>());

// Valid only for elements set up by chain_elements, which stores the definition's address in
// `module_data`.
const ElementDef& def_of(const Element& element) { return *static_cast<const ElementDef*>(element.module_data); }

// The rule is chosen at compile time, which leaves a plain function the host can call.
// chain_elements installs it only where the rule is set, so no empty rule is called.
template <ElementRule ElementDef::*kRule>
double element_entry(Element* element) {
    double result = 0;
    guarded([&] { result = (def_of(*element).*kRule)(*element); });
    return result;
}

void gauge_entry(GaugeHeader* gauge, GaugeService service, uintptr_t) {
    guarded([&] { static_cast<const GaugeDef*>(gauge->module_data)->callback(*gauge, service); });
}

// All gauges share one set of routines, which hand the first gauge's elements to the host's own.
template <int kRoutine>
void routine_entry() {
    run_default_gauge_routine(kRoutine, this_module().gauges.front().header.elements);
}

constexpr GaugeRoutine kRoutineEntries[kGaugeRoutineCount] = {routine_entry<0>, routine_entry<1>, routine_entry<2>,
                                                              routine_entry<3>, routine_entry<4>, routine_entry<5>,
                                                              routine_entry<6>};

// Elements are all created before any address is taken, because the vector may move them while it
// grows. The definitions must already be in their final place, as names and `module_data` point
// into them.
void chain_elements(Gauge& gauge) {
    for (const ElementDef& def : gauge.def.elements) {
        Element& element = gauge.elements.emplace_back(def.record);
        element.name = def.name.c_str();
        element.module_data = &def;
        if (def.value) element.value = element_entry<&ElementDef::value>;
        if (def.x) element.x = element_entry<&ElementDef::x>;
        if (def.y) element.y = element_entry<&ElementDef::y>;
    }
    for (Element& element : gauge.elements) gauge.links.push_back(&element);
    // `next` points to a slot that holds the next element's address, not to the element itself.
    // With three elements, the first refers to links[1] and the second to links[2].
    for (size_t i = 1; i < gauge.elements.size(); ++i) gauge.elements[i - 1].next = &gauge.links[i];
}

// One parent for the whole gauge; inside it every area has a parent of its own with one child of the same size.
void list_mouse_areas(Gauge& gauge) {
    if (gauge.def.areas.empty()) return;
    // Each record gets a name entry, null at first, so both lists keep the same length. The
    // returned reference holds only until the next record is added, which may move the vector.
    const auto add = [&](MouseRectKind kind, Box box = {}) -> MouseRect& {
        gauge.mouse_names.push_back(nullptr);
        return gauge.mouse_rects.emplace_back(MouseRect{kind, box, Cursor::None, 0, 0, 0, nullptr, nullptr});
    };
    // Two areas give nine records: this parent, a parent, child and close for each area, then the
    // final close and the end mark.
    add(MouseRectKind::Parent, {0, 0, gauge.def.size.width, gauge.def.size.height});
    for (const MouseArea& area : gauge.def.areas) {
        add(MouseRectKind::Parent, area.box);
        MouseRect& child = add(MouseRectKind::Child, {0, 0, area.box.width, area.box.height});
        child.cursor = area.cursor;
        child.mask = area.mask;
        // The number must be read before the area is added on the next line, so that the entry
        // function and the list position agree. Beyond 640 areas in the whole module, `at` throws
        // instead of reading past the table.
        child.callback = kMouseEntries.at(this_module().areas.size());
        this_module().areas.push_back(&area);
        // The child is the latest record at this point, so the last name entry is its own. Adding
        // the close record first would name the wrong one.
        gauge.mouse_names.back() = area.name.c_str();
        add(MouseRectKind::CloseParent);
    }
    add(MouseRectKind::CloseParent);
    add(MouseRectKind::End);
}

GaugeHeader* add_gauge(GaugeDef def) {
    Gauge& gauge = this_module().gauges.emplace_back();
    // Moved to its final place before anything else, since the steps below keep pointers into it.
    gauge.def = std::move(def);
    chain_elements(gauge);
    list_mouse_areas(gauge);

    GaugeHeader& header = gauge.header;
    header.version = kGaugeHeaderVersion;
    header.name = gauge.def.name.c_str();
    header.elements = gauge.elements.empty() ? nullptr : gauge.elements.data();
    std::ranges::copy(kRoutineEntries, header.routines);
    header.width_mm = gauge.def.width_mm;
    header.size = gauge.def.size;
    // Without mouse areas the two pointers keep the header's initial values.
    if (!gauge.mouse_rects.empty()) {
        header.mouse_rects = gauge.mouse_rects.data();
        header.mouse_names = gauge.mouse_names.data();
    }
    if (gauge.def.callback) header.callback = gauge_entry;
    header.module_data = &gauge.def;
    return &header;
}

ElementDef make_element(ElementKind kind, std::string name, Box box) {
    ElementDef def;
    def.name = std::move(name);
    def.record.kind = kind;
    def.record.box = box;
    return def;
}

ElementRule ignoring_element(ValueRule rule) {
    // An empty rule must stay empty. Wrapped in a lambda it would count as set, and chain_elements
    // would install an entry for it.
    if (!rule) return {};
    return [rule = std::move(rule)](Element&) { return rule(); };
}

ElementDef make_mover(ElementKind kind, std::string name, Box box, ValueRule x, ValueRule y, double pixels_per_unit) {
    ElementDef def = make_element(kind, std::move(name), box);
    def.x = ignoring_element(std::move(x));
    def.y = ignoring_element(std::move(y));
    def.record.pixels_per_unit = pixels_per_unit;
    return def;
}

}  // namespace

ElementDef ElementDef::when(ShowRule rule) const {
    // The element starts hidden and stays so until apply_show_rules first evaluates the rule. Like
    // the other modifiers, this returns a changed copy, so calls can be chained.
    ElementDef def = hidden();
    def.shown = std::move(rule);
    return def;
}

ElementDef ElementDef::hidden() const {
    ElementDef def = *this;
    def.record.image_flags |= kImageHidden;
    return def;
}

ElementDef ElementDef::colored(uint32_t argb) const {
    ElementDef def = *this;
    def.record.color = argb;
    return def;
}

ElementDef ElementDef::reading(Token token) const {
    ElementDef def = *this;
    def.record.source.token = token;
    return def;
}

namespace element {

ElementDef image(std::string name, Box box) { return make_element(ElementKind::Image, std::move(name), box); }

ElementDef image(std::string name, Box box, ShowRule shown) {
    return image(std::move(name), box).when(std::move(shown));
}

ElementDef lamp(std::string name, Box box, uint32_t color, ShowRule lit) {
    return image(std::move(name), box, std::move(lit)).colored(color);
}

ElementDef filler() { return image("", {}).hidden(); }

ElementDef drawing(std::string name, Box box) { return make_element(ElementKind::Drawing, std::move(name), box); }

ElementDef needle(std::string name, Box box, NeedleScale scale, ValueRule value) {
    return needle(std::move(name), box, scale, ignoring_element(std::move(value)));
}

ElementDef needle(std::string name, Box box, NeedleScale scale, ElementRule value) {
    ElementDef def = make_element(ElementKind::Needle, std::move(name), box);
    def.record.scale = scale;
    def.value = std::move(value);
    return def;
}

ElementDef string(std::string name, Box box, int characters, ElementRule text, const char* font) {
    ElementDef def = make_element(ElementKind::String, std::move(name), box);
    // One place is kept back for the closing zero.
    def.record.character_count = std::clamp(characters, 0, kElementTextSize - 1);
    def.record.font = font;
    def.value = std::move(text);
    return def;
}

ElementDef slider(std::string name, Box box, ValueRule x, ValueRule y, double pixels_per_unit) {
    return make_mover(ElementKind::Slider, std::move(name), box, std::move(x), std::move(y), pixels_per_unit);
}

ElementDef moving_image(std::string name, Box box, ValueRule x, ValueRule y, double pixels_per_unit) {
    return make_mover(ElementKind::MovingImage, std::move(name), box, std::move(x), std::move(y), pixels_per_unit);
}

ElementDef sprite(std::string name, Box box, ValueRule x, ValueRule y, ValueRule rotation, double pixels_per_unit) {
    ElementDef def = make_mover(ElementKind::Sprite, std::move(name), box, std::move(x), std::move(y), pixels_per_unit);
    // A sprite's rotation travels in the same `value` slot that a needle uses for its reading.
    def.value = ignoring_element(std::move(rotation));
    return def;
}

}  // namespace element

void set_text(Element& element, std::string_view text) {
    // `copy` returns how many characters it wrote, and that is where the zero goes: "ABCDE" with a
    // count of 3 is stored as "ABC" with the zero at index 3. The count is clamped again because
    // it is read from the record.
    element.text[text.copy(element.text, std::clamp(element.character_count, 0, kElementTextSize - 1))] = '\0';
}

namespace area {

MouseArea button(std::string name, Box box, std::function<void()> action, Cursor cursor) {
    return {std::move(name), box, cursor, kMouseLeft, [action = std::move(action)](Point, uint32_t) {
                action();
                return 0;
            }};
}

MouseArea control(std::string name, Box box, std::function<void(int)> action, Cursor cursor) {
    return {std::move(name), box, cursor, kMouseLeft | kMouseRight,
            [action = std::move(action)](Point, uint32_t flags) {
                // The flags are compared as a whole, so a call that carries any further flag
                // triggers neither action. Left passes 1 and right passes 2.
                if (flags == kMouseLeft) action(1);
                if (flags == kMouseRight) action(2);
                return 0;
            }};
}

MouseArea repeating(MouseArea area) {
    area.mask |= kMouseRepeat;
    return area;
}

MouseArea popup(std::string name, Box box, std::function<int()> window_ident) {
    // The window's number is asked for at each click, not when the area is made.
    return {std::move(name), box, Cursor::Hand, kMouseLeft,
            [ident = std::move(window_ident)](Point, uint32_t) { return toggle_panel_window(ident()); }};
}

}  // namespace area

void apply_show_rules(GaugeHeader& gauge) {
    // `next` is a pointer to a slot, so it is checked before it is followed; the slot's own
    // content ends the loop when null.
    for (Element* element = gauge.elements; element; element = element->next ? *element->next : nullptr) {
        const ShowRule& shown = def_of(*element).shown;
        // An element without a rule keeps its flag, so one made with hidden() stays hidden.
        if (!shown) continue;
        element->image_flags = shown() ? element->image_flags & ~kImageHidden : element->image_flags | kImageHidden;
    }
}

LinkageRecord make_linkage(void (*init)(), void (*deinit)(), std::initializer_list<GaugeDef (*)()> gauges) {
    // Kept in the module because the host takes plain function pointers, and a lambda that
    // captures cannot become one.
    this_module().init = init;
    this_module().deinit = deinit;
    LinkageRecord linkage{};
    linkage.module_id = kModuleId;
    linkage.init = [] { guarded(this_module().init); };
    linkage.deinit = [] { guarded(this_module().deinit); };
    linkage.version = kModuleVersion;
    // Gauges are stored one at a time, so if making one throws, those before it are already in the
    // linkage. The count is checked before the first is made, which keeps the index within the
    // array.
    guarded([&] {
        if (gauges.size() > kMaxGauges) throw std::length_error("too many gauges");
        int count = 0;
        for (const auto make : gauges) linkage.gauges[count++] = add_gauge(make());
    });
    return linkage;
}

}  // namespace corvane
