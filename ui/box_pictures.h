// What the picture boxes share: their pictures from the data folder, the blank drawing surface,
// and copying a picture to the box.
#pragma once

#include <memory>

#include "platform/win/win_types.h"

class DibPicture;

// A picture of the data folder ("Err.mbm" ...): empty (no pixels) when it cannot be read.
std::unique_ptr<DibPicture> LoadBoxPicture(const char* name);
// A blank picture of the size with the game colours; null when its surface cannot be made.
std::unique_ptr<DibPicture> MakeBoxSurface(win::Hwnd box, int width, int height);
// The box's size as its template gives it (its client area), for a box without background.
win::Size TemplateSizeOf(win::Hwnd box);

// WM_PAINT of a picture box: the update rectangle of the picture to the same place of the box,
// with the game palette. Validates the box even without a picture.
void PaintBoxFromPicture(win::Hwnd box, DibPicture* picture);
// The whole picture to the box's client area at (0, 0), with the game palette.
void CopyPictureToBox(win::Hwnd box, DibPicture* picture);
// Copies the rectangle of `from` over the same place of `to` pixel for pixel (no key); where
// `from` has no pixels the rectangle becomes colour 0.
void RestorePictureRect(DibPicture* to, DibPicture* from, const win::Rect& rect);

// A question box drawn on a blank surface over its background, with OK (button 1) and Cancel
// (button 2) in the band under its text: the confirmation and the name entry.
struct QuestionBoxPictures {
  std::unique_ptr<DibPicture> background;
  std::unique_ptr<DibPicture> surface;
};
constexpr int kQuestionOkX = 176;
constexpr int kQuestionCancelX = 248;
constexpr int kQuestionButtonY = 76;
// Loads the background of the data folder, makes the surface of its size (of the box's template
// size when the background is missing), creates both buttons, sizes the box and copies the
// background onto the surface: false when there is nothing to draw on.
bool InitQuestionBox(win::Hwnd box, const char* background, QuestionBoxPictures* p);
// The messages both boxes answer alike: WM_DRAWITEM (the buttons), WM_PAINT (the surface) and
// WM_DESTROY (buttons and pictures freed). True when the message was one of them.
bool QuestionBoxMessage(win::Hwnd box, QuestionBoxPictures* p, win::Msg msg, win::LParam lp);
