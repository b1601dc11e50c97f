#include "mail/uIMAPMailboxState.h"

#include "platform/net/ImapClient.h"
#include "platform/net/ImapStrings.h"

void ApplyMailboxUpdates(const QList<net::TImapResponse>& aUntagged, net::TImapMailbox& aMailbox) {
  for (const net::TImapResponse& Response : aUntagged) {
    if (Response.Kind != net::TImapResponse::irUntagged) continue;
    if (Response.Keyword == "EXISTS" && Response.Number >= 0) {
      aMailbox.Exists = Response.Number;
    } else if (Response.Keyword == "RECENT" && Response.Number >= 0) {
      aMailbox.Recent = Response.Number;
    } else if (Response.Keyword == "EXPUNGE" && Response.Number > 0) {
      if (aMailbox.Exists > 0) --aMailbox.Exists;
      // Numbers after the removed message move down by one.
      if (aMailbox.Unseen > Response.Number) --aMailbox.Unseen;
      else if (aMailbox.Unseen == Response.Number) aMailbox.Unseen = -1;
    } else if (Response.Status == net::TImapStatus::isOk && !Response.CodeArgs.isEmpty()) {
      const qint64 Value = Response.CodeArgs[0].Number();
      if (Value < 0) continue;
      if (Response.Code == "UIDNEXT") aMailbox.UidNext = Value;
      else if (Response.Code == "UIDVALIDITY") aMailbox.UidValidity = Value;
      else if (Response.Code == "UNSEEN") aMailbox.Unseen = Value;
    }
  }
}

bool ApplyStatusResponse(const QList<net::TImapResponse>& aUntagged, net::TImapMailbox& aMailbox) {
  const QByteArray Wanted = net::EncodeMailboxName(aMailbox.Name);
  for (const net::TImapResponse& Response : aUntagged) {
    if (Response.Kind != net::TImapResponse::irUntagged || Response.Keyword != "STATUS" ||
        Response.Values.size() != 2 || Response.Values[1].Kind != net::TImapValue::ivList)
      continue;
    // INBOX is the same mailbox in any case.
    const QByteArray Name = Response.Values[0].Text;
    if (Name != Wanted && !(Name.toUpper() == "INBOX" && Wanted.toUpper() == "INBOX")) continue;
    const QList<net::TImapValue>& Items = Response.Values[1].Items;
    for (qsizetype I = 0; I + 1 < Items.size(); I += 2) {
      const QByteArray Item = Items[I].Text.toUpper();
      const qint64 Value = Items[I + 1].Number();
      if (Value < 0) continue;
      if (Item == "MESSAGES") aMailbox.Exists = Value;
      else if (Item == "RECENT") aMailbox.Recent = Value;
      else if (Item == "UIDNEXT") aMailbox.UidNext = Value;
      else if (Item == "UIDVALIDITY") aMailbox.UidValidity = Value;
    }
    aMailbox.Unseen = -1;
    return true;
  }
  return false;
}
