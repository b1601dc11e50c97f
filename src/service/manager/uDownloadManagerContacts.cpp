// The database functions of contacts.db and signatures.db: commands posted and
// staged for the two threads, and their results copied back.
#include "service/manager/uDownloadManager.h"
#include "storage/messages/uContactsDBOperations.h"
#include "storage/messages/uMessageDBMessages.h"
#include "storage/messages/uSignatureDBOperations.h"

using enum TManagedThread;

// Runs as a direct call on the caller's thread. The handle from SignatureDBThread() tests false
// when no thread is published, so false means either no thread or a refused call, and the caller
// cannot tell which.
bool TDownloadManager::Signatures_GetSignatureInfoArray(TSignatureInfoArray& aSignatures) {
  auto Thread = SignatureDBThread();
  return Thread && Thread->GetSignatureInfoArray(aSignatures);
}

bool TDownloadManager::Signatures_SetSignatureInfoArray(TSignatureInfoArray& aSignatures) {
  auto Thread = SignatureDBThread();
  return Thread && Thread->SetSignatureInfoArray(aSignatures);
}

// Only posts the request. The outcome of the post is dropped, so a caller learns nothing here;
// Signatures_CopySignatureInfoArray fetches the array afterwards.
void TDownloadManager::Signatures_GetSignatureInfoArray(win::HWND aHandle) {
  PostReplyCommand(SignatureDB, SIGNATURES_LOAD_MSG, aHandle);
}

bool TDownloadManager::Signatures_CopySignatureInfoArray(TSignatureInfoArray& aSignatures) {
  auto Thread = SignatureDBThread();
  return Thread && Thread->CopyToSignatureInfoArray(aSignatures);
}

void TDownloadManager::Contacts_SelectAll(win::HWND aHandle) {
  PostReplyCommand(ContactsDB, CONTACTSDB_SELECT_ALL_MSG, aHandle);
}

// Copies what the contacts thread holds into the caller's folder tree; it is the second half of
// Contacts_SelectAll, which only posts the request.
bool TDownloadManager::Contacts_CopyContacts(TContactFolder& aRootFolder) {
  auto Thread = ContactsDBThread();
  return Thread && Thread->CopyToContacts(aRootFolder);
}

// The folder tree is too large for a message, so it is copied into the thread first and the
// message follows. If there is no thread or the copy fails, nothing is posted and the method
// returns without telling the caller.
void TDownloadManager::Contacts_SaveAll(win::HWND aHandle, TContactFolder& aRootFolder) {
  {
    // The handle lives only in this block, so the thread is no longer in use by the time the
    // message is posted.
    auto Thread = ContactsDBThread();
    if (!Thread || !Thread->CopyFromContacts(aRootFolder)) return;
  }
  PostReplyCommand(ContactsDB, CONTACTSDB_SAVE_ALL_MSG, aHandle);
}

// The contact is staged in the thread, while the folder's ID fits into the message's LParam. True
// means that the command was posted, not that the contact has been saved.
bool TDownloadManager::Contacts_SaveContact(win::HWND aHandle, int aFolderID, const TVCard& aContact) {
  {
    auto Thread = ContactsDBThread();
    if (!Thread || !Thread->CopyContact(aContact)) return false;
  }
  return PostThreadMsg(ThreadID(ContactsDB), CONTACTSDB_SAVE_CONTACT_MSG, static_cast<win::WPARAM>(aHandle),
                       static_cast<win::LPARAM>(aFolderID));
}

void TDownloadManager::Contacts_CheckRootDate(win::HWND aHandle, TDateTime aDate) {
  {
    auto Thread = ContactsDBThread();
    if (!Thread) return;
    // The date has to be set before the post, because the message itself carries only the window
    // handle.
    Thread->SetFolderDate(aDate);
  }
  PostReplyCommand(ContactsDB, CONTACTSDB_CHECK_ROOT_DATE_MSG, aHandle);
}

// Nothing needs staging: the card's ID travels in LParam. Contacts_CopyVCard later names the card
// by ID again.
void TDownloadManager::Contacts_GetVCard(win::HWND aHandle, int aVCardID) {
  PostThreadMsg(ThreadID(ContactsDB), CONTACTSDB_GET_VCARD_MSG, static_cast<win::WPARAM>(aHandle),
                static_cast<win::LPARAM>(aVCardID));
}

