// The cell tables of the campaign screens' pictures in the sample set: the title, the system
// menu and its settings, the map-clear report, the level-up notice and the ending. The generator
// draws from these tables, and a test checks that the cells fit their pictures and do not
// overlap. Sizes and places are the ones the screens read.
#pragma once

#include <string>

#include "platform/gdi/gdi_types.h"
#include "tools/sampledata/pictures_boxes.h"

namespace sample_campaign {

using sample_boxes::PictureSheet;
using sample_boxes::SheetCell;

// The title menu's buttons: four columns (start, load, exit, settings) of four looks (normal,
// pressed, disabled, under the mouse), 168 x 52 each.
inline constexpr SheetCell kTitleButtonCells[] = {
    {"START", 0, 0, 168, 52},        {"START", 0, 52, 168, 52},
    {"START", 0, 104, 168, 52},      {"START", 0, 156, 168, 52},
    {"LOAD", 168, 0, 168, 52},       {"LOAD", 168, 52, 168, 52},
    {"LOAD", 168, 104, 168, 52},     {"LOAD", 168, 156, 168, 52},
    {"EXIT", 336, 0, 168, 52},       {"EXIT", 336, 52, 168, 52},
    {"EXIT", 336, 104, 168, 52},     {"EXIT", 336, 156, 168, 52},
    {"SETTINGS", 504, 0, 168, 52},   {"SETTINGS", 504, 52, 168, 52},
    {"SETTINGS", 504, 104, 168, 52}, {"SETTINGS", 504, 156, 168, 52},
};
// Where the title menu draws its buttons on its background.
inline constexpr SheetCell kTitleMenuCells[] = {{"start", 16, 12, 168, 52},
                                                {"load", 196, 12, 168, 52},
                                                {"settings", 16, 72, 168, 52},
                                                {"exit", 196, 72, 168, 52}};

// The system menu: its buttons, the operator's face and the text area (which the dialog
// restores 80 rows high, past the picture's bottom edge).
inline constexpr SheetCell kSystemMenuCells[] = {
    {"save", 16, 16, 108, 36},    {"load", 132, 16, 108, 36}, {"settings", 288, 16, 108, 36},
    {"close", 512, 424, 108, 36}, {"face", 24, 364, 84, 96},  {"text", 132, 408, 330, 72}};
// How far the text area's well stands outside the text area on its left, top and right.
inline constexpr int kSystemMenuTextMargin = 6;
// "Op4_bt1.bmp" (normal) and "Op4_bt2.bmp" (pressed).
inline constexpr SheetCell kSystemButtonCells[] = {{"SAVE", 0, 0, 108, 36},
                                                   {"LOAD", 108, 0, 108, 36},
                                                   {"SETTINGS", 216, 0, 108, 36},
                                                   {"CLOSE", 324, 0, 108, 36}};

// The settings dialog's background: the sixteen switches with their labels, the display of
// enemy troops, the wallpaper controls, the army name and the two buttons.
inline constexpr SheetCell kSettingsCells[] = {{"BGM", 32, 12, 52, 16},
                                               {"SOUND", 32, 32, 52, 16},
                                               {"VOICE", 32, 52, 52, 16},
                                               {"TURN START", 32, 72, 52, 16},
                                               {"OPEN DIALOG", 32, 92, 52, 16},
                                               {"SELECT WEAPON", 32, 112, 52, 16},
                                               {"BATTLE VIEW", 32, 132, 52, 16},
                                               {"SYSTEM ANIME", 32, 152, 52, 16},
                                               {"MOVE EFFECT", 260, 12, 52, 16},
                                               {"UNIT ANIME", 260, 32, 52, 16},
                                               {"BLINK", 260, 52, 52, 16},
                                               {"CANNOT MOVE", 260, 72, 52, 16},
                                               {"AUTO SAVE", 260, 92, 52, 16},
                                               {"CAPTURE MOVIE", 260, 112, 52, 16},
                                               {"DOCK WINDOWS", 260, 132, 52, 16},
                                               {"THINKING", 260, 152, 52, 16},
                                               {"enemy text", 40, 212, 136, 15},
                                               {"enemy button", 176, 208, 28, 20},
                                               {"wallpaper", 296, 208, 52, 20},
                                               {"preview", 380, 184, 96, 72},
                                               {"minus", 292, 238, 28, 20},
                                               {"plus", 324, 238, 28, 20},
                                               {"army name", 32, 244, 184, 32},
                                               {"ok", 353, 264, 64, 24},
                                               {"cancel", 428, 264, 64, 24}};
// "Kanky_bt.bmp": every sprite of the settings dialog, and the plain strip of its pop-up menu.
inline constexpr SheetCell kSettingsSpriteCells[] = {{"switch on", 0, 0, 52, 16},
                                                     {"switch off", 0, 16, 52, 16},
                                                     {"wallpaper on", 52, 0, 52, 20},
                                                     {"wallpaper off", 52, 20, 52, 20},
                                                     {"plus", 104, 0, 28, 20},
                                                     {"plus pressed", 132, 0, 28, 20},
                                                     {"plus disabled", 104, 20, 28, 20},
                                                     {"minus", 0, 48, 28, 20},
                                                     {"minus pressed", 0, 68, 28, 20},
                                                     {"minus disabled", 0, 88, 28, 20},
                                                     {"display", 28, 48, 28, 20},
                                                     {"display pressed", 28, 68, 28, 20},
                                                     {"ok", 56, 40, 64, 24},
                                                     {"ok pressed", 56, 64, 64, 24},
                                                     {"cancel", 120, 40, 64, 24},
                                                     {"cancel pressed", 120, 64, 64, 24},
                                                     {"menu strip", 0, 108, 168, 20},
                                                     {"army name", 0, 128, 184, 32},
                                                     {"army name pressed", 0, 160, 184, 32},
                                                     {"army name greyed", 0, 192, 184, 32}};

inline constexpr PictureSheet kTitleSheets[] = {
    {"title_bt.mbm", 672, 208, kTitleButtonCells},
    {"t_menu.mbm", 364, 124, kTitleMenuCells},
};
inline constexpr PictureSheet kSystemMenuSheets[] = {
    {"Op4_1.bmp", 640, 480, kSystemMenuCells},        {"Op4_bt1.bmp", 432, 36, kSystemButtonCells},
    {"Op4_bt2.bmp", 432, 36, kSystemButtonCells},     {"kankyo.bmp", 508, 300, kSettingsCells},
    {"Kanky_bt.bmp", 184, 224, kSettingsSpriteCells},
};

// The opening's pictures (on the colour table of "openpal.mbm", key 255) with their sizes.
struct OpeningPicture {
  const char* file;
  int width, height;
  bool sprite;  // key 255 round a figure
};
inline constexpr OpeningPicture kOpeningPictures[] = {
    {"Opnbass.mbm", 640, 480, false},  {"opn00_00.mbm", 640, 480, true},
    {"opn00_01.mbm", 640, 480, true},  {"opn01_00.mbm", 672, 300, false},
    {"opn01_01.mbm", 656, 300, false}, {"opn01_02.mbm", 656, 300, false},
    {"opn01_03.mbm", 656, 300, false}, {"opn02_00.mbm", 640, 300, false},
    {"opn02_01.mbm", 640, 300, false}, {"opn02_02.mbm", 640, 300, false},
    {"opn03_00.mbm", 640, 300, true},  {"opn03_01.mbm", 640, 300, true},
    {"Opn04_00.mbm", 640, 300, false}, {"Opn04_01.mbm", 640, 300, false},
    {"Opn06_00.mbm", 680, 396, false}, {"Opn07_00.mbm", 640, 372, false},
    {"opn08_00.mbm", 640, 300, false}, {"opn08_01.mbm", 640, 300, false},
    {"opn08_02.mbm", 640, 300, false}, {"Opn09_00.mbm", 700, 300, false},
    {"opn09_02.mbm", 700, 300, true},  {"opn09_03.mbm", 700, 300, true},
    {"opn09_04.mbm", 700, 300, true},  {"opn10_00.mbm", 640, 504, false},
    {"Opn11_00.mbm", 640, 300, false}, {"Opn11_01.mbm", 640, 300, true},
};
// The title's pictures on the game colours, 640 x 480.
inline constexpr const char* kTitlePictures[] = {"title101.mbm", "title102.mbm", "title103.mbm",
                                                 "Title1.mbm"};

inline constexpr int kOpeningSkyFirst = 16;    // 16..79
inline constexpr int kOpeningFireFirst = 80;   // 80..143
inline constexpr int kOpeningLandFirst = 144;  // 144..207
inline constexpr int kOpeningGreyFirst = 208;  // 208..254, 254 white
inline constexpr int kOpeningWhite = 254;
inline constexpr int kOpeningKey = 255;

// The opening colour table: black at 0 and at the key 255, ramps of night sky, fire, land and
// grey between.
inline const gdi::RgbQuad* OpeningColors() {
  static const auto table = [] {
    struct Table {
      gdi::RgbQuad entries[256] = {};
    } t;
    auto rgb = [](int r, int g, int b) {
      return gdi::RgbQuad{static_cast<uint8_t>(b), static_cast<uint8_t>(g), static_cast<uint8_t>(r),
                          0};
    };
    auto ramp = [&](int first, int count, gdi::RgbQuad a, gdi::RgbQuad b) {
      for (int i = 0; i < count; ++i) {
        auto mix = [&](uint8_t x, uint8_t y) {
          return static_cast<uint8_t>(x + (y - x) * i / (count - 1));
        };
        t.entries[first + i] =
            gdi::RgbQuad{mix(a.blue, b.blue), mix(a.green, b.green), mix(a.red, b.red), 0};
      }
    };
    t.entries[0] = rgb(0, 0, 0);
    ramp(1, 15, rgb(16, 16, 16), rgb(240, 240, 240));
    ramp(kOpeningSkyFirst, 32, rgb(2, 4, 24), rgb(30, 60, 140));
    ramp(kOpeningSkyFirst + 32, 32, rgb(34, 66, 150), rgb(170, 210, 255));
    ramp(kOpeningFireFirst, 32, rgb(60, 0, 0), rgb(255, 140, 0));
    ramp(kOpeningFireFirst + 32, 32, rgb(255, 150, 10), rgb(255, 255, 170));
    ramp(kOpeningLandFirst, 64, rgb(8, 24, 8), rgb(200, 190, 120));
    ramp(kOpeningGreyFirst, 47, rgb(20, 20, 20), rgb(255, 255, 255));
    t.entries[kOpeningKey] = rgb(0, 0, 0);
    return t;
  }();
  return table.entries;
}

// The map-clear report: its screen (the page area above, the operator and the text below), the
// results page, the reward page and the countries' colour marks.
inline constexpr SheetCell kClearCells[] = {{"page", 0, 0, 640, 340},
                                            {"portrait", 36, 364, 84, 96},
                                            {"text", 132, 364, 480, 88},
                                            {"next", 468, 456, 116, 16}};
// The report writes a row a sortie commander (three at the most) on the results page: the kills
// from y 172, the losses from y 248, 20 apart, in 16-pixel letters that reach 18 rows down. Each
// table's well holds its three rows, the losses' head standing between them.
inline constexpr int kResultsKillsTop = 172, kResultsLossesTop = 248, kResultsRowStep = 20,
                     kResultsRowDepth = 18;
inline constexpr int kResultsRows = 3;
inline constexpr SheetCell kResultsCells[] = {
    {"thumbnail", 16, 8, 120, 120},  {"title", 184, 8, 360, 24}, {"countries", 180, 36, 372, 104},
    {"kills head", 8, 148, 544, 20}, {"kills", 8, 168, 544, 68}, {"losses head", 8, 236, 544, 12},
    {"losses", 8, 248, 544, 60}};
inline constexpr SheetCell kRewardCells[] = {
    {"funds", 164, 46, 140, 26}, {"reward", 164, 74, 140, 26}, {"total", 164, 110, 140, 28}};
inline constexpr SheetCell kCountryMarkCells[] = {{"BLUE", 0, 24, 32, 16},
                                                  {"RED", 32, 24, 32, 16},
                                                  {"YELLOW", 64, 24, 32, 16},
                                                  {"GREEN", 96, 24, 32, 16},
                                                  {"BLACK", 128, 24, 32, 16}};
// The level-up notice, its button sheet (shared with the talks' next button) and the skill mark.
inline constexpr SheetCell kLevelUpCells[] = {{"portrait", 20, 16, 84, 96},
                                              {"head", 132, 12, 368, 68},
                                              {"skills", 156, 88, 334, 88},
                                              {"description", 132, 184, 320, 48},
                                              {"ok", 380, 235, 116, 17}};
inline constexpr SheetCell kNextButtonCells[] = {
    {"normal", 0, 0, 116, 16}, {"pressed", 0, 16, 116, 16}, {"third", 0, 32, 116, 16}};
inline constexpr SheetCell kSkillMarkCells[] = {{"frame", 0, 0, 120, 20}};
// The ending's label.
inline constexpr SheetCell kEndLabelCells[] = {{"label", 0, 0, 272, 44}};

inline constexpr PictureSheet kReportSheets[] = {
    {"clear.mbm", 640, 480, kClearCells},       {"clr1.mbm", 560, 320, kResultsCells},
    {"clr2.mbm", 312, 150, kRewardCells},       {"clr_bt1.mbm", 160, 40, kCountryMarkCells},
    {"GunLvup.mbm", 512, 260, kLevelUpCells},   {"Evt2_bt.mbm", 116, 48, kNextButtonCells},
    {"spcom_ef.mbm", 120, 20, kSkillMarkCells}, {"end.mbm", 272, 44, kEndLabelCells},
};

// The ending pictures "ed_1.mbm" to "ed_9.mbm" of the Map folder, and the credits.
inline constexpr int kEndingPictures = 9;
inline constexpr int kEndingPictureWidth = 2176;
inline constexpr int kEndingPictureHeight = 1632;
inline constexpr int kCreditLineLimit = 79;
// The credits text ("staff.xxt"): invented roles and names, CR LF lines of at most 79 bytes.
std::string SampleCredits();

}  // namespace sample_campaign

// Writes the opening, the title and its menu; the system menu and the settings; the map-clear
// report and the level-up notice; the ending's pictures and its credits.
bool GenerateTitlePictures(const std::string& folder);
bool GenerateSystemMenuPictures(const std::string& folder);
bool GenerateReportPictures(const std::string& folder);
bool GenerateEndingPictures(const std::string& folder);
