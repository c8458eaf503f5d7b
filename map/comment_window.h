// The comment window: the advice of an operation beside the map. It types a short text about
// what the mouse points at, or a text another window sends, and keeps above it the legend of
// the order marks the map shows.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

// wParam (low 16 bits) 1: lParam the text to type (null: none); 2: the picture shown again.
constexpr win::Msg UM_COMMENT_TEXT = win::WM_USER + 2;  // 1026, as UM_HQ_UPDATE of the HQ window
// wParam (low 16 bits) 1: the low byte of lParam set in the legend; 2: cleared.
constexpr win::Msg UM_COMMENT_LEGEND = win::WM_USER + 3;  // 1027
constexpr win::WParam COMMENT_TYPE_TEXT = 1;
constexpr win::WParam COMMENT_SHOW_AGAIN = 2;
constexpr win::WParam COMMENT_LEGEND_SET = 1;
constexpr win::WParam COMMENT_LEGEND_CLEAR = 2;

// What the window shows: the legend bits (LEGEND_* of map/attack_forecast.h) and the text.
struct CommentData {
  uint8_t legend = 0;
  uint8_t spare = 0;
  char text[513] = {};
};

// Places of the window's contents.
namespace comment_layout {
constexpr int kLegendX = 16, kLegendStep = 76, kLegendRow0 = 12, kLegendRow1 = 32;
constexpr int kLabelDx = 16, kLabelDy = 4, kLabelSize = 12, kLabelStyle = 12;
constexpr int kTextX = 8, kTextY = 56, kCellWidth = 6, kRowHeight = 16, kTextSize = 12,
              kTextStyle = 8;
constexpr int kRows = 4, kColumns = 42;
constexpr int kIconRow = 128, kIconSize = 16;
}  // namespace comment_layout

win::LResult CommentWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
// Redraws the whole window: the clean picture over the working one, the legend items of the set
// bits, the text typed on four rows of 42 cells; then the window is shown at once.
void DrawCommentLegend(win::Hwnd window, DibPicture* working, DibPicture* clean, CommentData* data);
// The place of legend item n (0 the first set bit) in the window.
win::Point LegendItemPlace(int n);
// The label and icon column of a legend bit (0 to 6) for the scenario turn.
const char* LegendLabel(int bit, int turn);
int LegendIconX(int bit, int turn);

// Sends the text to the comment window (null empties it).
void ShowCommentText(const char* text);
// The comment for the hex under the mouse (x low byte, y high byte); nothing for x or y 0xFF.
void ShowHoverComment(uint16_t place);
// Composes and sends the advice on the hex.
void ShowHexComment(uint16_t place);
// Sends the description of the building as the capture order sees it.
void ShowBuildingComment(int building);
// Sends the forecast text of the hex; false (nothing sent) when the hex is off the map, has no
// forecast or holds no troop.
bool ShowAttackForecast(uint16_t place);
