// What the picture boxes share beyond the screens' pictures (ui/screen_pictures.h): the size of a
// box without background, taking back a rectangle, and the question boxes' pictures.
#pragma once

#include <memory>

#include "platform/win/win_types.h"

class DibPicture;

// The box's size as its template gives it (its client area), for a box without background.
win::Size TemplateSizeOf(win::Hwnd box);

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
