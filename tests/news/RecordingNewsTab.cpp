/*
 * Plays a news tab for code under test: it keeps what it is handed in plain fields and answers
 * questions from fields a test has filled. Methods that store results or copy pending data take
 * Lock, as they can be called from worker threads. The address, log-in and selection are read
 * without it and count reads off the main thread instead.
 */
#include "RecordingNewsTab.h"

#include "mail/uArticle.h"

void TRecordingNewsTab::SetResponseText(const QString& aResponseText) {
  const std::lock_guard Guard(Lock);
  ResponseText = aResponseText;
}

bool TRecordingNewsTab::SetNewsGroupList(const TNewsgroupList& aValue, const QString&) {
  const std::lock_guard Guard(Lock);
  // A new list replaces the old one, and only the names are kept.
  Groups.clear();
  for (int I = 0; I < aValue.Count(); ++I) Groups.append(aValue[I]->Newsgroup());
  return true;
}

bool TRecordingNewsTab::SetHeaderArray(const QString& aHost, const QString& aNewsgroup, qint32 aFolderID,
                                       const TNNTPHeaderInfoArray& aHeaders) {
  const std::lock_guard Guard(Lock);
  HeadersHost = aHost;
  HeadersGroup = aNewsgroup;
  HeadersFolder = aFolderID;
  // Holds the size of the latest batch, not a sum: batches of 500 and 200 leave 200 here and 2 in
  // HeaderCalls.
  HeaderCount = static_cast<int>(aHeaders.size());
  ++HeaderCalls;
  return true;
}

bool TRecordingNewsTab::SetArticle(const TArticle& aArticle, const QString& aMessageID) {
  const std::lock_guard Guard(Lock);
  ArticleSubject = aArticle.Subject();
  ArticleMessageID = aMessageID;
  return true;
}

QString TRecordingNewsTab::URI() {
  // A read from the wrong thread is counted but still answered, so the caller runs on and the test
  // can judge the count later.
  if (!win::IsMainThread()) ++OffMainThreadReads;
  return Address;
}

void TRecordingNewsTab::GetServerLogin(QString& aUsername, QString& aPassword) {
  if (!win::IsMainThread()) ++OffMainThreadReads;
  aUsername = Username;
  aPassword = Password;
}

void TRecordingNewsTab::GetSelectedArticles(TIntegerDynArray& aSelection) {
  if (!win::IsMainThread()) ++OffMainThreadReads;
  aSelection = Selection;
}

void TRecordingNewsTab::SetSubscriptionArray(const TNNTPSubscriptionInfoArray& aValue) {
  const std::lock_guard Guard(Lock);
  Subscriptions = aValue;
}

void TRecordingNewsTab::SetLocalFoldersArray(const TNNTPLocalFolderInfoArray& aValue) {
  const std::lock_guard Guard(Lock);
  Folders = aValue;
}

bool TRecordingNewsTab::SetLocalArticle(const TArticle& aArticle, qint32 aArticleID, qint32, qint32 aFlags,
                                        const QString& aURI) {
  const std::lock_guard Guard(Lock);
  // Shares this field with SetArticle, so the later of the two calls wins.
  ArticleSubject = aArticle.Subject();
  LocalArticleID = aArticleID;
  LocalArticleFlags = aFlags;
  LocalArticleURI = aURI;
  return true;
}

bool TRecordingNewsTab::CopyUpdateServerInfo(qint32 aServerID, TUpdateServerInfo& aInfo) {
  const std::lock_guard Guard(Lock);
  // Without a match aInfo stays untouched. A match does not clear the entry, so asking again gives
  // it again.
  if (PendingServer.ServerID != aServerID) return false;
  aInfo = PendingServer;
  return true;
}

bool TRecordingNewsTab::GetAddFolderInfo(TAddFolderInfo& aInfo) {
  const std::lock_guard Guard(Lock);
  // An empty folder name means that nothing is waiting to be added.
  if (PendingAdd.FolderName.isEmpty()) return false;
  aInfo = PendingAdd;
  return true;
}

bool TRecordingNewsTab::GetRenameFolderInfo(qint32 aFolderID, TRenameFolderInfo& aInfo) {
  const std::lock_guard Guard(Lock);
  if (PendingRename.FolderID != aFolderID) return false;
  aInfo = PendingRename;
  return true;
}

bool TRecordingNewsTab::CopyToSignatureInfoArray(TSignatureInfoArray& aValue) {
  const std::lock_guard Guard(Lock);
  aValue = Signatures;
  return true;
}

bool TRecordingNewsTab::CopyFromSignatureInfoArray(const TSignatureInfoArray& aValue) {
  const std::lock_guard Guard(Lock);
  // What is written back here is what the next CopyToSignatureInfoArray hands out.
  Signatures = aValue;
  return true;
}

bool TRecordingNewsTab::CopyToArticlesFlagsCfgArray(TArticlesFlagsCfgArray& aValue) {
  const std::lock_guard Guard(Lock);
  aValue = Rules;
  return true;
}

bool TRecordingNewsTab::CopyFromArticlesFlagsCfgArray(const TArticlesFlagsCfgArray& aValue) {
  const std::lock_guard Guard(Lock);
  Rules = aValue;
  return true;
}
