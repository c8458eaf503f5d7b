/*
 * Keeps the program title in one place for all its users.
 */
#include "shell/window_registry.h"

const char* GetProgramTitle() { return "ヴァルコンテルザーン２"; }
