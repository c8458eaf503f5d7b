/*
 * Runs the preview panel inside the system's load and save dialogs. Folder and selection notices
 * fill one shared state; a selected file is read into the game's blocks, from which
 * FillFilePreviewText takes the thumbnail, the countries and the text, and WM_PAINT then draws
 * from that state. The folder has to be known before a selected name can be joined to it. The
 * thumbnail and the tile sheet live until the panel is destroyed.
 */
#include "campaign/system/file_preview_panel.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/data_paths.h"
#include "core/disk_file.h"
#include "core/state_resets.h"
#include "map/hq_thumbnail.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/styled_text.h"
#include "model/campaign_progress.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/game_image.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/dialog.h"
#include "platform/win/file_dialog.h"
#include "platform/win/win.h"
#include "resources/shell_templates.h"
#include "rules/campaign_events.h"
#include "ui/screen_pictures.h"

namespace {

constexpr int kMaxCountries = 5;
constexpr int kCorpsCount = 60;
constexpr int kHeadquartersMode = 1;
constexpr int kNameStyle = 10;
// The thumbnail the panel makes when it opens: of the blocks in play.
constexpr int kThumbnailOfCurrentMap = 2;
// The thumbnail of a game saved at the headquarters: the blank headquarters picture.
constexpr int kHeadquartersThumbnail = 0xFF;

// The one dialog's panel state: one load or save dialog runs at a time.
struct PreviewState {
  // Set through SetFileDialogMode; opening a dialog leaves it as it is.
  int mode = FILE_DIALOG_LOAD;
  char folder[kPathBytes] = "";
  char spec[kPathBytes] = "";
  char text[kPreviewTextBytes] = "";
  bool thumbnail_shown = false;
  int country_count = 0;
  FilePreviewCountry countries[kMaxCountries] = {};
  std::unique_ptr<DibPicture> tiles;  // "clr_bt1.bmp", while a dialog is open
};

PreviewState g_preview;

// Appends a whole line to the text, or nothing when it would not fit: a long list is cut
// after its last whole line.
void AppendLine(char* text, size_t size, const char* a, const char* b = "") {
  const size_t used = std::strlen(text);
  // The 2 is for the line break, and the >= below leaves room for the terminator. With size 10 and
  // 4 bytes used, a line of 5 bytes with its break fits and one of 6 does not.
  const size_t more = std::strlen(a) + std::strlen(b) + 2;
  if (used + more >= size) return;
  std::snprintf(text + used, size - used, "%s%s\r\n", a, b);
}

// Folder + "\" + name, when it fits a path.
bool JoinPreviewPath(const char* folder, const char* name, char* out) {
  const size_t f = std::strlen(folder), n = std::strlen(name);
  // The separator and the terminator must fit too; n + 1 below copies the terminator along with
  // the name. On false, out is left untouched.
  if (f + 1 + n >= kPathBytes) return false;
  std::memcpy(out, folder, f);
  out[f] = '\\';
  std::memcpy(out + f + 1, name, n + 1);
  return true;
}

void Repaint(win::Hwnd panel) {
  win::InvalidateRect(panel, nullptr, true);
  win::UpdateWindow(panel);
}

// The selected file read into the blocks for its preview: true when it could be read.
bool PreviewSpec() {
  // Cleared before any check, so a selection that cannot be read leaves no countries of the
  // previous file on the panel.
  g_preview.country_count = 0;
  if (g_preview.spec[0] == '\0') return false;
  char path[kPathBytes];
  if (!JoinPreviewPath(g_preview.folder, g_preview.spec, path) || !FileExists(path)) return false;
  return ReadMapPreview(path) == 1;
}

// The panel is a child of the system's dialog, so the question goes to its parent. out must hold
// kPathBytes; it is emptied first, so an unanswered question leaves an empty string.
void AskDialog(win::Hwnd panel, win::Msg what, char* out) {
  out[0] = '\0';
  win::SendMessage(win::GetParent(panel), what, kPathBytes, reinterpret_cast<win::LParam>(out));
}

void OnInit(win::Hwnd panel) {
  g_preview.tiles = LoadDataPicture("clr_bt1.bmp");
  // A sheet without pixels is dropped, so OnPaint has only the pointer to test and then draws the
  // names without tiles.
  if (!g_preview.tiles->HasPixels()) g_preview.tiles.reset();
  win::Hwnd dialog = win::GetParent(panel);
  win::SetWindowLong(dialog, win::GWL_STYLE,
                     win::GetWindowLong(dialog, win::GWL_STYLE) & ~win::WS_CAPTION);
  MakeHqThumbnail(panel, kThumbnailOfCurrentMap);

  win::Rect client;
  win::GetClientRect(panel, &client);
  win::Rect edit{};
  // Without the text box the rectangle stays empty and adds no height below.
  if (win::Hwnd box = win::GetDlgItem(panel, IDC_PREVIEW_TEXT)) win::GetWindowRect(box, &edit);
  int line = 0;
  if (gdi::Hdc dc = win::GetDC(panel)) {
    gdi::Selection font(
        dc, reinterpret_cast<gdi::Hgdiobj>(win::SendMessage(panel, win::WM_GETFONT, 0, 0)));
    gdi::TextMetric metric;
    if (gdi::GetTextMetrics(dc, &metric)) line = metric.tmHeight;
    win::ReleaseDC(panel, dc);
  }
  const int w = client.Width(), h = client.Height(), e = edit.Height();
  const win::Size desktop = {win::GetSystemMetrics(win::SM_CXSCREEN),
                             win::GetSystemMetrics(win::SM_CYSCREEN)};
  // Centres the dialog, then lifts it by 60. With a 600 by 400 panel, a text box of 100, a font
  // line of 16 and a 1024 by 768 desktop, x is 212, y is 58 and the height 532.
  win::SetWindowPos(dialog, nullptr, (desktop.cx - w) / 2,
                    (desktop.cy - h - (e + 2 * line)) / 2 - 60,
                    w + 2 * win::GetSystemMetrics(win::SM_CXDLGFRAME), h + e + 2 * line, 0);
  g_preview.country_count = 0;
  g_preview.thumbnail_shown = false;
}

void OnNotify(win::Hwnd panel, const win::NmHdr* header) {
  if (header == nullptr) return;
  switch (header->code) {
    case win::CDN_FOLDERCHANGE:
      AskDialog(panel, win::CDM_GETFOLDERPATH, g_preview.folder);
      break;
    case win::CDN_SELCHANGE:
      AskDialog(panel, win::CDM_GETSPEC, g_preview.spec);
      if (PreviewSpec()) {
        // Set before the call, because FillFilePreviewText repaints at once and OnPaint reads the
        // flag.
        g_preview.thumbnail_shown = true;
        FillFilePreviewText(panel);
      } else {
        // Neither thumbnail nor countries; the text box keeps its last text.
        g_preview.thumbnail_shown = false;
        Repaint(panel);
      }
      break;
    case win::CDN_FILEOK:
      // Asked again because a typed name may differ from the last selected one. For loading, the
      // blocks are then read from the name confirmed; the result is not used, so a failed read
      // does not keep the dialog open.
      AskDialog(panel, win::CDM_GETSPEC, g_preview.spec);
      if (g_preview.mode == FILE_DIALOG_LOAD) PreviewSpec();
      break;
    default:
      break;
  }
}

// The thumbnail and the first country row share one top, taken from the text box, and each drawn
// country moves y one step down.
void OnPaint(win::Hwnd panel) {
  win::PaintStruct ps;
  gdi::Hdc dc = win::BeginPaint(panel, &ps);
  if (dc == nullptr) return;
  SelectGamePalette(dc);
  int y = FilePreviewRowTop(panel);
  if (g_preview.thumbnail_shown) BlitHqThumbnail(panel, kPreviewThumbnailX, y);
  gdi::MemoryDc memory(dc);
  gdi::Selection picked(memory.get(), g_preview.tiles ? g_preview.tiles->GetBitmap() : nullptr);
  SelectGamePalette(memory.get());
  for (int i = 0; i < g_preview.country_count; ++i) {
    const FilePreviewCountry& c = g_preview.countries[i];
    if (c.color == 255) continue;
    if (g_preview.tiles) {
      gdi::BitBlt(dc, kPreviewTileX, y, kPreviewTileWidth, kPreviewTileHeight, memory.get(),
                  c.color * kPreviewTileWidth, kPreviewTileRow, gdi::SRCCOPY);
    }
    // One byte longer than the stored name, which has no terminator when it fills its field.
    char name[sizeof c.name + 1] = {};
    std::memcpy(name, c.name, sizeof c.name);
    DrawStyledText(dc, kPreviewNameX, y + 1, name, kPreviewNameSize, 0, 1, kNameStyle);
    y += kPreviewRowStep;
  }
  win::EndPaint(panel, &ps);
}

}  // namespace

