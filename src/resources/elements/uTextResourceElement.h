#pragma once
// The element whose result is read as text: its bytes become a UTF-16 text by
// byte-order mark, declared character set or detection.
#include <QString>

#include "foundation/uBrowserRecords.h"
#include "resources/elements/uResourceElement.h"

enum TBOMType : qint32 {
  BOM_NONE = 0,
  BOM_UTF_8 = 1,
  BOM_UTF_16_BE = 2,
  BOM_UTF_16_LE = 3,
  BOM_UTF_32_BE = 4,
  BOM_UTF_32_LE = 5,
  BOM_UTF_7 = 6,
  BOM_UTF_1 = 7,
  BOM_UTF_EBCDIC = 8,
  BOM_SCSU = 9,
  BOM_BOCU_1 = 10,
  BOM_GB_18030 = 11,
};

struct TByteOrderMark {
  qint32 Type = BOM_NONE;
  qint32 Length = 0;
  qint32 CodePage = 0xFFFF;  // none for the marks no conversion serves
};

// The mark at the start of the bytes, tested in the order the marks overlap
// (UTF-32 LE before UTF-16 LE).
TByteOrderMark DetectByteOrderMark(const QByteArray& aBytes);
QString BOMTypeName(qint32 aBOMType);
// True at the first well-formed UTF-8 multi-byte sequence.
bool ContainsUTF8Sequence(const QByteArray& aBytes);

class TTextResourceElement : public TResourceElement {
 public:
  explicit TTextResourceElement(quint32 aID) : TResourceElement(aID) {}

  bool IsText() const override { return true; }
  qint32 ResourceType() const override { return 2; }
  QString DefaultExtension() const override { return QStringLiteral(".htm"); }
  QString GetInfoString() override;
  // No type, HTML or a playlist.
  bool GetIsExpectedContentType() const override;
  // Wraps plain text, style sheets, scripts, feeds and XML into a page the own
  // engine shows, decodes, sets the status and tells the owners.
  void ProcessElement() override;
  // Decodes and sets the status without telling the owners.
  void ProcessElementNoInc();
  void OwnerSetCompleted() override;
  quint8 CheckDownloadStatus(IResourceDocument* aDocument) override;

  bool IgnoreContentType = false;
  // The answering server, shown in the page information.
  TServerInfo ServerInfo;
  bool Modified() const { return FModified; }
  // The message posted to panel owners on completion.
  win::UINT RsltCompMsg = 0;

  bool DecodeText();
  // Decodes again with the current code page, after the mark; no detection.
  bool ReDecodeText();

  const QString& TextString() const { return FTextString; }
  qint32 BOMType() const { return FBOMType; }
  qint32 BOMLength() const { return FBOMLength; }
  qint32 BufferSize() const { return FBufferSize; }
  qint32 CodePage() const { return FCodePage; }
  void SetCodePage(qint32 aValue) { FCodePage = aValue; }

 private:
  bool DecodeWith(const QByteArray& aBytes, qint32 aCodePage);
  void DecodeByPlatform(const QByteArray& aBytes);

  QString FTextString;
  qint32 FBOMType = BOM_NONE;
  qint32 FBOMLength = 0;
  qint32 FBufferSize = 0;
  qint32 FCodePage = 0xFFFF;
  bool FModified = false;
};

constexpr win::UINT RESOURCE_FINISHED_PLAYER_MSG = 33478;

// The one-line pages the own engine shows for content that is not HTML.
QString TextPageEmpty();
QString TextPagePlain(const QString& aEscapedText);
QString TextPageMonospace(const QString& aEscapedText);
