#pragma once
// Message-IDs reach the news tab by two roads: from the header overview the
// server sent, and decoded from the article address the tab built. Both are
// compared in one normal form: without surrounding or folded white space, inside
// exactly one pair of angle brackets. The id itself keeps its letter case.
#include <QString>

QString NormalizedMessageID(const QString& aMessageID);
bool SameMessageID(const QString& aLeft, const QString& aRight);