void SetFileDialogMode(int mode) { g_preview.mode = mode; }

// Answers 0 for every message, which leaves the dialog's own handling in place.
intptr_t FileDialogHookProc(win::Hwnd panel, win::Msg msg, win::WParam, win::LParam lp) {
  switch (msg) {
    case win::WM_INITDIALOG:
      OnInit(panel);
      break;
    case win::WM_NOTIFY:
      OnNotify(panel, reinterpret_cast<const win::NmHdr*>(lp));
      break;
    case win::WM_PAINT:
      OnPaint(panel);
      break;
    case win::WM_DESTROY:
      FreeHqThumbnail();
      g_preview.tiles.reset();
      break;
    default:
      break;
  }
  return 0;
}

// Expects the selected file to be in the blocks already. A headquarters save gives a text of the
// played map count and the user's commanders, with no country rows; other saves give the playing
// countries and the text of slot 0.
void FillFilePreviewText(win::Hwnd panel) {
  g_preview.country_count = 0;
  // Frees the previous file's thumbnail before either branch makes a new one.
  FreeHqThumbnail();
  char* text = g_preview.text;
  text[0] = '\0';
  CampaignProgress progress;
  if (progress.GetMode() == kHeadquartersMode) {
    MakeHqThumbnail(panel, kHeadquartersThumbnail);
    char count[40];
    std::snprintf(count, sizeof count, "クリアマップ数････%2d", CountPlayedMaps());
    AppendLine(text, sizeof g_preview.text, count);
    AppendLine(text, sizeof g_preview.text, "ユーザー所属軍団長");
    for (int i = 0; i < kCorpsCount; ++i) {
      Corps corps;
      corps.Attach(i);
      // Passes over corps without a commander and those not in state CORPS_USER.
      if (corps.GetCommander() == Commander::kNone || corps.GetState() != CORPS_USER) continue;
      Commander commander;
      if (!commander.Attach(corps.GetCommander())) continue;
      AppendLine(text, sizeof g_preview.text, "・", commander.GetName());
    }
  } else {
    MakeHqThumbnail(panel, 0);
    for (int country = 1; country <= kMaxCountries; ++country) {
      Country c;
      c.Attach(country);
      if (c.GetControl() == 0 || c.GetControl() == 1) continue;
      // Entries are packed without gaps, and at most one is added for each of the kMaxCountries
      // countries, so the array cannot overflow.
      FilePreviewCountry& entry = g_preview.countries[g_preview.country_count++];
      // Zero-based, as OnPaint uses it as the tile column: country 3 gets 2, the third tile.
      entry.color = static_cast<uint8_t>(country - 1);
      std::memset(entry.name, 0, sizeof entry.name);
      std::strncpy(entry.name, c.GetName(), sizeof entry.name);
    }
    GameImage image;
    // The precision stops the read at the slot's size, so a slot filled to its end needs no
    // terminator.
    std::snprintf(text, sizeof g_preview.text, "%.*s",
                  static_cast<int>(GameImageLayout::kTextSlotSize), image.GetTextSlot(0));
  }
  win::SetDlgItemText(panel, IDC_PREVIEW_TEXT, text);
  Repaint(panel);
}

