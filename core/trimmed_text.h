// Names as the screens show them: the fixed-size name fields of the game's records are padded
// with blanks, which the screens leave out.
#pragma once

// A copy of at most the first 512 bytes of the text without its trailing blanks (one static
// buffer, valid until the next call). A text of blanks only comes back unchanged.
const char* TrimTrailingSpaces(const char* text);
