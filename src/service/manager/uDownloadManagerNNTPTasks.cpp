// The queueing of the news tasks that the news tab's thread and the news composer
// make: the group list of a server, the new headers of a group, one article and a
// post. The caller owns the task; it is put on the pending list only. A task's
// log-in comes from its server's stored record, never from the address it was
// given: the address loses any user part, so no user name or password lives on in
// a task's address text.
#include <exception>

#include "foundation/uURI.h"
#include "resources/elements/uNNTPResourceElement.h"
#include "resources/elements/uResourceKindViews.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uServiceLog.h"

namespace {

enum class TNewsPath { None, Group, Article };

// A line break or NUL in a group name, article number or message id would end the
// command it travels in and start another on the server.
bool HoldsCommandBreak(const QString& aText) {
  return aText.contains(QLatin1Char('\r')) || aText.contains(QLatin1Char('\n')) || aText.contains(QChar(0));
}

// The address as a news task may carry it: nntp: with a host, the path the task
// needs, and no decoded segment that could break a command.
bool AcceptNewsAddress(TURI& aAddress, const QString& aText, TNewsPath aPath) {
  if (aText.isEmpty()) return false;
  aAddress.SetURI(NewsAddressWithoutUserInfo(aText));
  if (aAddress.Scheme() != kSchemeNntp || aAddress.Host().isEmpty()) return false;
  const int Count = aAddress.Segments() != nullptr ? static_cast<int>(aAddress.Segments()->size()) : 0;
  for (int I = 0; I < Count; ++I)
    if (HoldsCommandBreak(aAddress.GetDecodedSegment(I))) return false;
  switch (aPath) {
    case TNewsPath::None: return true;
    case TNewsPath::Group: return Count >= 1 && !aAddress.GetDecodedSegment(0).isEmpty();
    case TNewsPath::Article:
      return Count >= 2 && !aAddress.GetDecodedSegment(0).isEmpty() && !aAddress.GetDecodedSegment(1).isEmpty();
  }
  return false;
}

}  // namespace

void TDownloadManager::NNTP_TakeServerLogin(const TURI& aAddress, TNNTPResourceElement* aElement) {
  TNNTPServerInfoArray Servers;
  static_cast<void>(NNTP_GetServers(Servers));
  // The servers table keeps one row per host name.
  for (const TNNTPServerInfo& Server : Servers) {
    if (Server.host.compare(aAddress.Host(), Qt::CaseInsensitive) != 0) continue;
    aElement->SetLogin(Server.username, Server.password);
    return;
  }
  aElement->SetLogin(QString(), QString());
}

bool TDownloadManager::NNTP_LoadNewsgroups(const QString& aURI, TNNTPResourceElement* aElement) {
  auto* List = dynamic_cast<INNTPListResourceKind*>(aElement);
  TURI Address;
  if (List == nullptr || !AcceptNewsAddress(Address, aURI, TNewsPath::None)) return false;
  aElement->SetURI(&Address);
  NNTP_TakeServerLogin(Address, aElement);
  TDateTime ListDate = 0;
  if (NNTP_GetServerDate(Address.Host(), ListDate)) List->SetListDate(ListDate);
  DMWT_AddPendingResource(aElement);
  return true;
}

bool TDownloadManager::NNTP_LoadHeaders(const QString& aURI, TNNTPResourceElement* aElement, qint32 aNewsgroupID,
                                        bool aMustRefresh) {
  auto* Headers = dynamic_cast<INNTPHeadersResourceKind*>(aElement);
  TURI Address;
  if (Headers == nullptr || !AcceptNewsAddress(Address, aURI, TNewsPath::Group)) return false;
  aElement->SetURI(&Address);
  NNTP_TakeServerLogin(Address, aElement);
  aElement->SetNewsgroupID(aNewsgroupID);
  Headers->SetMustRefresh(aMustRefresh);
  DMWT_AddPendingResource(aElement);
  return true;
}

bool TDownloadManager::NNTP_LoadArticle(const QString& aURI, TNNTPResourceElement* aElement, qint32 aNewsgroupID) {
  auto* Kind = dynamic_cast<INNTPArticleResourceKind*>(aElement);
  TURI Address;
  if (Kind == nullptr || !AcceptNewsAddress(Address, aURI, TNewsPath::Article)) return false;
  aElement->SetURI(&Address);
  NNTP_TakeServerLogin(Address, aElement);
  aElement->SetNewsgroupID(aNewsgroupID);
  const std::shared_ptr<IMessageModel> Model = MessageModel();
  const QString MessageID = Kind->GetMessageID();
  if (Model && aNewsgroupID >= 0 && !MessageID.isEmpty()) {
    const std::shared_ptr<TArticle> Stored = Model->NewArticle();
    const bool Found = Stored && (aNewsgroupID > 0
                                      ? NNTP_GetArticle(aNewsgroupID, MessageID, *Stored)
                                      : NNTP_GetArticle(Address.Host(), Kind->GetNewsGroup(), MessageID, *Stored));
    if (Found) {
      // Read from newsgroups.db, so neither fetched nor stored again.
      Kind->CopyFromArticle(Model->ArticleText(*Stored));
      aElement->SetStatus(RES_STATUS_OK);
      aElement->HasContents = true;
      aElement->OwnerSetCompleted();
      return true;
    }
  }
  DMWT_AddPendingResource(aElement);
  return true;
}

bool TDownloadManager::NNTP_SendArticle(const QString& aURI, TNNTPResourceElement* aElement) {
  TURI Address;
  if (dynamic_cast<INNTPPostResourceKind*>(aElement) == nullptr ||
      !AcceptNewsAddress(Address, aURI, TNewsPath::Group))
    return false;
  aElement->SetURI(&Address);
  NNTP_TakeServerLogin(Address, aElement);
  DMWT_AddPendingResource(aElement);
  return true;
}
