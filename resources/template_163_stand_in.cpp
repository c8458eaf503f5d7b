// Stand-in until the battle viewer's dialogs land with their own template 163: an empty
// borderless pop-up, as the viewer host is.
#include "platform/win/resources.h"
#include "resources/list_templates.h"

void RegisterViewerHostTemplate() {
  win::DialogTemplate host;
  host.style = win::WS_POPUP;
  host.cx = 400;
  host.cy = 266;
  win::RegisterDialogTemplate(IDD_VIEWER_HOST, host);
}
