/*
 * Draws a commander's face, the names of his reached skills, and text wrapped by hand. Both skill
 * routines go the same way: ReachedSkills packs the corps' skills into a small array, PlaceOf
 * turns a position in that array into a pixel, and DrawNames writes the names there, so a mark and
 * its name agree on the place. The two text routines step through Shift-JIS one character at a
 * time, each with its own rule for breaking a line.
 */
#include "campaign/commander_drawing.h"

#include <cstring>
#include <memory>
#include <string_view>

#include "campaign/screen_pictures.h"
#include "media/dib_picture.h"
#include "media/game_palette.h"
#include "media/styled_text.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/special_skill.h"
#include "platform/cp932.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_owned.h"
#include "platform/win/win.h"
#include "platform/win/window_dc.h"
#include "ui/tile_pictures.h"

// Stand-ins until the commander drawing helpers land: the routines as the level-up notice,
// the map-clear report and the face message use them.
namespace {

constexpr int kSkillRows = 10;
constexpr int kNoSkill = 255;
// Static because DrawSkillListWithMark returns a pointer to it: 80 bytes of text plus the
// terminator.
char g_description[81];

// The skills the corps' commander has reached, in the order of its level rows; the count.
int ReachedSkills(int corps, uint8_t* skills) {
  Corps c;
  if (corps == Corps::kNone || !c.Attach(corps)) return 0;
  Commander commander;
  if (c.GetCommander() == Commander::kNone || !commander.Attach(c.GetCommander())) return 0;
  int n = 0;
  // The kSkillRows limit keeps a corps of a higher level from writing past the callers' ten-entry
  // arrays.
  for (int row = 0; row < c.GetLevel() && row < kSkillRows; ++row) {
    const uint16_t skill = commander.GetLevelSkill(row);
    if (skill >= kNoSkill) continue;
    skills[n++] = static_cast<uint8_t>(skill);
  }
  return n;
}

// With two columns k = 3 gives second_x and y + line_step, since 3 is odd and 3 / 2 is 1; with
// another column count it gives x and y + 3 * line_step.
void PlaceOf(int k, int x, int y, int second_x, int line_step, int columns, int* px, int* py) {
  if (columns == 2) {
    *px = k % 2 == 0 ? x : second_x;
    *py = y + line_step * (k / 2);
  } else {
    *px = x;
    *py = y + line_step * k;
  }
}

void DrawNames(gdi::Hdc dc, const uint8_t* skills, int n, int x, int y, int second_x, int line_step, int size,
               int columns) {
  SpecialSkill s;
  for (int k = 0; k < n; ++k) {
    // A skill that cannot be attached leaves its place empty; k still advances, so the later names
    // keep the places the mark uses.
    if (!s.Attach(skills[k])) continue;
    int px = 0, py = 0;
    PlaceOf(k, x, y, second_x, line_step, columns, &px, &py);
    DrawStyledText(dc, px, py, s.GetName(), size, 0, 1, s.GetDuration() == SKILL_PERMANENT ? 9 : 13);
  }
}

}  // namespace

void DrawCommanderPortrait(win::Hwnd window, DibPicture* picture, int corps, int x, int y) {
  DrawFacePicture(window, picture, corps, x, y);
}

void DrawCommanderSkillNames(gdi::Hdc dc, int x, int y, int second_x, int line_step, int size, int columns,
                             int corps) {
  uint8_t skills[kSkillRows];
  const int n = ReachedSkills(corps, skills);
  DrawNames(dc, skills, n, x, y, second_x, line_step, size, columns);
}

