// The talk screens' pictures of the sample set: the frame, the kind badges, the stipples and the
// mesh of the panels, the next button, the skill and detail marks, and the talking faces. A
// portrait's eyes and mouth stand where the face's offsets put them, drawn exactly as the first
// frames of its eye and mouth pictures, so that a blink or a word changes only those pieces.
#include <cstdio>

#include "campaign/talks/talk_faces.h"
#include "resources/game_colors.h"
#include "resources/indexed_art.h"
#include "tools/sampledata/face_art.h"
#include "tools/sampledata/media_files.h"
#include "tools/sampledata/pictures_campaign.h"
#include "tools/sampledata/pixel_font.h"

namespace sample_campaign {
namespace {

constexpr uint8_t kTransparent = 0;
uint8_t Grey(int level) { return static_cast<uint8_t>(kColorGreyFirst + level); }
uint8_t Cube(int r, int g, int b) { return static_cast<uint8_t>(CubeColor(r, g, b)); }

bool Write(const std::string& folder, const std::string& name, const IndexedArt& art) {
  return WriteSampleFile(folder, "DATA1/" + name, art.BmpFile(DesignedGameColors()));
}

// "Evet_win.mbm": an opaque frame round the screen and over the text panel's edge, index 0
// inside so that the page shows through.
IndexedArt TalkFrame() {
  IndexedArt art(640, 480, kTransparent);
  const uint8_t face = Cube(51, 51, 102), light = Cube(153, 153, 204), dark = Cube(0, 0, 51);
  art.Fill(0, 0, 640, 8, face);
  art.Fill(0, 472, 640, 8, face);
  art.Fill(0, 0, 12, 480, face);
  art.Fill(628, 0, 12, 480, face);
  art.Fill(12, 330, 616, 4, face);
  art.Frame(0, 0, 640, 480, light);
  art.Frame(11, 7, 618, 466, dark);
  art.Fill(12, 329, 616, 1, light);
  art.Fill(12, 334, 616, 1, dark);
  return art;
}

// "Evet_bt1.mbm": the badge of each kind (rows: guide, operation, headquarters), lit in column
// 0 and dim in column 1.
IndexedArt Badges() {
  IndexedArt art(224, 180, kTransparent);
  const char* const labels[3] = {"GUIDE", "FIELD", "HQ"};
  const uint8_t lit[3] = {Cube(0, 153, 102), Cube(204, 102, 0), Cube(0, 102, 204)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 2; ++column) {
      const int x = column * 112, y = row * 60;
      art.Bevel(x, y, 112, 60, column == 0 ? lit[row] : Grey(6), Grey(28), Grey(1));
      DrawLabel(art, x, y, 112, 60, labels[row], column == 0 ? kColorWhite : Grey(20), 3);
    }
  }
  return art;
}

// The 8 x 8 stipples: every other pixel of the picture area, three of four of the text panel.
IndexedArt Stipple(bool dense) {
  IndexedArt art(8, 8, kTransparent);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (dense ? !(x % 2 && y % 2) : (x + y) % 2 == 0)
        art.Set(x, y, dense ? Cube(0, 0, 51) : Grey(1));
  return art;
}

// "op2_ami.mbm": the mesh of the other panel style, a lattice with open cells.
IndexedArt Mesh() {
  IndexedArt art(128, 128, kTransparent);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      if (x % 8 == 0 || y % 8 == 0)
        art.Set(x, y, Cube(0, 102, 102));
      else if ((x + y) % 2 == 0)
        art.Set(x, y, Cube(0, 51, 51));
    }
  return art;
}

// "Shosai_m.mbm": the detail mark of a portrait.
IndexedArt DetailMark() {
  IndexedArt art(84, 96, kTransparent);
  art.Frame(0, 0, 84, 96, Cube(255, 255, 0));
  art.Frame(1, 1, 82, 94, Cube(255, 255, 0));
  art.Fill(2, 78, 80, 16, Cube(102, 51, 0));
  DrawLabel(art, 2, 78, 80, 16, "DETAIL", kColorWhite, 2);
  return art;
}

const uint8_t kSkin = static_cast<uint8_t>(CubeColor(255, 204, 153));

// The eyes of a face at (x, y), 60 x 20: look 0 open, 1 half closed, 2 closed.
void Eyes(IndexedArt& art, int x, int y, int look) {
  art.Fill(x, y, 60, 20, kSkin);
  for (int e = 0; e < 2; ++e) {
    const int ex = x + 8 + e * 30;
    if (look == 0) {
      art.Fill(ex, y + 6, 14, 8, kColorWhite);
      art.Fill(ex + 4, y + 6, 6, 8, Grey(1));
    } else if (look == 1) {
      art.Fill(ex, y + 9, 14, 4, kColorWhite);
      art.Fill(ex + 4, y + 9, 6, 4, Grey(1));
      art.Fill(ex, y + 8, 14, 1, Grey(4));
    } else {
      art.Fill(ex, y + 11, 14, 2, Grey(2));
    }
    art.Fill(ex - 1, y + 2, 16, 2, Grey(3));  // the brow
  }
}

// The mouth of a face at (x, y), 60 x 30: look 0 closed, 1 half open, 2 open.
void Mouth(IndexedArt& art, int x, int y, int look) {
  art.Fill(x, y, 60, 30, kSkin);
  if (look == 0) {
    art.Fill(x + 16, y + 14, 28, 2, Cube(153, 51, 51));
  } else {
    const int h = look == 1 ? 6 : 12;
    art.Fill(x + 18, y + 15 - h / 2, 24, h, Cube(102, 0, 0));
    art.Fill(x + 18, y + 15 - h / 2, 24, 1, Cube(204, 51, 51));
    art.Fill(x + 18, y + 14 + h / 2, 24, 1, Cube(204, 51, 51));
  }
}

