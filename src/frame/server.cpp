// The SERVER gauge: it has no picture, and its callback is the module's start-up, main loop and shut-down.
#include "autoflight/flight_director.h"
#include "autoflight/state.h"
#include "base/text.h"
#include "cockpit/instrument_state.h"
#include "cockpit/state.h"
#include "cockpit/systems.h"
#include "displays/displays.h"
#include "files/files.h"
#include "fms/executive.h"
#include "fms/route_check.h"
#include "fms/samples.h"
#include "frame/key_hook.h"
#include "gnsxls/state.h"
#include "link/config.h"
#include "link/gauges.h"
#include "link/named_variables.h"
#include "link/sim_vars.h"
#include "link/state.h"
#include "link/util.h"
#include "platform/system.h"
#include "sound/sound.h"

namespace corvane {
namespace {

// Carries the module through its life with the host: one callback receives a service code and
// hands it to pre_initialize(), connect(), run_frame() or disconnect(). Configuration and named
// variables come first, then the key handler and GDI+, and the frames do the rest. The aircraft's
// own set-up waits inside the frame loop until the delay after connect_time has passed; init_done
// then lets sounds and annunciators run. The steps share their state through globals, so their
// order matters.
constexpr double kSetUpDelay = 4.0;  // s after connect, for the host's values to settle
constexpr int kTakeoffTrim = -8000;

int first_init_done = 0;
int key_handler_registered = 0;
int server_frame_18 = 0;
ModuleVar tcas_targets_var{};
ModuleVar tcas_target_cnt_var{};

void bind_traffic() {
    bind_module_var(tcas_targets_var, kTcasTargetsVariable);
    bind_module_var(tcas_target_cnt_var, kTcasTargetCountVariable);
}

// The TCAS module may publish later than this one starts.
void copy_traffic() {
    // Binding is tried again on each frame until both pointers are there, so the two modules may
    // load in either order.
    if (!tcas_targets_var.pointer || !tcas_target_cnt_var.pointer) bind_traffic();
    if (tcas_targets_var.pointer) {
        // The targets are not copied: tcas_traffic points at the other module's data, while the
        // count below is copied afresh on each call.
        tcas_traffic = static_cast<const TcasTarget*>(tcas_targets_var.pointer);
        tcas_ptr = 1;
    }
    if (tcas_target_cnt_var.pointer) tcas_traffic_count = *static_cast<const int32_t*>(tcas_target_cnt_var.pointer);
}

void identify_aircraft() {
    // Both pre_initialize() and connect() come here. The second call detects again only if the
    // result is still 0 and attempts are left.
    if (aircraft_identified == 0 && variant_attempts < kMaxVariantAttempts)
        aircraft_identified = DetectAircraftVariant();
    if (aircraft_identified != 1) return;
    write_named_var("kv317_exterior_protect", 0);
    write_named_var("kv317_animationlock", 1);
}

void start_logs(const char* banner, const char* tms_banner) {
    if (log_file.open("kv317.log")) log_file.write(banner);
    if (tms_log_file.open("kv317_tms.log")) tms_log_file.write(tms_banner);
}

void restore_panel_state() {
    if (LoadPanelStateonAcLoad != 1) return;
    // PanelState is the fallback: it is loaded only when the first call returns false and a name
    // is present.
    if (!LoadPanelState("") && !PanelState.empty()) LoadPanelState(PanelState);
}

void resume_speed_hold() {
    if (flch != 0 || spd_hold_mode != 1) return;
    send_key_event(speed_mode_select ? KeyEvent::MachHoldOn : KeyEvent::AirspeedHoldOn);
}

// No two brakes heat quite alike.
void draw_brake_heating() {
    // Seeded once, ahead of the loop. Seeding again for each factor within the same second would
    // restart the sequence and give equal factors.
    seed_random(static_cast<uint32_t>(unix_time()));
    for (double* factor : {&brake_heat_l_inner, &brake_heat_r_outer, &brake_heat_r_inner}) {
        *factor = RandomBetween(0.016f, 0.018f);
    }
}

void init_on_aircraft_load() {
    if (LogFlightData == 1) {
        start_logs("----------- Begin Log --------------\n", "----------- Begin TMS Log --------------\n");
        route_logged = 0;
    }
    // The event is a toggle, so it may go out only while the master is off; otherwise it would cut
    // the power.
    if (fsv.avionics_master() == 0) send_key_event(KeyEvent::AvionicsMasterToggle);
    cabin_alt = indicated_altitude;
    // Brought to whole hundreds: 1234 gives 12, then 1200.
    landing_field_alt = to_int(indicated_altitude / 100) * 100.0;
    trp_assumed_temp = fsv.sat();
    gnsxls_basic_op_wt = fsv.empty_weight();
    // Takes back the variable that pre_initialize() filled from the configuration, so a cockpit
    // switch moved since then wins.
    PlayAnnouncements = to_int(read_named_var("kv_cabin_announcements"));

    restore_panel_state();
    PublishLvars();
    resume_speed_hold();
    if (LoadFuelonAircraftLoad == 1 && fsv.on_ground()) LoadFuelFile();

    last_flap_handle_pos = fsv.flaps_handle_pos();
    if (fsv.gps_drives_nav1()) kvgp_mode = 1;
    draw_brake_heating();
    if (classic_series == 1) n1_set_button1_pos = n1_set_button2_pos = n1_set_button3_pos = n1_set_button4_pos = 1;
    write_named_var("dynamic_lighting", dynamic_lighting);
    // Set last: it stops set_up_when_due() from running this again and opens the later steps of
    // run_frame_steps().
    init_done = 1;
}

void set_up_when_due() {
    if (connect_time == 0) connect_time = fsv.elapsed_seconds();
    // With a connect time of 100 s, the first frame later than 104 s does the set-up; at exactly
    // 104 it still waits.
    if (init_done != 0 || !(fsv.elapsed_seconds() - connect_time > kSetUpDelay)) return;
    init_on_aircraft_load();
    if (fsv.on_ground() && fms_ground_speed < 5 && SetTakeoffTrimOnACLoad == 1) {
        send_key_event(KeyEvent::ElevatorTrimSet, kTakeoffTrim);
    }
}

void run_cabin_pressure_each_second() {
    // Calls 1 to 17 only count; the 18th resets the counter and does the work, so the second is as
    // long as 18 frames.
    if (++server_frame_18 <= 17) return;
    server_frame_18 = 0;
    UpdateCabinPressure();
    if (classic_series != 1) return;
    write_named_var("cabin_rate", cabin_rate);
    write_named_var("cabin_alt", cabin_alt);
    write_named_var("diff_press", diff_press);
    write_named_var("ofv_pos", ofv_pos);
}

void pre_initialize() {
    bind_traffic();
    // Everything below runs once per module load; only the traffic binding is repeated.
    if (first_init_done == 1) return;
    register_named_variables();
    clear_indications();
    ReadConfigFile();
    // The 3D cockpit's switch rules from now on, so it has to start as configured.
    write_named_var("kv_cabin_announcements", PlayAnnouncements);
    InitPastMenuTables();
    first_init_done = 1;
    identify_aircraft();
}

void connect() {
    if (LogFlightData == 1 && !log_file) {
        start_logs("----------- Begin Log 2 --------------\n", "----------- Begin TMS Log 2 --------------\n");
    }
    connect_time = fsv.elapsed_seconds();
    fill_base_folder();
    if (simver < 10) detect_sim_version();
    // The flag keeps a repeated connect from registering the handler twice; disconnect() clears it
    // so that the next connect registers again.
    if (key_handler_registered == 0) register_key_handler(KeyEventHandler);
    key_handler_registered = 1;
    register_named_variables();
    start_gdiplus();
    aircraft_title = to_lower(evaluate_text("(A:TITLE,string)"));
    identify_aircraft();
}

// The stand-in host hears of a broken route rule at once, where in flight it would show only much later.
void report_broken_route() {
    const auto* environment = host_service<StandInEnvironment>();
    if (!environment) return;
    if (const std::string broken = BrokenRouteRule(); !broken.empty()) environment->report_fault(broken.c_str());
}

void run_frame_steps() {
    set_up_when_due();
    copy_traffic();
    if (classic_series == 1 && fsv.fd_active()) {
        UpdateFdBank();
        UpdateFdPitch();
    }
    ProcessFmsGuidance();
    if (global_flash_2_ctr == 35) panel_state_latch = 0;
    run_cabin_pressure_each_second();
    ProcessClicks();
    UpdateSystems();
    // Sounds and annunciators wait for init_on_aircraft_load(), while guidance, clicks and systems
    // already run during the delay.
    if (init_done != 1) return;
    if (g_pDirectSound) UpdateSounds();
    UpdateAnnunciators();
}

void run_frame() {
    run_frame_steps();
    report_broken_route();
}

void disconnect() {
    if (key_handler_registered == 1) unregister_key_handler();
    key_handler_registered = 0;
    unregister_named_variables();
    stop_gdiplus();
}

void server_gauge_callback(GaugeHeader&, GaugeService service) {
    switch (service) {
        case GaugeService::PreInitialize: pre_initialize(); break;
        case GaugeService::Connect: connect(); break;
        case GaugeService::PreUpdate: run_frame(); break;
        case GaugeService::Disconnect: disconnect(); break;
        default: break;
    }
}

}  // namespace

GaugeDef server_gauge() {
    return {"SERVER", 313, {1, 1}, {element::image("background", {0, 0, 1, 1})}, {}, server_gauge_callback};
}

}  // namespace corvane
