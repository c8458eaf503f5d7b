// The window classes of the information windows and the lists: the table of the fifteen
// information-window classes with their titles, their registration at start-up, and the
// creator of each kind (MDI child of the frame's client, hidden pop-up, developer frame, child
// control). The creators keep no handle: the launchers and the facade do.
#pragma once

#include "platform/win/win_types.h"

// How a class's windows are made.
enum class InfoWindowKind {
  kDeveloperFrame,
  kMdiChild,
  kMdiChildWithBorder,
  kHiddenPopup,
  kChildControl,
  kNone
};
// The window background a class is registered with.
enum class InfoWindowBrush { kNone, kGrey, kLightGrey };

struct InfoWindowClass {
  const char* name;
  const char* title;
  InfoWindowBrush brush;
  InfoWindowKind kind;
  win::WndProc proc;
};
constexpr int kInfoWindowClassCount = 15;

// Registers the fifteen classes in order: classes 1 to 9 here, then the technology list, troop,
// simple comment, formation, situation and fade classes through their own registrations. 1, or
// 0 at the first refusal (the classes registered before it stay registered).
int RegisterInfoWindowClasses();
// Each registers one class: the class atom as 16 bits, 0 on refusal.
int RegisterTechListWindowClass();
int RegisterTroopWindowClass();
int RegisterSimpleCommentWindowClass();
int RegisterFormationWindowClass();
int RegisterSituationWindowClass();
int RegisterFadeWindowClass();
// The two list windows and their four scroll-bar classes.
int RegisterListWindowClasses();

// The creators, one per class: the new window, or null when its procedure refused it.
win::Hwnd CreateTestFrameWindow(win::Hwnd frame);
win::Hwnd CreateLandFormWindow(win::Hwnd client);
win::Hwnd CreateThinkingTimeWindow(win::Hwnd parent);
win::Hwnd CreateLFDetailsWindow(win::Hwnd parent);
win::Hwnd CreateCountryInfoWindow(win::Hwnd client);
win::Hwnd CreateStrategyInfoWindow(win::Hwnd client);
win::Hwnd CreateArmDetailsWindow(win::Hwnd parent);
win::Hwnd CreateLoadListWindow(win::Hwnd parent);
win::Hwnd CreateTechDetailsWindow(win::Hwnd parent);
win::Hwnd CreateTechListWindow(win::Hwnd client);
win::Hwnd CreateTroopWindow(win::Hwnd client);
win::Hwnd CreateProductionCountPanel(win::Hwnd dialog);
win::Hwnd CreateFormationWindow(win::Hwnd parent);
win::Hwnd CreateSituationWindow(win::Hwnd client);
