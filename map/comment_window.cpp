/*
 * Runs the window that types short texts under a legend of order marks. Senders go through
 * SendText, whose message makes OnCommentText copy the text into the window's state and redraw
 * everything with DrawCommentLegend. The typewriter started there reports back through
 * UM_TYPEWRITER, and OnTypedCharacter draws each character on the picture named in g_typing. Two
 * globals carry the redraw: g_marks must be set before DrawCommentLegend is called, and g_typing
 * is filled only while it types. ShowHexComment picks the text for a hex, with the order marks
 * going before the troop and the troop before the building.
 */
#include "map/comment_window.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/app_instance.h"
#include "core/settings.h"
#include "core/state_resets.h"
#include "core/trimmed_text.h"
#include "core/window_registry.h"
#include "core/window_state.h"
#include "info/map_window_updates.h"
#include "info/terrain_names.h"
#include "info/weapon_messages.h"
#include "map/attack_forecast.h"
#include "map/comment_texts.h"
#include "map/dialog_pictures.h"
#include "map/hex_marks.h"
#include "map/order_context.h"
#include "media/dib_picture.h"
#include "media/styled_text.h"
#include "media/typewriter.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "platform/cp932.h"
#include "platform/win/mdi.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "resources/map_dialog_templates.h"
#include "rules/hex_info.h"
#include "ui/picture_copies.h"
#include "ui/troop_collection.h"
#include "ui/window_snapping.h"

