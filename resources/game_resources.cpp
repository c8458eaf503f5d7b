/*
 * Fills the window system's resource store at start-up, one call for each group of resources. Only
 * the accelerator table is defined here; the other groups come from their own register functions.
 * Run it before code that looks these resources up by number.
 */
#include "resources/game_resources.h"

#include "core/messages.h"
#include "platform/win/resources.h"
#include "resources/bitmaps.h"
#include "resources/box_templates.h"
#include "resources/cursors.h"
#include "resources/map_dialog_templates.h"
#include "resources/info_resources.h"
#include "resources/list_templates.h"
#include "resources/operation_templates.h"
#include "resources/popup_menu_template.h"
#include "resources/screen_templates.h"
#include "resources/shell_templates.h"
#include "resources/title_report_templates.h"
#include "resources/viewer_templates.h"

namespace {

// Table 139: Ctrl+C abandons the operation, Shift+R opens the battle test.
void RegisterAccelerators() {
  // FVIRTKEY makes 'C' and 'R' name keys rather than characters, so Caps Lock makes no difference.
  win::RegisterAcceleratorTable(
      139, {
               {static_cast<uint8_t>(win::FVIRTKEY | win::FCONTROL), 'C', IDM_ABANDON_OPERATION},
               {static_cast<uint8_t>(win::FVIRTKEY | win::FSHIFT), 'R', IDM_REALFIGHT_TEST},
           });
}

}  // namespace

void RegisterGameResources() {
  RegisterAccelerators();
  RegisterBitmapResources();
  RegisterCursorResources();
  // Needs its own call, as RegisterBoxTemplates covers just the message and picture boxes.
  RegisterCombatResultTemplate();
  RegisterBoxTemplates();
  RegisterPopupMenuTemplate();
  RegisterViewerTemplates();
  RegisterScreenTemplates();
  RegisterInfoResources();
  RegisterShellTemplates();
  RegisterMapDialogResources();
  RegisterTitleReportTemplates();
  RegisterOperationTemplates();
}
