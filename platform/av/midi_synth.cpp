/*
 * Drives FluidSynth through a table of function pointers filled with dlopen and dlsym. Create
 * makes the settings, then a synth from them, then loads the soundfont into the synth. Start
 * attaches a player to that synth, and Render pulls samples from the synth, which is also what
 * moves the player forward. A non-null player_ marks a track as present, and Stop, Playing and
 * Render all branch on it. Teardown runs against the order of making: player, synth, settings.
 */
#include "platform/av/midi_synth.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <cstring>
#include <mutex>

namespace av {

// The functions of the library, found when it is first loaded. The build names the library by
// the file its development link points to (TZ2_FLUIDSYNTH_SONAME).
#define TZ2_FLUIDSYNTH_FUNCTIONS(X) \
  X(new_fluid_settings)             \
  X(delete_fluid_settings)          \
  X(fluid_settings_setnum)          \
  X(fluid_settings_setint)          \
  X(new_fluid_synth)                \
  X(delete_fluid_synth)             \
  X(fluid_synth_sfload)             \
  X(fluid_synth_set_gain)           \
  X(fluid_synth_system_reset)       \
  X(fluid_synth_write_s16)          \
  X(new_fluid_player)               \
  X(delete_fluid_player)            \
  X(fluid_player_add_mem)           \
  X(fluid_player_play)              \
  X(fluid_player_stop)              \
  X(fluid_player_get_status)

// Each pointer takes its type from the header's declaration through decltype, which names the
// function without calling or linking it. Adding a name to the list above adds the member and its
// lookup together.
struct MidiSynth::Library {
#define TZ2_FLUIDSYNTH_MEMBER(name) decltype(&::name) name = nullptr;
  TZ2_FLUIDSYNTH_FUNCTIONS(TZ2_FLUIDSYNTH_MEMBER)
#undef TZ2_FLUIDSYNTH_MEMBER
  bool ok = false;
  std::string error;
};

namespace {

// A failure is final: the call_once body returns normally, so later calls skip it and get the same
// table with ok false and the first error.
const MidiSynth::Library& LoadLibrary() {
  static MidiSynth::Library lib;
  static std::once_flag once;
  std::call_once(once, [] {
    // RTLD_NOW makes unresolved symbols fail here, not in the middle of a track. The handle stays
    // open because the pointers are valid only while the library is mapped.
    void* handle = dlopen(TZ2_FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      // dlerror clears its message once read and may give null, which std::string must not be
      // built from.
      const char* why = dlerror();
      lib.error = std::string("the MIDI synthesiser cannot be loaded: ") +
                  (why ? why : TZ2_FLUIDSYNTH_SONAME);
      return;
    }
// The return leaves the whole lambda, so the first missing name keeps ok false even though earlier
// pointers are already set.
#define TZ2_FLUIDSYNTH_FIND(name)                                        \
  lib.name = reinterpret_cast<decltype(lib.name)>(dlsym(handle, #name)); \
  if (lib.name == nullptr) {                                             \
    lib.error = "the MIDI synthesiser's library lacks " #name;           \
    return;                                                              \
  }
    TZ2_FLUIDSYNTH_FUNCTIONS(TZ2_FLUIDSYNTH_FIND)
#undef TZ2_FLUIDSYNTH_FIND
    lib.ok = true;
  });
  return lib;
}

fluid_synth_t* Synth(void* p) { return static_cast<fluid_synth_t*>(p); }
fluid_player_t* Player(void* p) { return static_cast<fluid_player_t*>(p); }

}  // namespace

std::unique_ptr<MidiSynth> MidiSynth::Create(const std::string& soundfont, int rate,
                                             std::string* error) {
  const Library& lib = LoadLibrary();
  if (!lib.ok) {
    if (error != nullptr) *error = lib.error;
    return nullptr;
  }
  // From here an early return destroys m, and the destructor frees whatever was made so far. It
  // does nothing without lib_, so that is set first.
  std::unique_ptr<MidiSynth> m(new MidiSynth());
  m->lib_ = &lib;
  fluid_settings_t* settings = lib.new_fluid_settings();
  m->settings_ = settings;
  if (settings == nullptr) {
    if (error != nullptr) *error = "the MIDI synthesiser has no settings";
    return nullptr;
  }
  // Settings must be in place before new_fluid_synth, which reads them as it builds the synth.
  lib.fluid_settings_setnum(settings, "synth.sample-rate", rate);
  // Samples are read from the soundfont as a track's instruments are selected, and let go when no
  // channel uses them: the whole soundfont in memory took 13 MB more.
  lib.fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  m->synth_ = lib.new_fluid_synth(settings);
  if (m->synth_ == nullptr) {
    if (error != nullptr) *error = "the MIDI synthesiser cannot be made";
    return nullptr;
  }
  if (lib.fluid_synth_sfload(Synth(m->synth_), soundfont.c_str(), 1) == FLUID_FAILED) {
    if (error != nullptr) *error = "the soundfont " + soundfont + " cannot be read";
    return nullptr;
  }
  // Full level: FluidSynth's own default (0.2) leaves the music far below the sounds.
  lib.fluid_synth_set_gain(Synth(m->synth_), 1.0f);
  return m;
}

MidiSynth::~MidiSynth() {
  if (lib_ == nullptr) return;
  Stop();
  if (synth_ != nullptr) lib_->delete_fluid_synth(Synth(synth_));
  if (settings_ != nullptr) lib_->delete_fluid_settings(static_cast<fluid_settings_t*>(settings_));
}

// The old track is stopped before the new bytes are checked, so a failed Start leaves silence. The
// size test comes first so that memcmp never reads past a short or empty vector.
bool MidiSynth::Start(const std::vector<uint8_t>& midi) {
  Stop();
  if (midi.size() < 14 || std::memcmp(midi.data(), "MThd", 4) != 0) return false;
  fluid_player_t* player = lib_->new_fluid_player(Synth(synth_));
  if (player == nullptr) return false;
  if (lib_->fluid_player_add_mem(player, midi.data(), midi.size()) != FLUID_OK ||
      lib_->fluid_player_play(player) != FLUID_OK) {
    lib_->delete_fluid_player(player);
    return false;
  }
  player_ = player;
  return true;
}

void MidiSynth::Stop() {
  if (player_ == nullptr) return;
  lib_->fluid_player_stop(Player(player_));
  lib_->delete_fluid_player(Player(player_));
  player_ = nullptr;
  // Ends notes the deleted player left sounding and resets the channels, which the next track
  // would otherwise inherit.
  lib_->fluid_synth_system_reset(Synth(synth_));
}

bool MidiSynth::Playing() const {
  return player_ != nullptr &&
         lib_->fluid_player_get_status(Player(player_)) == FLUID_PLAYER_PLAYING;
}

void MidiSynth::Render(int16_t* out, size_t frames) {
  if (player_ == nullptr) {
    std::memset(out, 0, frames * 2 * sizeof(int16_t));
    return;
  }
  // Both channels share one interleaved buffer: left starts at offset 0, right at 1, each stepping
  // by 2, so frame 3 lands in out[6] and out[7].
  lib_->fluid_synth_write_s16(Synth(synth_), static_cast<int>(frames), out, 0, 2, out, 1, 2);
}

}  // namespace av
