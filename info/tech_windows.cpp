// The technology list and details. The list keeps one picture per page, built the first time
// the page is shown after a fill, so that paging back and forth does not draw the icons again.
#include "info/tech_windows.h"

#include <cstring>

#include "core/full_width_number.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "info/close_strip.h"
#include "info/details_window.h"
#include "info/info_kit.h"
#include "info/info_launchers.h"
#include "info/info_window_updates.h"
#include "info/info_windows.h"
#include "media/sound_effects.h"
#include "model/carry_over.h"
#include "model/technology.h"
#include "platform/win/mdi.h"
#include "platform/win/win.h"
#include "platform/win/window_calls.h"
#include "ui/center_window.h"
#include "ui/deferred_actions.h"
#include "ui/list_labels.h"
#include "ui/tile_pictures.h"

using tech_windows::CellRect;
using tech_windows::kListCloseStrip;
using tech_windows::kMaxIds;
using tech_windows::kMaxPages;
using tech_windows::kPageDown;
using tech_windows::kPageUp;
using tech_windows::kPanelIcon;
using tech_windows::kPerPage;
using tech_windows::ListedId;

namespace {

constexpr int kRows = 5, kColumns = 12;
constexpr int kEffectLineBytes = 32;
constexpr int kLongNameBytes = 19;

struct TechList {
  Picture background;  // "Table5.bmp"
  Picture back;
  // Technology ids in ascending order, filled from the front; the places from listed_count on hold
  // -1.
  int listed[kMaxIds];
  int listed_count = 0;
  // Counts the technologies that pass IsListable, acquired or not, so it is at least listed_count.
  int listable_count = 0;
  int last_page = 0;
  int page = 0;
  // Null until ShowTechPage first needs the page; FreeTechPages has to run whenever the ids or the
  // background change, or the old picture is shown again.
  Picture pages[kMaxPages];
  // A technology id, not an entry or cell number; -1 while nothing is selected.
  int selected = -1;
};
TechList g_list;

struct TechDetails {
  Picture background;  // "Detail4.bmp"
  Picture back;
  int updates = 0;
  int technology = -1;
};
TechDetails g_details;

void FreeTechPages() {
  for (Picture& p : g_list.pages) p.reset();
}

// Makes a page current by copying its picture over the whole back picture. That also wipes the
// panel, the selection mark and the page buttons drawn there, so callers draw the buttons again
// afterwards. A page out of range changes nothing.
void ShowTechPage(win::Hwnd hwnd, int page) {
  if (page < 0 || page > g_list.last_page || page >= kMaxPages) return;
  Picture& built = g_list.pages[page];
  if (!built) {
    DibPicture* background = g_list.background.get();
    built = MakeBackBuffer(hwnd, background);
    BlitKeyed(built.get(), 0, 0, background->GetWidth(), background->GetHeight(), background, 0, 0,
              SPRITE_KEY_INDEX);
    PictureText(hwnd, built.get(), FullWidthDigit(page + 1), {448, 108, 463, 123}, 4, 16, kGothic,
                1, kLeft);
    Picture sheet = LoadDataPicture("Tabl_bt3.bmp");
    for (int cell = 0; cell < kPerPage; ++cell) {
      // Entries run on across pages: page 1, row 2, column 3 is cell 27 and entry 87.
      const int i = page * kPerPage + cell;
      const win::Rect r = CellRect(cell / kColumns, cell % kColumns);
      Technology t;
      if (i < g_list.listed_count && t.Attach(g_list.listed[i]))
        DrawPartIcon(hwnd, built.get(), t.GetIcon(), r.left, r.top);
      else if (i > g_list.listable_count)
        BlitKeyed(built.get(), r.left, r.top, 32, 32, sheet.get(), 312, 216, SPRITE_KEY_INDEX);
    }
  }
  CopyWholePicture(g_list.back.get(), built.get());
  g_list.page = page;
}

// Draws a button only where there is a page to turn to; elsewhere the button picture that
// FillTechList put into the background stays visible. It reads g_list.page, so it has to follow
// ShowTechPage.
void DrawPageButtons(DibPicture* sheet) {
  if (g_list.page < g_list.last_page)
    BlitKeyed(g_list.back.get(), 452, 236, 24, 48, sheet, 144, 248, SPRITE_KEY_INDEX);
  if (g_list.page > 0)
    BlitKeyed(g_list.back.get(), 452, 182, 24, 48, sheet, 120, 248, SPRITE_KEY_INDEX);
}

bool IsListable(Technology& t) {
  if (t.GetLevel() >= 11) return false;
  // Names beginning with the full-width "ｄ" mark technologies kept out of the list.
  static const char kHidden[] = "ｄ";
  // The terminator is left out of the length, which makes this a prefix test.
  return std::strncmp(t.GetName(), kHidden, sizeof kHidden - 1) != 0;
}

// Rebuilds the list from the campaign's acquired technologies and shows the window, even if it was
// hidden. The current page is kept when it still exists after the refill, otherwise the list goes
// back to page 0.
void FillTechList(win::Hwnd hwnd) {
  DibPicture* back = g_list.back.get();
  DibPicture* background = g_list.background.get();
  if (back == nullptr) return;
  BlitKeyed(back, 0, 0, background->GetWidth(), background->GetHeight(), background, 0, 0,
            SPRITE_KEY_INDEX);
  // A hidden window is raised without being activated; it becomes visible only at the end, when
  // its picture is complete.
  if (!win::IsWindowVisible(hwnd))
    win::SetWindowPos(hwnd, win::HWND_TOP, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
  Picture sheet = LoadDataPicture("Tabl_bt3.bmp");
  // The close strip and the plain page buttons go into the background itself, before any page is
  // built, so that every page picture inherits them.
  BlitKeyed(background, 488, 0, 40, 304, sheet.get(), 0, 0, SPRITE_KEY_INDEX);
  BlitKeyed(background, 452, 182, 24, 48, sheet.get(), 216, 248, SPRITE_KEY_INDEX);
  BlitKeyed(background, 452, 236, 24, 48, sheet.get(), 240, 248, SPRITE_KEY_INDEX);
  // ShowTechPage builds only missing pages, so the old pictures must go before it is called below.
  FreeTechPages();
  for (int& id : g_list.listed) id = -1;
  g_list.listed_count = 0;
  g_list.listable_count = 0;
  CampaignCarryOver store;
  for (int id = 0; id < kMaxIds; ++id) {
    Technology t;
    if (!t.Attach(id) || !IsListable(t)) continue;
    ++g_list.listable_count;
    // Each id is tried once, so the count cannot pass kMaxIds.
    if (store.IsTechAcquired(id)) g_list.listed[g_list.listed_count++] = id;
  }
  // With 130 listed this gives 2: pages 0 and 1 are full and page 2 holds the last 10.
  g_list.last_page = g_list.listed_count / kPerPage;
  const int page = g_list.page <= g_list.last_page ? g_list.page : 0;
  ShowTechPage(hwnd, page);
  DrawPageButtons(sheet.get());
  RedrawWhole(hwnd);
  win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
}

// Writes the level into out and returns out, so that the call can stand as an argument. Levels
// below 10 use a full-width digit; from 10, or when FullWidthDigit gives null, plain decimal
// digits are used.
const char* LevelLine(int level, char* out, size_t size) {
  char digits[16];
  const char* shown = level < 10 ? FullWidthDigit(level) : nullptr;
  if (shown == nullptr) {
    std::snprintf(digits, sizeof digits, "%d", level);
    shown = digits;
  }
  std::snprintf(out, size, "%s", shown);
  return out;
}

// Finds the cell under the point, marks it and describes its technology in the panel. Cells are 32
// pixels wide on a 36 pixel pitch, so a click in the gap between two matches none and changes
// nothing.
void SelectCell(win::Hwnd hwnd, win::Point p) {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      if (!Inside(CellRect(r, c), p)) continue;
      // Stored before the check, so a click on an empty cell forgets the selection, while the back
      // picture stays as it was.
      g_list.selected = ListedId(g_list.page * kPerPage + r * kColumns + c);
      Technology t;
      if (g_list.selected == -1 || !t.Attach(g_list.selected)) return;
      PlaySoundEffect(42);
      DibPicture* back = g_list.back.get();
      DibPicture* page = g_list.pages[g_list.page].get();
      // These two copies restore the panel and the grid, removing the earlier mark and text. They
      // leave out the area right of x 450 and below y 105, because the page picture holds only the
      // plain page buttons and would cover those DrawPageButtons drew.
      BlitKeyed(back, 0, 0, back->GetWidth(), 105, page, 0, 0, SPRITE_KEY_INDEX);
      BlitKeyed(back, 0, 0, 450, back->GetHeight(), page, 0, 0, SPRITE_KEY_INDEX);
      const win::Rect cell = CellRect(r, c);
      Picture sheet = LoadDataPicture("Tabl_bt3.bmp");
      BlitKeyed(back, cell.left, cell.top, 32, 32, sheet.get(), 280, 216, 0);
      // The icon is taken from the page picture, since the cell in the back picture already
      // carries the mark.
      BlitKeyed(back, 20, 20, 32, 32, page, cell.left, cell.top, SPRITE_KEY_INDEX);
      char name[64];
      TrimTrailingBlanks(name, sizeof name, t.GetName());
      // Only the length comes from the trimmed copy, so trailing blanks do not shrink the font: 18
      // bytes are drawn at height 16, 19 bytes at 15.
      const int height = std::strlen(name) >= kLongNameBytes ? 15 : 16;
      PictureText(hwnd, back, t.GetName(), {75, 24, 227, 39}, 0, height, kGothic, 0, kLeft);
      // Effect code 255 ends the list early. The lines start at y 34, 49, 64, 79, 94 and 109, so
      // at most six fit before 124.
      for (int i = 0, y = 34;
           y < 124 && i < TechnologyRecord::kEffectPlaces && t.GetEffectCode(i) != 255;
           ++i, y += 15) {
        char line[kEffectLineBytes + 1];
        CutWholeCharacters(line, t.GetEffectText(i), kEffectLineBytes);
        PictureText(hwnd, back, line, {246, y, 474, y + 15}, 0, 14, kGothic, 1, kLeft);
      }
      char level[16], text[96];
      std::snprintf(text, sizeof text, "兵器Lv～%s  %s",
                    LevelLine(t.GetLevel(), level, sizeof level), UnitClassLabel(t.GetListKind()));
      PictureText(hwnd, back, text, {84, 72, 229, 87}, 0, 16, kGothic, 0, kLeft);
      RedrawWhole(hwnd);
      return;
    }
}

// Turns by step, -1 or 1; the caller has already checked that the page exists.
void TurnPage(win::Hwnd hwnd, int step) {
  Picture sheet = LoadDataPicture("Tabl_bt3.bmp");
  DibPicture* back = g_list.back.get();
  const win::Rect button = step < 0 ? kPageUp : kPageDown;
  BlitKeyed(back, button.left, button.top, 24, 48, sheet.get(), step < 0 ? 168 : 192, 248,
            SPRITE_KEY_INDEX);
  // The pressed button is put on the window before the new page is built, which may mean drawing
  // up to 60 icons.
  RedrawArea(hwnd, button.left, button.top, button.right, button.bottom);
  PlaySoundEffect(13);
  // This replaces the whole back picture, pressed button included, and updates g_list.page, which
  // the two button tests below depend on.
  ShowTechPage(hwnd, g_list.page + step);
  if (g_list.page > 0) BlitKeyed(back, 452, 182, 24, 48, sheet.get(), 120, 248, SPRITE_KEY_INDEX);
  if (g_list.page < g_list.last_page)
    BlitKeyed(back, 452, 236, 24, 48, sheet.get(), 144, 248, SPRITE_KEY_INDEX);
  // The panel was wiped with the old page, so its icon must no longer open any details.
  g_list.selected = -1;
  RedrawWhole(hwnd);
}

void OnTechListClick(win::Hwnd hwnd, win::LParam lp) {
  const win::Point p = MousePoint(lp);
  if (Inside(kListCloseStrip, p)) {
    ClickCloseStrip(hwnd, g_list.back.get(), kListCloseStrip, "Tabl_bt3.bmp", 40, 0, [] {
      win::Hwnd details = GetTechDetailsWindow();
      if (details != nullptr && win::IsWindowVisible(details))
        win::ShowWindow(details, win::SW_HIDE);
    });
  } else if (Inside(kPanelIcon, p)) {
    Technology t;
    if (g_list.selected == -1 || !t.Attach(g_list.selected)) return;
    Picture sheet = LoadDataPicture("Tabl_bt3.bmp");
    // The mark is shown at once. After the details are opened the icon is drawn back into the
    // picture, but the window's repaint is delayed so that the mark stays visible for a moment.
    BlitKeyed(g_list.back.get(), 20, 20, 32, 32, sheet.get(), 280, 216, 0);
    RedrawArea(hwnd, 20, 20, 52, 52);
    PlaySoundEffect(42);
    ShowTechDetails(hwnd, g_list.selected);
    DrawPartIcon(hwnd, g_list.back.get(), t.GetIcon(), 20, 20);
    InvalidateDelayed(hwnd, 200, 20, 20, 52, 52);
  } else if (Inside(kPageUp, p)) {
    if (g_list.page > 0) TurnPage(hwnd, -1);
  } else if (Inside(kPageDown, p)) {
    if (g_list.page < g_list.last_page) TurnPage(hwnd, 1);
  } else if (Inside(win::Rect{16, 108, 445, 285}, p)) {
    SelectCell(hwnd, p);
  }
}

// Returning -1 from WM_CREATE makes Windows abandon the window.
win::LResult OnTechListCreate(win::Hwnd hwnd) {
  if (CreateWithPictures(hwnd, "Table5.bmp", &g_list.background, &g_list.back) != 0) return -1;
  for (int& id : g_list.listed) id = -1;
  return 0;
}

void UpdateTechDetailsWindow(win::Hwnd hwnd, int technology) {
  DibPicture* back = g_details.back.get();
  if (back == nullptr) return;
  // Both values are recorded before the lookup, so an id that names no technology is counted and
  // remembered too.
  ++g_details.updates;
  g_details.technology = technology;
  CopyWholePicture(back, g_details.background.get());
  Picture button = LoadDataPicture("Op1_bt1.bmp");
  // The copy above wiped the button, so it is drawn again for each update. It fills 184, 184 to
  // 248, 228, the same rectangle that TechDetailsWindowProc gives as the button's hot spot.
  BlitKeyed(back, 184, 184, 64, 44, button.get(), 128, 0, SPRITE_KEY_INDEX);
  Technology t;
  // A technology outside the table shows the bare background.
  if (t.Attach(technology)) {
    DrawPartIcon(hwnd, back, t.GetIcon(), 20, 12);
    char name[64];
    TrimTrailingBlanks(name, sizeof name, t.GetName());
    PictureText(hwnd, back, t.GetName(), {76, 16, 228, 31}, 3,
                std::strlen(name) >= kLongNameBytes ? 14 : 16, kGothic, 1, kLeft);
    PictureText(hwnd, back, UnitClassLabel(t.GetListKind()), {111, 144, 164, 159}, 0, 16, kGothic,
                1, kCentre);
    PictureNumber(hwnd, back, TimesTen(t.GetPriceAddition()), {64, 203, 124, 223}, 0, 20, kGothic,
                  1, kRight);
    char level[16];
    PictureText(hwnd, back, LevelLine(t.GetLevel(), level, sizeof level), {144, 168, 167, 191}, 0,
                24, kGothic, 1, kRight);
    // The lines start at y 68 and step by 16, the sixth at 148, so at most six are drawn.
    for (int i = 0, y = 68;
         y < 164 && i < TechnologyRecord::kEffectPlaces && t.GetEffectCode(i) != 255;
         ++i, y += 16) {
      char line[kEffectLineBytes + 1];
      CutWholeCharacters(line, t.GetEffectText(i), kEffectLineBytes);
      PictureText(hwnd, back, line, {20, y, 239, y + 13}, 4, 13, kGothic, 1, kLeft);
    }
  }
  RedrawWhole(hwnd);
  win::ShowWindow(hwnd, win::SW_SHOWNORMAL);
}

}  // namespace

