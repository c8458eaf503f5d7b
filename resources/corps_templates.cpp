#include "resources/corps_templates.h"

#include "platform/win/resources.h"

namespace {

constexpr int kTemplateIds[] = {IDD_CORPS_PICKER, IDD_CORPS_ORGANIZATION};

// An empty pop-up without border or caption; 427 x 320 dialog units are 640 x 480 pixels.
win::DialogTemplate EmptyPopup() {
  win::DialogTemplate popup;
  popup.style = win::WS_POPUP;
  popup.cx = 427;
  popup.cy = 320;
  return popup;
}

}  // namespace

void RegisterCorpsTemplates() {
  for (int id : kTemplateIds) win::RegisterDialogTemplate(id, EmptyPopup());
}

void EnsureCorpsTemplates() {
  for (int id : kTemplateIds) {
    if (win::FindDialogTemplate(id) == nullptr) {
      RegisterCorpsTemplates();
      return;
    }
  }
}
