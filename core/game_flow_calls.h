// The entry points of the game flow and of the frame's menu bar live in the shell, above every
// area, yet the campaign screens, the system menu and the map call them: the campaign starts an
// operation from a stage, the system menu saves and loads games, the background window redraws
// the menu bar once an operation begins. The shell fills in this table when the frame is made;
// the screens below it call through the table. Before that, every entry answers 0 and does
// nothing.
#pragma once

struct ShellCalls {
  int (*StartOperationFromStage)(int stage_index);
  int (*LoadSavedGame)();
  int (*OverwriteSave)();
  void (*RefreshFrameMenuBar)();
};

// The table (entries are never null).
const ShellCalls& GetShellCalls();
// Takes the shell's entry points (a null entry keeps the harmless default).
void SetShellCalls(const ShellCalls& calls);
