// The battle scene of an attack: a modal, topmost, borderless 600 x 400 dialog centred on the
// desktop that hosts the viewer, turns the combat record into the two sides, plays the battle
// and ends when the viewer has closed or the user clicks.
#pragma once

#include "platform/win/win_types.h"
#include "realfight/battle_side.h"
#include "resources/viewer_templates.h"

class CombatRecord;

// 0 when there is no frame or it is minimised (nothing shown), else 1 after the scene has ended;
// the defender acts first for ambush fire (kind 5).
int ShowBattleScene(win::Hwnd owner, CombatRecord* record, int kind);
// Both sides of the record and the battle started (the dialog ends when they cannot be filled
// or the viewer does not open: nobody may be there to click it).
void SetupBattleScene(win::Hwnd dialog, CombatRecord* record);
// The demonstration fight of a dialog opened without a record: the weapon against a random one.
int FillRandomBattleSide(int weapon, BattleSide* side);
void StartDemoBattle(win::Hwnd dialog, int weapon);
intptr_t BattleSceneDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
