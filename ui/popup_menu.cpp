#include "ui/popup_menu.h"

#include <cstring>

#include "core/state_resets.h"
#include "core/window_registry.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/styled_text.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "ui/message_box_dialog.h"
#include "ui/popup_menu_list.h"

namespace {

// Rows of the frame picture's strips.
constexpr int kTopEdgeRow = 0;
constexpr int kTopEdgeHeight = 8;
constexpr int kFramedItemRow = 8;
constexpr int kBottomEdgeRow = 32;
constexpr int kBottomEdgeHeight = 24;
constexpr int kMarkRow = 56;
constexpr int kMarkWidth = 8;
constexpr int kMarkHeight = 12;
constexpr int kSeparatorRow = 68;
constexpr int kSeparatorHeight = 12;
constexpr int kPlainItemRow = 108;

// Where an item's mark and text go inside its rows.
constexpr int kFramedMarkX = 8, kFramedMarkY = 8;
constexpr int kFramedTextX = 16, kFramedTextY = 8;
constexpr int kPlainTextX = 6, kPlainTextY = 3;
constexpr int kTextSize = 14;

// Text styles of an item: greyed, lit (under the mouse) and normal.
constexpr int kGreyedStyle = 3;
constexpr int kLitStyle = 8;
constexpr int kNormalStyle = 9;

PopupMenuList g_menu;

// Copies w x h pixels from (sx, sy) of the frame picture to (dx, dy) of the back picture, cut
// to both pictures: a frame picture smaller than its strips leaves the rest as it was.
void CopyStrip(DibPicture* back, int dx, int dy, DibPicture* frame, int sx, int sy, int w, int h) {
  if (sx < 0 || sy < 0 || dx < 0 || dy < 0) return;
  if (sx + w > frame->GetWidth()) w = frame->GetWidth() - sx;
  if (dx + w > back->GetWidth()) w = back->GetWidth() - dx;
  if (sy + h > frame->GetHeight()) h = frame->GetHeight() - sy;
  if (dy + h > back->GetHeight()) h = back->GetHeight() - dy;
  for (int row = 0; row < h && w > 0; ++row)
    std::memcpy(back->GetPixelAddress(dx, dy + row), frame->GetPixelAddress(sx, sy + row),
                static_cast<size_t>(w));
}

// The rows an item takes in its look: its first row and how many.
struct ItemRows {
  int top;
  int height;
};

// Walks the items shown in their order with the rows each takes. Framed items start below the
// top edge; a separator takes 12 rows in both looks.
template <class Visit>
int WalkItems(Visit visit) {
  const bool framed = g_menu.look != POPUP_LOOK_PLAIN;
  int y = framed ? kTopEdgeHeight : 0;
  for (int i = 0; i < g_menu.shown; ++i) {
    const PopupMenuItem& item = g_menu.items[i];
    const int height = item.separator ? kSeparatorHeight
                       : framed       ? kPopupFramedItemHeight
                                      : kPopupPlainItemHeight;
    visit(i, item, ItemRows{y, height});
    y += height;
  }
  return y;
}

bool Answers(const PopupMenuItem& item, ItemRows rows, win::Point mouse) {
  return !item.separator && item.state != POPUP_ITEM_GREYED && mouse.x >= 0 &&
         mouse.x <= kPopupMenuWidth - 1 && mouse.y >= rows.top && mouse.y < rows.top + rows.height;
}

bool Usable(DibPicture* picture) { return picture != nullptr && picture->HasPixels(); }

int AddItem(int command, const char* text, int state, bool separator) {
  if (text == nullptr) text = "";
  if (std::strlen(text) >= static_cast<size_t>(kPopupItemTextBytes)) {
    ShowMessageBox(GetFrameWindow(), "セットする文字列が長すぎます（popup）");
    return 0;
  }
  if (g_menu.added >= kPopupMenuMaxItems) {
    ShowMessageBox(GetFrameWindow(), "DORVANE用ﾎﾟｯﾌﾟｱｯﾌﾟは２4列までです（popup）");
    return 0;
  }
  PopupMenuItem& item = g_menu.items[g_menu.added];
  item.separator = separator ? 1 : 0;
  item.state = static_cast<uint8_t>(state);
  item.command = command;
  std::memset(item.text, 0, sizeof item.text);
  std::memcpy(item.text, text, std::strlen(text));
  ++g_menu.added;
  return 1;
}

}  // namespace

