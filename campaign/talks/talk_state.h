// What the talk dialogs share while one is open (only one talk is shown at a time): the page on
// show, its typed lines, the panel style, the voice waiting to be played and the muted mouth.
#pragma once

#include <cstdint>

// The line buffer: row 0 holds the page's label, rows 1 to 3 the typed text.
constexpr int kTalkLineRows = 4;
constexpr int kTalkLineBytes = 62;

// Panel styles: the stippled text panel, or (any other value) the meshed one.
constexpr int TALK_PANEL_STIPPLED = 0;

struct TalkState {
  uint8_t record = 0;  // the record on the page
  char lines[kTalkLineRows][kTalkLineBytes] = {};
  int panel_style = TALK_PANEL_STIPPLED;
  bool voice_pending = false;  // the next tick plays the page's voice
  bool muted = false;          // a press stopped the voice; the mouth stays closed
};

TalkState& GetTalkState();
// Zeroes the line buffer.
void ClearTalkLines();
// Stores a typed character at its row and column of the text; rows past the third text row and
// columns past the buffer are dropped.
void PutTalkCharacter(int text_row, int column, const char* character, int length);
// The label of the page into row 0.
void PutTalkLabel(const char* label);
// As at start (tests between cases).
void ResetTalkState();
