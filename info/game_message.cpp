#include "info/game_message.h"

#include "core/stand_in_log.h"

namespace {
std::vector<std::string> g_texts;
}

// Stand-in until the face message box lands: records the call and its text and answers OK.
int ShowGameMessage(win::Hwnd /*owner*/, int commander, const char* text) {
  RecordStandInCall("ShowGameMessage", commander);
  g_texts.emplace_back(text ? text : "");
  return 1;
}

const std::vector<std::string>& GetGameMessageTexts() { return g_texts; }
void ClearGameMessageTexts() { g_texts.clear(); }
