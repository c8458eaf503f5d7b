#include "info/troop_window.h"

// Stand-in until the troop information window lands: it has no pressed button.
int IsTroopWindowButtonPressed() { return 0; }
