#include "foundation/uConfigFile.h"

#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cstdio>
#include <limits>

#include "foundation/uCodePages.h"
#include "foundation/uDateTime.h"

namespace {

// A settings file holds a few hundred short lines; anything far larger is not
// one, and is refused rather than read into memory.
constexpr qint64 kMaxConfigFileSize = 16 * 1024 * 1024;
constexpr int kWindows1252 = 1252;
// A save copy older than this was left by a save that never finished (a kill, a
// power cut); a younger one may be another instance's save under way.
constexpr qint64 kStaleSaveCopySecs = 60;

// The copy a save writes before it takes the file's place: one known name, so that
// one left behind can be found again.
QString SaveCopyName(const QString& aFileName) { return aFileName + QStringLiteral(".saving"); }

void RemoveStaleSaveCopy(const QString& aFileName) {
  const QFileInfo Copy(SaveCopyName(aFileName));
  if (Copy.isFile() && Copy.lastModified().secsTo(QDateTime::currentDateTime()) > kStaleSaveCopySecs)
    static_cast<void>(QFile::remove(Copy.filePath()));
}

// Blanks and control characters, as the file's hand editors leave them; other
// white space (a no-break space) belongs to the text.
QString TrimControls(const QString& aText) {
  qsizetype Start = 0;
  qsizetype End = aText.size();
  while (Start < End && aText.at(Start).unicode() <= 32) ++Start;
  while (End > Start && aText.at(End - 1).unicode() <= 32) --End;
  return aText.mid(Start, End - Start);
}

QString EscapeValue(const QString& aValue) {
  QString Result;
  Result.reserve(aValue.size());
  for (const QChar C : aValue) {
    switch (C.unicode()) {
      case u'\\': Result += QStringLiteral("\\\\"); break;
      case u'\r': Result += QStringLiteral("\\r"); break;
      case u'\n': Result += QStringLiteral("\\n"); break;
      default: Result += C;
    }
  }
  return Result;
}

// Only the three escapes the writer makes are undone; any other backslash stays
// as it is.
QString UnescapeValue(const QString& aValue) {
  QString Result;
  Result.reserve(aValue.size());
  for (qsizetype i = 0; i < aValue.size(); ++i) {
    const QChar C = aValue.at(i);
    if (C == u'\\' && i + 1 < aValue.size()) {
      const QChar Next = aValue.at(i + 1);
      if (Next == u'\\' || Next == u'r' || Next == u'n') {
        Result += Next == u'\\' ? QChar(u'\\') : Next == u'r' ? QChar(u'\r') : QChar(u'\n');
        ++i;
        continue;
      }
    }
    Result += C;
  }
  return Result;
}

QString DecodeText(const QByteArray& aBytes) {
  // Only the file's own mark is taken off: a U+FEFF after it begins the first name.
  constexpr auto kKeepMark = QStringConverter::Flag::ConvertInitialBom;
  if (aBytes.startsWith("\xEF\xBB\xBF")) {
    QStringDecoder Decoder(QStringConverter::Utf8, kKeepMark);
    return Decoder.decode(aBytes.mid(3));
  }
  if (aBytes.startsWith("\xFF\xFE")) {
    QStringDecoder Decoder(QStringConverter::Utf16LE, kKeepMark);
    return Decoder.decode(aBytes.mid(2));
  }
  if (aBytes.startsWith("\xFE\xFF")) {
    QStringDecoder Decoder(QStringConverter::Utf16BE, kKeepMark);
    return Decoder.decode(aBytes.mid(2));
  }
  QStringDecoder Utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString Text = Utf8.decode(aBytes);
  if (!Utf8.hasError()) return Text;
  // The code-page decoder stops at a zero byte; a stray one must not cut off the
  // lines after it, so each stretch between zero bytes is decoded on its own.
  const QList<QByteArray> Stretches = aBytes.split('\0');
  QString Western;
  for (qsizetype I = 0; I < Stretches.size(); ++I) {
    QString Part;
    if (!Stretches[I].isEmpty() && !MultiByteToWideAt(Stretches[I], 0, kWindows1252, Part, 0)) return Text;
    if (I > 0) Western += QChar(0);
    Western += Part;
  }
  return Western;
}

// Nothing but line ends and blanks, as an editor leaves a file it emptied.
bool IsBlank(const QString& aText) {
  for (const QChar C : aText) {
    if (C != u' ' && C != u'\t' && C != u'\r' && C != u'\n') return false;
  }
  return true;
}

QStringList SplitLines(const QString& aText) {
  QStringList Lines;
  qsizetype Start = 0;
  for (qsizetype i = 0; i < aText.size(); ++i) {
    const QChar C = aText.at(i);
    if (C != u'\r' && C != u'\n') continue;
    Lines.append(aText.mid(Start, i - Start));
    if (C == u'\r' && i + 1 < aText.size() && aText.at(i + 1) == u'\n') ++i;
    Start = i + 1;
  }
  if (Start < aText.size()) Lines.append(aText.mid(Start));
  return Lines;
}

bool SameAsciiName(const QString& A, const QString& B) {
  if (A.size() != B.size()) return false;
  for (qsizetype i = 0; i < A.size(); ++i) {
    char16_t X = A.at(i).unicode();
    char16_t Y = B.at(i).unicode();
    if (X >= u'A' && X <= u'Z') X += u'a' - u'A';
    if (Y >= u'A' && Y <= u'Z') Y += u'a' - u'A';
    if (X != Y) return false;
  }
  return true;
}

}  // namespace

