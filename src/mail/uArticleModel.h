#pragma once
// The message model as the databases and the central service object reach it: new
// articles, their text out and in, .eml files and the fields the tables keep. The
// mail client registers one instance; it holds no state of its own, so any thread
// may call it (each article is still used by one thread at a time).
#include "service/manager/uMessageModelLink.h"
#include "storage/messages/uArticleAccess.h"

class TArticleModel : public IArticleAccess, public IMessageModel {
 public:
  std::shared_ptr<TArticle> NewArticle() override;
  // The stored text: with full-stop transparency and the closing full-stop line.
  QByteArray SaveAllToStream(const TArticle& aArticle) override;
  bool LoadFromStream(TArticle& aArticle, const QByteArray& aText) override;
  // A .eml file is plain RFC 5322 text.
  bool LoadFromFile(TArticle& aArticle, const QString& aFileName) override;
  TArticleFields Fields(const TArticle& aArticle) override;

  // A message as a server sent it: plain RFC 5322 text.
  std::shared_ptr<TArticle> ArticleFromText(const QByteArray& aText, const QString& aUID) override;
  QByteArray ArticleText(const TArticle& aArticle) override;
};
