#include "resources/elements/uEmailResourceElement.h"

#include "resources/elements/uOwnerInfo.h"
#include "resources/elements/uResourcesLog.h"
#include "storage/core/uMessageNumbers.h"

namespace {
constexpr qint32 kMaxPackedID = 0xFFFF;
}  // namespace

bool EmailNewMsgsWParam(qint32 aAccountID, qint32 aFolderID, win::WPARAM& aWParam) {
  if (aAccountID < 0 || aAccountID > kMaxPackedID || aFolderID < 0 || aFolderID > kMaxPackedID) {
    qCCritical(lcResources) << "no new-messages notice for account" << aAccountID << "and folder" << aFolderID
                            << "- the notice carries ids up to" << kMaxPackedID;
    return false;
  }
  aWParam = (static_cast<win::WPARAM>(aAccountID) << 16) | static_cast<win::WPARAM>(aFolderID);
  return true;
}

void SplitEmailNewMsgsWParam(win::WPARAM aWParam, qint32& aAccountID, qint32& aFolderID) {
  aAccountID = static_cast<qint32>((aWParam >> 16) & kMaxPackedID);
  aFolderID = static_cast<qint32>(aWParam & kMaxPackedID);
}

TEmailResourceElement::TEmailResourceElement(quint32 aID, IResourceManagerLink* aDownloadManagerObj)
    : TResourceElement(aID), FDownloadManagerObj(aDownloadManagerObj) {}

qint32 TEmailResourceElement::ResourceType() const {
  switch (FConfig.Incoming.acctype) {
    case EMAIL_ACCTYPE_POP3: return 10;
    case EMAIL_ACCTYPE_IMAP: return 11;
    default: return 0;
  }
}

QString TEmailResourceElement::GetScheme() const {
  switch (FConfig.Incoming.acctype) {
    case EMAIL_ACCTYPE_POP3: return QStringLiteral("pop");
    case EMAIL_ACCTYPE_IMAP: return QStringLiteral("imap");
    default: return QString();
  }
}

QString TEmailResourceElement::GetHostPort(const TEmailConfig& aConfig) const {
  return aConfig.Incoming.host + QLatin1Char(':') + QString::number(aConfig.Incoming.port);
}

void TEmailResourceElement::SetConfig(const TEmailConfig& aConfig) {
  FConfig.CopyFromEmailConfig(&aConfig);
  SetURI(GetScheme() + QStringLiteral("://") + GetHostPort(FConfig) + QLatin1Char('/') + FConfig.Address);
}

void TEmailResourceElement::PostToPanels(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  if (Stopping()) return;
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return;
  for (auto It = OwnerInfoList.rbegin(); It != OwnerInfoList.rend(); ++It) {
    if ((*It)->OwnerType == OWNER_TYPE_EMAILPANEL) (void)(*It)->SendCompMessage(aMsg, aWParam, aLParam);
  }
}

void TEmailResourceElement::PostToCoordinators(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  if (Stopping()) return;
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return;
  for (auto It = OwnerInfoList.rbegin(); It != OwnerInfoList.rend(); ++It) {
    if ((*It)->OwnerType == OWNER_TYPE_EMAILPANEL) (void)(*It)->SendThreadMessage(aMsg, aWParam, aLParam);
  }
}

void TEmailResourceElement::SendPanelNewMsgAvailable(qint32 aCounter, qint32 aFolderID) {
  if (Status() < RES_STATUS_DOWNLOAD_ERROR) {
    win::WPARAM Key = 0;
    if (EmailNewMsgsWParam(ConfigID(), aFolderID, Key))
      PostToPanels(EMAIL_NEWMSGS_MSG, Key, static_cast<win::LPARAM>(aCounter));
  } else {
    if (!Stopping()) SetPanelResponseText(ResponseText);
    PostToPanels(EMAIL_STATUS_MSG, EMAIL_STATUS_NETWORK_ERROR, static_cast<win::LPARAM>(ConfigID()));
  }
  if (aCounter < 0) PostToCoordinators(EMAIL_TASKDONE_MSG, static_cast<win::WPARAM>(static_cast<quint32>(ID())), 0);
}

void TEmailResourceElement::SendPanelTotalMsg(qint32 aCounter) {
  PostToPanels(EMAIL_TOTALMSGS_MSG, static_cast<win::WPARAM>(static_cast<quint32>(ConfigID())),
               static_cast<win::LPARAM>(aCounter));
}

void TEmailResourceElement::SendPanelCheckedAccount() {
  PostToPanels(EMAIL_ACCOUNTCHECKED_MSG, static_cast<win::WPARAM>(static_cast<quint32>(ConfigID())), 0);
}

void TEmailResourceElement::ProcessElement() {
  if (FConfigCheck && Status() != RES_STATUS_PROCESSING) {
    HasContents = false;
  } else {
    // The contents first: whoever sees the status may read them.
    HasContents = true;
    SetStatus(RES_STATUS_OK);
  }
  OwnerSetCompleted();
}

void TEmailResourceElement::OwnerSetCompleted() {
  if (Stopping()) return;
  if (FConfigCheck) {
    PostOwnerNotices(TOwnerNoticeKind::EmailConfigChecked, NoticeFacts());
  } else {
    SendPanelNewMsgAvailable(-1, 0);
  }
}
