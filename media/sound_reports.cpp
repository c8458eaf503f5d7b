/*
 * Holds one table of failure callbacks and fills a null entry with a do-nothing default when it is
 * set, so callers need no check; the media reset restores both defaults.
 */
#include "media/sound_reports.h"

#include "core/state_resets.h"

namespace {

void NoReport(const char*, const char*) {}
int NoBox(const char*, const char*) { return 0; }

constexpr SoundReports kDefaults = {NoReport, NoBox};
SoundReports g_reports = kDefaults;

}  // namespace

const SoundReports& GetSoundReports() { return g_reports; }

void SetSoundReports(const SoundReports& r) {
  g_reports.Report = r.Report ? r.Report : kDefaults.Report;
  g_reports.ErrorBox = r.ErrorBox ? r.ErrorBox : kDefaults.ErrorBox;
}

namespace {
const StateReset kMediaSoundReportsReset(ResetStage::kMedia, [] { g_reports = kDefaults; });
}  // namespace
