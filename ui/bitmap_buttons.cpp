/*
 * Keeps picture buttons in two fixed tables, one entry of sheets per owner window and one slot per
 * live button, with a null owner marking a free place in both. Creating a button finds a slot,
 * makes sure its owner has sheets, then makes the window whose control id is the row of the sheet
 * table. Drawing goes the other way: the owner leads to the sheets and the control id to the
 * rectangle in them. Places held by windows that no longer exist are taken back before a new place
 * is sought.
 */
#include "ui/bitmap_buttons.h"

#include <cstdio>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/state_resets.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"

namespace {

// Where each button lies in its sheets.
constexpr BitmapButtonSpec kSpecs[BITMAP_BUTTON_ID_COUNT] = {
    {128, 0, 64, 44, 1},     // 0
    {192, 0, 64, 44, 1},     // 1 OK
    {256, 0, 64, 44, 1},     // 2 Cancel
    {320, 0, 64, 44, 1},     // 3
    {64, 0, 64, 44, 1},      // 4
    {0, 0, 64, 44, 1},       // 5
    {288, 156, 64, 44, 1},   // 6
    {200, 0, 68, 44, 2},     // 7
    {200, 44, 68, 44, 2},    // 8
    {0, 0, 200, 48, 2},      // 9
    {0, 48, 200, 48, 2},     // 10
    {0, 168, 200, 48, 2},    // 11
    {200, 168, 200, 48, 2},  // 12
    {0, 216, 200, 48, 2},    // 13
    {0, 0, 0, 0, 2},         // 14, never drawn
};

// The focus overlays stand in two columns from this row of the focus sheet.
constexpr int kFocusTop = 104;

// Each used entry owns its pictures, so it must be emptied through FreeEntry; overwriting it with
// a blank one would lose them.
BitmapButtonImages g_images[BITMAP_BUTTON_IMAGE_COUNT];
BitmapButtonSlot g_slots[BITMAP_BUTTON_SLOT_COUNT];

// Takes the pointer by reference and leaves it null, so freeing an entry a second time does
// nothing.
void FreePicture(DibPicture*& picture) {
  if (picture != nullptr) picture->Destroy(1);
  picture = nullptr;
}

// The owner is cleared last, which turns the entry back into a free one for
// LoadBitmapButtonImages.
void FreeEntry(BitmapButtonImages& entry) {
  FreePicture(entry.normal);
  FreePicture(entry.pressed);
  FreePicture(entry.focus);
  entry.owner = nullptr;
}

// Entries and slots of a dialog that is gone (handles are never handed out twice) are free.
void ForgetDeadOwners() {
  for (BitmapButtonImages& e : g_images)
    if (e.owner != nullptr && !win::IsWindow(e.owner)) FreeEntry(e);
  for (BitmapButtonSlot& s : g_slots)
    if (s.owner != nullptr && !win::IsWindow(s.owner)) s = BitmapButtonSlot{};
}

// The caller owns the result. It is a picture object even when the file gave no bitmap, which is
// why CopyFromSheet also tests GetBitmap.
DibPicture* LoadSheet(int id, int number) {
  char name[32];
  BitmapButtonSheetName(id, number, name, sizeof name);
  char path[kPathBytes];
  MakeDataPath(name, path);
  return new DibPicture(path);
}

// Copies the button's rectangle of a sheet to (0, 0) of the button's DC; a sheet that could not
// be read shows nothing.
void CopyFromSheet(gdi::Hdc dc, DibPicture* sheet, const BitmapButtonSpec& spec,
                   const win::Rect& item) {
  if (dc == nullptr || sheet == nullptr || sheet->GetBitmap() == nullptr) return;
  gdi::MemoryDc memory(dc);
  if (!memory) return;
  // Declared after the memory DC and therefore destroyed before it, so the selection ends while
  // its DC still exists.
  gdi::Selection picked(memory.get(), sheet->GetBitmap());
  SelectGamePalette(dc);
  SelectGamePalette(memory.get());
  // The size comes from the item's rectangle and only the source corner from the table: a 68 x 44
  // item with id 8 is copied from (200, 44) of the sheet.
  gdi::BitBlt(dc, 0, 0, item.right - item.left, item.bottom - item.top, memory.get(), spec.x,
              spec.y, gdi::SRCCOPY);
}

}  // namespace

