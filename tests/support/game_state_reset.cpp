#include "tests/support/game_state_reset.h"

#include "tests/support/campaign_player.h"

#include "campaign/system/file_preview_panel.h"
#include "core/state_resets.h"
#include "platform/av/audio_backend.h"
#include "platform/av/sound.h"
#include "platform/headless/headless.h"
#include "platform/os/path.h"
#include "platform/win/menu.h"
#include "platform/win/message_box.h"
#include "platform/win/resources.h"
#include "shell/frame_window.h"
#include "shell/screen_presentation.h"

namespace {

// What the platform keeps for the tests beside the window system: box and menu answers, the
// program folder and drive letters, sound, the resource store, the headless backend's script.
void ResetPlatformSettings() {
  win::SetMessageBoxPolicy(nullptr);
  win::SetPopupMenuPolicy(nullptr);
  os::ClearDriveMappings();
  os::SetProgramFolderOverride("");
  av::SetAudioBackend(nullptr);
  av::SetHeadlessMidiDeviceCount(1);
  av::ClearSoundPlayLog();
  win::ClearResources();
  win::headless::ResetSettings();
}

}  // namespace

void ResetGameState() {
  // The window system first: windows still open get their last messages while the state they
  // belong to is intact; the clock is virtual and reads 0 afterwards.
  win::headless::Init();
  // Every module's own state, through the resets they registered: the shell's first, then the
  // areas, the media among them, and core. The media resets close what they hold through the
  // platform, so they run while the platform's services are still as the last test left them.
  // The seams the frame fills in go back to their defaults with the rest.
  RunStateResets(ResetStage::kShell, ResetStage::kCore);
  // The game installs the model's file messages when the frame is made, before it reads a file;
  // the tests read files without a frame, and see the same boxes.
  InstallFileMessages();
  // The rules show and ask through the game's screens, as once the frame is made: the tests
  // drive the rules and the screens together (the presentation's own tests install others).
  InstallScreenPresentation();
  // The answers the campaign player of the tests gives.
  ClearTitleAnswers();
  ResetPlatformSettings();
}
