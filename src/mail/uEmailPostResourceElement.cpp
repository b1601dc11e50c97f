/*
 * Holds one outgoing message, hands it out for sending and then files it in the account's Sent
 * folder. A CopyFrom method fills FMessage first; the CopyTo methods give out copies with the
 * sender's name completed, so the held message itself stays unchanged. These copies run under
 * RawDataStreamCS and are refused once the element is stopping. ProcessElement files the message
 * and notifies the owners, and SendOutcome translates the resulting status. In a configuration
 * check, processing goes to the base class instead.
 */
#include "mail/uEmailPostResourceElement.h"

#include "editors/uArticleInfo.h"
#include "foundation/uMailHelpers.h"
#include "mail/uArticle.h"
#include "resources/elements/uOwnerNotices.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "service/manager/uResourceTasks.h"
#include "storage/messages/uEmailFolderTypes.h"

namespace {

// Blank addresses are skipped but duplicates are kept: one address in both To and Cc is listed
// twice.
void AppendAddresses(const QList<mime::TMimeAddress>& aAddresses, QList<QByteArray>& aRecipients) {
  for (const mime::TMimeAddress& Address : aAddresses) {
    const QByteArray Text = Address.Address.trimmed().toUtf8();
    if (!Text.isEmpty()) aRecipients.append(Text);
  }
}

// A message never filled: nothing to send (a send of it fails in the fetch thread).
bool MessageIsEmpty(const mime::TMimeMessage& aMessage) {
  // A sender name alone does not count as content, so NameSender cannot turn an empty message into
  // a filled one.
  return aMessage.From.Address.isEmpty() && aMessage.Subject.isEmpty() && aMessage.To.isEmpty() &&
         aMessage.Cc.isEmpty() && aMessage.Bcc.isEmpty() && aMessage.Body.isEmpty() && aMessage.Parts.isEmpty() &&
         aMessage.ExtraHeaders.isEmpty();
}

// The account's name goes with its own address when the composer gave none.
void NameSender(mime::TMimeMessage& aMessage, const TEmailConfig& aAccount) {
  // Addresses are compared trimmed and without regard to case. A message sent under another
  // address gets no name, since the account's name belongs to its own address only.
  const QString Name = aAccount.Name.trimmed();
  if (aMessage.From.Name.isEmpty() && !Name.isEmpty() &&
      aMessage.From.Address.trimmed().compare(aAccount.Address.trimmed(), Qt::CaseInsensitive) == 0)
    aMessage.From.Name = Name;
}

}  // namespace

TEmailPostResourceElement::TEmailPostResourceElement(quint32 aID, TDownloadManager* aDownloadManagerObj)
    : TEmailResourceElement(aID, ResourceQueue(aDownloadManagerObj)),
      FManager(EmailDatabaseCalls(aDownloadManagerObj)),
      FMessage(std::make_unique<TArticle>()) {}

TEmailPostResourceElement::~TEmailPostResourceElement() {
  // Taking the lock makes the release wait for a copy still running on another thread.
  TCSGuard Guard(&RawDataStreamCS);
  FMessage.reset();
}

QString TEmailPostResourceElement::GetScheme() const { return QStringLiteral("smtp"); }

QString TEmailPostResourceElement::GetHostPort(const TEmailConfig& aConfig) const {
  return aConfig.Outgoing.host + QLatin1Char(':') + QString::number(aConfig.Outgoing.port);
}

bool TEmailPostResourceElement::CopyFromInfo(const TArticleInfo& aInfo, bool aAddNewsreaderHeader) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping() || !FMessage) return false;
  // Both ids are kept beside the message because ProcessElement needs them later to choose between
  // insert and update.
  FMessageID = aInfo.ID;
  FSignatureID = aInfo.SignatureID;
  // TArticle::CopyFromInfo expects an empty article, so a repeated fill must clear the earlier
  // content first.
  FMessage->Clear();
  return FMessage->CopyFromInfo(aInfo, aAddNewsreaderHeader);
}

// Replaces only the message; FMessageID and FSignatureID keep their values, and these still decide
// how ProcessElement files it.
bool TEmailPostResourceElement::CopyFromMessage(const TArticle* aMessage) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping() || !FMessage || aMessage == nullptr) return false;
  FMessage->Clear();
  return FMessage->CopyFromArticle(aMessage);
}

