// The registry of the program's main windows, the values kept beside it and the program title.
#pragma once

// "ヴァルコンテルザーン２": the frame's caption and the caption of the program's message boxes.
const char* GetProgramTitle();
