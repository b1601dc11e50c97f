#pragma once
// Helpers of the feed reader's tests: the fixture files and the engine's tables.
#include <QString>

// The contents of tests/news/feeds/data/aName, decoded as UTF-8.
QString FeedFixture(const QString& aName);
QString FeedFixturePath(const QString& aName);
// The global lookup lists the HTML engine and the entity escaping need.
void UseFeedGlobalLists();
// A UTC day count for the moment.
double UTCDay(int aYear, int aMonth, int aDay, int aHour, int aMinute, int aSecond);
