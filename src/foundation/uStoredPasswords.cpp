#include "foundation/uStoredPasswords.h"

#include <iterator>

#include "foundation/uEncodings.h"
#include "foundation/uProtectedData.h"
#include "foundation/uSaltedCipher.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uStartUpSettings.h"

namespace {

// The entropy is never kept whole in the program: it is folded out of this run,
// each code unit combined with its mirror. Changing the run makes every password
// stored in installed mode unreadable.
constexpr char16_t kEntropyRun[] = {0x0051, 0x006D, 0x0021, 0x0037, 0x0023, 0x0072, 0x0054, 0x0039,
                                    0x0078, 0x004B, 0x0040, 0x0070, 0x004C, 0x0032, 0x0024, 0x0077,
                                    0x005A, 0x0038, 0x0076, 0x004E, 0x0025, 0x0065, 0x0042, 0x0034,
                                    0x0026, 0x0068, 0x0059, 0x0036, 0x002A, 0x0063, 0x004A, 0x0030};

// The built-in pass phrase of portable mode, scrambled. Anyone holding the program
// can read it, so it only keeps passwords from plain view; a user who wants more
// sets the pass phrase setting. Changing it makes every password stored under it
// unreadable.
const QString kScrambledPassPhrase = QStringLiteral(
    "AEFF8AFF96FF93FF93FF92FF9AFF8DFF9AFFDFFF94FF9AFF9AFF8FFF8CFFDFFF8FFF90FF8DFF8BFF9EFF9DFF93FF9AFFDFFF8FFF9EFF8CFF8C"
    "FF88FF90FF8DFF9BFF8CFFDFFF97FF9AFF8DFF6500");

}  // namespace

QString BuildStoredPasswordEntropy() {
  constexpr qsizetype Size = std::size(kEntropyRun);
  QString Entropy(Size, Qt::Uninitialized);
  for (qsizetype I = 0; I < Size; ++I) Entropy[I] = QChar(kEntropyRun[I] ^ kEntropyRun[Size - 1 - I]);
  return Entropy;
}

QString StoredPasswordPassPhrase() {
  const QString Setting = ReadSettingString(kPortablePassPhraseSetting);
  return Setting.isEmpty() ? UnscrambleHexText(kScrambledPassPhrase) : Setting;
}

bool EncryptStoredPassword(const QString& aPlain, QString& aStored) {
  aStored.clear();
  if (aPlain.isEmpty()) return true;
  if (!PortableMode()) {
    aStored = ProtectText(aPlain, BuildStoredPasswordEntropy());
    return !aStored.isEmpty();
  }
  if (!DataFolderWritable()) {
    aStored = aPlain;
    return true;
  }
  return EncryptTextSalted(aPlain, StoredPasswordPassPhrase(), aStored);
}

QString DecryptStoredPassword(const QString& aStored) {
  if (aStored.isEmpty()) return {};
  if (!PortableMode()) return UnprotectText(aStored, BuildStoredPasswordEntropy());
  if (!DataFolderWritable()) return aStored;
  QString Plain;
  return DecryptTextSalted(aStored, StoredPasswordPassPhrase(), Plain) ? Plain : QString();
}
