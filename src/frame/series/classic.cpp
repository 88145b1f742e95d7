// Module init and gauge table of the classic series.
#include "frame/frame.h"
#include "link/gauges.h"
#include "link/state.h"
#include "platform/system.h"

namespace corvane {
namespace {

// Handed to make_linkage below as the init function, with module_deinit as its counterpart. The
// pair has to stay matched: start_module creates the sound device only while sound_device_created
// is 0, and module_deinit releases the device and sets the flag back to 0, so that a later init
// creates a new one.
void module_init() {
    // Goes first, so the base folder is filled in and the sound device has been requested before
    // the remaining steps run. A base folder that is already set is kept; only an empty one takes
    // the current directory.
    start_module();
    // Shared code branches on this flag at run time. With it set, the key hook presses the classic
    // speed button, looks after the autothrottle arming and marks the course for syncing, and
    // PublishLvars sets both IRS states to 1. It must therefore be in place before any of that
    // code runs for this module.
    classic_series = 1;
    // Comes last, so the reporter starts with the series and the base folder already settled. The
    // price is that a crash inside start_module happens before the reporter is running.
    start_crash_reporter();
}

// Lists functions and not finished gauges, so setting up the table builds no gauge. A new entry
// must be a function that takes no arguments and returns a GaugeDef. The initializer_list is only
// a view: copying it, as a by-value parameter would, copies no elements. The array behind it lasts
// for the whole program because the list is a namespace-scope constant, so a view that is kept
// stays valid. The table is constexpr and therefore ready before any initialiser that runs at load
// time.
constexpr std::initializer_list<GaugeDef (*)()> kGauges = {server_gauge,
                                                           eadi_gauge,
                                                           ehsi_gauge,
                                                           l_aileron_gauge,
                                                           r_aileron_gauge,
                                                           eng_oil_gauge,
                                                           flaps_gauge,
                                                           oat_gauge,
                                                           brake_press_gauge,
                                                           lanric_stby_attitude_gauge,
                                                           rdmi_gauge,
                                                           xpndr_window_gauge,
                                                           trp_gauge,
                                                           hdg_knob_gauge,
                                                           hdg_window_gauge,
                                                           hdg_button_gauge,
                                                           nav1_button_gauge,
                                                           vs_button_gauge,
                                                           alt_knob_gauge,
                                                           lnav_button_gauge,
                                                           vnav_button_gauge,
                                                           clock_gauge,
                                                           vsi_tcas_gauge,
                                                           press_diff_gauge,
                                                           apu_rpm_gauge,
                                                           apu_egt_gauge,
                                                           hyd_press_gauge,
                                                           hyd_qty_gauge,
                                                           cabin_temp_gauge,
                                                           duct_temp_gauge,
                                                           fuel_gauge,
                                                           fuel_temp_gauge,
                                                           tr_amps_gauge,
                                                           batt_amps_gauge,
                                                           hz_gauge,
                                                           vac_gauge,
                                                           vdc_gauge,
                                                           ac_amps_gauge,
                                                           efis_ctrl_gauge,
                                                           comm1_gauge,
                                                           util_gauge,
                                                           past_gauge,
                                                           attn_gauge,
                                                           fltannuns_gauge,
                                                           fltannuns_test_gauge,
                                                           stallident_gauge,
                                                           gearlights_gauge,
                                                           glareshield_annuns_gauge,
                                                           fgc_advise_gauge,
                                                           status_annuns_gauge,
                                                           n1set1_gauge,
                                                           n1set2_gauge,
                                                           n1set3_gauge,
                                                           n1set4_gauge,
                                                           landflapp_sapp_gauge,
                                                           dhset_gauge,
                                                           ma_light_gauge,
                                                           at_light_gauge,
                                                           crs1_knob_gauge,
                                                           crs2_knob_gauge,
                                                           fd_switch_gauge,
                                                           app_button_gauge,
                                                           alt_button_gauge,
                                                           classic_ovhd_lower_gauge,
                                                           classic_ovhd_upper_gauge,
                                                           classic_throttle_gauge,
                                                           classic_radio_gauge,
                                                           classic_annunciator_gauge,
                                                           classic_adf1_window_gauge,
                                                           classic_adf2_window_gauge,
                                                           classic_audio_gauge,
                                                           classic_navrad1_window_gauge,
                                                           classic_navrad2_window_gauge,
                                                           classic_eicas_gauge,
                                                           gearlever_gauge,
                                                           lighting_panel_gauge,
                                                           vorloc_button_gauge,
                                                           classic_brake_temp_gauge,
                                                           classic_ap_ctrl_gauge,
                                                           classic_ap_nav_knob_gauge,
                                                           alt_arm_button_gauge,
                                                           bloc_button_gauge,
                                                           cabin_alt_gauge,
                                                           gnsxls_gauge,
                                                           ias_button_gauge,
                                                           mach_button_gauge,
                                                           ofv_gauge,
                                                           turb_button_gauge};

}  // namespace
}  // namespace corvane

extern "C" {
// The C linkage keeps the symbol's plain name, and the visibility attribute exports it even when
// the build hides symbols by default, so the record can be found in the loaded module by the name
// Linkage. Both are needed, and renaming the variable would break that lookup. Adding const would
// also hide it, since a const variable at namespace scope has internal linkage in C++ unless it is
// declared extern. The init and deinit functions are passed as pointers here and are not called by
// this line. module_init and kGauges have internal linkage, so this definition must stay in the
// same source file as they do.
[[gnu::visibility("default")]] corvane::LinkageRecord Linkage =
    corvane::make_linkage(corvane::module_init, corvane::module_deinit, corvane::kGauges);
}
