/*
 * Defines the category object the header declares, filterable as quill.irc.
 */
#include "irc/uIRCLog.h"

Q_LOGGING_CATEGORY(lcIrc, "quill.irc")
