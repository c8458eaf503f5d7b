/*
 * Supplies the campaign's full screens with one empty 640 x 480 pop-up, stored under five ids.
 */
#include "resources/screen_templates.h"

#include "platform/win/resources.h"

namespace {

constexpr int kTemplateIds[] = {IDD_EVENT_TALK, IDD_SECTION_MENU, IDD_PICTURE_SCREEN,
                                IDD_CORPS_PICKER, IDD_CORPS_ORGANIZATION};

// An empty pop-up without border or caption; 427 x 320 dialog units are 640 x 480 pixels.
win::DialogTemplate EmptyScreen() {
  win::DialogTemplate screen;
  screen.style = win::WS_POPUP;
  screen.cx = 427;
  screen.cy = 320;
  return screen;
}

// At 1.5 pixels a unit, 427 units make 640.5, so this holds only while the conversion drops the
// half.
static_assert(win::DialogUnitsToPixelsX(427) == kScreenTemplateWidth);
static_assert(win::DialogUnitsToPixelsY(320) == kScreenTemplateHeight);

}  // namespace

void RegisterScreenTemplates() {
  for (int id : kTemplateIds) win::RegisterDialogTemplate(id, EmptyScreen());
}

// The title's templates come first because the loop returns at the first gap.
void EnsureScreenTemplates() {
  EnsureTitleReportTemplates();
  for (int id : kTemplateIds) {
    if (win::FindDialogTemplate(id) == nullptr) {
      RegisterScreenTemplates();
      return;
    }
  }
}
