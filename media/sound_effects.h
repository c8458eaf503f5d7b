// Numbered sound effects and voices of the game, played through the wave player
// (media/wave_player.h has the player and the battle sounds).
#pragma once

constexpr int SOUND_EFFECT_COUNT = 69;

// Plays effect n of the table (1 to 69) when the Sw option is on; 0 stops the effect being
// played. 1 when a sound started (callers need not look).
int PlaySoundEffect(int n);
// The file name of effect n (1 to 69), null otherwise: the sample-set generator writes the
// effects under these names.
const char* GetSoundEffectName(int n);
// The same, answering 0 (the information windows' form).
int PlayEffect(int n);
// Plays voice file n ("%03d.wav" in the Wave folder) when the Voice option is on: 1 when the
// voice started; 0 for n = 0, the option off or a missing file.
int PlayVoice(int n);
// Shuts the wave player down, battle sounds on and the viewer's sound off, as at start (tests
// between cases).
void ResetSoundEffects();
