// Owners of drawing objects and device contexts: each gives its handle back when it goes out of
// scope, so a window that is destroyed, or a drawing step that returns early, leaks nothing.
#pragma once

#include <utility>

#include "platform/gdi/gdi.h"

namespace gdi {

// Owns one drawing object (bitmap, font, pen, brush, palette) and deletes it at the end.
class Object {
 public:
  Object() = default;
  explicit Object(Hgdiobj handle) : handle_(handle) {}
  ~Object() { Reset(); }
  Object(Object&& other) noexcept : handle_(other.Release()) {}
  Object& operator=(Object&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Hgdiobj get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Deletes the object held, if any, and takes the new one.
  void Reset(Hgdiobj handle = nullptr) {
    if (handle_ != nullptr && handle_ != handle) DeleteObject(handle_);
    handle_ = handle;
  }
  // Gives the object up without deleting it.
  Hgdiobj Release() { return std::exchange(handle_, nullptr); }

 private:
  Hgdiobj handle_ = nullptr;
};

// Selects an object into a DC and puts the one it replaced back at the end.
class Selection {
 public:
  Selection(Hdc dc, Hgdiobj object)
      : dc_(dc), previous_(dc && object ? SelectObject(dc, object) : nullptr) {}
  ~Selection() {
    if (dc_ != nullptr && previous_ != nullptr) SelectObject(dc_, previous_);
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  Hdc dc_;
  Hgdiobj previous_;
};

// A memory DC compatible with the given one, deleted at the end.
class MemoryDc {
 public:
  explicit MemoryDc(Hdc compatible_with) : dc_(CreateCompatibleDC(compatible_with)) {}
  ~MemoryDc() {
    if (dc_ != nullptr) DeleteDC(dc_);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;

  Hdc get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  Hdc dc_;
};

}  // namespace gdi
