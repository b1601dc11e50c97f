#pragma once
// Whether a text is a complete address, for the contact editor's panels, the media
// player, the bookmark importer, the web panels and the central service object.
// Both parse with TURI, which needs GlobalSchemeList.
#include <QString>
#include <QStringView>

// The address has a scheme and a path, and its scheme id is aScheme (146: any
// scheme).
bool IsURIWithScheme(const QString& aText, int aScheme);
// The address has a scheme and also a path or a host.
bool IsFullURI(const QString& aText);

// The host of a plain http or https address as TURI's DecodedHost would give it in
// lower case (or, with aLowerCase false, as its Host gives it), written into aHost
// (whose buffer is reused: no allocation once it is large enough). False for
// anything else, a web address included whose host TURI would have to work out
// (user info, escapes, IPv4 and IPv6 forms, international names, spaces to trim):
// the caller then parses with TURI.
bool PlainWebHost(QStringView aText, QString& aHost, bool aLowerCase = true);
