// The real-window walks' eyes and hands: one X client that stays connected for a whole walk,
// reads the screen straight from the server and plays the mouse and the keyboard through the
// XTEST extension, so that a look at the screen costs a millisecond or two instead of starting
// an image program on a PNG file.
//
//   xprobe                 reads commands on its standard input, one a line, and answers each
//                          with one line on its standard output ("error: ..." when it cannot)
//   xprobe watch STOP SECONDS DIR X Y W H [PX PY ...]
//                          grabs the screen as fast as it can until the file STOP exists or
//                          SECONDS have passed, and keeps in DIR (as NNNNNN.png, in the order
//                          seen) every screen whose area X Y W H shows a picture not seen
//                          before, or whose pixels PX PY changed since the last grab: the
//                          frames of an animation too quick for a poll from the shell
//
// Pictures: `grab` takes the screen into the "shot"; `mark` keeps a copy of the shot as
// "marked"; the readers take which picture to read first (shot or marked).
//   size                          W H of the screen
//   grab                          ok
//   mark                          ok (the shot kept as marked)
//   pixel X Y [X Y ...]           srgb(R,G,B) for each point of the shot
//   hex X Y [X Y ...]             RRGGBB for each point of the shot
//   hash WHICH X Y W H            a digest of the area
//   count WHICH X Y W H RRGGBB    the pixels of that colour in the area
//   box WHICH X Y W H RRGGBB      "W H X Y" of the smallest box round them (relative to the area;
//                                 "0 0 0 0" when there are none)
//   colours WHICH X Y W H         the number of different colours in the area
//   diff X Y W H                  the pixels of the area that differ between shot and marked
//   save WHICH PATH               the picture written as a PNG file
//   load WHICH PATH               a PNG file (of the screen's size) read into the picture
//   move X Y                      the pointer moved there
//   down B / up B                 mouse button B pressed / released (1 left, 3 right)
//   click X Y [B]                 moved there, then B (1 unless given) pressed and released
//   key NAME[+NAME...]            the keys pressed in order and released in reverse (X key
//                                 names: Return, Escape, BackSpace, End; shift, ctrl, alt)
//   keydown NAME / keyup NAME
//   type TEXT                     the rest of the line typed, character by character
//   title                         the name (UTF-8) of each shown window on the screen that has
//                                 one, " | " between two ("error: ..." when none has)
//   close                         the close box of the window that has a name, as a window
//                                 manager presses it: WM_DELETE_WINDOW sent to the window
//   place                         "W H X Y L R T B" of the shown window that has a name, under
//                                 a window manager's frame too: its picture's size and place on
//                                 the screen, then the frame round it (_NET_FRAME_EXTENTS, 0 0 0
//                                 0 without one)
// Areas are cut to the screen. Every input is flushed to the server before the answer.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <png.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB, row by row
  uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

struct Area {
  int x = 0, y = 0, w = 0, h = 0;
};

