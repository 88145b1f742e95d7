// The handlers of the controls on the main panel and the forward console. `click` is 1 left or 2 right.
#pragma once

namespace corvane {

// Attention getters, lamp test and landing-mode buttons.
void attngettr_yellow_button_click();
void attngettr_red_button_click();
void main_test_button_click();
void annun_landflapp_click();
void annun_s_app_click();

// Decision height and display brightness.
void kv_dh_dec();
void kv_dh_inc();
void kv_pfd_brt_click(int click);
void kv_nd_brt_click(int click);

// Altimeter and RDMI.
void kv_baro_dec();
void kv_baro_inc();
void rdmi_needle_one_click();
void rdmi_needle_two_click();
void altimeter_bug_click(int click);

// EFIS control panel.
void ehsi_mode_dec();
void ehsi_mode_inc();
void ehsi_rng_dec();
void ehsi_rng_inc();
void ehsi_brg_ptr_dec();
void ehsi_brg_ptr_inc();
void ehsi_crs_mode_dec();
void ehsi_crs_mode_inc();
void ehsi_map_items_toggle();
void ehsi_map_symbols_a_toggle();
void ehsi_map_symbols_b_toggle();

// Manual N1 references: a left click steps the value, a right click presses the button.
void n1set1_dec(int click);
void n1set1_inc(int click);
void n1set2_dec(int click);
void n1set2_inc(int click);
void n1set3_dec(int click);
void n1set3_inc(int click);
void n1set4_dec(int click);
void n1set4_inc(int click);

}  // namespace corvane
