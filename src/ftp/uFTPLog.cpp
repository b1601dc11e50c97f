/*
 * Defines the "quill.ftp" logging category that the header declares as lcFtp.
 */
#include "ftp/uFTPLog.h"

Q_LOGGING_CATEGORY(lcFtp, "quill.ftp")
