// The GNS-XLS has no scratchpad: a field is edited in place, and the entry line is kept padded to its width.
#include "gnsxls/tune_page.h"

namespace corvane {
namespace {

// Applies one key to the field being edited: the padding of the last call is stripped, the key is
// added or a character removed, and the text is padded again to the field's width. CLR takes the
// same path as kGnsxlsClearText. Outside entry mode 1 nothing changes.
constexpr int kFieldWidth = 6, kFileNameWidth = 10, kWidestAirwayEntry = 12;
constexpr int kMegahertzDigits = 3;

int field_width() {
    if (gnsxls_page == GnsxlsPageId::SaveActiveFpl) return kFileNameWidth;
    const bool names_airway_exit = gnsxls_page == GnsxlsPageId::Fpl && length(gnsxls_entry) >= kFieldWidth &&
                                   gnsxls_entry.starts_with('#') && contains(gnsxls_entry, "+");
    // An airway entry keeps one place free until the limit: 6 characters give a width of 7, while
    // 12 stay at 12.
    return names_airway_exit ? std::min(length(gnsxls_entry) + 1, kWidestAirwayEntry) : kFieldWidth;
}

bool editing_adf() {
    return gnsxls_page == GnsxlsPageId::Tune && gnsxls_tune_subpage == kTuneXpdrAdfPage &&
           gns::is_set(gns::kAdfFreqOpen);
}

// A COMM or NAV frequency always has its point in the fourth place.
bool point_comes_next() {
    return gnsxls_page == GnsxlsPageId::Tune &&
           (gnsxls_tune_subpage == kTuneCommPage || gnsxls_tune_subpage == kTuneNavPage) &&
           length(gnsxls_entry) == kMegahertzDigits;
}

void keep_only_what_was_typed() {
    // Fresh text was offered, not typed, so the first key replaces it; CLR as the first key just
    // empties the field.
    if (gnsxls_entry_fresh == 1 || gnsxls_entry == kEndMark || gnsxls_entry == kNoSelection) gnsxls_entry.clear();
    gnsxls_entry_fresh = 0;
    while (gnsxls_entry.ends_with(' ') || gnsxls_entry.ends_with('.')) gnsxls_entry.pop_back();
    if (editing_adf()) std::erase_if(gnsxls_entry, [](char c) { return c == ' ' || c == '.'; });
}

void apply_key(const std::string& key_text, int width) {
    if (key_text == kGnsxlsClearText) {
        if (!gnsxls_entry.empty()) gnsxls_entry.pop_back();
    } else if (length(gnsxls_entry) < width) {
        // Typing 3 after "118" gives "118.3".
        if (point_comes_next()) gnsxls_entry += '.';
        gnsxls_entry += key_text;
    }
}

void align_right_with_one_decimal(int width) {
    const int digits = length(gnsxls_entry);
    // The point goes before the last digit: "3505" becomes "350.5", then gets one leading space at
    // width 6. It is taken out again before the next key.
    if (digits > 0 && digits < width) gnsxls_entry.insert(digits - 1, ".");
    gnsxls_entry = format("%*s", width, gnsxls_entry.c_str());
}

void align_left(int width) {
    while (length(gnsxls_entry) < width) gnsxls_entry += point_comes_next() ? '.' : ' ';
}

}  // namespace

void ParseGnsxlsEntry(std::string key_text, int pad_only) {
    if (gnsxls_entry_mode != 1) return;
    const int width = field_width();
    if (!pad_only) {
        keep_only_what_was_typed();
        apply_key(key_text, width);
    }
    if (editing_adf())
        align_right_with_one_decimal(width);
    else
        align_left(width);
}

}  // namespace corvane
