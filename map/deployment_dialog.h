// The announcement that a corps has been deployed.
#pragma once

// Announces that the corps of the country has no waiting troop left.
void AnnounceCorpsDeployed(int country, int corps);
