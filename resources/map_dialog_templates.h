// The resources of the dialogs around the map: the empty picture templates of the battle weapon
// choice, the deployment screens, the HQ display settings and the special orders, and the two
// advice texts of the comment window.
#pragma once

#include "resources/info_resources.h"
#include "resources/title_report_templates.h"

// The battle weapon-selection dialog (resized to "battl.mbm").
constexpr int IDD_BATTLE_WEAPON = 150;
// The pop-up screens of the deployment (the corps choice and the troop grid) use the empty
// pop-up IDD_POPUP_SCREEN (152) of the title.
// The HQ map display settings take the information windows' picture notice
// (IDD_PICTURE_NOTICE, 181).
// The special orders of the commanders.
constexpr int IDD_SPECIAL_ORDERS = 652;

// The comment window's advice on a deployable hex and on a hex where the troop is supplied.
constexpr int IDS_DEPLOYABLE_HEX = 1;
constexpr int IDS_SUPPLY_HEX = 3;

// Puts the four templates and the two texts into the resource store.
void RegisterMapDialogResources();
// Registers them when the store does not hold them yet (dialogs opened before the resources
// were registered, as in tests).
void EnsureMapDialogResources();
