// The opening demo: a script of 361 steps, one per tick of the title, each drawing into the
// band in the middle of the title picture. Pictures slide, cycle through numbered frames, come
// in through slats, pan across the band, and from step 93 to 349 are composed off the band with
// sparkles laid over them.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "campaign/title/title_parts.h"
#include "core/random.h"
#include "core/state_resets.h"
#include "media/dib_picture.h"
#include "media/sound_effects.h"
#include "ui/screen_pictures.h"

namespace {

constexpr int kPitch = 5;      // the slats' pitch
constexpr int kWholeSlat = 5;  // a slat this wide leaves no gap
constexpr int kComposeFirst = 93;
constexpr int kComposeLast = 349;

struct Demo {
  std::unique_ptr<DibPicture> picture;  // the picture the band shows now
  std::unique_ptr<DibPicture> extra;    // a second one over it
  std::unique_ptr<DibPicture> composition;
  std::unique_ptr<DibPicture> overlay;
  int slide_x = 32;
  int pan_x = 0, pan_y = 0;
  bool over = false;
};
Demo g_demo;

// Where the steps draw: the band itself, or the composition while it runs.
struct Target {
  DibPicture* picture;
  int x, y;
};

std::unique_ptr<DibPicture> Load(const char* name) { return LoadDataPicture(name); }

std::unique_ptr<DibPicture> LoadNumbered(const char* pattern, int n) {
  char name[32];
  std::snprintf(name, sizeof name, pattern, n);
  return Load(name);
}

void Whole(Target t, DibPicture* from, int sx, int sy) {
  if (from == nullptr) return;
  BlitKeyed(t.picture, t.x, t.y, kOpeningBandWidth, kOpeningBandHeight, from, sx, sy, kOpeningKey);
}

// The picture through slats `width` pixels wide at a pitch of 5: vertical strips over the band's
// height and, unless only horizontal ones are asked for, horizontal strips over its width.
void Slats(Target t, DibPicture* from, int sx, int sy, int width, bool vertical = true) {
  if (from == nullptr) return;
  if (width >= kWholeSlat) return Whole(t, from, sx, sy);
  if (vertical)
    for (int x = 0; x < kOpeningBandWidth; x += kPitch)
      BlitKeyed(t.picture, t.x + x, t.y, width, kOpeningBandHeight, from, sx + x, sy, kOpeningKey);
  for (int y = 0; y < kOpeningBandHeight; y += kPitch)
    BlitKeyed(t.picture, t.x, t.y + y, kOpeningBandWidth, width, from, sx, sy + y, kOpeningKey);
}

void FreePictures() {
  g_demo.picture.reset();
  g_demo.extra.reset();
  g_demo.composition.reset();
  g_demo.overlay.reset();
}

// A picture that comes in through slats from `first` on and stays whole afterwards.
void SlatsFrom(Target t, const char* name, int step, int first, int sx = 0, int sy = 0,
               bool vertical = true) {
  if (step == first) g_demo.picture = Load(name);
  Slats(t, g_demo.picture.get(), sx, sy, step - first + 1, vertical);
}

// Steps 43 to 79: the cycling frames of "opn02" with the two figures of "opn03" coming in over
// them, then the plain base over the frames.
void FiguresOverFrames(Target t, int step) {
  if (step <= 76) {
    std::unique_ptr<DibPicture> frame = LoadNumbered("opn02_%02d.mbm", (step - 43) % 3);
    Whole(t, frame.get(), 0, 0);
  }
  if (step == 54) g_demo.picture = Load("opn03_00.mbm");
  if (step == 60) g_demo.extra = Load("opn03_01.mbm");
  if (step == 71) g_demo.composition = Load("Opnbass.mbm");
  if (step >= 71 && step <= 76) Slats(t, g_demo.composition.get(), 0, kOpeningBandY, step - 70);
  if (step == 77) g_demo.composition.reset();
  if (step >= 54 && step <= 58) {
    Slats(t, g_demo.picture.get(), 0, 0, step - 53);
  } else if (step >= 60 && step <= 63) {
    Whole(t, g_demo.picture.get(), 0, 0);
    Slats(t, g_demo.extra.get(), 0, 0, step - 59);
  } else if (step >= 64) {
    Whole(t, g_demo.picture.get(), 0, 0);
    Whole(t, g_demo.extra.get(), 0, 0);
  }
}

// Steps 93 to 349, drawn into the composition.
void ComposedStep(Target t, int step) {
  if (step >= 97 && step <= 145) {
    // "Opn06_00" through slats, then panned right 1 and down 2 pixels a step.
    if (step == 97) {
      g_demo.pan_x = 0;
      g_demo.pan_y = 0;
    }
    if (step > 102) {
      g_demo.pan_x = std::min(40, g_demo.pan_x + 1);
      g_demo.pan_y = std::min(96, g_demo.pan_y + 2);
    }
    SlatsFrom(t, "Opn06_00.mbm", step, 97, g_demo.pan_x, g_demo.pan_y);
  } else if (step >= 147 && step <= 184) {
    if (step == 147) g_demo.pan_y = 0;
    if (step > 152) g_demo.pan_y = std::min(72, g_demo.pan_y + 2);
    SlatsFrom(t, "Opn07_00.mbm", step, 147, 0, g_demo.pan_y);
  } else if (step >= 185 && step <= 205) {
    if (step <= 190) {
      SlatsFrom(t, "Opn08_00.mbm", step, 185, 0, 0, false);
    } else {
      g_demo.picture = LoadNumbered("opn08_%02d.mbm", (step - 191) % 3);
      Whole(t, g_demo.picture.get(), 0, 0);
    }
  } else if (step >= 206 && step <= 236) {
    if (step == 206) g_demo.pan_x = 60;
    if (step > 211 && g_demo.pan_x > 3) g_demo.pan_x -= 2;
    SlatsFrom(t, "Opn09_00.mbm", step, 206, g_demo.pan_x, 0);
  } else if (step >= 238 && step <= 240) {
    g_demo.picture = LoadNumbered("opn09_%02d.mbm", step - 236);
    Whole(t, g_demo.picture.get(), g_demo.pan_x, 0);
  } else if (step >= 241 && step <= 292) {
    if (step == 241) g_demo.pan_y = 204;
    if (step > 246 && g_demo.pan_y > 0) g_demo.pan_y = std::max(0, g_demo.pan_y - 2);
    SlatsFrom(t, "opn10_00.mbm", step, 241, 0, g_demo.pan_y);
  } else if (step >= 293 && step <= 308) {
    SlatsFrom(t, "Opnbass.mbm", step, 293, 0, kOpeningBandY);
  } else if (step >= 309 && step <= 314) {
    SlatsFrom(t, "Opn11_00.mbm", step, 309);
  } else if (step >= 315 && step <= 320) {
    SlatsFrom(t, "Opn11_01.mbm", step, 315);
  } else if (step >= 340 && step <= 345) {
    SlatsFrom(t, "Opnbass.mbm", step, 340, 0, kOpeningBandY);
  }
}

uint8_t NearestIndex(DibPicture* picture, int r, int g, int b) {
  gdi::RgbQuad colors[256] = {};
  picture->GetColors(0, 256, colors);
  int best = 255;
  long best_distance = -1;
  for (int i = 255; i >= 0; --i) {
    const long dr = colors[i].red - r, dg = colors[i].green - g, db = colors[i].blue - b;
    const long d = dr * dr + dg * dg + db * db;
    if (best_distance < 0 || d < best_distance) {
      best = i;
      best_distance = d;
    }
  }
  return static_cast<uint8_t>(best);
}

}  // namespace

