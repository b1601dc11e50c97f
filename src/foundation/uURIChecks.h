#pragma once
// Whether a text is a complete address, for the contact editor's panels, the media
// player, the bookmark importer, the web panels and the central service object.
// Both parse with TURI, which needs GlobalSchemeList.
#include <QString>

// The address has a scheme and a path, and its scheme id is aScheme (146: any
// scheme).
bool IsURIWithScheme(const QString& aText, int aScheme);
// The address has a scheme and also a path or a host.
bool IsFullURI(const QString& aText);
