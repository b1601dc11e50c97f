// Any stored value read back from settings or a database (web.db's passwords, the
// saved tabs): the first byte picks the form, the rest is the value. 0: hexadecimal
// text protected for the user under the installed mode's entropy; 1: hexadecimal
// text of the portable mode's salted container; 2 and 3: the raw blob and container
// as streams. A value either opens or gives nothing; one that opens seals again into
// a value that opens to the same text. The user's key is a fixed one in the fuzzer's
// own folder, so the seeds (sealed under it) open.
#include <sys/stat.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../FuzzInput.h"
#include "foundation/uProtectedData.h"
#include "foundation/uSaltedCipher.h"
#include "foundation/uStoredPasswords.h"
#include "platform/win/UserProtection.h"

namespace {
QString& PassPhrase() {
  static QString Phrase;
  return Phrase;
}

bool Opens(const QByteArray& aStream, bool aSalted) {
  QBuffer Source;
  QBuffer Entropy;
  QBuffer Plain;
  Source.setData(aStream);
  const QString Text = BuildStoredPasswordEntropy();
  Entropy.setData(reinterpret_cast<const char*>(Text.utf16()), Text.size() * 2);
  if (!Source.open(QIODevice::ReadOnly) || !Entropy.open(QIODevice::ReadOnly) || !Plain.open(QIODevice::ReadWrite))
    std::abort();
  return aSalted ? DecryptStreamSalted(&Source, PassPhrase(), &Plain)
                 : UnprotectStreamData(&Source, &Entropy, &Plain);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateFuzzLookupLists();
  static QTemporaryDir Folder;
  const QString Key = Folder.filePath(QStringLiteral("user-protection.key"));
  QFile File(Key);
  QByteArray Bytes(32, Qt::Uninitialized);
  for (int I = 0; I < Bytes.size(); ++I) Bytes[I] = static_cast<char>(I);
  if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size()) std::abort();
  File.close();
  if (::chmod(QFile::encodeName(Key).constData(), 0600) != 0) std::abort();
  if (::chmod(QFile::encodeName(Folder.path()).constData(), 0700) != 0) std::abort();
  win::SetUserProtectionKeyFile(Key);
  PassPhrase() = StoredPasswordPassPhrase();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  if (aSize == 0) return 0;
  const int Form = aData[0] & 3;
  const QByteArray Value(reinterpret_cast<const char*>(aData + 1), static_cast<qsizetype>(aSize - 1));
  if (Form == 0) {
    const QString Plain = UnprotectText(QString::fromLatin1(Value), BuildStoredPasswordEntropy());
    if (Plain.isEmpty()) return 0;
    if (UnprotectText(ProtectText(Plain, BuildStoredPasswordEntropy()), BuildStoredPasswordEntropy()) != Plain)
      std::abort();
  } else if (Form == 1) {
    QString Plain;
    if (!DecryptTextSalted(QString::fromLatin1(Value), PassPhrase(), Plain)) {
      if (!Plain.isEmpty()) std::abort();
      return 0;
    }
    QString Hex;
    QString Again;
    if (!EncryptTextSalted(Plain, PassPhrase(), Hex) || !DecryptTextSalted(Hex, PassPhrase(), Again) || Again != Plain)
      std::abort();
  } else {
    (void)Opens(Value, Form == 3);
  }
  return 0;
}
