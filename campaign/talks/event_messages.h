// The event message table shared by the talk dialogs: the lines of one talk, one record each,
// shown one after the other up to the record that carries the end flag.
#pragma once

#include <cstdint>

constexpr int kEventMessageCount = 90;

// Kinds of a line: a guide line of the section menu, a talk during an operation, a talk at the
// headquarters (its portrait comes in at once, without the opening animation).
constexpr int TALK_KIND_GUIDE = 0;
constexpr int TALK_KIND_OPERATION = 1;
constexpr int TALK_KIND_HEADQUARTERS = 2;

struct EventMessage {
  uint8_t speaker;  // corps whose commander speaks, 255 nobody (no portrait, no label)
  uint8_t kind;     // TALK_KIND_*: the badge, and whether the portrait opens animated
  uint8_t shade;    // non-zero: the picture area behind the portrait is stippled
  uint8_t end;      // 1: this record ends the talk and is never shown
  uint16_t voice;   // voice played when the page starts, 0 none
  char label[32];   // "［%s］" with the speaker's commander's name
  char text[260];   // CR LF breaks the line
};

// Zeroes the whole table.
void ClearEventMessages();
// Fills record `index` (0 to 89; others are ignored). The text is cut to 259 bytes at a
// character boundary. The label gets the name of the speaker corps' commander when the corps
// has one, else it stays empty.
void AddEventMessage(int speaker, int kind, int voice, int shade, int index, int end,
                     const char* text);
// Record 0 to 89, null for another index.
const EventMessage* GetEventMessage(int index);

// What the section menu reads of its guide lines. An index outside the table gives speaker 255,
// kind 0 and empty texts.
const char* GetEventMessageLabel(int index);
const char* GetEventMessageText(int index);
int GetEventMessageSpeaker(int index);
int GetEventMessageKind(int index);
