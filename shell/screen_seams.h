// The screens above each lower area, installed as the area's own seam (core/seam.h): what the
// information windows ask of the map and the campaign (info/info_upper_calls.h), what the
// common helpers and the windows of several areas ask of the information windows and the
// headquarters (ui/ui_upper_calls.h) and where the sound player reports (media/sound_reports.h).
// The frame installs them with the rules' presentation.
#pragma once

void InstallScreenSeams();
