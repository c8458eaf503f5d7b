// The developer test menu (menu resource 140): the frame loads it at its creation and destroys
// it at its close; the map tracks its first sub-menu "テスト" on a hidden Shift-click.
#pragma once

#include "platform/win/win_types.h"

// Remembers the loaded test menu (null forgets it); its first sub-menu is then handed out.
void SetTestMenu(win::Hmenu menu);
win::Hmenu GetTestMenu();
// The first sub-menu of the test menu; null while none is loaded.
win::Hmenu GetTestSubMenu();
