// The pictures of the game's own boxes and bitmap buttons in the sample set: the message box,
// the confirmation and name-entry backgrounds, the button sheets and the commanders' faces.
// One table per picture with every cell the game reads from it; the generator draws from these
// tables, and a test checks that the cells fit their pictures and do not overlap.
#pragma once

#include <cstdint>
#include <span>
#include <string>

class IndexedArt;

namespace sample_boxes {

struct SheetCell {
  const char* what;  // the label drawn in a button cell
  int x, y, w, h;
  const char* user = nullptr;  // who reads the cell, where a sheet is shared
  // The label of the same cell in the sheet's ".mbm" copy, where the screens that read that copy
  // give the button another action (null: the same label).
  const char* screen_label = nullptr;
};

struct PictureSheet {
  const char* file;  // under DATA1
  int width, height;
  std::span<const SheetCell> cells;
};

inline constexpr SheetCell kErrCells[] = {{"text", 96, 20, 208, 64}, {"button", 236, 92, 76, 24}};
inline constexpr SheetCell kErrButtonCells[] = {
    {"normal", 0, 0, 76, 24}, {"pressed", 0, 24, 76, 24}, {"third look", 0, 48, 76, 24}};
inline constexpr SheetCell kDialog1Cells[] = {{"face", 8, 12, 84, 96},
                                              {"lines", 104, 12, 207, 55},
                                              {"ok", 176, 76, 64, 44},
                                              {"cancel", 248, 76, 64, 44}};
inline constexpr SheetCell kDialog2Cells[] = {
    {"edit field", 57, 36, 219, 19}, {"ok", 176, 76, 64, 44}, {"cancel", 248, 76, 64, 44}};
// The op1 sheets ("op1_bt1.bmp" normal, "op1_bt2.bmp" pressed), shared: ids 0 to 6 of the
// bitmap buttons first, then the buttons, tiles and labels the detail dialogs draw themselves.
// Each button says what it does, in the game's words: id 0 closes the troop, weapon and
// technology details, 1 and 2 answer the confirmation and the three faces (2 also leaves the
// production count), 3 produces, 4 deletes a troop or a modified weapon, 5 deploys the troop of
// the troop detail, 6 re-equips. The ".mbm" copies ("Op1_bt1.mbm", "Op1_bt2.mbm") are read by
// the screens that draw these cells themselves: the site and deployment screens' confirm (5) and
// cancel (0), which closes them; the deployment dialog's and the commander detail's close (0);
// the corps organisation's execute (1) and cancel (2).
inline constexpr const char* kButtons = "bitmap buttons";
inline constexpr const char* kTroopDetail = "troop detail";
inline constexpr const char* kWeaponDetail = "weapon detail";
inline constexpr const char* kBothDetails = "troop and weapon details";
inline constexpr const char* kPanel = "production-count panel";
// The operation screens: the proceed plate, the return buttons of columns 0 to 2, the briefing's
// scroll buttons and its country tabs (the situation graph's).
inline constexpr const char* kOperations = "operation screens";
inline constexpr int kOp1SheetWidth = 440, kOp1SheetHeight = 276;
inline constexpr const char* kCorpsOrganisation = "corps organisation";
inline constexpr SheetCell kOp1Cells[] = {{"閉じる", 128, 0, 64, 44, kButtons},
                                          {"決定", 192, 0, 64, 44, kButtons, "実行"},
                                          {"取消", 256, 0, 64, 44, kButtons, "中止"},
                                          {"生産", 320, 0, 64, 44, kButtons},
                                          {"削除", 64, 0, 64, 44, kButtons},
                                          {"配備", 0, 0, 64, 44, kButtons, "決定"},
                                          {"乗換", 288, 156, 64, 44, kButtons},
                                          {"CMDR", 0, 92, 56, 24, kTroopDetail},
                                          {"NAME", 56, 92, 56, 24, kTroopDetail},
                                          {"TERR", 224, 92, 56, 24, kBothDetails},
                                          {"ARMS", 280, 92, 56, 24, kBothDetails},
                                          {"LOAD", 336, 92, 56, 24, kTroopDetail},
                                          {"EX", 384, 0, 24, 60, kBothDetails},
                                          {"ONE", 296, 44, 48, 20, kTroopDetail},
                                          {"GRP", 296, 64, 48, 20, kTroopDetail},
                                          {"SET1", 0, 116, 40, 20, kBothDetails},
                                          {"SET2", 40, 116, 40, 20, kBothDetails},
                                          {"SET3", 80, 116, 40, 20, kBothDetails},
                                          {"SET4", 120, 116, 40, 20, kBothDetails},
                                          {"GND", 0, 44, 60, 20, kBothDetails},
                                          {"HELI", 60, 44, 60, 20, kBothDetails},
                                          {"AIR", 120, 44, 60, 20, kBothDetails},
                                          {"CARGO", 180, 44, 64, 20, kWeaponDetail},
                                          {"", 244, 44, 24, 16, kPanel},
                                          {"UP", 268, 44, 26, 12, kPanel},
                                          {"DN", 268, 56, 26, 12, kPanel},
                                          {"1", 160, 176, 24, 16, "situation graph"},
                                          {"2", 184, 176, 24, 16, "situation graph"},
                                          {"3", 208, 176, 24, 16, "situation graph"},
                                          {"4", 232, 176, 24, 16, "situation graph"},
                                          {"5", 256, 176, 24, 16, "situation graph"},
                                          {"GO", 288, 116, 120, 40, kOperations},
                                          {"BACK", 0, 216, 120, 60, kOperations},
                                          {"BACK", 120, 216, 120, 60, kOperations},
                                          {"BACK", 240, 216, 120, 60, kOperations},
                                          {"UP", 0, 136, 32, 80, kOperations},
                                          {"DN", 32, 136, 32, 80, kOperations},
                                          {"XCHG", 360, 156, 80, 40, kCorpsOrganisation},
                                          {"RIGHT", 360, 200, 40, 68, kCorpsOrganisation},
                                          {"LEFT", 400, 200, 40, 68, kCorpsOrganisation},
                                          {"1", 160, 160, 24, 16, "deployment side tabs"},
                                          {"2", 184, 160, 24, 16, "deployment side tabs"},
                                          {"3", 208, 160, 24, 16, "deployment side tabs"},
                                          {"4", 232, 160, 24, 16, "deployment side tabs"},
                                          {"5", 256, 160, 24, 16, "deployment side tabs"}};
// The op2 sheets ("op2_bt1.bmp" normal, "op2_bt2.bmp" pressed), shared: ids 7 to 13 of the bitmap
// buttons first, then the strengthening screens' pieces: the corps picker, the 17 unit class tabs
// (class c of row r at (60c, 96 + 24r); available in op2_bt1, selected in op2_bt2), the page
// arrows, the re-equipment's mode buttons and the modification dialog's name button. Ids 7 and 8
// are the technology dialog's OK and Cancel; in the ".mbm" copies the special orders read the
// cell of 8 as their close button.
inline constexpr int kOp2SheetWidth = 424, kOp2SheetHeight = 264;
inline constexpr const char* kStrengthen = "strengthening screens";
inline constexpr const char* kReequip = "re-equipment tab";
inline constexpr const char* kModTech = "modification technology dialog";
inline constexpr SheetCell kOp2Cells[] = {
    {"決定", 200, 0, 68, 44},
    {"取消", 200, 44, 68, 44, "technology dialog, special orders", "閉じる"},
    {"STRENGTHEN", 0, 0, 200, 48},
    {"10", 0, 48, 200, 48},
    {"11", 0, 168, 200, 48},
    {"CORPS", 200, 168, 200, 48},
    {"RETURN", 0, 216, 200, 48},
    // The corps organisation reads it from x 375, the strengthening tabs' picker button from x 376.
    {"CORPS", 375, 0, 49, 24, "corps switch and picker button"},
    {"FGT", 0, 96, 60, 24, kStrengthen},
    {"ATK", 60, 96, 60, 24, kStrengthen},
    {"AIRL", 120, 96, 60, 24, kStrengthen},
    {"AHEL", 180, 96, 60, 24, kStrengthen},
    {"THEL", 240, 96, 60, 24, kStrengthen},
    {"TANK", 0, 120, 60, 24, kStrengthen},
    {"AA", 60, 120, 60, 24, kStrengthen},
    {"SPG", 120, 120, 60, 24, kStrengthen},
    {"RCN", 180, 120, 60, 24, kStrengthen},
    {"IFV", 240, 120, 60, 24, kStrengthen},
    {"SUPP", 300, 120, 60, 24, kStrengthen},
    {"WAR", 0, 144, 60, 24, kStrengthen},
    {"CV", 60, 144, 60, 24, kStrengthen},
    {"CVH", 120, 144, 60, 24, kStrengthen},
    {"LST", 180, 144, 60, 24, kStrengthen},
    {"LSD", 240, 144, 60, 24, kStrengthen},
    {"SUB", 300, 144, 60, 24, kStrengthen},
    {"UP", 360, 120, 24, 48, kStrengthen},
    {"DN", 384, 120, 24, 48, kStrengthen},
    {"ONE", 200, 216, 100, 20, kReequip},
    {"ALL", 200, 236, 100, 20, kReequip},
    {"NAME", 268, 24, 56, 24, kModTech}};
// "op2_bt4.bmp": the focus overlays of ids 9 to 13 (key 0 inside), the unit press overlay
// (key 0 inside) and the two fuel pieces; then the strengthening screens' tab bar (four tabs and
// the end button, normal in row 0, selected or pressed in row 1), the four tabs' titles, the
// re-equipment's refusal overlay, the technology grid's cursor frame and empty cell.
inline constexpr SheetCell kOp2OverlayCells[] = {
    {"focus 9", 0, 104, 200, 48},
    {"focus 10", 0, 152, 200, 48},
    {"focus 11", 0, 200, 200, 48},
    {"focus 12", 200, 104, 200, 48},
    {"focus 13", 200, 152, 200, 48},
    {"unit press", 228, 0, 80, 60},
    {"fuel 1", 240, 92, 2, 12},
    {"fuel 2", 242, 92, 2, 12},
    {"tabs", 0, 0, 208, 28, kStrengthen},
    {"end", 348, 0, 36, 28, kStrengthen},
    {"tab 0 selected", 0, 28, 52, 28, kStrengthen},
    {"tab 1 selected", 52, 28, 52, 28, kStrengthen},
    {"tab 2 selected", 104, 28, 52, 28, kStrengthen},
    {"tab 3 selected", 156, 28, 52, 28, kStrengthen},
    {"end pressed", 348, 28, 36, 28, kStrengthen},
    {"PRODUCTION", 200, 200, 200, 24, kStrengthen},
    {"MODIFICATION", 200, 224, 200, 24, kStrengthen},
    {"RE-EQUIPMENT", 200, 248, 200, 24, kStrengthen},
    {"ROSTER", 200, 272, 200, 24, kStrengthen},
    {"refusal", 308, 0, 40, 40, kReequip},
    {"cursor frame", 228, 60, 32, 32, "technology grid"},
    {"empty cell", 260, 60, 32, 32, "technology grid"},
    {"deployment unit press (from row 228)", 0, 248, 80, 40}};
// "op2_bt5.bmp": the modification dialog's delete button (normal, pressed), the roster's press
// looks of a modified and a base weapon, the overlay of a technology that cannot be applied, the
// list's hover highlight and the press looks of production, modification and re-equipment (key
// 0 inside), and the three flashes of an applied technology slot.
inline constexpr SheetCell kOp2Bt5Cells[] = {
    {"DEL", 0, 0, 48, 24, kModTech},
    {"DEL pressed", 0, 24, 48, 24, kModTech},
    {"modified press", 48, 0, 80, 60, "roster tab"},
    {"base press", 128, 0, 80, 60, "roster tab"},
    {"not applicable", 208, 0, 32, 32, kModTech},
    {"highlight", 0, 72, 152, 60, kStrengthen},
    {"production press", 0, 132, 152, 60, "production tab"},
    {"modification press", 0, 192, 152, 60, "modification tab"},
    {"re-equipment press", 0, 252, 152, 60, kReequip},
    {"flash 0", 152, 60, 192, 64, kModTech},
    {"flash 1", 152, 124, 192, 64, kModTech},
    {"flash 2", 152, 188, 192, 64, kModTech}};
// "Name_bt1.mbm" (also written as ".bmp"): the corps picker's plates (a user corps, the lit row,
// a corps that is not the player's) and the appointment's 220 x 24 plates (a user corps, an
// appointed corps, a corps that is not the player's).
inline constexpr SheetCell kNameBt1Cells[] = {
    {"plate", 0, 0, 184, 24, "corps picker"},        {"lit plate", 0, 24, 184, 24, "corps picker"},
    {"empty plate", 0, 48, 184, 24, "corps picker"}, {"user", 0, 72, 220, 24, "appointment"},
    {"appointed", 0, 96, 220, 24, "appointment"},    {"other", 0, 120, 220, 24, "appointment"}};
// "unit40.mbm": the 20 map icons of 40 x 40, five to a row (icon n at (40 x (n mod 5), 40 x
// (n div 5))); key 0 round each.
inline constexpr int kUnitIconCount = 20;
inline constexpr SheetCell kUnit40Cells[] = {{"icons", 0, 0, 200, 160}};
// A commander's face, key 0 round the bust.
inline constexpr SheetCell kFaceCells[] = {{"bust", 0, 0, 84, 96}};

inline constexpr PictureSheet kSheets[] = {
    {"Err.mbm", 320, 120, kErrCells},
    {"Err_bt.mbm", 76, 72, kErrButtonCells},
    {"Diarog1.bmp", 320, 120, kDialog1Cells},
    {"Diarog2.bmp", 320, 120, kDialog2Cells},
    {"op1_bt1.bmp", kOp1SheetWidth, kOp1SheetHeight, kOp1Cells},
    {"op1_bt2.bmp", kOp1SheetWidth, kOp1SheetHeight, kOp1Cells},
    {"op2_bt1.bmp", kOp2SheetWidth, kOp2SheetHeight, kOp2Cells},
    {"op2_bt2.bmp", kOp2SheetWidth, kOp2SheetHeight, kOp2Cells},
    {"Op1_bt1.mbm", kOp1SheetWidth, kOp1SheetHeight, kOp1Cells},
    {"Op1_bt2.mbm", kOp1SheetWidth, kOp1SheetHeight, kOp1Cells},
    {"Op2_bt1.mbm", kOp2SheetWidth, kOp2SheetHeight, kOp2Cells},
    {"Op2_bt2.mbm", kOp2SheetWidth, kOp2SheetHeight, kOp2Cells},
    {"op2_bt4.bmp", 400, 296, kOp2OverlayCells},
    {"op2_bt5.bmp", 344, 312, kOp2Bt5Cells},
    {"Face01.bmp", 84, 96, kFaceCells},
    {"Name_bt1.mbm", 220, 144, kNameBt1Cells},
    {"unit40.mbm", 200, 160, kUnit40Cells}};

// The label of a button cell drawn at (x, y) (the cell's corner, moved by a pressed look's
// shift): inside the cell's bevel and frame, the two pixels round its edge. A label whose letters
// at the larger size would run onto them is stacked down a tall narrow cell when it has two
// letters (EX, the page buttons UP and DN), else drawn smaller (the number tabs). Every look of
// the button sheets draws its labels so.
void DrawButtonLabel(IndexedArt& art, const SheetCell& c, int x, int y, const char* label,
                     uint8_t ink);

// Faces 1 to 60 ("Face%02d.bmp"): every face the commanders of the sample set use.
inline constexpr int kFaceCount = 60;

// The colour of the name field of "Diarog2.bmp" and of the edit line over it.
inline constexpr int kNameFieldRed = 27, kNameFieldGreen = 42, kNameFieldBlue = 12;

}  // namespace sample_boxes

// Writes the pictures under `folder` (the program folder); false after printing why.
bool GenerateBoxPictures(const std::string& folder);
