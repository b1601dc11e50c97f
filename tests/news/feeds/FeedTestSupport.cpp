#include "FeedTestSupport.h"

#include <QDateTime>
#include <QFile>

#include "foundation/uDateTime.h"
#include "foundation/uGlobalVarInitialization.h"

QString FeedFixturePath(const QString& aName) {
  return QStringLiteral(QUILL_TEST_DATA_DIR "/news/feeds/data/") + aName;
}

QString FeedFixture(const QString& aName) {
  QFile File(FeedFixturePath(aName));
  if (!File.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(File.readAll());
}

void UseFeedGlobalLists() { CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/")); }

double UTCDay(int aYear, int aMonth, int aDay, int aHour, int aMinute, int aSecond) {
  return UTCDateTimeFromQDateTime(
      QDateTime(QDate(aYear, aMonth, aDay), QTime(aHour, aMinute, aSecond), Qt::UTC));
}
