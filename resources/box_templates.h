// The dialog templates of the game's own boxes: each an empty borderless pop-up that its dialog
// procedure sizes to its background picture.
#pragma once

// The message box (background "Err.mbm").
constexpr int IDD_MESSAGE_BOX = 161;
// The picture box of the confirmation, the name entry, the system menu and the other picture
// dialogs.
constexpr int IDD_PICTURE_BOX = 535;
// The combat result box (its size comes from its background picture).
constexpr int IDD_COMBAT_RESULT = 649;

// The size the templates give a box whose background picture is missing, in pixels.
constexpr int kBoxTemplateWidth = 321;
constexpr int kBoxTemplateHeight = 120;

// Puts both templates into the resource store.
void RegisterBoxTemplates();
// Registers them when the store does not hold them yet (boxes opened before the resources
// were registered, as in tests).
void EnsureBoxTemplates();
// The combat result box's template: a visible pop-up with the dialog font.
void RegisterCombatResultTemplate();
