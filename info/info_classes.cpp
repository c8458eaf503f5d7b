#include "info/info_classes.h"

#include "core/app_instance.h"
#include "info/info_windows.h"
#include "info/list_scroll_bar.h"
#include "info/list_windows.h"
#include "platform/win/win.h"

namespace {

bool Registered(const char* name) {
  win::WndClass known;
  return win::GetClassInfo(nullptr, name, &known) || win::GetClassInfo(GetAppInstance(), name, &known);
}

int RegisterListClass(const char* name, win::WndProc proc) {
  if (Registered(name)) return 0;
  win::WndClass wc;
  wc.style = win::CS_HREDRAW | win::CS_VREDRAW;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetAppInstance();
  wc.hCursor = win::LoadCursor(nullptr, win::IDC_ARROW);
  wc.lpszClassName = name;
  return win::RegisterClass(wc) != 0 ? 1 : 0;
}

}  // namespace

int RegisterListWindowClasses() {
  if (Registered(kUnitListClass)) return 1;
  return RegisterListClass(kUnitListClass, UnitListWindowProc) &&
         RegisterListClass(kWeaponListClass, WeaponListWindowProc) &&
         RegisterListClass(ScrollBarClassName(SCROLL_SET_UNIT_LIST), ScrollBarProcOf(SCROLL_SET_UNIT_LIST)) &&
         RegisterListClass(ScrollBarClassName(SCROLL_SET_WEAPON_LIST), ScrollBarProcOf(SCROLL_SET_WEAPON_LIST)) &&
         RegisterListClass(ScrollThumbClassName(SCROLL_SET_UNIT_LIST), ScrollThumbProcOf(SCROLL_SET_UNIT_LIST)) &&
         RegisterListClass(ScrollThumbClassName(SCROLL_SET_WEAPON_LIST), ScrollThumbProcOf(SCROLL_SET_WEAPON_LIST));
}

// Stand-in until the information windows land: the developer test window's class and one plain
// MDI child class for every information window.
int RegisterInfoWindowClasses() {
  if (!RegisterGameClass("TestFrameWindow", win::DefWindowProc)) return 0;
  return RegisterGameClass("InfoWindowStandIn", InfoWindowStandInProc);
}

