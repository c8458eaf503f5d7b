// For the tests: how often the pictures' pixels were read from their files
// (media/dib_picture.h), so that a test sees a picture taken back rather than read again.
#pragma once

// Picture files whose pixels were read since the start, or since the last reset of the state.
int PicturePixelReads();
