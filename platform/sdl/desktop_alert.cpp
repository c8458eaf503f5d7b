#include "platform/sdl/desktop_alert.h"

#include <SDL.h>

namespace win {

bool ShowDesktopAlert(const std::string& utf8_title, const std::string& utf8_text) {
  // SDL shows this box before it is started, on the display DISPLAY names.
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, utf8_title.c_str(), utf8_text.c_str(),
                                  nullptr) == 0;
}

}  // namespace win
