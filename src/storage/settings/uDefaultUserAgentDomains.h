#pragma once
// The domains whose rules a new settings.db holds: Google's services, which are told
// they talk to Firefox, distinct and sorted ignoring case.
#include <QStringList>

constexpr int kDefaultUserAgentDomainCount = 280;

extern const char* const DefaultUserAgentDomainNames[kDefaultUserAgentDomainCount];

QStringList DefaultUserAgentDomains();
