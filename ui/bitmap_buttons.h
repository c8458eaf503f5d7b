// Bitmap buttons: real owner-drawn push buttons of the picture dialogs (so the keyboard and the
// dialog manager work as usual), drawn from sprite sheets: a normal sheet, a pressed sheet and,
// for the large buttons 9 and above, a focus sheet. A button's number 0 to 14 is at once its
// control id (WM_COMMAND reports it) and its row of the sheet table. A dialog's sheets are loaded
// with its first button and freed when it is destroyed.
//
// A dialog creates its buttons on WM_INITDIALOG, answers WM_DRAWITEM with DrawBitmapButton and
// calls ReleaseBitmapButtons on WM_DESTROY.
#pragma once

#include <cstdint>

#include "platform/win/dialog.h"
#include "platform/win/win_types.h"

class DibPicture;

constexpr int BITMAP_BUTTON_ID_COUNT = 15;    // ids 0 to 14
constexpr int BITMAP_BUTTON_SLOT_COUNT = 20;  // live buttons at once
constexpr int BITMAP_BUTTON_IMAGE_COUNT = 5;  // dialogs with buttons at once
constexpr int BITMAP_BUTTON_FIRST_LARGE = 9;  // ids from here on have a focus look

// One row of the sheet table: the button's rectangle in its sheets and which sheets (1: the
// "op1_bt%d.bmp" files, 2: the "op2_bt%d.bmp" files).
struct BitmapButtonSpec {
  int x, y, width, height;
  int sheets;
};
// The row of id 0 to 14 (id 14 is 0 x 0 and never drawn); null for any other id.
const BitmapButtonSpec* GetBitmapButtonSpec(int id);
// The sheet file of an id's pattern: number 1 normal, 2 pressed, 4 focus ("op2_bt4.bmp").
void BitmapButtonSheetName(int id, int number, char* out, int out_size);

// The sheets of one dialog.
struct BitmapButtonImages {
  win::Hwnd owner = nullptr;
  DibPicture* normal = nullptr;
  DibPicture* pressed = nullptr;
  DibPicture* focus = nullptr;
};

// One live button.
struct BitmapButtonSlot {
  win::Hwnd owner = nullptr;
  win::Hwnd button = nullptr;
  int id = 0;
  uint16_t slot = 0;
  win::Rect rect;  // in the owner's client area
};

// Creates button `id` in `owner` at (x, y) with the size of its table row and records it:
// answers its slot number, 1 to 20. 0 (and nothing made) for a null owner, an id outside 0 to
// 14, a 21st live button, a 6th dialog with buttons, or a button window that cannot be made.
int CreateBitmapButton(win::Hwnd owner, int id, int x, int y);
// Loads the owner's sheets unless it has them already (its first button's pattern serves all
// its buttons): 1 when the owner has an entry afterwards, 0 when all five entries are taken.
int LoadBitmapButtonImages(win::Hwnd owner, int id);
// The owner's WM_DRAWITEM: the pressed look while selected, the focus look of a large button
// gaining the focus, else the normal look. 1 when drawn; 0 for other controls, id 14, a focus
// change of a small button, or an owner without sheets.
int DrawBitmapButton(win::Hwnd owner, const win::DrawItemStruct* item);
// The focus look of a large button: its normal look with the focus overlay on top.
void DrawBitmapButtonFocus(gdi::Hdc dc, BitmapButtonImages* entry, int id, const win::Rect& item);
// The button window of the first live button with that id, or null.
win::Hwnd FindBitmapButton(int id);
// Forgets the owner's buttons and frees its sheets.
void ReleaseBitmapButtons(win::Hwnd owner);

// For tests: the owner's sheet entry (null when it has none) and the live buttons counted.
BitmapButtonImages* FindBitmapButtonImages(win::Hwnd owner);
