#pragma once
// The element whose result is read as text: its bytes become a UTF-16 text by
// byte-order mark, declared character set or detection.
#include <QString>
#include <memory>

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

// The central service object as the text kind's image branch sees it.
class ITextResourceManager {
 public:
  virtual ~ITextResourceManager() = default;
  // A new image element (not a background) with the next resource ID and the
  // image-drawing setting; nullptr when none can be made.
  virtual std::unique_ptr<TResourceElement> CreateImageResource() = 0;
  // Offers the image to the image list. Returns the element the list holds for
  // that address: the offered one (aAdded true, the list owns it now) or the one
  // already there (the offered one is dropped).
  virtual TResourceElement* AddImageResource(std::unique_ptr<TResourceElement> aImage, bool& aAdded) = 0;
  // Decodes a newly listed image and starts its animation.
  virtual void DecodeAndAnimateImage(TResourceElement* aImage) = 0;
};

class TTextResourceElement;

// The picture a text turned into, on its way to the image list. The task thread
// lists it while it holds no lock of its own (the image list's lock comes before
// a child thread's locks), and finishes it under its queue lock again.
struct TPictureToList {
  ITextResourceManager* Manager = nullptr;
  std::unique_ptr<TResourceElement> Image;  // until List
  TResourceElement* Kept = nullptr;         // the listed one, from List until Finish
  bool Added = false;

  // Offers the picture to the image list; takes no lock of the text.
  void List();
  // The listed picture gets aText's documents (none when the text is gone) and is
  // decoded when it is new; a second call does nothing.
  void Finish(TTextResourceElement* aText);
};

class TTextResourceElement : public TResourceElement {
 public:
  explicit TTextResourceElement(quint32 aID) : TResourceElement(aID) {}

  bool IsText() const override { return true; }
  qint32 ResourceType() const override { return 2; }
  QString DefaultExtension() const override { return QStringLiteral(".htm"); }
  // The host of the base address; the inherited name without one.
  QString GetDefaultFileName() const override;
  // The text and its mark come along when the data was copied.
  bool CopyResource(TResourceElement* aSrcResource) override;
  QString GetInfoString() override;
  // No type, HTML or a playlist.
  bool GetIsExpectedContentType() const override;
  // Wraps plain text, style sheets, scripts, feeds and XML into a page the own
  // engine shows, decodes, sets the status and tells the owners.
  void ProcessElement() override;
  // ProcessElement for the task thread: a picture is left in aPicture, unlisted,
  // and then the owners are told only by FinishPicture.
  void ProcessElementLeavingPicture(TPictureToList& aPicture);
  // After aPicture.List: the picture gets this text's documents, then the owners hear.
  void FinishPicture(TPictureToList& aPicture);
  // Decodes and sets the status without telling the owners.
  void ProcessElementNoInc();
  void OwnerSetCompleted() override;
  // A text requested again: a pending one counts for the document (as the kind
  // says in CountAsPending), which becomes an owner; a stopped one is requeued for it.
  quint8 CheckDownloadStatus(IResourceDocument* aDocument) override;

  bool IgnoreContentType = false;
  // The answering server, shown in the page information.
  TServerInfo ServerInfo;
  QString ServerInfoStr() const;
  // Message metadata kept for the owners; the element does not read it.
  QString MsgFrom;
  QString MsgTo;
  QString MsgSubject;
  QString MsgDate;
  // The text becomes a web-panel owner's resource information on completion.
  bool SaveResults = false;
  // Set by the creator; the image branch of the processing needs it.
  ITextResourceManager* DownloadMgrObj = nullptr;
  bool Modified() const { return FModified; }
  // The message posted to panel owners on completion.
  win::UINT RsltCompMsg = 0;

  [[nodiscard]] bool DecodeText();
  // Decodes an XML document by XML's rule: the mark, else the declared character
  // set, else the encoding of the XML declaration, else UTF-8.
  [[nodiscard]] bool DecodeXMLText();
  // Decodes again with the current code page, after the mark; no detection.
  [[nodiscard]] bool ReDecodeText();

  const QString& TextString() const { return FTextString; }
  qint32 BOMType() const { return FBOMType; }
  qint32 BOMLength() const { return FBOMLength; }
  qint32 BufferSize() const { return FBufferSize; }
  qint32 CodePage() const { return FCodePage; }
  void SetCodePage(qint32 aValue) { FCodePage = aValue; }

 protected:
  void CountAsPending(IResourceDocument* aDocument) override;

 private:
  [[nodiscard]] bool DecodeWith(const QByteArray& aBytes, qint32 aCodePage);
  // The frame both decodings share: the lock, the bytes and a copy that holds its
  // text as UTF-16 already; aDecode decodes bytes as they came.
  [[nodiscard]] bool DecodeBytes(void (TTextResourceElement::*aDecode)(const QByteArray&));
  // The mark of the bytes, kept before they are decoded.
  TByteOrderMark NoteByteOrderMark(const QByteArray& aBytes);
  // The HTTP charset, the mark, UTF-8 detection, then the platform's code page.
  void DecodeDetected(const QByteArray& aBytes);
  // The mark, the HTTP charset, the XML declaration, then UTF-8.
  void DecodeByXMLRule(const QByteArray& aBytes);
  // An image answer is shown as a page holding it; the image itself goes to
  // the image list with this element's documents as owners.
  void ProcessImage();
  void DecodeByPlatform(const QByteArray& aBytes);

  // Set only during ProcessElementLeavingPicture, on the task thread.
  TPictureToList* FPictureToLeave = nullptr;
  QString FTextString;
  qint32 FBOMType = BOM_NONE;
  qint32 FBOMLength = 0;
  qint32 FBufferSize = 0;
  qint32 FCodePage = 0xFFFF;
  bool FModified = false;
};

// The one-line pages the own engine shows for content that is not HTML.
QString TextPageEmpty();
QString TextPageImage(const QString& aAddress);
QString TextPagePlain(const QString& aEscapedText);
QString TextPageMonospace(const QString& aEscapedText);
// A WHOIS answer as a plain-text page whose web and mail addresses are links;
// aText is escaped here.
QString TextPageLinked(const QString& aText);
