/*
 * Takes the raw bytes of a card from a stream, file or string and turns them into text. Streams
 * and files are read under a size cap, and a successful load ends in TakeRawData, which stores the
 * bytes and clears the last error; DecodeText then works on FRawData and fills FTextString. The
 * code page comes from the named character set first, then a byte order mark, then the presence of
 * UTF-8 sequences; if that gives nothing or does not decode, DecodeByOwnMark settles the text.
 * With FAlreadyDecoded set, the bytes are taken as UTF-16 little-endian units without any
 * detection.
 */
#include "contacts/uVCardTextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <initializer_list>

#include "contacts/uVCardCharSets.h"
#include "foundation/uAsciiCase.h"
#include "foundation/uCharSetList.h"
#include "foundation/uCodePageConverter.h"
#include "foundation/uCodePages.h"
#include "foundation/uLocaleInfo.h"

namespace {
// Stands for no code page: nothing was chosen, or a mark was recognised whose encoding has no page
// here.
constexpr qint32 kNone = 0xFFFF;
constexpr qint32 kUTF8 = 65001;
constexpr qint32 kUTF16LE = 1200;
constexpr qint32 kUTF16BE = 1201;
constexpr qint32 kUTF32LE = 12000;
constexpr qint32 kUTF32BE = 12001;
constexpr qint32 kWindowsWestern = 1252;

struct TMark {
  qint32 Type;
  qint32 Length;
  qint32 CodePage;
};

bool StartsWith(const QByteArray& aBytes, std::initializer_list<unsigned char> aMark) {
  if (aBytes.size() < static_cast<qsizetype>(aMark.size())) return false;
  qsizetype i = 0;
  for (const unsigned char byte : aMark) {
    // Plain char may be signed, so the cast is needed for bytes from 0x80 up to compare equal.
    if (static_cast<unsigned char>(aBytes[i++]) != byte) return false;
  }
  return true;
}

// UTF-32 little-endian shares its first two bytes with UTF-16 little-endian and is
// tested first.
TMark FindMark(const QByteArray& aBytes) {
  if (StartsWith(aBytes, {0xEF, 0xBB, 0xBF})) return {VCARD_BOM_UTF8, 3, kUTF8};
  if (StartsWith(aBytes, {0xFE, 0xFF})) return {VCARD_BOM_UTF16BE, 2, kUTF16BE};
  if (StartsWith(aBytes, {0xFF, 0xFE, 0x00, 0x00})) return {VCARD_BOM_UTF32LE, 4, kUTF32LE};
  if (StartsWith(aBytes, {0xFF, 0xFE})) return {VCARD_BOM_UTF16LE, 2, kUTF16LE};
  if (StartsWith(aBytes, {0x00, 0x00, 0xFE, 0xFF})) return {VCARD_BOM_UTF32BE, 4, kUTF32BE};
  if (StartsWith(aBytes, {0x2B, 0x2F, 0x76}) && aBytes.size() >= 4) {
    // The fourth byte of a UTF-7 mark also carries bits of the next character, hence the four
    // accepted values.
    const char fourth = aBytes[3];
    if (fourth == '8' || fourth == '9' || fourth == '+' || fourth == '/') return {VCARD_BOM_UTF7, 4, 65000};
  }
  if (StartsWith(aBytes, {0xF7, 0x64, 0x4C})) return {VCARD_BOM_UTF1, 3, kNone};
  if (StartsWith(aBytes, {0xDD, 0x73, 0x66, 0x73})) return {VCARD_BOM_UTFEBCDIC, 4, kNone};
  if (StartsWith(aBytes, {0x0E, 0xFE, 0xFF})) return {VCARD_BOM_SCSU, 3, kNone};
  if (StartsWith(aBytes, {0xFB, 0xEE, 0x28})) return {VCARD_BOM_BOCU1, 3, kNone};
  if (StartsWith(aBytes, {0x84, 0x31, 0x95, 0x33})) return {VCARD_BOM_GB18030, 4, 54936};
  return {VCARD_BOM_NONE, 0, kNone};
}

bool IsUnicodeForm(qint32 aCodePage) {
  return aCodePage == kUTF16LE || aCodePage == kUTF16BE || aCodePage == kUTF32LE || aCodePage == kUTF32BE;
}

// Reads at most one chunk past the cap, so an oversized source is never taken whole.
// A device of known size is refused before anything is read.
bool ReadCapped(QIODevice& aDevice, QByteArray& aBytes) {
  aBytes.clear();
  if (!aDevice.isSequential()) {
    if (aDevice.size() - aDevice.pos() > kVCardMaxTextBytes) return false;
    aBytes = aDevice.readAll();
    // Checked again because the device may deliver more than its reported size promised.
    return aBytes.size() <= kVCardMaxTextBytes;
  }
  constexpr qint64 kChunk = 64 * 1024;
  while (aBytes.size() <= kVCardMaxTextBytes) {
    const QByteArray chunk = aDevice.read(kChunk);
    // An empty read ends the loop, whether it comes from the end of the data, an error or nothing
    // waiting.
    if (chunk.isEmpty()) break;
    aBytes += chunk;
  }
  return aBytes.size() <= kVCardMaxTextBytes;
}
}  // namespace

