/*
 * Turns a message's subject, sender and date into a file stem and writes its text to a name not
 * yet in use. EmlFileStem builds the stem; WriteNewEmlFile shortens it with Utf8Prefix for each
 * attempt and fills the new file through WriteAll. No state is kept between calls: the file system
 * alone tells which names are taken.
 */
#include "storage/messages/uEmlFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "foundation/uDateTime.h"
#include "foundation/uFileNames.h"

namespace {

// Numbered names tried before the export gives up on a message.
constexpr int kMaxNameAttempts = 100000;

// The longest prefix of aText whose UTF-8 form has at most aBytes bytes, cut
// between characters.
QString Utf8Prefix(const QString& aText, int aBytes) {
  if (aText.toUtf8().size() <= aBytes) return aText;
  QString Result;
  int Used = 0;
  for (qsizetype I = 0; I < aText.size();) {
    // A surrogate pair counts as one character, since half of it has no valid UTF-8 form.
    const qsizetype Length = aText.at(I).isHighSurrogate() && I + 1 < aText.size() ? 2 : 1;
    const QString Character = aText.mid(I, Length);
    const int Size = static_cast<int>(Character.toUtf8().size());
    if (Used + Size > aBytes) break;
    Result += Character;
    Used += Size;
    I += Length;
  }
  return Result;
}

bool WriteAll(int aFd, const QByteArray& aText) {
  const char* Data = aText.constData();
  qsizetype Left = aText.size();
  while (Left > 0) {
    const ssize_t Written = ::write(aFd, Data, static_cast<size_t>(Left));
    if (Written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take only part of the data; the loop goes on behind that part.
    Data += Written;
    Left -= Written;
  }
  return true;
}

}  // namespace

QString EmlFileStem(const QString& aSubject, const QString& aSender, TDateTime aDate) {
  QString DateText = DateTimeToLocalStr(aDate);
  DateText.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char(':'), QLatin1Char('.'));
  const QString Stem = SanitizeFileName(aSubject + QLatin1Char(' ') + aSender + QLatin1Char(' ') + DateText).trimmed();
  return Stem.isEmpty() ? QStringLiteral("message") : Stem;
}

QString WriteNewEmlFile(const QString& aDirectory, const QString& aStem, const QByteArray& aText) {
  QString Folder = aDirectory;
  if (!Folder.endsWith(QLatin1Char('/'))) Folder += QLatin1Char('/');
  for (int N = 0; N < kMaxNameAttempts; ++N) {
    // The suffix comes off the limit first: " (12).eml" has 9 bytes, which leaves 246 for the
    // stem.
    const QString Suffix = N == 0 ? QStringLiteral(".eml") : QStringLiteral(" (%1).eml").arg(N);
    const QString Name =
        Utf8Prefix(aStem, kMaxFileNameBytes - static_cast<int>(Suffix.toUtf8().size())).trimmed() + Suffix;
    const QString Path = Folder + Name;
    const QByteArray Native = QFile::encodeName(Path);
    // O_EXCL makes the test for the name and the creation one step, so no other program can get in
    // between.
    const int Fd = ::open(Native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (Fd < 0) {
      if (errno == EEXIST) continue;
      return {};
    }
    const bool Written = WriteAll(Fd, aText);
    // A write error may show only at close, so a failed close also discards the file.
    const bool Closed = ::close(Fd) == 0;
    if (Written && Closed) return Path;
    ::unlink(Native.constData());
    return {};
  }
  return {};
}
