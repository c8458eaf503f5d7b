/*
 * Holds the lines of a talk in one fixed table shared by all callers. AddEventMessage fills a
 * record and looks up the speaker's name at that moment, so a later change of commander does not
 * alter the label. The getters only read, and answer an index outside the table with a default.
 */
#include "campaign/talks/event_messages.h"

#include <cstdio>
#include <cstring>

#include "core/state_resets.h"
#include "model/commander.h"
#include "model/corps.h"
#include "platform/cp932.h"

namespace {
EventMessage g_table[kEventMessageCount];
}  // namespace

void ClearEventMessages() { std::memset(g_table, 0, sizeof g_table); }

void AddEventMessage(int speaker, int kind, int voice, int shade, int index, int end,
                     const char* text) {
  if (index < 0 || index >= kEventMessageCount) return;
  EventMessage& m = g_table[index];
  // Zeroing the record first ends the text, of which at most 259 of 260 bytes are copied, and
  // leaves the label empty when no name is found.
  std::memset(&m, 0, sizeof m);
  // The cast keeps the low byte, so a speaker of -1 becomes 255, nobody.
  m.speaker = static_cast<uint8_t>(speaker);
  m.kind = static_cast<uint8_t>(kind);
  m.voice = static_cast<uint16_t>(voice);
  m.shade = static_cast<uint8_t>(shade);
  m.end = static_cast<uint8_t>(end);
  if (m.speaker != 255) {
    Corps corps;
    Commander commander;
    // Each test guards the next: the commander is attached only once the corps is known to have
    // one.
    if (corps.Attach(m.speaker) && corps.GetCommander() != Commander::kNone &&
        commander.Attach(corps.GetCommander())) {
      std::snprintf(m.label, sizeof m.label, "［%s］", commander.GetName());
      // A long name may have been cut inside a character: only whole ones are kept.
      const size_t n =
          plat::Cp932CutLength(std::string_view(m.label, std::strlen(m.label)), sizeof m.label - 1);
      std::memset(m.label + n, 0, sizeof m.label - n);
    }
  }
  if (text) {
    const std::string_view whole(text, strnlen(text, sizeof m.text));
    std::memcpy(m.text, text, plat::Cp932CutLength(whole, sizeof m.text - 1));
  }
}

const EventMessage* GetEventMessage(int index) {
  if (index < 0 || index >= kEventMessageCount) return nullptr;
  return &g_table[index];
}

const char* GetEventMessageLabel(int index) {
  const EventMessage* m = GetEventMessage(index);
  return m ? m->label : "";
}

const char* GetEventMessageText(int index) {
  const EventMessage* m = GetEventMessage(index);
  return m ? m->text : "";
}

int GetEventMessageSpeaker(int index) {
  const EventMessage* m = GetEventMessage(index);
  return m ? m->speaker : 255;
}

int GetEventMessageKind(int index) {
  const EventMessage* m = GetEventMessage(index);
  return m ? m->kind : 0;
}

namespace {
const StateReset kCampaignTalksEventMessagesReset(ResetStage::kAreas, ClearEventMessages);
}  // namespace
