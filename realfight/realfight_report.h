// The battle viewer's error reporting: by the error mode, a line of the 20-line developer log
// (mode 0, the default) or a message box titled "DureZezud 3ZAdir ERROR " owned by the viewer
// window (mode 1); a few reports always use a box. Texts are cut at 511 bytes, log lines at
// 128, never inside a double-byte character. The sound player reports here too
// (media/sound_reports.h).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win/win_types.h"

constexpr int kLogLines = 20;
constexpr int kLogLineBytes = 128;

// Always a box.
void ShowRealFightMessageBox(const char* text);
// By the error mode.
void ReportRealFightMessage(const char* text);
void ReportRealFightError(const char* text, const char* detail);
// The text followed by the code in " %8x " / the value in " %8d ".
void ReportRealFightCode(const char* text, uint32_t code);
void ReportRealFightValue(const char* text, int value);
// Always a box: the text followed by " %8d ", or the two texts joined; the box's answer.
void ShowRealFightValueBox(const char* text, int value);
int ShowRealFightErrorBox(const char* text, const char* detail);

// Error mode 1 for a report that must be seen: the previous mode, to hand back to
// RestoreErrorMode, which answers the mode it replaces.
int ForceErrorBoxes();
int RestoreErrorMode(int mode);

// Stores a line in the log (the 21st replaces the first) and redraws the log window.
void LogDebugMessage(const char* text);
// The log as shown, oldest first (for the log window and tests).
std::vector<const char*> GetDebugLogLines();
// Empties the log and sets mode 0 (tests between cases).
void ResetRealFightReports();
