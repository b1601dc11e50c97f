#include <QApplication>
#include "html/uPainter.h"
#include "service/manager/uDownloadManager.h"
#include "ui/controls/uPanelEx.h"
