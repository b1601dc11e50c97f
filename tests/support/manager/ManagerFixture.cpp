/*
 * The fixture owns one TDownloadManager and passes calls straight to it, so a test drives the real
 * object through a header that only forward-declares it. Most methods are plain hand-overs with
 * callables and smart pointers moved on; the ones that add work are AddProtocolRules and
 * ChangeHTTPConfigInfo, which read the stored settings, alter a copy and store it back, and
 * SetOnRefreshSpeedDial, which adapts a handler's signature. The free functions at the end give
 * the manager out under its base interfaces, for callers that see it only as an incomplete class
 * and so cannot convert the pointer themselves.
 */
#include "ManagerFixture.h"

#include <QStringList>

#include "service/manager/uDownloadManager.h"
#include "service/settings/uHTTPConfigInfo.h"
#include "storage/settings/uProtocolList.h"

TManagerFixture::TManagerFixture(IMainModuleLink* aOwner) : FManager(std::make_unique<TDownloadManager>(aOwner)) {}

// Defaulted here and not in the header, because the unique_ptr can delete a TDownloadManager only
// where its full definition is visible.
TManagerFixture::~TManagerFixture() = default;

// An implicit conversion to the manager's settings base, not a copy: changes made through the
// reference reach the manager. It is mutable even from a const fixture, since constness of the
// unique_ptr does not extend to what it points to, and it is valid only as long as the fixture.
TDMSettings& TManagerFixture::Settings() const { return *FManager; }

void TManagerFixture::SetThreadFactory(TManagedThread aThread, TManagedThreadFactory aFactory) {
  FManager->SetThreadFactory(aThread, std::move(aFactory));
}

void TManagerFixture::SetClock(std::function<TDateTime()> aNow) { FManager->SetClock(std::move(aNow)); }

void TManagerFixture::SetFetchChildFactory(TFetchChildFactory aFactory) {
  FManager->SetFetchChildFactory(std::move(aFactory));
}

void TManagerFixture::SetImageResourceFactory(TImageResourceFactory aFactory) {
  FManager->SetImageResourceFactory(std::move(aFactory));
}

void TManagerFixture::SetStyleResourceFactory(TStyleResourceFactory aFactory) {
  FManager->SetStyleResourceFactory(std::move(aFactory));
}

void TManagerFixture::SetFeedResourceFactory(TFeedResourceFactory aFactory) {
  FManager->SetFeedResourceFactory(std::move(aFactory));
}

// The leading :: is needed: inside the class the bare name finds this member, which takes one
// argument, and hides the free function of the same name defined below.
void TManagerFixture::SetMessageModel(std::shared_ptr<IMessageModel> aModel) {
  ::SetMessageModel(*FManager, std::move(aModel));
}

void TManagerFixture::SetContactModel(std::shared_ptr<IContactModel> aModel) {
  FManager->SetContactModel(std::move(aModel));
}

void TManagerFixture::LoadBitmaps() { FManager->LoadBitmaps(); }

void TManagerFixture::AfterCreation() { FManager->AfterCreation(); }

void TManagerFixture::StartThread(TManagedThread aThread) { FManager->StartThread(aThread); }

void TManagerFixture::NextStatus(unsigned aInitThread, bool aOK) { FManager->NextStatus(aInitThread, aOK); }

unsigned TManagerFixture::InitializedThreads() const { return FManager->InitializedThreads(); }

int TManagerFixture::Status() const { return FManager->Status(); }

win::DWORD TManagerFixture::ThreadID(TManagedThread aThread) const { return FManager->ThreadID(aThread); }

void TManagerFixture::StopAllThreads() { FManager->StopAllThreads(); }

void TManagerFixture::DestroyDownloadDlg() { FManager->DestroyDownloadDlg(); }

bool TManagerFixture::DownloadFormIsShowing() const { return FManager->DownloadFormIsShowing(); }

bool TManagerFixture::DownloaderList_HasPending() { return FManager->DownloaderList_HasPending(); }

bool TManagerFixture::HasActiveDownloads() { return FManager->HasActiveDownloads(); }

int TManagerFixture::DownloaderList_Count() { return FManager->DownloaderList_Count(); }

void TManagerFixture::ShowAnnouncerForm(const QString& aTitle, const QString& aText, TColor aColor, int aLines) {
  FManager->ShowAnnouncerForm(aTitle, aText, aColor, aLines);
}

int TManagerFixture::AnnouncerFormCount() const { return FManager->AnnouncerFormCount(); }

TLoginManager* TManagerFixture::LoginManager() const { return FManager->LoginManager(); }

bool TManagerFixture::CheckCookieAllowed(const QString& aDomain) { return FManager->CheckCookieAllowed(aDomain); }

bool TManagerFixture::ShowAllowedDomains(win::HWND aParentForm) { return FManager->ShowAllowedDomains(aParentForm); }

bool TManagerFixture::CopyAdBlockHostsFromList(const QStringList& aList) {
  return FManager->CopyAdBlockHostsFromList(aList);
}

bool TManagerFixture::CheckAdBlocker(const QString& aURI) { return FManager->CheckAdBlocker(aURI); }

// aUAType and aText go through by reference and are not reset here, so a caller that reads them
// whatever the answer should set them first.
bool TManagerFixture::CheckUserAgentDomain(const QString& aURI, int& aUAType, QString& aText) {
  return FManager->CheckUserAgentDomain(aURI, aUAType, aText);
}

bool TManagerFixture::PhishTank_UpdateURIs(const QStringList& aURIs) { return FManager->PhishTank_UpdateURIs(aURIs); }

