// The symbols of the EHSI's map and of the traffic display. Their colours never dim.
#pragma once

#include "platform/canvas.h"

namespace corvane {

inline constexpr Color kSymbolWhite = 0xFFDEE6E9, kSymbolCyan = 0xFF02A7EB, kSymbolMagenta = 0xFFFF13D5,
                       kSymbolYellow = 0xFFFFFF00, kSymbolPaleGreen = 0xFF5BE5A7, kSymbolGrey = 0xFFC0C0C0,
                       kSymbolAqua = 0xFF00E6E9, kSymbolAmber = 0xFFE9B73E, kSymbolRed = 0xFFC90101,
                       kMapGreen = 0xFF00FA00;

// Any other kind draws nothing.
namespace MapSymbol {
enum : int {
    Blank = 1,
    Ndb = 2,
    Fix = 3,
    Vor = 4,
    RouteFix = 20,
    OtherTraffic = 'G',
    AdvisoryTraffic = 'H',
    ResolutionTraffic = 'I',
};
}

namespace MapTrend {
enum : int { Level = 0, Climbing = 1, Descending = 2 };
}

// Each kind knows only some of these. Other traffic is aqua for any code but White.
namespace MapColor {
enum : int { White = 0, Cyan = 1, PaleGreen = 3, Magenta = 4, Yellow = 5 };
}

// Traffic is centred on (x, y); the other symbols hang below it. `fx` and `fy` are the size of a design unit in the
// canvas's present coordinates.
void draw_map_symbol(Canvas& canvas, double x, double y, int kind, int trend, double fx, double fy, int color_code);

}  // namespace corvane
