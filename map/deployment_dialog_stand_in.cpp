// Stand-in until the deployment dialog lands: the announcement is recorded only.
#include "map/deployment_dialog.h"

#include "core/stand_in_log.h"

void AnnounceCorpsDeployed(int country, int corps) { RecordStandInCall("AnnounceCorpsDeployed", country, corps); }