bool TManagerFixture::HTTP_CheckAllowedURI(const QString& aURI) { return FManager->HTTP_CheckAllowedURI(aURI); }

// Works on a private copy of the list and stores it only when every rule was accepted. If the
// second of two rules is refused, the first has been added to the copy alone, and the copy is
// dropped without a save. An empty aRules still sorts and saves the list as it was read.
bool TManagerFixture::AddProtocolRules(const std::vector<TProtocolRule>& aRules) {
  std::unique_ptr<TProtocolList> Rules;
  if (!FManager->CopyToProtocolList(Rules)) return false;
  for (const TProtocolRule& Rule : aRules) {
    if (!Rules->AddItem(-1, Rule.Scheme, Rule.Action, Rule.Path, Rule.Name)) return false;
  }
  // Sorted after the last addition and before the save, so that the new rules are stored in their
  // sorted places and not at the point where they were added.
  Rules->SortList();
  // Passes a plain pointer while Rules keeps ownership; the copy is freed when this function
  // returns.
  return FManager->SaveProtocolList(Rules.get());
}

void TManagerFixture::HTTP_SetConfigInfo(const THTTPConfigInfo& aConfigInfo) {
  FManager->HTTP_SetConfigInfo(aConfigInfo);
}

// The current values are read first so that the fields aChange leaves alone are written back as
// they were. Types and Actions are there because HTTP_GetConfigInfo requires them, and are
// dropped. aChange runs once, before this returns, so it may capture the caller's locals by
// reference; it must not be empty, or the call throws std::bad_function_call.
void TManagerFixture::ChangeHTTPConfigInfo(const std::function<void(THTTPConfigInfo&)>& aChange) {
  THTTPConfigInfo Info;
  QStringList Types, Actions;
  FManager->HTTP_GetConfigInfo(Info, Types, Actions);
  aChange(Info);
  FManager->HTTP_SetConfigInfo(Info);
}

void TManagerFixture::SetReadTimeOut(int aMs) {
  ChangeHTTPConfigInfo([aMs](THTTPConfigInfo& aInfo) { aInfo.ReadTimeOut = aMs; });
}

void TManagerFixture::DMWT_AddPendingResource(TResourceElement* aElement) {
  FManager->DMWT_AddPendingResource(aElement);
}

void TManagerFixture::GetPendingResourcesList(TFastList<TResourceElement>& aList) {
  FManager->GetPendingResourcesList(aList);
}

bool TManagerFixture::SetSpeedDialInfo(qint32 aPosition, const QString& aURI, const QString& aTitle,
                                       const QByteArray& aSnapshot, const QByteArray& aFavIcon,
                                       const QByteArray& aCustomImg, qint32 aUsedImg) {
  return FManager->SetSpeedDialInfo(aPosition, aURI, aTitle, aSnapshot, aFavIcon, aCustomImg, aUsedImg);
}

bool TManagerFixture::ClearSpeedDialInfo(qint32 aPosition) { return FManager->ClearSpeedDialInfo(aPosition); }

bool TManagerFixture::SpeedDialSetUsedImg(qint32 aPosition, qint32 aValue) {
  return FManager->SpeedDialSetUsedImg(aPosition, aValue);
}

// The manager's event passes the manager itself; the wrapper drops that argument so that a test
// can give a plain callback. The wrapper is never empty, even around an empty aHandler, so
// aHandler must hold something callable. It lives as long as the event does, so whatever it
// captures by reference must last that long too.
void TManagerFixture::SetOnRefreshSpeedDial(std::function<void()> aHandler) {
  FManager->OnRefreshSpeedDial = [Handler = std::move(aHandler)](TDownloadManager*) { Handler(); };
}

IBookmarkTree* TManagerFixture::RootBookmark() const { return FManager->RootBookmark(); }

IBookmarkTree* TManagerFixture::RootFTPBookmark() const { return FManager->RootFTPBookmark(); }

// Ownership passes to the manager and the caller's pointer is left empty; a test that still needs
// the tree asks RootBookmark for it.
void TManagerFixture::SetRootBookmark(std::unique_ptr<IBookmarkTree> aTree) {
  FManager->SetRootBookmark(std::move(aTree));
}

void TManagerFixture::SetRootFTPBookmark(std::unique_ptr<IBookmarkTree> aTree) {
  FManager->SetRootFTPBookmark(std::move(aTree));
}

void TManagerFixture::DestroyRootBookmark() { FManager->DestroyRootBookmark(); }


// This and the five functions after it are implicit conversions to a base class. They compile only
// where the inheritance is known, and may shift the address, so a reinterpret_cast in the caller
// would be no substitute. Null stays null, and the results own nothing.
IJobRegistry* JobRegistry(TDownloadManager* aManager) { return aManager; }

IArticleAccessSource* ArticleAccessSource(TDownloadManager* aManager) { return aManager; }

ICookieJar* CookieJar(TDownloadManager* aManager) { return aManager; }

IFetchThreadOwner* FetchThreadOwner(TDownloadManager* aManager) { return aManager; }

ISettingsLists* SettingsLists(TDownloadManager* aManager) { return aManager; }

IFileDownloaderManagerOwner* FileDownloaderManagerOwner(TDownloadManager* aManager) { return aManager; }

void SetMessageModel(TDownloadManager& aManager, std::shared_ptr<IMessageModel> aModel) {
  aManager.SetMessageModel(std::move(aModel));
}

// The items are held by unique_ptr, so those placed in aList belong to the caller and are freed
// with the list.
bool CopyAnnouncements(TDownloadManager* aManager, std::vector<std::unique_ptr<TAnnouncerItem>>& aList) {
  return aManager->CopyAnnouncements(aList);
}
