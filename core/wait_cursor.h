// The wait cursor shown while the game reads or writes a whole game, and the arrow afterwards.
#pragma once

void ShowWaitCursor();
void ShowArrowCursor();
