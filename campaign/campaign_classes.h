// The window classes of the campaign screens.
#pragma once

int RegisterIventClass();
int RegisterEndWindowClass();
int RegisterChildWindowClass();
