// Standard MIDI files as the sequencer reads them: checked, and measured in milliseconds.
#pragma once

#include <cstddef>
#include <cstdint>

namespace av {

// The playing time of a standard MIDI file (format 0 or 1; tempo changes honoured, SMPTE
// division too): true and the duration when the bytes hold a valid file with at least one
// track. Every chunk length and event is checked against the bytes present.
bool MeasureMidiFile(const uint8_t* bytes, size_t size, uint64_t* duration_ms);

}  // namespace av
