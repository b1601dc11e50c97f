#pragma once
// The one in-memory form of an Internet message: an e-mail message, a news
// article, a message being sent, viewed or exported. It is the MIME message with
// the chosen signature and the IMAP internal date added, a few read-only text
// views, the conversion from and to the composers' record (TArticleInfo) and the
// stored form, one zlib stream of the whole MIME text. It holds no lock: one
// thread uses an article at a time.
#include <QByteArray>
#include <QString>

#include "foundation/uArticleInfo.h"
#include "foundation/uHtmlTextConverter.h"
#include "foundation/uRecordTypes.h"
#include "platform/mime/MimeMessage.h"

class TArticleInfo;

// The header value that marks what wrote a news article.
inline constexpr char kNewsreaderHeader[] = "X-Newsreader";
inline constexpr char kNewsreaderName[] = "Quillmere";

class TArticle : public IArticleInfo {
 public:
  TArticle() = default;
  TArticle(const TArticle&) = delete;
  TArticle& operator=(const TArticle&) = delete;
  ~TArticle() override = default;

  // The MIME message itself.
  const mime::TMimeMessage& Message() const { return FMessage; }
  // The message to change: that makes it one the program writes, so the text as it
  // arrived is given up and the writer makes the new one.
  mime::TMimeMessage& EditMessage() {
    FSource.clear();
    FUnreadable = false;
    return FMessage;
  }
  // The text arrived but is no message the reader can take apart (a header block
  // beyond the bound): it is kept as it came and shown as plain text under a note.
  bool Unreadable() const { return FUnreadable; }
  // The message's date in local time; 0 when it has none.
  TDateTime Date() const;
  void SetDate(TDateTime aValue);
  // The server's unique id of the message (IMAP UID or POP3 UIDL); not in the text.
  QString UID;

  qint32 SignatureID() const { return FSignatureID; }
  void SetSignatureID(qint32 aValue) { FSignatureID = aValue; }
  TDateTime IMAPInternalDate() const { return FIMAPInternalDate; }
  void SetIMAPInternalDate(TDateTime aValue) { FIMAPInternalDate = aValue; }

  // Empties the message and both added fields.
  void Clear();

  // Builds headers and parts from the record; the article is expected to be empty.
  // Every message gets a Message-ID (an edited draft keeps its own) and a reply
  // its In-Reply-To and References. News (aAddNewsreaderHeader) takes Newsgroups
  // and the X-Newsreader header; mail takes the recipients, each into the header
  // of its kind.
  [[nodiscard]] bool CopyFromInfo(const TArticleInfo& aArticleInfo, bool aAddNewsreaderHeader);
  // Fills the record from the message: header values, texts, the To, Cc and Bcc
  // recipients (each with its kind) and, when asked, the attachments (parts with a
  // Content-ID go to the related parts).
  [[nodiscard]] bool CopyToInfo(TArticleInfo& aArticleInfo, bool aCopyAttachments) const;
  // This article becomes a re-read copy of the other's text, with its two fields.
  [[nodiscard]] bool CopyFromArticle(const TArticle* aArticle);

  // The transmission text: the plain text below with lines that begin with a full
  // stop doubled and a final line of one full stop. The stored form holds exactly this.
  QByteArray SaveAllToStream() const;
  // Reads a transmission text (the message is cleared first); the full-stop line
  // or the end closes it. An empty text is an empty message.
  [[nodiscard]] bool LoadFromStream(const QByteArray& aText);
  // Plain RFC 5322 text, as a .eml file holds it: a message that was read is the
  // very bytes read (a signature over them still verifies); one the program made
  // is written with CR LF lines, Bcc kept.
  QByteArray SaveToPlainText() const;
  // Reads a message and keeps its bytes. Every non-empty text loads: one that is
  // no readable message becomes Unreadable().
  [[nodiscard]] bool LoadFromPlainText(const QByteArray& aText);
  // Reads a .eml file.
  [[nodiscard]] bool LoadFromFile(const QString& aFileName);

  // The stored form: one zlib stream (default level, 15 window bits) of
  // SaveAllToStream's text appended to aDstStream.
  [[nodiscard]] bool SaveToCompressedStream(QByteArray& aDstStream) const;
  // Inflates and reads a stored form; on an inflation failure the article stays as
  // it was. An empty source is an empty message.
  [[nodiscard]] bool LoadFromCompressedStream(const QByteArray& aSrcStream);
  // Writes aPath + a name made of subject, sender and date + ".eml" (the next free
  // " (n)" when taken), as plain RFC 5322 text.
  [[nodiscard]] bool ExportToPath(const QString& aPath) const;

  // The text views.
  QString SimpleContentType() const;
  QString RawText() const;
  QString RawHTML() const;
  QString MsgViewerText() const;
  QString FullText() const;
  QString EditorHTML() const;
  static QString HtmlToText(const QString& aHTML);

  // IArticleInfo
  QString SenderText() const override;
  QString ToAddressesText() const override;
  QString Subject() const override { return FMessage.Subject; }
  bool HasBody() const override;
  bool HasTextMessageParts() const override;
  bool HasAttachments() const override;

 private:
  // The first HTML text part and the first other text part, skipping multipart
  // containers; -1 for none. False when the message has no parts.
  bool FindTextParts(int& aHTMLPart, int& aPlainPart) const;
  // Message-ID, References and In-Reply-To as the record's editor action asks.
  void SetThreadHeaders(const TArticleInfo& aArticleInfo);

  mime::TMimeMessage FMessage;
  // The text as it arrived; empty for a message the program writes.
  QByteArray FSource;
  bool FUnreadable = false;
  qint32 FSignatureID = 0;
  TDateTime FIMAPInternalDate = 0;
};

// A new "<random@domain>" message id, the domain taken from the sender's address.
QString NewMessageID(const QString& aFromAddress);
// A mailbox as display text: "Name <address>", or the address alone.
QString MailboxText(const mime::TMimeAddress& aAddress);
// Addresses as one text, joined by ", ".
QString AddressListText(const QList<mime::TMimeAddress>& aAddresses);
// Reads an address list from one text ("A <a@b>, c@d").
QList<mime::TMimeAddress> ParseAddressListText(const QString& aText);
