// What the commander deployment screen and the HQ site screen share: the pool of sortie
// commanders not placed yet, the two rows of portraits, the confirm and cancel buttons and the
// pictures both screens keep.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/win/win_types.h"

class DibPicture;

// The sortie commanders not handed out yet: position i belongs to sortie slot i, and a
// commander taken out leaves 255 there and comes back to the same place.
struct CommanderPool {
  uint8_t pool[3] = {255, 255, 255};
  uint8_t slots[3] = {255, 255, 255};  // the sortie slots as the screen opened

  // Both from the sortie slots.
  void Fill();
  // The corps at pool position i, now taken out (255 when it holds none).
  int Take(int i);
  // The corps back at the position of its sortie slot; false when it had none.
  bool Return(int corps);
};

// The portrait rows: pool position i at (50 + 92 i, 90), lower slot k at (50 + 92 k, 252).
constexpr int kPoolRowY = 90;
constexpr int kLowerRowY = 252;
int PortraitX(int i);
// The position 0 to 2 whose portrait in the row at `row_y` holds the point, else -1.
int PortraitAt(win::Point p, int row_y);
// Where the buttons answer the mouse: confirm 340 to 404 by 264 to 308, cancel 340 to 404 by
// 309 to 352 (both edges taken).
bool OnConfirmButton(win::Point p);
bool OnCancelButton(win::Point p);

// The two buttons in their looks (0 normal, 1 pressed, any other inactive): confirm at
// (340, 264), cancel at (340, 308).
void DrawDeployButtons(win::Hwnd window, DibPicture* picture, int confirm_look, int cancel_look);

// The confirm and cancel buttons' pressed flags.
struct PoolButtons {
  bool confirm = false;
  bool cancel = false;
  // A press over a button sets its flag and captures the mouse: 1 for confirm, 0 for cancel,
  // -1 elsewhere.
  int Press(win::Hwnd window, win::Point p);
  // The release clears both flags and lets the mouse go: 1 over a pressed confirm, 0 over a
  // pressed cancel, -1 otherwise.
  int Release(win::Hwnd window, win::Point p);
  // Both buttons in their looks.
  void Draw(win::Hwnd window, DibPicture* picture) const;
};

// The pictures of one screen: its background as loaded and the composition shown.
struct PoolScreenPictures {
  std::unique_ptr<DibPicture> background;
  std::unique_ptr<DibPicture> composed;
};
// What both screens' states hold, and the steps of a picture screen (campaign/picture_screen.h)
// that are the same for both: with nothing to show the screen ends with 0, it shows the
// composition, and when it is destroyed it frees both pictures.
struct PoolScreenState {
  static constexpr bool kIdleWithoutPicture = false;
  PoolScreenPictures pictures;
  PoolButtons buttons;
};
intptr_t NothingToShow(win::Hwnd window, PoolScreenState* s);
DibPicture* ShownPicture(PoolScreenState* s);
void CloseScreen(win::Hwnd window, PoolScreenState* s);
// Loads the background, sizes the window to it (to the controls' 420 x 360 when the picture is
// missing, which is named once) and centres it on the desktop; false when no picture can be made.
bool OpenPoolScreen(win::Hwnd window, const char* background, PoolScreenPictures* pictures);
// The background copied into the composition, with the pool's portraits and the lower row's.
void ComposePortraits(win::Hwnd window, PoolScreenPictures* pictures, const uint8_t (&pool)[3],
                      const uint8_t* lower, int lower_count);
// The composition to the window at once.
void ShowComposition(win::Hwnd window, PoolScreenPictures* pictures);
