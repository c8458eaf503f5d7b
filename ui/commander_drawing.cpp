/*
 * Draws what a corps' commander shows: the portrait, the names of the skills reached, the mark
 * behind one of them, and wrapped text. Both skill lists run through one walker that finds the
 * commander and works out each name's place, so their layouts agree. Both text blocks likewise
 * share one character walker and differ only in the rules for breaking a line. Pictures are
 * changed in memory, and only DrawWrappedTextToWindow refreshes a window itself.
 */
#include "ui/commander_drawing.h"

#include <cstdio>
#include <cstring>

#include "core/data_paths.h"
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

namespace {

constexpr int kLevelRows = 10;
constexpr int kStylePermanent = 9;
constexpr int kStyleSkill = 13;
constexpr int kStyleWrapped = 8;
// The mark's corner lies this many pixels left of and above the name it belongs to.
constexpr int kMarkOffset = 4;

// No reset (scratch): the description handed out, written by every call before it is read.
char g_description[kSkillDescriptionBytes];

// Copies a piece of a picture file of the data folder into the picture, key colour 0; the file
// is read for this one copy.
void CopyDataPicture(const char* name, DibPicture* picture, int x, int y, int w, int h) {
  // Tested before the path is built, so no file is read when there is nothing to draw into.
  if (picture == nullptr) return;
  char path[kPathBytes];
  DibPicture source(MakeDataPath(name, path));
  BlitKeyed(picture, x, y, w, h, &source, 0, 0, 0);
}

// The commander of a corps with a commander; false for corps 255 and an empty corps.
bool AttachCommander(int corps, Corps* c, Commander* commander) {
  // The order matters: 255 is refused before the attach, and the commander's number is read only
  // from an attached corps.
  if (corps == 255 || !c->Attach(corps)) return false;
  const int number = c->GetCommander();
  return number != Commander::kNone && commander->Attach(number);
}

// One drawn name of the list: where it stands and which skill it is.
struct SkillPlace {
  int x, y;
  int skill;
  int style;
};

// Calls `draw` for every skill the corps' commander has reached, in the order of its level rows.
template <class Draw>
void ForEachReachedSkill(int x, int y, int second_x, int line_step, int columns, int corps,
                         Draw draw) {
  Corps c;
  Commander commander;
  if (!AttachCommander(corps, &c, &commander)) return;
  // Counts the skills drawn, not the rows looked at, so a skipped row leaves no gap in the list.
  int drawn = 0;
  // A level of 3 looks at rows 0 to 2; levels above ten stop at the last row.
  for (int row = 0; row < c.GetLevel() && row < kLevelRows; ++row) {
    const int id = commander.GetLevelSkill(row);
    SpecialSkill skill;
    // 255 stands for a row without a skill, and a number that cannot be attached is passed over in
    // the same way.
    if (id == 255 || !skill.Attach(id)) continue;
    SkillPlace place;
    place.skill = id;
    place.style = skill.GetDuration() == SKILL_PERMANENT ? kStylePermanent : kStyleSkill;
    // Two columns fill from left to right, then down: the fourth skill (drawn is 3) goes to
    // second_x, one line step below y. Any other column count gives a single list.
    if (columns == 2) {
      place.x = drawn % 2 ? second_x : x;
      place.y = y + (drawn / 2) * line_step;
    } else {
      place.x = x;
      place.y = y + drawn * line_step;
    }
    draw(drawn, place, skill);
    ++drawn;
  }
}

// Walks the text a character at a time, starting a new line where `breaks_before` says, and
// draws each character with `draw` at its place.
template <class BreaksBefore, class BreaksAfter, class Draw>
void WalkWrapped(int x, int y, int line_step, int size, const char* text,
                 BreaksBefore breaks_before, BreaksAfter breaks_after, Draw draw) {
  // Each character is drawn exactly once whatever the break rules answer, so the walk reaches the
  // end even when a limit is too small for one character.
  int cx = x, cy = y, on_line = 0;
  for (size_t i = 0; text[i] != '\0';) {
    // A lead byte takes the next byte with it, so a character is never split. One standing last in
    // the text counts as a single byte; otherwise the index would step over the terminator.
    const int n =
        plat::IsCp932LeadByte(static_cast<uint8_t>(text[i])) && text[i + 1] != '\0' ? 2 : 1;
    if (breaks_before(on_line, n, cx)) {
      cx = x;
      cy += line_step;
      on_line = 0;
    }
    const char one[3] = {text[i], n == 2 ? text[i + 1] : '\0', '\0'};
    draw(cx, cy, one);
    // Each byte is half the font size wide: at size 16 a one-byte character moves on by 8 and a
    // two-byte character by 16.
    cx += n * (size / 2);
    on_line += n;
    i += static_cast<size_t>(n);
    if (breaks_after(on_line)) {
      cx = x;
      cy += line_step;
      on_line = 0;
    }
  }
}

}  // namespace

