/*
 * Keeps stored mail, response texts and send statuses in memory for a test to read. The store logs
 * its calls as text, and Count searches that log. Writers and readers take the same lock and the
 * readers return copies, so a test may look while another thread is still adding.
 */
#include "MailJobSupport.h"

#include <QRegularExpression>

namespace {

// In multiline mode ^ matches at line starts, so the first Subject line counts wherever it stands;
// without one the result is empty.
QString SubjectOf(const QByteArray& aText) {
  const QRegularExpression Subject(QStringLiteral("^Subject: ([^\\r\\n]*)"), QRegularExpression::MultilineOption);
  return Subject.match(QString::fromUtf8(aText)).captured(1);
}

}  // namespace

qint32 TMailStoreDouble::EMAIL_MessagesExists(qint32 aAccountID, const QString& aUID) {
  const std::lock_guard Guard(Lock);
  Calls.append(QStringLiteral("MessagesExists %1 %2").arg(aAccountID).arg(aUID));
  // An empty UID matches nothing, not even a message stored without one. The account is logged but
  // not compared.
  for (const TStored& Message : Messages)
    if (!aUID.isEmpty() && Message.UID == aUID) return Message.FolderID;
  return -1;
}

qint32 TMailStoreDouble::EMAIL_GetFolderID(qint32 aAccountID, qint32 aFolderKind) {
  const std::lock_guard Guard(Lock);
  Calls.append(QStringLiteral("GetFolderID %1 %2").arg(aAccountID).arg(aFolderKind));
  return aFolderKind == EMAIL_FOLDER_INBOX ? InboxID : 0;
}

bool TMailStoreDouble::EMAIL_InsertMessage(const TFetchedMessage& aMessage, qint32 aFolderID, qint32 aFlags,
                                           qint32 aSignatureID, bool& aMsgExists, bool& aSameText) {
  const std::lock_guard Guard(Lock);
  Calls.append(QStringLiteral("InsertMessage %1 %2").arg(aFolderID).arg(aSignatureID));
  // A subject found in Equal is reported as existing and the message is not added; aSameText then
  // needs identical bytes.
  const auto Equal = this->Equal.find(SubjectOf(aMessage.Text));
  aMsgExists = Equal != this->Equal.end();
  aSameText = aMsgExists && Equal->second == aMessage.Text;
  if (!aMsgExists) Messages.push_back({aMessage.Text, aMessage.UID, aFolderID, aFlags});
  return true;
}

std::vector<TMailStoreDouble::TStored> TMailStoreDouble::Stored() {
  const std::lock_guard Guard(Lock);
  return Messages;
}

// Matches by prefix, so "InsertMessage 1" also counts a call for folder 12.
int TMailStoreDouble::Count(const QString& aCall) {
  const std::lock_guard Guard(Lock);
  int Count = 0;
  for (const QString& Call : Calls)
    if (Call.startsWith(aCall)) ++Count;
  return Count;
}

void TMailTabDouble::SetResponseText(const QString& aResponseText) {
  const std::lock_guard Guard(FLock);
  FResponseTexts.append(aResponseText);
}

QStringList TMailTabDouble::ResponseTexts() {
  const std::lock_guard Guard(FLock);
  return FResponseTexts;
}

void TTestSendElement::OwnerSendStatus(qint32 aStatus) {
  const std::lock_guard Guard(FLock);
  FStatuses.push_back(aStatus);
}

std::vector<qint32> TTestSendElement::Statuses() {
  const std::lock_guard Guard(FLock);
  return FStatuses;
}
