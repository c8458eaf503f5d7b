#include "resources/title_report_templates.h"

#include "platform/win/resources.h"

namespace {

constexpr int kTemplates[] = {IDD_COMMANDER_LEVEL_UP, IDD_POPUP_SCREEN, IDD_COMMANDER_DETAIL,
                              IDD_CLEAR_REPORT,       IDD_TITLE_MENU,   IDD_PICTURE_SCREEN_EX,
                              IDD_TITLE_WIPE};

// An empty pop-up without border or caption; its procedure gives it its size.
win::DialogTemplate EmptyPopup() {
  win::DialogTemplate box;
  box.style = win::WS_POPUP;
  box.cx = 214;
  box.cy = 80;
  return box;
}

}  // namespace

void RegisterTitleReportTemplates() {
  for (int id : kTemplates) {
    // The combat result's pop-up may be there already: it is the same empty box.
    if (id != IDD_TITLE_WIPE || win::FindDialogTemplate(id) == nullptr)
      win::RegisterDialogTemplate(id, EmptyPopup());
  }
}

void EnsureTitleReportTemplates() {
  for (int id : kTemplates)
    if (win::FindDialogTemplate(id) == nullptr) win::RegisterDialogTemplate(id, EmptyPopup());
}
