// The classic EICAS, whose temperature needles show the turbine gas temperature.
#include "classic/controls.h"
#include "displays/eicas.h"
#include "displays/state.h"
#include "link/gauges.h"
#include "link/sim_vars.h"

namespace corvane {
namespace {

// 900 degrees lie at 635 on the needle's scale.
double scaled_tgt(EicasColumn column) { return fsv.tgt(eicas_engine(eicas_side, column)) * 635 / 900; }

}  // namespace

double eicas_temp_value_a() { return scaled_tgt(EicasColumn::Right); }
double eicas_temp_value_b() { return scaled_tgt(EicasColumn::Left); }

GaugeDef classic_eicas_gauge() { return make_eicas_gauge(eicas_temp_value_b, eicas_temp_value_a); }

}  // namespace corvane
