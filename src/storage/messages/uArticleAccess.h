#pragma once
// What the message databases need of the mail client's message model (TArticle):
// an empty message to fill, its whole MIME text out and in, a .eml file read into
// it, and the header fields the tables keep beside the stored text. The mail
// client implements it; the central service object hands it to the database
// threads. Any thread; a message object itself is used by one thread at a time.
#include <QByteArray>
#include <QString>
#include <memory>

#include "foundation/uRecordTypes.h"

class TArticle;

// The fields of a message that email.db and newsgroups.db keep in columns of
// their own.
struct TArticleFields {
  QString MessageID;  // the Message-ID header as it stands, angle brackets included
  QString Subject;
  QString FromName;
  QString FromAddress;
  // The sender as one text: the name and the address in angle brackets.
  QString FromText;
  // The To list: each recipient as its name and its address in angle brackets,
  // joined by ", ".
  QString Recipients;
  QString UID;  // the server's id of the message; empty unless a check set it
  QString MsgViewerText;  // the text as the viewer shows it, for the text search
  TDateTime Date = 0;
  TDateTime IMAPInternalDate = 0;
  bool HasBody = false;
  bool HasTextMessageParts = false;
  bool HasAttachments = false;
};

class IArticleAccess {
 public:
  virtual std::shared_ptr<TArticle> NewArticle() = 0;
  // The whole message (headers and parts) as MIME text; empty when it has none.
  virtual QByteArray SaveAllToStream(const TArticle& aArticle) = 0;
  // Parses a whole MIME text into the message; false when it holds no message.
  virtual bool LoadFromStream(TArticle& aArticle, const QByteArray& aText) = 0;
  // Reads a .eml file, headers and body; false for a file it cannot read.
  virtual bool LoadFromFile(TArticle& aArticle, const QString& aFileName) = 0;
  virtual TArticleFields Fields(const TArticle& aArticle) = 0;

 protected:
  ~IArticleAccess() = default;
};

// Where a database thread finds the message model: it may come after the thread
// started (the mail client registers it), so the thread asks for each job. Null
// while there is none; work on messages then fails.
class IArticleAccessSource {
 public:
  virtual std::shared_ptr<IArticleAccess> ArticleAccess() = 0;

 protected:
  ~IArticleAccessSource() = default;
};