bool TDownloadManager::Contacts_CopyVCard(int aVCardID, QString& aVCard) {
  auto Thread = ContactsDBThread();
  return Thread && Thread->CopyVCard(aVCardID, aVCard);
}

void TDownloadManager::Contacts_GetFullName(win::HWND aHandle, int aContactID) {
  PostThreadMsg(ThreadID(ContactsDB), CONTACTSDB_GET_FULLNAME_MSG, static_cast<win::WPARAM>(aHandle),
                static_cast<win::LPARAM>(aContactID));
}

bool TDownloadManager::Contacts_CopyFullName(int aVCardID, QString& aFullName) {
  auto Thread = ContactsDBThread();
  return Thread && Thread->CopyFullName(aVCardID, aFullName);
}

void TDownloadManager::Contacts_UpdateAddressArray(win::HWND aHandle, const TEmailHeaderLbxItemArray& aAddresses) {
  {
    auto Thread = ContactsDBThread();
    // A failed copy ends the call here, so the thread is never told to update from addresses that
    // were not staged.
    if (!Thread || !Thread->CopyFromAddressArray(aAddresses)) return;
  }
  PostReplyCommand(ContactsDB, CONTACTSDB_UPDATE_ADDRESSES_MSG, aHandle);
}

void TDownloadManager::Contacts_CopyAddressArray(TEmailHeaderLbxItemArray& aAddresses) {
  auto Thread = ContactsDBThread();
  // The result is discarded on purpose; without a thread aAddresses stays as the caller passed it.
  if (Thread) (void)Thread->CopyToAddressArray(aAddresses);
}

// The search text is staged and the choice of field goes into LParam: 1 with aSearchEmail set,
// otherwise 0.
void TDownloadManager::Contacts_SearchACData(win::HWND aHandle, const QString& aSearchStr, bool aSearchEmail) {
  {
    auto Thread = ContactsDBThread();
    if (!Thread || !Thread->CopySearchStr(aSearchStr)) return;
  }
  PostThreadMsg(ThreadID(ContactsDB), CONTACTSDB_SEARCH_AC_MSG, static_cast<win::WPARAM>(aHandle),
                aSearchEmail ? 1 : 0);
}

void TDownloadManager::Contacts_CopyACData(TContactACData& aResults) {
  auto Thread = ContactsDBThread();
  if (Thread) (void)Thread->CopyToACData(aResults);
}

// Unlike the posted searches, this one answers within the call, so no window handle is needed.
bool TDownloadManager::Contacts_SearchContactPhoto(const QString& aAddress, QByteArray& aPhoto) {
  auto Thread = ContactsDBThread();
  return Thread && Thread->SearchContactPhoto(aAddress, aPhoto);
}

int TDownloadManager::Contacts_SearchEmail(const QString& aAddress) {
  auto Thread = ContactsDBThread();
  // A missing thread gives -1; any other value comes straight from SearchEmail.
  return Thread ? Thread->SearchEmail(aAddress) : -1;
}

// The folder is staged through SetWorkDir, which Contacts_Import uses too, and aUTF8 travels as 1
// or 0 in LParam. True reports a posted command, not a finished export.
bool TDownloadManager::Contacts_Export(win::HWND aHandle, const QString& aWorkDir, bool aUTF8) {
  {
    auto Thread = ContactsDBThread();
    if (!Thread) return false;
    Thread->SetWorkDir(aWorkDir);
  }
  return PostThreadMsg(ThreadID(ContactsDB), CONTACTSDB_EXPORT_MSG, static_cast<win::WPARAM>(aHandle),
                       aUTF8 ? 1 : 0);
}

bool TDownloadManager::Contacts_Import(win::HWND aHandle, const QString& aWorkDir) {
  {
    auto Thread = ContactsDBThread();
    if (!Thread) return false;
    Thread->SetWorkDir(aWorkDir);
  }
  return PostThreadMsg(ThreadID(ContactsDB), CONTACTSDB_IMPORT_MSG, static_cast<win::WPARAM>(aHandle), 0);
}
