// Choosing a SID, a STAR or a runway: the other lists narrow to what still fits, and the modified route follows.
#include "fms/airway_legs.h"
#include "fms/procedures.h"
#include "fms/route.h"
#include "gnlu/state.h"
#include "navdb/state.h"

namespace corvane {
namespace {

// `row` counts from 1 in the narrowed rwy_list and is not checked here, while fms_dep_rwy_pos is
// the runway's place in the full runways table.
void TakeDepartureRunway(int row) {
    SidWptRwyId = DepAptRwyId = departure_airport().rwy_list[row];
    fms_dep_rwy_pos = RunwayIndex(departure_airport(), DepAptRwyId);
    gnlu_dep_rwy_sel_flag = 1;
}

}  // namespace

// Returns 0 when no runway has this ident, which is free to mean "none" because entries start at
// 1.
int RunwayIndex(const AirportData& airport, const std::string& ident) {
    for (int i = 1; i <= airport.rwy_count; ++i)
        if (airport.runways[i].ident == ident) return i;
    return 0;
}

// Mode 0 takes the SID from `row`, and a row outside the list changes nothing. Any other mode
// ignores `row` and works through the current SidId again, as after a change of runway.
void SelectSid(int row, int mode) {
    const AirportData& airport = departure_airport();
    if (mode == 0) {
        if (row < 1 || row > airport.sid_list_count) return;
        SidId = airport.sid_list[row];
    }
    BuildSidTransitionList(SidId, DepAptRwyId, 1);
    SelectSidIndex(SidId);
    FilterSidsByRunway(SidId);
    SidWptRwyId = DepAptRwyId;
    SidWptTransId = SidTransId;
    // A sole remaining runway is taken without a choice by the pilot. This replaces the
    // SidWptRwyId set above, so it comes before the waypoints are built and inserted.
    if (airport.rwy_list_count == 1) TakeDepartureRunway(1);

    BuildSidWaypointList();
    InsertDeparture();
    BuildRouteViaList();
    NoteRouteEdited();
}

// Works like SelectSid, except that a single remaining runway is not taken by itself.
void SelectStar(int row, int mode) {
    const AirportData& airport = destination_airport();
    if (mode == 0) {
        if (row < 1 || row > airport.star_list_count) return;
        StarId = airport.star_list[row];
    }
    BuildStarTransitionList(StarId, DestAptRwyId, 1);
    SelectStarIndex(StarId);
    FilterStarsByRunway(StarId);
    ApprRwyId = DestAptRwyId;
    StarWptTransId = StarTransId;

    BuildStarApproachList();
    BuildStarWaypointList();
    InsertArrival();
    BuildRouteViaList();
    NoteRouteEdited();
}

// The runway is stored first, so that the repeated SelectSid in mode 1 builds its transitions and
// waypoints for the new one.
void SelectDepartureItem(int row) {
    if (row < 1 || row > departure_airport().rwy_list_count) return;
    TakeDepartureRunway(row);
    gnlu_dep_subpage = 1;
    if (is_selected(SidId)) SelectSid(sel_sid_index, 1);
    BuildSidList(DepAptRwyId, kNoSelection);
    if (fms_fpln_active == kRouteActive) AdvanceFplnState();
}

void SelectArrivalItem(int row) {
    const AirportData& airport = destination_airport();
    if (row < 1 || row > airport.rwy_list_count) return;
    ApprRwyId = DestAptRwyId = airport.rwy_list[row];
    fms_dest_rwy_pos = RunwayIndex(airport, DestAptRwyId);
    gnlu_dest_rwy_sel_flag = 1;
    gnlu_arr_subpage = 1;
    if (is_selected(StarId)) SelectStar(sel_star_index, 1);
    BuildStarList(DestAptRwyId, kNoSelection);
    if (fms_fpln_active == kRouteActive) AdvanceFplnState();
}

void ResetDepartureSelection() {
    gnlu_page = GnluPageId::Departures;
    gnlu_dep_subpage = 1;
    // Only a flag of 1 becomes 2; other values stand. SidId and DepAptRwyId are not cleared here.
    if (gnlu_sid_sel_flag == 1) gnlu_sid_sel_flag = 2;
    gnlu_sid_trans_sel_flag = gnlu_dep_rwy_sel_flag = 0;
    BuildSidList(kNoSelection, kNoSelection);
    FilterSidsByRunway(kNoSelection);
}

}  // namespace corvane
