// The commander level-up notice of the map-clear report: the commander's portrait and name,
// the new level, the special skills reached so far in two columns, and the description of the
// skill under the mouse; an OK button closes it.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

// Runs the notice (template 150) for the corps over the owner; answers 0.
int ShowCommanderLevelUp(win::Hwnd owner, int corps);
intptr_t LevelUpDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
// Composes the notice for the corps into the picture: portrait, name, level, skills, OK button.
void DrawLevelUpContent(win::Hwnd window, DibPicture* picture, int corps);
// The hover step: the shown picture becomes the composed one with the skill under the mouse
// marked and its description written below; mouse (-1, -1) marks the skill of the corps' level.
// A point over no skill slot changes nothing.
void DrawSkillDescription(win::Hwnd window, DibPicture* shown, DibPicture* composed,
                          win::Point mouse, int corps);
// The OK button in state 0 normal, 1 pressed, 2 the third look.
void DrawLevelUpButton(DibPicture* shown, int state);

// The ten skill slots: even ones in the left column, odd ones in the right, 16 pixels a row.
win::Rect LevelUpSkillSlot(int i);
// Where the OK button answers the mouse (inclusive).
constexpr int kLevelUpOkLeft = 380, kLevelUpOkTop = 236, kLevelUpOkRight = 496,
              kLevelUpOkBottom = 250;
