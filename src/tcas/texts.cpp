// The TCAS gauge's fourteen lines: the primary intruder's readouts and the advisory.
#include "base/text.h"
#include "tcas/state.h"
#include "tcas/tcas.h"

namespace corvane {
namespace {

// Builds the gauge's background and a column of text lines, whose rules read the shared TCAS state
// whenever they are evaluated. Most lines come from a table that pairs a name and a pattern with a
// field of the primary intruder; the identifier, advisory and pitch lines have rules of their own.
// Each rule sets its line's text and returns a number.
constexpr uint32_t kTextColor = 0xFFFAFAFA;

struct Readout {
    const char* name;
    // The pattern must take exactly one floating-point value, since the field is passed to it as a
    // double.
    const char* pattern;
    double Intruder::*value;
};

constexpr Readout kReadouts[] = {
    {"traffic_dist", "Traffic Dist: %3.1f", &Intruder::distance},
    {"traffic_brg", "Traffic Brg:  %3.1f", &Intruder::bearing},
    {"traffic_hdg", "Traffic Hdg:  %3.1f", &Intruder::heading},
    {"traffic_alt", "Traffic Alt:  %3.0f", &Intruder::altitude},
    {"traffic_speed", "Traffic Spd:  %3.0f", &Intruder::ground_speed},
    {"traffic_vs", "Traffic VS:  %4.0f", &Intruder::vertical_speed},
    {"traffic_tau", "Traffic Tau:  %3.0f", &Intruder::tau},
    {"traffic_vtau", "Traffic vTau: %3.0f", &Intruder::vertical_tau},
    {"closing_speed", "Closing spd:  %3.0f", &Intruder::closing_speed},
    {"closing_rate", "Closing rate:%5.0f", &Intruder::closing_rate},
    {"ra_alt", "TCAS RA Alt:%5.0f", &Intruder::ra_altitude},
};

double tcas_text_traffic_atc_id(Element& line) {
    set_text(line, PrimaryIntruder.atc_id);
    return 0;
}

// Null leaves the line as it is.
const char* advisory_text() {
    // An advisory outranks the knob's text, so the knob is looked at only when there is nothing to
    // advise.
    if (tcas_level == kTrafficAdvisory) return "TRAFFIC ADVISORY";
    // tcas_ra_kind can outlast its advisory, so it counts only at the resolution level.
    switch (tcas_level == kResolutionAdvisory ? tcas_ra_kind : Resolution::None) {
        case Resolution::MonitorVerticalSpeed: return "MONITOR VS";
        case Resolution::LevelOff: return "LEVEL OFF";
        case Resolution::Climb: return "CLIMB";
        case Resolution::Descend: return "DESCEND";
        case Resolution::None: break;
    }
    const double knob = tcas_knob_position();
    if (knob == 0 || knob == 1) return "TCAS off";
    return knob == 2 ? "no advisories" : nullptr;
}

double tcas_text_advisory(Element& line) {
    if (const char* text = advisory_text()) set_text(line, text);
    return tcas_level;
}

double tcas_text_ra_pitch(Element& line) {
    // An advisory limits one side, and a limit other than kNoLimit shows which. With neither set,
    // no pitch is formatted, though the lower sentinel, -99999, is still returned.
    const bool upper = tcas_ra_vs_max != kNoLimit;
    const double pitch = upper ? tcas_ra_pitch_max : tcas_ra_pitch_min;
    set_text(line, upper || tcas_ra_vs_min != -kNoLimit ? format("TCAS RA PITCH:%2.0f", pitch) : "");
    return pitch;
}

}  // namespace

std::vector<ElementDef> tcas_elements() {
    std::vector<ElementDef> elements = {element::image("background", {0, 0, 403, 308})};
    int y = 0;
    const auto add_line = [&](const char* name, ElementRule text) {
        // The boxes are 40 high but 20 apart, so neighbours overlap. Fourteen lines put the last
        // at 260, and its box ends at 300, within the gauge's 308.
        elements.push_back(element::string(name, {5, y, 320, 40}, 22, std::move(text), "Arial").colored(kTextColor));
        y += 20;
    };
    add_line("traffic_atc_id", tcas_text_traffic_atc_id);
    for (const Readout& readout : kReadouts) {
        // Capturing the table row by reference is sound because kReadouts has static storage and
        // outlives the returned elements.
        add_line(readout.name, [&readout](Element& line) {
            const double value = PrimaryIntruder.*readout.value;
            set_text(line, format(readout.pattern, value));
            return value;
        });
    }
    add_line("advisory", tcas_text_advisory);
    add_line("ra_pitch", tcas_text_ra_pitch);
    return elements;
}

}  // namespace corvane
