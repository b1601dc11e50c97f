#pragma once
// The central service object's settings (its base), for the areas that hold the
// object without its class.
#include "service/settings/uDMSettings.h"

class TDownloadManager;

// nullptr for a null manager.
TDMSettings* ManagerSettings(TDownloadManager* aManager);
