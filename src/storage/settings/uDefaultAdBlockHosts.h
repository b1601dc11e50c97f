#pragma once
// The hosts a new settings.db blocks: advertising, analytics and tracking servers,
// distinct and sorted, one row each in the adblock table.
#include <QStringList>

constexpr int kDefaultAdBlockHostCount = 7049;

extern const char* const DefaultAdBlockHostNames[kDefaultAdBlockHostCount];

QStringList DefaultAdBlockHosts();
