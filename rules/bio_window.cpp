#include "rules/bio_window.h"

#include "platform/win/win.h"
#include "shell/window_classes.h"

// Stand-in until the biorhythm window's drawing land: the class with the default handling only.
int RegisterBioClass() { return RegisterGameClass("BioClass", win::DefWindowProc); }

