// The take-off configuration warnings that the PAST display lists.
#pragma once

#include <string>

#include "base/table.h"

namespace corvane {

inline constexpr int kMsgSpoilersDeployed = 1;
inline constexpr int kMsgElevatorTrim = 2;
inline constexpr int kMsgAileronTrim = 3;
inline constexpr int kMsgFlapsNotInTakeoff = 4;
inline constexpr int kMsgParkingBrake = 5;

struct MessageEntry {
    std::string category;
    std::string text;
    int id = 0;
    int count = 0;  // in element 0 only: the number of entries
};

using MessageTable = Table<MessageEntry, 20>;  // entries from 1
inline MessageTable message_catalogue;
inline MessageTable message_list;  // the active messages, oldest first

// Called once, when the PAST tables are built.
void FillMessageCatalogue();
// A message that is new to the list calls for a new acknowledgement.
void AddMessage(int id);
void RemoveMessage(int id);

}  // namespace corvane
