#include "ui/controls/uPanelEx.h"
#include "service/manager/uDownloadManager.h"
