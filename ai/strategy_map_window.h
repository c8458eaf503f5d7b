// The developer's viewer of the computer's sector evaluation ("戦術思考マップ"): a grid of text
// cells, one per sector, with up to four chosen layers per cell, a background colour mode, a
// legend, and a click that marks the sector on the map view.
#pragma once

#include <cstddef>

#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

struct SectorRecord;

// Creates the viewer (hidden until toggled) and remembers it; an existing one is brought up.
win::Hwnd OpenStrategyMapWindow(win::Hwnd owner);
// Hides the viewer when visible, shows it otherwise; nothing when it does not exist.
void ToggleStrategyMapWindow();
// Destroys the viewer when it was created.
void CloseStrategyMapWindow();
// Repaints the viewer after an evaluation; nothing when it does not exist.
void InvalidateStrategyMap();

win::LResult Stratrgy1Proc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);
// Shows or hides a layer: answers the id whose menu mark goes, or 0.
int ToggleLayerSelection(int id);
// Marks the border hexes of the sector on the map view and centres it; outside 0..7 clears.
void HighlightSector(int column, int row);
void ShowStrategyLegend(win::Hwnd window);
void PaintStrategyMap(gdi::Hdc dc);
// The colour index 0 (none) to 8 of the record in the current colour mode.
int SectorColorIndex(int record);

// The four selected layers (0 an empty slot) and the colour mode.
const int* GetSelectedLayers();
int GetStrategyColourMode();
// The line a layer shows for a record; empty for an unknown id.
void FormatStrategyLayer(int id, const SectorRecord& record, char* out, size_t size);
// The legend text of the selected layers and the colour mode.
void BuildStrategyLegend(char* out, size_t size);
// The default layers and colour mode, no window, as at start (tests between cases).
void ResetStrategyMapViewer();
