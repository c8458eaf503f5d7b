// The one viewer context of the battle viewer: its display objects (the present target, the back
// buffer and the background surface with the viewer palette), the engine's work areas, the
// viewer window and its owner, and the GDI work context in which sprite cells are stretched.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/gdi/display_surface.h"
#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"
#include "realfight/engine3d.h"

struct ViewerContext {
  // The display: "DirectDraw" is the layer itself; the primary surface is the viewer window's
  // client area, clipped to what is visible; back buffer and background are off-screen surfaces
  // in the display format with the viewer palette attached.
  bool display_open = false;
  bool primary = false;
  bool clipper = false;
  bool palette = false;
  std::unique_ptr<gdi::DisplaySurface> back_buffer;
  std::unique_ptr<gdi::DisplaySurface> background;
  gdi::PaletteEntry palette_entries[256] = {};
  // The viewer palette as a colour table (blue, green, red), for the pixel table.
  gdi::RgbQuad palette_colors[256] = {};

  // The engine's work areas, reused for every object of every frame.
  EngineParts parts;
  uint32_t polygon_buffer[kPolygonBufferWords] = {};
  size_t polygon_words = 0;

  win::Hwnd viewer_window = nullptr;
  win::Hwnd owner_window = nullptr;
  int emulation = 0;
  // The last lock.
  uint8_t* lock_bits = nullptr;
  int32_t lock_pitch = 0;
  int display_depth = 0;  // bits per pixel when below 16, else 0
  int32_t background_width = 0;
  int32_t background_height = 0;
  char background_path[260] = {};
  // Frame timing for the status window.
  uint32_t last_present_ms = 0;
  uint32_t frame_ms = 0;

  // The GDI work context: a memory DC with a 600 x 400 bitmap compatible with the viewer window.
  gdi::Hdc work_dc = nullptr;
  gdi::Hbitmap work_bitmap = nullptr;
  gdi::Hgdiobj work_previous = nullptr;

  // The model number the next viewer open loads (2 at first, then the last one loaded).
  int model_number = 2;
};

ViewerContext& GetViewerContext();
// Back to the context as constructed (tests between cases; nothing may be open).
void ResetViewerContext();
