/*
 * Shows the modal detail page of one corps' commander with his character picture, biography,
 * level, kills, skills and troop icons. OpenScreen draws the lasting page into the background
 * picture; mouse moves copy that into the composed picture, the one on show, and add the troop or
 * skill pointed at. Drawing, hit test and frame all take the icon places from ForEachIcon, so they
 * agree. A press only arms the close button, and the release ends the dialog. One flag for the
 * whole program keeps a second page from opening.
 */
#include "campaign/commanders/commander_detail.h"

#include <cstdio>
#include <memory>

#include "campaign/hq_services.h"
#include "campaign/picture_screen.h"
#include "core/app_instance.h"
#include "core/state_resets.h"
#include "info/bio_window.h"
#include "info/troop_details.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "model/campaign_progress.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/title_report_templates.h"
#include "rules/clear_report_flag.h"
#include "ui/commander_drawing.h"
#include "ui/level_digit.h"
#include "ui/message_box_dialog.h"
#include "ui/screen_pictures.h"
#include "ui/troop_collection.h"

namespace {

constexpr win::Size kPageSize{640, 480};
constexpr int kNoTroop = 0xFFFF;
constexpr int kSoundPress = 4;
constexpr int kSkillsX = 272, kSecondColumnX = 412, kSkillsY = 140, kSkillStep = 16,
              kSkillSize = 12;
constexpr int kIconRight = 496;  // an icon whose x would pass this starts the next row
constexpr int kBioWidth = 200, kBioHeight = 94;

// True while the page is open; ShowCommanderDetailForCountry refuses another one as long as it is
// set.
bool g_open = false;

// The dialog parameter carries the corps in its low byte and the country in the next. background
// holds the page without highlights and composed what the window shows. hover is the troop last
// found under the mouse, pressed an armed close button, and ending tells the WM_CAPTURECHANGED
// handler to let the mouse go.
struct DetailState {
  static constexpr bool kIdleWithoutPicture = false;
  explicit DetailState(win::LParam lp)
      : corps(static_cast<int>(lp & 0xFF)), country(static_cast<int>((lp >> 8) & 0xFF)) {}
  int corps;
  int country;
  std::unique_ptr<DibPicture> background;
  std::unique_ptr<DibPicture> bio;
  std::unique_ptr<DibPicture> composed;
  int hover = kNoTroop;
  bool pressed = false;
  bool ending = false;
  win::Hwnd bio_window = nullptr;
};

void Show(win::Hwnd dialog) {
  win::InvalidateRect(dialog, nullptr, false);
  win::UpdateWindow(dialog);
}

void DrawCloseButton(DibPicture* picture, bool pressed) {
  std::unique_ptr<DibPicture> sheet = LoadDataPicture(pressed ? "op1_bt2.mbm" : "op1_bt1.mbm");
  DrawSprite(picture, kDetailCloseX, kDetailCloseY, sheet.get(), 128, 0, kDetailCloseWidth,
             kDetailCloseHeight, 0);
}

void CopyBackground(DetailState* s) {
  DibPicture* to = s->composed.get();
  CopyPictureRect(to, 0, 0, to->GetWidth(), to->GetHeight(), s->background.get(), 0, 0);
}

// The collected entry n that is drawn, walking the list as the page does; -1 past the last.
template <class Visit>
void ForEachIcon(Visit visit) {
  int n = 0;
  for (int i = 0; i < kCollectedTroopCount; ++i) {
    const int troop = CollectedTroopAt(i);
    if (troop < 0) continue;
    // Empty entries use up no place, but a troop the visitor then skips does, so the places of the
    // later troops do not depend on what a visitor draws.
    visit(troop, DetailIconPlace(n++));
  }
}

int DetailTroopHitTest(DetailState* s, win::Point p) {
  // The collected list is shared with other screens, which may have filled it with other troops
  // since, so it is collected anew before each walk.
  CollectCountryCorpsTroops(s->country, s->corps, COLLECT_CLASS_ASCENDING);
  int found = kNoTroop;
  ForEachIcon([&](int troop, win::Point at) {
    // The walk cannot be stopped early; the test on found keeps the first hit.
    if (found == kNoTroop && p.x >= at.x && p.x < at.x + 40 && p.y >= at.y && p.y < at.y + 40)
      found = troop;
  });
  return found;
}

// Draws over whatever composed holds, so callers run CopyBackground first; otherwise the frame and
// name of the previous troop would remain.
void DrawDetailTroopInfo(DetailState* s, int troop) {
  if (troop == kNoTroop) return;
  DibPicture* to = s->composed.get();
  CollectCountryCorpsTroops(s->country, s->corps, COLLECT_CLASS_ASCENDING);
  ForEachIcon([&](int t, win::Point at) {
    if (t != troop) return;
    std::unique_ptr<DibPicture> sheet = LoadDataPicture("op1_bt4.mbm");
    DrawSprite(to, at.x, at.y, sheet.get(), 84, 20, 40, 40, 0);
  });
  Troop t;
  if (!t.Attach(troop)) return;
  DrawTextIntoPicture(to, 264, 248, t.GetName(), 14, 1, 8);
  char level[32];
  std::snprintf(level, sizeof level, "Lv.%s", GetLevelDigitText(t.GetLevel()));
  DrawTextIntoPicture(to, 430, 248, level, 14, 1, 8);
}

// Skill slot i (0 to 9) under the mouse: even slots in the left column, odd ones in the right.
int SkillSlotAt(win::Point p) {
  // The numbering matches the two-column skill list, so the slot can be passed on as the name to
  // mark. The point (420, 160) lies in the row from 156 to 171 and in the right column, which
  // makes it slot 3.
  for (int i = 0; i < 10; ++i) {
    const int top = kSkillsY + kSkillStep * (i / 2);
    const int left = i % 2 == 0 ? 272 : 412, right = i % 2 == 0 ? 383 : 523;
    if (p.y >= top && p.y < top + kSkillStep && p.x >= left && p.x < right) return i;
  }
  return -1;
}

void ShowSkillDescription(win::Hwnd dialog, DetailState* s, win::Point p) {
  const int slot = SkillSlotAt(p);
  // Between the columns or to the right of them the picture stays as it is.
  if (slot < 0) return;
  CopyBackground(s);
  uint8_t skill = 255;
  const char* description =
      DrawSkillListWithMark(dialog, s->composed.get(), kSkillsX, kSkillsY, kSecondColumnX,
                            kSkillStep, kSkillSize, 2, s->corps, slot, &skill);
  if (s->composed->GetBitmap() != nullptr) {
    gdi::MemoryDc memory(nullptr);
    gdi::Selection picked(memory.get(), s->composed->GetBitmap());
    // A null or empty description draws nothing, so a slot without a skill shows the page with no
    // text added.
    DrawWrappedTextBlock(memory.get(), 284, 104, 16, 12, 40, description);
  }
  Show(dialog);
}

void OnMouseMove(win::Hwnd dialog, DetailState* s, win::Point p) {
  if (p.x >= 256 && p.x < 536 && p.y >= 272 && p.y < 394) {
    s->hover = DetailTroopHitTest(s, p);
    DrawCloseButton(s->background.get(), false);
    CopyBackground(s);
    DrawDetailTroopInfo(s, s->hover);
    Show(dialog);
  } else if (p.x >= 272 && p.y >= 140 && p.y < 220) {
    // The band from 140 to 220 is the five skill rows of 16 pixels; SkillSlotAt sorts out the
    // columns.
    ShowSkillDescription(dialog, s, p);
  } else if (s->hover != kNoTroop) {
    // Reached only while a troop is still highlighted, so moving over the rest of the page does
    // not redraw it each time.
    s->hover = kNoTroop;
    CopyBackground(s);
    Show(dialog);
  }
}

bool OnCloseButton(win::Point p) {
  return p.x >= kDetailCloseX && p.x < kDetailCloseX + 64 && p.y >= kDetailCloseY &&
         p.y < kDetailCloseY + 44;
}

void OnPress(win::Hwnd dialog, DetailState* s, win::Point p) {
  win::SetCapture(dialog);
  if (OnCloseButton(p) || IsClearReportRunning()) {
    if (s->pressed) return;
    // Drawn into composed only, so the CopyBackground at the release brings back the button as it
    // was.
    DrawCloseButton(s->composed.get(), true);
    Show(dialog);
    PlaySoundEffect(kSoundPress);
    s->pressed = true;
  } else if (s->hover != kNoTroop) {
    ShowTroopDetails(dialog, s->hover);
  }
}

void OnRelease(win::Hwnd dialog, DetailState* s, win::Point p) {
  // Has to be worked out before pressed is cleared. Outside the report, a release away from the
  // button only calls off the press.
  const bool close = s->pressed && (OnCloseButton(p) || IsClearReportRunning());
  s->pressed = false;
  CopyBackground(s);
  DrawDetailTroopInfo(s, s->hover);
  Show(dialog);
  if (close) {
    // Set before the ReleaseCapture below, which makes WM_CAPTURECHANGED arrive; during the report
    // its handler would otherwise take the mouse back for a dialog that is closing.
    s->ending = true;
    win::EndDialog(dialog, 1);
  }
  win::ReleaseCapture();
}

bool OpenScreen(win::Hwnd dialog, DetailState* s) {
  g_open = true;
  s->background = LoadDataPicture("detail1.mbm");
  s->bio = LoadDataPicture("Bioliz.mbm");
  const win::Size size = ScreenSizeOf(s->background.get(), kPageSize);
  if (!s->background->HasPixels()) {
    // Named once a run; the page takes the full screen's size, so that its button still closes it.
    ReportMissingPicture(dialog, "detail1.mbm");
    s->background = MakeScreenPicture(dialog, size.cx, size.cy);
  }
  // The replacement has the 200 x 94 size that the page copies from the biography picture.
  if (!s->bio->HasPixels()) s->bio = MakeScreenPicture(dialog, kBioWidth, kBioHeight);
  s->composed = MakeScreenPicture(dialog, size.cx, size.cy);
  if (s->background == nullptr || s->bio == nullptr || s->composed == nullptr) return false;
  CentreOnDesktop(dialog, size);
  Corps c;
  const int commander = c.Attach(s->corps) ? c.GetCommander() : Commander::kNone;
  s->bio_window = CreateBioWindow(dialog, commander);
  if (s->bio_window != nullptr && s->bio->GetBitmap() != nullptr) {
    // The bio window gets this DC in wParam, with the bio picture selected. SendMessage returns
    // only once the message is handled, so the DC lives long enough, and the block ends before
    // DrawCommanderDetailPage copies the picture.
    gdi::MemoryDc memory(nullptr);
    gdi::Selection picked(memory.get(), s->bio->GetBitmap());
    win::SendMessage(s->bio_window, UM_BIO_UPDATE, reinterpret_cast<win::WParam>(memory.get()), 0);
  }
  s->hover = kNoTroop;
  DrawCommanderDetailPage(dialog, s->background.get(), s->bio.get(), s->corps, s->country);
  DrawCloseButton(s->background.get(), false);
  CopyBackground(s);
  Show(dialog);
  s->pressed = false;
  win::SetCapture(dialog);
  return true;
}

intptr_t NothingToShow(win::Hwnd dialog, DetailState* s) {
  s->ending = true;
  return 0;
}

DibPicture* ShownPicture(DetailState* s) { return s->composed.get(); }

void CloseScreen(win::Hwnd dialog, DetailState* s) {
  // Comes before ReleaseCapture for the same reason as in OnRelease.
  s->ending = true;
  win::ReleaseCapture();
  s->background.reset();
  s->bio.reset();
  s->composed.reset();
  g_open = false;
}

intptr_t OnScreenMessage(win::Hwnd dialog, DetailState* s, win::Msg msg, win::WParam wp,
                         win::LParam lp) {
  const win::Point p{win::GetXParam(lp), win::GetYParam(lp)};
  switch (msg) {
    case win::WM_MOUSEMOVE:
      OnMouseMove(dialog, s, p);
      return 1;
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK:
      OnPress(dialog, s, p);
      return 1;
    case win::WM_LBUTTONUP:
      OnRelease(dialog, s, p);
      return 1;
    case win::WM_CAPTURECHANGED:
      // During the map-clear report the page keeps the mouse, so that a click anywhere closes it.
      if (IsClearReportRunning() && !s->ending) win::SetCapture(dialog);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

// Steps through the places one by one, because the first row has a starting x of its own. An icon
// at exactly 496 still belongs to its row; only beyond that does the next row begin.
win::Point DetailIconPlace(int n) {
  int x = kDetailFirstIconX, y = kDetailIconY;
  for (int i = 0; i < n; ++i) {
    x += kDetailIconStep;
    if (x > kIconRight) {
      x = kDetailRowStartX;
      y += kDetailIconStep;
    }
  }
  return {x, y};
}

// Starts from a fresh detail1.mbm, so it can be run again on a page already drawn. Later parts lie
// over earlier ones: character, biography, icons, texts, then skill names. Corps 255, a null page
// or a corps that cannot be attached leaves the page untouched.
void DrawCommanderDetailPage(win::Hwnd /*window*/, DibPicture* page, DibPicture* bio, int corps,
                             int country) {
  Corps c;
  if (corps == 255 || page == nullptr || !c.Attach(corps)) return;
  std::unique_ptr<DibPicture> fresh = LoadDataPicture("detail1.mbm");
  CopyPictureRect(page, 0, 0, page->GetWidth(), page->GetHeight(), fresh.get(), 0, 0);
  Commander commander;
  if (c.GetCommander() != Commander::kNone && commander.Attach(c.GetCommander())) {
    char name[24];
    std::snprintf(name, sizeof name, "char%02d.mbm", commander.GetFace());
    std::unique_ptr<DibPicture> character = LoadDataPicture(name);
    DrawSprite(page, 16, 12, character.get(), 70, 0, 220, 436, 0);
  }
  CopyPictureRect(page, 20, 350, kBioWidth, kBioHeight, bio, 0, 0);
  std::unique_ptr<DibPicture> icons = LoadDataPicture("unit40.mbm");
  CollectCountryCorpsTroops(country, corps, COLLECT_CLASS_ASCENDING);
  ForEachIcon([&](int troop, win::Point at) {
    Troop t;
    Weapon w;
    if (!t.Attach(troop) || !w.Attach(t.GetWeaponId())) return;
    const int m = w.GetMapIcon();
    // The sheet is used as four rows of five icons, so only 0 to 19 can be cut out; 13 lies at
    // (120, 80). A troop with another number leaves its place empty.
    if (m < 0 || m >= 20) return;
    DrawSprite(page, at.x, at.y, icons.get(), 40 * (m % 5), 40 * (m / 5), 40, 40, 0);
  });
  DrawTextIntoPicture(page, 316, 20, c.GetNameForDetail(0), 18, 1, 8);
  DrawTextIntoPicture(page, 356, 44, GetLevelDigitText(c.GetLevel()), 22, 1, 8);
  int kills = 0;
  for (int category = 0; category < 5; ++category) kills += c.GetKills(category);
  char text[16];
  std::snprintf(text, sizeof text, "%4d", kills);
  DrawTextIntoPicture(page, 484, 44, text, 22, 1, 8);
  // The skill names need a DC with the page's bitmap selected, so without a bitmap the drawing
  // ends here. The bitmap is selected only now, after the picture routines above are done with it.
  if (page->GetBitmap() == nullptr) return;
  gdi::MemoryDc memory(nullptr);
  gdi::Selection picked(memory.get(), page->GetBitmap());
  DrawCommanderSkillNames(memory.get(), kSkillsX, kSkillsY, kSecondColumnX, kSkillStep, kSkillSize,
                          2, corps);
}

intptr_t CommanderDetailDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<DetailState>(dialog, msg, wp, lp);
}

bool IsCommanderDetailOpen() { return g_open; }

// Answers 0 after a message when a page is already open, otherwise the value the dialog ended
// with, which is 1 from the close button.
int ShowCommanderDetailForCountry(win::Hwnd owner, int corps, int country) {
  if (g_open) {
    ShowMessageBox(owner, "軍団長詳細情報はすでに開かれています");
    return 0;
  }
  EnsureTitleReportTemplates();
  // Packed the way DetailState takes it apart: corps 3 and country 7 give 3 + 7 * 256 = 1795. The
  // masks keep a larger corps number from spilling into the country's byte.
  const win::LParam param = (corps & 0xFF) | ((country & 0xFF) << 8);
  return static_cast<int>(win::DialogBoxParam(GetAppInstance(), IDD_COMMANDER_DETAIL, owner,
                                              CommanderDetailDlgProc, param));
}

int ShowCommanderDetail(win::Hwnd owner, int corps) {
  // The operation's own troops while one runs, else the stored army's.
  return ShowCommanderDetailForCountry(owner, corps, CampaignProgress().GetMode() == 2 ? 1 : 7);
}

// If g_open stayed true across a reset, each later request for the page would be refused.
void ResetHqServices() { g_open = false; }

namespace {
// A static object, so ResetHqServices is handed over for the kAreas stage during start-up, without
// a call from elsewhere.
const StateReset kCampaignCommandersCommanderDetailReset(ResetStage::kAreas, ResetHqServices);
}  // namespace
