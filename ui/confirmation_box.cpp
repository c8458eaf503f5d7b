#include "ui/confirmation_box.h"

#include "model/game_image.h"

namespace {
ConfirmationText* g_text = nullptr;
int g_answer = 1;
int g_shown = 0;
}  // namespace

void SetConfirmation(ConfirmationText* text) {
  g_text = text;
  if (text) {
    GameImage image;
    text->face = image.GetAdvisorCorps();
  }
}

ConfirmationText* GetConfirmation() { return g_text; }

// Stand-in until the confirmation box lands: answers the set answer without showing a box.
int RunConfirmationBox(win::Hwnd /*owner*/) {
  ++g_shown;
  return g_answer;
}

void SetConfirmationAnswer(int answer) { g_answer = answer ? 1 : 0; }
int GetConfirmationBoxCount() { return g_shown; }

void ResetConfirmationBox() {
  g_text = nullptr;
  g_answer = 1;
  g_shown = 0;
}
