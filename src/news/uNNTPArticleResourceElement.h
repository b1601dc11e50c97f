#pragma once
// One article of a newsgroup, by message id or by number: fetched by a fetch
// child thread (or found stored already), stored in newsgroups.db marked read,
// and handed to the news tab.
#include <memory>

#include "resources/elements/uNNTPResourceElement.h"

class TArticle;
class INewsDatabaseCalls;
class TDownloadManager;

class TNNTPArticleResourceElement final : public TNNTPResourceElement, public INNTPArticleResourceKind {
 public:
  TNNTPArticleResourceElement(quint32 aID, TDownloadManager* aDownloadManagerObj);
  ~TNNTPArticleResourceElement() override;

  bool IsNNTPArticle() const override { return true; }
  qint32 ResourceType() const override { return 6; }
  QString GetMessageID() const override { return MessageID(); }
  qint64 GetMessageNumber() const override { return MessageNumber(); }
  // Store the article when it is processed (true at creation).
  bool MustStore() const { return FMustStore; }
  void SetMustStore(bool aValue) { FMustStore = aValue; }

  // The article as the server sent it (plain RFC 5322 text).
  void CopyFromArticle(const QByteArray& aArticle) override;
  // The task's article becomes a re-read copy of aArticle; nothing while stopping.
  [[nodiscard]] bool CopyFromArticle(const TArticle* aArticle);
  // aArticle becomes a re-read copy of the task's article.
  [[nodiscard]] bool CopyToArticle(TArticle& aArticle);
  bool CopyToPanel(INNTPPanel* aPanel) override;

  void ProcessElement() override;
  void OwnerSetCompleted() override;
  QString GetInfoString() override;

 private:
  INewsDatabaseCalls* const FManager;
  std::unique_ptr<TArticle> FArticle;  // under RawDataStreamCS
  bool FMustStore = true;
};
