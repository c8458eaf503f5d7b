// The credit cards of the switch window's hidden roll: the lines of card 0 to 6 drawn onto a
// card picture, and each step's wipe.
#pragma once

#include "platform/win/win_types.h"

class DibPicture;

// Draws card `card` (0 to 6) of invented staff lines onto the picture (300 x 120).
void DrawCreditsCard(win::Hwnd window, DibPicture* card, int card_number);
// Starts the wipe of step `step` (0 to 7) from the card into the back buffer of the window.
void StartCreditsWipe(win::Hwnd window, DibPicture* back, DibPicture* card, int step);
// The number of lines of a card (tests).
int CreditsCardLineCount(int card_number);