namespace {

using namespace comment_layout;

constexpr int kAdvicePlacement = 18;  // "Advice" of the settings file
// The low word is 1, the same as COMMENT_TYPE_TEXT, and OnCommentText looks at the low word only,
// so both codes type the text.
constexpr win::WParam kStringText = 0x10001;
constexpr uint8_t kSubmerged = 0x40, kStealth = 0x20, kCountry1Sight = 0x01;

// What one comment window owns, from its creation to its destruction.
struct CommentState {
  explicit CommentState(const win::CreateStruct&) {}
  // The picture that is drawn on and painted from.
  std::unique_ptr<DibPicture> working;
  // A second copy that is not drawn on; each redraw starts by laying it over the working picture,
  // which wipes the old legend and text.
  std::unique_ptr<DibPicture> clean;
  std::unique_ptr<DibPicture> marks;  // "mark_s1.mbm": the legend's icons
  CommentData data;
};

// The picture being typed into, from the start of a redraw to its end.
struct Typing {
  DibPicture* picture = nullptr;
  // Null outside a redraw, so a character arriving then draws nothing.
  gdi::Hdc dc = nullptr;
  bool page_full = false;
};
// OnTypedCharacter receives only the character record, so the target of the drawing reaches it
// through this global.
Typing g_typing;
// Borrowed from the state of the window being redrawn, which owns the sheet; it is dropped when
// that window is destroyed.
DibPicture* g_marks = nullptr;

// Closing marks that are left out at the start of a row below the first.
constexpr const char* kNoRowStart[] = {"。", "、", "！", "？", "）", "｡", ".", ",", "?", "､", ")"};

// Compares whole strings, so it matches only when the text is exactly one of the marks, full width
// or half width.
bool StartsNoRow(const char* text) {
  for (const char* mark : kNoRowStart)
    if (std::strcmp(text, mark) == 0) return true;
  return false;
}

win::LResult OnTypedCharacter(TypewriterChar* c) {
  if (c == nullptr) return 1;
  // A pause mark with a nonzero host value is replaced by a line break and not drawn.
  if (c->pause != nullptr && c->pause->host_value != 0) {
    c->substitute = 1;
    c->substitution = "\r\n";
    return 1;
  }
  // A text longer than the four rows stops at the end of the fourth: typing it again from the
  // first row would write over what the player is reading.
  if (g_typing.page_full) return 1;
  if (c->column == 0 && c->row > 0 && StartsNoRow(c->text)) return 1;
  // The grid starts below the legend: column 2 of row 1 is drawn at x 2 * 6 + 8 = 20 and y 1 * 16
  // + 56 = 72.
  if (g_typing.dc != nullptr)
    DrawStyledText(g_typing.dc, c->column * kCellWidth + kTextX, c->row * kRowHeight + kTextY,
                   c->text, kTextSize, 0, 1, kTextStyle);
  return 1;
}

win::LResult OnTypewriter(win::Hwnd hwnd, win::WParam code, win::LParam lp) {
  switch (code) {
    case TYPEWRITER_CHAR:
      return OnTypedCharacter(reinterpret_cast<TypewriterChar*>(lp));
    case TYPEWRITER_PAGE_FULL:
      g_typing.page_full = true;
      return 0;
    default:
      return DefTypewriterProc(hwnd, UM_TYPEWRITER, code, lp);
  }
}

// Returning -1 from WM_CREATE makes Windows give the window up, so a missing background means no
// comment window. The window takes its size from the background picture.
win::LResult OnCreate(win::Hwnd hwnd, CommentState* s) {
  s->working = LoadMapPicture("basic3.mbm");
  if (!s->working) return -1;
  s->clean = LoadMapPicture("basic3.mbm");
  if (!s->clean) {
    s->working.reset();
    return -1;
  }
  s->marks = LoadMapPicture("mark_s1.mbm");
  s->data = CommentData{};
  win::MoveWindow(hwnd, 0, 0, s->working->GetWidth(), s->working->GetHeight(), false);
  RestoreWindowPlacement(hwnd, kAdvicePlacement, 1);
  return 0;
}

// Only the low word of wParam selects the action, and unknown codes are ignored.
void OnCommentText(win::Hwnd hwnd, CommentState* s, win::WParam wp, win::LParam lp) {
  switch (wp & 0xFFFF) {
    case COMMENT_TYPE_TEXT: {
      const char* text = reinterpret_cast<const char*>(lp);
      // Emptied first, so a null text leaves the window without text.
      s->data.text[0] = '\0';
      if (text != nullptr) {
        // strnlen keeps the scan within 512 bytes even when the sender's text is longer. The field
        // has 513 bytes, so the longest cut still leaves room for the terminator.
        const size_t n = plat::Cp932CutLength(
            std::string_view(text, strnlen(text, kCommentTextBytes)), kCommentTextBytes);
        std::memcpy(s->data.text, text, n);
        s->data.text[n] = '\0';
      }
      g_marks = s->marks.get();
      DrawCommentLegend(hwnd, s->working.get(), s->clean.get(), &s->data);
      break;
    }
    case COMMENT_SHOW_AGAIN:
      // Puts the finished picture on the window again without retyping the text.
      BlitImageToWindow(hwnd, s->working.get());
      break;
    default:
      break;
  }
}

// Only the low byte of lParam counts: clearing 0x01 from a legend of 0x05 leaves 0x04. A change
// redraws the whole window, so the stored text is typed again too.
void OnCommentLegend(win::Hwnd hwnd, CommentState* s, win::WParam wp, win::LParam lp) {
  const uint8_t bits = static_cast<uint8_t>(lp & 0xFF);
  switch (wp & 0xFFFF) {
    case COMMENT_LEGEND_SET:
      s->data.legend |= bits;
      break;
    case COMMENT_LEGEND_CLEAR:
      s->data.legend &= static_cast<uint8_t>(~bits);
      break;
    default:
      return;
  }
  g_marks = s->marks.get();
  DrawCommentLegend(hwnd, s->working.get(), s->clean.get(), &s->data);
}

// SendMessage returns only after the window has handled the text, and OnCommentText keeps a copy,
// so callers may pass local buffers. Without a comment window the text is dropped.
void SendText(win::WParam wp, const char* text) {
  win::Hwnd comment = GetCommentWindow();
  if (comment != nullptr)
    win::SendMessage(comment, UM_COMMENT_TEXT, wp, reinterpret_cast<win::LParam>(text));
}

void SendStringText(int id) {
  char text[80];
  win::LoadString(GetAppInstance(), id, text, sizeof text);
  SendText(kStringText, text);
}

}  // namespace

