#include "platform/av/ffmpeg_library.h"

#include <dlfcn.h>

namespace av {
namespace {

struct Loaded {
  bool tried = false;
  bool ok = false;
  std::string error;
  FfmpegLibrary functions;
};

Loaded& State() {
  static Loaded loaded;
  return loaded;
}

// The libraries by the names the build found them under (their major versions, which the
// headers compiled here belong to), the lower ones first so that each finds its own.
constexpr const char* kLibraries[] = {TZ2_AVUTIL_SONAME, TZ2_SWSCALE_SONAME, TZ2_AVCODEC_SONAME,
                                      TZ2_AVFORMAT_SONAME};

void Load(Loaded& s) {
  void* handles[4] = {};
  for (int i = 0; i < 4; ++i) {
    handles[i] = dlopen(kLibraries[i], RTLD_NOW | RTLD_LOCAL);
    if (handles[i] == nullptr) {
      const char* why = dlerror();
      s.error = std::string("the movie decoder cannot be loaded: ") + (why ? why : kLibraries[i]);
      return;
    }
  }
  auto find = [&](const char* name) -> void* {
    for (void* h : handles)
      if (void* f = dlsym(h, name)) return f;
    return nullptr;
  };
  FfmpegLibrary& f = s.functions;
#define TZ2_FFMPEG_FIND(name)                               \
  f.name = reinterpret_cast<decltype(f.name)>(find(#name)); \
  if (f.name == nullptr) {                                  \
    s.error = "the movie decoder's libraries lack " #name;  \
    return;                                                 \
  }
  TZ2_FFMPEG_FUNCTIONS(TZ2_FFMPEG_FIND)
#undef TZ2_FFMPEG_FIND
  s.ok = true;
}

}  // namespace

const FfmpegLibrary* LoadFfmpeg(std::string* error) {
  Loaded& s = State();
  if (!s.tried) {
    s.tried = true;
    Load(s);
  }
  if (!s.ok && error != nullptr) *error = s.error;
  return s.ok ? &s.functions : nullptr;
}

}  // namespace av
