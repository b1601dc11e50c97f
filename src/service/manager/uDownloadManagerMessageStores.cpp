// The message databases as the fetch threads' news and mail jobs see them, and the
// message model the mail checks store through, and the contact model of contacts.db.
#include "service/manager/uDownloadManager.h"
#include "service/manager/uMessageModelLink.h"

IFetchNewsStore* TDownloadManager::NewsStore() { return &FFetchMessageStores; }

IFetchMailStore* TDownloadManager::MailStore() { return &FFetchMessageStores; }

void TDownloadManager::SetMessageModel(std::shared_ptr<IMessageModel> aModel) {
  const std::lock_guard Guard(FMessageModelLock);
  FMessageModel = std::move(aModel);
}

std::shared_ptr<IMessageModel> TDownloadManager::MessageModel() {
  const std::lock_guard Guard(FMessageModelLock);
  return FMessageModel;
}

std::shared_ptr<IArticleAccess> TDownloadManager::ArticleAccess() {
  return std::dynamic_pointer_cast<IArticleAccess>(MessageModel());
}

void TDownloadManager::SetContactModel(std::shared_ptr<IContactModel> aModel) {
  const std::lock_guard Guard(FContactModelLock);
  FContactModel = std::move(aModel);
}

std::shared_ptr<IContactModel> TDownloadManager::ContactModel() {
  const std::lock_guard Guard(FContactModelLock);
  return FContactModel;
}
