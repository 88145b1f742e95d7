// Fills the tanks from the fuel file, or with the total that a route file plans.
#include <algorithm>
#include <optional>

#include "base/key_value.h"
#include "base/number.h"
#include "base/text.h"
#include "files/files.h"
#include "gnlu/state.h"
#include "link/config.h"
#include "link/sim_vars.h"
#include "platform/files.h"
#include "platform/host.h"

namespace corvane {
namespace {

constexpr uint32_t kLeftMainLevelOffset = 0x0B7C, kRightMainLevelOffset = 0x0B94, kCenterLevelOffset = 0x0B74;
// The level of a full tank; half a tank is 4194304.
constexpr double kFullLevel = 8388608;
constexpr double kKgPerLb = 0.45359237;
constexpr size_t kLongestLine = 298;

struct Tanks {
    double left = 0, right = 0, center = 0;
};

// In pounds.
Tanks tank_capacities() {
    const double weight = fsv.fuel_weight_per_gallon();
    return {fsv.fuel_tank_left_main_capacity() * weight, fsv.fuel_tank_right_main_capacity() * weight,
            fsv.fuel_tank_center_capacity() * weight};
}

// A tank that the aircraft lacks stays empty.
double share_of(double pounds, double capacity) { return capacity > 0 ? pounds / capacity : 0; }

// `shares` are fractions of each tank's capacity.
void fill_tanks(const Tanks& shares, double reported_pounds) {
    FsuipcLink link;
    // Without a link, or when the request fails below, the function leaves early and the
    // scratchpad message stays as it was.
    if (!link) return;
    const auto level = [](double share) -> int32_t { return to_int(std::floor(share * kFullLevel)); };
    link.write(kLeftMainLevelOffset, level(shares.left));
    link.write(kRightMainLevelOffset, level(shares.right));
    link.write(kCenterLevelOffset, level(shares.center));
    // The writes above are only queued; this call carries them out together.
    if (!link.process()) return;

    // The amount stays in pounds up to here and is converted for the message alone: 10000 lb reads
    // as 4536 kg.
    gnlu_scratchpad_msg = WeightUnit == "LBS" ? format("%.0f Lbs of Fuel Loaded", reported_pounds)
                                              : format("%.0f Kgs of Fuel Loaded", reported_pounds * kKgPerLb);
}

// In pounds. A comment's ";" stays in its key, which then matches nothing.
std::optional<Tanks> read_fuel_file() {
    LineReader file(app_data_folder() + "\\Tessivar\\kv317_fuel.cfg");
    if (!file) return std::nullopt;
    // A tank that the file does not name keeps 0 and so is emptied. When a key is repeated, the
    // last one counts.
    Tanks fuel;
    for (std::string_view whole; file.next(whole);) {
        for (const std::string_view line : line_pieces(whole, kLongestLine)) {
            const auto [key, value] = split_key_value(line);
            if (equal_ignoring_case(key, "LeftMain")) fuel.left = parse_int(value);
            if (equal_ignoring_case(key, "RightMain")) fuel.right = parse_int(value);
            if (equal_ignoring_case(key, "Center")) fuel.center = parse_int(value);
        }
    }
    return fuel;
}

}  // namespace

void LoadFuelFile() {
    const std::optional<Tanks> fuel = read_fuel_file();
    // Without a file the tanks are left as they are, not emptied.
    if (!fuel) return;
    const Tanks capacity = tank_capacities();
    fill_tanks({share_of(fuel->left, capacity.left), share_of(fuel->right, capacity.right),
                share_of(fuel->center, capacity.center)},
               fuel->left + fuel->right + fuel->center);
}

// The wings first, the centre tank with what is left.
void LoadTotalFuel(double pounds) {
    const Tanks capacity = tank_capacities();
    const double mains = capacity.left + capacity.right;
    // Both wings get the same fraction. With mains of 20000 lb together and a centre tank of 5000
    // lb, 12000 lb gives 0.6 in the wings, and the negative remainder is clamped to an empty
    // centre tank. 22000 lb gives full wings and 2000 / 5000 = 0.4 in the centre.
    const double main_share = std::clamp(share_of(pounds, mains), 0.0, 1.0);
    const double center_share = std::clamp(share_of(pounds - mains, capacity.center), 0.0, 1.0);
    fill_tanks({main_share, main_share, center_share}, pounds);
}

}  // namespace corvane
