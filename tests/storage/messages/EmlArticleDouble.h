#pragma once
// A stand-in for the mail client's message model: a message is its MIME text kept
// as bytes, and the header fields are read from it with the network layer's GMime
// readers, so real .eml files can be imported, stored and exported byte for byte.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "storage/messages/uArticleAccess.h"

// The message object of the tests.
class TArticle {
 public:
  QByteArray Text;
  QString UID;
  TDateTime IMAPInternalDate = 0;
};

class TEmlArticleModel : public IArticleAccess {
 public:
  std::shared_ptr<TArticle> NewArticle() override;
  QByteArray SaveAllToStream(const TArticle& aArticle) override;
  bool LoadFromStream(TArticle& aArticle, const QByteArray& aText) override;
  bool LoadFromFile(TArticle& aArticle, const QString& aFileName) override;
  TArticleFields Fields(const TArticle& aArticle) override;

  // A message of that text; null for bytes that hold no message.
  std::shared_ptr<TArticle> FromText(const QByteArray& aText, const QString& aUID = {});
  // How many files LoadFromFile was asked to read.
  std::atomic<int> FilesRead{0};
  // Runs (on the reading thread) before each file is read, when set before a job.
  std::function<void()> BeforeFileRead;
};

// A source that always gives the same model.
class TEmlArticleSource : public IArticleAccessSource {
 public:
  std::shared_ptr<IArticleAccess> ArticleAccess() override { return Model; }
  std::shared_ptr<TEmlArticleModel> Model = std::make_shared<TEmlArticleModel>();
};

// A small message: headers and a text body, lines ended by CR LF.
QByteArray MakeEml(const QString& aSubject, const QString& aFrom, const QString& aDate, const QString& aBody,
                   const QString& aTo = QStringLiteral("Ann Reader <ann@example.test>"));
