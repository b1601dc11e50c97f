// settings.cfg is a file the user may edit by hand and carry between machines:
// any bytes must load without a crash or hang, and what a save writes must load
// back to the same values.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "foundation/uConfigFile.h"

namespace {

std::unique_ptr<QTemporaryDir> gWork;

bool WriteBytes(const QString& aFileName, const QByteArray& aBytes) {
  QFile File(aFileName);
  return File.open(QIODevice::WriteOnly | QIODevice::Truncate) && File.write(aBytes) == aBytes.size();
}

// The names the input's lines could give, as the reader might see them.
QStringList CandidateNames(const QByteArray& aBytes) {
  QStringList Names{QStringLiteral("DownloadsDir"), QStringLiteral("PortablePassPhrase")};
  for (const QByteArray& Line : aBytes.split('\n')) {
    const qsizetype Equals = Line.indexOf('=');
    if (Equals > 0 && Names.size() < 64) {
      Names << QString::fromUtf8(Line.left(Equals)).trimmed() << QString::fromLatin1(Line.left(Equals)).trimmed();
    }
  }
  return Names;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gWork = std::make_unique<QTemporaryDir>();
  return gWork->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Bytes(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  const QString Input = gWork->filePath(QStringLiteral("settings.cfg"));
  const QString Saved = gWork->filePath(QStringLiteral("saved.cfg"));
  QFile::remove(Saved);
  if (!WriteBytes(Input, Bytes)) std::abort();

  TConfigFile First;
  const bool Loaded = First.LoadFromFile(Input);
  (void)First.LoadFoundDamaged();
  const QStringList Names = CandidateNames(Bytes);
  for (const QString& Name : Names) {
    (void)First.ReadBool(Name, false);
    (void)First.ReadInteger(Name, -1);
    (void)First.ReadDateTime(Name, -1);
  }
  if (!Loaded || !First.SaveToFile(Saved)) return 0;

  TConfigFile Second;
  if (!Second.LoadFromFile(Saved) || Second.LoadFoundDamaged()) std::abort();
  for (const QString& Name : Names)
    if (First.ReadString(Name, QStringLiteral("\x01absent")) != Second.ReadString(Name, QStringLiteral("\x01absent")))
      std::abort();
  return 0;
}
