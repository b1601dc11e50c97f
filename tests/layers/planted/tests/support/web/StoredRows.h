#pragma once
#include "service/manager/uDownloadManager.h"
