/*
 * Treats a message as its raw bytes and works out the header fields anew on each call to Fields.
 * Loading checks that the bytes can be read as mail and then keeps them unchanged, so saving
 * returns exactly what was loaded. Fields combines two sources: the facts the network layer reads,
 * and the raw header lines that SplitMessage and FieldValue pick out.
 */
#include "storage/messages/EmlArticleDouble.h"

#include <QFile>
#include <QList>

#include "foundation/uDateTime.h"
#include "platform/net/MailHeaders.h"

namespace {

// The header block and the body of a message; false without a blank line.
bool SplitMessage(const QByteArray& aText, QByteArray& aHeader, QByteArray& aBody) {
  qsizetype End = aText.indexOf("\r\n\r\n");
  qsizetype Skip = 4;
  const qsizetype Lf = aText.indexOf("\n\n");
  // The earlier blank line wins, whichever line ending it has. In "a: b\n\nx\r\n\r\n" the LF pair
  // is at 4 and the CR LF pair at 7, so the header is "a: b". With neither present, End becomes
  // -1.
  if (End < 0 || (Lf >= 0 && Lf < End)) {
    End = Lf;
    Skip = 2;
  }
  if (End < 0) return false;
  aHeader = aText.left(End);
  aBody = aText.mid(End + Skip);
  return true;
}

// The unfolded value of the first field of that name.
QByteArray FieldValue(const QByteArray& aHeader, const QByteArray& aName) {
  const QList<QByteArray> Lines = aHeader.split('\n');
  for (qsizetype I = 0; I < Lines.size(); ++I) {
    const QByteArray Line = Lines[I].trimmed();
    const qsizetype Colon = Lines[I].indexOf(':');
    if (Colon <= 0 || Lines[I].at(0) == ' ' || Lines[I].at(0) == '\t') continue;
    // Only the line's name is lowered, so aName must be given in lower case.
    if (Lines[I].left(Colon).trimmed().toLower() != aName) continue;
    QByteArray Value = Lines[I].mid(Colon + 1).trimmed();
    // Lines that start with a blank or tab continue the value, joined by one space: "Subject:
    // a\r\n b" gives "a b".
    while (I + 1 < Lines.size() && !Lines[I + 1].isEmpty() && (Lines[I + 1].at(0) == ' ' || Lines[I + 1].at(0) == '\t'))
      Value += ' ' + Lines[++I].trimmed();
    return Value;
  }
  return {};
}

}  // namespace

std::shared_ptr<TArticle> TEmlArticleModel::NewArticle() { return std::make_shared<TArticle>(); }

QByteArray TEmlArticleModel::SaveAllToStream(const TArticle& aArticle) { return aArticle.Text; }

bool TEmlArticleModel::LoadFromStream(TArticle& aArticle, const QByteArray& aText) {
  net::TMailFacts Facts;
  if (!net::ReadMailFacts(aText, Facts)) return false;
  aArticle.Text = aText;
  return true;
}

bool TEmlArticleModel::LoadFromFile(TArticle& aArticle, const QString& aFileName) {
  ++FilesRead;
  // The hook runs before the file is opened, so a change it makes to the file is still seen; the
  // count includes files that fail to open.
  if (BeforeFileRead) BeforeFileRead();
  QFile File(aFileName);
  if (!File.open(QIODevice::ReadOnly)) return false;
  return LoadFromStream(aArticle, File.readAll());
}

TArticleFields TEmlArticleModel::Fields(const TArticle& aArticle) {
  TArticleFields Fields;
  net::TMailFacts Facts;
  static_cast<void>(net::ReadMailFacts(aArticle.Text, Facts));
  QByteArray Header;
  QByteArray Body;
  // Without a blank line both parts stay empty, and the fields taken from them come out empty too.
  static_cast<void>(SplitMessage(aArticle.Text, Header, Body));
  Fields.MessageID = QString::fromUtf8(FieldValue(Header, "message-id"));
  Fields.Subject = Facts.Subject;
  static_cast<void>(net::ParseMailbox(FieldValue(Header, "from"), Fields.FromName, Fields.FromAddress));
  Fields.FromText = Facts.SenderText;
  Fields.Recipients = Facts.ToAddresses;
  Fields.UID = aArticle.UID;
  Fields.MsgViewerText = QString::fromUtf8(Body);
  const QDateTime Date = net::ParseMailDate(FieldValue(Header, "date"));
  // Kept in UTC, so that the tests read the same text on every machine.
  Fields.Date = Date.isValid() ? UTCDateTimeFromQDateTime(Date) : 0;
  Fields.IMAPInternalDate = aArticle.IMAPInternalDate;
  Fields.HasBody = Facts.HasBody;
  Fields.HasTextMessageParts = Facts.HasTextParts;
  Fields.HasAttachments = Facts.HasAttachments;
  return Fields;
}

std::shared_ptr<TArticle> TEmlArticleModel::FromText(const QByteArray& aText, const QString& aUID) {
  auto Article = NewArticle();
  // The text is checked before the UID is set; a refused text drops the new article and gives
  // null.
  if (!LoadFromStream(*Article, aText)) return nullptr;
  Article->UID = aUID;
  return Article;
}

QByteArray MakeEml(const QString& aSubject, const QString& aFrom, const QString& aDate, const QString& aBody,
                   const QString& aTo) {
  return (QStringLiteral("From: ") + aFrom + QStringLiteral("\r\nTo: ") + aTo + QStringLiteral("\r\nSubject: ") +
          aSubject + QStringLiteral("\r\nDate: ") + aDate +
          QStringLiteral("\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n") + aBody +
          QStringLiteral("\r\n"))
      .toUtf8();
}