void DrawCommanderPortrait(win::Hwnd /*window*/, DibPicture* picture, int corps, int x, int y) {
  Corps c;
  Commander commander;
  if (!AttachCommander(corps, &c, &commander)) return;
  const int face = commander.GetFace();
  // Faces outside 1 to 99 draw nothing; within it the two digits give names such as "Face07.mbm".
  if (face <= 0 || face > 99) return;
  char name[16];
  std::snprintf(name, sizeof name, "Face%02d.mbm", face);
  CopyDataPicture(name, picture, x, y, 84, 96);
}

void DrawCommanderSkillNames(gdi::Hdc dc, int x, int y, int second_x, int line_step, int size,
                             int columns, int corps) {
  if (dc == nullptr) return;
  ForEachReachedSkill(x, y, second_x, line_step, columns, corps,
                      [&](int, const SkillPlace& p, const SpecialSkill& s) {
                        DrawStyledText(dc, p.x, p.y, s.GetName(), size, 0, 1, p.style);
                      });
}

void DrawSkillMark(DibPicture* picture, int x, int y) {
  CopyDataPicture("spcom_ef.mbm", picture, x, y, 120, 20);
}

// Returns null only for corps 255. Otherwise the answer points to the one shared buffer, which is
// empty when no drawn skill matches `marked` and is overwritten by the next call, so a caller that
// keeps the text must copy it.
const char* DrawSkillListWithMark(win::Hwnd /*window*/, DibPicture* picture, int x, int y,
                                  int second_x, int line_step, int size, int columns, int corps,
                                  int marked, uint8_t* out_skill) {
  // Set before every return, so the caller reads 255 whenever no skill was marked.
  if (out_skill) *out_skill = 255;
  if (corps == 255) return nullptr;
  g_description[0] = '\0';
  if (picture == nullptr || picture->GetBitmap() == nullptr) return g_description;
  gdi::MemoryDc memory(nullptr);
  gdi::Selection picked(memory.get(), picture->GetBitmap());
  SelectGamePalette(memory.get());
  ForEachReachedSkill(x, y, second_x, line_step, columns, corps,
                      [&](int drawn, const SkillPlace& p, const SpecialSkill& s) {
                        // `marked` counts drawn skills from 0, not level rows: if the first row is
                        // empty, 0 means the skill of the second row.
                        if (drawn == marked) {
                          // The mark goes into the picture before the name below is drawn; the
                          // other way round it would cover the text.
                          DrawSkillMark(picture, p.x - kMarkOffset, p.y - kMarkOffset);
                          if (out_skill) *out_skill = static_cast<uint8_t>(p.skill);
                          const std::string_view description = s.GetDescription();
                          // One byte is kept for the terminator, and the cut does not leave half
                          // of a two-byte character at the end.
                          const size_t n =
                              plat::Cp932CutLength(description, kSkillDescriptionBytes - 1);
                          std::memcpy(g_description, description.data(), n);
                          g_description[n] = '\0';
                        }
                        DrawStyledText(memory.get(), p.x, p.y, s.GetName(), size, 0, 1, p.style);
                      });
  return g_description;
}

void DrawDetailMark(DibPicture* picture, int x, int y) {
  CopyDataPicture("Shosai_m.mbm", picture, x, y, 84, 96);
}

void DrawWrappedTextBlock(gdi::Hdc dc, int x, int y, int line_step, int size, int bytes_per_line,
                          const char* text) {
  if (dc == nullptr || text == nullptr || text[0] == '\0') return;
  // A break comes before the character that would bring the line up to the limit: with 20 bytes
  // per line, nine two-byte characters (18 bytes) stand on a line and the tenth starts the next.
  WalkWrapped(
      x, y, line_step, size, text,
      [&](int on_line, int n, int) { return on_line + n >= bytes_per_line; },
      [&](int on_line) { return on_line >= bytes_per_line; },
      [&](int cx, int cy, const char* one) {
        DrawStyledText(dc, cx, cy, one, size, 0, 1, kStyleWrapped);
      });
}

void DrawWrappedTextToWindow(win::Hwnd window, DibPicture* picture, int x, int y, int width,
                             int line_step, int size, int bytes_per_line, const char* text) {
  if (text == nullptr || text[0] == '\0') return;
  if (picture != nullptr && picture->GetBitmap() != nullptr) {
    gdi::MemoryDc memory(nullptr);
    gdi::Selection picked(memory.get(), picture->GetBitmap());
    SelectGamePalette(memory.get());
    // Here a line may be filled exactly, and the first limit reached ends it. At size 16 and width
    // 100, six two-byte characters take 96 pixels and the seventh would end at 112, so it moves
    // down even if the byte limit allows more.
    WalkWrapped(
        x, y, line_step, size, text,
        [&](int on_line, int n, int cx) {
          return on_line + n > bytes_per_line || cx + n * (size / 2) > x + width;
        },
        [](int) { return false; },
        [&](int cx, int cy, const char* one) {
          DrawStyledText(memory.get(), cx, cy, one, size, 0, 1, kStyleWrapped);
        });
  }
  // The text has only gone into the picture, so the whole window is repainted at once to show it.
  // This happens without a picture too, but not for empty text, which returned above.
  win::InvalidateRect(window, nullptr, false);
  win::UpdateWindow(window);
}
