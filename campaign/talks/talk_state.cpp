#include "campaign/talks/talk_state.h"

#include <cstring>

#include "core/state_resets.h"
#include "platform/cp932.h"

namespace {
TalkState g_talk;
}  // namespace

TalkState& GetTalkState() { return g_talk; }

void ClearTalkLines() { std::memset(g_talk.lines, 0, sizeof g_talk.lines); }

void PutTalkCharacter(int text_row, int column, const char* character, int length) {
  // The typewriter may lay a long text out into five rows; the panel has three.
  const int row = text_row + 1;
  if (row < 1 || row >= kTalkLineRows || column < 0 || length <= 0 || character == nullptr) return;
  if (column + length > kTalkLineBytes - 1) return;  // the row keeps its terminator
  std::memcpy(g_talk.lines[row] + column, character, static_cast<size_t>(length));
}

void PutTalkLabel(const char* label) {
  std::memset(g_talk.lines[0], 0, kTalkLineBytes);
  if (label == nullptr) return;
  const std::string_view text(label, strnlen(label, kTalkLineBytes));
  std::memcpy(g_talk.lines[0], label, plat::Cp932CutLength(text, kTalkLineBytes - 1));
}

void ResetTalkState() { g_talk = TalkState{}; }

namespace {
const StateReset kCampaignTalksTalkStateReset(ResetStage::kAreas, ResetTalkState);
}  // namespace
