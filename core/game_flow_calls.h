// The entry points of the game flow and of the frame's menu bar live in the shell, above every
// area, yet the campaign screens, the system menu and the map call them: the campaign starts an
// operation from a stage, the system menu saves and loads games, the background window redraws
// the menu bar once an operation begins, the map's deployment asks where a corps may deploy and
// the map shows the frame's test menu. A seam (core/seam.h): the shell installs the table when
// the frame is made; the screens below it call through the table. Before that, and again once
// the game has ended, every entry answers 0 and does nothing.
#pragma once

#include <cstdint>

#include "core/seam.h"
#include "platform/win/win_types.h"

struct ShellCalls {
  int (*StartOperationFromStage)(int stage_index) = [](int) { return 0; };
  int (*LoadSavedGame)() = [] { return 0; };
  int (*OverwriteSave)() = [] { return 0; };
  void (*RefreshFrameMenuBar)() = [] {};
  // The map's deployment asks whether a waiting troop of the corps could stand next to the hex.
  bool (*CanCorpsDeployAround)(int country, int corps, uint16_t hex) = [](int, int, uint16_t) {
    return false;
  };
  // The map's developer menu is the first sub-menu of the test menu the frame loaded.
  win::Hmenu (*GetTestSubMenu)() = []() -> win::Hmenu { return nullptr; };
  // The developer's switch window over the owner (the top menu's hidden corner opens it).
  int (*ShowDebugWindow)(win::Hwnd owner) = [](win::Hwnd) { return 0; };
};

// The table in force (its entries are never null).
inline const ShellCalls& GetShellCalls() { return SeamCalls<ShellCalls>(); }
