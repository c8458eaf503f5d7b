// The Win32 menus the map keeps, released when the frame closes.
#pragma once

void DestroyMapMenus();