win::LResult TechListWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      return OnTechListCreate(hwnd);
    case win::WM_DESTROY:
      // The release is left to ReleaseAfterWindowCalls because handlers such as TurnPage keep raw
      // pointers to these pictures while they call into the window system.
      win::ReleaseAfterWindowCalls(hwnd, [] {
        FreeTechPages();
        g_list.background.reset();
        g_list.back.reset();
      });
      // The registered handle is cleared only when it is this window's own.
      if (GetTechListWindow() == hwnd) SetTechListWindow(nullptr);
      return 0;
    case win::WM_PAINT:
      PaintFromPicture(hwnd, g_list.back.get());
      return 0;
    case win::WM_CLOSE:
      // The window is only hidden and keeps its background and back picture. The page pictures are
      // dropped, and FillTechList builds them anew at the next update.
      FreeTechPages();
      win::ShowWindow(hwnd, win::SW_HIDE);
      return 1;
    case win::WM_NCHITTEST:
      // These are the five areas OnTechListClick tests; a hot spot changed in one place has to be
      // changed in the other.
      return BodyHitTest(
          hwnd, lp,
          {kListCloseStrip, kPanelIcon, kPageUp, kPageDown, win::Rect{16, 108, 445, 285}});
    case win::WM_LBUTTONDOWN:
      OnTechListClick(hwnd, lp);
      return win::DefMDIChildProc(hwnd, msg, wp, lp);
    case UM_TECH_LIST_UPDATE:
      PlaySoundEffect(49);
      // An explicit update starts at the first page, whereas RefreshTechListIfVisible keeps the
      // current one.
      g_list.page = 0;
      FillTechList(hwnd);
      return 0;
    default:
      return win::DefMDIChildProc(hwnd, msg, wp, lp);
  }
}

