// The program's resources: dialog templates, menus, accelerator tables, strings, and raw
// resources (icons, cursors, bitmaps) by numeric id. The game's resources folder fills the store
// at start-up; the window system and FindResource read it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/win_types.h"

namespace win {

// ---- Dialog templates ---------------------------------------------------------------------------

// One control of a dialog template. Positions and sizes are in dialog units.
struct DialogItemTemplate {
  std::string class_name;  // "BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX", "SCROLLBAR"
  std::string text;        // CP932
  int id = 0;
  uint32_t style = 0;  // WS_CHILD | WS_VISIBLE are added
  int32_t x = 0, y = 0, cx = 0, cy = 0;
  uint32_t ex_style = 0;
};

struct DialogTemplate {
  uint32_t style = 0;  // WS_POPUP, WS_CAPTION, WS_SYSMENU, DS_MODALFRAME, DS_CENTER, WS_VISIBLE
  uint32_t ex_style = 0;
  int32_t x = 0, y = 0, cx = 0, cy = 0;  // dialog units; the size is that of the client area
  std::string caption;                   // CP932
  std::string font_face;                 // CP932; empty: the default dialog font
  int font_points = 9;
  std::vector<DialogItemTemplate> items;
};

// Dialog units to pixels: one horizontal unit is a quarter, one vertical unit an eighth of the
// dialog font's base cell (6 x 12 pixels).
constexpr int32_t DialogUnitsToPixelsX(int32_t du) { return du * 6 / 4; }
constexpr int32_t DialogUnitsToPixelsY(int32_t du) { return du * 12 / 8; }

// ---- Menus --------------------------------------------------------------------------------------

struct MenuItemTemplate {
  std::string text;  // CP932; empty with MF_SEPARATOR
  int id = 0;
  uint32_t flags = 0;                   // MF_GRAYED, MF_CHECKED, MF_SEPARATOR ...
  std::vector<MenuItemTemplate> popup;  // a sub-menu when not empty (or flags has MF_POPUP)
};

struct MenuTemplate {
  std::vector<MenuItemTemplate> items;
};

// ---- Accelerators -------------------------------------------------------------------------------

struct Accel {
  uint8_t fVirt = FVIRTKEY;  // FVIRTKEY with FSHIFT, FCONTROL, FALT
  uint16_t key = 0;          // a virtual key (FVIRTKEY) or a character code
  uint16_t cmd = 0;
};

// ---- The store ----------------------------------------------------------------------------------

enum class ResourceType : uint8_t { kBitmap, kIcon, kCursor, kRawData };

void RegisterDialogTemplate(int id, DialogTemplate dialog);
void RegisterMenuTemplate(int id, MenuTemplate menu);
void RegisterAcceleratorTable(int id, std::vector<Accel> table);
void RegisterString(int id, std::string cp932_text);
void RegisterResourceData(ResourceType type, int id, std::vector<uint8_t> bytes);
// Empties the whole store (tests).
void ClearResources();

const DialogTemplate* FindDialogTemplate(int id);
const MenuTemplate* FindMenuTemplate(int id);
const std::vector<Accel>* FindAcceleratorTable(int id);
const std::vector<uint8_t>* FindResourceData(ResourceType type, int id);
// The program's own icon, as the desktop shows a program: its icon resource of the lowest id; 0
// when it has none.
int ProgramIconId();

// FindResource / LoadResource / LockResource / SizeofResource over the raw resources.
struct ResourceTag;
using Hrsrc = ResourceTag*;
using Hglobal = const void*;
Hrsrc FindResource(Hinstance instance, int id, ResourceType type);
Hglobal LoadResource(Hinstance instance, Hrsrc resource);
const void* LockResource(Hglobal data);
uint32_t SizeofResource(Hinstance instance, Hrsrc resource);
// Copies string `id` (cut at a character boundary) into buffer; answers the bytes copied.
int LoadString(Hinstance instance, int id, char* buffer, int max_count);

// Resource cursors are handed out as this base plus their id.
constexpr int kResourceCursorBase = 0x40000;

// A cursor resource as Windows keeps it: the hot spot (x, then y, little-endian 16-bit), then a
// packed DIB of twice the cursor's height holding the colour image (8 bits per pixel with its
// colour table) followed by the 1-bit AND mask, in which a set bit leaves the screen showing.
struct CursorImage {
  int width = 0;
  int height = 0;
  int hot_x = 0;
  int hot_y = 0;
  std::vector<uint32_t> argb;  // rows top-down, 0xAARRGGBB, alpha 0 where the screen shows
};
// Reads a cursor resource; false for bytes that are no such cursor (too short, not 8-bit, a
// size above 256, a hot spot outside the picture).
bool DecodeCursorResource(const std::vector<uint8_t>& bytes, CursorImage* out);
// The resource id of a cursor from LoadCursor(instance, id); 0 for a standard cursor or none.
int CursorResourceId(Hcursor cursor);

}  // namespace win
