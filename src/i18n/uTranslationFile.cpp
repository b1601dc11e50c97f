/*
 * Translates between the bytes of a language file and its meaningful lines. Reading runs from
 * ReadLanguageFile through DecodeLanguageFile and ParseLanguageFile to ParseLine, which picks out
 * the lines that count. Writing takes the bytes from FormatLanguageFile to WriteLanguageFile.
 * IsWholeLanguageFile is a separate check that reads the file on its own and that an import makes
 * before loading.
 */
#include "i18n/uTranslationFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "foundation/uNumberConversions.h"

namespace {

// Spaces and every control character count as padding around keys and values.
QStringView TrimControls(QStringView aText) {
  // The two ends move towards each other and stop when they meet, so a text of nothing but padding
  // gives an empty view. A no-break space (U+00A0) is above the limit and stays.
  qsizetype first = 0;
  qsizetype last = aText.size();
  while (first < last && aText[first].unicode() <= 0x20) ++first;
  while (last > first && aText[last - 1].unicode() <= 0x20) --last;
  return aText.sliced(first, last - first);
}

// Header keys match without regard to the case of ASCII letters only: a general
// case fold would let look-alikes such as U+017F (long s) name "langsubcode".
bool IsKeyword(QStringView aKey, QLatin1StringView aLowerKeyword) {
  // Only the key is folded, so the keyword has to be passed in lower case.
  if (aKey.size() != aLowerKeyword.size()) return false;
  for (qsizetype i = 0; i < aKey.size(); ++i) {
    char16_t c = aKey[i].unicode();
    if (c >= u'A' && c <= u'Z') c += u'a' - u'A';
    if (c != aLowerKeyword[i].unicode()) return false;
  }
  return true;
}

// An optional sign followed by ASCII digits only; a lone sign passes and later
// converts to 0, which names no slot.
bool IsSignedDigits(QStringView aKey) {
  if (aKey.isEmpty()) return false;
  const qsizetype start = (aKey[0] == u'+' || aKey[0] == u'-') ? 1 : 0;
  for (qsizetype i = start; i < aKey.size(); ++i) {
    if (aKey[i] < u'0' || aKey[i] > u'9') return false;
  }
  return true;
}

void ParseLine(QStringView aLine, std::vector<TLanguageFileLine>& aLines) {
  // The first "=" splits the line, so "12=a=b" is key 12 with the text "a=b". A line without one
  // is skipped.
  const qsizetype equals = aLine.indexOf(u'=');
  if (equals < 0) return;
  const QStringView key = TrimControls(aLine.first(equals));
  const QString value = TrimControls(aLine.sliced(equals + 1)).toString();
  if (IsKeyword(key, QLatin1StringView("langname"))) {
    aLines.push_back({TLanguageFileKey::LangName, 0, value});
  } else if (IsKeyword(key, QLatin1StringView("langcode"))) {
    aLines.push_back({TLanguageFileKey::LangCode, 0, value});
  } else if (IsKeyword(key, QLatin1StringView("langsubcode"))) {
    aLines.push_back({TLanguageFileKey::LangSubCode, 0, value});
  } else if (IsSignedDigits(key)) {
    const int number = SafeStrToInt(key.toString());
    // Keys count from 1 and slots from 0: key 1 is slot 0 and key 2053 is slot 2052. Keys such as
    // 0, 2054 or -3 are dropped here, so whoever applies the lines can use Slot as an index
    // without another test.
    if (number >= 1 && number <= kTranslationSlotCount) {
      aLines.push_back({TLanguageFileKey::Slot, number - 1, value});
    }
  }
}

}  // namespace

std::vector<TLanguageFileLine> ParseLanguageFile(QStringView aText) {
  std::vector<TLanguageFileLine> lines;
  qsizetype lineStart = 0;
  qsizetype i = 0;
  // The loop runs one step past the last character, so a last line without a line break is parsed
  // too. With "1=A", CR LF, "2=B", the CR at index 3 closes the first line, the LF is skipped, the
  // next line starts at 5 and the end at 8 closes it.
  while (i <= aText.size()) {
    const bool atEnd = i == aText.size();
    if (atEnd || aText[i] == u'\r' || aText[i] == u'\n') {
      ParseLine(aText.sliced(lineStart, i - lineStart), lines);
      if (!atEnd && aText[i] == u'\r' && i + 1 < aText.size() && aText[i + 1] == u'\n') ++i;
      lineStart = i + 1;
    }
    ++i;
  }
  return lines;
}

bool DecodeLanguageFile(const QByteArray& aBytes, std::vector<TLanguageFileLine>& aLines) {
  if (aBytes.size() > kMaxLanguageFileSize) return false;
  // The mark is cut off by hand and without copying the bytes. The decoder is told to convert an
  // initial mark as text, so a second one is not swallowed.
  const QByteArrayView body = aBytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(aBytes).sliced(3) : aBytes;
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  // The decoding happens as the result becomes a QString, so hasError is worth asking only after
  // this line. aLines is assigned after that test, which keeps the caller's lines on failure.
  const QString text = decoder(body);
  if (decoder.hasError()) return false;
  aLines = ParseLanguageFile(text);
  return true;
}

bool ReadLanguageFile(const QString& aFilePath, std::vector<TLanguageFileLine>& aLines) {
  // Only a regular file: a device or a pipe could hand out bytes without end.
  const QFileInfo info(aFilePath);
  if (!info.isFile() || info.size() > kMaxLanguageFileSize) return false;
  QFile file(aFilePath);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  // After a read error readAll returns just the bytes it got, so the error has to be asked for.
  // DecodeLanguageFile tests the size again, on the bytes really read.
  if (file.error() != QFileDevice::NoError) return false;
  return DecodeLanguageFile(bytes, aLines);
}

bool IsWholeLanguageFile(const QString& aFilePath) {
  QFile file(aFilePath);
  if (!file.open(QIODevice::ReadOnly) || file.size() == 0 || file.size() > kMaxLanguageFileSize) return false;
  const QByteArray bytes = file.readAll();
  // A failed read gives an empty array, which ends with no line break and so is refused as well.
  return !bytes.contains('\0') && (bytes.endsWith('\n') || bytes.endsWith('\r'));
}

QByteArray FormatLanguageFile(const QString& aLangName, int aLangCode, int aLangSubCode,
                              std::span<const QString, kTranslationSlotCount> aTexts) {
  QByteArray bytes("\xEF\xBB\xBF");
  bytes.reserve(96 * 1024);
  bytes += "langname=" + aLangName.toUtf8() + "\r\n";
  bytes += "langcode=" + QByteArray::number(aLangCode) + "\r\n";
  bytes += "langsubcode=" + QByteArray::number(aLangSubCode) + "\r\n";
  for (int slot = 0; slot < kTranslationSlotCount; ++slot) {
    // The key is the slot plus 1, the reverse of the step in ParseLine. Empty slots get their line
    // too, so loading the file clears those texts as well.
    bytes += QByteArray::number(slot + 1) + '=' + aTexts[slot].toUtf8() + "\r\n";
  }
  return bytes;
}

bool WriteLanguageFile(const QString& aFilePath, const QByteArray& aBytes) {
  QFile file(aFilePath);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // The flush hands Qt's buffer to the system, so that a full disk shows up here and not unnoticed
  // at the close.
  if (file.write(aBytes) != aBytes.size() || !file.flush()) return false;
  file.close();
  // Closing can fail as well, hence the last look at the error.
  return file.error() == QFileDevice::NoError;
}
