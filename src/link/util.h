// Small routines used all over the main module.
#pragma once

#include <cstdint>

#include "platform/host_abi.h"

namespace corvane {

// Takes the process's current directory, unless base_folder is set already. Module init does it, and so does every
// gauge that the host may install first; the frame holds it beside module init.
void fill_base_folder();

// True on `rate` of the 18 frame phases; always true for a rate outside 1 to 17.
bool DisplayRefreshDue(int rate);

// Whole degrees between two headings the short way round, 0 to 180.
int AngleDiff(double a, double b);

// The two number the directions oppositely. TurnDirection gives 1 when b lies clockwise of a, else 2.
int TurnDirection(double a, double b);
// `direction` is 2 when b lies clockwise of a, else 1.
void AngleDiffDir(double a, double b, int& direction, int& difference);

// The screen point at a bearing and distance from (x0, y0), with `heading` up and y growing downwards.
void PolarToXy(double heading, double bearing, double x0, double y0, double distance, double& x, double& y);
void PolarToXyPx(double heading, double bearing, int x0, int y0, double distance, int& x, int& y);

// The digits of `value` in one base, read as a number in another: (16, 10) decodes BCD and (10, 16) encodes it.
uint32_t ConvertBase(uint32_t value, uint32_t from, uint32_t to);

// The rule of 1.9 % for each 1000 ft.
double IasToTas(double ias, double altitude);
double TasToIas(double tas, double altitude);

// Writes the date globals, for the host's present year.
void SetDateFromDayOfYear(int day_of_year);

float RandomBetween(float lo, float hi);

int ModuleVarFlagSet(const ModuleVar& variable, uint32_t mask);

// Null, and no effect, beyond the end of the chain.
Element* NthListElement(Element* element, uint32_t n);
Element* HideListElement(Element* element, uint32_t n, uint32_t mask = kImageHidden);
Element* ShowListElement(Element* element, uint32_t n, uint32_t mask = kImageHidden);
void set_element_shown(GaugeHeader& gauge, uint32_t n, bool shown);

// One start serves all drawing gauges, and the first to disconnect ends it. Each does nothing when gdiplus_token shows
// that it has been done.
void start_gdiplus();
void stop_gdiplus();

}  // namespace corvane