void SetOpeningOver(bool over) { g_demo.over = over; }
bool IsOpeningOver() { return g_demo.over; }

void ResetOpeningDemo() {
  FreePictures();
  g_demo = Demo{};
}

void DrawSparkles(win::Hwnd /*window*/, DibPicture* picture, int x1, int y1, int x2, int y2,
                  int count) {
  if (picture == nullptr || !picture->HasPixels()) return;
  const uint8_t black = NearestIndex(picture, 0, 0, 0);
  const uint8_t white = NearestIndex(picture, 255, 255, 255);
  const int left = std::max(0, std::min(x1, x2)),
            right = std::min(picture->GetWidth() - 1, std::max(x1, x2));
  const int top = std::max(0, std::min(y1, y2)),
            bottom = std::min(picture->GetHeight() - 1, std::max(y1, y2));
  for (int y = top; y <= bottom; ++y)
    std::fill_n(picture->GetPixelAddress(left, y), right - left + 1, black);
  for (int i = 0; i < count; ++i) {
    const int x = RandomInRange(x1, x2);
    const int y = RandomInRange(y1, y2);
    const int side = NextRandom() % 4;
    for (int dy = 0; dy < side; ++dy)
      for (int dx = 0; dx < side; ++dx)
        if (uint8_t* p = picture->GetPixelAddress(x + dx, y + dy)) *p = white;
  }
}

