/*
 * Draws a corps's commander into a picture: the portrait, the skill names and the mark behind a
 * chosen one, and also wraps plain text onto a device context. Portraits and marks are whole files
 * of the data folder, copied with a key colour, while text goes through DrawStyledText. The skill
 * list first works out where each name goes, then draws the mark, then the names. A missing
 * commander or picture leads to less being drawn, not to an error.
 */
#include "campaign/commander_drawing.h"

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

namespace {

constexpr int kPortraitWidth = 84;
constexpr int kPortraitHeight = 96;
constexpr int kSkillMarkWidth = 120;
constexpr int kSkillMarkHeight = 20;
constexpr int kPermanentStyle = 9;
constexpr int kSkillStyle = 13;
constexpr int kBlockStyle = 8;

// DrawSkillListWithMark returns a pointer to this one buffer, so a description holds only until
// the next call, which empties or overwrites it.
char g_description[kSkillDescriptionBytes];

// Copies a whole picture of the data folder into the picture, key colour 0.
void CopyDataPicture(const char* name, DibPicture* picture, int x, int y, int w, int h) {
  if (picture == nullptr) return;
  char path[kPathBytes];
  MakeDataPath(name, path);
  DibPicture source(path);
  BlitKeyed(picture, x, y, w, h, &source, 0, 0, 0);
}

// The commander of the corps, or false for corps 255 and an empty corps slot.
bool AttachCommander(int corps, Commander* commander) {
  if (corps < 0 || corps == Corps::kNone) return false;
  Corps c;
  if (!c.Attach(corps)) return false;
  const int number = c.GetCommander();
  return number != Commander::kNone && commander->Attach(number);
}

}  // namespace

void DrawCommanderPortrait(win::Hwnd /*window*/, DibPicture* picture, int corps, int x, int y) {
  Commander commander;
  if (!AttachCommander(corps, &commander)) return;
  const int face = commander.GetFace();
  // Only faces 1 to 99 have a picture name, with two digits: face 7 is Face07.mbm. Any other
  // number draws nothing.
  if (face <= 0 || face > 99) return;
  char name[16];
  std::snprintf(name, sizeof name, "Face%02d.mbm", face);
  CopyDataPicture(name, picture, x, y, kPortraitWidth, kPortraitHeight);
}

void DrawSkillMark(DibPicture* picture, int x, int y) {
  CopyDataPicture("spcom_ef.mbm", picture, x, y, kSkillMarkWidth, kSkillMarkHeight);
}

void DrawDetailMark(DibPicture* picture, int x, int y) {
  CopyDataPicture("Shosai_m.mbm", picture, x, y, kPortraitWidth, kPortraitHeight);
}

// Returns null for the corps number kNone, but an empty string when there is no commander or no
// marked skill. The marked skill and its description are settled before the picture is looked at,
// so a caller can pass a null picture just to ask for them.
const char* DrawSkillListWithMark(win::Hwnd /*window*/, DibPicture* picture, int x, int y, int second_x, int step,
                                  int size, int columns, int corps, int marked, int* out_skill) {
  if (out_skill != nullptr) *out_skill = 255;
  g_description[0] = '\0';
  Commander commander;
  if (corps == Corps::kNone || !AttachCommander(corps, &commander)) return corps == Corps::kNone ? nullptr : g_description;
  Corps c;
  c.Attach(corps);
  const int level = c.GetLevel();
  // The marks go under the names: they are drawn first, the names over them.
  struct Placed {
    int skill, x, y, style;
  };
  Placed placed[Corps::kMaxLevel];
  int count = 0;
  // The second bound keeps `placed` from overflowing should the level exceed kMaxLevel.
  for (int row = 0; row < level && row < Corps::kMaxLevel; ++row) {
    const int id = commander.GetLevelSkill(row);
    SpecialSkill skill;
    if (id == 255 || !skill.Attach(id)) continue;
    // Places go by `count`, not `row`, so a skipped skill leaves no gap. With two columns, entry 1
    // lands at second_x on the first line and entry 2 at x, one step lower.
    const int px = columns == 2 && count % 2 == 1 ? second_x : x;
    const int py = y + step * (columns == 2 ? count / 2 : count);
    placed[count++] = {id, px, py, skill.GetDuration() == SKILL_PERMANENT ? kPermanentStyle : kSkillStyle};
  }
  // `marked` counts listed skills, not level rows: if the rows hold 12, 255 and 30, marked 1 means
  // skill 30.
  if (marked >= 0 && marked < count) {
    const Placed& p = placed[marked];
    DrawSkillMark(picture, p.x - 4, p.y - 4);
    if (out_skill != nullptr) *out_skill = p.skill;
    SpecialSkill skill;
    skill.Attach(p.skill);
    const std::string_view text = skill.GetDescription();
    // One byte is held back for the terminator, which has to be added by hand after the copy.
    const size_t n = plat::Cp932CutLength(text, kSkillDescriptionBytes - 1);
    std::memcpy(g_description, text.data(), n);
    g_description[n] = '\0';
  }
  if (picture == nullptr || picture->GetBitmap() == nullptr) return g_description;
  gdi::MemoryDc memory(nullptr);
  gdi::Selection selected(memory.get(), picture->GetBitmap());
  SelectGamePalette(memory.get());
  for (int i = 0; i < count; ++i) {
    SpecialSkill skill;
    skill.Attach(placed[i].skill);
    DrawStyledText(memory.get(), placed[i].x, placed[i].y, skill.GetName(), size, 0, 1, placed[i].style);
  }
  return g_description;
}

void DrawWrappedTextBlock(gdi::Hdc dc, int x, int y, int step, int size, int bytes_per_line, const char* text) {
  if (dc == nullptr || text == nullptr || text[0] == '\0') return;
  const int length = static_cast<int>(std::strlen(text));
  int cx = x, cy = y, on_line = 0;
  for (int i = 0; i < length;) {
    // The cast matters because lead bytes are above 127 and a plain char may be negative. A lead
    // byte that ends the text is taken as a single byte, so nothing past the end is read.
    const int n = plat::IsCp932LeadByte(static_cast<uint8_t>(text[i])) && i + 1 < length ? 2 : 1;
    // The break comes before a character that would bring the line to the limit: with
    // bytes_per_line 10, a line takes nine single bytes or four double-byte characters.
    if (on_line + n >= bytes_per_line) {
      cx = x;
      cy += step;
      on_line = 0;
    }
    char one[3] = {text[i], n == 2 ? text[i + 1] : '\0', '\0'};
    DrawStyledText(dc, cx, cy, one, size, 0, 1, kBlockStyle);
    // A byte is half the size wide: at size 16, a single-byte character advances 8 and a
    // double-byte one 16.
    cx += n * (size / 2);
    on_line += n;
    i += n;
    if (on_line >= bytes_per_line) {
      cx = x;
      cy += step;
      on_line = 0;
    }
  }
}
