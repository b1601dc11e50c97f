/*
 * Defines the tab system's logging category, switched by the name quill.ui.tabs.
 */
#include "ui/tabs/uTabsLog.h"

Q_LOGGING_CATEGORY(lcTabs, "quill.ui.tabs")