void PlayOpeningDemo(win::Hwnd window, DibPicture* picture, int x, int y, int step) {
  if (g_demo.over) {
    FreePictures();
    PlaySoundEffect(0);
    return;
  }
  if (step >= kOpeningSteps) {
    g_demo.over = true;
    return;
  }
  Target band{picture, x, y};
  if (step == 2) PlaySoundEffect(63);
  if (step == 4) g_demo.picture = Load("opn01_00.mbm");
  if (step >= 6 && step <= 36 && step % 2 == 0) {
    g_demo.slide_x = 32 - (step - 4) / 2;
    Whole(band, g_demo.picture.get(), g_demo.slide_x, 0);
  }
  if (step >= 38 && step <= 40) {
    if (step == 38) PlaySoundEffect(0);
    g_demo.picture = LoadNumbered("opn01_%02d.mbm", step - 37);
    Whole(band, g_demo.picture.get(), g_demo.slide_x, 0);
    if (step == 40) {
      g_demo.picture.reset();
      g_demo.slide_x = 32;
    }
  }
  if (step >= 43 && step <= 79) FiguresOverFrames(band, step);
  if (step == 80) {
    PlaySoundEffect(0);
    g_demo.picture.reset();
    g_demo.extra.reset();
  }
  if (step >= 80 && step <= 85) SlatsFrom(band, "Opn04_00.mbm", step, 80);
  if (step >= 87 && step <= 91) SlatsFrom(band, "Opn04_01.mbm", step, 87);
  if (step == kComposeFirst) {
    g_demo.overlay = Load("Opnbass.mbm");
    g_demo.picture = Load("Opn06_00.mbm");
    g_demo.composition = Load("Opnbass.mbm");
    CopyPictureRect(g_demo.composition.get(), 0, 0, kOpeningBandWidth, kOpeningBandHeight, picture,
                    x, y);
  }
  if (step >= kComposeFirst && step <= kComposeLast) {
    ComposedStep(Target{g_demo.composition.get(), 0, 0}, step);
    if ((step - kComposeFirst) % 2 == 0)
      DrawSparkles(window, g_demo.overlay.get(), 0, 0, kOpeningBandWidth - 1,
                   kOpeningBandHeight - 1, kOpeningSparkles);
    Whole(band, g_demo.composition.get(), 0, 0);
    Whole(band, g_demo.overlay.get(), 0, 0);
  }
  if (step == kComposeLast + 1) {
    g_demo.composition.reset();
    g_demo.overlay.reset();
  }
  if (step >= 350 && step <= 359) SlatsFrom(band, "Opnbass.mbm", step, 350, 0, kOpeningBandY);
}

namespace {
const StateReset kCampaignTitleOpeningDemoReset(ResetStage::kAreas, ResetOpeningDemo);
}  // namespace
