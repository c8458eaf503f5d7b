/*
 * Loads, renews and frees the pictures of one MapGraphics set. Every file goes through LoadPath,
 * which first looks among the kept pictures, and every release goes through Delete, which can put
 * a picture there instead of destroying it. LoadEffectGraphics makes the back picture and the
 * sheets, then has LoadMapGraphics load those that depend on the map and hex size, and finally
 * reports the unreadable files. Between BeginKeepingMapPictures and its End, closing one set and
 * loading the next can thus reuse unchanged pictures.
 */
#include "map/map_graphics.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/data_paths.h"
#include "core/state_resets.h"
#include "map/hex_geometry.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "model/scenario.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"
#include "ui/message_box_dialog.h"

namespace {

// The position in the table is the index in MapGraphics::effects, so reordering the names changes
// which sheet an effect gets.
constexpr const char* kEffectFiles[kEffectSheetCount] = {
    "senki_ef.mbm", "kouki_ef.mbm", "kouhe_ef.mbm", "hoheh_ef.mbm", "sensy_ef.mbm", "jisou_ef.mbm",
    "misai_ef.mbm", "hohes_ef.mbm", "track_ef.mbm", "taiki_ef.mbm", "taimi_ef.mbm", "teisa_ef.mbm",
    "hokyu_ef.mbm", "senka_ef.mbm", "kuhbo_ef.mbm", "herik_ef.mbm", "yorik_ef.mbm", "sensu_ef.mbm"};
constexpr const char* kDamageFiles[4] = {"damage1.mbm", "damage2.mbm", "death_l.mbm",
                                         "death_s.mbm"};
constexpr const char* kTrailFiles[4] = {"Mov_sora.mbm", "Mov_riku.mbm", "Mov_fune.mbm",
                                        "Mov_sen.mbm"};

// The names of the files one load could not read, told to the user at its end.
std::string g_unreadable;
int g_unreadable_count = 0;

// The pictures kept while the operation's windows are made again (BeginKeepingMapPictures), and
// how many Begins wait for their End.
std::vector<DibPicture*> g_kept;
// While this is above 0, Delete keeps pictures; TakeKept needs no such test, as the list is
// emptied when it falls to 0.
int g_keepers = 0;

void FreeKept() {
  for (DibPicture* picture : g_kept) picture->Destroy(1);
  g_kept.clear();
}

// Takes the pointer by reference and leaves it null, so a second call on the same member does
// nothing. A picture without pixels is never kept, which means its file is tried again at the next
// load.
void Delete(DibPicture*& picture) {
  if (picture != nullptr) {
    // Only a picture read from its file can be taken back; a blank one is the view's canvas.
    if (g_keepers > 0 && picture->HasPixels() && picture->GetFileName()[0] != '\0')
      g_kept.push_back(picture);
    else
      picture->Destroy(1);
  }
  picture = nullptr;
}

// The kept picture of that name when its file is unchanged; a kept one whose file changed is
// freed, and the file is read again.
DibPicture* TakeKept(const char* path) {
  for (auto it = g_kept.begin(); it != g_kept.end(); ++it) {
    DibPicture* picture = *it;
    // The whole path is compared, so the ".bml" and ".bms" pictures of one map are never taken for
    // each other.
    if (std::strcmp(picture->GetFileName(), path) != 0) continue;
    // Removed from the list before it is handed out or destroyed, so FreeKept can never destroy it
    // a second time. The iterator is not used after this, since every path below returns.
    g_kept.erase(it);
    if (picture->RestoreIfFileUnchanged()) return picture;
    picture->Destroy(1);
    return nullptr;
  }
  return nullptr;
}

// A picture of the set from a full path. A file that is missing or unreadable still gives a
// picture (without pixels); its name is kept for the report.
DibPicture* LoadPath(const char* path) {
  if (DibPicture* kept = TakeKept(path)) return kept;
  auto* picture = new DibPicture(path);
  if (!picture->HasPixels()) {
    // The bare file name starts after the last separator of either kind: in "data\map/a.mbm" the
    // '/' comes later than the '\', which leaves "a.mbm".
    const char* slash = std::strrchr(path, '\\');
    const char* alt = std::strrchr(path, '/');
    if (alt != nullptr && (slash == nullptr || alt > slash)) slash = alt;
    // The count is read before it grows, so the first name gets no space in front and each later
    // one does.
    if (g_unreadable_count++ > 0) g_unreadable += ' ';
    g_unreadable += slash != nullptr ? slash + 1 : path;
  }
  return picture;
}

DibPicture* LoadData(const char* name) {
  char path[kPathBytes];
  return LoadPath(MakeDataPath(name, path));
}

void Reload(DibPicture*& picture, const char* name) {
  // Deleting comes first so that, while pictures are being kept, the old one is already in the
  // list when LoadData looks for it.
  Delete(picture);
  picture = LoadData(name);
}

// One box per load naming every picture that could not be read (the map would otherwise come
// up black without a word).
void ReportUnreadable(win::Hwnd window) {
  if (g_unreadable_count == 0) return;
  std::string text = "画像ファイルが読めません：\r\n" + g_unreadable;
  // Cleared before the box opens; text holds its own copy, and a load begun while the box is up
  // starts with an empty list.
  g_unreadable.clear();
  g_unreadable_count = 0;
  ShowMessageBox(window, text.c_str());
}

}  // namespace

