/*
 * Stands in for the news database with maps in memory, and for the news tasks with elements that
 * record what they are handed. Groups maps a name to its ID, and that ID is the key to the group's
 * headers and date. Header batches pass through one store method, where a test can hook in or
 * force a failure; block answers can be held back until CommitOne. The store's mutex is not
 * recursive, so a method that calls another locking method does so before taking the lock itself.
 */
#include "NewsJobSupport.h"

#include <QDateTime>
#include <algorithm>

#include "foundation/uURI.h"

// The ID is the host's position in Servers plus one: the first host gets 1, and the same host
// later gets 1 again. Zero is thus left free to mean no server.
qint32 TNewsStoreDouble::NNTP_StoreServer(const TURI& aURI) {
  const std::lock_guard Guard(Lock);
  if (!Servers.contains(aURI.Host())) Servers.append(aURI.Host());
  return static_cast<qint32>(Servers.indexOf(aURI.Host())) + 1;
}

// The server ID is just checked to be positive; groups are shared by all servers. An unknown name
// gives 0 and is not added, unlike in AddGroup.
qint32 TNewsStoreDouble::NNTP_GetNewsgroupID(qint32 aServerID, const QString& aNewsgroup) {
  const std::lock_guard Guard(Lock);
  if (aServerID <= 0) return 0;
  const auto Group = Groups.find(aNewsgroup);
  return Group != Groups.end() ? Group->second : 0;
}

qint64 TNewsStoreDouble::NNTP_MaxArticleNumber(qint32 aNewsgroupID) {
  const std::lock_guard Guard(Lock);
  const auto Group = Headers.find(aNewsgroupID);
  // The map is sorted by article number, so its last key is the highest. A group without headers
  // gives 0.
  return Group == Headers.end() || Group->second.empty() ? 0 : Group->second.rbegin()->first;
}

bool TNewsStoreDouble::NNTP_DeleteArticles(qint32 aNewsgroupID, qint64 aArticleNumber) {
  const std::lock_guard Guard(Lock);
  Deletions.append(QStringLiteral("%1 below %2").arg(aNewsgroupID).arg(aArticleNumber));
  auto& Group = Headers[aNewsgroupID];
  // The given number itself stays: with articles 5, 7 and 9 and the limit 7, only 5 is erased.
  Group.erase(Group.begin(), Group.lower_bound(aArticleNumber));
  return true;
}

bool TNewsStoreDouble::NNTP_DeleteArticles(qint32 aNewsgroupID) {
  const std::lock_guard Guard(Lock);
  Deletions.append(QStringLiteral("%1 all").arg(aNewsgroupID));
  Headers[aNewsgroupID].clear();
  return true;
}

bool TNewsStoreDouble::NNTP_DeleteArticlesByDate(qint32 aNewsgroupID, TDateTime) {
  const std::lock_guard Guard(Lock);
  Deletions.append(QStringLiteral("%1 by date").arg(aNewsgroupID));
  return true;
}

// The call number and a copy of the hook are taken under the lock, which is then released while
// the hook runs. The hook can therefore block, or call the store's locking methods, without a
// deadlock.
bool TNewsStoreDouble::NNTP_StoreHeaders(qint32 aNewsgroupID, TNNTPHeaderInfoArray& aHeaders, qint32 aMin,
                                         qint32 aMax, qint64 aMaxArticle) {
  std::function<void(int)> Hook;
  int Call = 0;
  {
    const std::lock_guard Guard(Lock);
    Call = ++StoreCalls;
    Hook = OnStore;
  }
  if (Hook) Hook(Call);
  const std::lock_guard Guard(Lock);
  // With FailStoreFrom at 3, calls 1 and 2 store and call 3 onwards fails. A failed call leaves no
  // batch and no headers behind, but it is still counted in StoreCalls.
  if (FailStoreFrom > 0 && Call >= FailStoreFrom) return false;
  StoredBatches.emplace_back(aMin, aMax);
  auto& Group = Headers[aNewsgroupID];
  // Both ends are inclusive and cut to the array: -1 to 10 on 4 entries visits 0 to 3. Unused
  // entries and numbers up to aMaxArticle are skipped, and a number already stored is overwritten.
  for (qint32 I = qMax(0, aMin); I <= aMax && I < aHeaders.size(); ++I) {
    const TNNTPHeaderInfo& Entry = aHeaders[I];
    if (!Entry.Used || Entry.Number <= aMaxArticle) continue;
    Group[Entry.Number] = {Entry.Number, Entry.MessageID, Entry.Subject, Entry.From_name, Entry.From_address,
                           Entry.Date};
  }
  return true;
}

bool TNewsStoreDouble::NNTP_StoreHeaders(const QString&, const QString& aNewsgroup, TNNTPHeaderInfoArray& aHeaders,
                                         qint32 aMin, qint32 aMax, qint64 aMaxArticle) {
  return NNTP_StoreHeaders(AddGroup(aNewsgroup), aHeaders, aMin, aMax, aMaxArticle);
}

// The block is stored before the lock is taken, so storing may use the lock itself. With
// CommitLater the outcome is already settled here and just its answer waits, in the order the
// blocks came.
std::future<bool> TNewsStoreDouble::NNTP_StoreHeaderBlock(TNNTPHeaderBlock aBlock) {
  const bool Stored = StoreHeaderBlock(aBlock);
  std::promise<bool> Answer;
  std::future<bool> Result = Answer.get_future();
  const std::lock_guard Guard(Lock);
  if (!CommitLater) {
    Answer.set_value(Stored);
    return Result;
  }
  Committing.emplace_back(std::move(Answer), Stored);
  // Measured after the block has joined the queue, so the peak includes it.
  MostUncommitted = std::max(MostUncommitted, Committing.size());
  return Result;
}