QString VCardReadErrorText(TVCardReadError aError) {
  switch (aError) {
    case TVCardReadError::None:
      return {};
    case TVCardReadError::NoData:
      return QStringLiteral("The vCard is empty.");
    case TVCardReadError::Unreadable:
      return QStringLiteral("The vCard file does not exist or cannot be read.");
    case TVCardReadError::TooLarge:
      return QStringLiteral("The vCard is larger than %1 MiB and was not read.").arg(kVCardMaxTextBytes >> 20);
    case TVCardReadError::LineTooLong:
      return QStringLiteral("A line of the vCard is longer than %1 MiB characters; the vCard was not read.")
          .arg(kVCardMaxLineLength >> 20);
    case TVCardReadError::NoContent:
      return QStringLiteral("The text holds no vCard.");
  }
  return {};
}

bool TVCardTextFile::TakeRawData(QByteArray aBytes) {
  FRawData = std::move(aBytes);
  FLastError = TVCardReadError::None;
  return true;
}

bool TVCardTextFile::LoadFromStream(QIODevice* aStream) {
  if (aStream == nullptr || !aStream->isOpen()) return false;
  // A pipe or socket is read from where it stands; a memory or file stream from its start.
  const bool seekable = !aStream->isSequential();
  if (seekable && !aStream->seek(0)) return false;
  QByteArray bytes;
  const bool withinCap = ReadCapped(*aStream, bytes);
  // Leaves a seekable stream at its start again, on refusal as well as on success.
  if (seekable) aStream->seek(0);
  if (!withinCap) {
    FRawData.clear();
    FLastError = TVCardReadError::TooLarge;
    return false;
  }
  return TakeRawData(std::move(bytes));
}

bool TVCardTextFile::LoadFromFile(const QString& aFileName) {
  QFile file(aFileName);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
    FLastError = TVCardReadError::Unreadable;
    return false;
  }
  QByteArray bytes;
  if (!ReadCapped(file, bytes)) {
    FRawData.clear();
    FLastError = TVCardReadError::TooLarge;
    return false;
  }
  // readAll has no way to report a failure in its result, so the file's error state tells a broken
  // read from a short file.
  if (file.error() != QFileDevice::NoError) {
    FLastError = TVCardReadError::Unreadable;
    return false;
  }
  return TakeRawData(std::move(bytes));
}

bool TVCardTextFile::LoadFromString(const QString& aString) {
  if (aString.isEmpty()) {
    FLastError = TVCardReadError::NoData;
    return false;
  }
  // Each character stands for at least one byte of the text it was read from.
  if (aString.size() > kVCardMaxTextBytes) {
    FLastError = TVCardReadError::TooLarge;
    return false;
  }
  return FAlreadyDecoded ? LoadFromWideString(aString) : LoadFromByteString(aString);
}

