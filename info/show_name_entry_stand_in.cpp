// Stand-in until the information-window launchers land: the name entry opened as they open it.
#include <cstdint>

#include "info/launcher_services.h"
#include "ui/name_entry_dialog.h"

void ShowNameEntry(win::Hwnd parent, int mode, const char* text) {
  SetNameEntryText(text, static_cast<int16_t>(mode));
  OpenNameEntryDialog(parent);
}
