// The map-clear report: after a won operation the headquarters operator presents, page by page
// and one click at a time, the results of the countries and corps, the reward counted up into
// the funds, the commanders' level-ups, the weapon blueprints obtained and the commanders who
// join. Its services: the blueprint levels the report records and the report's running flag.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"

constexpr int kBlueprintClassCount = 17;
constexpr int kReportPages = 10;  // 0 to 9

// Runs the report (template 155) over the owner, then pays the map's reward into country 1's
// funds, which stay at most 999999. Answers the dialog's result (0).
int ShowClearReportDialog(win::Hwnd owner);
intptr_t ClearReportDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp);
win::LResult ClearChildWndProc(win::Hwnd child, win::Msg msg, win::WParam wp, win::LParam lp);

// The highest technology level among the weapon types available to the campaign, with a sight,
// of the unit class; 0 when there is none.
int GetBlueprintLevel(int unit_class);
// The levels of all classes as the report records them when it opens.
void RecordBlueprintLevels();
int GetRecordedBlueprintLevel(int unit_class);

// The country whose corps the results list: the one human country; with several, the first of
// them that won, else the first country that plays the map; 6 when none plays.
int GetReportCountry();

// The report's picture of the page (pages 1 and 2 have their own) and where the page's child
// window stands in the dialog.
const char* ReportPagePicture(int page);
win::Rect ReportChildPlace(int page, int picture_width, int picture_height);

// No blueprint levels recorded and no report running, as at start (tests between cases).
void ResetClearReport();
