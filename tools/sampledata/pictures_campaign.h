// The pictures of the campaign flow in the sample set: the stage backgrounds of BkWindow, the
// start screen with its sprite sheet, the exercise screen, and the top menu with its intro, its
// button sheets and its closing animations; the talk screens' frame, badges, stipples, mesh and
// next button; the talking faces (portraits, their opening frames, eyes and mouths), the skill
// mark and the detail mark. Places and sizes are the ones the screens read.
#pragma once

#include <string>

namespace sample_campaign {

// The start screen's sheet "kaisi_bt.mbm".
inline constexpr int kStartSheetWidth = 280, kStartSheetHeight = 203;
inline constexpr int kStartFrameSize = 128;        // at (0, 0), key 0 inside
inline constexpr int kStartMarkX[2] = {132, 172};  // the mark's two looks
inline constexpr int kStartMarkY[2] = {0, 40};     // right half, left half
inline constexpr int kStartMarkSize = 40;
inline constexpr int kStartPlateY = 132;  // the start plate, 280 x 71
inline constexpr int kStartPlateWidth = 280, kStartPlateHeight = 71;

// The top menu's buttons: three of 236 x 44 at these places, the title button of 200 x 84.
inline constexpr int kMenuButtonX[3] = {28, 44, 60};
inline constexpr int kMenuButtonY[3] = {24, 72, 120};
inline constexpr int kMenuButtonWidth = 236, kMenuButtonHeight = 44;
inline constexpr int kTitleButtonX = 440, kTitleButtonY = 396;
inline constexpr int kTitleButtonWidth = 200, kTitleButtonHeight = 84;
// The credits read the top-left card of "Op0_0.bmp".
inline constexpr int kCreditsCardWidth = 300, kCreditsCardHeight = 120;

// The faces of the talks: portraits, eyes and mouths of faces 1 to 60 (faces 50 to 56 borrow
// some of them).
inline constexpr int kTalkPictureFaces = 60;

}  // namespace sample_campaign

// Writes the pictures under `folder` (the program folder); false after printing why.
bool GenerateCampaignPictures(const std::string& folder);
bool GenerateTalkPictures(const std::string& folder);
