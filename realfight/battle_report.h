// The battle report: a picture window titled "戦闘報告" just above the viewer while a battle of
// a combat record is shown. It names both troops with their level, unit class and corps, shows
// their pictures and one icon per machine, adds a loss mark each time a machine of a side
// explodes in the scene, and shades the half of the side that is not acting.
#pragma once

#include "platform/win/win_types.h"

class CombatRecord;

constexpr int kBattleReportBackground = 188;
constexpr int kBattleReportStipple = 3901;

// Creates the window (owned by the viewer window) for a record; x or y negative centres it.
// Nothing without a record.
void OpenBattleReport(win::Hwnd viewer, int x, int y, CombatRecord* record, int unused1,
                      int unused2, int active_half);
// Recomposes the whole picture for the half (0 first, 1 second, -1 no shading) and repaints it.
void DrawBattleReport(int active_half);
// The next loss mark of a side (0 attacker, 1 defender), never more than its machines.
void AddBattleReportLoss(int side);
void CloseBattleReport();
int RegisterBattleReportClass(win::Hinstance instance);
// For tests: the window (null when closed) and the marks of a side.
void ResetBattleReport();
