// The drawing routines of the talk screens: the stipple over the picture area, the text panel
// (stippled or meshed) with the page's lines, the kind badge, the next button, and the keyed
// copy of a window's client area between two pictures.
#pragma once

#include "platform/win/win_types.h"

class DibPicture;

// Where the talk screens put their parts (client coordinates of the 640 x 480 screen).
constexpr int kTalkLabelX = 48;
constexpr int kTalkLabelY = 352;
constexpr int kTalkTextY[3] = {380, 404, 428};
constexpr int kTalkTextSize = 18;
constexpr int kTalkBadgeX = 492;
constexpr int kTalkBadgeY = 20;
constexpr int kTalkBadgeWidth = 112;
constexpr int kTalkBadgeHeight = 60;
constexpr int kTalkNextX = 468;
constexpr int kTalkNextY = 456;
constexpr int kTalkNextWidth = 116;
constexpr int kTalkNextHeight = 16;

// Copies the window's client rectangle of `source` into `destination` at the same place,
// leaving out palette index 0.
void BlitClientAreaKeyed(win::Hwnd window, DibPicture* source, DibPicture* destination);
// Tiles the 8 x 8 stipple "hantou1.mbm" over the picture area (x 16 to 600, y 8 to 328),
// index 0 left out: the picture shows through.
void ShadeTalkPicture(win::Hwnd window, DibPicture* picture);
// The text panel: "hantou2.mbm" tiled from (20, 336) to (612, 460), then the four rows of the
// talk's line buffer at (48, 352), (48, 380), (48, 404), (48, 428), 18 pixels, Gothic, style 2.
void DrawTalkTextPanel(win::Hwnd window, DibPicture* picture);
// The same with the second text row in yellow (style 13).
void DrawSituationTextPanel(win::Hwnd window, DibPicture* picture);
// The two panels with the 128 x 128 mesh "op2_ami.mbm" along y 336 in place of the stipple.
void DrawTalkTextPanelMesh(win::Hwnd window, DibPicture* picture);
void DrawSituationTextPanelMesh(win::Hwnd window, DibPicture* picture);
// A 112 x 60 piece of "Evet_bt1.mbm" at (492, 20): column x 0 with the toggle, else 112; row y 0
// for kind 0, 60 for kind 1, 120 for any other kind.
void DrawTalkKindBadge(win::Hwnd window, DibPicture* picture, int kind, int toggle);
// A 116 x 16 piece of "Evt2_bt.mbm" at (468, 456): y 0 released, 16 pressed (1), 32 otherwise.
// The status is not read.
void DrawTalkNextButton(win::Hwnd window, DibPicture* picture, int status, int pressed);
