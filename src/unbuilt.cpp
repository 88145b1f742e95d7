// Empty bodies of routines that are called but not written yet, one line each. This file only shrinks.
// clang-format off
#include "frame/config.h"
#include "navdb/navdb.h"
#include "sound/sound.h"
namespace corvane {
void SoundBuffer::release() {}
void ReadConfigFile() {}
void detect_sim_version() {}
int DetectAircraftVariant() { return 0; }
void UpdateSounds() {}
void play_apu_sound(SoundPhase) {}
void play_flightdeck_sound() {}
void play_packs_on_sound() {}
void load_navdata() {}
bool LoadAirport(std::string, int) { return false; }
void SetRouteAirportElevation(std::string, int) {}
void LookupAirway(std::string) {}
int FindCandidateIndex(std::string_view) { return 0; }
void near_airports_coarse(double, double) {}
void near_airports_fine(double, double) {}
void near_fixes_coarse(double, double) {}
void near_fixes_fine(double, double) {}
void near_navaids_coarse(double, double) {}
void near_navaids_fine(double, double) {}
void FindNearestAirport() {}
void LoadSids(const std::string&) {}
void LoadStars(const std::string&) {}
void LoadApproaches(const std::string&) {}
void BuildApproachNames(std::string) {}
void BuildApproachTransitionList() {}
void BuildApproachList(std::string, std::string) {}
}  // namespace corvane
