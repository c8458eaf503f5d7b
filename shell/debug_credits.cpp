/*
 * Draws the text of the credit cards and starts the wipe that belongs to a step of the roll. Both
 * tables are indexed by the step: a caller draws a card's lines onto its picture first, then
 * starts the wipe with that picture as the source. A number outside a table does nothing.
 */
#include "shell/debug_credits.h"

#include <cstring>
#include <iterator>

#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/styled_text.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/window_dc.h"
#include "ui/wipe_transitions.h"

namespace {

constexpr int kCardWidth = 300;
constexpr int kLineSize = 16;
constexpr int kLineStep = 24;
constexpr int kRoleStyle = 13;  // the role, in yellow
constexpr int kNameStyle = 8;   // the names, pale green

struct Card {
  const char* lines[3];  // the role first; null where a card has fewer lines
};

// Invented names and roles only.
constexpr Card kCards[] = {
    {{"ヴァルコンテルザーン２", "開発スタッフ", nullptr}},
    {{"企画・ゲームデザイン", "水無月 遼", nullptr}},
    {{"プログラム", "柏木 透", "早瀬 真琴"}},
    {{"グラフィック", "日向 紗英", "葛城 陸"}},
    {{"シナリオ", "鳴海 千尋", nullptr}},
    {{"サウンド", "真壁 湊", nullptr}},
    {{"テストプレイ", "すべての仲間たちへ", nullptr}},
};

// Each step's wipe: effect, interval (ms), grid and strides.
struct StepWipe {
  int effect, interval, columns, rows, stride_x, stride_y;
};
// Entries 0 to 6 go with the seven cards; entry 7 has no card, so its picture carries no lines.
constexpr StepWipe kWipes[] = {
    {1, 10, 150, 120, 0, 0},                         // a rectangle from the centre
    {2, 30, 30, 12, 0, 0},                           // rows from the top
    {3, 20, 30, 1, 0, 0},                            // strips back and forth
    {4, 20, 30, 12, 3, 2},                           // a lattice
    {5, 20, 1, 120, 1, 8},                           // blinds
    {6, 20, 30, 12, 10, 10},                         // blocks
    {1, 10, 150, 120, 0, 0}, {2, 30, 300, 8, 0, 0},  // the bare card
};

}  // namespace

int CreditsCardLineCount(int card_number) {
  if (card_number < 0 || card_number >= static_cast<int>(std::size(kCards))) return 0;
  int n = 0;
  // Counting the lines gives the index range DrawCreditsCard walks, so a card's nulls must stand
  // after its texts.
  for (const char* line : kCards[card_number].lines) n += line != nullptr;
  return n;
}

void DrawCreditsCard(win::Hwnd window, DibPicture* card, int card_number) {
  const int count = CreditsCardLineCount(card_number);
  if (count == 0 || card == nullptr || card->GetBitmap() == nullptr) return;
  win::WindowDc window_dc(window);
  gdi::MemoryDc memory(window_dc.get());
  if (!memory) return;
  gdi::Selection picked(memory.get(), card->GetBitmap());
  SelectGamePalette(memory.get());
  // Centres the block of lines: three lines on a picture 120 high start at (120 - 72) / 2 + 4 = 28
  // and follow at 52 and 76.
  int y = (card->GetHeight() - count * kLineStep) / 2 + 4;
  for (int i = 0; i < count; ++i) {
    const char* line = kCards[card_number].lines[i];
    // Counts half the line size for a byte: 10 bytes give 80 pixels and start at x = (300 - 80) /
    // 2 = 110.
    const int width = static_cast<int>(std::strlen(line)) * kLineSize / 2;
    DrawStyledText(memory.get(), (kCardWidth - width) / 2, y, line, kLineSize, 0, 1,
                   i == 0 ? kRoleStyle : kNameStyle);
    y += kLineStep;
  }
}

void StartCreditsWipe(win::Hwnd window, DibPicture* back, DibPicture* card, int step) {
  if (step < 0 || step >= static_cast<int>(std::size(kWipes))) return;
  const StepWipe& w = kWipes[step];
  // A zero stride_x marks an effect without strides, whose stride_y is then not used.
  if (w.stride_x == 0) {
    StartWipeGrid(window, back, card, w.effect, w.interval, w.columns, w.rows);
  } else {
    StartWipeStrided(window, back, card, w.effect, w.interval, w.columns, w.rows, w.stride_x,
                     w.stride_y);
  }
}
