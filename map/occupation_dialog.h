// The announcement of a capture: a small modal picture box with the previous owner's and the
// building's names, a picture (or, with the occupation movie option, a movie) of the building
// type between two animated strips, and the capture sound. A click closes it, so do the end of
// the movie and, for a still picture, two seconds.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win/win_types.h"

constexpr uintptr_t TIMER_OCCUPATION_ANIMATION = 8001;

// Runs the box for the building the country took; 1 when it has closed.
int ShowOccupation(win::Hwnd owner, int country, int building);
intptr_t OccupationDialogProc(win::Hwnd box, win::Msg msg, win::WParam wp, win::LParam lp);
// Loads the background and makes the back picture of its size; 0 when the background cannot be
// made.
int InitOccupationDialog(win::Hwnd box);
void PaintOccupationDialog(win::Hwnd box);
// Begins composing the box for the parameter (country in the high word, building in the low
// word): the steps that follow (the pieces, the headline, the place and the movie, the box shown
// with the movie or the still picture started) come one a message, each posted by the one
// before, so that the display is pumped between them.
void PrepareOccupationContent(win::Hwnd box, win::LParam param);
// The next step of the preparation, then the one after it posted; 0 when none is left.
int PrepareOccupationStep(win::Hwnd box);
void StartOccupationTimer(win::Hwnd box);
// One tick of the strips' animation while a movie plays.
void OccupationTimerProc(win::Hwnd box, win::Msg msg, uintptr_t id, uint32_t time);

// The movie and the still picture's number of a building kind (kinds 4 to 7 are ports).
const char* OccupationMovieName(int kind);
int OccupationPictureNumber(int kind);
// The headline of the capture: one line, or the first of two with "を占領" on the second (then
// `second` is set to it, else to "").
std::string OccupationHeadline(int building, const char** second);
