#include "news/uNewsLog.h"

Q_LOGGING_CATEGORY(lcNews, "quill.news")
