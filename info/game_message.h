// The face message box: a text with a commander's face (or the operation advisor's, -1).
#pragma once

#include <string>
#include <vector>

#include "platform/win/win_types.h"

int ShowGameMessage(win::Hwnd owner, int commander, const char* text);

// Stand-in record until the box lands: the texts shown so far, in order.
const std::vector<std::string>& GetGameMessageTexts();
void ClearGameMessageTexts();
