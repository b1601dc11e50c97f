#pragma once
// What the pop path of a fetch child thread asks of the mail database, through the
// central service object's database functions: whether the account already holds
// a message of a server UID, the account's folder of a kind, and the storing of a
// retrieved message. The service object implements it; every call comes from a
// fetch child thread.
#include <QByteArray>
#include <QString>

#include "storage/messages/uEmailFolderTypes.h"

// A message as a POP3 check retrieved it.
struct TFetchedMessage {
  QByteArray Text;  // the whole message as the server sent it
  QString UID;      // the server's unique id; empty without UIDL
  QString Subject;  // decoded, as the filters read it
};

class IFetchMailStore {
 public:
  // The account's folder that holds a message of that UID; -1 when none.
  virtual qint32 EMAIL_MessagesExists(qint32 aAccountID, const QString& aUID) = 0;
  // The account's folder of that kind; 0 or less when it has none.
  virtual qint32 EMAIL_GetFolderID(qint32 aAccountID, qint32 aFolderKind) = 0;
  // Stores the message in the folder with its flags. When the folder holds an
  // equal message already (same subject, sender and date), nothing is stored,
  // aMsgExists is set, and aSameText tells whether that message's stored text is
  // this one byte for byte.
  virtual bool EMAIL_InsertMessage(const TFetchedMessage& aMessage, qint32 aFolderID, qint32 aFlags,
                                   qint32 aSignatureID, bool& aMsgExists, bool& aSameText) = 0;

 protected:
  ~IFetchMailStore() = default;
};
