#pragma once
// The record of one mail or news message while a composer edits it: header values,
// the plain and HTML body, recipients, attachments and related parts, the chosen
// signature, why the composer was opened, the target newsgroup address and the
// file it is saved under. The message model builds the MIME message from it and
// fills it from a stored message. It holds no lock: its composer serialises every
// access under the composer's own lock.
#include <QByteArray>
#include <QString>
#include <memory>

#include "foundation/uFastList.h"
#include "foundation/uRecordTypes.h"

class QIODevice;
class TURI;

// Why the composer was opened.
enum : qint32 {
  kEditorActionNone = 0,
  kEditorActionNew = 1,
  kEditorActionEdit = 2,
  // A reply, or a follow-up for news: the References header is built from the
  // record's References and MessageID.
  kEditorActionReply = 3,
  kEditorActionForward = 4,
};

// Which header a recipient belongs to. Cc addresses go into the header, Bcc
// addresses only into the envelope and the stored copy, so that neither is lost
// between the composer and the message.
enum class TRecipientKind : char { rkTo = 1, rkCC = 2, rkBCC = 3 };

// One recipient of the message's one recipient list.
class TRecipientItem {
 public:
  const QString& Name() const { return FName; }
  void SetName(const QString& aValue) { FName = aValue; }
  const QString& Address() const { return FAddress; }
  void SetAddress(const QString& aValue) { FAddress = aValue; }
  TRecipientKind Kind() const { return FKind; }
  void SetKind(TRecipientKind aValue) { FKind = aValue; }

 private:
  QString FName;
  QString FAddress;
  TRecipientKind FKind = TRecipientKind::rkTo;
};

// One attachment with its bytes in memory.
class TAttachmentItem {
 public:
  const QByteArray& DataStream() const { return FDataStream; }
  const QString& FileName() const { return FFileName; }
  // Stores the name and recomputes Description from its extension.
  void SetFileName(const QString& aValue);
  // The type name of the file extension ("PDF document"); empty without extension.
  const QString& Description() const { return FDescription; }
  const QString& ContentType() const { return FContentType; }
  void SetContentType(const QString& aValue) { FContentType = aValue; }
  // The text from the last dot of FileName, dot included, when no folder or drive
  // separator follows that dot; empty otherwise.
  QString FileExtension() const;

  // The whole file replaces the data and FileName becomes the path's file-name
  // part; false, with nothing changed, for a file that cannot be read.
  [[nodiscard]] bool LoadFromFile(const QString& aFilePath);
  // The stream's whole content, from its start, replaces the data; the stream is
  // left at its start. FileName is not touched. False for a missing stream.
  [[nodiscard]] bool LoadFromStream(QIODevice* aStream);
  // The bytes replace the data, as LoadFromStream does.
  void LoadFromBytes(const QByteArray& aBytes) { FDataStream = aBytes; }
  // The destination takes this item's file name (and so its own Description),
  // content type and bytes. False for a missing destination.
  [[nodiscard]] bool CopyToItem(TAttachmentItem* aDstItem) const;

 private:
  QByteArray FDataStream;
  QString FFileName;
  QString FDescription;
  QString FContentType;
};

using TRecipientList = TFastObjectList<TRecipientItem>;
using TAttachmentList = TFastObjectList<TAttachmentItem>;

class TArticleInfo {
 public:
  // Three empty lists, no URI object, ModifiedAttch false, then Initialize.
  TArticleInfo();
  TArticleInfo(const TArticleInfo&) = delete;
  TArticleInfo& operator=(const TArticleInfo&) = delete;
  ~TArticleInfo();

  // Empties every text, Date, IMAPInternalDate, EditorAction and SignatureID, sets
  // ID to -1, and frees the URI object, the attachments and the recipients (the
  // lists become absent). The related parts and ModifiedAttch stay as they are.
  void Initialize();
  // Empties the recipient list, or creates it when absent.
  void CreateRecipients();
  // Create the list when absent; an existing list stays as it is.
  void CreateAttachments();
  void CreateRelAttachments();

  // The destination is initialised and becomes a copy of this record: fields
  // (ModifiedAttch excepted), attachments, related parts appended after the ones
  // it already holds, and the recipients whose address is not empty.
  [[nodiscard]] bool CopyToArticleInfo(TArticleInfo& aDstInfo) const;
  // Appends an attachment of the stream's bytes when the attachment list exists;
  // does nothing while it is absent. The caller keeps its stream.
  void AddAttachment(QIODevice* aStream, const QString& aName, const QString& aContentType);

  // The HTML body, or the plain text escaped and wrapped in an XHTML page whose
  // span keeps the text's white space.
  QString EditorHTML() const;

  // The URI object's text; empty while there is none.
  QString URI() const;
  // Creates the URI object when absent and parses the text into it.
  void SetURI(const QString& aValue);

  // Absent (null) between Initialize and the Create call of the list.
  TRecipientList* Recipients() const { return FRecipients.get(); }
  TAttachmentList* Attachments() const { return FAttachments.get(); }
  TAttachmentList* RelAttachments() const { return FRelAttachments.get(); }

  QString Newsgroups;
  QString Subject;
  QString FromAddress;
  QString FromName;
  // The Reply-To addresses as one text.
  QString ReplyTo;
  TDateTime Date = 0;  // 0 = not set
  QString MessageID;
  // The server's unique id of the stored message (IMAP UID).
  QString UID;
  QString References;
  // The stored message this record was opened from; -1 = a new message.
  qint32 ID = -1;
  QString Text;
  // Empty when the message has no HTML body.
  QString HTML;
  QString SaveFileName;
  qint32 SignatureID = 0;  // 0 = none
  qint32 EditorAction = kEditorActionNone;
  // The user changed the attachments in the composer.
  bool ModifiedAttch = false;
  TDateTime IMAPInternalDate = 0;  // 0 = not set

 private:
  std::unique_ptr<TURI> FURI;
  std::unique_ptr<TRecipientList> FRecipients;
  std::unique_ptr<TAttachmentList> FAttachments;
  std::unique_ptr<TAttachmentList> FRelAttachments;
};

// The page a plain text is shown in for editing: the XHTML 1.0 Strict doctype,
// then html, head and body with one pre-wrap span around the escaped text. The
// message model wraps its plain text the same way.
QString WrapTextAsEditorHTML(const QString& aText);
