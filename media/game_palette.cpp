/*
 * Keeps three pieces of shared state: the 256 game colours, the logical palette and a working copy
 * of entries 64 to 71. LoadGamePalette reads the colours from a BMP file, fills the working copy,
 * resets the cycle and then calls CreateGamePalette, which builds a palette only on a palette
 * display of at most 8 bits per pixel. The getters hand out the live tables, so palette cycling
 * writes straight into them.
 */
#include "media/game_palette.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/state_resets.h"
#include "media/palette_cycle.h"
#include "platform/os/file.h"
#include "platform/os/path.h"
#include "platform/win/message_box.h"
#include "platform/win/win.h"

namespace {

gdi::RgbQuad g_game_colors[256];
gdi::Hpalette g_game_palette = nullptr;
gdi::PaletteEntry g_animated[8];

constexpr uint32_t kTableBlock = 1068;  // info header, 256 colours and 4 more bytes

bool DeviceHasPalette(gdi::Hdc dc) {
  return (gdi::GetDeviceCaps(dc, gdi::RASTERCAPS) & gdi::RC_PALETTE) != 0 &&
         gdi::GetDeviceCaps(dc, gdi::BITSPIXEL) <= 8;
}

// Reads the colour table of a 256-colour BMP file. The file must begin with "BM" and carry a
// 40-byte header of an 8-bit picture: anything else would give the screens wrong colours.
bool ReadColorTableFile(const char* path, gdi::RgbQuad* out) {
  if (path == nullptr) return false;
  int file = os::CreateFile(path, os::FileOpen::kReadExisting);
  if (file == os::kInvalidFile) return false;
  uint8_t block[14 + kTableBlock];
  uint32_t done = 0;
  // All 1082 bytes (14 of file header and 1068 of block) must arrive, although the last 4 are not
  // used; a shorter file is refused.
  bool ok = os::ReadFile(file, block, sizeof block, &done) && done == sizeof block;
  os::CloseHandle(file);
  if (!ok || block[0] != 'B' || block[1] != 'M') return false;
  const uint8_t* h = block + 14;
  // BMP fields are little-endian and are put together byte by byte, so alignment does not matter:
  // 28 00 00 00 in hex gives 40. The cast keeps the top byte from being shifted into a sign bit.
  uint32_t size = h[0] | (h[1] << 8) | (h[2] << 16) | (static_cast<uint32_t>(h[3]) << 24);
  uint16_t bits = static_cast<uint16_t>(h[14] | (h[15] << 8));
  if (size != 40 || bits != 8) return false;
  std::memcpy(out, block + 14 + 40, 256 * sizeof(gdi::RgbQuad));
  return true;
}

}  // namespace

int ReadBmpColorTable(const char* path, gdi::RgbQuad* destination) {
  if (destination == nullptr) return 0;
  gdi::RgbQuad table[256];
  // A refused file leaves `destination` as it was, so the colours loaded earlier survive a failed
  // load.
  if (!ReadColorTableFile(path, table)) return 0;
  std::memcpy(destination, table, sizeof table);
  return 1;
}

int LoadGameColorTable(win::Hwnd window, const char* path) {
  if (window == nullptr) return 0;
  return ReadBmpColorTable(path, g_game_colors);
}

void LoadGamePalette(win::Hwnd window, const char* path) {
  if (window == nullptr) return;
  if (!LoadGameColorTable(window, path)) {
    // Without the game colours every picture shows black: say which file is missing or damaged.
    char text[400];
    std::snprintf(text, sizeof text, "%s が読めません。画面の色が出ません。",
                  os::PathForDisplay(path ? path : "").c_str());
    win::MessageBox(window, text, "画像読み込みできません", win::MB_OK);
    return;
  }
  // On a display without a hardware palette the palette is never built, so the animated entries
  // are taken from the game colours here (palette animation then works by redrawing).
  RgbQuadsToPaletteEntries(g_game_colors + 64, g_animated, 8);
  // The conversion above sets flags to 0, so they are added afterwards. PC_RESERVED marks an entry
  // for animation, and PC_NOCOLLAPSE gives it a place of its own instead of matching it to an
  // existing colour.
  for (auto& e : g_animated) e.flags = gdi::PC_RESERVED | gdi::PC_NOCOLLAPSE;
  // Writes the start colours of entries 70 and 71 into both tables, so it must follow the copy
  // above and precede the palette built from g_game_colors.
  ResetPaletteCycle();
  CreateGamePalette(window);
}

void RgbQuadsToPaletteEntries(const gdi::RgbQuad* table, gdi::PaletteEntry* entries, int count) {
  for (int i = 0; i < count; ++i)
    entries[i] = gdi::PaletteEntry{table[i].red, table[i].green, table[i].blue, 0};
}