const BitmapButtonSpec* GetBitmapButtonSpec(int id) {
  return id >= 0 && id < BITMAP_BUTTON_ID_COUNT ? &kSpecs[id] : nullptr;
}

void BitmapButtonSheetName(int id, int number, char* out, int out_size) {
  const BitmapButtonSpec* spec = GetBitmapButtonSpec(id);
  // Id 7 belongs to the second set, so its pressed sheet is "op2_bt2.bmp". An id outside the table
  // falls back to the first set, and a short buffer gets a cut but terminated name.
  std::snprintf(out, static_cast<size_t>(out_size), "op%d_bt%d.bmp",
                spec != nullptr ? spec->sheets : 1, number);
}

BitmapButtonImages* FindBitmapButtonImages(win::Hwnd owner) {
  // Free entries hold a null owner, so without this test a null owner would be answered with the
  // first free entry.
  if (owner == nullptr) return nullptr;
  for (BitmapButtonImages& e : g_images)
    if (e.owner == owner) return &e;
  return nullptr;
}

int LoadBitmapButtonImages(win::Hwnd owner, int id) {
  if (owner == nullptr || GetBitmapButtonSpec(id) == nullptr) return 0;
  if (FindBitmapButtonImages(owner) != nullptr) return 1;
  // Runs only when a new entry is needed, so that a dialog that went away without a release does
  // not keep one of the five.
  ForgetDeadOwners();
  for (BitmapButtonImages& e : g_images) {
    if (e.owner != nullptr) continue;
    e.owner = owner;
    e.normal = LoadSheet(id, 1);
    e.pressed = LoadSheet(id, 2);
    // For small ids the focus pointer stays null, and the drawing code takes a null focus sheet as
    // no overlay.
    if (id >= BITMAP_BUTTON_FIRST_LARGE) e.focus = LoadSheet(id, 4);
    return 1;
  }
  return 0;  // five dialogs with buttons are open already
}

int CreateBitmapButton(win::Hwnd owner, int id, int x, int y) {
  const BitmapButtonSpec* spec = GetBitmapButtonSpec(id);
  if (owner == nullptr || spec == nullptr) return 0;
  ForgetDeadOwners();
  BitmapButtonSlot* free_slot = nullptr;
  int number = 0;
  // Takes the lowest free slot, so numbers are used again after a release. The number is the index
  // plus one (index 0 gives 1, index 19 gives 20), which leaves 0 free to mean failure.
  for (int i = 0; i < BITMAP_BUTTON_SLOT_COUNT && free_slot == nullptr; ++i) {
    if (g_slots[i].owner == nullptr) {
      free_slot = &g_slots[i];
      number = i + 1;
    }
  }
  if (free_slot == nullptr) return 0;  // twenty buttons are live already
  // The sheets must be there before the window is made: the button is visible from the start, and
  // its owner can be asked to draw it only from loaded sheets.
  if (!LoadBitmapButtonImages(owner, id)) return 0;
  win::Hwnd button =
      win::CreateWindow("button", "", win::WS_CHILD | win::WS_VISIBLE | win::BS_OWNERDRAW, x, y,
                        spec->width, spec->height, owner, id, GetAppInstance(), nullptr);
  if (button == nullptr) return 0;
  win::SetWindowPos(button, nullptr, x, y, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER);
  // The slot is filled only once the window exists, so each failure above leaves it free.
  free_slot->owner = owner;
  free_slot->button = button;
  free_slot->id = id;
  free_slot->slot = static_cast<uint16_t>(number);
  free_slot->rect = win::Rect{x, y, x + spec->width, y + spec->height};
  return number;
}

