// What the RTE page does with the scratchpad. The enter_ routines expect it not to be empty.
#pragma once

#include "fms/state.h"

namespace corvane {

// A blank row outside the list.
const RouteViaRow& rte_row(int row);

void rte_enter_origin();
void rte_enter_destination();
void rte_enter_company_route();
void rte_enter_runway();

// The line keys beside a row. The lines differ in whether a refused new exit for an airway row stays in the scratchpad.
enum class AirwayExitRule { ReplaceRow, TrimLegs };
void rte_via_key(int row, int first_row_for_airway);
void rte_to_key(int row, AirwayExitRule rule);

}  // namespace corvane
