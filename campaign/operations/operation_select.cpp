/*
 * Builds a table with one row per campaign stage and lets the player pick an open row on a map.
 * Rebuild loads the stage overviews in turn, takes name, mark and limits from the model, and sets
 * the row's state from the campaign progress. The dialog then works from that table: timer ticks
 * draw the markers and find the row under the mouse, Compose adds texts and buttons, and a click
 * ends the dialog with the row's number. Loading overviews changes the chosen file and the loaded
 * stage, so a caller must load the stage it wants afterwards.
 */
#include "campaign/operations/operation_select.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "campaign/flow/bk_window.h"
#include "campaign/picture_screen.h"
#include "core/app_instance.h"
#include "core/chosen_file.h"
#include "core/data_paths.h"
#include "core/disk_file.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/stage_table.h"
#include "core/state_resets.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/sound_effects.h"
#include "model/campaign_progress.h"
#include "model/country.h"
#include "model/game_image.h"
#include "model/scenario.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "resources/operation_templates.h"
#include "rules/campaign_queries.h"
#include "ui/commander_drawing.h"
#include "ui/screen_pictures.h"
#include "ui/whole_characters.h"

namespace {

constexpr uintptr_t kAnimationTimer = 1;  // the dialog's own animation timer
constexpr uint32_t kAnimationMs = 100;
constexpr int kOpeningFrames = 6;
constexpr int kMapX = 16, kMapY = 40, kMapWidth = 608, kMapHeight = 300;
constexpr int kSoundOpen = 54, kSoundMapReady = 50, kSoundBlink = 48, kSoundReturn = 10,
              kSoundChoose = 21;
constexpr win::Rect kReturnButton{504, 400, 623, 459};

// Row i stands for stage i. The dialog and BuildOperationTable share the table, so a rebuild also
// changes what a reference from GetOperationRow shows.
OperationRow g_table[kOperationRows];

bool Inside(const win::Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void ReadSummary(win::Hwnd window, OperationRow* row) {
  // One byte more than the slot keeps a full slot terminated.
  char slot[GameImageLayout::kTextSlotSize + 1] = {};
  // No path is passed, so the row's stage must still be the loaded one here. When the read fails,
  // the comment lines stay empty.
  if (!ReadFileTextSlot(1, slot, window)) return;
  SplitOperationSummary(slot, row->comment);
}

// Paints the region picture of a done stage over the campaign map.
void PaintDoneRegion(DibPicture* map, int code) {
  // BuildOperationTable passes no map, as it wants the rows without the drawing.
  if (map == nullptr) return;
  char name[16], path[kPathBytes];
  std::snprintf(name, sizeof name, "WD%03d.MBM", code);
  MakeMapPath(name, path);
  if (!FileExists(path)) return;
  DibPicture region(path);
  DrawSprite(map, 0, 0, &region, 0, 0, kMapWidth, kMapHeight, 0);
}

void Rebuild(win::Hwnd window, DibPicture* map) {
  // Cleared first, so that a row passed over by a continue below ends up hidden instead of keeping
  // its earlier state.
  for (OperationRow& row : g_table) row = OperationRow{};
  CampaignProgress progress;
  const int chapter = progress.GetChapter();
  for (int i = 0; i < kStageCount; ++i) {
    // A stage whose map cannot be read stays hidden: nothing of the previous stage is shown.
    if (!LoadStageOverview(window, i)) continue;
    OperationRow& row = g_table[i];
    Scenario scenario;
    const int code = scenario.GetStageCode();
    // The hundreds give the chapter and the last digit the map within it: 306 is map 6 of chapter
    // 3.
    const int digit = code / 100, number = code % 10;
    const MapMark mark = scenario.GetMapMark();
    row.mark_x = static_cast<int16_t>(mark.x);
    row.mark_y = static_cast<int16_t>(mark.y - 10);
    char line[160];
    std::snprintf(line, sizeof line, "マップ名：｢%s｣", scenario.GetMapName());
    CopyWholeCharacters(row.name, sizeof row.name, line);
    // Progress is read through a selected entry, so this has to precede GetEntryResult and
    // GetEntryFlag.
    progress.SelectEntry(StageIndexOfCode(static_cast<uint16_t>(code)));
    // Codes under 100 belong to no chapter; the row keeps its name and mark but stays hidden.
    if (digit == 0) continue;
    // Tested before the chapter, so that done maps of other chapters stay visible too.
    if (progress.GetEntryResult() != 0) {
      row.state = OPERATION_DONE;
      CopyWholeCharacters(row.info, sizeof row.info, "この地域での作戦は完了しました。");
      PaintDoneRegion(map, code);
      continue;
    }
    if (digit != chapter) continue;
    if (chapter == 5) {
      // In chapter 5 the maps open by a count: with a count of 2, 501 and 502 are shown and 503
      // stays hidden.
      if (number > GetChosenOperationCount()) continue;
      row.state = OPERATION_OPEN;
      // A stage already among the chosen operations is shown as taken, a state OnButtonDown does
      // not accept.
      for (int k = 0; k < 3; ++k)
        if (GetChosenOperation(k) == i) row.state = OPERATION_TAKEN;
    } else if (number >= 1 && number <= 5) {
      row.state = OPERATION_OPEN;
    } else if (number == 6 && progress.GetEntryFlag() != 0) {
      // Map 6 opens by the entry flag, which OfferBonusMap sets.
      row.state = OPERATION_OPEN;
    } else {
      continue;
    }
    Country player;
    // The reward shown is country 1's funds as the current overview holds them, so it is read
    // before the loop loads the next stage.
    player.Attach(1);
    // The mask keeps the low byte of the turn limit, so the number shown lies between 0 and 255.
    std::snprintf(line, sizeof line, "制限ターン・・%dターン  作戦報酬・・＄%d",
                  scenario.GetTurnLimit() & 0xFF, player.GetFunds());
    CopyWholeCharacters(row.info, sizeof row.info, line);
    ReadSummary(window, &row);
  }
}

// The offer of the chapter's bonus map: at least three maps cleared within the turn target.
void OfferBonusMap() {
  CampaignProgress progress;
  const int chapter = progress.GetChapter();
  if (chapter < 1 || chapter > 4) return;
  // The turns used must be below the target; using exactly the target brings no offer.
  if (CountMapsClearedInChapter() < 3 || TurnsUsedInChapter(chapter) >= ChapterTurnTarget(chapter))
    return;
  // In chapter 2 this looks for code 206. 0xFFFF is taken as no such stage, and it must not reach
  // SelectEntry.
  const int stage = StageIndexOfCode(static_cast<uint16_t>(chapter * 100 + 6));
  if (stage == 0xFFFF) return;
  progress.SelectEntry(stage);
  progress.SetEntryFlag(1);
}

struct SelectState {
  static constexpr bool kIdleWithoutPicture = true;
  explicit SelectState(win::LParam) {}
  std::unique_ptr<DibPicture> map;      // the campaign map with the done regions
  std::unique_ptr<DibPicture> back;     // the background with the map area of this tick
  std::unique_ptr<DibPicture> compose;  // what the window shows
  // Opening frames shown so far; it stays at 6 once the map is live.
  int counter = 0;
  int blink = 0;
  int hovered = kOperationNoRow;
  bool pressed = false;
  // Outside the map area until the first mouse move, so no cross hair is drawn before it.
  int mouse_x = -1, mouse_y = -1;
};

// The markers of the rows; the last row under the mouse, or kOperationNoRow.
int DrawOperationMarkers(DibPicture* picture, int mouse_x, int mouse_y, int blink) {
  std::unique_ptr<DibPicture> sheet = LoadDataPicture("Op1_bt4.mbm");
  int hovered = kOperationNoRow;
  for (int i = 0; i < kOperationRows; ++i) {
    const OperationRow& row = g_table[i];
    if (row.state == OPERATION_HIDDEN) continue;
    // Marks are relative to the map, and the row's y is already 10 less. A mark at 100, 80 is
    // stored as 100, 70, gets its centre at 118, 120 and is drawn from 102, 104.
    const int cx = row.mark_x + 18, cy = row.mark_y + 50;
    const bool over =
        mouse_x >= cx - 16 && mouse_x < cx + 16 && mouse_y >= cy - 16 && mouse_y < cy + 16;
    if (over) hovered = i;
    // Column of the marker sheet: 84 without blinking for a taken row; 84, 116 or 148 for an open
    // one as it blinks, 180 under the mouse; 212 for a done one.
    int sx = 84;
    if (row.state == OPERATION_OPEN)
      sx = over ? 180 : 84 + 32 * blink;
    else if (row.state == OPERATION_DONE)
      sx = 212;
    DrawSprite(picture, cx - 16, cy - 16, sheet.get(), sx, 60, 32, 32, 0);
  }
  return hovered;
}

void DrawCrossHair(DibPicture* picture, int x, int y) {
  if (picture->GetBitmap() == nullptr) return;
  // The order of these locals matters: they are destroyed in reverse, so the selections end before
  // the pen and the memory context they use are gone.
  gdi::MemoryDc memory(nullptr);
  gdi::Selection picked(memory.get(), picture->GetBitmap());
  gdi::Object pen(gdi::CreatePen(gdi::PS_SOLID, 1, gdi::Rgb(255, 255, 255)));
  gdi::Selection drawn(memory.get(), pen.get());
  gdi::MoveToEx(memory.get(), x, kMapY, nullptr);
  // LineTo leaves out its end point, so this line covers y 40 to 339, the height of the map area.
  gdi::LineTo(memory.get(), x, kMapY + kMapHeight);
  gdi::MoveToEx(memory.get(), kMapX, y, nullptr);
  gdi::LineTo(memory.get(), kMapX + kMapWidth - 1, y);
}

void DrawOperationTexts(DibPicture* picture, int row) {
  // With no row under the mouse, the prompt to choose takes the place of the row's texts.
  if (row < 0 || row >= kOperationRows) {
    DrawTextIntoPicture(picture, 200, 356, "作戦を選択してください。", 14, 1, 12);
    return;
  }
  const OperationRow& r = g_table[row];
  DrawTextIntoPicture(picture, 124, 356, r.name, 14, 1, 12);
  DrawTextIntoPicture(picture, 124, 376, r.info, 14, 1, 12);
  for (int k = 0; k < 3; ++k)
    DrawTextIntoPicture(picture, 124, 400 + 20 * k, r.comment[k], 14, 1, 12);
}

void Compose(win::Hwnd dialog, SelectState* s) {
  // Texts and button go over a fresh copy, so nothing of the row shown before remains.
  CopyPictureRect(s->compose.get(), 0, 0, s->back->GetWidth(), s->back->GetHeight(), s->back.get(),
                  0, 0);
  DrawOperationTexts(s->compose.get(), s->hovered);
  DrawOperationButtons(dialog, s->compose.get(), 2, s->pressed ? 1 : 0, 2);
  CopyPictureToWindowAt(dialog, s->compose.get(), 0, 0);
}

void Tick(win::Hwnd dialog, SelectState* s) {
  // During the opening frames hovered is not updated, so a click cannot choose a row yet.
  if (s->counter < kOpeningFrames) {
    static const char* const kFrames[kOpeningFrames] = {"op1_w1.mbm", "op1_w2.mbm", "op1_w1.mbm",
                                                        "op1_w2.mbm", "op1_w3.mbm", "op1_w4.mbm"};
    std::unique_ptr<DibPicture> frame = LoadDataPicture(kFrames[s->counter]);
    DrawSprite(s->back.get(), kMapX, kMapY, frame.get(), 0, 0, kMapWidth, kMapHeight, 0);
    if (++s->counter == kOpeningFrames) PlayEffect(kSoundMapReady);
  } else {
    // The bare map covers the markers and the cross hair of the previous tick.
    CopyPictureRect(s->back.get(), kMapX, kMapY, kMapWidth, kMapHeight, s->map.get(), 0, 0);
    // The row is found here and not on the mouse move, so a click acts on the row of the last
    // tick.
    s->hovered = DrawOperationMarkers(s->back.get(), s->mouse_x, s->mouse_y, s->blink);
    if (s->mouse_x >= kMapX && s->mouse_x <= 623 && s->mouse_y >= kMapY && s->mouse_y <= 339)
      DrawCrossHair(s->back.get(), s->mouse_x, s->mouse_y);
    // blink runs through 0, 1 and 2, so the sound comes with every third tick, about 300 ms apart.
    if (++s->blink > 2) {
      s->blink = 0;
      PlayEffect(kSoundBlink);
    }
  }
  Compose(dialog, s);
}

bool OpenScreen(win::Hwnd dialog, SelectState* s) {
  // Without its picture the screen takes the full screen's size, the file named once a run.
  if (!LoadFullScreenPictures(dialog, "op1_2.mbm", &s->back, &s->compose)) return false;
  s->map = LoadDataPicture("op1_w0.mbm");
  // Without a usable map picture a new one of the same size takes its place, so the markers can
  // still be shown.
  if (!s->map || !s->map->HasPixels()) s->map = MakeScreenPicture(dialog, kMapWidth, kMapHeight);
  if (!s->map) return false;
  CentreOnDesktop(dialog, {s->back->GetWidth(), s->back->GetHeight()});
  // This fills g_table besides painting the done regions, so it has to run before the first live
  // tick.
  DrawOperationInfo(dialog, s->map.get());
  DrawOperationButtons(dialog, s->back.get(), 2, 0, 2);
  DrawCommanderPortrait(dialog, s->back.get(), GameImage().GetAdvisorCorps(), 20, 352);
  // Posted, so the timer and the opening sound start after this function has returned.
  win::PostMessage(dialog, UM_NEXT_STEP, 0, 0);
  return true;
}

void OnButtonDown(win::Hwnd dialog, SelectState* s, int x, int y) {
  // The capture brings the button-up here even when the mouse has left the window; the dialog ends
  // on that release.
  if (Inside(kReturnButton, x, y) && !s->pressed) {
    PlayEffect(kSoundReturn);
    win::SetCapture(dialog);
    s->pressed = true;
    Compose(dialog, s);
    return;
  }
  // The bound is tested first because kOperationNoRow is no index into the table. Done and taken
  // rows show their texts under the mouse but cannot be chosen.
  if (s->hovered < kOperationRows && g_table[s->hovered].state == OPERATION_OPEN) {
    PlayEffect(kSoundChoose);
    win::EndDialog(dialog, s->hovered);
  }
}

void OnButtonUp(win::Hwnd dialog, SelectState* s, int x, int y) {
  // A release that follows no press on the return button is ignored.
  if (!s->pressed) return;
  win::ReleaseCapture();
  if (Inside(kReturnButton, x, y)) {
    win::EndDialog(dialog, -1);
    return;
  }
  // Letting go away from the button cancels the return.
  s->pressed = false;
  Compose(dialog, s);
}

SelectState* StateOf(win::Hwnd dialog) {
  return reinterpret_cast<SelectState*>(win::GetWindowLong(dialog, win::DWL_USER));
}

intptr_t NothingToShow(win::Hwnd dialog, SelectState* s) { return -1; }

DibPicture* ShownPicture(SelectState* s) { return s->compose.get(); }

void CloseScreen(win::Hwnd dialog, SelectState* s) {
  win::KillTimer(dialog, kAnimationTimer);
  s->map.reset();
  s->back.reset();
  s->compose.reset();
}

intptr_t OnScreenMessage(win::Hwnd dialog, SelectState* s, win::Msg msg, win::WParam wp,
                         win::LParam lp) {
  switch (msg) {
    case UM_NEXT_STEP:
      win::SetTimer(dialog, kAnimationTimer, kAnimationMs, nullptr);
      PlayEffect(kSoundOpen);
      return 1;
    case win::WM_TIMER:
      if (wp == kAnimationTimer) Tick(dialog, s);
      return 1;
    case win::WM_MOUSEMOVE:
      s->mouse_x = win::GetXParam(lp);
      s->mouse_y = win::GetYParam(lp);
      return 1;
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK:
      OnButtonDown(dialog, s, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    case win::WM_LBUTTONUP:
      OnButtonUp(dialog, s, win::GetXParam(lp), win::GetYParam(lp));
      return 1;
    default:
      return 0;
  }
}

}  // namespace

const OperationRow& GetOperationRow(int row) {
  // A shared blank row answers for numbers outside the table, so the returned reference stays
  // valid.
  static const OperationRow kNone{};
  return row >= 0 && row < kOperationRows ? g_table[row] : kNone;
}

int LoadStageOverview(win::Hwnd owner, int stage) {
  const char* name = StageMapName(stage);
  if (name == nullptr) return 0;
  char path[kPathBytes];
  // The program folder is tried first, so a file there takes precedence over one in the map
  // folder.
  MakeProgramPath(name, path);
  if (!FileExists(path)) MakeMapPath(name, path);
  if (!FileExists(path)) return 0;
  ClearChosenFile();
  // The choice stays set after the return, and Rebuild's later ReadSummary for the same stage
  // builds on it.
  SetChosenFile(path);
  return ReadMapOverview(owner);
}

void DrawOperationInfo(win::Hwnd window, DibPicture* map_picture) { Rebuild(window, map_picture); }

void BuildOperationTable(win::Hwnd window) {
  // Sets the flag that Rebuild reads for map 6, so it has to run first.
  OfferBonusMap();
  Rebuild(window, nullptr);
}

void SplitOperationSummary(const char* slot, char out[3][kOperationLineBytes]) {
  constexpr int kScan = GameImageLayout::kTextSlotSize - 1;  // 511 bytes
  char text[GameImageLayout::kTextSlotSize] = {};
  int end = 0;
  // At most 511 bytes are copied, which leaves the last byte of text as its terminator.
  while (end < kScan && slot[end] != '\0') {
    text[end] = slot[end];
    ++end;
  }
  // Turns the CR of a line break into a terminator; its LF stays and is stepped over together with
  // it below.
  for (int i = 0; i + 1 < end; ++i)
    if (text[i] == '\r' && text[i + 1] == '\n') text[i] = '\0';
  int at = 0;
  for (int line = 0; line < 3; ++line) {
    std::memset(out[line], 0, kOperationLineBytes);
    if (at >= end) continue;
    const int taken = static_cast<int>(
        WholeCharacterLength(text + at, static_cast<size_t>(std::min(50, end - at))));
    std::memcpy(out[line], text + at, static_cast<size_t>(taken));
    at += taken;
    // A line written up to a CR LF goes on after it.
    if (at < end && text[at] == '\0') at += (at + 1 < end && text[at + 1] == '\n') ? 2 : 1;
  }
}

void DrawOperationButtons(win::Hwnd /*window*/, DibPicture* picture, int plate_look,
                          int button_look, int column) {
  static const char* const kSheets[3] = {"Op1_bt1.mbm", "Op1_bt2.mbm", "Op1_bt3.mbm"};
  auto sheet_of = [](int look) { return kSheets[look == 0 ? 0 : (look == 1 ? 1 : 2)]; };
  // Two arguments double as switches: column 2 leaves out the plate, and button_look 2 leaves out
  // the return button. column also picks the button's part of the sheet, so 2 reads from x 240.
  if (column != 2) {
    std::unique_ptr<DibPicture> sheet = LoadDataPicture(sheet_of(plate_look));
    DrawSprite(picture, 504, 352, sheet.get(), 288, 116, 120, 40, 0);
  }
  if (button_look != 2) {
    std::unique_ptr<DibPicture> sheet = LoadDataPicture(sheet_of(button_look));
    DrawSprite(picture, 504, 400, sheet.get(), column * 120, 216, 120, 60, 0);
  }
}

int ShowSelectOperation(win::Hwnd owner, int /*value*/) {
  EnsureOperationTemplates();
  // Rows and stages share their index, so the result is the chosen stage, or -1 after a return.
  return static_cast<int>(win::DialogBoxParam(GetAppInstance(), IDD_SELECT_OPERATION, owner,
                                              SelectOperationDlgProc, 0));
}

bool IsOperationMapLive(win::Hwnd dialog) {
  SelectState* s = StateOf(dialog);
  // From this count on, ticks draw the markers and a row can be hovered.
  return s != nullptr && s->counter >= kOpeningFrames;
}

intptr_t SelectOperationDlgProc(win::Hwnd dialog, win::Msg msg, win::WParam wp, win::LParam lp) {
  return PictureScreenProc<SelectState>(dialog, msg, wp, lp);
}

namespace {
// This object registers the clearing when it is constructed, so a state reset leaves no rows of an
// earlier campaign in the table.
const StateReset kCampaignOperationsOperationSelectReset(ResetStage::kAreas, [] {
  for (OperationRow& row : g_table) row = OperationRow{};
});
}  // namespace