const char* DrawSkillListWithMark(win::Hwnd /*window*/, DibPicture* picture, int x, int y, int second_x,
                                  int line_step, int size, int columns, int corps, int marked,
                                  uint8_t* out_skill) {
  if (out_skill) *out_skill = kNoSkill;
  if (corps == Corps::kNone) return nullptr;
  g_description[0] = '\0';
  uint8_t skills[kSkillRows];
  const int n = ReachedSkills(corps, skills);
  if (marked >= 0 && marked < n) {
    int px = 0, py = 0;
    PlaceOf(marked, x, y, second_x, line_step, columns, &px, &py);
    // The mark goes down before the names, so the marked name lies on top of it.
    std::unique_ptr<DibPicture> mark = LoadDataPicture("spcom_ef.mbm");
    DrawSprite(picture, px - 4, py - 4, mark.get(), 0, 0, 120, 20, 0);
    SpecialSkill s;
    if (s.Attach(skills[marked])) {
      const std::string_view d = s.GetDescription();
      const size_t len = plat::Cp932CutLength(d, sizeof g_description - 1);
      std::memcpy(g_description, d.data(), len);
      g_description[len] = '\0';
      if (out_skill) *out_skill = skills[marked];
    }
  }
  if (picture != nullptr && picture->GetBitmap() != nullptr) {
    gdi::MemoryDc memory(nullptr);
    gdi::Selection picked(memory.get(), picture->GetBitmap());
    DrawNames(memory.get(), skills, n, x, y, second_x, line_step, size, columns);
  }
  return g_description;
}

void DrawWrappedTextBlock(gdi::Hdc dc, int x, int y, int line_step, int size, int bytes_per_line,
                          const char* text) {
  if (text == nullptr || *text == '\0') return;
  int cx = x, cy = y, count = 0;
  for (const char* p = text; *p != '\0';) {
    // A lead byte right before the terminator counts as one byte, so that p never steps over the
    // end of the text.
    const int n = plat::IsCp932LeadByte(static_cast<uint8_t>(*p)) && p[1] != '\0' ? 2 : 1;
    // Reaching the limit already wraps: with 40 bytes a line, 19 two-byte characters (38 bytes)
    // fit and the twentieth starts the next line.
    if (count + n >= bytes_per_line) {
      cx = x;
      cy += line_step;
      count = 0;
    }
    char one[3] = {p[0], n == 2 ? p[1] : '\0', '\0'};
    DrawStyledText(dc, cx, cy, one, size, 0, 1, 8);
    cx += n * (size / 2);
    count += n;
    p += n;
    if (count >= bytes_per_line) {
      cx = x;
      cy += line_step;
      count = 0;
    }
  }
}

void DrawWrappedTextToWindow(win::Hwnd window, DibPicture* picture, int x, int y, int width, int step, int size,
                             int bytes_per_line, const char* text) {
  if (text == nullptr || text[0] == '\0' || picture == nullptr || picture->GetBitmap() == nullptr) return;
  {
    win::WindowDc window_dc(window);
    gdi::MemoryDc memory(window_dc.get());
    gdi::Selection picked(memory.get(), picture->GetBitmap());
    SelectGamePalette(memory.get());
    int cx = x, cy = y, on_line = 0;
    for (size_t i = 0; text[i] != '\0';) {
      const int n = plat::IsCp932LeadByte(static_cast<uint8_t>(text[i])) && text[i + 1] != '\0' ? 2 : 1;
      // Here a line may be filled exactly: with size 12, x 100 and width 60, five two-byte
      // characters end at 160 and stay, while a sixth would end at 172 and wraps.
      if (on_line + n > bytes_per_line || cx + n * (size / 2) > x + width) {
        cx = x;
        cy += step;
        on_line = 0;
      }
      char one[3] = {text[i], n == 2 ? text[i + 1] : '\0', '\0'};
      DrawStyledText(memory.get(), cx, cy, one, size, 0, 1, 8);
      cx += n * (size / 2);
      on_line += n;
      i += static_cast<size_t>(n);
    }
  }
  // The block above has ended, so the bitmap is out of the memory DC before UpdateWindow has the
  // window painted at once; a bitmap can be selected into only one DC at a time.
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
}
