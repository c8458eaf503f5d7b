// The chosen file: the one path that the readers and the writer of game files work on. The
// program sets it for map files, base data files, the autosave and saved games; the open and save
// dialogs set it from the user's choice.
#pragma once

// Makes the path the chosen file (cut to 259 bytes).
void SetChosenFile(const char* path);
// Empties the chosen file.
void ClearChosenFile();
// The full path of the chosen file ("" when none).
const char* GetChosenFilePath();
