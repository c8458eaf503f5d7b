#include "core/chosen_file.h"

#include <cstring>

// Stand-in until the saved-game file dialog lands: the path only, without the split parts.
namespace {
char g_chosen_path[260];
}

void SetChosenFile(const char* path) {
  if (path == g_chosen_path) return;
  size_t n = path ? std::strlen(path) : 0;
  if (n > sizeof(g_chosen_path) - 1) n = sizeof(g_chosen_path) - 1;
  if (n) std::memmove(g_chosen_path, path, n);
  g_chosen_path[n] = '\0';
}

void ClearChosenFile() { g_chosen_path[0] = '\0'; }

const char* GetChosenFilePath() { return g_chosen_path; }
