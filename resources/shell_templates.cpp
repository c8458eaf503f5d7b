/*
 * Builds the shell's dialogs and its test menu in code and hands them to the resource store. Small
 * helpers turn a text, an id and a position into a control of fixed height, the template functions
 * assemble these into whole dialogs, and RegisterShellTemplates stores the results. All positions
 * are dialog units, 1.5 pixels each way.
 */
#include "resources/shell_templates.h"

#include "platform/win/resources.h"
#include "platform/win/win_types.h"

namespace {

using win::DialogItemTemplate;

DialogItemTemplate Item(const char* cls, const char* text, int id, uint32_t style, int x, int y,
                        int cx, int cy) {
  DialogItemTemplate item;
  item.class_name = cls;
  item.text = text;
  item.id = id;
  item.style = style;
  item.x = x;
  item.y = y;
  item.cx = cx;
  item.cy = cy;
  return item;
}

// Labels share the id -1, so a dialog procedure cannot address them singly. They are 8 units high
// against an edit field's 12, which is why a label stands 2 units lower than the field beside it.
DialogItemTemplate Label(const char* text, int x, int y, int cx) {
  return Item("STATIC", text, -1, win::SS_LEFT, x, y, cx, 8);
}
DialogItemTemplate Edit(int id, int x, int y, int cx) {
  return Item("EDIT", "", id, win::WS_BORDER | win::WS_TABSTOP | win::ES_AUTOHSCROLL, x, y, cx, 12);
}
// The height of 120 is that of the opened list, as Windows counts it for a combo box; the closed
// field takes its height from the font.
DialogItemTemplate DropList(int id, int x, int y, int cx) {
  return Item("COMBOBOX", "", id, win::CBS_DROPDOWNLIST | win::WS_VSCROLL | win::WS_TABSTOP, x, y,
              cx, 120);
}
DialogItemTemplate CheckBox(const char* text, int id, int x, int y, int cx) {
  return Item("BUTTON", text, id, win::BS_AUTOCHECKBOX | win::WS_TABSTOP, x, y, cx, 10);
}
// Pass true for one button of a dialog at most: the default button is the one that Enter presses.
DialogItemTemplate Button(const char* text, int id, int x, int y, bool is_default) {
  return Item("BUTTON", text, id,
              (is_default ? win::BS_DEFPUSHBUTTON : win::BS_PUSHBUTTON) | win::WS_TABSTOP, x, y, 50,
              14);
}

// 200 x 190 dialog units are 300 x 285 pixels: room for the version and the button.
win::DialogTemplate AboutTemplate() {
  win::DialogTemplate box;
  box.style = win::WS_POPUP;
  box.cx = 200;
  box.cy = 190;
  return box;
}
// The header's pixel sizes serve when the product picture cannot be read, so they are tied to the
// template here: 200 units are 300 pixels and 190 are 285.
static_assert(win::DialogUnitsToPixelsX(200) == kAboutTemplateWidth);
static_assert(win::DialogUnitsToPixelsY(190) == kAboutTemplateHeight);

win::DialogTemplate FilePreviewTemplate() {
  win::DialogTemplate panel;
  // A child window without caption, because it is embedded in the file dialog instead of standing
  // alone.
  panel.style = win::WS_CHILD | win::DS_SETFONT;
  // Wider than the dialog's own 280 units so that the thumbnail (8..128 pixels), the colour
  // tiles (132..164) and five country names of 24 bytes (164..320) stay left of the text box.
  panel.cx = 340;
  panel.cy = 84;
  panel.font_face = "ＭＳ Ｐゴシック";
  panel.font_points = 9;
  // The box starts at 218 units, which is 327 pixels and so just past the country names that end
  // at 320. It ends at 336 of the panel's 340 units.
  panel.items.push_back(Item(
      "EDIT", "", IDC_PREVIEW_TEXT,
      win::ES_MULTILINE | win::ES_READONLY | win::WS_BORDER | win::WS_VSCROLL, 218, 4, 118, 73));
  return panel;
}

win::DialogTemplate EventCheckTemplate() {
  win::DialogTemplate d;
  d.style = win::WS_POPUP | win::WS_CAPTION | win::WS_SYSMENU | win::DS_MODALFRAME | win::DS_CENTER;
  d.cx = 260;
  d.cy = 160;
  d.caption = "イベントチェック";
  // Rows are 18 units apart, with fields at 8, 26, 44 and so on. The order of the entries is also
  // the order in which Tab visits the fields. The closing button carries 1, the Windows IDOK,
  // while the default button that runs the check has an id of its own.
  d.items = {
      Label("ターン", 8, 10, 60),
      Edit(IDC_EVENT_TURN, 72, 8, 40),
      Label("トリガー", 8, 28, 60),
      DropList(IDC_EVENT_TRIGGER, 72, 26, 120),
      Label("Ｘ", 8, 46, 20),
      Edit(IDC_EVENT_X, 72, 44, 30),
      Label("Ｙ", 112, 46, 20),
      Edit(IDC_EVENT_Y, 132, 44, 30),
      Label("国１", 8, 64, 60),
      DropList(IDC_EVENT_COUNTRY_A, 72, 62, 60),
      Label("軍団長１", 140, 64, 40),
      DropList(IDC_EVENT_CORPS_A, 184, 62, 68),
      Label("国２", 8, 82, 60),
      DropList(IDC_EVENT_COUNTRY_B, 72, 80, 60),
      Label("軍団長２", 140, 82, 40),
      DropList(IDC_EVENT_CORPS_B, 184, 80, 68),
      Label("フラグ", 8, 100, 60),
      Edit(IDC_EVENT_FLAG, 72, 98, 40),
      CheckBox("指定されているフラグが立っていることにする", IDC_EVENT_FLAG_SET, 8, 118, 244),
      Button("実行", IDC_EVENT_RUN, 140, 138, true),
      Button("閉じる", 1, 200, 138, false),
  };
  return d;
}

win::DialogTemplate DebugFlagsTemplate() {
  win::DialogTemplate d;
  d.style = win::WS_POPUP | win::WS_CAPTION | win::WS_SYSMENU | win::DS_MODALFRAME | win::DS_CENTER;
  d.cx = 270;
  d.cy = 150;
  d.caption = "デバッグフラグ設定";
  const struct {
    const char* text;
    int id;
  } boxes[] = {
      {"人間担当国を思考ルーチンに任せます。", IDC_DEBUG_AI_PLAYS_HUMAN},
      {"思考ルーチン中のユニットなどの動きを見ることができます。", IDC_DEBUG_WATCH_AI},
      {"索敵を無しにします。", IDC_DEBUG_NO_SEARCH},
      {"部隊を動かしても行動終了になりません｡", IDC_DEBUG_MOVE_KEEPS_ACTION},
      {"軍団長の特殊能力を部隊に付加", IDC_DEBUG_ABILITIES_ON_TROOPS},
      {"クリティカルヒットが必ずでるようにします。", IDC_DEBUG_ALWAYS_CRITICAL},
      {"思考中ウインドウを表示しないようにします。", IDC_DEBUG_HIDE_THINK_WINDOW},
      {"思考パラメータを思考中ウインドウに表示します。", IDC_DEBUG_SHOW_THINK_PARAMS},
  };
  // Eight boxes at steps of 12 leave y at 104, so the income field stands at 106 and the button
  // runs from 126 to 140 in a dialog 150 high. A ninth box would push the button's lower edge to
  // 152, and the dialog would have to grow with it.
  int y = 8;
  for (const auto& b : boxes) {
    d.items.push_back(CheckBox(b.text, b.id, 8, y, 254));
    y += 12;
  }
  d.items.push_back(Label("都市1つ分の収入：", 8, y + 4, 80));
  d.items.push_back(Edit(IDC_DEBUG_CITY_INCOME, 90, y + 2, 50));
  d.items.push_back(Button("OK", 1, 212, y + 22, true));
  return d;
}

win::MenuTemplate TestMenuTemplate() {
  using win::MenuItemTemplate;
  // This sub-menu has to be complete before the test menu is filled, since the list there takes a
  // copy of it. The same holds for the test menu and the bar below.
  MenuItemTemplate think;
  think.text = "思考ﾃｽﾄ";
  think.flags = win::MF_POPUP;
  think.popup = {{"把握ﾏｯﾌﾟ", 42167, 0, {}},
                 {"", 0, win::MF_SEPARATOR, {}},
                 {"思考開始", 42168, 0, {}},
                 {"思考終了", 42169, 0, {}}};
  MenuItemTemplate test;
  test.text = "テスト";
  test.flags = win::MF_POPUP;
  // The last entry is an ordinary command in spite of its text: a dividing line needs
  // MF_SEPARATOR, as in the sub-menu above.
  test.popup = {{"デバッグフラグ設定", 42208, 0, {}},   {"イベントチェック", 40138, 0, {}},
                {"リアルファイトテスト", 40081, 0, {}}, think,
                {"データ情報", 42231, 0, {}},           {"ｾﾊﾟﾚｰﾀ", 42229, 0, {}}};
  win::MenuTemplate menu;
  menu.items = {test};
  return menu;
}

}  // namespace

void RegisterShellTemplates() {
  win::RegisterDialogTemplate(IDD_ABOUT, AboutTemplate());
  win::RegisterDialogTemplate(IDD_FILE_PREVIEW, FilePreviewTemplate());
  win::RegisterDialogTemplate(IDD_EVENT_CHECK, EventCheckTemplate());
  win::RegisterDialogTemplate(IDD_DEBUG_FLAGS, DebugFlagsTemplate());
  win::RegisterMenuTemplate(IDR_TEST_MENU, TestMenuTemplate());
}

// One missing resource is enough to register all five again; the ones already present are not
// spared.
void EnsureShellTemplates() {
  if (win::FindDialogTemplate(IDD_ABOUT) == nullptr ||
      win::FindDialogTemplate(IDD_FILE_PREVIEW) == nullptr ||
      win::FindDialogTemplate(IDD_EVENT_CHECK) == nullptr ||
      win::FindDialogTemplate(IDD_DEBUG_FLAGS) == nullptr ||
      win::FindMenuTemplate(IDR_TEST_MENU) == nullptr)
    RegisterShellTemplates();
}