void TConfigFile::FreeNames() { FNames.clear(); }

void TConfigFile::FreeValues() { FValues.clear(); }

bool TConfigFile::LoadFromFile(const QString& aFileName) {
  FDamaged = false;
  RemoveStaleSaveCopy(aFileName);
  QFile File(aFileName);
  if (!File.exists()) return false;
  FreeNames();
  FreeValues();
  FDamaged = true;
  // A pipe or device in the file's place would block the start-up or never end.
  if (!QFileInfo(aFileName).isFile()) return false;
  if (!File.open(QIODevice::ReadOnly) || File.size() > kMaxConfigFileSize) return false;
  const QByteArray Bytes = File.readAll();  // the size was checked just now
  if (File.error() != QFileDevice::NoError || Bytes.size() > kMaxConfigFileSize) return false;
  const QString Text = DecodeText(Bytes);
  for (const QString& RawLine : SplitLines(Text)) {
    const QString Line = TrimControls(RawLine);
    const qsizetype Equals = Line.indexOf(u'=');
    if (Equals < 0) continue;
    FNames.append(TrimControls(Line.left(Equals)));
    FValues.append(UnescapeValue(TrimControls(Line.mid(Equals + 1))));
  }
  FDamaged = FNames.isEmpty() && !IsBlank(Text);
  return !FNames.isEmpty();
}

bool TConfigFile::SaveToFile(const QString& aFileName) const {
  if (FValues.isEmpty() || FNames.size() != FValues.size()) return false;
  QByteArray Text("\xEF\xBB\xBF");
  int Lines = 0;
  for (qsizetype i = 0; i < FNames.size(); ++i) {
    if (FNames.at(i).isEmpty()) continue;
    Text += (FNames.at(i) + u'=' + EscapeValue(FValues.at(i))).toUtf8() + "\r\n";
    ++Lines;
  }
  if (Lines == 0) return false;
  // A copy written whole, then renamed into place: a kill leaves the old file or the
  // new one, and at worst the copy, which the next load removes.
  const QString CopyName = SaveCopyName(aFileName);
  QFile Copy(CopyName);
  if (!Copy.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // The file holds proxy passwords and the pass phrase of the stored ones: it is
  // the user's alone, whatever the old file's permissions were.
  const bool Written = Copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                       Copy.write(Text) == Text.size() && Copy.flush() && ::fsync(Copy.handle()) == 0;
  Copy.close();
  if (!Written || std::rename(QFile::encodeName(CopyName).constData(), QFile::encodeName(aFileName).constData()) != 0) {
    static_cast<void>(QFile::remove(CopyName));
    return false;
  }
  return true;
}

void TConfigFile::WriteString(const QString& aName, const QString& aValue) {
  FNames.append(aName);
  FValues.append(aValue);
}

void TConfigFile::WriteBool(const QString& aName, bool aValue) {
  WriteString(aName, aValue ? QStringLiteral("True") : QStringLiteral("False"));
}

void TConfigFile::WriteInteger(const QString& aName, qint32 aValue) {
  WriteString(aName, QString::number(aValue));
}

void TConfigFile::WriteDateTime(const QString& aName, double aValue) {
  WriteString(aName, DateTimeToCompactStr(aValue));
}

bool TConfigFile::FindValue(const QString& aName, QString& aValue) const {
  aValue.clear();
  if (aName.isEmpty() || FValues.isEmpty() || FNames.size() != FValues.size()) return false;
  for (qsizetype i = 0; i < FNames.size(); ++i) {
    if (SameAsciiName(FNames.at(i), aName)) {
      aValue = FValues.at(i);
      return true;
    }
  }
  return false;
}

QString TConfigFile::ReadString(const QString& aName, const QString& aDefValue) const {
  QString Value;
  return FindValue(aName, Value) && !Value.isEmpty() ? Value : aDefValue;
}

bool TConfigFile::ReadBool(const QString& aName, bool aDefValue) const {
  QString Value;
  if (!FindValue(aName, Value)) return aDefValue;
  if (SameAsciiName(Value, QStringLiteral("true"))) return true;
  if (SameAsciiName(Value, QStringLiteral("false"))) return false;
  return aDefValue;
}

qint32 TConfigFile::ReadInteger(const QString& aName, qint32 aDefValue) const {
  QString Value;
  if (!FindValue(aName, Value) || Value.isEmpty()) return aDefValue;
  const bool Negative = Value.at(0) == u'-';
  const qsizetype First = (Negative || Value.at(0) == u'+') ? 1 : 0;
  if (First >= Value.size()) return aDefValue;
  qint64 Magnitude = 0;
  for (qsizetype i = First; i < Value.size(); ++i) {
    const QChar C = Value.at(i);
    if (C < u'0' || C > u'9') return aDefValue;
    Magnitude = Magnitude * 10 + (C.unicode() - u'0');
    if (Magnitude > 2147483648LL) return aDefValue;
  }
  const qint64 Result = Negative ? -Magnitude : Magnitude;
  if (Result > std::numeric_limits<qint32>::max()) return aDefValue;
  return static_cast<qint32>(Result);
}

double TConfigFile::ReadDateTime(const QString& aName, double aDefValue) const {
  QString Value;
  if (!FindValue(aName, Value) || Value.isEmpty()) return aDefValue;
  for (const QChar C : Value) {
    const bool Hex = (C >= u'0' && C <= u'9') || (C >= u'a' && C <= u'f') || (C >= u'A' && C <= u'F');
    if (!Hex) return aDefValue;
  }
  return CompactStrToDateTime(Value);
}
