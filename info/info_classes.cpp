#include "info/info_classes.h"

#include "core/app_instance.h"
#include "platform/win/win.h"

// Stand-in until the information windows and lists land: their classes are not known yet, so none is registered.
int RegisterListWindowClasses() { return 1; }

// Stand-in until the information windows and lists land: their classes are not known yet, so none is registered.
int RegisterInfoWindowClasses() { return 1; }