// The one connection to the X server and what reading its screen needs.
class ScreenReader {
 public:
  bool Open() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) return false;
    root_ = DefaultRootWindow(display_);
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, root_, &attributes);
    width_ = attributes.width;
    height_ = attributes.height;
    visual_ = attributes.visual;
    depth_ = attributes.depth;
    int event_base, error_base, major, minor;
    if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor)) {
      std::fprintf(stderr, "xprobe: the X server has no XTEST extension\n");
      return false;
    }
    OpenSharedImage();
    return true;
  }
  int Width() const { return width_; }
  int Height() const { return height_; }
  Display* Dpy() const { return display_; }

  // The whole screen as it stands now.
  bool Grab(Picture& into) {
    XImage* image = nullptr;
    if (shared_) {
      if (!XShmGetImage(display_, root_, shared_, 0, 0, AllPlanes)) return false;
      image = shared_;
    } else {
      image = XGetImage(display_, root_, 0, 0, width_, height_, AllPlanes, ZPixmap);
      if (!image) return false;
    }
    Convert(*image, into);
    if (image != shared_) XDestroyImage(image);
    return true;
  }

 private:
  void OpenSharedImage() {
    if (!XShmQueryExtension(display_)) return;
    shared_ =
        XShmCreateImage(display_, visual_, depth_, ZPixmap, nullptr, &segment_, width_, height_);
    if (!shared_) return;
    segment_.shmid =
        shmget(IPC_PRIVATE, static_cast<size_t>(shared_->bytes_per_line) * shared_->height,
               IPC_CREAT | 0600);
    if (segment_.shmid < 0) {
      XDestroyImage(shared_);
      shared_ = nullptr;
      return;
    }
    void* address = shmat(segment_.shmid, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
      shmctl(segment_.shmid, IPC_RMID, nullptr);
      XDestroyImage(shared_);
      shared_ = nullptr;
      return;
    }
    segment_.shmaddr = shared_->data = static_cast<char*>(address);
    segment_.readOnly = False;
    // A server that cannot reach our segment (another IPC namespace, a sandbox that hides the
    // peer's credentials) answers the attach with an error, which Xlib's default handler turns
    // into an exit: catch it here and read the screen through plain XGetImage instead.
    attach_refused_ = false;
    XSync(display_, False);
    const auto previous = XSetErrorHandler(&ScreenReader::NoteAttachRefused);
    const bool sent = XShmAttach(display_, &segment_);
    XSync(display_, False);
    XSetErrorHandler(previous);
    const bool attached = sent && !attach_refused_;
    shmctl(segment_.shmid, IPC_RMID, nullptr);  // gone with the last user, whatever ends us
    if (!attached) {
      shmdt(segment_.shmaddr);
      shared_->data = nullptr;
      XDestroyImage(shared_);
      shared_ = nullptr;
    }
  }

  static int NoteAttachRefused(Display*, XErrorEvent*) {
    attach_refused_ = true;
    return 0;
  }
  static inline bool attach_refused_ = false;

  static int ShiftOf(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
      mask >>= 1;
      ++shift;
    }
    return shift;
  }
  static uint32_t Channel(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    const int shift = ShiftOf(mask);
    const unsigned long bits = mask >> shift;
    const unsigned long value = (pixel & mask) >> shift;
    return static_cast<uint32_t>(bits == 255 ? value : value * 255 / bits);
  }
  void Convert(XImage& image, Picture& into) const {
    into.width = width_;
    into.height = height_;
    into.rgb.resize(static_cast<size_t>(width_) * height_);
    const bool plain = image.bits_per_pixel == 32 && image.red_mask == 0xff0000 &&
                       image.green_mask == 0xff00 && image.blue_mask == 0xff &&
                       image.byte_order == LSBFirst;
    for (int y = 0; y < height_; ++y) {
      uint32_t* out = &into.rgb[static_cast<size_t>(y) * width_];
      if (plain) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.data + static_cast<size_t>(y) *
                                                                             image.bytes_per_line);
        for (int x = 0; x < width_; ++x) out[x] = row[x] & 0xffffff;
        continue;
      }
      for (int x = 0; x < width_; ++x) {
        const unsigned long p = XGetPixel(&image, x, y);
        out[x] = Channel(p, image.red_mask) << 16 | Channel(p, image.green_mask) << 8 |
                 Channel(p, image.blue_mask);
      }
    }
  }

  Display* display_ = nullptr;
  Window root_ = 0;
  Visual* visual_ = nullptr;
  int depth_ = 0;
  int width_ = 0, height_ = 0;
  XImage* shared_ = nullptr;
  XShmSegmentInfo segment_{};
};

