#pragma once
// The selected mailbox's state kept current from what the server says after the
// selection: the untagged EXISTS, RECENT and EXPUNGE that a NOOP (or any other
// command) brings, the response codes of an untagged OK, and a STATUS answer when
// the refresh fails.
#include <QList>

namespace net {
struct TImapMailbox;
struct TImapResponse;
}  // namespace net

// Applies every untagged response that tells about the selected mailbox.
void ApplyMailboxUpdates(const QList<net::TImapResponse>& aUntagged, net::TImapMailbox& aMailbox);

// Takes MESSAGES, RECENT, UIDNEXT and UIDVALIDITY of the STATUS answer for that
// mailbox; false when none came. STATUS gives no first unseen message (its UNSEEN is
// a count), so Unseen becomes -1.
[[nodiscard]] bool ApplyStatusResponse(const QList<net::TImapResponse>& aUntagged, net::TImapMailbox& aMailbox);
