#include "resources/elements/uResourceElement.h"

bool TResourceElement::OwnerExists(qint32 aDocID, qint32 aPageID) const {
  for (const auto& Owner : OwnerInfoList) {
    if (Owner->DocID == aDocID && Owner->PageID == aPageID) return true;
  }
  return false;
}

bool TResourceElement::AddOwner(std::unique_ptr<TOwnerInfo> aOwner, bool aUniquePage) {
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return false;
  if (aUniquePage && OwnerExists(aOwner->DocID, aOwner->PageID)) return false;
  OwnerInfoList.push_back(std::move(aOwner));
  DoOwnerAdded();
  return true;
}

namespace {
std::unique_ptr<TOwnerInfo> NewOwner(qint32 aOwnerType, IResourceOwner* aObject) {
  auto Owner = std::make_unique<TOwnerInfo>();
  Owner->OwnerType = aOwnerType;
  Owner->ResOwner = aObject;
  return Owner;
}

std::unique_ptr<TOwnerInfo> NewDocumentOwner(IResourceDocument* aDocument) {
  auto Owner = NewOwner(OWNER_TYPE_DOCUMENT, aDocument);
  Owner->DocID = aDocument->DocID();
  Owner->PageID = aDocument->PageID();
  Owner->ThreadID = aDocument->EngineThreadID();
  Owner->IsReloading = aDocument->IsReloading();
  return Owner;
}

std::unique_ptr<TOwnerInfo> NewPanelOwner(IResourceTabPanel* aPanel, qint32 aOwnerType) {
  auto Owner = NewOwner(aOwnerType, aPanel);
  Owner->PageID = aPanel->PageID();
  Owner->ThreadID = aPanel->WorkerThreadID();
  Owner->Handle = aPanel->Handle();
  return Owner;
}
}  // namespace

bool TResourceElement::AddDocument(IResourceDocument* aDocument) {
  return aDocument != nullptr && AddOwner(NewDocumentOwner(aDocument), true);
}

bool TResourceElement::AddTabContentsPanel(IResourceTabPanel* aPanelObj, qint32 aOwnerType) {
  return aPanelObj != nullptr && AddOwner(NewPanelOwner(aPanelObj, aOwnerType), true);
}

bool TResourceElement::AddWinControl(IResourceWindowOwner* aObject, qint32 aPageID, qint32 aOwnerType) {
  if (aObject == nullptr) return false;
  auto Owner = NewOwner(aOwnerType, aObject);
  Owner->PageID = aPageID;
  Owner->Handle = aObject->Handle();
  return AddOwner(std::move(Owner), false);
}

bool TResourceElement::AddForm(IResourceWindowOwner* aObject, qint32 aOwnerType) {
  if (aObject == nullptr) return false;
  auto Owner = NewOwner(aOwnerType, aObject);
  Owner->Handle = aObject->Handle();
  return AddOwner(std::move(Owner), false);
}

bool TResourceElement::AddVCardChildPanel(IResourceVCardRow* aPanelObj) {
  if (aPanelObj == nullptr) return false;
  auto Owner = NewOwner(OWNER_TYPE_VCARDROW, aPanelObj);
  Owner->PageID = aPanelObj->RowID();
  Owner->Handle = aPanelObj->Handle();
  return AddOwner(std::move(Owner), true);
}

bool TResourceElement::AddMultiMediaPlayer(IResourceWindowOwner* aPlayerObj) {
  if (aPlayerObj == nullptr) return false;
  auto Owner = NewOwner(OWNER_TYPE_MEDIAPLAYER, aPlayerObj);
  Owner->Handle = aPlayerObj->Handle();
  return AddOwner(std::move(Owner), false);
}

bool TResourceElement::AddHTMLPanel(IResourceTabPanel* aPanelObj) {
  if (aPanelObj == nullptr) return false;
  auto Owner = NewOwner(OWNER_TYPE_HTMLPANEL, aPanelObj);
  Owner->Handle = aPanelObj->Handle();
  return AddOwner(std::move(Owner), false);
}

bool TResourceElement::AddThreadID(win::DWORD aThreadID, qint32 aJobID, quint8 aJobType) {
  auto Owner = NewOwner(OWNER_TYPE_THREAD, nullptr);
  Owner->ThreadID = aThreadID;
  Owner->JobID = aJobID;
  Owner->JobType = aJobType;
  return AddOwner(std::move(Owner), false);
}

bool TResourceElement::AddDict(IResourceWindowOwner* aFormObj, win::DWORD aThreadID, qint32 aJobID, quint8 aJobType) {
  auto Owner = NewOwner(OWNER_TYPE_DICTIONARY, nullptr);
  Owner->ThreadID = aThreadID;
  Owner->JobID = aJobID;
  Owner->JobType = aJobType;
  if (aFormObj != nullptr) Owner->Handle = aFormObj->Handle();
  return AddOwner(std::move(Owner), false);
}

