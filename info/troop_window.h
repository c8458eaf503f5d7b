// The troop information window.
#pragma once

// True while a button of the troop information window is drawn pressed.
int IsTroopWindowButtonPressed();
