// The load list window. Each update redraws the whole back picture from the background for the
// troop asked about, so nothing of a troop shown before remains.
#include "info/load_list_window.h"

#include "core/full_width_number.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "info/info_kit.h"
#include "media/sound_effects.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/win/win.h"
#include "platform/win/window_calls.h"
#include "info/unit_icon.h"
#include "ui/center_window.h"
#include "ui/deferred_actions.h"
#include "ui/list_labels.h"
#include "ui/tile_pictures.h"

namespace {

using namespace load_list;

constexpr int kUnitClasses = 17;
constexpr int kWeaponTypes = 500;
constexpr int kMaxCarried = 8;
constexpr int kCarrierClass = 12;
constexpr uint16_t kEmptySlot = 0xFFFF;
constexpr win::Point kRowAt[kMaxCarried + 1] = {{16, 17},   {16, 118},  {280, 118},
                                                {16, 194},  {280, 194}, {16, 270},
                                                {280, 270}, {16, 346},  {280, 346}};

struct LoadList {
  Picture background;  // "Table8.bmp"
  Picture back;
  // The sheets every redraw reads, loaded with the window: the close strips ("Tabl_bt4.bmp")
  // and the carried rows' frames and flags ("Tabl_bt6.bmp").
  Picture strips;
  Picture tiles;
  // The carried troops' machines, read once while the window lives.
  UnitPictures machines;
};
LoadList g_list;

bool MayBoard(int transport_class, const Weapon& w) {
  switch (transport_class) {
    case 2:
      return w.CanBoardAirTransport() != 0;
    case kCarrierClass:
      return w.CanLandOnCarrier() != 0;
    case 13:
      return w.CanLandOnHeliCarrier() != 0 && w.GetUnitClass() != 0 && w.GetUnitClass() != 1;
    case 14:
      return w.CanBoardTransportShip() != 0;
    case 15:
      return w.CanBoardLandingShip() != 0;
    default:
      return false;
  }
}

void DrawRow(win::Hwnd hwnd, DibPicture* back, DibPicture* tiles, int troop, win::Point at) {
  Troop t;
  if (!t.Attach(troop) || t.GetWeaponId() == TROOP_NONE) return;
  g_list.machines.Draw(back, t.GetWeaponId(), at.x + 8, at.y + 4);
  BlitKeyed(back, at.x + 8, at.y + 4, 80, 20, tiles, 0, 268 + 20 * CountryFlagIndex(t.GetCountry()),
            0);
  PictureText(hwnd, back, t.GetName(), {at.x + 100, at.y + 8, at.x + 239, at.y + 21}, 0, 13,
              kGothic, 1, kLeft);
  PictureText(hwnd, back, WeaponDisplayName(t.GetWeaponId()),
              {at.x + 100, at.y + 28, at.x + 239, at.y + 41}, 0, 13, kGothic, 1, kLeft);
  PictureText(hwnd, back, t.GetCorpsNameCopy(), {at.x + 100, at.y + 48, at.x + 239, at.y + 61}, 0,
              13, kGothic, 1, kLeft);
}

void Redraw(win::Hwnd hwnd, int troop) {
  DibPicture* back = g_list.back.get();
  if (back == nullptr) return;
  CopyWholePicture(back, g_list.background.get());
  BlitKeyed(back, 544, 0, 40, 432, g_list.strips.get(), 80, 0, SPRITE_KEY_INDEX);
  Troop t;
  Weapon w;
  // A troop outside the table or an empty row shows the bare background.
  if (t.Attach(troop) && t.GetWeaponId() != TROOP_NONE && w.Attach(t.GetWeaponId())) {
    int x = 292;
    for (int unit_class : LoadableClasses(t.GetWeaponId())) {
      DrawUnitIcon(back, x, 40, unit_class, t.GetCountry());
      x += 20;
    }
    // Each sheet and machine picture read may raise a box, under which the game may close.
    if (!win::IsWindow(hwnd)) return;
    const int capacity = w.GetCapacity();
    PictureText(hwnd, back, FullWidthDigit(capacity), {400, 68, 415, 83}, 0, 16, kGothic, 1,
                kCentre);
    PictureText(hwnd, back, FullWidthDigit(t.GetCarriedCount()), {512, 68, 527, 83}, 0, 16, kGothic,
                1, kCentre);
    DibPicture* tiles = g_list.tiles.get();
    const std::vector<int> rows = Rows(troop);
    for (int i = 0; i <= capacity && i <= kMaxCarried; ++i) {
      const win::Point at = kRowAt[i];
      if (i >= 1)
        BlitKeyed(back, at.x, at.y, 252, 72, tiles, (i - 1) % 2 * 252, (i - 1) / 2 * 72,
                  SPRITE_KEY_INDEX);
      if (i < static_cast<int>(rows.size()))
        DrawRow(hwnd, back, tiles, rows[static_cast<size_t>(i)], at);
      if (!win::IsWindow(hwnd)) return;
    }
  }
  CenterWindowOn(win::GetDesktopWindow(), hwnd, 1);
  RedrawWhole(hwnd);
  win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
}

void OnClick(win::Hwnd hwnd, win::LParam lp) {
  if (!Inside(kCloseStrip, MousePoint(lp))) return;
  if (StartAutoClose(hwnd, 0) != 0) return;  // the second click closed it
  BlitKeyed(g_list.back.get(), 544, 0, 40, 432, g_list.strips.get(), 120, 0, SPRITE_KEY_INDEX);
  RedrawArea(hwnd, 544, 0, 584, 432);
  PlaySoundEffect(10);
}

win::LResult OnCreate(win::Hwnd hwnd) {
  const win::LResult created =
      CreateWithPictures(hwnd, "Table8.bmp", &g_list.background, &g_list.back);
  // Closed under the box of an unreadable sheet: its pictures go once this has returned.
  if (!win::IsWindow(hwnd)) return -1;
  if (created == 0) {
    g_list.strips = LoadDataPicture("Tabl_bt4.bmp");
    g_list.tiles = LoadDataPicture("Tabl_bt6.bmp");
  }
  return created;
}

}  // namespace

