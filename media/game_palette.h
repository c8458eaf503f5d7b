// The game palette: the 256 colours every picture shares, taken from "palette.mbm", and the
// logical palette built from them on displays that have a hardware palette (none here: on a
// true-colour display the palette calls change nothing and pictures carry the game colours).
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/win/win_types.h"

// Loads the game colours from the file and builds the palette. A missing or damaged file is
// reported in a message box (the screens would show no colours) and changes nothing.
void LoadGamePalette(win::Hwnd window, const char* path);
// 1 when the 256 colours were read from the file into the game colour table, else 0.
int LoadGameColorTable(win::Hwnd window, const char* path);
// Reads the colour table of a 256-colour BMP file into `destination`: 1 or 0.
int ReadBmpColorTable(const char* path, gdi::RgbQuad* destination);
void CreateGamePalette(win::Hwnd window);
void RebuildGamePalette(win::Hwnd window);
void DeleteGamePalette();
// Deletes the palette and empties the game colours and the animated entries, as at start (tests
// between cases).
void ResetGamePalette();
void SelectGamePalette(gdi::Hdc dc);
gdi::Hpalette GetGamePalette();
gdi::RgbQuad* GetGameColorTable();
// Entries 64 to 71 as palette entries, the working copy of the palette animation.
gdi::PaletteEntry* GetAnimatedPaletteEntries();

void RgbQuadsToPaletteEntries(const gdi::RgbQuad* table, gdi::PaletteEntry* entries, int count);
void GetSystemColorEntries(gdi::Hdc dc, gdi::PaletteEntry* entries);
// The 256-colour table of a new picture: a copy of `colors` when given, else the system palette
// of `dc` (entries it does not give stay as they are).
void FillPictureColorTable(gdi::Hdc dc, const gdi::RgbQuad* colors, gdi::RgbQuad* table);
