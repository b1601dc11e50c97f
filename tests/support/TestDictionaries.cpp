/*
 * Fills a folder with .aff and .dic pairs taken from the Debian folder and adds a small fixture
 * pair, all in the constructor. A failed file does not stop the later ones; one flag gathers the
 * outcome and is stored last, so an early return leaves the object invalid.
 */
#include "support/TestDictionaries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr const char* kDebianFolder = "/usr/share/hunspell/";

bool CopyResolved(const QString& aSource, const QString& aTarget) {
  // Links are followed to the real file. A missing source gives an empty path, so the copy fails,
  // as it does when the target already exists.
  return QFile::copy(QFileInfo(aSource).canonicalFilePath(), aTarget);
}

bool WriteBytes(const QString& aPath, const QByteArray& aBytes) {
  QFile File(aPath);
  return File.open(QIODevice::WriteOnly) && File.write(aBytes) == aBytes.size();
}

}  // namespace

TTestDictionaries::TTestDictionaries(const QString& aFolder, const QStringList& aDebianLanguages) {
  FPath = aFolder.isEmpty() ? FDir.path() + QLatin1Char('/') : aFolder;
  if (!FPath.endsWith(QLatin1Char('/'))) FPath += QLatin1Char('/');
  if ((aFolder.isEmpty() && !FDir.isValid()) || !QDir().mkpath(FPath)) return;
  const QStringList Languages =
      aDebianLanguages.isEmpty()
          ? QStringList{QStringLiteral("en_US"), QStringLiteral("es_ES"), QStringLiteral("fr_FR")}
          : aDebianLanguages;
  bool Ok = true;
  for (const QString& Language : Languages) {
    for (const char* Ext : {".aff", ".dic"}) {
      const QString Name = Language + QLatin1String(Ext);
      // The copy stands left of &&, so it runs even after an earlier failure.
      Ok = CopyResolved(QLatin1String(kDebianFolder) + Name, Path() + Name) && Ok;
    }
  }
  // Latin-1 bytes: "crème" holds 0xE8.
  Ok = WriteBytes(Path() + QStringLiteral("xx_LATIN.aff"), "SET ISO8859-1\nTRY esianrtolcdugmphbyfvkwz\n") && Ok;
  Ok = WriteBytes(Path() + QStringLiteral("xx_LATIN.dic"), "3\ncr\xE8me\nx?y\nplain\n") && Ok;
  FValid = Ok;
}

QString TTestDictionaries::Path() const { return FPath; }
