#include "service/manager/uDownloadManager.h"
