#pragma once
// An article posted to a newsgroup from the news composer: the fetch child thread
// posts it (done only when the server answers 240), then it is filed in the local
// Sent folder: a saved draft moves there, a template stays and Sent gets a copy.
#include <memory>

#include "resources/elements/uNNTPResourceElement.h"

class TArticle;
class TArticleInfo;
class INewsDatabaseCalls;
class TDownloadManager;

class TNNTPPostResourceElement final : public TNNTPResourceElement, public INNTPPostResourceKind {
 public:
  TNNTPPostResourceElement(quint32 aID, TDownloadManager* aDownloadManagerObj);
  ~TNNTPPostResourceElement() override;

  bool IsNNTPPost() const override { return true; }
  qint32 ResourceType() const override { return 7; }
  // The local article the post was made from; 0 or less: none.
  qint32 ArticleID() const { return FArticleID; }
  qint32 SignatureID() const { return FSignatureID; }

  // Fills the article from the composer's record (as news: Newsgroups, the
  // References of a follow-up, X-Newsreader).
  [[nodiscard]] bool CopyFromInfo(const TArticleInfo& aArticleInfo);
  [[nodiscard]] bool CopyFromArticle(const TArticle* aArticle);
  // aArticle becomes a re-read copy of the task's article; aLength the bytes of its
  // whole MIME text (0 when nothing was copied).
  [[nodiscard]] bool CopyToArticle(TArticle& aArticle, qint64& aLength);
  // The article to post: plain RFC 5322 text.
  void CopyToArticle(QByteArray& aArticle) override;

  void ProcessElement() override;
  void OwnerSetCompleted() override;
  // The send progress in percent to the composer.
  void OwnerSendStatus(qint32 aStatus) override;
  QString GetInfoString() override;

 private:
  INewsDatabaseCalls* const FManager;
  std::unique_ptr<TArticle> FArticle;  // under RawDataStreamCS
  qint32 FArticleID = -1;
  qint32 FSignatureID = 0;
};
