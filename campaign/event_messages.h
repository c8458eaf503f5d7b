// The event message table shared by the talk dialogs: the messages of one event run, one after
// the other, up to the entry that carries the end-of-talk flag.
#pragma once

#include <cstdint>

constexpr int kEventMessageCount = 90;

struct EventMessage {
  uint8_t speaker;  // corps, 255 none
  uint8_t mode1;
  uint8_t mode2;
  uint8_t end_of_talk;  // 1 on the entry after the last message
  uint16_t picture;
  char label[32];  // "［%s］" with the speaker corps' commander's name
  char text[260];
};

// Zeroes the whole table.
void ClearEventMessages();
// Fills entry `position` (0 to 89; others are ignored). The text is cut to 259 bytes at a
// character boundary.
void AddEventMessage(int speaker, int mode1, int picture, int mode2, int position, int end_flag,
                     const char* text);
// Entry 0 to 89, null for another position.
const EventMessage* GetEventMessage(int position);
