// Pictures of gauges. There is no artwork, so the elements are painted as labelled shapes around the drawn displays.
#pragma once

#include <vector>

#include "host/panel.h"

namespace corvane::host {

// Unless the displays among them are being rasterised at this scale already, this runs a few frames in which they are.
os::Picture take_picture(const std::vector<Instance*>& instances, double scale);

}  // namespace corvane::host
