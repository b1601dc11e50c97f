#pragma once
// What the service object needs of the mail client's message model (TArticle) to
// file the messages a POP3 check retrieved: a message read from the MIME text the
// server sent, an empty one for the database to fill, and the MIME text of a
// message, to tell a stored copy from a message that only looks like it. The mail
// client registers it with the service object; until then a check stores nothing.
// Any thread.
#include <QByteArray>
#include <QString>
#include <memory>

class TArticle;

class IMessageModel {
 public:
  virtual std::shared_ptr<TArticle> NewArticle() = 0;
  // The message of that whole MIME text with the server's unique id (none when
  // aUID is empty); null for bytes that hold no message.
  virtual std::shared_ptr<TArticle> ArticleFromText(const QByteArray& aText, const QString& aUID) = 0;
  virtual QByteArray ArticleText(const TArticle& aArticle) = 0;

 protected:
  ~IMessageModel() = default;
};
