// The window classes of the campaign screens.
#pragma once

// Each registers its class (IventClass, EndWindow of the ending, ChildWindow of the map-clear
// report) and answers the class atom, 0 on failure.
int RegisterIventClass();
int RegisterEndWindowClass();
int RegisterChildWindowClass();
