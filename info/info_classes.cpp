#include "info/info_classes.h"

#include "core/app_instance.h"
#include "info/info_windows.h"
#include "platform/win/win.h"

// Stand-in until the information windows and lists land: their classes are not known yet, so none is registered.
int RegisterListWindowClasses() { return 1; }

// Stand-in until the information windows land: the developer test window's class and one plain
// MDI child class for every information window.
int RegisterInfoWindowClasses() {
  RegisterListLauncherTemplate();
  if (!RegisterGameClass("TestFrameWindow", win::DefWindowProc)) return 0;
  return RegisterGameClass("InfoWindowStandIn", InfoWindowStandInProc);
}

