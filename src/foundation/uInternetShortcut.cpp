/*
 * Reads and updates the address line of a shortcut file, in both cases through ShortcutLines,
 * which decodes the bytes and splits them into lines without their endings. Reading walks those
 * lines and returns the first address line found inside the section. Writing loads the old lines
 * if there are some, swaps or inserts one, and saves the whole text anew as UTF-8.
 */
#include "foundation/uInternetShortcut.h"

#include <QFile>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>

namespace {

const QLatin1StringView kSection("[InternetShortcut]");
const QLatin1StringView kKey("URL=");

// Shortcut files come in UTF-16 with a byte-order mark, in UTF-8, or in the
// writer's 8-bit code page (read as Latin-1).
QString DecodeShortcutText(const QByteArray& aBytes) {
  if (auto Encoding = QStringConverter::encodingForData(aBytes)) {
    QStringDecoder Decoder(*Encoding);
    return Decoder.decode(aBytes);
  }
  QStringDecoder Utf8(QStringConverter::Utf8);
  QString Text = Utf8.decode(aBytes);
  // Bytes that are not valid UTF-8 take the Latin-1 route, which cannot fail because each byte
  // maps to one character.
  return Utf8.hasError() ? QString::fromLatin1(aBytes) : Text;
}

QStringList ShortcutLines(const QByteArray& aBytes) {
  QStringList Lines = DecodeShortcutText(aBytes).split(QLatin1Char('\n'));
  for (QString& Line : Lines)
    if (Line.endsWith(QLatin1Char('\r'))) Line.chop(1);
  return Lines;
}

bool IsSectionLine(const QString& aLine) { return aLine.trimmed().startsWith(QLatin1Char('[')); }
bool IsOurSection(const QString& aLine) { return aLine.trimmed().compare(kSection, Qt::CaseInsensitive) == 0; }
bool IsKeyLine(const QString& aLine) { return aLine.trimmed().startsWith(kKey, Qt::CaseInsensitive); }

}  // namespace

QString InternetShortcutURL(const QByteArray& aBytes) {
  const QStringList Lines = ShortcutLines(aBytes);
  bool InSection = false;
  for (const QString& Line : Lines) {
    if (IsSectionLine(Line)) {
      InSection = IsOurSection(Line);
    } else if (InSection && IsKeyLine(Line)) {
      // An empty value ends the search too, and ReadInternetShortcut then returns false.
      return Line.trimmed().mid(kKey.size()).trimmed();
    }
  }
  return {};
}

bool ReadInternetShortcut(const QString& aFileName, QString& aURL) {
  aURL.clear();
  if (aFileName.isEmpty()) return false;
  QFile File(aFileName);
  if (!File.open(QIODevice::ReadOnly)) return false;
  aURL = InternetShortcutURL(File.readAll());
  return !aURL.isEmpty();
}

bool WriteInternetShortcut(const QString& aFileName, const QString& aURL) {
  if (aFileName.isEmpty() || aURL.isEmpty()) return false;
  // A line break would end the value and start lines of the writer's choosing.
  if (aURL.contains(QLatin1Char('\n')) || aURL.contains(QLatin1Char('\r'))) return false;
  QStringList Lines;
  {
    // The block closes the old file before the commit below replaces it.
    QFile Old(aFileName);
    if (Old.exists() && Old.open(QIODevice::ReadOnly)) Lines = ShortcutLines(Old.readAll());
  }
  while (!Lines.isEmpty() && Lines.last().isEmpty()) Lines.removeLast();
  const QString Value = kKey + aURL;
  int Section = -1;
  for (int I = 0; I < Lines.size(); ++I) {
    if (IsOurSection(Lines[I])) {
      Section = I;
      break;
    }
  }
  if (Section < 0) {
    Lines << QString(kSection) << Value;
  } else {
    int I = Section + 1;
    for (; I < Lines.size() && !IsSectionLine(Lines[I]); ++I) {
      if (IsKeyLine(Lines[I])) break;
    }
    if (I < Lines.size() && !IsSectionLine(Lines[I]))
      Lines[I] = Value;
    else
      Lines.insert(Section + 1, Value);
  }
  QSaveFile File(aFileName);
  if (!File.open(QIODevice::WriteOnly)) return false;
  const QByteArray Bytes = (Lines.join(QLatin1StringView("\r\n")) + QLatin1StringView("\r\n")).toUtf8();
  // A short write skips the commit, so the previous file stays as it was.
  return File.write(Bytes) == Bytes.size() && File.commit();
}
