/*
 * Holds a fixed set of voices and adds the busy ones into an output buffer on request. Start, Stop
 * and IsPlaying find a voice by its key, and MixInto moves each voice's position on and frees it
 * at its end.
 */
#include "platform/av/voice_mixer.h"

#include <algorithm>

namespace av {

VoiceMixer::Voice* VoiceMixer::Find(uint32_t key) {
  for (Voice& v : voices_)
    if (v.busy && v.key == key) return &v;
  return nullptr;
}

bool VoiceMixer::Start(uint32_t key, Samples samples, bool loop) {
  // Empty sounds are refused here because MixInto would never advance on a looping one.
  if (samples == nullptr || samples->empty()) return false;
  Voice* voice = Find(key);
  if (voice == nullptr) {
    auto free =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.busy; });
    if (free == voices_.end()) return false;
    voice = &*free;
  }
  *voice = Voice{true, key, std::move(samples), 0, loop};
  return true;
}

void VoiceMixer::Stop(uint32_t key) {
  // Resetting the whole voice also drops its share of the samples.
  if (Voice* v = Find(key)) *v = Voice{};
}

void VoiceMixer::StopAll() {
  for (Voice& v : voices_) v = Voice{};
}

bool VoiceMixer::IsPlaying(uint32_t key) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [key](const Voice& v) { return v.busy && v.key == key; });
}

void VoiceMixer::MixInto(int16_t* out, size_t count) {
  for (Voice& v : voices_) {
    if (!v.busy) continue;
    const std::vector<int16_t>& s = *v.samples;
    size_t done = 0;
    while (done < count) {
      // `at` stays below the sound's size between rounds, so n is at least 1. A loop of 3 samples
      // fills a count of 8 as 3, 3 and 2, and the next call goes on at sample 2.
      const size_t n = std::min(count - done, s.size() - v.at);
      for (size_t i = 0; i < n; ++i) {
        const int sum = out[done + i] + s[v.at + i];
        // Clamped after each voice, not once at the end: 30000 + 10000 gives 32767, and a further
        // voice of -10000 then gives 22767.
        out[done + i] = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
      }
      done += n;
      v.at += n;
      if (v.at < s.size()) continue;
      if (!v.loop) {
        // This may free the vector `s` refers to, so the loop is left at once.
        v = Voice{};
        break;
      }
      v.at = 0;
    }
  }
}

}  // namespace av