int MapPictureName(char* path) {
  char name[64];
  // GetText gives the base name: "abc" becomes "abc.bms" at hex size 16 and "abc.bml" at any
  // other. Names beyond 63 bytes are cut.
  std::snprintf(name, sizeof name, "%s%s", Scenario().GetText(),
                GetHexSize() == 16 ? ".bms" : ".bml");
  MakeMapPath(name, path);
  return 1;
}

void FreeMapGraphics(MapGraphics* graphics) {
  if (graphics == nullptr) return;
  Delete(graphics->mapPicture);
  Delete(graphics->symbols);
  Delete(graphics->buildings);
  Delete(graphics->marks);
  Delete(graphics->frames);
}

void DeleteAllMapGraphics(MapGraphics* graphics) {
  if (graphics == nullptr) return;
  Delete(graphics->back);
  for (DibPicture*& p : graphics->troops) Delete(p);
  for (DibPicture*& p : graphics->trails) Delete(p);
  Delete(graphics->badges);
  Delete(graphics->overlays);
  for (DibPicture*& p : graphics->effects) Delete(p);
  for (DibPicture*& p : graphics->damage) Delete(p);
  FreeMapGraphics(graphics);
}

int LoadMapGraphics(win::Hwnd window, MapGraphics* graphics) {
  if (graphics == nullptr) return 0;
  // Also frees the frames, which the size 16 branch does not load again, so that member is null
  // there as its declaration says.
  FreeMapGraphics(graphics);
  char path[kPathBytes];
  MapPictureName(path);
  graphics->mapPicture = LoadPath(path);
  graphics->symbols = LoadData("mapsym.mbm");
  // Done for both hex sizes, because size 16 fills just two troop entries and no trails; the rest
  // must be null rather than left over from size 32.
  for (DibPicture*& p : graphics->troops) Delete(p);
  for (DibPicture*& p : graphics->trails) Delete(p);
  if (GetHexSize() == 16) {
    graphics->buildings = LoadData("Build_s.mbm");
    graphics->marks = LoadData("mark_s1.mbm");
    graphics->troops[0] = LoadData("Uni_s1.mbm");
    graphics->troops[1] = LoadData("Uni_s2.mbm");
    return 1;
  }
  graphics->buildings = LoadData("Build_l.mbm");
  graphics->marks = LoadData("mark_l1.mbm");
  graphics->frames = LoadData("mark_l2.mbm");
  const int set = Scenario().GetUnitPictureSet();
  // Each pair is the set and the sheet number. With set 2 the files are Uni2_l1, Uni2_l2, Uni4_l1
  // and Uni4_l2, in the order the troops array expects.
  const int sets[4][2] = {{set, 1}, {set, 2}, {4, 1}, {4, 2}};
  for (int i = 0; i < 4; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Uni%d_l%d.mbm", sets[i][0], sets[i][1]);
    graphics->troops[i] = LoadData(name);
  }
  for (int i = 0; i < 4; ++i) graphics->trails[i] = LoadData(kTrailFiles[i]);
  return 1;
}

