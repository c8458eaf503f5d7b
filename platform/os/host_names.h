// How the game's file names (CP932) are stored on disk.
//
// A name with characters beyond ASCII is stored in UTF-8, so that a save such as
// 「北部戦線」7ﾀｰﾝ.vkg reads as it should in a file manager. Names written by earlier builds, or
// copied from elsewhere, may still hold the CP932 bytes themselves: those are found and listed
// too. A name on disk that is neither is no name the game can spell.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace os {

// The name the game uses for a name on disk: a UTF-8 name whose characters CP932 holds,
// converted; a name that is not UTF-8 but well-formed CP932, as it is; nullopt for any other
// (a UTF-8 name with a character CP932 lacks, or bytes that are neither).
std::optional<std::string> GameNameOfHostName(std::string_view host_name);

// The name on disk for one of the game's names: its UTF-8 spelling when the bytes are CP932
// text; the bytes as they are otherwise (ASCII, or bytes that are no CP932 text, such as a
// folder name the system gave in UTF-8).
std::string HostNameOfGameName(std::string_view game_name);

}  // namespace os