// Three items fill the first row and the rest go to the second: item 2 is at x 168, y 12 and item
// 4 at x 92, y 32. With all seven bits set, the last one is at x 244, y 32.
win::Point LegendItemPlace(int n) {
  if (n < 3) return win::Point{kLegendX + kLegendStep * n, kLegendRow0};
  return win::Point{kLegendX + kLegendStep * (n - 3), kLegendRow1};
}

// Bit 6 has one label for turn 0 and another for later turns; LegendIconX makes the same
// distinction, so the two must change together.
const char* LegendLabel(int bit, int turn) {
  static const char* const kLabels[] = {"占領可能", "搭載可能", "補充可能",
                                        "有利な敵", "不利な敵", "互角な敵"};
  if (bit >= 0 && bit < 6) return kLabels[bit];
  if (bit == 6) return turn == 0 ? "軍団長配置" : "配置可能";
  return "";
}

int LegendIconX(int bit, int turn) {
  // Indexed by bit, not sorted by place in the sheet: bit 3 takes column 128 and bit 4 column 112.
  static const int kIcons[] = {32, 48, 64, 128, 112, 144};
  if (bit >= 0 && bit < 6) return kIcons[bit];
  return turn == 0 ? 96 : 80;
}

// The order matters: the clean picture wipes the old contents, then the legend and the text are
// drawn on top. The icons come from g_marks, which the caller sets beforehand.
void DrawCommentLegend(win::Hwnd window, DibPicture* working, DibPicture* clean,
                       CommentData* data) {
  if (working == nullptr || data == nullptr) return;
  CopyImageOverClient(window, working, clean);
  const int turn = Scenario().GetTurn();
  int n = 0;
  for (int bit = 0; bit < 7; ++bit) {
    if ((data->legend & (1 << bit)) == 0) continue;
    // n counts only the set bits, so the items leave no gaps: a legend of 0x09 puts bit 0 at place
    // 0 and bit 3 at place 1.
    const win::Point at = LegendItemPlace(n++);
    BlitKeyed(working, at.x, at.y, kIconSize, kIconSize, g_marks, LegendIconX(bit, turn), kIconRow,
              0);
    DrawPictureText(working, at.x + kLabelDx, at.y + kLabelDy, LegendLabel(bit, turn), kLabelSize,
                    kLabelStyle);
  }
  {
    // The block bounds the life of the device context that the typed characters are drawn through,
    // so it is gone before the window is shown.
    PictureDc dc(working);
    g_typing = Typing{working, dc.get(), false};
    const TypewriterPause shared{"@", 0, 0};
    SetTypewriterPauses(&shared, 1);
    TypewriterRequest request;
    request.rows = kRows;
    request.columns = kColumns;
    request.text = data->text;
    request.marker = "\r\n";
    request.flags = TYPEWRITER_NO_WAIT;
    RunTypewriter(window, &request);
    // Emptied while the context still exists, so no later character can draw through a dead
    // handle.
    g_typing = Typing{};
  }
  ShowNow(window);
}

win::LResult CommentWindowProc(win::Hwnd hwnd, win::Msg msg, win::WParam wp, win::LParam lp) {
  WindowState<CommentState> state(hwnd, msg, lp);
  CommentState* s = state.get();
  switch (msg) {
    case win::WM_CREATE:
      return s != nullptr ? OnCreate(hwnd, s) : -1;
    case win::WM_DESTROY:
      if (s != nullptr) {
        // Cleared only when it is this window's sheet, since another comment window may have set
        // it since.
        if (g_marks == s->marks.get()) g_marks = nullptr;
        s->working.reset();
        s->clean.reset();
        s->marks.reset();
      }
      return 0;
    case win::WM_MOVE:
      SnapWindowToNeighbours(hwnd, lp);
      return 0;
    case win::WM_PAINT:
      PaintFromMapPicture(hwnd, s != nullptr ? s->working.get() : nullptr);
      return 0;
    case win::WM_NCHITTEST:
      // Every point counts as title bar, so the player can drag the window by any part of it.
      return win::HTCAPTION;
    case UM_COMMENT_TEXT:
      if (s != nullptr && s->working) OnCommentText(hwnd, s, wp, lp);
      return 0;
    case UM_COMMENT_LEGEND:
      if (s != nullptr && s->working) OnCommentLegend(hwnd, s, wp, lp);
      return 0;
    case UM_TYPEWRITER:
      return OnTypewriter(hwnd, wp, lp);
    default:
      return win::DefMDIChildProc(hwnd, msg, wp, lp);
  }
}

