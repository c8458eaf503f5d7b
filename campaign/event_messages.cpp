/*
 * Keeps one fixed table of talk entries that callers fill by position and read back through
 * pointers into it, so a later write to a position shows through a pointer already handed out.
 */
#include "campaign/event_messages.h"

#include <cstdio>
#include <cstring>

#include "model/commander.h"
#include "model/corps.h"

namespace {
EventMessage g_table[kEventMessageCount];

// The length of the first `limit` bytes of the text, not ending inside a double-byte character.
size_t CutAtCharacter(const char* text, size_t limit) {
  size_t i = 0;
  while (text[i] && i < limit) {
    const auto c = static_cast<uint8_t>(text[i]);
    const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    if (lead) {
      // With limit 259 and a lead byte at index 258, 258 + 2 exceeds the limit and the cut falls
      // at 258, before the character.
      if (i + 2 > limit || !text[i + 1]) break;
      i += 2;
    } else {
      ++i;
    }
  }
  return i;
}
}  // namespace

void ClearEventMessages() { std::memset(g_table, 0, sizeof g_table); }

void AddEventMessage(int speaker, int mode1, int picture, int mode2, int position, int end_flag,
                     const char* text) {
  if (position < 0 || position >= kEventMessageCount) return;
  EventMessage& m = g_table[position];
  std::memset(&m, 0, sizeof m);
  m.speaker = static_cast<uint8_t>(speaker);
  m.mode1 = static_cast<uint8_t>(mode1);
  m.mode2 = static_cast<uint8_t>(mode2);
  m.end_of_talk = static_cast<uint8_t>(end_flag);
  m.picture = static_cast<uint16_t>(picture);
  if (speaker != 255) {
    Corps corps;
    Commander commander;
    // If either Attach fails, the label stays empty.
    if (corps.Attach(speaker) && commander.Attach(corps.GetCommander())) {
      std::snprintf(m.label, sizeof m.label, "［%s］", commander.GetName());
    }
  }
  // At most 259 bytes are copied into the zeroed entry, so the text keeps its terminating zero.
  if (text) std::memcpy(m.text, text, CutAtCharacter(text, sizeof m.text - 1));
}

const EventMessage* GetEventMessage(int position) {
  if (position < 0 || position >= kEventMessageCount) return nullptr;
  return &g_table[position];
}
