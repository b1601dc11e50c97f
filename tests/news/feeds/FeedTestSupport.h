#pragma once
// Helpers of the feed reader's tests: the fixture files and the engine's tables.
#include <QByteArray>
#include <QString>
#include <QStringList>

// The contents of tests/news/feeds/data/aName, decoded as UTF-8.
QString FeedFixture(const QString& aName);
QString FeedFixturePath(const QString& aName);
// The global lookup lists the HTML engine and the entity escaping need.
void UseFeedGlobalLists();
// A UTC day count for the moment.
double UTCDay(int aYear, int aMonth, int aDay, int aHour, int aMinute, int aSecond);
// Runs newsboat over the addresses with its urls file, configuration and cache
// (cache.db) in aFolder, which is also its home; aArguments come after those.
// False when it does not start, time out or exit with 0. aOutput: its standard output.
bool RunNewsboat(const QString& aFolder, const QStringList& aAddresses, const QStringList& aArguments,
                 QByteArray& aOutput);
