// The battle viewer's sample data: models and textures, sprite sheets and backgrounds in the Real
// folder (Data2); tables, route scripts, cameras, the viewer palette and the fallback model in
// the ReakBack folder (Data3).
#pragma once

#include <string>

bool GenerateRealFightSamples(const std::string& folder);
// The parts (each writes its own files).
bool GenerateRealFightTables(const std::string& folder);
bool GenerateRealFightRoutes(const std::string& folder);
bool GenerateRealFightModels(const std::string& folder);
bool GenerateRealFightPictures(const std::string& folder);
