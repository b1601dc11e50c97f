#pragma once
// The bytes of a vCard (a .vcf file, an attachment, a stored card) turned into text: a
// byte-order mark, a UTF-8 test or an explicit character-set name decides the encoding.
// One object serves one load. Outside input is bounded: more than kVCardMaxTextBytes is
// refused before it is read whole.
#include <QByteArray>
#include <QString>

class QIODevice;

// A real address book of thousands of contacts with small photos stays far below this;
// a file above it is refused rather than held several times over in memory while read.
constexpr qint64 kVCardMaxTextBytes = qint64{32} * 1024 * 1024;
// Folded lines are at most 75 octets, and the longest unfolded ones (inline photos) are
// folded by every producer; an unbroken physical line above this is not a vCard.
constexpr qsizetype kVCardMaxLineLength = qsizetype{1024} * 1024;

// Why a load gave nothing.
enum class TVCardReadError {
  None,
  NoData,       // empty stream, file name or text
  Unreadable,   // the file does not exist or cannot be read
  TooLarge,     // above kVCardMaxTextBytes
  LineTooLong,  // a physical line above kVCardMaxLineLength characters
  NoContent,    // read, but the reader found no card in it
};
// The message shown for a failed load; empty for None.
QString VCardReadErrorText(TVCardReadError aError);

// Kinds of byte-order mark, in the order they are tested.
enum TVCardBOMType : qint32 {
  VCARD_BOM_NONE = 0,
  VCARD_BOM_UTF8 = 1,
  VCARD_BOM_UTF16BE = 2,
  VCARD_BOM_UTF16LE = 3,
  VCARD_BOM_UTF32BE = 4,
  VCARD_BOM_UTF32LE = 5,
  VCARD_BOM_UTF7 = 6,
  VCARD_BOM_UTF1 = 7,
  VCARD_BOM_UTFEBCDIC = 8,
  VCARD_BOM_SCSU = 9,
  VCARD_BOM_BOCU1 = 10,
  VCARD_BOM_GB18030 = 11,
};

class TVCardTextFile {
 public:
  TVCardTextFile() = default;
  TVCardTextFile(const TVCardTextFile&) = delete;
  TVCardTextFile& operator=(const TVCardTextFile&) = delete;

  // Each load replaces the raw bytes. A seekable stream is read from position 0 and
  // left there.
  [[nodiscard]] bool LoadFromStream(QIODevice* aStream);
  [[nodiscard]] bool LoadFromFile(const QString& aFileName);
  // With AlreadyDecoded the UTF-16 code units of the text become the bytes, otherwise
  // the low byte of each character. False for an empty text.
  [[nodiscard]] bool LoadFromString(const QString& aString);
  // Fills TextString from the raw bytes; false when there are none.
  [[nodiscard]] bool DecodeText();

  const QString& CharSet() const { return FCharSet; }
  // Trimmed; a known name also selects its row of the character-set table.
  void SetCharSet(const QString& aCharSet);
  qint32 CharSetValue() const { return FCharSetValue; }
  void SetCharSetValue(qint32 aValue) { FCharSetValue = aValue; }
  const QString& TextString() const { return FTextString; }
  void SetTextString(const QString& aText) { FTextString = aText; }
  bool AlreadyDecoded() const { return FAlreadyDecoded; }
  void SetAlreadyDecoded(bool aValue) { FAlreadyDecoded = aValue; }

  qint32 BOMType() const { return FBOMType; }
  qint32 BOMLength() const { return FBOMLength; }
  qint32 BufferSize() const { return FBufferSize; }
  // The code page chosen for the conversion; 0xFFFF when none was.
  qint32 CodePage() const { return FCodePage; }
  const QByteArray& RawData() const { return FRawData; }
  TVCardReadError LastError() const { return FLastError; }

  // True at the first complete UTF-8 multi-byte sequence; overlong forms and surrogates
  // are not checked, so one well-formed sequence anywhere is enough.
  static bool HasUTF8Sequence(const QByteArray& aBytes);

 private:
  [[nodiscard]] bool LoadFromWideString(const QString& aString);
  [[nodiscard]] bool LoadFromByteString(const QString& aString);
  bool TakeRawData(QByteArray aBytes);
  void DetectBOM();
  [[nodiscard]] bool DecodeInCodePage(qint32 aCodePage);
  void DecodeByOwnMark();

  QByteArray FRawData;
  QString FTextString;
  QString FCharSet;
  qint32 FBOMType = VCARD_BOM_NONE;
  qint32 FBOMLength = 0;
  qint32 FBufferSize = 0;
  qint32 FCodePage = 0xFFFF;
  qint32 FCharSetValue = 0xFFFF;
  bool FAlreadyDecoded = false;
  TVCardReadError FLastError = TVCardReadError::None;
};
