#include "resources/operation_templates.h"

#include "platform/win/resources.h"

namespace {

constexpr int kTemplates[] = {IDD_SELECT_OPERATION, IDD_BRIEFING, IDD_APPOINT_COMMANDERS};

// An empty pop-up without border or caption; 427 x 320 dialog units are 640 x 480 pixels.
win::DialogTemplate EmptyScreen() {
  win::DialogTemplate screen;
  screen.style = win::WS_POPUP;
  screen.cx = 427;
  screen.cy = 320;
  return screen;
}

}  // namespace

void RegisterOperationTemplates() {
  for (int id : kTemplates) win::RegisterDialogTemplate(id, EmptyScreen());
}

void EnsureOperationTemplates() {
  for (int id : kTemplates)
    if (win::FindDialogTemplate(id) == nullptr) win::RegisterDialogTemplate(id, EmptyScreen());
}
