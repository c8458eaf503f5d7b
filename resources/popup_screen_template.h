// The dialog template of the picture screens that size themselves to their background (the
// title, the corps choice of a deployment, the sides of a multi-country operation): an empty
// borderless pop-up.
#pragma once

constexpr int IDD_POPUP_SCREEN = 152;

// Puts the template into the resource store.
void RegisterPopupScreenTemplate();
// Registers it when the store does not hold it yet (screens opened before the resources were
// registered, as in tests).
void EnsurePopupScreenTemplate();
