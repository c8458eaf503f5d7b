// The dialog templates of the battle viewer: 163, the empty frame that hosts a battle scene, and
// 1005, the real-fight test dialog.
#pragma once

// Puts both templates into the resource store.
void RegisterViewerTemplates();
