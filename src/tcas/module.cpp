// The TCAS module's linkage, its system events, its published variables and the schedule of its one gauge.
#include "platform/system.h"
#include "tcas/state.h"
#include "tcas/tcas.h"

namespace corvane {
namespace {

// Ties the TCAS steps to the host: init opens the event connection and the sound device, and the
// gauge callback registers the variables and then runs a frame at each PreUpdate. A frame advances
// an 18-step phase, which spreads the advisory cycle and the volume updates over different ticks.
// System events arrive apart from the frames and leave their values in the shared state, where the
// volume update finds them. Results go out as named variables, while the traffic array and its
// count are published by address.
constexpr double kKnobTaRa = 2;
constexpr uint32_t kTargetsType = 38, kTargetCountType = 39;

enum ClientEvent : uint32_t { kSimEvent, kSoundEvent, kPauseEvent, kViewEvent };
constexpr uint32_t kUserAircraft = 0;
constexpr uint32_t kStandardPriority = 1900000000;
constexpr uint32_t kGroupIsPriority = 16;

// These values index both kVariableNames and variable_ids, so a new variable needs its name at the
// same position in the list.
enum Variable { kVsMin, kVsMax, kFpaTarget, kPitchMin, kPitchMax, kKnob, kAdvisoryLevel, kVariableCount };
constexpr const char* kVariableNames[kVariableCount] = {"tcas_ra_vs_min",     "tcas_ra_vs_max",    "tcas_ra_fpa_tgt",
                                                        "tcas_ra_pitch_min",  "tcas_ra_pitch_max", "tcas_knob",
                                                        "tcas_advisory_level"};
uint32_t variable_ids[kVariableCount];
bool tcas_vars_registered = false;

int tcas_tick_phase = 0;  // 0 to 17
double tcas_last_tick = 0;

const SimConnectService* sim_connect = nullptr;
void* tcas_sim_connection = nullptr;

void subscribe_system_events() {
    sim_connect->subscribe(tcas_sim_connection, kSimEvent, "Sim");
    sim_connect->subscribe(tcas_sim_connection, kSoundEvent, "Sound");
    sim_connect->subscribe(tcas_sim_connection, kPauseEvent, "Pause");
    sim_connect->subscribe(tcas_sim_connection, kViewEvent, "View");
}

void take_system_event(uint32_t event, uint32_t data) {
    if (event == kSoundEvent) tcas_sound_on = data;
    if (event == kPauseEvent) tcas_paused = data;
    // Sound and pause are just recorded; a view change is also sent on to the user aircraft with
    // the same data.
    if (event != kViewEvent) return;
    tcas_view = data;
    sim_connect->transmit(tcas_sim_connection, kUserAircraft, kViewEvent, data, kStandardPriority, kGroupIsPriority);
}

// The host's client library calls this directly, so it is an entry of its own.
void tcas_sim_event_proc(const SimMessage* message) {
    guarded([message] {
        if (!message) return;
        switch (message->kind) {
            case SimMessageKind::Event: take_system_event(message->event_id, message->data); [[fallthrough]];
            case SimMessageKind::Open:
            case SimMessageKind::Frame:
            case SimMessageKind::ObjectData: subscribe_system_events(); break;
            default: break;
        }
    });
}

void tcas_module_init() {
    sim_connect = host_service<SimConnectService>();
    // A connection exists only if the service was found, so code that has tested
    // tcas_sim_connection may use sim_connect.
    tcas_sim_connection = sim_connect ? sim_connect->open("KV_TCAS") : nullptr;
    if (tcas_sim_connection) sim_connect->set_dispatch(tcas_sim_connection, tcas_sim_event_proc);
    start_crash_reporter();
    if (!tcas_sound_device) tcas_sound_device = create_sound_device(find_window_by_class(kHostWindowClass));
}

void tcas_module_deinit() {
    if (tcas_sim_connection) sim_connect->close(tcas_sim_connection);
    tcas_sim_connection = nullptr;
    // The call-out buffers were made with the sound device, so they are released before it.
    release_callouts();
    if (tcas_sound_device) release_sound_device(tcas_sound_device);
    tcas_sound_device = nullptr;
}

void register_variables() {
    // Connect and every PreUpdate come here; the flag makes the registration happen once until a
    // Disconnect undoes it.
    if (tcas_vars_registered) return;
    for (int i = 0; i < kVariableCount; ++i) variable_ids[i] = register_named_var(kVariableNames[i]);
    publish_module_var(kTcasTargetsVariable, kTargetsType, tcas_targets);
    publish_module_var(kTcasTargetCountVariable, kTargetCountType, &tcas_target_cnt);
    tcas_vars_registered = true;
}

void unregister_variables() {
    if (!tcas_vars_registered) return;
    for (const char* name : kVariableNames) unregister_named_var(name);
    unregister_named_var(kTcasTargetsVariable);
    unregister_named_var(kTcasTargetCountVariable);
    tcas_vars_registered = false;
}

void publish_advisory() {
    write_named_var(variable_ids[kVsMax], tcas_ra_vs_max);
    write_named_var(variable_ids[kVsMin], tcas_ra_vs_min);
    write_named_var(variable_ids[kFpaTarget], tcas_ra_fpa_tgt);
    write_named_var(variable_ids[kPitchMax], tcas_ra_pitch_max);
    write_named_var(variable_ids[kPitchMin], tcas_ra_pitch_min);
    write_named_var(variable_ids[kAdvisoryLevel], tcas_level);
}

void run_advisory_cycle() {
    // The order matters: acquiring fills PrimaryIntruder, assessing turns it into tcas_level, and
    // the choice of a resolution must precede its call-out, which reads tcas_ra_kind. Publishing
    // comes last so that the variables carry this cycle's limits and level.
    tcas_acquire_traffic();
    assess_primary_intruder();
    call_out_traffic();
    if (tcas_level == kResolutionAdvisory) {
        tcas_select_resolution();
        call_out_resolution();
    } else {
        // This branch also serves a traffic advisory, so a resolution that weakens to one is
        // already called clear and its limits are removed.
        call_out_clear_of_conflict();
        clear_resolution_limits();
    }
    publish_advisory();
}

void withdraw_advisory() {
    // This runs on every frame with the knob elsewhere, so the return keeps it from publishing
    // again once the advisory is gone.
    if (tcas_level == kNoThreat) return;
    clear_resolution_limits();
    tcas_level = kNoThreat;
    publish_advisory();
}

void run_frame() {
    const double tick = read_token(Token::Tick18);
    // The phase moves one step for each change of the tick, however large the change; frames that
    // see the same tick keep the phase.
    if (tick != tcas_last_tick) tcas_tick_phase = (tcas_tick_phase + 1) % 18;
    tcas_last_tick = tick;

    if (tcas_knob_position() != kKnobTaRa) {
        withdraw_advisory();
    } else if (tcas_tick_phase == 1 || tcas_tick_phase == 10) {
        run_advisory_cycle();
    }
    // This stands outside the knob test, so muting follows pause, sound and view whatever the knob
    // says.
    if (tcas_tick_phase == 6 || tcas_tick_phase == 11 || tcas_tick_phase == 16) update_callout_volume();
}

void tcas_gauge_callback(GaugeHeader&, GaugeService service) {
    if (service == GaugeService::Connect || service == GaugeService::PreUpdate) register_variables();
    if (service == GaugeService::PreUpdate) run_frame();
    if (service == GaugeService::Disconnect) unregister_variables();
}

GaugeDef tcas_gauge() { return {"TCAS", 100, {403, 308}, tcas_elements(), {}, tcas_gauge_callback}; }

}  // namespace

// Before registration variable_ids holds no valid id, so the knob reads as 0, which run_frame
// treats as not in TA/RA.
double tcas_knob_position() { return tcas_vars_registered ? read_named_var(variable_ids[kKnob]) : 0; }

}  // namespace corvane

extern "C" {
[[gnu::visibility("default")]] corvane::LinkageRecord Linkage =
    corvane::make_linkage(corvane::tcas_module_init, corvane::tcas_module_deinit, {corvane::tcas_gauge});
}
