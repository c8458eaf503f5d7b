// The developer's strategic evaluation viewer of an operation.
#pragma once

#include "platform/win/win_types.h"

// Creates the viewer (hidden until toggled) and remembers it.
void OpenStrategyMapWindow(win::Hwnd owner);
// Hides the viewer when visible, shows it otherwise; nothing when it does not exist.
void ToggleStrategyMapWindow();
// Destroys the viewer when it was created.
void CloseStrategyMapWindow();
