#pragma once
// Archives from the real producers (gzip, zip) for the unpacking tests.
#include <QByteArray>
#include <QString>
#include <QStringList>

QByteArray ReadFile(const QString& aPath);
// aPayload through `gzip -c`.
QByteArray GzipOf(const QByteArray& aPayload);
// An archive made by `zip -q [aExtraArgs]` of aEntries, run inside aWorkDir/stage so
// that names such as "../x" stay as given.
QByteArray ZipOf(const QString& aWorkDir, const QStringList& aEntries, const QStringList& aExtraArgs = {});
