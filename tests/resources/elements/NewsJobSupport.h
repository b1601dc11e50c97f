#pragma once
// What the news job tests (and the news benchmark) run the fetch child thread
// with: the news database as a double that keeps its rows in memory, and the news
// reader's four kinds as far as the fetch needs them, built on the real base and
// keeping articles as their MIME text.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <vector>

#include "resources/elements/uFetchNewsStore.h"
#include "resources/elements/uNNTPResourceElement.h"

class TNewsStoreDouble final : public IFetchNewsStore {
 public:
  struct TStoredHeader {
    qint64 Number = 0;
    QString MessageID;
    QString Subject;
    QString FromName;
    QString FromAddress;
    TDateTime Date = 0;
  };

  qint32 NNTP_StoreServer(const TURI& aURI) override;
  qint32 NNTP_GetNewsgroupID(qint32 aServerID, const QString& aNewsgroup) override;
  qint64 NNTP_MaxArticleNumber(qint32 aNewsgroupID) override;
  bool NNTP_DeleteArticles(qint32 aNewsgroupID, qint64 aArticleNumber) override;
  bool NNTP_DeleteArticles(qint32 aNewsgroupID) override;
  bool NNTP_DeleteArticlesByDate(qint32 aNewsgroupID, TDateTime aDate) override;
  bool NNTP_StoreHeaders(qint32 aNewsgroupID, TNNTPHeaderInfoArray& aHeaders, qint32 aMin, qint32 aMax,
                         qint64 aMaxArticle) override;
  bool NNTP_StoreHeaders(const QString& aServer, const QString& aNewsgroup, TNNTPHeaderInfoArray& aHeaders,
                         qint32 aMin, qint32 aMax, qint64 aMaxArticle) override;
  // Stores the block at once; with CommitLater its answer waits for CommitOne.
  std::future<bool> NNTP_StoreHeaderBlock(TNNTPHeaderBlock aBlock) override;
  bool NNTP_SetNewsgroupDate(qint32 aNewsgroupID, TDateTime aDate) override;
  bool NNTP_SetNewsgroupDate(const QString& aServer, const QString& aNewsgroup, TDateTime aDate) override;
  TNNTPConfig NNTPConfig() override;

  // The group's row (made on first use); the server is any.
  qint32 AddGroup(const QString& aNewsgroup);
  // Headers of the group as if stored before.
  void AddStored(qint32 aNewsgroupID, qint64 aNumber);
  std::vector<TStoredHeader> Stored(qint32 aNewsgroupID);
  TDateTime GroupDate(qint32 aNewsgroupID);
  // Each batch stored: its first and last array index and the lowest number kept.
  std::vector<std::pair<qint32, qint32>> Batches();
  // Answers the oldest block still waiting for its commit; false when none waits.
  bool CommitOne();
  std::size_t Uncommitted();

  // Every field below is guarded by Lock.
  std::mutex Lock;
  int DelOldArticles = 0;
  // A batch store fails from this call on (0: never).
  int FailStoreFrom = 0;
  // Run on the fetch thread at each store, before it is answered.
  std::function<void(int aCall)> OnStore;
  QStringList Servers;
  std::map<QString, qint32> Groups;
  std::map<qint32, std::map<qint64, TStoredHeader>> Headers;
  std::map<qint32, TDateTime> Dates;
  std::vector<std::pair<qint32, qint32>> StoredBatches;
  QStringList Deletions;
  int StoreCalls = 0;
  // Blocks are answered as committed only by CommitOne, in turn.
  bool CommitLater = false;
  std::deque<std::pair<std::promise<bool>, bool>> Committing;
  // The most blocks that waited for their commit at once.
  std::size_t MostUncommitted = 0;
};

// The group-list task: the groups it was handed.
class TTestListElement final : public TNNTPResourceElement, public INNTPListResourceKind {
 public:
  TTestListElement(quint32 aID) : TNNTPResourceElement(aID, nullptr) {}
  bool IsNNTPList() const override { return true; }
  qint32 ResourceType() const override { return 4; }
  TDateTime ListDate() const override { return Date; }
  void SetListDate(TDateTime aValue) override { Date = aValue; }
  void CopyFromNewsGroupsList(const TNewsgroupList& aSrcNewsGroupsList) override;
  void ProcessElement() override;
  // "name high low" of each group handed over, in order.
  QStringList Groups;
  TDateTime Date = 0;
};

// The headers task: the positions it was told, in order.
class TTestHeadersElement final : public TNNTPResourceElement, public INNTPHeadersResourceKind {
 public:
  TTestHeadersElement(quint32 aID) : TNNTPResourceElement(aID, nullptr) {}
  bool IsNNTPHeaders() const override { return true; }
  qint32 ResourceType() const override { return 5; }
  bool MustRefresh() const override { return Refresh; }
  void SetMustRefresh(bool aValue) override { Refresh = aValue; }
  void SendHeadersAvailable(qint32 aPosition) override;
  void ProcessElement() override;
  std::vector<qint32> Positions();
  // Run on the fetch thread at each position, before it is kept.
  std::function<void(qint32 aPosition)> OnPosition;
  bool Refresh = false;

 private:
  std::mutex FLock;  // guards FPositions
  std::vector<qint32> FPositions;
};

class TTestArticleElement final : public TNNTPResourceElement, public INNTPArticleResourceKind {
 public:
  TTestArticleElement(quint32 aID) : TNNTPResourceElement(aID, nullptr) {}
  bool IsNNTPArticle() const override { return true; }
  qint32 ResourceType() const override { return 6; }
  QString GetMessageID() const override { return MessageID(); }
  qint64 GetMessageNumber() const override { return MessageNumber(); }
  void CopyFromArticle(const QByteArray& aArticle) override { Article = aArticle; }
  void ProcessElement() override;
  QByteArray Article;  // written on the fetch thread before the element completes
};

class TTestPostElement final : public TNNTPResourceElement, public INNTPPostResourceKind {
 public:
  TTestPostElement(quint32 aID) : TNNTPResourceElement(aID, nullptr) {}
  bool IsNNTPPost() const override { return true; }
  qint32 ResourceType() const override { return 7; }
  void CopyToArticle(QByteArray& aArticle) override { aArticle = Article; }
  void OwnerSendStatus(qint32 aStatus) override;
  void ProcessElement() override;
  std::vector<qint32> Statuses();
  QByteArray Article;

 private:
  std::mutex FLock;  // guards FStatuses
  std::vector<qint32> FStatuses;
};

// A news article of the tests, dated now: header and body with CR LF line ends.
QByteArray TestArticle(const QByteArray& aNewsgroup, const QByteArray& aMessageID, const QByteArray& aSubject,
                       const QByteArray& aBody = "A body line.\r\n");
