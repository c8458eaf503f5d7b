// The operation selection of the headquarters: the campaign map with one marker per operation of
// the chapter, the hovered operation's name, turn limit, reward and summary, a click on an open
// marker to choose it and the return button. Also the proceed plate and return button that the
// briefing and the appointment draw the same way, and the stage map overview they all read.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

class DibPicture;

// States of an operation row.
constexpr int OPERATION_HIDDEN = 0;
constexpr int OPERATION_OPEN = 1;
constexpr int OPERATION_DONE = 2;
constexpr int OPERATION_TAKEN = 3;

constexpr int kOperationRows = 30;
constexpr int kOperationNoRow = 30;
constexpr int kOperationLineBytes = 54;

struct OperationRow {
  int16_t mark_x = 0;
  int16_t mark_y = 0;  // the map's mark y minus 10
  uint8_t state = OPERATION_HIDDEN;
  char name[kOperationLineBytes] = {};
  char info[kOperationLineBytes] = {};
  char comment[3][kOperationLineBytes] = {};
};

// Makes the stage's map file (program folder, else the Map folder) the chosen file and reads its
// overview: the scenario, building and country tables become the stage's. 0 without a map file,
// or when it is refused (its message names it); the tables are then as they were.
int LoadStageOverview(win::Hwnd owner, int stage);
// The table rebuilt from the 28 stage maps and, for every done stage, its region picture
// "WD%03d.MBM" of the Map folder painted over the map picture (when it exists).
void DrawOperationInfo(win::Hwnd window, DibPicture* map_picture);
// The same rebuild without painting; a chapter of 1 to 4 with at least three maps cleared within
// its turn target offers its bonus map first.
void BuildOperationTable(win::Hwnd window);
// The summary (text slot 1) split into the three comment lines of at most 50 bytes, each cut at
// a character and going on where the last ended (after a CR LF when it ended at one).
void SplitOperationSummary(const char* slot, char out[3][kOperationLineBytes]);

// The proceed plate (plate look 0 normal, 1 pressed, else inactive; none in column 2) at
// (504,352) and the 120 x 60 button of the column (none in look 2) at (504,400), from the sheets
// "Op1_bt1.mbm" to "Op1_bt3.mbm".
void DrawOperationButtons(win::Hwnd window, DibPicture* picture, int plate_look, int button_look,
                          int column);

// The modal selection over the owner (template 158): the chosen stage index 0 to 27, or -1 after
// the return button. The second value is not used.
int ShowSelectOperation(win::Hwnd owner, int value);
intptr_t SelectOperationDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
