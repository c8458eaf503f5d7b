// The SDL2 backend: the virtual desktop shown in a real, resizable window (nearest-neighbour
// scaling, aspect kept; SDL's software renderer unless SDL_RENDER_DRIVER names another), mouse,
// wheel and keyboard turned into the window system's input, typed text converted to CP932, real
// message boxes and pop-up menus, and the SDL audio output. Only the executable links it.
//
// The window opens as large as the screen's usable area takes it (platform/sdl/window_size.h),
// with the program's icon; F11 and Alt+Enter toggle full screen (the picture letterboxed), and
// its size and full-screen state come back at the next start (platform/sdl/window_keep.h).
#pragma once

namespace win {

// Makes the "sdl" backend known to InitPlatform (TZ2_BACKEND=sdl, the default) and installs the
// layer's real message box and pop-up menu as presenters. The backend refuses to start on SDL's
// invisible video drivers (offscreen, dummy) unless SDL_VIDEODRIVER asks for one by name.
void RegisterSdlBackend();

}  // namespace win
