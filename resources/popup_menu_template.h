// The dialog template of the picture pop-up menus: an empty borderless pop-up that the menu's
// procedure sizes to its items.
#pragma once

constexpr int IDD_POPUP_MENU = 650;

// Puts the template into the resource store.
void RegisterPopupMenuTemplate();
// Registers it when the store does not hold it yet (menus opened before the resources were
// registered, as in tests).
void EnsurePopupMenuTemplate();
