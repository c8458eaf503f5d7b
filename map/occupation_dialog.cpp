#include "map/occupation_dialog.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/app_instance.h"
#include "core/data_paths.h"
#include "core/disk_file.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/state_resets.h"
#include "map/comment_texts.h"
#include "map/dialog_pictures.h"
#include "map/occupation_steps.h"
#include "media/dib_picture.h"
#include "media/game_music.h"
#include "media/sound_effects.h"
#include "model/building.h"
#include "model/country.h"
#include "platform/av/movie.h"
#include "platform/av/music.h"
#include "platform/win/dialog.h"
#include "platform/win/win.h"
#include "platform/win/window_calls.h"
#include "resources/box_templates.h"
#include "rules/combat_resolution.h"
#include "ui/center_window.h"
#include "ui/deferred_actions.h"
#include "ui/text_on_picture.h"

namespace {

constexpr int kStripW = 16, kStripH = 188, kStripY = 12, kStripLeftStill = 16, kStripLeftMovie = 15,
              kStripRight = 340;
constexpr int kPieceW = 20, kPieceH = 40, kPieceY = 212, kPieceLeft = 7, kPieceRight = 344;
constexpr int kPictureX = 36, kPictureY = 16, kPictureW = 300, kPictureH = 180;
constexpr win::Rect kLine1{44, 216, 323, 229}, kLine2{44, 232, 323, 245};
constexpr win::Rect kMovieArea{40, 20, 339, 200};
constexpr size_t kOneLineBytes = 27;
constexpr uint32_t kStillCloseMs = 2000, kTickMs = 80;
constexpr int kSoundEvery = 27;
constexpr int kHumanSound = 57, kComputerSound = 56, kCloseSound = 7;
// The box is prepared in steps, each one a message the box posts itself: the dialog's loop pumps
// the display between two of them, so that the window never waits for the whole preparation
// (two pictures read, a font face loaded, the movie opened and probed) at once. The posted steps
// come before any input, paint or timer, and the box stays hidden until the last one shows it
// complete, as it was shown before.
constexpr win::Msg kPrepareNextStep = win::WM_USER + 130;

// The box's state: one box at a time.
struct Occupation {
  std::unique_ptr<DibPicture> background;  // "Senryo1.bmp"
  std::unique_ptr<DibPicture> back;        // what is painted
  std::unique_ptr<DibPicture> strips;      // "Senry_bt.bmp", kept while a movie plays
  int country = 0;
  bool recapturing = false;
  bool movie_raised = false;  // the movie window brought above the box once it is shown
  int building = 0;
  int steps_done = 0;  // of the preparation (occupation_steps.h)
};
Occupation g_box;
int g_tick = 9;

int CaptureSound(int country) {
  return HumanCountryOrZero(country) != 0 ? kHumanSound : kComputerSound;
}

// The row of the country's pieces in "Senry_bt.bmp"; -1 outside 1 to 5.
int PieceRow(int country) {
  static const int kRows[] = {1, 0, 2, 3, 4};
  return country >= 1 && country <= 5 ? kRows[country - 1] : -1;
}

void DrawStrips(int x_left, int frame) {
  BlitKeyed(g_box.back.get(), x_left, kStripY, kStripW, kStripH, g_box.strips.get(),
            kStripW * frame, 0, SPRITE_KEY_INDEX);
  BlitKeyed(g_box.back.get(), kStripRight, kStripY, kStripW, kStripH, g_box.strips.get(),
            kStripW * frame, 0, SPRITE_KEY_INDEX);
}

void DrawHeadline(win::Hwnd box, const char* text, win::Rect rect) {
  DrawTextOnPicture(box, g_box.back.get(), text, rect, 1, 0, 14, 2, 1, gdi::DT_CENTER);
}

void PlaceMovie(win::Hwnd box) {
  win::Rect r;
  win::GetWindowRect(box, &r);
  if (win::Hwnd movie = GetMovieWindow())
    win::SetWindowPos(movie, win::HWND_TOP, r.left + kPictureX, r.top + kPictureY, 0, 0,
                      win::SWP_NOSIZE | win::SWP_NOZORDER);
}

// The movie file of the name: in the program's folder, else in the movie folder.
void MoviePath(const char* name, char (&path)[kPathBytes]) {
  MakeProgramPath(name, path);
  if (!FileExists(path)) MakeAviPath(name, path);
}

void OpenMovie(win::Hwnd box, const char* name) {
  char path[kPathBytes];
  MoviePath(name, path);
  OpenMovieWindow(box, path);
  PlaceMovie(box);
}

// The box shown with the movie above it, and the movie started.
void StartMovie(win::Hwnd box) {
  if (win::Hwnd movie = GetMovieWindow())
    win::SetWindowPos(movie, win::HWND_TOP, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
  StartOccupationTimer(box);
  PlayMovie(box);
}

int KindOfBuilding(int building) {
  Building b;
  return b.Attach(building) ? b.GetKind() : 1;
}

// The still picture of the building's kind and the strips at rest, drawn into the box's picture;
// false when the box was closed under the box of an unreadable picture.
bool DrawStill(win::Hwnd box, int kind) {
  DrawStrips(kStripLeftStill, 0);
  g_box.strips.reset();
  char name[16];
  std::snprintf(name, sizeof name, "occup%d.bmp", OccupationPictureNumber(kind));
  std::unique_ptr<DibPicture> still = LoadMapPicture(name);
  if (!win::IsWindow(box)) return false;  // closed under the box of an unreadable picture
  BlitKeyed(g_box.back.get(), kPictureX, kPictureY, kPictureW, kPictureH, still.get(), 0, 0,
            SPRITE_KEY_INDEX);
  return true;
}

void Close(win::Hwnd box) {
  win::ReleaseCapture();
  PlaySoundEffect(kCloseSound);
  win::KillTimer(box, TIMER_OCCUPATION_ANIMATION);
  g_box.strips.reset();
  win::EndDialog(box, 0);
  CloseMovieWindow();
}

}  // namespace

const char* OccupationMovieName(int kind) {
  static const char* const kMovies[] = {"Headq.avi", "City.avi", "Radar.avi", "Airport.avi",
                                        "Port.avi"};
  return kMovies[kind >= 0 && kind < 4 ? kind : 4];
}

int OccupationPictureNumber(int kind) { return kind >= 0 && kind < 4 ? kind + 1 : 5; }

int GetOccupationTick() { return g_tick; }

std::string OccupationHeadline(int building, const char** second) {
  *second = "";
  Building b;
  if (!b.Attach(building)) return {};
  const int owner = b.GetOwner();
  Country country;
  const char* owner_name = "中立";
  if (owner != 0 && owner != 6 && country.Attach(owner)) owner_name = country.GetName();
  char name[BuildingRecord::kNameLen + 1];
  CopyBuildingName(b, name, sizeof name);
  char text[96];
  std::snprintf(text, sizeof text, "%sの%s", owner_name, name);
  if (std::strlen(text) > kOneLineBytes) {
    *second = "を占領";
  } else {
    std::strncat(text, "を占領", sizeof text - std::strlen(text) - 1);
  }
  return text;
}

int InitOccupationDialog(win::Hwnd box) {
  g_box.background = LoadMapPicture("Senryo1.bmp");
  // Closed under the box of an unreadable picture: the caller ends a dialog that is gone.
  if (!IsUsable(g_box.background) || !win::IsWindow(box)) {
    g_box.background.reset();
    return 0;
  }
  const int w = g_box.background->GetWidth(), h = g_box.background->GetHeight();
  g_box.back = MakeBlankMapPicture(box, w, h);
  win::Rect r;
  win::GetWindowRect(box, &r);
  win::MoveWindow(box, r.left, r.top, w, h, false);
  CopyPixels(g_box.back.get(), g_box.background.get());
  return 1;
}

void PaintOccupationDialog(win::Hwnd box) {
  if (!g_box.back) {
    // Nothing to show: the box goes away at once rather than stay blank.
    win::ValidateRect(box, nullptr);
    win::SendMessage(box, win::WM_CLOSE, 0, 0);
    return;
  }
  PaintFromMapPicture(box, g_box.back.get());
}

void PrepareOccupationContent(win::Hwnd box, win::LParam param) {
  const int country = static_cast<int>((param >> 16) & 0xFFFF);
  g_box.building = static_cast<int>(param & 0xFFFF);
  g_box.country = country;
  g_box.movie_raised = false;
  g_box.steps_done = 0;
  CopyPixels(g_box.back.get(), g_box.background.get());
  win::PostMessage(box, kPrepareNextStep, 0, 0);
}

int PrepareOccupationStep(win::Hwnd box) {
  if (!g_box.back || g_box.steps_done >= OCCUPATION_STEP_COUNT) return 0;
  const bool movie = Options().GetOccupatMovie() == 1;
  switch (g_box.steps_done + 1) {
    case OCCUPATION_STEP_PIECES:
      // The movie is opened and probed (the first movie of a run loads the decoder's libraries
      // first, a fifth of a second or more) on a thread of its own from here, while the pieces
      // and the headline are drawn; the box's open of it waits for what is left.
      if (movie) {
        char path[kPathBytes];
        MoviePath(OccupationMovieName(KindOfBuilding(g_box.building)), path);
        av::PrepareMovie(path);
      }
      g_box.strips = LoadMapPicture("Senry_bt.bmp");
      if (!win::IsWindow(box)) return 0;  // closed under the box of an unreadable picture
      if (const int row = PieceRow(g_box.country); row >= 0) {
        BlitKeyed(g_box.back.get(), kPieceLeft, kPieceY, kPieceW, kPieceH, g_box.strips.get(), 64,
                  kPieceH * row, 0);
        BlitKeyed(g_box.back.get(), kPieceRight, kPieceY, kPieceW, kPieceH, g_box.strips.get(), 84,
                  kPieceH * row, 0);
      }
      break;
    case OCCUPATION_STEP_HEADLINE: {
      const char* second = "";
      const std::string first = OccupationHeadline(g_box.building, &second);
      DrawHeadline(box, first.c_str(), kLine1);
      if (second[0] != '\0') DrawHeadline(box, second, kLine2);
      break;
    }
    case OCCUPATION_STEP_PLACE: {
      CenterWindowOn(win::GetDesktopWindow(), box, 3);
      win::Rect r;
      win::GetWindowRect(box, &r);
      win::SetWindowPos(box, win::HWND_TOP, r.left - 1, r.top, 0, 0,
                        win::SWP_NOSIZE | win::SWP_NOZORDER);
      if (movie)
        OpenMovie(box, OccupationMovieName(KindOfBuilding(g_box.building)));
      else if (!DrawStill(box, KindOfBuilding(g_box.building)))
        return 0;
      break;
    }
    case OCCUPATION_STEP_SHOW:
      win::ShowWindow(box, win::SW_SHOW);
      if (movie)
        StartMovie(box);
      else
        PostMessageDelayed(box, kStillCloseMs, win::WM_CLOSE, 0, 0);
      win::SetCapture(box);
      win::InvalidateRect(box, nullptr, false);
      win::UpdateWindow(box);
      break;
  }
  ++g_box.steps_done;
  if (g_box.steps_done < OCCUPATION_STEP_COUNT) win::PostMessage(box, kPrepareNextStep, 0, 0);
  return 1;
}

int OccupationStepsDone() { return g_box.back ? g_box.steps_done : 0; }

void StartOccupationTimer(win::Hwnd box) {
  win::SetTimer(box, TIMER_OCCUPATION_ANIMATION, kTickMs, OccupationTimerProc);
}

void OccupationTimerProc(win::Hwnd box, win::Msg /*msg*/, uintptr_t /*id*/, uint32_t /*time*/) {
  if (g_tick % kSoundEvery == 0) {
    PlaySoundEffect(0);
    PlaySoundEffect(CaptureSound(g_box.country));
  }
  if (g_box.back && g_box.strips) DrawStrips(kStripLeftMovie, g_tick % 4);
  // The movie window above the box: the box comes to the top when its dialog is shown, after
  // the movie was opened in its set-up, and would hide the movie.
  if (!g_box.movie_raised) {
    g_box.movie_raised = true;
    if (win::Hwnd movie = GetMovieWindow())
      win::SetWindowPos(movie, win::HWND_TOP, 0, 0, 0, 0,
                        win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
  }
  ++g_tick;
  // Everything but the movie's area, which the movie window paints.
  win::Rect r;
  win::GetClientRect(box, &r);
  const win::Rect parts[] = {{0, 0, r.right, kMovieArea.top},
                             {0, kMovieArea.bottom, r.right, r.bottom},
                             {0, kMovieArea.top, kMovieArea.left, kMovieArea.bottom},
                             {kMovieArea.right, kMovieArea.top, r.right, kMovieArea.bottom}};
  for (const win::Rect& part : parts) win::InvalidateRect(box, &part, false);
  win::UpdateWindow(box);
}

intptr_t OccupationDialogProc(win::Hwnd box, win::Msg msg, win::WParam wp, win::LParam lp) {
  switch (msg) {
    case win::WM_INITDIALOG:
      if (InitOccupationDialog(box) == 0) {
        win::EndDialog(box, -1);
        return 1;
      }
      PlaySoundEffect(CaptureSound(static_cast<int>((lp >> 16) & 0xFFFF)));
      PrepareOccupationContent(box, lp);
      return 1;
    case kPrepareNextStep:
      PrepareOccupationStep(box);
      return 1;
    case win::WM_PAINT:
      PaintOccupationDialog(box);
      return 1;
    case win::WM_LBUTTONDOWN:
      win::PostMessage(box, win::WM_CLOSE, 0, 0);
      win::KillTimer(box, TIMER_DELAYED_POST);
      CancelDelayedPost();
      return 1;
    case win::WM_CAPTURECHANGED:
      // A click anywhere closes the box, so it takes the mouse back; once only, so that a
      // window doing the same cannot bounce the capture back and forth for ever.
      if (!g_box.recapturing && reinterpret_cast<win::Hwnd>(lp) != box) {
        g_box.recapturing = true;
        win::SetCapture(box);
        g_box.recapturing = false;
      }
      return 1;
    case win::MM_MCINOTIFY:
      if (wp == av::MCI_NOTIFY_SUCCESSFUL || wp == av::MCI_NOTIFY_ABORTED ||
          wp == av::MCI_NOTIFY_FAILURE)
        win::PostMessage(box, win::WM_CLOSE, 0, 0);
      return 1;
    case win::WM_CLOSE:
      Close(box);
      return 1;
    case win::WM_DESTROY:
      // Its opening may still be drawing (a box over a picture let the game close it).
      win::ReleaseAfterWindowCalls(box, [] {
        g_box.background.reset();
        g_box.back.reset();
      });
      return 0;
    default:
      return 0;
  }
}

int ShowOccupation(win::Hwnd owner, int country, int building) {
  EnsureBoxTemplates();
  const win::LParam param = static_cast<win::LParam>(
      (static_cast<uint32_t>(country & 0xFFFF) << 16) | static_cast<uint32_t>(building & 0xFFFF));
  win::DialogBoxParam(GetAppInstance(), IDD_PICTURE_BOX, owner, OccupationDialogProc, param);
  return 1;
}

namespace {
const StateReset kMapOccupationDialogReset(ResetStage::kAreas, [] {
  g_tick = 9;
  g_box = Occupation{};
});
}  // namespace
