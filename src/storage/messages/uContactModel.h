#pragma once
// What contacts.db needs of the address book's contact model (the vCard cards and
// contact folders), and the plain records it keeps the tree in. The database reads
// and writes records only; the model turns its folders and cards into records and
// back, and reads .vcf files into records. The address book implements it; the
// central service object hands it to the database thread. Any thread: the model
// keeps no state of its own.
#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "foundation/uRecordTypes.h"

class TContactFolder;
class TVCard;

// The edit status of folders and cards, the same bits as the model's.
constexpr quint32 STORED_CONTACT_OLD = 1;       // has a row
constexpr quint32 STORED_CONTACT_NEW = 2;       // still to be inserted
constexpr quint32 STORED_CONTACT_MODIFIED = 4;  // to be updated
constexpr quint32 STORED_CONTACT_DELETED = 8;   // to be removed

// The PREF of an address that has none.
constexpr int kNoEmailPreference = 101;

struct TStoredEmail {
  QString Address;
  int Preferred = kNoEmailPreference;  // 1 (most preferred) to 100
};

// One card: what its row holds, and its addresses for the index of addresses.
struct TStoredContact {
  int ID = -1;
  int ParentFolderID = -1;
  quint32 Status = STORED_CONTACT_OLD;
  QString FullName;  // the unescaped value of the preferred FN; empty without one
  QString VCard;     // the card as the model writes it
  QByteArray Photo;  // the preferred photo's picture as a BMP file; empty without one
  QList<TStoredEmail> Emails;

  bool IsNew() const { return (Status & STORED_CONTACT_NEW) != 0; }
  bool IsModified() const { return (Status & STORED_CONTACT_MODIFIED) != 0; }
  bool IsDeleted() const { return (Status & STORED_CONTACT_DELETED) != 0; }
  bool IsOld() const { return (Status & STORED_CONTACT_OLD) != 0; }
};

struct TStoredContactFolder {
  int ID = -1;
  int ParentFolderID = -1;
  quint32 Status = STORED_CONTACT_OLD;
  QString Name;
  TDateTime Date = 0;  // UTC; the root's is the change stamp of the whole tree
  std::vector<TStoredContactFolder> SubFolders;
  std::vector<TStoredContact> Contacts;

  bool IsNew() const { return (Status & STORED_CONTACT_NEW) != 0; }
  bool IsModified() const { return (Status & STORED_CONTACT_MODIFIED) != 0; }
  bool IsDeleted() const { return (Status & STORED_CONTACT_DELETED) != 0; }
  bool IsOld() const { return (Status & STORED_CONTACT_OLD) != 0; }
};

class IContactModel {
 public:
  // The whole tree below the folder, deep: fields, sub-folders and cards (deleted
  // ones included, with their status).
  virtual bool FolderToRecord(const TContactFolder& aFolder, TStoredContactFolder& aRecord) = 0;
  // The record's fields into the folder, then new sub-folders and cards made from
  // the records appended to its lists; a card is read from its text and gets its
  // picture from the photo bytes when it has a PHOTO property.
  virtual bool RecordToFolder(const TStoredContactFolder& aRecord, TContactFolder& aFolder) = 0;
  virtual bool CardToRecord(const TVCard& aCard, TStoredContact& aRecord) = 0;
  // Every card of a .vcf file as a new record, its inline data: pictures decoded
  // when they lie below the model's limits (a larger one stays text). False when
  // the file cannot be read.
  virtual bool ReadVCardFile(const QString& aFileName, std::vector<TStoredContact>& aCards) = 0;

 protected:
  ~IContactModel() = default;
};

// Where the database thread finds the model: it may come after the thread
// started, so the thread asks each time. Null while there is none.
class IContactModelSource {
 public:
  virtual std::shared_ptr<IContactModel> ContactModel() = 0;

 protected:
  ~IContactModelSource() = default;
};
