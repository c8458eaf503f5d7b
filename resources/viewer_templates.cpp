// The battle viewer's dialog templates. The test dialog's controls lie above the viewer, which
// opens inside it at (0, 160); positions are laid out in pixels and stored in dialog units.
#include "resources/viewer_templates.h"

#include <string>

#include "platform/win/resources.h"

namespace {

constexpr uint32_t kEditStyle = win::WS_BORDER | win::WS_TABSTOP | win::ES_AUTOHSCROLL;
constexpr uint32_t kComboStyle = win::WS_TABSTOP | win::CBS_DROPDOWNLIST;
// Height of an ordinary control in pixels. The rows of a side stand 22 pixels apart, which leaves
// a gap of 2.
constexpr int kRowHeight = 20;

// Pixels to dialog units: a horizontal unit is 1.5 pixels, a vertical unit 1.5 pixels.
constexpr int32_t Du(int32_t pixels) { return pixels * 2 / 3; }

// Takes pixels and stores dialog units. Du multiplies before it divides, as 2 / 3 alone would be 0
// in whole numbers, and it rounds down: a row of 20 pixels is stored as 13 units. Combo boxes pass
// a height of their own, because theirs includes the opened list.
void Add(win::DialogTemplate& t, const char* cls, const char* text, int id, uint32_t style, int x,
         int y, int w, int h = kRowHeight) {
  win::DialogItemTemplate item;
  item.class_name = cls;
  item.text = text;
  item.id = id;
  item.style = style;
  item.x = Du(x);
  item.y = Du(y);
  item.cx = Du(w);
  item.cy = Du(h);
  t.items.push_back(item);
}

// The controls of one side, from the left edge x0.
void AddSide(win::DialogTemplate& t, int x0, bool attacker) {
  const int s = attacker ? 0 : 1;
  // Picks the attacker's or the defender's control id, so that one layout serves both sides. The
  // ids of a pair follow no fixed distance and must be named in full each time.
  auto id = [s](int a, int b) { return s == 0 ? a : b; };
  Add(t, "STATIC", attacker ? "攻撃側武器" : "防御側武器", -1, 0, x0, 4, 60);
  Add(t, "EDIT", "", id(IDC_RF_WEAPON_A, IDC_RF_WEAPON_B), kEditStyle, x0 + 62, 2, 40);
  Add(t, "SCROLLBAR", "", id(IDC_RF_SPIN_A, IDC_RF_SPIN_B), win::SBS_VERT, x0 + 104, 2, 16);
  Add(t, "STATIC", "", id(IDC_RF_NAME_A, IDC_RF_NAME_B), 0, x0 + 124, 4, 196);
  Add(t, "COMBOBOX", "", id(IDC_RF_SETS_A, IDC_RF_SETS_B), kComboStyle, x0, 24, 150, 120);
  Add(t, "COMBOBOX", "", id(IDC_RF_ARMS_A, IDC_RF_ARMS_B), kComboStyle, x0 + 154, 24, 130, 120);
  Add(t, "STATIC", "", id(IDC_RF_TYPE_A, IDC_RF_TYPE_B), 0, x0 + 290, 26, 30);
  Add(t, "STATIC", "機数", -1, 0, x0, 48, 30);
  Add(t, "EDIT", "", id(IDC_RF_MACHINES_A, IDC_RF_MACHINES_B), kEditStyle, x0 + 32, 46, 30);
  Add(t, "STATIC", "戦闘後", -1, 0, x0 + 66, 48, 40);
  Add(t, "EDIT", "", id(IDC_RF_AFTER_A, IDC_RF_AFTER_B), kEditStyle, x0 + 108, 46, 30);
  Add(t, "COMBOBOX", "", id(IDC_RF_TERRAIN_A, IDC_RF_TERRAIN_B), kComboStyle, x0 + 142, 46, 178,
      200);
  Add(t, "COMBOBOX", "", id(IDC_RF_VIEW_A, IDC_RF_VIEW_B), kComboStyle, x0, 68, 80, 100);
  Add(t, "COMBOBOX", "", id(IDC_RF_FORMATION_A, IDC_RF_FORMATION_B), kComboStyle, x0 + 84, 68, 90,
      80);
  Add(t, "STATIC", "ﾙｰﾄ", -1, 0, x0 + 178, 70, 30);
  Add(t, "EDIT", "", id(IDC_RF_ROUTE_A, IDC_RF_ROUTE_B), kEditStyle, x0 + 210, 68, 40);
  Add(t, "STATIC", "ｶﾒﾗ位置", -1, 0, x0, 92, 60);
  Add(t, "EDIT", "", id(IDC_RF_CAM_X_A, IDC_RF_CAM_X_B), kEditStyle, x0 + 62, 90, 50);
  Add(t, "EDIT", "", id(IDC_RF_CAM_Y_A, IDC_RF_CAM_Y_B), kEditStyle, x0 + 114, 90, 50);
  Add(t, "EDIT", "", id(IDC_RF_CAM_Z_A, IDC_RF_CAM_Z_B), kEditStyle, x0 + 166, 90, 50);
  Add(t, "STATIC", "ｶﾒﾗ角度", -1, 0, x0, 114, 60);
  Add(t, "EDIT", "", id(IDC_RF_CAM_A1_A, IDC_RF_CAM_A1_B), kEditStyle, x0 + 62, 112, 50);
  Add(t, "EDIT", "", id(IDC_RF_CAM_A2_A, IDC_RF_CAM_A2_B), kEditStyle, x0 + 114, 112, 50);
  Add(t, "EDIT", "", id(IDC_RF_CAM_A3_A, IDC_RF_CAM_A3_B), kEditStyle, x0 + 166, 112, 50);
  // The one place where the sides differ in meaning: the attacker's side holds the switch for
  // showing only that side, the defender's the display test.
  Add(t, "BUTTON", attacker ? "攻撃側だけ表示" : "表示テスト",
      id(IDC_RF_ONE_SIDED, IDC_RF_PRESENT_TEST), win::BS_AUTOCHECKBOX | win::WS_TABSTOP, x0 + 220,
      112, 108);
}

win::DialogTemplate TestDialog() {
  win::DialogTemplate t;
  t.style = win::WS_POPUP | win::WS_CAPTION | win::WS_SYSMENU | win::DS_MODALFRAME;
  t.caption = "リアルファイトテストver1.2";
  // The height leaves room for the viewer: it opens at 160 and is 400 high, so it ends at 560 of
  // these 572 pixels.
  t.cx = Du(654);
  t.cy = Du(572);
  // The second side begins 330 pixels right of the first. The first side's check box reaches to 4
  // + 220 + 108 = 332, so only 2 pixels are free before 334.
  AddSide(t, 4, true);
  AddSide(t, 334, false);
  // The shared row runs from 136 to 156, between the last row of the sides, which ends at 132, and
  // the viewer at 160.
  Add(t, "STATIC", "高さ", -1, 0, 4, 138, 30);
  Add(t, "EDIT", "", IDC_RF_HEIGHT, kEditStyle, 34, 136, 40);
  Add(t, "STATIC", "幅", -1, 0, 78, 138, 20);
  Add(t, "EDIT", "", IDC_RF_WIDTH, kEditStyle, 98, 136, 40);
  // The ids 1 and 2 are the Windows IDOK and IDCANCEL, which Enter and Esc send.
  Add(t, "BUTTON", "実行", 1, win::BS_DEFPUSHBUTTON | win::WS_TABSTOP, 150, 136, 60);
  Add(t, "BUTTON", "閉じる", 2, win::BS_PUSHBUTTON | win::WS_TABSTOP, 214, 136, 60);
  Add(t, "BUTTON", "maxまでﾘｱﾙﾌｧｲﾄ", IDC_RF_RUN_THROUGH, win::BS_PUSHBUTTON | win::WS_TABSTOP, 278,
      136, 120);
  Add(t, "BUTTON", "ｶﾒﾗｾｰﾌ攻撃側のみ", IDC_RF_SAVE_CAMERA, win::BS_PUSHBUTTON | win::WS_TABSTOP,
      402, 136, 130);
  return t;
}

}  // namespace

void RegisterViewerTemplates() {
  // 163: the empty frame the battle scene sizes to 600 x 400 itself.
  win::DialogTemplate host;
  // Rounding down makes 400 pixels 266 units, which is 399 pixels again, so the template alone
  // does not give the exact size.
  host.style = win::WS_POPUP;
  host.cx = Du(600);
  host.cy = Du(400);
  win::RegisterDialogTemplate(IDD_VIEWER_HOST, host);
  win::RegisterDialogTemplate(IDD_REALFIGHT_TEST, TestDialog());
}