bool TEmailPostResourceElement::CopyToMessage(TArticle& aMessage, qint64& aLength) {
  aLength = 0;
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping() || !FMessage) return false;
  aMessage.Clear();
  if (!aMessage.CopyFromArticle(FMessage.get())) return false;
  // EditMessage drops the text as it arrived, so the size below is that of a newly written text
  // which includes the added name.
  NameSender(aMessage.EditMessage(), Config());
  // The length counts the transmission form, with doubled full stops and the closing line. An
  // empty message gives length 0 yet still returns true.
  aLength = MessageIsEmpty(aMessage.Message()) ? 0 : aMessage.SaveAllToStream().size();
  return true;
}

void TEmailPostResourceElement::CopyToMessage(TOutgoingMessage& aMessage) {
  // The reset comes before the checks, so a refused call leaves a blank record and not an earlier
  // message.
  aMessage = TOutgoingMessage();
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping() || !FMessage || MessageIsEmpty(FMessage->Message())) return;
  mime::TMimeMessage Message = FMessage->Message();
  NameSender(Message, Config());
  aMessage.Text = mime::WriteMessage(Message, false);
  aMessage.Sender = Message.From.Address.trimmed().toUtf8();
  AppendAddresses(Message.To, aMessage.Recipients);
  AppendAddresses(Message.Cc, aMessage.Recipients);
  // Bcc addresses join the recipients like the others, since the server delivers to this list and
  // not to the headers.
  AppendAddresses(Message.Bcc, aMessage.Recipients);
}

void TEmailPostResourceElement::ProcessElement() {
  if (ConfigCheck()) {
    TEmailResourceElement::ProcessElement();
    return;
  }
  // Stays false without a manager, a copy or a Sent folder, so each of these cases is reported as
  // not filed.
  bool Filed = false;
  {
    TArticle Copy;
    qint64 Length = 0;
    if (FManager != nullptr && CopyToMessage(Copy, Length)) {
      const TEmailConfig& Account = Config();
      const int SentFolder = FManager->EMAIL_GetFolderID(Account.ID, EMAIL_FOLDER_SENT);
      if (SentFolder > 0) {
        // The sender's own message is stored as read, whatever flags the account's rules yield.
        const int Flags = GetArticleFlags(&Copy, Account.FlagsCfg) | MSG_FLAG_SEEN;
        // A template stays where it is and Sent gets a new copy; a saved draft
        // becomes the sent message.
        if (FMessageID <= 0 || FManager->EMAIL_MessageHasFlagParent(Account.ID, FMessageID, EMAIL_FOLDER_TEMPLATE)) {
          bool Exists = false;
          Filed = FManager->EMAIL_InsertMessage(Copy, SentFolder, Flags, FSignatureID, Exists);
        } else {
          Filed = FManager->EMAIL_UpdateMessage(Copy, FMessageID, SentFolder, Flags, FSignatureID);
        }
      }
    }
  }
  // The result is recorded before the owners are notified, so that it is in place when they react.
  SetProcessed(Filed);
  OwnerSetCompleted();
}

// A stopping element posts nothing, so owners cannot count on a completion notice for every
// element.
void TEmailPostResourceElement::OwnerSetCompleted() {
  if (Stopping()) return;
  if (ConfigCheck()) {
    PostOwnerNotices(TOwnerNoticeKind::EmailConfigChecked, NoticeFacts());
  } else {
    PostOwnerNotices(TOwnerNoticeKind::PostDone, NoticeFacts());
  }
}

void TEmailPostResourceElement::OwnerSendStatus(qint32 aStatus) {
  TNoticeFacts Facts = NoticeFacts();
  Facts.Value = aStatus;
  PostOwnerNotices(TOwnerNoticeKind::PostStatus, Facts);
}

// A processing error means the sending worked and only the filing failed, so it must not lead to a
// second send. Cancelled and aborted count as not sent, and a status not listed is still pending.
TEmailSendOutcome TEmailPostResourceElement::SendOutcome() {
  switch (Status()) {
    case RES_STATUS_OK: return TEmailSendOutcome::soSentAndFiled;
    case RES_STATUS_PROCESSING_ERROR: return TEmailSendOutcome::soSentNotFiled;
    case RES_STATUS_DOWNLOAD_ERROR:
    case RES_STATUS_DOWNLOAD_CANCELLED:
    case RES_STATUS_ABORTED: return TEmailSendOutcome::soNotSent;
    default: return TEmailSendOutcome::soPending;
  }
}
