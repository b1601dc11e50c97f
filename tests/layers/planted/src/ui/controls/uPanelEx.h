#pragma once
#include <QWidget>
#include "platform/vcl/Controls.h"
#include "ui/uDraw.h"
#include "service/manager/uDownloadManager.h"
