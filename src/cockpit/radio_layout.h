// What the radio gauges of both series are assembled from: text windows, tuning areas and the common console controls.
#pragma once

#include "cockpit/control.h"

namespace corvane::radio {

inline constexpr int kWidthMm = 313;
inline constexpr PixelSize kConsoleSize{990, 840}, kNavWindowSize{140, 90};
inline constexpr Box kFwdConsoleKnob{717, 755, 60, 60}, kAftConsoleKnob{810, 755, 60, 60};
inline constexpr Box kNavSwapButton{33, 35, 14, 14};

// A gauge with only its background.
GaugeDef blank_gauge(const char* name, PixelSize size);

// A text window, which is empty and has the value 0 while its bus is dead.
using TextRule = std::function<std::string(double value)>;
ElementDef readout(std::string name, Box box, int characters, const int& bus, ValueRule value, TextRule text);
ElementDef megahertz_readout(std::string name, Box box, const int& bus, ValueRule frequency);
ElementDef transponder_readout(Point corner);

// `unit` is 1 or 2.
const int& nav_bus(int unit);
double nav_active(int unit);   // MHz
double nav_standby(int unit);  // MHz
double adf_active(int unit);   // kHz

// Each digit or group of digits has an area above that raises it and one below that lowers it, both repeating.
void add_com_tuning(GaugeDef& gauge, int unit, Point corner);
void add_nav_tuning(GaugeDef& gauge, int unit);
void add_adf_tuning(GaugeDef& gauge, int unit, Point corner);
void add_transponder_tuning(GaugeDef& gauge, Point corner);

// The areas that both series' consoles have in the same place: transponder, TCAS, ADF modes and lighting.
void add_console_controls(GaugeDef& gauge);

}  // namespace corvane::radio