bool TVCardTextFile::LoadFromWideString(const QString& aString) {
  // Two bytes for each UTF-16 unit, low byte first: U+20AC is stored as AC 20. DecodeText joins
  // them in the same order.
  QByteArray bytes(aString.size() * 2, Qt::Uninitialized);
  for (qsizetype i = 0; i < aString.size(); ++i) {
    const char16_t unit = aString[i].unicode();
    bytes[2 * i] = static_cast<char>(unit & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(unit >> 8);
  }
  return TakeRawData(std::move(bytes));
}

bool TVCardTextFile::LoadFromByteString(const QString& aString) { return TakeRawData(ByteStringToBytes(aString)); }

void TVCardTextFile::SetCharSet(const QString& aCharSet) {
  FCharSet = aCharSet.trimmed();
  if (!FCharSet.isEmpty()) FCharSetValue = VCardCharSetList().GetCharSetByName(AsciiLowerCase(FCharSet));
}

void TVCardTextFile::DetectBOM() {
  const TMark mark = FindMark(FRawData);
  FBOMType = mark.Type;
  FBOMLength = mark.Length;
}

bool TVCardTextFile::HasUTF8Sequence(const QByteArray& aBytes) {
  const qsizetype count = aBytes.size();
  qsizetype i = 0;
  while (i < count) {
    const unsigned char lead = static_cast<unsigned char>(aBytes[i]);
    int length = 0;
    if (lead >= 0xC0 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF7) {
      length = 4;
    }
    // A byte that cannot lead a sequence, or a lead whose sequence would run past the end of the
    // buffer, is passed over.
    if (length == 0 || i + length > count) {
      ++i;
      continue;
    }
    qsizetype next = i + 1;
    while (next < i + length && (static_cast<unsigned char>(aBytes[next]) & 0xC0) == 0x80) ++next;
    if (next == i + length) return true;
    // Continues at the byte that broke the sequence, since it may be a lead itself: in C3 C3 A4
    // the first C3 fails and the second is completed by A4.
    i = next;
  }
  return false;
}

bool TVCardTextFile::DecodeInCodePage(qint32 aCodePage) {
  QString text;
  bool decoded = false;
  if (IsUnicodeForm(aCodePage)) {
    // Zero bytes are part of these forms; the text itself ends at its first NUL later.
    TCodePageOptions options;
    options.UnicodeForms = true;
    decoded = DecodeFromCodePage(QByteArrayView(FRawData).sliced(FBOMLength), aCodePage, options, text);
  } else {
    decoded = MultiByteToWideAt(FRawData, FBOMLength, aCodePage, text, 0);
  }
  // FTextString changes only on success, so a failed attempt leaves nothing for the fallback to
  // undo.
  if (decoded) FTextString = std::move(text);
  return decoded;
}

void TVCardTextFile::DecodeByOwnMark() {
  const TMark mark = FindMark(FRawData);
  TCodePageOptions options;
  options.UnicodeForms = true;
  qint32 codePage = kNone;
  // Only these three marks are honoured here; with any other, the whole buffer, mark included, is
  // decoded in the default ANSI code page, or in Windows-1252 if that one is not supported.
  if (mark.Type == VCARD_BOM_UTF8 || mark.Type == VCARD_BOM_UTF16LE || mark.Type == VCARD_BOM_UTF16BE) {
    FBOMLength = mark.Length;
    codePage = mark.CodePage;
  } else {
    FBOMLength = 0;
    codePage = GetDefaultAnsiCodePage();
    if (codePage == kNone || !IsCodePageSupported(codePage, options)) codePage = kWindowsWestern;
  }
  const QByteArrayView bytes = QByteArrayView(FRawData).sliced(FBOMLength);
  // Latin-1 maps each byte to one character and cannot fail, so there is a text in the end
  // whatever the bytes are.
  if (!DecodeFromCodePage(bytes, codePage, options, FTextString)) FTextString = QString::fromLatin1(bytes);
}

bool TVCardTextFile::DecodeText() {
  if (FAlreadyDecoded) {
    FCodePage = kUTF16LE;
    // Halving drops an odd last byte, so five bytes give two characters.
    FTextString = QString(FRawData.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < FTextString.size(); ++i) {
      const auto low = static_cast<unsigned char>(FRawData[2 * i]);
      const auto high = static_cast<unsigned char>(FRawData[2 * i + 1]);
      FTextString[i] = QChar(static_cast<char16_t>(low | (high << 8)));
    }
    return true;
  }
  FBufferSize = static_cast<qint32>(FRawData.size());
  if (FBufferSize == 0) {
    FLastError = TVCardReadError::NoData;
    return false;
  }
  // The longest marks take four bytes; a shorter buffer is not examined here, though
  // DecodeByOwnMark still looks for a short mark itself.
  if (FBufferSize > 3) DetectBOM();

  // A named character set outranks the mark, whose bytes are still skipped through FBOMLength.
  qint32 codePage = VCardCharSetList().GetCodePageByCharSet(FCharSetValue);
  if (codePage == kNone) {
    if (FBOMType != VCARD_BOM_NONE) {
      codePage = FindMark(FRawData).CodePage;
    } else if (HasUTF8Sequence(FRawData)) {
      codePage = kUTF8;
    }
  }
  // DecodeByOwnMark starts over from the bytes and ignores the named character set, so a name that
  // does not fit them still leaves a text.
  if (codePage == kNone || !DecodeInCodePage(codePage)) DecodeByOwnMark();
  FCodePage = codePage;
  return true;
}
