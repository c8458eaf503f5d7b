// What the tests read of realfight/battle_report that the game itself never asks for.
#pragma once

#include "realfight/battle_report.h"

win::Hwnd GetBattleReportWindow();
int GetBattleReportLosses(int side);
