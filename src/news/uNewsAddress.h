#pragma once
// A news address handed to the news tab from outside (a link, a bookmark, the last
// parameter of the command line, a second start): nntp://[user[:password]@]host
// [:port][/newsgroup[/article number]].
#include <QString>

class TURI;

// An nntp address parsed; false for another scheme or without a host.
[[nodiscard]] bool ParseNewsAddress(const QString& aText, TURI& aAddress);
// True when the address names a newsgroup.
bool HasPathSegment(const TURI& aAddress);
