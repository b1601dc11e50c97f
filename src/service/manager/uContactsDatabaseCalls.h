#pragma once
// The central service object's calls on the contacts database (contacts.db) as
// the contacts windows, the e-mail tab and the composers make them: each posted
// command answers the caller's window with the command's number plus one, and the
// Copy calls take the result. The service object implements it; any thread.
#include <QString>
#include <memory>

#include "foundation/uMessageRecords.h"
#include "foundation/uRecordTypes.h"
#include "platform/win/WinTypes.h"

class IResourceVCardRow;
class TContactFolder;
class TDownloadManager;
struct TContactACData;
namespace gfx {
struct TImageData;
}  // namespace gfx

class IContactsDatabaseCalls {
 public:
  // contacts.db: every reply is the command's number plus one.
  virtual void Contacts_SelectAll(win::HWND aHandle) = 0;
  virtual bool Contacts_CopyContacts(TContactFolder& aRootFolder) = 0;
  virtual void Contacts_SaveAll(win::HWND aHandle, TContactFolder& aRootFolder) = 0;
  virtual void Contacts_CheckRootDate(win::HWND aHandle, TDateTime aDate) = 0;
  virtual void Contacts_GetVCard(win::HWND aHandle, int aVCardID) = 0;
  virtual bool Contacts_CopyVCard(int aVCardID, QString& aVCard) = 0;
  virtual void Contacts_GetFullName(win::HWND aHandle, int aContactID) = 0;
  virtual bool Contacts_CopyFullName(int aVCardID, QString& aFullName) = 0;
  virtual void Contacts_UpdateAddressArray(win::HWND aHandle, const TEmailHeaderLbxItemArray& aAddresses) = 0;
  virtual void Contacts_CopyAddressArray(TEmailHeaderLbxItemArray& aAddresses) = 0;
  virtual void Contacts_SearchACData(win::HWND aHandle, const QString& aSearchStr, bool aSearchEmail) = 0;
  virtual void Contacts_CopyACData(TContactACData& aResults) = 0;
  // The stored picture bytes as they were saved; the caller decodes them.
  virtual bool Contacts_SearchContactPhoto(const QString& aAddress, QByteArray& aPhoto) = 0;
  virtual int Contacts_SearchEmail(const QString& aAddress) = 0;  // -1 when none or on failure
  // Staged: the working folder, then the command. The post's result.
  virtual bool Contacts_Export(win::HWND aHandle, const QString& aWorkDir, bool aUTF8) = 0;
  virtual bool Contacts_Import(win::HWND aHandle, const QString& aWorkDir) = 0;
  virtual void Contacts_FullCheck(win::HWND aHandle) = 0;
  // A transfer that passes aMaxBytes is cut (0: any size).
  virtual bool Contacts_LoadImage(const QString& aURI, IResourceVCardRow* aRow, qint64 aMaxBytes) = 0;

 protected:
  ~IContactsDatabaseCalls() = default;
};

// The central object as its contacts calls; nullptr for a null manager.
IContactsDatabaseCalls* ContactsDatabaseCalls(TDownloadManager* aManager);
