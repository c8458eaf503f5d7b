#include "tools/sampledata/media_samples.h"

// Stand-in until the media services land: no media files yet.
bool GenerateMediaSamples(const std::string& program_folder) { return !program_folder.empty(); }
