#include "foundation/uColors.h"
#include "service/manager/uDownloadManager.h"
