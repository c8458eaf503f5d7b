// The technology grid of the modification screens: the acquired modification technologies of
// one unit class as 32 x 32 part icons, six to a row and seven rows, with the details of the one
// under the cursor frame. The modification tab and its technology dialog both show it and share
// its state: the entries, the drawn grid kept in a backup picture, and the pictures it is drawn
// into (those of the screen on show).
#pragma once

#include "platform/win/win_types.h"

class DibPicture;

constexpr int kTechGridPositions = 42;  // 6 columns by 7 rows
constexpr int kTechGridColumns = 6;
constexpr int kTechGridX = 36;
constexpr int kTechGridY = 100;
constexpr int kTechGridPitch = 36;
constexpr int kTechGridWidth = 212;  // the area restored and backed up
constexpr int kTechGridHeight = 252;
constexpr int kTechIconSize = 32;
constexpr int kTechNone = -1;

// The icon origin of grid position i.
win::Point TechGridCell(int i);

// The pictures the grid is drawn into (the working one) and restored from (the background).
void SetTechGridPictures(DibPicture* background, DibPicture* working);
DibPicture* GetTechGridWorking();
// The blank 212 x 252 picture that keeps the drawn grid; made on the window when missing.
DibPicture* GetTechGridBackup();
void CreateTechGridBackup(win::Hwnd window);
void FreeTechGridBackup();

// Draws the grid of unit class `unit_class`: the acquired technologies of the class at the first
// positions, a blank place for each one not acquired yet, the empty-cell sprite after them (with
// debug switch 1 every technology of the class at its own position). At most 42 positions.
void DrawTechGridOfClass(win::Hwnd window, int unit_class);
// The same for the unit class selected in the weapon list.
void DrawTechGrid(win::Hwnd window);
// The name, effects, price addition and level of the technology at grid position p.
void DrawTechDetails(win::Hwnd window, int position);
// The cursor frame and the details of the grid position under the mouse (client coordinates
// packed as in the mouse messages) when it holds a technology and is not framed already.
void HoverTechGrid(win::Hwnd window, win::LParam mouse);
// The grid position whose hover rectangle (32 x 32 from the icon origin) holds (x, y), below the
// grid count; -1 when none.
int TechGridHoverAt(int x, int y);
// The same with the press rectangle, one pixel narrower and lower (31 x 31).
int TechGridPressAt(int x, int y);

// The positions the last drawing took, and the technology of position i (-1 none).
int GetTechGridCount();
int GetTechGridEntry(int i);
// The last position framed by the hover, -1 none; forgotten when a screen opens.
void ForgetTechGridHover();

// The weapon pressed in the tab's list, for the technology dialog.
void SetModificationWeapon(int weapon);
int GetModificationWeapon();

// An empty grid, no pictures and no backup, as at start (tests between cases).
void ResetTechGrid();
