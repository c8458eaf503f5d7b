// The title's own colours: the opening's pictures are drawn on the colour table of
// "openpal.mbm", and the title dialog paints with a palette built from it while the opening runs.
#include <cstring>
#include <memory>

#include "campaign/title/title_parts.h"
#include "campaign/title/title_screen.h"
#include "core/state_resets.h"
#include "platform/gdi/gdi.h"
#include "platform/os/file.h"
#include "platform/win/win.h"

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoAndTableBytes = 40 + 256 * 4;  // 1064

gdi::RgbQuad g_title_colors[256];
bool g_has_title_colors = false;
gdi::Hpalette g_title_palette = nullptr;

uint32_t U32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

bool HasPalette(gdi::Hdc dc) {
  return (gdi::GetDeviceCaps(dc, gdi::RASTERCAPS) & gdi::RC_PALETTE) != 0;
}

}  // namespace

int LoadBmpPalette(win::Hwnd /*window*/, const char* path) {
  if (path == nullptr) return 0;
  const os::FileHandle file = os::CreateFile(path, os::FileOpen::kReadExisting);
  if (file == os::kInvalidFile) return 0;
  uint8_t block[kFileHeaderBytes + kInfoAndTableBytes];
  uint32_t done = 0;
  const bool read = os::ReadFile(file, block, sizeof block, &done) && done == sizeof block;
  os::CloseHandle(file);
  if (!read || block[0] != 'B' || block[1] != 'M') return 0;
  // Only an 8-bit picture with its 40-byte header and all 256 colours has the table read here;
  // anything else would give the opening colours from past its table.
  const uint8_t* info = block + kFileHeaderBytes;
  const uint32_t used = U32(info + 32);
  if (U32(info) != 40 || U16(info + 14) != 8 || (used != 0 && used != 256)) return 0;
  std::memcpy(g_title_colors, info + 40, sizeof g_title_colors);
  g_has_title_colors = true;
  return 1;
}

void CreateIdentityPalette(win::Hwnd window) {
  gdi::Hdc dc = win::GetDC(window);
  if (dc == nullptr) return;
  if (HasPalette(dc)) {
    gdi::SetSystemPaletteUse(dc, gdi::SYSPAL_NOSTATIC);
    gdi::SetSystemPaletteUse(dc, gdi::SYSPAL_STATIC);
  }
  auto palette = std::make_unique<gdi::LogPalette>();
  palette->palVersion = 0x300;
  palette->palNumEntries = 256;
  for (int i = 0; i < 256; ++i) {
    gdi::PaletteEntry& e = palette->palPalEntry[i];
    e.red = g_title_colors[i].red;
    e.green = g_title_colors[i].green;
    e.blue = g_title_colors[i].blue;
    e.flags = 0;
    if (i >= 10 && i <= 245) e.flags = gdi::PC_NOCOLLAPSE;
    if (i >= 64 && i <= 71) e.flags |= gdi::PC_RESERVED;
  }
  DeleteTitlePalette();
  g_title_palette = gdi::CreatePalette(palette.get());
  gdi::SelectPalette(dc, g_title_palette, 0);
  gdi::RealizePalette(dc);
  win::ReleaseDC(window, dc);
}

gdi::Hpalette GetTitlePalette() { return g_title_palette; }
const gdi::RgbQuad* GetTitleColorTable() { return g_has_title_colors ? g_title_colors : nullptr; }

void DeleteTitlePalette() {
  if (g_title_palette != nullptr) gdi::DeleteObject(g_title_palette);
  g_title_palette = nullptr;
}

void ResetTitlePalette() {
  DeleteTitlePalette();
  g_has_title_colors = false;
  for (gdi::RgbQuad& color : g_title_colors) color = gdi::RgbQuad{};
}

namespace {
const StateReset kCampaignTitleTitlePaletteReset(ResetStage::kAreas, ResetTitlePalette);
}  // namespace