win::LResult TechDetailsWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_CREATE:
      if (CreateWithPictures(hwnd, "Detail4.bmp", &g_details.background, &g_details.back) != 0)
        return -1;
      CenterWindowOn(win::GetParent(hwnd), hwnd, 1);
      return 0;
    case win::WM_DESTROY:
      win::ReleaseAfterWindowCalls(hwnd, [] {
        g_details.background.reset();
        g_details.back.reset();
      });
      return 0;
    default: {
      // Holds the address of the Picture variable, not of the picture, so one static description
      // still serves after the window is destroyed and created again.
      static const DetailsWindowKind kKind{
          &g_details.back,        {184, 184, 248, 228},   "Op1_bt2.bmp", 128, 0,
          UM_TECH_DETAILS_UPDATE, UpdateTechDetailsWindow};
      return DetailsWindowMessage(kKind, hwnd, msg, wp, lp);
    }
  }
}

// A hidden list is passed over because FillTechList would show it.
void RefreshTechListIfVisible() {
  win::Hwnd w = GetTechListWindow();
  if (w != nullptr && win::IsWindowVisible(w)) FillTechList(w);
}

namespace tech_windows {
int GetDetailsUpdates() { return g_details.updates; }
int GetDetailsTechnology() { return g_details.technology; }
int GetListedCount() { return g_list.listed_count; }
int GetLastPage() { return g_list.last_page; }
int GetCurrentPage() { return g_list.page; }
int GetSelectedTechnology() { return g_list.selected; }
}  // namespace tech_windows
int tech_windows::ListedId(int entry) {
  return entry >= 0 && entry < g_list.listed_count && entry < kMaxIds ? g_list.listed[entry] : -1;
}
// Row 4, column 11, the last cell, gives 412, 252 to 444, 284, which lies inside the 16, 108 to
// 445, 285 area that OnTechListClick hands to SelectCell.
win::Rect tech_windows::CellRect(int row, int column) {
  const int x = 16 + 36 * column, y = 108 + 36 * row;
  return {x, y, x + 32, y + 32};
}

// Leaves the background, the back picture and the listed ids alone, so a window that is still open
// can go on painting.
void ResetTechWindows() {
  g_details.updates = 0;
  g_details.technology = -1;
  FreeTechPages();
  g_list.selected = -1;
  g_list.page = 0;
}

namespace {
const StateReset kInfoTechWindowsReset(ResetStage::kAreas, ResetTechWindows);
}  // namespace