// Answers with the result kept at store time, which may be false; the return value just says
// whether a block was waiting.
bool TNewsStoreDouble::CommitOne() {
  const std::lock_guard Guard(Lock);
  if (Committing.empty()) return false;
  Committing.front().first.set_value(Committing.front().second);
  Committing.pop_front();
  return true;
}

std::size_t TNewsStoreDouble::Uncommitted() {
  const std::lock_guard Guard(Lock);
  return Committing.size();
}

bool TNewsStoreDouble::NNTP_SetNewsgroupDate(qint32 aNewsgroupID, TDateTime aDate) {
  const std::lock_guard Guard(Lock);
  Dates[aNewsgroupID] = aDate;
  return true;
}

bool TNewsStoreDouble::NNTP_SetNewsgroupDate(const QString&, const QString& aNewsgroup, TDateTime aDate) {
  return NNTP_SetNewsgroupDate(AddGroup(aNewsgroup), aDate);
}

TNNTPConfig TNewsStoreDouble::NNTPConfig() {
  const std::lock_guard Guard(Lock);
  TNNTPConfig Config;
  Config.DelOldArticles = DelOldArticles;
  return Config;
}

qint32 TNewsStoreDouble::AddGroup(const QString& aNewsgroup) {
  const std::lock_guard Guard(Lock);
  const auto Group = Groups.find(aNewsgroup);
  if (Group != Groups.end()) return Group->second;
  // Works as a new ID because no method here removes a group; IDs start at 1, as 0 means not
  // found.
  const qint32 ID = static_cast<qint32>(Groups.size()) + 1;
  Groups[aNewsgroup] = ID;
  return ID;
}

void TNewsStoreDouble::AddStored(qint32 aNewsgroupID, qint64 aNumber) {
  const std::lock_guard Guard(Lock);
  Headers[aNewsgroupID][aNumber] = {aNumber, QStringLiteral("<stored-%1@test.invalid>").arg(aNumber), {}, {}, {}, 0};
}

std::vector<TNewsStoreDouble::TStoredHeader> TNewsStoreDouble::Stored(qint32 aNewsgroupID) {
  const std::lock_guard Guard(Lock);
  std::vector<TStoredHeader> Result;
  // Headers come out in ascending article number, whatever order they were stored in. Asking for
  // an unknown group adds an empty entry for it.
  for (const auto& [Number, Header] : Headers[aNewsgroupID]) Result.push_back(Header);
  return Result;
}

TDateTime TNewsStoreDouble::GroupDate(qint32 aNewsgroupID) {
  const std::lock_guard Guard(Lock);
  const auto Date = Dates.find(aNewsgroupID);
  return Date != Dates.end() ? Date->second : 0;
}

std::vector<std::pair<qint32, qint32>> TNewsStoreDouble::Batches() {
  const std::lock_guard Guard(Lock);
  return StoredBatches;
}

void TTestListElement::CopyFromNewsGroupsList(const TNewsgroupList& aSrcNewsGroupsList) {
  for (int I = 0; I < aSrcNewsGroupsList.Count(); ++I) {
    const TNewsgroupInfo* Group = aSrcNewsGroupsList[I];
    Groups.append(QStringLiteral("%1 %2 %3").arg(Group->Newsgroup()).arg(Group->High()).arg(Group->Low()));
  }
}

void TTestListElement::ProcessElement() {
  SetStatus(RES_STATUS_OK);
  HasContents = true;
}

void TTestHeadersElement::SendHeadersAvailable(qint32 aPosition) {
  // The hook runs before the lock is taken, so it may call Positions, which does not yet contain
  // this position.
  if (OnPosition) OnPosition(aPosition);
  const std::lock_guard Guard(FLock);
  FPositions.push_back(aPosition);
}

void TTestHeadersElement::ProcessElement() {
  SetStatus(RES_STATUS_OK);
  HasContents = true;
}

std::vector<qint32> TTestHeadersElement::Positions() {
  const std::lock_guard Guard(FLock);
  return FPositions;
}

void TTestArticleElement::ProcessElement() {
  // HasContents is set first because the status is derived from it: an empty article ends as a
  // processing error.
  HasContents = !Article.isEmpty();
  SetStatus(HasContents ? RES_STATUS_OK : RES_STATUS_PROCESSING_ERROR);
}

void TTestPostElement::OwnerSendStatus(qint32 aStatus) {
  const std::lock_guard Guard(FLock);
  FStatuses.push_back(aStatus);
}

void TTestPostElement::ProcessElement() {
  SetStatus(RES_STATUS_OK);
  HasContents = true;
}

std::vector<qint32> TTestPostElement::Statuses() {
  const std::lock_guard Guard(FLock);
  return FStatuses;
}

// The message ID is inserted as given, so the caller supplies its angle brackets. The empty line
// after Path ends the headers, and the body follows unchanged, with no line end added.
QByteArray TestArticle(const QByteArray& aNewsgroup, const QByteArray& aMessageID, const QByteArray& aSubject,
                       const QByteArray& aBody) {
  // Dated now: a server refuses articles older than its cut-off.
  const QByteArray Date = QDateTime::currentDateTimeUtc().toString(Qt::RFC2822Date).toLatin1();
  return "From: A. Writer <writer@test.invalid>\r\nNewsgroups: " + aNewsgroup + "\r\nSubject: " + aSubject +
         "\r\nMessage-ID: " + aMessageID + "\r\nDate: " + Date + "\r\nPath: test.invalid!not-for-mail\r\n\r\n" +
         aBody;
}