int DrawBitmapButton(win::Hwnd owner, const win::DrawItemStruct* item) {
  if (item == nullptr || item->CtlType != win::ODT_BUTTON) return 0;
  const int id = static_cast<int>(item->CtlID);
  const BitmapButtonSpec* spec = GetBitmapButtonSpec(id);
  // The last id passes the table lookup but has a rectangle of no size, so it is refused here.
  if (spec == nullptr || id == BITMAP_BUTTON_ID_COUNT - 1) return 0;
  BitmapButtonImages* entry = FindBitmapButtonImages(owner);
  if (entry == nullptr) return 0;  // a dialog that loaded no sheets draws nothing
  // Being pressed is tested first, so a button that is both pressed and focused shows the pressed
  // sheet.
  if (item->itemState & win::ODS_SELECTED) {
    CopyFromSheet(item->hDC, entry->pressed, *spec, item->rcItem);
  } else if ((item->itemAction & win::ODA_FOCUS) && (item->itemState & win::ODS_FOCUS)) {
    if (id < BITMAP_BUTTON_FIRST_LARGE) return 0;
    DrawBitmapButtonFocus(item->hDC, entry, id, item->rcItem);
  } else {
    // A button losing the focus also ends here, because the focus action comes without the focus
    // state; copying the whole normal look wipes the overlay away.
    CopyFromSheet(item->hDC, entry->normal, *spec, item->rcItem);
  }
  return 1;
}

void DrawBitmapButtonFocus(gdi::Hdc dc, BitmapButtonImages* entry, int id, const win::Rect& item) {
  const BitmapButtonSpec* spec = GetBitmapButtonSpec(id);
  if (dc == nullptr || entry == nullptr || spec == nullptr || id < BITMAP_BUTTON_FIRST_LARGE)
    return;
  const int w = item.right - item.left;
  const int h = item.bottom - item.top;
  // The two layers are put together in a picture of their own and reach the screen in one copy, so
  // the button is never seen without its overlay in between.
  DibPicture look(nullptr, w, h, GetGameColorTable());
  if (look.GetBitmap() == nullptr) return;
  if (entry->normal != nullptr)
    BlitKeyed(&look, 0, 0, w, h, entry->normal, spec->x, spec->y, SPRITE_KEY_INDEX);
  // The overlays run down in threes, then move one button width to the right. With 200 x 48
  // buttons id 9 is at (0, 104), id 11 at (0, 200), and id 13 at (200, 152).
  const int fx = ((id - BITMAP_BUTTON_FIRST_LARGE) / 3) * w;
  const int fy = kFocusTop + ((id - BITMAP_BUTTON_FIRST_LARGE) % 3) * h;
  // Colour 0 is the key here, so the normal look stays visible wherever the overlay has that
  // colour.
  if (entry->focus != nullptr) BlitKeyed(&look, 0, 0, w, h, entry->focus, fx, fy, 0);
  // The composed picture holds just this button, so the copy starts at its corner and not at the
  // button's place in the sheet.
  const BitmapButtonSpec whole{0, 0, w, h, spec->sheets};
  CopyFromSheet(dc, &look, whole, item);
}

// Searches the slots of all owners: when two dialogs both have a button 1, the lower slot wins.
// The window test passes over a button destroyed before its slot was released.
win::Hwnd FindBitmapButton(int id) {
  for (const BitmapButtonSlot& s : g_slots)
    if (s.owner != nullptr && s.id == id && win::IsWindow(s.button)) return s.button;
  return nullptr;
}

// May be called twice for the same window: the second call finds neither slots nor an entry.
void ReleaseBitmapButtons(win::Hwnd owner) {
  if (owner == nullptr) return;
  for (BitmapButtonSlot& s : g_slots)
    if (s.owner == owner) s = BitmapButtonSlot{};
  if (BitmapButtonImages* e = FindBitmapButtonImages(owner)) FreeEntry(*e);
}

int CountBitmapButtons() {
  int n = 0;
  for (const BitmapButtonSlot& s : g_slots) n += s.owner != nullptr && win::IsWindow(s.owner);
  return n;
}

namespace {
// Every dialog is gone: their sheets are given back and their slots are free.
void ReleaseAllBitmapButtons() {
  // Unlike ForgetDeadOwners this does not ask whether the owners still exist; entries already free
  // pass through unchanged.
  for (BitmapButtonImages& e : g_images) FreeEntry(e);
  for (BitmapButtonSlot& s : g_slots) s = BitmapButtonSlot{};
}
const StateReset kUiBitmapButtonsReset(ResetStage::kAreas, ReleaseAllBitmapButtons);
}  // namespace