win::LResult LoadListWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      return OnCreate(hwnd);
    case win::WM_DESTROY:
      // A redraw still running (a box over a picture let the game close) keeps what it draws.
      win::ResetAfterWindowCalls(hwnd, &g_list);
      return 0;
    case win::WM_PAINT:
      // Every paint announces the list with its sound.
      PlaySoundEffect(49);
      PaintFromPicture(hwnd, g_list.back.get());
      return 0;
    case win::WM_CLOSE:
      win::ShowWindow(hwnd, win::SW_HIDE);
      return 1;
    case win::WM_NCHITTEST:
      return BodyHitTest(hwnd, lp, {kCloseStrip});
    case win::WM_LBUTTONDOWN:
      OnClick(hwnd, lp);
      return 0;
    case UM_LOAD_LIST_UPDATE:
      Redraw(hwnd, static_cast<int>(lp));
      return 0;
    default:
      return win::DefWindowProc(hwnd, msg, wp, lp);
  }
}

std::vector<int> load_list::LoadableClasses(int weapon) {
  Weapon transport;
  std::vector<int> classes;
  if (!transport.Attach(weapon)) return classes;
  const int transport_class = transport.LoadsAsCarrier() ? kCarrierClass : transport.GetUnitClass();
  bool flagged[kUnitClasses] = {};
  Weapon w;
  for (int id = 0; id < kWeaponTypes; ++id) {
    if (!w.Attach(id) || w.GetBoardingFlags() == 0 || !MayBoard(transport_class, w)) continue;
    const int c = w.GetUnitClass();
    if (c >= 0 && c < kUnitClasses) flagged[c] = true;
  }
  for (int c = 0; c < kUnitClasses; ++c)
    if (flagged[c]) classes.push_back(c);
  return classes;
}

std::vector<int> load_list::Rows(int troop) {
  std::vector<int> rows;
  Troop t;
  if (!t.Attach(troop)) return rows;
  rows.push_back(troop);
  const int carried = t.GetCarriedCount();
  for (int slot = 0; slot < kMaxCarried && static_cast<int>(rows.size()) - 1 < carried; ++slot) {
    const uint16_t aboard = t.GetCarried(slot);
    if (aboard != kEmptySlot) rows.push_back(aboard);
  }
  return rows;
}

namespace {
const StateReset kInfoLoadListWindowReset(ResetStage::kAreas, [] { g_list = LoadList{}; });
}  // namespace