IndexedArt EyeFrames() {
  IndexedArt art(60, 60, kTransparent);
  for (int look = 0; look < 3; ++look) Eyes(art, 0, look * 20, look);
  return art;
}

IndexedArt MouthFrames() {
  IndexedArt art(60, 90, kTransparent);
  for (int look = 0; look < 3; ++look) Mouth(art, 0, look * 30, look);
  return art;
}

// A ring of `color` one pixel wide round everything drawn on key 0: on the key pixels that touch
// the drawing.
void Ring(IndexedArt& art, uint8_t color) {
  const IndexedArt before = art;
  auto drawn = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < art.width() && y < art.height() &&
           before.At(x, y) != kTransparent;
  };
  for (int y = 0; y < art.height(); ++y)
    for (int x = 0; x < art.width(); ++x)
      if (!drawn(x, y) &&
          (drawn(x - 1, y) || drawn(x + 1, y) || drawn(x, y - 1) || drawn(x, y + 1)))
        art.Set(x, y, color);
}

// A portrait of face n, 352 x 456 on key 0: the uniform of its own colour with its marks, the
// head, the hair, and the eyes and mouth where its offsets put them, ringed dark and light. The
// third opening frame is the same bust in one dark colour.
IndexedArt Portrait(int n, bool silhouette) {
  IndexedArt art(352, 456, kTransparent);
  FaceFeatures at = FaceFeaturesOf(n);
  if (at.eye_x == 0) at = FaceFeaturesOf(20);
  const int cx = at.eye_x + 30;
  const int top = at.eye_y - 44 < 2 ? 2 : at.eye_y - 44;
  const int chin = at.mouth_y + 30 + 26;
  const int cy = (top + chin) / 2, ry = (chin - top) / 2, rx = 66;
  const uint8_t uniform =
      silhouette ? Cube(0, 0, 102) : Cube(51 * (n % 5), 51 * ((n / 5) % 4 + 1), 85 * (n % 3 + 1));
  const uint8_t skin = silhouette ? Cube(0, 0, 153) : kSkin;
  const uint8_t hair = silhouette
                           ? Cube(0, 0, 102)
                           : (n % 3 == 0 ? Grey(2) : (n % 3 == 1 ? Cube(102, 51, 0) : Grey(24)));
  for (int y = chin + 20; y < 456; ++y) {
    const int half = 70 + (y - chin - 20) * 100 / 300;
    art.Fill(cx - half, y, 2 * half, 1, uniform);
  }
  art.Fill(cx - 26, chin - 6, 52, 30, skin);  // the neck
  for (int y = top; y <= chin; ++y) {
    const long dy = y - cy;
    int half = 0;
    while (static_cast<long>(half + 1) * (half + 1) * ry * ry + dy * dy * rx * rx <=
           static_cast<long>(rx) * rx * ry * ry)
      ++half;
    art.Fill(cx - half, y, 2 * half, 1, y < at.eye_y - 10 ? hair : skin);
  }
  if (!silhouette) {
    Eyes(art, at.eye_x, at.eye_y, 0);
    Mouth(art, at.mouth_x, at.mouth_y, 0);
    DrawCollar(art, cx, chin + 20, 30, 70);
    // On the chest below the collar, clear of the biorhythm that the commander detail draws over
    // the portrait's lower part.
    DrawUniformMarks(art, cx, chin + 100 < 316 ? chin + 100 : 316, 8, n);
    // A dark line and a light one round the bust, so that it stands off every ground it is
    // shown on (the section menu's dark well is near some uniforms' colour).
    Ring(art, Grey(1));
    Ring(art, Grey(22));
  }
  return art;
}

// The opening frames every portrait shares: a beam of light, then the bust's outline.
IndexedArt Opening(int frame) {
  IndexedArt art(352, 456, kTransparent);
  const int half = frame == 1 ? 24 : 120;
  art.Fill(176 - half, 0, 2 * half, 456, frame == 1 ? Cube(204, 255, 255) : Cube(102, 153, 204));
  if (frame == 2) art.Fill(176 - 60, 20, 120, 140, Cube(153, 204, 255));
  return art;
}

}  // namespace
}  // namespace sample_campaign

bool GenerateTalkPictures(const std::string& folder) {
  using namespace sample_campaign;
  bool ok = Write(folder, "Evet_win.mbm", TalkFrame());
  ok = ok && Write(folder, "Evet_bt1.mbm", Badges());
  ok = ok && Write(folder, "hantou1.mbm", Stipple(false));
  ok = ok && Write(folder, "hantou2.mbm", Stipple(true));
  ok = ok && Write(folder, "op2_ami.mbm", Mesh());
  ok = ok && Write(folder, "Shosai_m.mbm", DetailMark());
  ok = ok && Write(folder, "cher_an1.mbm", Opening(1));
  ok = ok && Write(folder, "cher_an2.mbm", Opening(2));
  const IndexedArt eyes = EyeFrames();
  const IndexedArt mouth = MouthFrames();
  for (int n = 1; ok && n <= kTalkPictureFaces; ++n) {
    char name[24];
    std::snprintf(name, sizeof name, "char%02d.mbm", n);
    ok = Write(folder, name, Portrait(n, false));
    std::snprintf(name, sizeof name, "char%02dn.mbm", n);
    ok = ok && Write(folder, name, Portrait(n, true));
    std::snprintf(name, sizeof name, "eye%02d.mbm", n);
    ok = ok && Write(folder, name, eyes);
    std::snprintf(name, sizeof name, "mouth%02d.mbm", n);
    ok = ok && Write(folder, name, mouth);
  }
  return ok;
}
