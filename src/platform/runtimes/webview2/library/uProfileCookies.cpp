#include "platform/runtimes/webview2/library/uProfileCookies.h"

#include "platform/runtimes/webview2/library/uRuntimeLog.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <mutex>

namespace webview2::runtime {

namespace {

constexpr char kCookieFile[] = "Cookies";
// A cookie file larger than this is none of ours.
constexpr qint64 kMaxCookieFileBytes = 8 * 1024 * 1024;

[[nodiscard]] QJsonObject CookieObject(const engine::TCookieData& aCookie) {
  return {{QStringLiteral("name"), aCookie.Name},
          {QStringLiteral("value"), aCookie.Value},
          {QStringLiteral("domain"), aCookie.Domain},
          {QStringLiteral("path"), aCookie.Path},
          {QStringLiteral("secure"), aCookie.Secure},
          {QStringLiteral("httpOnly"), aCookie.HttpOnly},
          {QStringLiteral("sameSite"), aCookie.SameSite},
          {QStringLiteral("created"), aCookie.Creation.toMSecsSinceEpoch()},
          {QStringLiteral("expires"), aCookie.Expires.toMSecsSinceEpoch()}};
}

[[nodiscard]] engine::TCookieData CookieOf(const QJsonObject& aObject) {
  engine::TCookieData cookie;
  cookie.Name = aObject.value(QLatin1String("name")).toString();
  cookie.Value = aObject.value(QLatin1String("value")).toString();
  cookie.Domain = aObject.value(QLatin1String("domain")).toString();
  cookie.Path = aObject.value(QLatin1String("path")).toString();
  cookie.Secure = aObject.value(QLatin1String("secure")).toBool();
  cookie.HttpOnly = aObject.value(QLatin1String("httpOnly")).toBool();
  cookie.SameSite = aObject.value(QLatin1String("sameSite")).toInt();
  if (const qint64 created = aObject.value(QLatin1String("created")).toInteger(); created > 0)
    cookie.Creation = QDateTime::fromMSecsSinceEpoch(created, Qt::UTC);
  cookie.HasExpires = true;
  cookie.Expires = QDateTime::fromMSecsSinceEpoch(aObject.value(QLatin1String("expires")).toInteger(), Qt::UTC);
  return cookie;
}

engine::TCookieStore ReadCookieFile(const QString& aPath) {
  engine::TCookieStore cookies;
  QFile file(aPath);
  if (!file.exists()) return cookies;
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxCookieFileBytes) {
    qCWarning(lcRuntime, "cookies: %s cannot be read or is too large; starting without it", qPrintable(aPath));
    return cookies;
  }
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  if (!document.isObject()) {
    qCWarning(lcRuntime, "cookies: %s is no cookie file; starting without it", qPrintable(aPath));
    return cookies;
  }
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // A cookie the store refuses (expired since, or bad) is left out.
  for (const QJsonValue& entry : document.object().value(QLatin1String("cookies")).toArray())
    (void)StoreCookie(cookies, CookieOf(entry.toObject()), now);
  return cookies;
}

}  // namespace

std::shared_ptr<TCookieJar> OpenProfileCookies(const QString& aProfileFolder) {
  const QString file = QDir(aProfileFolder).filePath(QLatin1String(kCookieFile));
  return std::make_shared<TCookieJar>(file, ReadCookieFile(file));
}

bool SaveCookieFile(const QString& aPath, const QList<engine::TCookieData>& aCookies, QString& aError) {
  QJsonArray cookies;
  for (const engine::TCookieData& cookie : aCookies)
    if (cookie.HasExpires) cookies.append(CookieObject(cookie));
  if (!QDir().mkpath(QFileInfo(aPath).absolutePath())) {
    aError = QStringLiteral("no folder for %1").arg(aPath);
    return false;
  }
  QSaveFile file(aPath);
  if (!file.open(QIODevice::WriteOnly)) {
    aError = QStringLiteral("%1: %2").arg(aPath, file.errorString());
    return false;
  }
  // Only the user reads a profile's cookies.
  (void)file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  file.write(QJsonDocument(QJsonObject{{QStringLiteral("cookies"), cookies}}).toJson(QJsonDocument::Compact));
  if (!file.commit()) {
    aError = QStringLiteral("%1: %2").arg(aPath, file.errorString());
    return false;
  }
  return true;
}

void ClearCookies(TCookieJar& aJar, COREWEBVIEW2_BROWSING_DATA_KINDS aKinds, const QDateTime& aFrom,
                  const QDateTime& aTo) {
  if ((aKinds & (kBrowsingDataCookies | kBrowsingDataAllSite | kBrowsingDataAllProfile)) == 0) return;
  (void)aJar.RemoveIf([&](const engine::TCookieData& aCookie) {
    // A cookie whose age the engine does not tell may be as young as the range: it goes
    // rather than outlive a clearing that reported it gone.
    if (!aCookie.Creation.isValid()) return true;
    return (!aFrom.isValid() || aCookie.Creation >= aFrom) && (!aTo.isValid() || aCookie.Creation <= aTo);
  });
}

}  // namespace webview2::runtime
