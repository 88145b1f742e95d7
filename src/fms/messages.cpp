/*
 * Keeps the active configuration warnings as copies of entries from a fixed catalogue. Both tables
 * store their entry count in element 0 and are searched by id from element 1. FillMessageCatalogue
 * has to run first, because AddMessage drops an id that the catalogue lacks.
 */
#include "fms/messages.h"

#include <algorithm>

#include "cockpit/lamp_state.h"

namespace corvane {
namespace {

// The entry with this id; 0 when there is none.
int find_message(const MessageTable& table, int id) {
    for (int i = 1; i <= table[0].count; ++i)
        if (table[i].id == id) return i;
    return 0;
}

}  // namespace

void FillMessageCatalogue() {
    // The 5 in element 0 has to match the rows below it; find_message looks no further than that
    // count.
    message_catalogue = {
        {"", "", 0, 5},
        {"CONFIG", "Spoilers Deployed", kMsgSpoilersDeployed},
        {"CONFIG", "Elevator Trim not within Green Band", kMsgElevatorTrim},
        {"CONFIG", "Aileron Trim not within range", kMsgAileronTrim},
        {"CONFIG", "Flaps Not in Takeoff Config (18)", kMsgFlapsNotInTakeoff},
        {"CONFIG", "Parking Brake On", kMsgParkingBrake},
    };
}

void AddMessage(int id) {
    const int known = find_message(message_catalogue, id);
    if (known == 0 || find_message(message_list, id) != 0) return;
    message_list[++message_list[0].count] = message_catalogue[known];
    config_acknowledged = 0;
}

void RemoveMessage(int id) {
    const int place = find_message(message_list, id);
    if (place == 0) return;
    // The range takes the old count, so it still reaches the last entry. Removing entry 2 of 4
    // moves 3 and 4 down and blanks slot 4.
    const auto rest = message_list.range(place, message_list[0].count--);
    *std::move(rest.begin() + 1, rest.end(), rest.begin()) = {};
}

}  // namespace corvane
