// The message databases as the fetch threads' news and mail jobs see them: the
// service object's database functions behind the narrow interfaces of the
// resource layer.
#include "service/manager/uDownloadManager.h"

IFetchNewsStore* TDownloadManager::NewsStore() { return nullptr; }

IFetchMailStore* TDownloadManager::MailStore() { return nullptr; }
