#include "FeedTestSupport.h"

#include <QDateTime>
#include <QFile>

#include "foundation/uDateTime.h"
#include "foundation/uGlobalVarInitialization.h"
#include "support/TestChild.h"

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

bool RunNewsboat(const QString& aFolder, const QStringList& aAddresses, const QStringList& aArguments,
                 QByteArray& aOutput) {
  aOutput.clear();
  QFile Urls(aFolder + QStringLiteral("/urls"));
  QFile Config(aFolder + QStringLiteral("/config"));
  if (!Urls.open(QIODevice::WriteOnly) || !Config.open(QIODevice::WriteOnly)) return false;
  Urls.write(aAddresses.join(u'\n').toUtf8() + '\n');
  Urls.close();
  Config.close();
  TChildOptions Options;
  Options.Input = QByteArray();
  Options.CaptureErrors = true;
  for (const char* Name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
    Options.Environment.append(QString::fromLatin1(Name) + u'=' + aFolder);
  TChildProcess Newsboat;
  if (!Newsboat.Start(QStringLiteral("/usr/bin/newsboat"),
                      QStringList{QStringLiteral("-u"), Urls.fileName(), QStringLiteral("-C"), Config.fileName(),
                                  QStringLiteral("-c"), aFolder + QStringLiteral("/cache.db")} +
                          aArguments,
                      Options))
    return false;
  QByteArray Errors;
  if (!Newsboat.ReadToEnd(aOutput, Errors, 600000)) {
    Newsboat.Kill();
    static_cast<void>(Newsboat.Wait(5000));
    return false;
  }
  return Newsboat.Wait(60000) == 0;
}
