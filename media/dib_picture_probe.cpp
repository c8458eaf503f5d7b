/*
 * Passes on the counter that media/dib_picture.cpp keeps, without resetting it.
 */
#include "media/dib_picture_probe.h"

namespace dib_picture_count {
extern int pixel_reads;  // media/dib_picture.cpp
}  // namespace dib_picture_count

int PicturePixelReads() { return dib_picture_count::pixel_reads; }
