// Helpers of the media half of the sample set: writing files and the folder markers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes bytes to folder + relative path (creating folders; '/' separators). False after printing.
bool WriteSampleFile(const std::string& folder, const std::string& relative,
                     const std::vector<uint8_t>& bytes);
// Folder N is used from under the program folder when N\N.dir exists there.
bool WriteFolderMarker(const std::string& folder, const std::string& name);

bool GenerateMediaPictures(const std::string& folder);
bool GenerateMediaSounds(const std::string& folder);
bool GenerateMediaMusic(const std::string& folder);
bool GenerateMediaMovies(const std::string& folder);

// A canonical PCM WAV file (44-byte header).
std::vector<uint8_t> MakeWaveFile(uint32_t rate, uint16_t bits, uint16_t channels,
                                  const std::vector<uint8_t>& samples);
// A format-0 standard MIDI file playing `notes` (MIDI note numbers, 0 = rest) of `ticks`
// each at 480 ticks a quarter and the given tempo (microseconds a quarter).
std::vector<uint8_t> MakeMidiFile(const std::vector<uint8_t>& notes, uint32_t ticks, uint32_t tempo,
                                  uint8_t program);
