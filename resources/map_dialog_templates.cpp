/*
 * Gives the map's dialogs one shared empty pop-up shape under four ids and stores the two advice
 * texts beside them.
 */
#include "resources/map_dialog_templates.h"

#include "platform/win/resources.h"

namespace {

// An empty pop-up without border or caption that its dialog sizes to its background picture.
win::DialogTemplate EmptyPicture() {
  win::DialogTemplate box;
  box.style = win::WS_POPUP;
  box.cx = 100;
  box.cy = 60;
  return box;
}

}  // namespace

void RegisterMapDialogResources() {
  for (int id : {IDD_BATTLE_WEAPON, IDD_POPUP_SCREEN, IDD_PICTURE_NOTICE, IDD_SPECIAL_ORDERS})
    win::RegisterDialogTemplate(id, EmptyPicture());
  win::RegisterString(IDS_DEPLOYABLE_HEX, "この場所では自軍の部隊を配置することができます");
  win::RegisterString(IDS_SUPPLY_HEX,
                      "この建物の上に移動すると、次のターン開始時に燃料や弾薬が補給されます");
}

// Only the four templates are looked up. The first one missing registers the whole set again, and
// the texts come along with it.
void EnsureMapDialogResources() {
  for (int id : {IDD_BATTLE_WEAPON, IDD_POPUP_SCREEN, IDD_PICTURE_NOTICE, IDD_SPECIAL_ORDERS}) {
    if (win::FindDialogTemplate(id) == nullptr) {
      RegisterMapDialogResources();
      return;
    }
  }
}