// Writes only entries 0 to 9 and 246 to 255, so `entries` must have room for 256; the 236 between
// them are left alone.
void GetSystemColorEntries(gdi::Hdc dc, gdi::PaletteEntry* entries) {
  gdi::GetSystemPaletteEntries(dc, 0, 10, entries);
  gdi::GetSystemPaletteEntries(dc, 246, 10, entries + 246);
}

void FillPictureColorTable(gdi::Hdc dc, const gdi::RgbQuad* colors, gdi::RgbQuad* table) {
  if (colors != nullptr) {
    std::memcpy(table, colors, 256 * sizeof(gdi::RgbQuad));
    return;
  }
  gdi::PaletteEntry system[256];
  uint32_t got = gdi::GetSystemPaletteEntries(dc, 0, 256, system);
  for (uint32_t i = 0; i < got && i < 256; ++i)
    table[i] = gdi::RgbQuad{system[i].blue, system[i].green, system[i].red, 0};
}

void CreateGamePalette(win::Hwnd window) {
  gdi::Hdc dc = win::GetDC(window);
  if (dc == nullptr) return;
  if (!DeviceHasPalette(dc)) {
    win::ReleaseDC(window, dc);
    return;
  }
  auto pal = std::make_unique<gdi::LogPalette>();
  pal->palVersion = 0x300;
  pal->palNumEntries = 256;
  RgbQuadsToPaletteEntries(g_game_colors, pal->palPalEntry, 256);
  gdi::SetSystemPaletteUse(dc, gdi::SYSPAL_NOSTATIC);
  // The mode must end as STATIC: Windows then keeps its 20 static colours at both ends of the
  // system palette, and the next call copies them over the game colours there.
  gdi::SetSystemPaletteUse(dc, gdi::SYSPAL_STATIC);
  GetSystemColorEntries(dc, pal->palPalEntry);
  // Runs after the system colours are copied in, so that every entry's flags are set here: entry 5
  // gets 0, entry 30 PC_NOCOLLAPSE, entry 64 both flags and entry 250 again 0.
  for (int i = 0; i < 256; ++i) {
    uint8_t flags = 0;
    if (i >= 10 && i <= 245) flags = gdi::PC_NOCOLLAPSE;
    if (i >= 64 && i <= 71) flags |= gdi::PC_RESERVED;
    pal->palPalEntry[i].flags = flags;
  }
  // Copied once the flags are set, because CyclePalette hands these entries to AnimatePalette,
  // which changes only those marked PC_RESERVED.
  for (int i = 0; i < 8; ++i) g_animated[i] = pal->palPalEntry[64 + i];
  gdi::Hpalette palette = gdi::CreatePalette(pal.get());
  gdi::SelectPalette(dc, palette, 0);
  // The new palette is selected first, so this DC no longer holds the old one when it is deleted.
  if (g_game_palette != nullptr) gdi::DeleteObject(g_game_palette);
  g_game_palette = palette;
  gdi::RealizePalette(dc);
  win::ReleaseDC(window, dc);
}

void RebuildGamePalette(win::Hwnd window) {
  if (g_game_palette != nullptr) gdi::DeleteObject(g_game_palette);
  // CreateGamePalette can return early; without this line the deleted handle would stay in use and
  // be deleted again.
  g_game_palette = nullptr;
  CreateGamePalette(window);
}

void DeleteGamePalette() {
  if (g_game_palette != nullptr) gdi::DeleteObject(g_game_palette);
  g_game_palette = nullptr;
}

void ResetGamePalette() {
  DeleteGamePalette();
  // The tables are emptied in place, so pointers obtained from the getters stay valid.
  for (auto& c : g_game_colors) c = gdi::RgbQuad{};
  for (auto& e : g_animated) e = gdi::PaletteEntry{};
}

void SelectGamePalette(gdi::Hdc dc) {
  if (dc == nullptr || g_game_palette == nullptr || !DeviceHasPalette(dc)) return;
  // The 1 selects it as a background palette, which is matched to colours already in the system
  // palette where possible; CreateGamePalette passes 0 for the foreground.
  gdi::SelectPalette(dc, g_game_palette, 1);
  gdi::RealizePalette(dc);
}

gdi::Hpalette GetGamePalette() { return g_game_palette; }
gdi::RgbQuad* GetGameColorTable() { return g_game_colors; }
gdi::PaletteEntry* GetAnimatedPaletteEntries() { return g_animated; }

namespace {
const StateReset kMediaGamePaletteReset(ResetStage::kMedia, ResetGamePalette);
}  // namespace
