// The viewer's display layer: the primary surface (the viewer window's client area, clipped to
// what is visible), the off-screen back buffer into which the engine writes while it is locked,
// and the background surface holding the battle background picture, all with the 8-bit viewer
// palette attached; pictures and sprite cells go through device contexts, cells with black as the
// transparent colour. Every result and message keeps the names of the display calls.
#pragma once

#include <cstdint>

#include "platform/gdi/display_surface.h"
#include "platform/gdi/gdi_types.h"
#include "platform/win/win_types.h"

struct ViewerContext;

// The depth of the viewer's surfaces: 8, 16, 24 or 32 bits (32, the display's, unless set), so
// that a whole battle can run in each format. Takes effect at the next viewer open.
void SetViewerSurfaceDepth(int bits_per_pixel);
// The depth TZ2_VIEWER_BITS asks for (8, 16, 24 or 32), taken at start-up; any other value is
// refused with a message on stderr and the depth stays as it was.
void ApplyViewerDepthSetting();
// The display's bits per pixel when below 16, else 0.
int GetPaletteDisplayDepth();

int CreateDirectDrawSurfaces(ViewerContext& context);
void ReleaseDirectDraw(ViewerContext& context);
void ReattachPalette(ViewerContext& context);
int SetSurfacePalette(gdi::DisplaySurface* surface, const ViewerContext& context);
void ClearBackBuffer(ViewerContext& context);
void PresentFrame(ViewerContext& context);
int CopyBackground(ViewerContext& context);
// A blit between two surfaces, or onto the primary surface (`to_primary`, with `destination`
// null): 1 on success, 0 after its report; a lost surface restores all surfaces first.
int RetryBlt(ViewerContext& context, gdi::DisplaySurface* destination, const gdi::Rect& area,
             gdi::DisplaySurface* source, const gdi::Rect& source_area, bool to_primary = false);
int RestoreAll(ViewerContext& context);
int LoadBackgroundSurface(ViewerContext& context, const char* path);
int LockBackBuffer(ViewerContext& context, gdi::DisplaySurface* surface, gdi::SurfaceLock* lock,
                   const gdi::Rect* area);
int InitPixelFormat(ViewerContext& context);
int PrintScreen(ViewerContext& context, gdi::DisplaySurface* surface);
int PrintBackBuffer(ViewerContext& context);
// A bitmap's part stretched to (x, y, width, height) of the surface, black transparent: 0, or
// the code of the failure.
uint32_t ZDDcopyBitmap(gdi::DisplaySurface* surface, gdi::Hbitmap bitmap, int x, int y, int width,
                       int height, int sx, int sy, int source_width, int source_height);
// The copy that leaves the destination where the source is black (a monochrome mask ANDed in,
// then the source ORed over it).
void TransparentCopy(gdi::Hdc destination, int x, int y, int width, int height, gdi::Hdc source,
                     int sx, int sy);
// A mark drawn into the background surface at a viewer position (scaled to the background).
uint32_t StampBackground(int x, int y, int width, int height, gdi::Hbitmap bitmap, int sx, int sy,
                         int source_width, int source_height);
// The whole picture file stretched over an existing surface with a plain copy: 0 or a code.
uint32_t CopyPictureIntoSurface(gdi::DisplaySurface* surface, const char* path);
// The viewer palette realised on the window once: the display's static colours at 0..9 and
// 246..255, the picture's colours at 10..245 with the no-collapse flag.
void RealizeViewerPalette(ViewerContext& context, win::Hwnd window, gdi::PaletteEntry* entries);
void DestroyViewerWindow(ViewerContext& context);
// The surface depth back to 32 and the cached mask freed (tests between cases).
void ResetDisplayLayer();
