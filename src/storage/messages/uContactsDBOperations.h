#pragma once
// What the contacts.db thread does for the central service object on the caller's
// thread: the staging of a command's input and the copying out of its result, each
// under the thread's own lock for that value, and two look-ups that hold the
// file's named mutex. One slot per kind of input: the next staging replaces it.
// The address book's database thread implements it.
#include <QByteArray>
#include <QString>
#include <memory>

#include "foundation/uMessageRecords.h"
#include "foundation/uRecordTypes.h"

class TContactFolder;
class TVCard;

class IContactsDBOperations {
 public:
  // Inputs of the next command.
  virtual bool CopyContact(const TVCard& aVCard) = 0;                         // CONTACTSDB_SAVE_CONTACT_MSG
  virtual bool CopyFromContacts(TContactFolder& aSrcFolder) = 0;              // CONTACTSDB_SAVE_ALL_MSG
  virtual bool CopyFromAddressArray(const TEmailHeaderLbxItemArray& aArray) = 0;  // CONTACTSDB_UPDATE_ADDRESSES_MSG
  virtual bool CopySearchStr(const QString& aSearchStr) = 0;                  // CONTACTSDB_SEARCH_AC_MSG
  virtual void SetFolderDate(TDateTime aValue) = 0;                           // CONTACTSDB_CHECK_ROOT_DATE_MSG
  virtual void SetWorkDir(const QString& aValue) = 0;  // CONTACTSDB_EXPORT_MSG, CONTACTSDB_IMPORT_MSG

  // Results of the last command.
  virtual bool CopyToContacts(TContactFolder& aDestFolder) = 0;
  // The vCard text or full name looked up last, when it is the given contact's.
  virtual bool CopyVCard(int aVCardID, QString& aRsltVCard) = 0;
  virtual bool CopyFullName(int aVCardID, QString& aRsltFullName) = 0;
  virtual bool CopyToAddressArray(TEmailHeaderLbxItemArray& aArray) = 0;
  virtual bool CopyToACData(TContactACData& aACData) = 0;

  // Look-ups under the named mutex. The stored picture file of the photo of the
  // contact that has the address; the caller decodes it.
  virtual bool SearchContactPhoto(const QString& aAddress, QByteArray& aPhoto) = 0;
  virtual int SearchEmail(const QString& aAddress) = 0;  // the contact id; -1 when none

 protected:
  ~IContactsDBOperations() = default;
};
