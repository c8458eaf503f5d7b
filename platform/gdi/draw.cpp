// Pens, brushes, pixels, lines and rectangles.
#include <cstdlib>
#include <utility>

#include "platform/gdi/color_match.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/raster.h"

namespace gdi {

using detail::DcState;
using detail::FindDc;
using detail::FindDcState;
using detail::FindObject;
using detail::GdiObject;
using detail::ObjectKind;

namespace {

// The value and width of the DC's pen; false for the null pen.
bool PenOf(const DcState& dc, uint32_t* value, int* width) {
  // The outputs are written only on success, so callers keep their own defaults when this returns
  // false.
  GdiObject* pen = FindObject(dc.pen, ObjectKind::kPen);
  // A missing target counts as no pen: the colour conversion below needs one, and DrawLine and
  // PenDot rely on this test before they dereference it.
  if (pen == nullptr || pen->pen_style == PS_NULL || dc.target == nullptr) return false;
  *value = detail::ColorToValue(*dc.target, pen->color);
  *width = pen->pen_width < 1 ? 1 : pen->pen_width;
  return true;
}

// A pen dot at logical (x, y): one pixel, or a square of the pen's width centred on it.
void PenDot(DcState& dc, int32_t x, int32_t y, uint32_t value, int width) {
  // The single pixel is clipped and written in device coordinates, so the origin is added by hand;
  // the wider dot stays logical for FillLogicalRect.
  if (width == 1) {
    int32_t X = x + dc.origin.x;
    int32_t Y = y + dc.origin.y;
    if (detail::InClip(dc, X, Y)) detail::WriteValue(*dc.target, X, Y, value);
    return;
  }
  // Width 3 covers x - 1 to x + 1; an even width leans left and up, so 4 covers x - 2 to x + 1.
  int32_t half = width / 2;
  detail::FillLogicalRect(dc, Rect{x - half, y - half, x - half + width, y - half + width}, value);
}

// A line from (x0, y0) towards (x1, y1), the end point left out.
void DrawLine(DcState& dc, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  uint32_t value = 0;
  int width = 1;
  if (!PenOf(dc, &value, &width)) return;
  // Bresenham's method with dy held negative, so one error term serves every direction. From (0,
  // 0) to (4, 2), dx is 4, dy is -2 and error starts at 2; the dots fall on (0, 0), (1, 1), (2, 1)
  // and (3, 2).
  int32_t dx = std::abs(x1 - x0);
  int32_t dy = -std::abs(y1 - y0);
  int32_t step_x = x0 < x1 ? 1 : -1;
  int32_t step_y = y0 < y1 ? 1 : -1;
  int32_t error = dx + dy;
  int32_t x = x0;
  int32_t y = y0;
  // Equal start and end points draw nothing.
  while (x != x1 || y != y1) {
    PenDot(dc, x, y, value, width);
    // Taken before either step, so both tests judge the same error; when both pass, the move is
    // diagonal.
    int32_t e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x += step_x;
    }
    if (e2 <= dx) {
      error += dx;
      y += step_y;
    }
  }
}

// Right and bottom are exclusive. The top and bottom rows own the corners and the sides fill only
// the rows between: {0, 0, 4, 3} gets full rows 0 and 2, and two side pixels in row 1.
void Frame(DcState& dc, const Rect& r, uint32_t value) {
  if (r.IsEmpty()) return;
  detail::FillLogicalRect(dc, Rect{r.left, r.top, r.right, r.top + 1}, value);
  detail::FillLogicalRect(dc, Rect{r.left, r.bottom - 1, r.right, r.bottom}, value);
  detail::FillLogicalRect(dc, Rect{r.left, r.top + 1, r.left + 1, r.bottom - 1}, value);
  detail::FillLogicalRect(dc, Rect{r.right - 1, r.top + 1, r.right, r.bottom - 1}, value);
}

}  // namespace

Hpen CreatePen(int style, int width, ColorRef color) {
  if (style != PS_SOLID && style != PS_NULL)
    detail::Unsupported("CreatePen style %d (solid and null pens only)", style);
  auto object = std::make_unique<GdiObject>();
  object->kind = ObjectKind::kPen;
  object->pen_style = style;
  object->pen_width = width;
  // Only the low 24 bits are kept, so flags in the top byte are lost.
  object->color = color & 0xFFFFFF;
  return detail::RegisterObject(std::move(object));
}