void ShowCommentText(const char* text) { SendText(COMMENT_TYPE_TEXT, text); }

void ShowHoverComment(uint16_t place) {
  if ((place & 0xFF) == 0xFF || (place >> 8) == 0xFF) return;
  ShowHexComment(place);
}

void ShowBuildingComment(int building) {
  // Order code 13 selects the owner's lines, so the player reads what the building would offer
  // once captured.
  SendText(COMMENT_TYPE_TEXT, DescribeBuilding(building, 13));
}

bool ShowAttackForecast(uint16_t place) {
  const std::string text = ComposeAttackForecast(place);
  if (text.empty()) return false;
  SendText(kStringText, text.c_str());
  return true;
}

// The terrain window is updated for each hex on the map, whatever text follows. Without a troop in
// the order context only the deployable mark is tested; with one, the capture, supply and attack
// marks are tested in that order and the first match ends the search.
void ShowHexComment(uint16_t place) {
  HexInfo info;
  GetHexInfo(place & 0xFF, place >> 8, &info);
  if (info.x == 0xFF || info.y == 0xFF) return;
  ShowHexTerrainInfo(info);
  const uint16_t packed = static_cast<uint16_t>(info.x | info.y << 8);
  if (GetOrderContext()->troop == 0xFFFF) {
    if (IsDeployableHex(Scenario().GetCurrentCountry(), packed)) {
      SendStringText(IDS_DEPLOYABLE_HEX);
      return;
    }
  } else {
    MapHex hex;
    hex.AttachPos(packed);
    if (hex.HasCaptureMark()) {
      ShowBuildingComment(info.building_index);
      return;
    }
    if (hex.HasSupplyMark()) {
      SendStringText(IDS_SUPPLY_HEX);
      return;
    }
    if (hex.HasAttackMark()) {
      // The result is not used: when there is no forecast, nothing is sent and the previous text
      // stays.
      ShowAttackForecast(packed);
      return;
    }
  }
  // The troop must be in the sight of country 1 and carry neither of the two hiding bits: 0x01
  // passes, 0x21 does not. A hidden troop is not mentioned, and the hex is described by its
  // building or left blank.
  const bool seen_troop = info.troop != 0xFFFF && (info.sight_bits & kCountry1Sight) != 0 &&
                          (info.sight_bits & (kStealth | kSubmerged)) == 0;
  if (seen_troop) {
    Troop troop;
    const int level = troop.Attach(info.troop) ? troop.GetLevel() : 0;
    Weapon weapon;
    weapon.Attach(info.troop_weapon);
    char name[WeaponRecord::kNameLen + 1];
    std::snprintf(name, sizeof name, "%s", TrimTrailingSpaces(weapon.GetName()));
    // The name is that of the troop's own weapon, while the explanation is looked up by the base
    // weapon's id.
    LoadWeaponExplanation(BaseWeaponId(info.troop_weapon));
    const char* lines[3] = {WeaponExplanationLine(0), WeaponExplanationLine(1),
                            WeaponExplanationLine(2)};
    const std::string text = ComposeTroopAdvice(name, level, lines);
    // Freed only after ComposeTroopAdvice has copied the three lines into its own string.
    FreeExplanationFile();
    SendText(COMMENT_TYPE_TEXT, text.c_str());
    return;
  }
  // Order code 0 describes the building by its real owner. The two spaces replace the previous
  // text on a hex that has nothing to tell.
  SendText(COMMENT_TYPE_TEXT,
           info.building_index != 0xFF ? DescribeBuilding(info.building_index, 0) : "  ");
}

namespace {
// Only the borrowed pointers are dropped here; the pictures belong to the state of each window.
const StateReset kMapCommentWindowReset(ResetStage::kAreas, [] {
  g_typing = Typing{};
  g_marks = nullptr;
});
}  // namespace
