// A file read whole into memory, as the sound player takes a WAV file.
#pragma once

#include <cstdint>
#include <vector>

// The whole file in a new buffer; a file that cannot be opened or read asks abort, retry or
// ignore in a box captioned "デイスクエラー" and retries while Retry is chosen. False (and no
// buffer) for an empty or oversized file, or when the user gave up: the program goes on.
bool ReadWholeFile(const char* path, std::vector<uint8_t>* out);
