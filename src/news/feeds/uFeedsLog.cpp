/*
 * Defines the logging category lcFeeds under the name quill.feeds.
 */
#include "news/feeds/uFeedsLog.h"

Q_LOGGING_CATEGORY(lcFeeds, "quill.feeds")
