// Asking the drawn menu bar of the frame to take the game's state again: the screens call it
// when the turn or the computer's turn may have changed which titles are disabled.
#pragma once

// When the bar exists, sends it WM_DISPLAYCHANGE (it lays itself out again) and repaints it at
// once.
void RefreshFrameMenuBar();
