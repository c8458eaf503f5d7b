// The program's resources: accelerator tables, menus, dialog templates, icons and bitmaps, put
// into the window system's resource store at start-up.
#pragma once

void RegisterGameResources();