Hbrush CreateSolidBrush(ColorRef color) {
  auto object = std::make_unique<GdiObject>();
  object->kind = ObjectKind::kBrush;
  object->color = color & 0xFFFFFF;
  return detail::RegisterObject(std::move(object));
}

ColorRef SetPixel(Hdc dc, int32_t x, int32_t y, ColorRef color) {
  DcState* d = FindDc(dc);
  if (d == nullptr || d->target == nullptr) return CLR_INVALID;
  int32_t X = x + d->origin.x;
  int32_t Y = y + d->origin.y;
  if (!detail::InClip(*d, X, Y)) return CLR_INVALID;
  uint32_t value = detail::ColorToValue(*d->target, color);
  detail::WriteValue(*d->target, X, Y, value);
  // The colour is derived back from the stored value, so it can differ from the one asked for.
  return detail::ColorOfXrgb(detail::ValueToXrgb(*d->target, value));
}

ColorRef GetPixel(Hdc dc, int32_t x, int32_t y) {
  DcState* d = FindDc(dc);
  if (d == nullptr || d->target == nullptr) return CLR_INVALID;
  int32_t X = x + d->origin.x;
  int32_t Y = y + d->origin.y;
  if (!detail::InClip(*d, X, Y)) return CLR_INVALID;
  return ReadPixel(*d->target, X, Y);
}

int MoveToEx(Hdc dc, int32_t x, int32_t y, Point* previous) {
  DcState* d = FindDcState(dc);
  if (d == nullptr) return 0;
  // Copied out before the position is overwritten. Positions are logical; the origin is added only
  // when drawing.
  if (previous != nullptr) *previous = d->position;
  d->position = {x, y};
  return 1;
}

int LineTo(Hdc dc, int32_t x, int32_t y) {
  DcState* d = FindDc(dc);
  if (d == nullptr) return 0;
  DrawLine(*d, d->position.x, d->position.y, x, y);
  // The position moves even when the pen draws nothing. The next LineTo then starts on the end
  // point left out here, so joined lines draw the joint once.
  d->position = {x, y};
  return 1;
}

int Polyline(Hdc dc, const Point* points, int count) {
  DcState* d = FindDc(dc);
  if (d == nullptr || points == nullptr || count < 2) return 0;
  // Each segment draws the point its predecessor left out; the last point stays undrawn unless
  // another segment crosses it. The DC's current position is neither used nor moved.
  for (int i = 1; i < count; ++i)
    DrawLine(*d, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
  return 1;
}

int Rectangle(Hdc dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  DcState* d = FindDc(dc);
  if (d == nullptr || d->target == nullptr) return 0;
  // Corners may come in either order; the insets below need them sorted.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  uint32_t pen = 0;
  int width = 1;
  bool has_pen = PenOf(*d, &pen, &width);
  uint32_t brush = 0;
  if (detail::BrushValue(*d, d->brush, &brush)) {
    // For (0, 0, 10, 10) the brush covers 1 to 8 inside a pen outline, or 0 to 8 without a pen.
    Rect inside = has_pen ? Rect{left + 1, top + 1, right - 1, bottom - 1}
                          : Rect{left, top, right - 1, bottom - 1};
    if (!inside.IsEmpty()) detail::FillLogicalRect(*d, inside, brush);
  }
  if (has_pen) Frame(*d, Rect{left, top, right, bottom}, pen);
  return 1;
}

int FillRect(Hdc dc, const Rect* rect, Hbrush brush) {
  DcState* d = FindDc(dc);
  if (d == nullptr || rect == nullptr) return 0;
  uint32_t value = 0;
  if (!detail::BrushValue(*d, brush, &value)) return 0;
  // An empty rectangle still succeeds, provided the brush resolves.
  if (!rect->IsEmpty()) detail::FillLogicalRect(*d, *rect, value);
  return 1;
}

int FrameRect(Hdc dc, const Rect* rect, Hbrush brush) {
  DcState* d = FindDc(dc);
  if (d == nullptr || rect == nullptr) return 0;
  uint32_t value = 0;
  if (!detail::BrushValue(*d, brush, &value)) return 0;
  // Frame itself skips an empty rectangle, which also counts as success.
  Frame(*d, *rect, value);
  return 1;
}

}  // namespace gdi
