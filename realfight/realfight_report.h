// The battle viewer's error reporting (stand-in until the viewer lands: its message log is
// standard error; the error box is a message box).
#pragma once

#include <cstdint>
#include <vector>

void ReportRealFightMessage(const char* text);
void ReportRealFightError(const char* text, const char* detail);
void ShowRealFightErrorBox(const char* text, const char* detail);
// The whole file; a file that cannot be opened or read asks abort, retry or ignore. False when
// given up.
bool ReadWholeFile(const char* path, std::vector<uint8_t>* out);
