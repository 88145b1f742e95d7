// The keys of a panel-state file and the globals they stand for: the one table behind both saving and restoring.
#pragma once

#include <string>
#include <vector>

namespace corvane {

inline constexpr char kLastSavedPanelState[] = "LastSavedPanelState";
inline constexpr char kLegKey[] = "FPLN";

enum class KeyUse {
    SavedAndRestored,
    WithActiveLeg,  // the same, but saved only while there is an active leg
    SavedOnly,
    RestoredOnly,
    Legs,  // the place of the leg lines
};

// At most one of the four sources is set.
struct PanelKey {
    const char* name;
    int* whole = nullptr;
    double* number = nullptr;
    std::string* text = nullptr;
    double (*from_host)() = nullptr;  // asked at saving; a restore stores nothing
    int decimals = 0;
    int digits = 0;  // padded to this many with zeros
    KeyUse use = KeyUse::SavedAndRestored;
    void (*after_restore)(double value) = nullptr;
};

struct PanelSection {
    const char* name;
    std::vector<PanelKey> keys;
};

// In file order. Pilots keep these files, so the doubled keys and the spellings stay.
const std::vector<PanelSection>& panel_sections();

}  // namespace corvane
