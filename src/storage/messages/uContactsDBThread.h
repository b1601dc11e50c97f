#pragma once
// The thread of contacts.db: the address book's folder tree with every contact's
// card, its photo and an index of its e-mail addresses. The address book loads and
// saves the whole tree through posted requests and hand-over copies; the mail
// client asks small questions (the contact of an address, a name, a card, the
// suggestions of an address field); the cards go out to and come in from .vcf
// files. Cards and folders are the contact model's: the thread keeps plain records
// and asks the model to turn them into its objects and back.
//
// After a failed integrity check every request fails until the program restarts.
//
// Lock order: DB_Mutex first, then one of the seven locks below, never two of them.
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "foundation/uCriticalSectionWrapper.h"
#include "storage/core/uDatabaseThread.h"
#include "storage/messages/uContactModel.h"
#include "storage/messages/uContactsDBOperations.h"

constexpr unsigned DM_STATUS_CONTACTSDB_READY = 0x400;

class TContactsDBThread : public TDatabaseThread, public IContactsDBOperations {
 public:
  using TClock = std::function<TDateTime()>;
  // Tells the e-mail database that the card of a stored contact is gone.
  using TVCardRemoved = std::function<void(int aContactID)>;

  // ":memory:" for a portable copy on a read-only folder. aModels gives the contact
  // model (null: nothing that needs it works).
  TContactsDBThread(IDatabaseOwner* aDownloadManagerObj, IContactModelSource* aModels, TVCardRemoved aVCardRemoved);
  ~TContactsDBThread() override;

  void AfterConstruction() override;
  QString GetThreadsInfo() const override;
  bool CheckTables() override;
  QString GetMutexName() const override;
  // The UTC clock of the root and import folders (NowUTC unless set); set before
  // the thread starts.
  void SetClock(TClock aClock) { FClock = std::move(aClock); }

  // --- Hand-overs (this file's .cpp): one lock each, never the database.
  bool CopyContact(const TVCard& aVCard) override;
  bool CopyFromContacts(TContactFolder& aSrcFolder) override;
  bool CopyFromAddressArray(const TEmailHeaderLbxItemArray& aArray) override;
  bool CopySearchStr(const QString& aSearchStr) override;
  void SetFolderDate(TDateTime aValue) override;
  void SetWorkDir(const QString& aValue) override;
  [[nodiscard]] TDateTime FolderDate() const;
  [[nodiscard]] QString WorkDir() const;
  void SetFolderName(const QString& aValue);
  [[nodiscard]] QString FolderName() const;
  bool CopyToContacts(TContactFolder& aDestFolder) override;
  bool CopyVCard(int aVCardID, QString& aRsltVCard) override;
  bool CopyFullName(int aVCardID, QString& aRsltFullName) override;
  bool CopyToAddressArray(TEmailHeaderLbxItemArray& aArray) override;
  bool CopyToACData(TContactACData& aACData) override;

  // --- Look-ups on the caller's thread (uContactsDBLookups.cpp).
  bool SearchContactPhoto(const QString& aAddress, QByteArray& aPhoto) override;
  int SearchEmail(const QString& aAddress) override;

 protected:
  void Execute() override;

 private:
  void HandleMessage(const win::MSG& aMsg);
  std::shared_ptr<IContactModel> Model() const;

  // --- Tree (uContactsDBTree.cpp).
  void LoadTree(win::HWND aReplyWnd);
  bool LoadSubFolders(TStoredContactFolder& aFolder);
  bool LoadFolderContacts(TStoredContactFolder& aFolder);
  void SaveTree(win::HWND aReplyWnd);
  void SaveFolderContents(TStoredContactFolder& aFolder, QList<int>& aRemoved);
  void PurgeFolder(const TStoredContactFolder& aFolder, QList<int>& aRemoved);
  void SaveContact(win::HWND aReplyWnd, int aFolderID);
  void CheckRootDate(win::HWND aReplyWnd);
  [[nodiscard]] int InsertFolderRow(int aParentID, const QString& aName, TDateTime aDate);
  bool UpdateFolderRow(const TStoredContactFolder& aFolder);
  bool DeleteRow(const QString& aTable, int aID);
  bool InsertContact(TStoredContact& aContact);
  bool UpdateContact(const TStoredContact& aContact);
  bool DeleteContactEmails(int aContactID);
  bool InsertContactEmails(const TStoredContact& aContact);
  [[nodiscard]] int GetRootFolderID();
  void TellVCardsRemoved(const QList<int>& aRemoved);

  // --- Look-ups and address completion (uContactsDBLookups.cpp).
  [[nodiscard]] int SearchContactID(const QString& aAddress);
  void GetFullName(win::HWND aReplyWnd, int aContactID);
  void GetVCard(win::HWND aReplyWnd, int aContactID);
  void SearchACData(win::HWND aReplyWnd, bool aSearchEmail);
  void UpdateAddresses(win::HWND aReplyWnd);
  // The first text of a one-column query with one text parameter; nullopt without a row.
  std::optional<QString> FirstText(const QString& aSQL, const QString& aParameter);

  // --- .vcf files (uContactsDBFiles.cpp).
  void ExportToDir(win::HWND aReplyWnd, bool aUTF8);
  void ImportFromDir(win::HWND aReplyWnd);

  IContactModelSource* const FModels;
  const TVCardRemoved FVCardRemoved;
  TClock FClock;

  std::unique_ptr<TCriticalSectionWrapper> AddressArrayCS;
  TEmailHeaderLbxItemArray FAddressArray;  // under AddressArrayCS
  std::unique_ptr<TCriticalSectionWrapper> FolderInfoCS;
  QString FFolderName;      // under FolderInfoCS
  TDateTime FFolderDate = 0;  // under FolderInfoCS
  std::unique_ptr<TCriticalSectionWrapper> WorkDirCS;
  QString FWorkDir;  // under WorkDirCS
  std::unique_ptr<TCriticalSectionWrapper> FullNameCS;
  QString FFullName;    // under FullNameCS
  int FFullNameID = 0;  // under FullNameCS
  std::unique_ptr<TCriticalSectionWrapper> VCardCS;
  QString FVCardStr;  // under VCardCS
  int FVCardID = 0;   // under VCardCS
  std::unique_ptr<TCriticalSectionWrapper> ContactsCS;
  TStoredContactFolder FRootFolder;       // under ContactsCS
  std::optional<TStoredContact> FVCard;  // under ContactsCS: the contact of the next single save
  std::unique_ptr<TCriticalSectionWrapper> ACDataCS;
  QString FACSearchStr;   // under ACDataCS
  QStringList FACNames;   // under ACDataCS
  QStringList FACEmails;  // under ACDataCS
};
