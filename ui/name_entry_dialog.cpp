#include "ui/name_entry_dialog.h"

#include <cstring>

namespace {
char g_name_text[64];
int g_name_mode = 0;
}  // namespace

void SetNameEntryText(const char* text, int mode) {
  size_t n = text ? std::strlen(text) : 0;
  if (n > sizeof(g_name_text) - 1) n = sizeof(g_name_text) - 1;
  if (n) std::memmove(g_name_text, text, n);
  g_name_text[n] = '\0';
  g_name_mode = mode;
}

int GetNameEntryMode() { return g_name_mode; }

const char* GetEnteredName() { return g_name_mode ? g_name_text : nullptr; }

// Stand-in until the dialog lands: answers as if OK was pressed on the initial text.
int OpenNameEntryDialog(win::Hwnd) { return 1; }

const char* AskArmyName(win::Hwnd owner, const char* default_name) {
  SetNameEntryText(default_name, 2);
  OpenNameEntryDialog(owner);
  return GetEnteredName();
}
