// How a module describes its gauges: tables of elements and mouse areas, from which the host's records are made.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host_abi.h"

namespace corvane {

using ShowRule = std::function<bool()>;
using ValueRule = std::function<double()>;
// Reads the element's source or writes its text.
using ElementRule = std::function<double(Element&)>;

struct ElementDef {
    std::string name;
    Element record{};
    ShowRule shown;
    ElementRule value, x, y;

    // Hidden until apply_show_rules() finds the rule true.
    ElementDef when(ShowRule rule) const;
    ElementDef hidden() const;
    ElementDef colored(uint32_t argb) const;
    // Has the host read the token into `source` before the element's callbacks.
    ElementDef reading(Token token) const;
};

namespace element {

inline constexpr uint32_t kAmber = 0xFFFFB000, kRed = 0xFFFF3020, kGreen = 0xFF30E040, kWhite = 0xFFF0F0F0,
                          kBlue = 0xFF40A0FF;

ElementDef image(std::string name, Box box);
ElementDef image(std::string name, Box box, ShowRule shown);
ElementDef lamp(std::string name, Box box, uint32_t color, ShowRule lit);
// Keeps a place in the numbering and is never shown.
ElementDef filler();
// The surface of a drawn display. Its box need not have the size of the display's design space.
ElementDef drawing(std::string name, Box box);
// Turns about the centre of its box.
ElementDef needle(std::string name, Box box, NeedleScale scale, ValueRule value);
ElementDef needle(std::string name, Box box, NeedleScale scale, ElementRule value);
// The rule calls set_text() and returns the value shown.
ElementDef string(std::string name, Box box, int characters, ElementRule text, const char* font = "Quartz");
// A slider moves its box. A moving image (a drum or tape) and a sprite move behind theirs. A rule may be empty.
ElementDef slider(std::string name, Box box, ValueRule x, ValueRule y, double pixels_per_unit = 1);
ElementDef moving_image(std::string name, Box box, ValueRule x, ValueRule y, double pixels_per_unit = 1);
ElementDef sprite(std::string name, Box box, ValueRule x, ValueRule y, ValueRule rotation, double pixels_per_unit = 1);

}  // namespace element

// Cut to the element's character count.
void set_text(Element& element, std::string_view text);

// Gets the point within the area and the host's flags; the result goes back to the host.
using MouseHandler = std::function<int(Point point, uint32_t flags)>;

struct MouseArea {
    std::string name;  // unique in its gauge, without blanks
    Box box;
    Cursor cursor;
    uint32_t mask;
    MouseHandler handler;
};

namespace area {

// Left clicks.
MouseArea button(std::string name, Box box, std::function<void()> action, Cursor cursor = Cursor::Hand);
// Left and right clicks, passed on as 1 and 2.
MouseArea control(std::string name, Box box, std::function<void(int click)> action, Cursor cursor = Cursor::Hand);
// The same area, repeating while the button is held.
MouseArea repeating(MouseArea area);
// A left click toggles a panel window.
MouseArea popup(std::string name, Box box, std::function<int()> window_ident);

}  // namespace area

struct GaugeDef {
    std::string name;
    int width_mm;
    PixelSize size;                     // gauge pixels, in which all boxes are given
    std::vector<ElementDef> elements;   // element n of the chain is entry n
    std::vector<MouseArea> areas = {};  // the first match wins
    std::function<void(GaugeHeader& gauge, GaugeService service)> callback = {};
};

// Shows or hides each of the instance's elements that has a rule.
void apply_show_rules(GaugeHeader& gauge);

// The text that the panel configuration gives this instance.
inline std::string_view gauge_parameter(const GaugeHeader& gauge) { return gauge.parameters ? gauge.parameters : ""; }

// Makes a module's Linkage, once, while it is being loaded. The gauges' makers therefore run before module init and
// must read no global; the rules that they hand over may.
LinkageRecord make_linkage(void (*init)(), void (*deinit)(), std::initializer_list<GaugeDef (*)()> gauges);

}  // namespace corvane
