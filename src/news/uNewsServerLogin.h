#pragma once
// The log-in of a news server lives in its stored record in newsgroups.db (the
// password kept protected there), never in an address: the news tasks take it from
// the record when they are queued. What the user types for a server is written
// into that record before the first task for it is made.
#include <QString>

class INewsDatabaseCalls;

// Writes aUsername and aPassword into the record of aAddress's host, making the
// record when there is none; an empty user name leaves the record as it is. A port
// in the address replaces the stored one. False when the record could not be
// written.
[[nodiscard]] bool StoreServerLogin(INewsDatabaseCalls& aManager, const QString& aAddress, const QString& aUsername,
                                    const QString& aPassword);
