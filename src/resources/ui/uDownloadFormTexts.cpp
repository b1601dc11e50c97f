#include "resources/ui/uDownloadFormTexts.h"

#include <QLocale>
#include <cmath>

#include "foundation/uByteSizes.h"
#include "foundation/uUserLocale.h"
#include "i18n/uTranslations.h"
#include "resources/downloads/uDownloaderListItem.h"
#include "resources/downloads/uFileDownloaderOwner.h"

namespace {

// Translation slots of the states.
constexpr int kPausedSlot = 1468;
constexpr int kWaitingSlot = 132;
constexpr int kErrorSlot = 133;
constexpr int kFinishedSlot = 134;
constexpr int kCanceledSlot = 135;

constexpr double kSecondsPerDay = 86400.0;

double ElapsedSeconds(const TDownloaderThreadInfo& aItem, double aNowUTC) {
  return (aNowUTC - aItem.StartTime) * kSecondsPerDay;
}

}  // namespace

QString GetProgressText(const TDownloaderThreadInfo& aItem) {
  if (aItem.WorkCountMax < 0) return QStringLiteral("?");
  qint64 Percent = 0;
  if (aItem.WorkCount > 0 && aItem.WorkCountMax > 0)
    Percent = static_cast<qint64>(static_cast<double>(aItem.WorkCount) / static_cast<double>(aItem.WorkCountMax) * 100);
  return QString::number(Percent) + u'%';
}

QString FormatSpeed(double aBytesPerSecond) {
  // Nothing moving reads as "0 B/s", as a size of nothing reads "0 B".
  if (aBytesPerSecond <= 0) return QStringLiteral("0 B/s");
  const quint8 Unit = GetByteUnitIndex(static_cast<qint64>(aBytesPerSecond));
  const double Value = aBytesPerSecond / std::ldexp(1.0, 10 * Unit);
  return QLocale(UserLocaleName()).toString(std::round(Value * 100) / 100, 'f', 2) + u' ' + ByteUnitToStr(Unit) +
         QStringLiteral("/s");
}

QString GetSpeedText(const TDownloaderThreadInfo& aItem, double aNowUTC) {
  if (aItem.ItemType == DOWNLOAD_ITEM_CHROMIUM) return FormatSpeed(static_cast<double>(aItem.CEFSpeed));
  if (aItem.Status != DOWNLOAD_ROW_RUNNING) return {};
  const double Seconds = ElapsedSeconds(aItem, aNowUTC);
  if (aItem.WorkCount < 0 || Seconds <= 0) return QStringLiteral("0 B/s");
  return FormatSpeed(static_cast<double>(aItem.WorkCount) / Seconds);
}

QString GetTimeLeftText(const TDownloaderThreadInfo& aItem, double aNowUTC) {
  switch (aItem.Status) {
    case DOWNLOAD_ROW_RUNNING: break;
    case DOWNLOAD_ROW_WAITING_LOGIN: return GlobalTranslations().GetItem(kWaitingSlot);
    case DOWNLOAD_ROW_FINISHED: return GlobalTranslations().GetItem(kFinishedSlot);
    case DOWNLOAD_ROW_ERROR: return GlobalTranslations().GetItem(kErrorSlot);
    case DOWNLOAD_ROW_CANCELLED: return GlobalTranslations().GetItem(kCanceledSlot);
    default: return {};
  }
  if (!aItem.Downloading) return GlobalTranslations().GetItem(kPausedSlot);
  if (aItem.WorkCount < 0 || aItem.WorkCountMax < 0) return QStringLiteral("?");
  double Left = 0;
  if (aItem.WorkCount != 0 && aItem.WorkCountMax != 0)
    Left = ElapsedSeconds(aItem, aNowUTC) * static_cast<double>(aItem.WorkCountMax - aItem.WorkCount) /
           static_cast<double>(aItem.WorkCount);
  // Whole seconds of the time rounded to the millisecond, as a time of day shows it.
  const qint64 Seconds = Left > 0 ? std::llround(Left * 1000) / 1000 : 0;
  // Every hour counts: a day and two hours are 26, not 2.
  return QStringLiteral("%1:%2:%3")
      .arg(Seconds / 3600, 2, 10, QLatin1Char('0'))
      .arg((Seconds / 60) % 60, 2, 10, QLatin1Char('0'))
      .arg(Seconds % 60, 2, 10, QLatin1Char('0'));
}