Area Clip(const Picture& p, Area a) {
  const int x0 = std::max(0, a.x), y0 = std::max(0, a.y);
  const int x1 = std::min(p.width, a.x + a.w), y1 = std::min(p.height, a.y + a.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

uint64_t Hash(const Picture& p, Area a) {
  const Area c = Clip(p, a);
  uint64_t h = 1469598103934665603ull;  // FNV-1a over the area's size and pixels
  auto mix = [&h](uint64_t v) {
    for (int i = 0; i < 4; ++i) {
      h ^= (v >> (8 * i)) & 0xff;
      h *= 1099511628211ull;
    }
  };
  mix(static_cast<uint64_t>(c.w));
  mix(static_cast<uint64_t>(c.h));
  for (int y = c.y; y < c.y + c.h; ++y)
    for (int x = c.x; x < c.x + c.w; ++x) mix(p.At(x, y));
  return h;
}

bool WritePng(const Picture& p, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, 1);  // kept shots are for looking at, not for storing
  png_set_IHDR(png, info, p.width, p.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<size_t>(p.width) * 3);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const uint32_t c = p.At(x, y);
      row[x * 3] = static_cast<png_byte>(c >> 16);
      row[x * 3 + 1] = static_cast<png_byte>(c >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(c);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

bool ReadPng(const std::string& path, Picture& into) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return false;
  into.width = static_cast<int>(image.width);
  into.height = static_cast<int>(image.height);
  into.rgb.resize(static_cast<size_t>(into.width) * into.height);
  for (size_t i = 0; i < into.rgb.size(); ++i)
    into.rgb[i] = uint32_t{bytes[i * 3]} << 16 | uint32_t{bytes[i * 3 + 1]} << 8 | bytes[i * 3 + 2];
  return true;
}

// The keys by the names the walks use: X's own key names, and the short names of the modifiers.
KeySym KeyNamed(const std::string& name) {
  if (name == "shift") return XK_Shift_L;
  if (name == "ctrl") return XK_Control_L;
  if (name == "alt") return XK_Alt_L;
  return XStringToKeysym(name.c_str());
}

class Hands {
 public:
  explicit Hands(Display* d) : d_(d) {}
  void Move(int x, int y) { XTestFakeMotionEvent(d_, DefaultScreen(d_), x, y, CurrentTime); }
  void Button(int button, bool down) {
    XTestFakeButtonEvent(d_, button, down ? True : False, CurrentTime);
  }
  bool Key(KeySym sym, bool down) {
    const KeyCode code = XKeysymToKeycode(d_, sym);
    if (!code) return false;
    XTestFakeKeyEvent(d_, code, down ? True : False, CurrentTime);
    return true;
  }
  // One printable character: its key, with shift when the character is the key's second level.
  bool Type(char c) {
    const KeySym sym = static_cast<unsigned char>(c);
    const KeyCode code = XKeysymToKeycode(d_, sym);
    if (!code) return false;
    const bool shifted =
        XkbKeycodeToKeysym(d_, code, 0, 0) != sym && XkbKeycodeToKeysym(d_, code, 0, 1) == sym;
    if (shifted) Key(XK_Shift_L, true);
    XTestFakeKeyEvent(d_, code, True, CurrentTime);
    XTestFakeKeyEvent(d_, code, False, CurrentTime);
    if (shifted) Key(XK_Shift_L, false);
    return true;
  }
  void Flush() { XSync(d_, False); }

 private:
  Display* d_;
};

std::string Srgb(uint32_t c) {
  char text[32];
  std::snprintf(text, sizeof text, "srgb(%u,%u,%u)", c >> 16, (c >> 8) & 0xff, c & 0xff);
  return text;
}
std::string Hex(uint32_t c) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", c);
  return text;
}
std::optional<uint32_t> ParseColour(const std::string& text) {
  std::string digits = text[0] == '#' ? text.substr(1) : text;
  if (digits.size() != 6) return std::nullopt;
  char* end = nullptr;
  const unsigned long value = std::strtoul(digits.c_str(), &end, 16);
  if (*end) return std::nullopt;
  return static_cast<uint32_t>(value);
}

class Session {
 public:
  Session(ScreenReader& screen) : screen_(screen), hands_(screen.Dpy()) {}

  std::string Run(const std::string& line) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    if (verb == "size")
      return std::to_string(screen_.Width()) + " " + std::to_string(screen_.Height());
    if (verb == "grab") return screen_.Grab(shot_) ? "ok" : "error: the screen could not be read";
    if (verb == "mark") {
      if (shot_.rgb.empty()) return "error: no shot to mark";
      marked_ = shot_;
      return "ok";
    }
    if (verb == "pixel" || verb == "hex") return Pixels(in, verb == "hex");
    if (verb == "hash" || verb == "count" || verb == "box" || verb == "colours")
      return AreaQuery(verb, in);
    if (verb == "diff") return Diff(in);
    if (verb == "save" || verb == "load") {
      std::string which, path;
      in >> which;
      std::getline(in >> std::ws, path);
      Picture* p = Which(which);
      if (!p || path.empty()) return "error: " + verb + " WHICH PATH";
      if (verb == "save") {
        if (p->rgb.empty()) return "error: nothing to save";
        return WritePng(*p, path) ? "ok" : "error: cannot write " + path;
      }
      Picture read;
      if (!ReadPng(path, read)) return "error: cannot read " + path;
      *p = std::move(read);
      return "ok";
    }
    if (verb == "move" || verb == "click") {
      int x, y, button = 1;
      if (!(in >> x >> y)) return "error: " + verb + " X Y";
      in >> button;
      hands_.Move(x, y);
      if (verb == "click") {
        hands_.Button(button, true);
        hands_.Button(button, false);
      }
      hands_.Flush();
      return "ok";
    }
    if (verb == "down" || verb == "up") {
      int button;
      if (!(in >> button)) return "error: " + verb + " B";
      hands_.Button(button, verb == "down");
      hands_.Flush();
      return "ok";
    }
    if (verb == "key" || verb == "keydown" || verb == "keyup") return Keys(verb, in);
    if (verb == "type") {
      std::string text;
      std::getline(in, text);
      if (!text.empty() && text[0] == ' ') text.erase(0, 1);
      for (char c : text)
        if (!hands_.Type(c)) return std::string("error: no key types '") + c + "'";
      hands_.Flush();
      return "ok";
    }
    if (verb == "title") return Titles();
    if (verb == "close") return Close();
    if (verb == "place") return Place();
    return "error: unknown command '" + verb + "'";
  }

 private:
  Picture* Which(const std::string& name) {
    if (name == "shot") return &shot_;
    if (name == "marked") return &marked_;
    return nullptr;
  }

  std::string Pixels(std::istringstream& in, bool hex) {
    if (shot_.rgb.empty()) return "error: no shot";
    std::string out;
    int x, y, n = 0;
    while (in >> x >> y) {
      if (x < 0 || y < 0 || x >= shot_.width || y >= shot_.height)
        return "error: point off the screen";
      if (n++) out += ' ';
      out += hex ? Hex(shot_.At(x, y)) : Srgb(shot_.At(x, y));
    }
    return n ? out : "error: pixel X Y [X Y ...]";
  }

  std::string AreaQuery(const std::string& verb, std::istringstream& in) {
    std::string which, colour_text;
    Area a;
    if (!(in >> which >> a.x >> a.y >> a.w >> a.h)) return "error: " + verb + " WHICH X Y W H";
    const Picture* p = Which(which);
    if (!p || p->rgb.empty()) return "error: no picture '" + which + "'";
    if (verb == "hash") {
      char text[24];
      std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(Hash(*p, a)));
      return text;
    }
    const Area c = Clip(*p, a);
    if (verb == "colours") {
      std::set<uint32_t> seen;
      for (int y = c.y; y < c.y + c.h; ++y)
        for (int x = c.x; x < c.x + c.w; ++x) seen.insert(p->At(x, y));
      return std::to_string(seen.size());
    }
    in >> colour_text;
    const std::optional<uint32_t> colour =
        colour_text.empty() ? std::nullopt : ParseColour(colour_text);
    if (!colour) return "error: " + verb + " needs a colour RRGGBB";
    long count = 0;
    int left = c.x + c.w, top = c.y + c.h, right = -1, bottom = -1;
    for (int y = c.y; y < c.y + c.h; ++y)
      for (int x = c.x; x < c.x + c.w; ++x) {
        if (p->At(x, y) != *colour) continue;
        ++count;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    if (verb == "count") return std::to_string(count);
    if (!count) return "0 0 0 0";
    return std::to_string(right - left + 1) + " " + std::to_string(bottom - top + 1) + " " +
           std::to_string(left - a.x) + " " + std::to_string(top - a.y);
  }

  std::string Diff(std::istringstream& in) {
    Area a;
    if (!(in >> a.x >> a.y >> a.w >> a.h)) return "error: diff X Y W H";
    if (shot_.rgb.empty() || marked_.rgb.empty() || shot_.width != marked_.width ||
        shot_.height != marked_.height)
      return "error: diff needs a shot and a marked look of one size";
    const Area c = Clip(shot_, a);
    long count = 0;
    for (int y = c.y; y < c.y + c.h; ++y)
      for (int x = c.x; x < c.x + c.w; ++x) count += shot_.At(x, y) != marked_.At(x, y);
    return std::to_string(count);
  }

  // The shown windows at the top of the screen that carry a name, with it: the EWMH name in
  // UTF-8 where the window has one, else its plain name.
  std::vector<std::pair<Window, std::string>> NamedWindows() {
    std::vector<std::pair<Window, std::string>> named;
    Display* d = screen_.Dpy();
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, root, &root, &parent, &children, &count)) return named;
    const Atom net_name = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(d, children[i], &attributes) || attributes.map_state != IsViewable)
        continue;
      std::string name;
      Atom type = 0;
      int format = 0;
      unsigned long items = 0, after = 0;
      unsigned char* value = nullptr;
      if (XGetWindowProperty(d, children[i], net_name, 0, 4096, False, utf8, &type, &format, &items,
                             &after, &value) == Success &&
          value != nullptr) {
        if (type == utf8 && format == 8) name.assign(reinterpret_cast<char*>(value), items);
        XFree(value);
      }
      if (name.empty()) {
        char* plain = nullptr;
        if (XFetchName(d, children[i], &plain) && plain != nullptr) {
          name = plain;
          XFree(plain);
        }
      }
      if (!name.empty()) named.emplace_back(children[i], name);
    }
    if (children != nullptr) XFree(children);
    return named;
  }

  std::string Titles() {
    std::string out;
    for (const auto& [window, name] : NamedWindows()) out += (out.empty() ? "" : " | ") + name;
    return out.empty() ? "error: no shown window has a name" : out;
  }

  // The shown windows with a name at most two levels below the root (a window manager puts each
  // window in a frame of its own).
  void FindNamed(Window under, int depth, std::vector<Window>* found) {
    Display* d = screen_.Dpy();
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, under, &root, &parent, &children, &count)) return;
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(d, children[i], &attributes) || attributes.map_state != IsViewable)
        continue;
      char* plain = nullptr;
      if (XFetchName(d, children[i], &plain) && plain != nullptr) {
        XFree(plain);
        found->push_back(children[i]);
      } else if (depth < 2) {
        FindNamed(children[i], depth + 1, found);
      }
    }
    if (children) XFree(children);
  }

  std::string Place() {
    Display* d = screen_.Dpy();
    std::vector<Window> found;
    FindNamed(DefaultRootWindow(d), 0, &found);
    if (found.size() != 1)
      return "error: " + std::to_string(found.size()) + " shown windows have a name, not one";
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child = 0;
    if (!XGetWindowAttributes(d, found[0], &attributes) ||
        !XTranslateCoordinates(d, found[0], DefaultRootWindow(d), 0, 0, &x, &y, &child))
      return "error: the window went away";
    long extents[4] = {0, 0, 0, 0};
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(d, found[0], XInternAtom(d, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                           XA_CARDINAL, &type, &format, &items, &after, &value) == Success &&
        value != nullptr) {
      if (format == 32 && items == 4)
        for (int i = 0; i < 4; ++i) extents[i] = reinterpret_cast<long*>(value)[i];
      XFree(value);
    }
    std::ostringstream out;
    out << attributes.width << ' ' << attributes.height << ' ' << x << ' ' << y << ' ' << extents[0]
        << ' ' << extents[1] << ' ' << extents[2] << ' ' << extents[3];
    return out.str();
  }

  std::string Close() {
    const auto named = NamedWindows();
    if (named.size() != 1)
      return "error: " + std::to_string(named.size()) + " shown windows have a name, not one";
    Display* d = screen_.Dpy();
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = named[0].first;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    if (!XSendEvent(d, named[0].first, False, NoEventMask, &event))
      return "error: the close was not sent";
    XSync(d, False);
    return "ok";
  }

  std::string Keys(const std::string& verb, std::istringstream& in) {
    std::string chord;
    if (!(in >> chord)) return "error: " + verb + " NAME";
    std::vector<KeySym> keys;
    size_t start = 0;
    // "+" alone, or at the end of a chord ("shift++"), is the plus key itself.
    while (start < chord.size()) {
      size_t plus = chord.find('+', start + 1);
      if (plus == std::string::npos) plus = chord.size();
      const std::string name = chord.substr(start, plus - start);
      const KeySym sym = KeyNamed(name == "+" ? "plus" : name);
      if (sym == NoSymbol) return "error: no key named '" + name + "'";
      keys.push_back(sym);
      start = plus + 1;
    }
    for (KeySym k : keys)
      if (verb != "keyup" && !hands_.Key(k, true)) return "error: the keyboard has no such key";
    if (verb != "keydown")
      for (auto k = keys.rbegin(); k != keys.rend(); ++k) hands_.Key(*k, false);
    hands_.Flush();
    return "ok";
  }

  ScreenReader& screen_;
  Hands hands_;
  Picture shot_, marked_;
};

double Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

int Watch(ScreenReader& screen, int argc, char** argv) {
  if (argc < 9) {
    std::fprintf(stderr, "xprobe watch STOP SECONDS DIR X Y W H [PX PY ...]\n");
    return 2;
  }
  const std::string stop = argv[2];
  const double seconds = std::atof(argv[3]);
  const std::string dir = argv[4];
  const Area area{std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8])};
  std::vector<std::pair<int, int>> sentinels;
  for (int i = 9; i + 1 < argc; i += 2)
    sentinels.emplace_back(std::atoi(argv[i]), std::atoi(argv[i + 1]));
  std::set<uint64_t> seen;
  std::vector<uint32_t> last;
  Picture frame;
  int kept = 0;
  const double end = Now() + seconds;
  struct stat st;
  while (Now() < end && stat(stop.c_str(), &st) != 0) {
    if (!screen.Grab(frame)) return 1;
    std::vector<uint32_t> now;
    for (auto [x, y] : sentinels)
      now.push_back(x >= 0 && y >= 0 && x < frame.width && y < frame.height ? frame.At(x, y) : 0);
    const bool fresh = seen.insert(Hash(frame, area)).second;
    if (fresh || now != last) {
      char name[32];
      std::snprintf(name, sizeof name, "/%06d.png", kept++);
      if (!WritePng(frame, dir + name)) return 1;
    }
    last = std::move(now);
  }
  std::printf("%d\n", kept);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  ScreenReader screen;
  if (!screen.Open()) {
    std::fprintf(stderr, "xprobe: cannot open the display '%s'\n",
                 getenv("DISPLAY") ? getenv("DISPLAY") : "");
    return 1;
  }
  if (argc > 1 && std::string(argv[1]) == "watch") return Watch(screen, argc, argv);
  Session session(screen);
  std::string line;
  while (std::getline(std::cin, line)) { std::cout << session.Run(line) << std::endl; }
  return 0;
}
