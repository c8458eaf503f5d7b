// Loading and saving games through the open and save dialogs with the preview panel. Each
// dialog brackets its run with the game image's backup, so that the previews it reads into the
// live blocks leave the game in play as it was, except after a successful load, where the
// caller goes on to read the chosen file whole.
#pragma once

#include <string>

#include "platform/win/win_types.h"

// 1 when the user chose a saved game: it is then the chosen file, the CGame folder is its
// folder and its name the save path. 0 when the user cancelled or chose a file without the
// ".vkg" extension (with a message); the live blocks are then as before the dialog.
int ShowLoadGameDialog(win::Hwnd owner);
// 1 when the user chose a name to save under (and agreed to overwrite an existing file): the
// chosen file is the path to write, the CGame folder and the save path follow it. 0 when no game
// is loaded, the user cancelled or declined to overwrite. The live blocks are as before in every
// case.
int ShowSaveGameDialog(win::Hwnd owner);
// Asks "データを上書き保存します。" / "よろしいですか？": with a non-zero flag only when the
// chosen file exists. 1 to go on; 0 when the user declined, after restoring the image's backup.
int ConfirmOverwriteSave(int only_if_exists);
// The name the save dialog proposes for the game in play: "「作戦画面」ｸﾘｱﾏｯﾌﾟ%d.vkg" at the
// headquarters (the count of map entries with turns), "「<map>」%dﾀｰﾝ.vkg" elsewhere, at most
// 259 bytes.
std::string ProposedSaveName();
