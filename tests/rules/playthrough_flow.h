// The game flow of a campaign for the tests that play the sample set by the rules: the flow's
// own entry points (shell/game_flow.h) with the sortie the headquarters screens would choose.
// No frame is open, so the flow's windows are not made; everything it does to the game-data
// blocks is the real flow's.
#pragma once

#include "campaign/commanders/sortie_commanders.h"
#include "core/window_registry.h"
#include "model/country.h"
#include "platform/win/win.h"
#include "shell/game_flow.h"

namespace playthrough {

inline Country CountryRow(int c) {
  Country country;
  country.Attach(c);
  return country;
}

// A new campaign from the base data and the exercise map.
inline int StartNewGame() { return ::StartNewGame(PeekFrameWindow()); }

// The operation of a stage with the corps of the sortie slots (255 for none), as the
// headquarters screens start it.
inline int StartOperationFromStage(int stage_index, const int (&sortie)[3]) {
  for (int s = 0; s < 3; ++s) SetSortieCommander(s, sortie[s]);
  return ::StartOperationFromStage(stage_index);
}

// After a won operation and its report: 1 while the campaign goes on. The headquarters screens
// it posts are not walked here: the flow window goes, as the start of the next operation closes it.
inline int StartNextOperation() {
  const int result = ::StartNextOperation(PeekFrameWindow());
  if (win::Hwnd bk = GetBkWindow()) win::DestroyWindow(bk);
  return result;
}

}  // namespace playthrough
