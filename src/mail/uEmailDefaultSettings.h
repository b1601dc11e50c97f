#pragma once
// The server settings of the large mail providers that the new-account wizard
// fills in for a user who only typed an address. Pure functions of their
// arguments; the domains and host names are data (uEmailProviderTable.cpp).
#include <QString>

#include "foundation/uEmailConfig.h"
#include "foundation/uEnums.h"

class TEmailDefaultSettings {
 public:
  // The provider whose mail domain the text is, compared exactly and
  // case-sensitively (the wizard passes the part after "@", trimmed and in lower
  // case); Unknown for any other text.
  static TEmailProvider EmailProvider(const QString& aDomain);
  // The provider's defaults for each direction; user and password stay empty and
  // Unknown (or any value outside the enumeration) gets an empty host.
  static TEmailServerConfig POP3Settings(TEmailProvider aProvider);
  static TEmailServerConfig IMAPSettings(TEmailProvider aProvider);
  static TEmailServerConfig SMTPSettings(TEmailProvider aProvider);
};
