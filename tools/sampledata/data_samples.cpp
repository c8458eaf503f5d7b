#include "tools/sampledata/data_samples.h"

// Stand-in until the data files land: the folder layout only.
bool GenerateGameData(const std::string& program_folder) { return !program_folder.empty(); }