PopupMenuList& ThePopupMenu() { return g_menu; }

void ClearPopupMenu() { g_menu = PopupMenuList{}; }

int AddPopupItem(int command, const char* text, int state) {
  return AddItem(command, text, state, command == IDM_SEPARATOR);
}

int AddPopupItemEx(int command, const char* text, int state, int separator) {
  return AddItem(command, text, state, separator != 0 || command == IDM_SEPARATOR);
}

int PopupMenuHeight() {
  int height = 0;
  for (int i = 0; i < g_menu.shown; ++i) {
    if (g_menu.look == POPUP_LOOK_PLAIN)
      height += kPopupPlainItemHeight;  // separators count as whole items here
    else
      height += g_menu.items[i].separator ? kPopupFramedSeparatorHeight : kPopupFramedItemHeight;
  }
  return g_menu.look == POPUP_LOOK_PLAIN ? height : height + kPopupFramedEdges;
}

int DrawPopupMenuItems(win::Hwnd /*menu*/, win::Point mouse, DibPicture* back, DibPicture* frame) {
  if (!Usable(back) || !Usable(frame)) return kPopupNoItem;
  const bool framed = g_menu.look != POPUP_LOOK_PLAIN;
  gdi::MemoryDc dc(nullptr);
  gdi::Selection picture(dc.get(), back->GetBitmap());
  SelectGamePalette(dc.get());
  if (framed) CopyStrip(back, 0, 0, frame, 0, kTopEdgeRow, kPopupMenuWidth, kTopEdgeHeight);
  int answer = kPopupNoItem;
  const int end = WalkItems([&](int i, const PopupMenuItem& item, ItemRows rows) {
    if (item.separator) {
      CopyStrip(back, 0, rows.top, frame, 0, kSeparatorRow, kPopupMenuWidth, kSeparatorHeight);
      return;
    }
    const bool lit = Answers(item, rows, mouse);
    if (lit) answer = i;
    const int style = item.state == POPUP_ITEM_GREYED ? kGreyedStyle
                      : lit                           ? kLitStyle
                                                      : kNormalStyle;
    if (framed) {
      CopyStrip(back, 0, rows.top, frame, 0, kFramedItemRow, kPopupMenuWidth,
                kPopupFramedItemHeight);
      CopyStrip(back, kFramedMarkX, rows.top + kFramedMarkY, frame, kMarkWidth * item.state,
                kMarkRow, kMarkWidth, kMarkHeight);
      DrawStyledText(dc.get(), kFramedTextX, rows.top + kFramedTextY, item.text, kTextSize, 0, 1,
                     style);
    } else {
      CopyStrip(back, 0, rows.top, frame, 0, kPlainItemRow, kPopupMenuWidth, kPopupPlainItemHeight);
      DrawStyledText(dc.get(), kPlainTextX, rows.top + kPlainTextY, item.text, kTextSize, 0, 1,
                     style);
    }
  });
  if (framed) {
    CopyStrip(back, 0, end, frame, 0, kBottomEdgeRow, kPopupMenuWidth, kBottomEdgeHeight);
  } else {
    // The plain menu counts 20 rows for a separator but draws 12: the rows left over at the
    // bottom get the plain background rather than whatever the picture held.
    for (int y = end; y < back->GetHeight(); y += kPopupPlainItemHeight)
      CopyStrip(back, 0, y, frame, 0, kPlainItemRow, kPopupMenuWidth, kPopupPlainItemHeight);
  }
  return answer;
}

namespace {
const StateReset kUiPopupMenuReset(ResetStage::kAreas, ClearPopupMenu);
}  // namespace
