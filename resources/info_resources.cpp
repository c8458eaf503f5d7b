/*
 * Builds and registers the test frame's menu, the program icon and two empty dialog templates. The
 * menu and the templates are plain structures, while the icon is drawn as indexed art and stored
 * as a packed DIB. Registration can run at start-up or on demand, when a lookup finds part of the
 * group absent.
 */
#include "resources/info_resources.h"

#include "platform/win/resources.h"
#include "resources/game_colors.h"
#include "resources/indexed_art.h"

namespace {

// Makes a plain command entry: no flags and an empty submenu.
win::MenuItemTemplate Item(const char* text, int id) {
  return win::MenuItemTemplate{text, id, 0, {}};
}

win::MenuTemplate TestFrameMenu() {
  // A pop-up entry only opens its list, so it carries id 0; the command ids belong to the items
  // inside.
  win::MenuItemTemplate tables{"情報表", 0, win::MF_POPUP, {}};
  tables.popup = {Item("状況表", IDM_TEST_SITUATION),
                  Item("隊形詳細", IDM_TEST_FORMATION),
                  Item("地形基本情報", IDM_TEST_WEAPON_DETAILS),
                  Item("地形詳細情報", IDM_TEST_TERRAIN_DETAILS),
                  Item("勢力情報表(国情報表)", IDM_TEST_COUNTRY_INFO),
                  Item("作戦情報表示", IDM_TEST_STRATEGY_INFO),
                  Item("武装詳細", IDM_TEST_ARM_DETAILS),
                  Item("兵器特性一覧表", IDM_TEST_WEAPON_TABLE),
                  Item("搭載一覧", IDM_TEST_LOAD_LIST),
                  Item("改造技術詳細", IDM_TEST_TECH_DETAILS),
                  Item("所得改造技術一覧", IDM_TEST_TECH_LIST),
                  Item("部隊基本情報", IDM_TEST_TROOP_INFO)};
  win::MenuItemTemplate others{"その他", 0, win::MF_POPUP, {}};
  others.popup = {Item("デバッグ", IDM_TEST_DEBUG),
                  Item("部隊LvUp", IDM_TEST_LEVEL_UP),
                  Item("管理部画面", IDM_TEST_SYSTEM_MENU),
                  Item("占領画面", IDM_TEST_OCCUPATION),
                  Item("ﾀｰﾝ開始", IDM_TEST_TURN_START),
                  Item("小イベント", IDM_TEST_SMALL_EVENT),
                  Item("改造技術入手", IDM_TEST_TECH_ACQUIRED),
                  Item("確認", IDM_TEST_CONFIRMATION),
                  Item("出撃前確認", IDM_TEST_SORTIE_CHECK),
                  Item("兵器工場画面", IDM_TEST_FACTORY),
                  Item("兵器生産画面", IDM_TEST_PRODUCTION),
                  Item("兵器改造画面", IDM_TEST_MODIFICATION),
                  Item("作戦初期画面", IDM_TEST_TOP_MENU),
                  Item("作戦簡易解説", IDM_TEST_SIMPLE_COMMENT)};
  win::MenuTemplate menu;
  // Copies both entries, so their lists must be filled before this point.
  menu.items = {tables, others};
  return menu;
}

// A hex with a white star on the army's blue, on black.
std::vector<uint8_t> ProgramIcon() {
  IndexedArt art(32, 32, kColorBlack);
  const uint8_t blue = static_cast<uint8_t>(CubeColor(0, 51, 170));
  for (int y = 2; y < 30; ++y) {
    // Slants the corners by one pixel a row: at y = 2 the inset is 7 and blue covers columns 9 to
    // 22, while rows 9 to 22 have no inset and reach from 2 to 29.
    const int inset = y < 9 ? 9 - y : (y > 22 ? y - 22 : 0);
    art.Fill(2 + inset, y, 28 - 2 * inset, 1, blue);
  }
  // Two crossed bars and a square share one centre; the bars stick out 3 pixels beyond the square
  // as the star's points.
  art.Fill(15, 8, 2, 16, kColorWhite);
  art.Fill(8, 15, 16, 2, kColorWhite);
  art.Fill(11, 11, 10, 10, kColorWhite);
  return art.PackedDib(DesignedGameColors());
}

// An empty pop-up without border or caption that its dialog sizes to its background picture.
win::DialogTemplate EmptyPicture(int cx, int cy) {
  win::DialogTemplate t;
  t.style = win::WS_POPUP;
  t.cx = cx;
  t.cy = cy;
  return t;
}

}  // namespace

void RegisterInfoResources() {
  win::RegisterMenuTemplate(IDR_TEST_FRAME_MENU, TestFrameMenu());
  win::RegisterResourceData(win::ResourceType::kIcon, IDI_PROGRAM, ProgramIcon());
  // These dialog units come to 321 x 120 pixels, the size that remains if the dialog is not
  // resized.
  win::RegisterDialogTemplate(IDD_PICTURE_SCREEN, EmptyPicture(214, 80));
  win::RegisterDialogTemplate(IDD_PICTURE_NOTICE, EmptyPicture(214, 80));
}

// One absent entry registers the whole group again. The icon is not looked up, so it plays no part
// in the decision.
void EnsureInfoResources() {
  if (win::FindDialogTemplate(IDD_PICTURE_SCREEN) == nullptr ||
      win::FindDialogTemplate(IDD_PICTURE_NOTICE) == nullptr ||
      win::FindMenuTemplate(IDR_TEST_FRAME_MENU) == nullptr)
    RegisterInfoResources();
}