int LoadEffectGraphics(win::Hwnd window, MapGraphics* graphics) {
  if (graphics == nullptr) return 0;
  g_unreadable.clear();
  g_unreadable_count = 0;
  Delete(graphics->back);
  win::Rect desktop;
  win::GetClientRect(win::GetDesktopWindow(), &desktop);
  graphics->back = new DibPicture(window, desktop.Width(), desktop.Height(), GetGameColorTable());
  // Failing here returns before any sheet is touched: the set keeps the other pictures it had, and
  // only back is null.
  if (!graphics->back->HasPixels()) {
    Delete(graphics->back);
    return 0;
  }
  Reload(graphics->badges, "U_mark1.mbm");
  Reload(graphics->overlays, "ami_hex.mbm");
  for (int i = 0; i < kEffectSheetCount; ++i) Reload(graphics->effects[i], kEffectFiles[i]);
  for (int i = 0; i < 4; ++i) Reload(graphics->damage[i], kDamageFiles[i]);
  // Must come before the report, so that one box names the unreadable files of both loads.
  const int loaded = LoadMapGraphics(window, graphics);
  ReportUnreadable(window);
  return loaded;
}

int RenewBackPicture(win::Hwnd window, MapGraphics* graphics, int width, int height) {
  DibPicture* back = graphics->back;
  if (back != nullptr && back->HasPixels() && back->GetWidth() == width &&
      back->GetHeight() == height) {
    // The stride counts the padding that brings each row to a multiple of 4 bytes, so clearing
    // width x height bytes could miss the end of the picture.
    std::memset(back->GetBits(), 0,
                static_cast<size_t>(back->GetStride()) * static_cast<size_t>(height));
    const gdi::RgbQuad* table = GetGameColorTable();
    gdi::PaletteEntry entries[256];
    RgbQuadsToPaletteEntries(table, entries, 256);
    back->SetColors(0, 256, entries);
    // SetDIBColorTable reaches a bitmap's colour table only through a device context it is
    // selected into, hence the temporary one.
    gdi::MemoryDc dc(nullptr);
    gdi::Selection selected(dc.get(), back->GetBitmap());
    gdi::SetDIBColorTable(dc.get(), 0, 256, table);
    return 1;
  }
  // Reached when there is no usable picture or its size differs; the old one is freed before the
  // new one is made, so a failure leaves back null.
  Delete(graphics->back);
  graphics->back = new DibPicture(window, width, height, GetGameColorTable());
  if (graphics->back->HasPixels()) return 1;
  Delete(graphics->back);
  return 0;
}

void BeginKeepingMapPictures() { ++g_keepers; }

void EndKeepingMapPictures() {
  // Pairs may nest: after two Begins the first End lowers the count from 2 to 1 and keeps all, and
  // the second frees what was not taken back. An End without a Begin is ignored.
  if (g_keepers > 0 && --g_keepers == 0) FreeKept();
}

// The colours array must hold 8 entries. Null members are skipped, so a set without trails or
// frames needs no special case.
void ApplyCycledPalette(win::Hwnd window, MapGraphics* graphics, const gdi::PaletteEntry* colors) {
  if (graphics == nullptr || colors == nullptr) return;
  auto apply = [colors](DibPicture* p) {
    if (p != nullptr) p->SetColors(64, 8, colors);
  };
  apply(graphics->back);
  apply(graphics->mapPicture);
  apply(graphics->symbols);
  apply(graphics->buildings);
  for (DibPicture* p : graphics->troops) apply(p);
  for (DibPicture* p : graphics->trails) apply(p);
  apply(graphics->badges);
  apply(graphics->overlays);
  for (DibPicture* p : graphics->effects) apply(p);
  for (DibPicture* p : graphics->damage) apply(p);
  apply(graphics->marks);
  apply(graphics->frames);
}

namespace {
const StateReset kMapMapGraphicsReset(ResetStage::kAreas, [] {
  g_unreadable.clear();
  g_unreadable_count = 0;
  FreeKept();
  // The count is cleared as well, so a Begin whose End never came does not make later sets keep
  // their pictures.
  g_keepers = 0;
});
}  // namespace
