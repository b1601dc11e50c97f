#pragma once
// A subscription made the way the news tab leaves one: the server stored from
// its address, the group merged from a group list, then ticked.
#include <QString>

#include "foundation/uNewsgroupList.h"
#include "foundation/uURI.h"
#include "service/manager/uNewsDatabaseCalls.h"

// aServer is "nntp://127.0.0.1:port/"; false when a step failed.
inline bool SubscribeGroup(TDownloadManager& aManager, const QString& aServer, const QString& aGroup, qint64 aHigh) {
  INewsDatabaseCalls& News = *NewsDatabaseCalls(&aManager);
  TURI Server;
  Server.SetURI(aServer);
  if (News.NNTP_StoreServer(Server) <= 0) return false;
  TNewsgroupList List;
  List.AddInfoItem(aGroup, aHigh, 1);
  return News.NNTP_UpdateServerDate(Server.Host(), 0, List) && News.NNTP_SetNewsgroupSubscribed(aServer + aGroup, true);
}
