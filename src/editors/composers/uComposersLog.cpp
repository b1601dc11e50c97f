/*
 * Defines the logging category that the composers' warnings go to.
 */
#include "editors/composers/uComposersLog.h"

Q_LOGGING_CATEGORY(lcComposers, "quill.composers")
