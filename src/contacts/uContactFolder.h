#pragma once
// One folder of the address-book tree: sub-folders and contacts, each carrying the
// status bits (uContactStatus.h) from which the contacts database decides, when the
// tree is handed back, what to insert, update or delete. Nothing is removed from the
// tree while it is edited: a removed item is marked deleted. A tree has no lock of its
// own; it crosses threads only as a deep copy made under both holders' locks.
#include <QString>
#include <memory>
#include <vector>

#include "contacts/uContactStatus.h"
#include "contacts/uVCard.h"

class TContactFolder {
 public:
  // ID and parent -1, date 0, old.
  TContactFolder();
  TContactFolder(const TContactFolder&) = delete;
  TContactFolder& operator=(const TContactFolder&) = delete;
  ~TContactFolder();

  qint32 ID() const { return FID; }
  void SetID(qint32 aValue) { FID = aValue; }
  qint32 ParentFolderID() const { return FParentFolderID; }
  void SetParentFolderID(qint32 aValue) { FParentFolderID = aValue; }
  const QString& Name() const { return FName; }
  void SetName(const QString& aValue) { FName = aValue; }
  // UTC, as days since 30 December 1899; the root's is the stamp of the last save.
  double Date() const { return FDate; }
  void SetDate(double aValue) { FDate = aValue; }
  quint32 Status() const { return FStatus; }
  void SetStatus(quint32 aValue) { FStatus = aValue; }
  bool IsOld() const { return (FStatus & CONTACT_STATUS_OLD) != 0; }
  void SetIsOld(bool aValue) { SetContactStatusOld(FStatus, aValue); }
  bool IsNew() const { return (FStatus & CONTACT_STATUS_NEW) != 0; }
  void SetIsNew(bool aValue) { SetContactStatusNew(FStatus, aValue); }
  bool IsModified() const { return (FStatus & CONTACT_STATUS_MODIFIED) != 0; }
  void SetIsModified(bool aValue) { SetContactStatusBit(FStatus, CONTACT_STATUS_MODIFIED, aValue); }
  bool IsDeleted() const { return (FStatus & CONTACT_STATUS_DELETED) != 0; }
  void SetIsDeleted(bool aValue) { SetContactStatusBit(FStatus, CONTACT_STATUS_DELETED, aValue); }

  // The owned lists, in order.
  std::vector<std::unique_ptr<TContactFolder>>& SubFolders() { return FSubFolders; }
  const std::vector<std::unique_ptr<TContactFolder>>& SubFolders() const { return FSubFolders; }
  std::vector<std::unique_ptr<TVCard>>& Contacts() { return FContacts; }
  const std::vector<std::unique_ptr<TVCard>>& Contacts() const { return FContacts; }
  // Deleted ones included.
  int ContactCount() const { return static_cast<int>(FContacts.size()); }
  int SubFolderCount() const { return static_cast<int>(FSubFolders.size()); }
  int ActiveContactCount() const;

  // Identity, name, date, parent and status into the folder, then deep copies of every
  // sub-folder and then every contact appended to its lists (deleted ones too, with
  // their status). False for nullptr, or when a copy fails (the contacts are not
  // copied when a sub-folder failed).
  bool CopyToFolder(TContactFolder* aDestFolder) const;
  // A new sub-folder: this folder as parent, now (UTC) as date, status new.
  bool AddFolder(const QString& aName, qint32 aID);
  // A new contact: this folder as parent, status new, BEGIN, VERSION:4.0, FN, EMAIL
  // (unless the address is empty) and END.
  bool AddContact(const QString& aFullName, qint32 aID, const QString& aEmail);
  // Raises aMaxID to the largest ID in the subtree: folders and contacts, deleted ones
  // included.
  void SearchMaxID(qint32& aMaxID) const;
  // The index in Contacts of the aActiveIdx-th contact (from 0) that is not deleted;
  // -1 when there is none.
  int SearchActiveContact(int aActiveIdx) const;

 private:
  qint32 FID = -1;
  qint32 FParentFolderID = -1;
  quint32 FStatus = CONTACT_STATUS_OLD;
  QString FName;
  double FDate = 0;
  std::vector<std::unique_ptr<TContactFolder>> FSubFolders;
  std::vector<std::unique_ptr<TVCard>> FContacts;
};
