// The battle viewer's public face: one viewer at a time, in a child window of its owner, showing
// a battle (state 1) in two halves, or one weapon's model (state 0, the model view); its window
// procedure, timers and the notice UM_REALFIGHT_CLOSED to the owner when the viewer is gone.
#pragma once

#include <cstdint>

#include "platform/win/win_types.h"
#include "realfight/battle_side.h"

class CombatRecord;
struct ViewerContext;

// Sent to the owner (both parameters 0) when the viewer window has been destroyed.
constexpr win::Msg UM_REALFIGHT_CLOSED = win::WM_USER + 50;
constexpr uintptr_t TIMER_REALFIGHT_FRAME = 20;
constexpr uintptr_t TIMER_REALFIGHT_SOUND = 21;
constexpr uint32_t kViewerTimerPeriod = 100;
constexpr int kViewerControlId = 3023;
constexpr int kMaxTotalObjects = 25;

// Open modes: side A acts first; side B first (an ambush); side A only (battle sounds off, the
// music left playing).
constexpr int kOpenNormal = 0;
constexpr int kOpenSwapped = 1;
constexpr int kOpenOneSided = 2;

// Viewer states.
constexpr int kViewerClosed = -1;
constexpr int kViewerModelView = 0;
constexpr int kViewerBattle = 1;

struct ViewerRect {
  int32_t x = 0, y = 0, width = 600, height = 400;
};

// The scene counts of the current half: unit, projectile and effect objects, and their total.
struct SceneCounts {
  int m = 0, p = 0, e = 0, n = 0;
};

int ZRealFightOpen(win::Hwnd owner, const ViewerRect& rect, BattleSide* side_a, BattleSide* side_b,
                   int mode, CombatRecord* record);
int ResumeRealFight();
void StartSecondHalf();
int CloseRealFight();
// Corrects the side in place (with its reports); 1 when nothing needed correcting.
int ValidateBattleSide(BattleSide* side);
void CountSceneObjects(BattleSide* acting, BattleSide* other);
int GetRealFightMode();

int CreateRealFightWindow(ViewerContext& context, win::Hinstance instance, win::Hwnd owner);
int OpenRealFightViewer(ViewerContext& context, int model_number);
void CloseRealFightViewer(ViewerContext& context);
int RunViewerTimers(int on);
// Moves and sizes the viewer window to the rectangle (owner client coordinates) without
// repainting: 1, or 0 without a viewer window.
int MoveViewer(const win::Rect& rect);
int CloseViewer();
ViewerRect GetViewerRect();
void SetViewerRect(const ViewerRect& rect);
void NotifyRealFightEnd(win::Hwnd owner);
win::LResult RealFightWndProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp);

// The viewer's state, for its own parts.
int GetViewerState();
void SetViewerState(int state);
int GetDrawingEnabled();
void SetDrawingEnabled(int on);
const SceneCounts& GetSceneCounts();
void SetSceneCounts(const SceneCounts& counts);
int IsSecondHalf();
void SetSecondHalf(int on);
int IsOneSided();
BattleSide* GetCurrentActingSide();
// Back to closed with nothing kept (tests between cases; no viewer window may exist).
void ResetViewer();