void ClearFilePreviewCountries() { g_preview.country_count = 0; }

// Reads a named file without a dialog and without touching the stored folder or selection. 0 means
// no name, a path that is too long or no such file; otherwise the result is that of
// ReadMapPreview.
int ReadMapPreviewAt(const char* folder, const char* name) {
  ClearFilePreviewCountries();
  if (!name || !name[0]) return 0;
  char path[kPathBytes];
  if (!JoinPreviewPath(folder ? folder : "", name, path) || !FileExists(path)) return 0;
  return ReadMapPreview(path);
}

int GetFilePreviewCountryCount() { return g_preview.country_count; }
// The index is not checked; keep it from 0 to GetFilePreviewCountryCount() - 1.
const FilePreviewCountry& GetFilePreviewCountry(int index) { return g_preview.countries[index]; }
bool IsFilePreviewThumbnailShown() { return g_preview.thumbnail_shown; }
const char* GetFilePreviewText() { return g_preview.text; }

// The box's top comes in screen coordinates and is turned into the panel's before the 4 pixels are
// taken off. Without a box the rows start at -4, as if it stood at the panel's top edge.
int FilePreviewRowTop(win::Hwnd panel) {
  win::Hwnd box = win::GetDlgItem(panel, IDC_PREVIEW_TEXT);
  if (box == nullptr) return -4;
  win::Rect r;
  win::GetWindowRect(box, &r);
  win::Point top{r.left, r.top};
  win::ScreenToClient(panel, &top);
  return top.y - 4;
}

// Also puts the mode back to loading and forgets the folder, the selection and the text.
void ResetFilePreview() {
  FreeHqThumbnail();
  g_preview.tiles.reset();
  g_preview = PreviewState{};
}

namespace {
// Its constructor runs at program start and ties ResetFilePreview to the kAreas stage.
const StateReset kCampaignSystemFilePreviewPanelReset(ResetStage::kAreas, ResetFilePreview);
}  // namespace