bool TResourceElement::AddDocumentsFromResource(TResourceElement* aResourceElement) {
  if (aResourceElement == nullptr || aResourceElement == this) return false;
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return false;
  TCSGuard OtherGuard(&aResourceElement->OwnerInfoListCS);
  if (!OtherGuard) return false;
  bool Added = false;
  const auto& Others = aResourceElement->OwnerInfoList;
  for (auto It = Others.rbegin(); It != Others.rend(); ++It) {
    const TOwnerInfo& Other = **It;
    IResourceDocument* Doc = Other.Document();
    if (Other.OwnerType != OWNER_TYPE_DOCUMENT || Doc == nullptr || OwnerExists(Other.DocID, Other.PageID)) continue;
    auto Owner = std::make_unique<TOwnerInfo>(Other);
    Owner->IsReloading = Doc->IsReloading();
    OwnerInfoList.push_back(std::move(Owner));
    DoOwnerAdded();
    Added = true;
  }
  return Added;
}

bool TResourceElement::StopWhenNoOwners() {
  {
    TCSGuard Guard(&OwnerInfoListCS);
    if (!Guard || !OwnerInfoList.empty()) return false;
    DoOwnersEmpty();
  }
  // Stopping reaches the fetch thread's queue lock; the owner lock is not held
  // into it.
  StopThreadUsage(false);
  return true;
}

bool TResourceElement::RemoveDocID(qint32 aDocID) {
  {
    TCSGuard Guard(&OwnerInfoListCS);
    if (!Guard) return false;
    for (auto It = OwnerInfoList.rbegin(); It != OwnerInfoList.rend(); ++It) {
      if ((*It)->DocID == aDocID) {
        OwnerInfoList.erase(std::next(It).base());
        break;
      }
    }
  }
  return StopWhenNoOwners();
}

bool TResourceElement::RemoveHTMLPanel(win::HWND aHandle) {
  {
    TCSGuard Guard(&OwnerInfoListCS);
    if (!Guard) return false;
    std::erase_if(OwnerInfoList, [aHandle](const std::unique_ptr<TOwnerInfo>& aOwner) {
      return aOwner->OwnerType == OWNER_TYPE_HTMLPANEL && aOwner->Handle == aHandle;
    });
  }
  return StopWhenNoOwners();
}

qint32 TResourceElement::OwnerInfoListCount() {
  TCSGuard Guard(&OwnerInfoListCS);
  return Guard ? static_cast<qint32>(OwnerInfoList.size()) : 0;
}

bool TResourceElement::ExistsDocID(qint32 aDocID) {
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return false;
  for (const auto& Owner : OwnerInfoList) {
    if (Owner->DocID == aDocID) return true;
  }
  return false;
}

bool TResourceElement::GetDocIsReloading() {
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return false;
  for (const auto& Owner : OwnerInfoList) {
    if (Owner->IsReloading) return true;
  }
  return false;
}

void TResourceElement::SetTickCount() {
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return;
  for (auto It = OwnerInfoList.rbegin(); It != OwnerInfoList.rend(); ++It) (*It)->SetTickCount();
}

quint32 TResourceElement::GetTickCount(qint32 aDocID) {
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return 0;
  for (auto It = OwnerInfoList.rbegin(); It != OwnerInfoList.rend(); ++It) {
    if ((*It)->DocID == aDocID) return (*It)->TickCount;
  }
  return 0;
}

bool TResourceElement::GetDocHosts(QStringList& aDocHosts) {
  aDocHosts.clear();
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return false;
  for (auto It = OwnerInfoList.rbegin(); It != OwnerInfoList.rend(); ++It) {
    const IResourceDocument* Doc = (*It)->Document();
    if (Doc == nullptr) continue;
    const QString Host = Doc->BaseURIHost();
    if (!Host.isEmpty()) aDocHosts << Host;
  }
  return true;
}

void TResourceElement::SetPanelResponseText(const QString& aResponseText) {
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return;
  for (auto It = OwnerInfoList.rbegin(); It != OwnerInfoList.rend(); ++It) {
    if (IResourceTabPanel* Panel = (*It)->TabPanel()) Panel->SetResponseText(aResponseText);
  }
}

QString TResourceElement::GetDocIDsText() {
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return QString();
  QStringList IDs;
  for (auto It = OwnerInfoList.rbegin(); It != OwnerInfoList.rend(); ++It) {
    IDs << QString::number((*It)->OwnerType == OWNER_TYPE_DOCUMENT ? (*It)->DocID : 0);
  }
  return IDs.join(QStringLiteral(", "));
}

TNoticeFacts TResourceElement::NoticeFacts() {
  TNoticeFacts Facts;
  Facts.ResourceID = FID;
  Facts.Status = Status();
  Facts.Error = ErrorStatus();
  Facts.HasContents = HasContents;
  Facts.LoadedFromObject = FLoadedFromObject;
  Facts.ContentLimitExceeded = ContentLimitExceeded;
  return Facts;
}

void TResourceElement::PostOwnerNotices(TOwnerNoticeKind aKind, const TNoticeFacts& aFacts,
                                        const std::function<bool(const TOwnerInfo&)>& aPrepare) {
  if (Stopping()) return;
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return;
  for (auto It = OwnerInfoList.rbegin(); It != OwnerInfoList.rend(); ++It) {
    const TOwnerInfo& Owner = **It;
    const TOwnerNotice Notice = OwnerNoticeFor(aKind, Owner, aFacts);
    if (Notice.Route == TNoticeRoute::None || (aPrepare && !aPrepare(Owner))) continue;
    DeliverOwnerNotice(Owner, Notice, aFacts);
  }
}
