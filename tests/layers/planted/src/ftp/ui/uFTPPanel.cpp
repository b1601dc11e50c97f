#include "ui/pages/uTabContentsPanel.h"
#include "app/uMainDataModule.h"
