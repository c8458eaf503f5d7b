// Small helpers of the list windows: their font, window geometry in one call, plain buttons.
#pragma once

#include "platform/gdi/gdi_types.h"
#include "platform/win/win.h"

// A fixed-pitch font of the height with the Shift-JIS character set; face 1 "ＭＳ Ｐ明朝", 2 "ＭＳ
// ゴシック", any other "ＭＳ Ｐゴシック"; weight 700 when bold is 1. When it cannot be made (and
// the face is not 0) the shared UI font of that height is taken instead.
gdi::Hfont CreateListFont(win::Hwnd window, int height, int face, int bold, int italic);
// The rows a list control shows: its window height divided by its item height.
int VisibleListRows(win::Hwnd list);
// Draws the text at (x, y) and, when bold is not 0, once more at (x - 1, y).
void DrawTextBold(gdi::Hdc dc, int x, int y, const char* text, int bold);
// A visible tab-stop BUTTON child: a push button showing the text, or an owner-drawn one with an
// empty title when there is no text.
win::Hwnd CreatePlainButton(win::Hwnd parent, int id, int x, int y, int width, int height,
                            const char* text);
// The sizes of the window rectangle and of the client rectangle (each output optional).
void GetWindowSize(win::Hwnd window, int* width, int* height);
void GetClientSize(win::Hwnd window, int* width, int* height);
// x, y, width and height of a paint structure's invalid rectangle.
void PaintRectToXYWH(const win::PaintStruct& paint, int* x, int* y, int* width, int* height);
// Convert a point (a missing coordinate counts as 0); 0 when the conversion fails.
int ScreenToClientXY(win::Hwnd window, int* x, int* y);
int ClientToScreenXY(win::Hwnd window, int* x, int* y);
// Moves the window to (x, y) of its parent, keeping its size, without repainting.
void MoveWindowTo(win::Hwnd window, int x, int y);
// Enables or disables a child.
void EnableDlgItem(win::Hwnd parent, int id, bool enable);
