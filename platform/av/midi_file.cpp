/*
 * Works out how long a standard MIDI file plays without playing it. MeasureMidiFile checks the
 * header and has WalkTrack step through each track, which yields its end tick and adds its tempo
 * changes to one shared map. The longest track sets the length, and the ticks are then turned into
 * milliseconds. Malformed data makes the whole measurement fail.
 */
#include "platform/av/midi_file.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace av {
namespace {

uint32_t Be32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}
uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// Reads past the end return 0 and clear `ok`, which is never set again, so callers may do several
// reads before checking it once.
struct Reader {
  const uint8_t* p;
  const uint8_t* end;
  bool ok = true;
  uint8_t Byte() {
    if (p >= end) {
      ok = false;
      return 0;
    }
    return *p++;
  }
  // Seven bits per byte, high bit set while more follow: 0x81 0x48 gives 1 * 128 + 72 = 200. A
  // fourth byte that still asks for more is an error.
  uint32_t VarLen() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t b = Byte();
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return v;
    }
    ok = false;
    return 0;
  }
  void Skip(uint32_t n) {
    if (static_cast<size_t>(end - p) < n) {
      ok = false;
      p = end;
    } else {
      p += n;
    }
  }
};

// Walks one track: its end tick and its tempo changes (tick -> microseconds per quarter).
bool WalkTrack(const uint8_t* data, size_t length, uint64_t* end_tick,
               std::multimap<uint64_t, uint32_t>* tempos) {
  Reader r{data, data + length};
  uint64_t tick = 0;
  uint8_t running = 0;
  while (r.ok && r.p < r.end) {
    tick += r.VarLen();
    uint8_t status = r.Byte();
    if (!r.ok) break;
    if (status == 0xFF) {
      uint8_t type = r.Byte();
      uint32_t len = r.VarLen();
      if (!r.ok) break;
      if (type == 0x51 && len == 3) {
        uint32_t us = (static_cast<uint32_t>(r.Byte()) << 16) | (r.Byte() << 8);
        us |= r.Byte();
        if (us > 0) tempos->emplace(tick, us);
      } else {
        r.Skip(len);
      }
      // End of track; whatever follows in the chunk is ignored. A track that runs out exactly
      // after an event is accepted without this marker.
      if (type == 0x2F) break;
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {
      r.Skip(r.VarLen());
      continue;
    }
    int data_bytes;
    if (status & 0x80) {
      running = status;
    } else {
      if (running == 0) return false;
      // Stepping back lets the Skip below count this byte among the event's data.
      --r.p;  // the byte was data of a running status
    }
    uint8_t kind = running & 0xF0;
    // Program change and channel pressure carry one data byte, the other channel messages two.
    data_bytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
    if (running >= 0xF0) return false;
    r.Skip(static_cast<uint32_t>(data_bytes));
  }
  if (!r.ok) return false;
  *end_tick = tick;
  return true;
}

}  // namespace

bool MeasureMidiFile(const uint8_t* bytes, size_t size, uint64_t* duration_ms) {
  if (bytes == nullptr || duration_ms == nullptr || size < 14) return false;
  if (std::memcmp(bytes, "MThd", 4) != 0 || Be32(bytes + 4) < 6) return false;
  uint32_t header_length = Be32(bytes + 4);
  // Cannot wrap, as `size` is at least 14 here.
  if (header_length > size - 8) return false;
  uint16_t format = Be16(bytes + 8);
  uint16_t tracks = Be16(bytes + 10);
  uint16_t division = Be16(bytes + 12);
  if (format > 1 || tracks == 0 || division == 0) return false;

  std::multimap<uint64_t, uint32_t> tempos;
  uint64_t last_tick = 0;
  size_t pos = 8 + header_length;
  int found = 0;
  while (found < tracks && pos + 8 <= size) {
    uint32_t length = Be32(bytes + pos + 4);
    if (length > size - pos - 8) return false;
    // Chunks of other kinds are stepped over and not counted as tracks. A file with fewer tracks
    // than its header declares still passes if it has one.
    if (std::memcmp(bytes + pos, "MTrk", 4) == 0) {
      uint64_t end_tick = 0;
      if (!WalkTrack(bytes + pos + 8, length, &end_tick, &tempos)) return false;
      last_tick = std::max(last_tick, end_tick);
      ++found;
    }
    pos += 8 + static_cast<size_t>(length);
  }
  if (found == 0) return false;

  if (division & 0x8000) {  // SMPTE: frames per second and ticks per frame
    // The high byte is a negative frame rate: 0xE728 means 25 frames of 40 ticks, or 1000 ticks a
    // second. Tempo changes play no part here.
    int fps = -static_cast<int8_t>(division >> 8);
    int per_frame = division & 0xFF;
    if (fps <= 0 || per_frame == 0) return false;
    *duration_ms = last_tick * 1000 / (static_cast<uint64_t>(fps) * per_frame);
    return true;
  }
  // Ticks per quarter note; 120 beats a minute until the first tempo event.
  long double us = 0;
  uint64_t tick = 0;
  uint32_t tempo = 500000;
  // The map is ordered by tick, so changes from all tracks apply in time order. With division 480,
  // an end at tick 1920 and a tempo of 250000 from tick 960, the parts are 1000000 and 500000
  // microseconds, giving 1500 ms.
  for (auto& [at, value] : tempos) {
    if (at >= last_tick) break;
    us += static_cast<long double>(at - tick) * tempo / division;
    tick = at;
    tempo = value;
  }
  us += static_cast<long double>(last_tick - tick) * tempo / division;
  *duration_ms = static_cast<uint64_t>(us / 1000);
  return true;
}

}  // namespace av
