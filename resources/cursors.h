// The program's cursors, drawn in code: 142 down, 144 left, 145 right and 146 up (arrows in a
// frame, hot spot (15, 15)), the edge-scroll zones of the map; 143 the grabbing hand (hot spot
// (7, 6)) shown while the map is dragged.
#pragma once

#include <cstdint>
#include <vector>

constexpr int kCursorScrollDown = 142;
constexpr int kCursorGrab = 143;
constexpr int kCursorScrollLeft = 144;
constexpr int kCursorScrollRight = 145;
constexpr int kCursorScrollUp = 146;

// The resource bytes of one cursor (the window system's cursor layout), empty for another id.
std::vector<uint8_t> MakeCursorResource(int id);
// Puts the five cursors into the window system's resource store.
void RegisterCursorResources();
