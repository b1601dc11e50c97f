#include "resources/elements/uTextResourceElement.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <utility>

#include "foundation/uCharSetList.h"
#include "foundation/uCodePageConverter.h"
#include "foundation/uCodePages.h"
#include "foundation/uEntitiesList.h"
#include "foundation/uFileExtensions.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uLocaleInfo.h"
#include "foundation/uXMLEncoding.h"
#include "platform/win/Messages.h"

namespace {

constexpr qint32 kCodePageUTF16LE = 1200;
constexpr qint32 kCodePageUTF16BE = 1201;
constexpr qint32 kCodePageUTF32LE = 12000;
constexpr qint32 kCodePageUTF32BE = 12001;
constexpr qint32 kCodePageUTF8 = 65001;

bool StartsWith(const QByteArray& aBytes, std::initializer_list<quint8> aMark) {
  if (aBytes.size() < static_cast<qsizetype>(aMark.size())) return false;
  qsizetype i = 0;
  for (quint8 b : aMark) {
    if (static_cast<quint8>(aBytes.at(i++)) != b) return false;
  }
  return true;
}

bool IsUnicodeForm(qint32 aCodePage) {
  return aCodePage == kCodePageUTF16LE || aCodePage == kCodePageUTF16BE || aCodePage == kCodePageUTF32LE ||
         aCodePage == kCodePageUTF32BE;
}

}  // namespace

TByteOrderMark DetectByteOrderMark(const QByteArray& aBytes) {
  if (StartsWith(aBytes, {0xEF, 0xBB, 0xBF})) return {BOM_UTF_8, 3, kCodePageUTF8};
  if (StartsWith(aBytes, {0xFE, 0xFF})) return {BOM_UTF_16_BE, 2, kCodePageUTF16BE};
  if (StartsWith(aBytes, {0xFF, 0xFE, 0x00, 0x00})) return {BOM_UTF_32_LE, 4, kCodePageUTF32LE};
  if (StartsWith(aBytes, {0xFF, 0xFE})) return {BOM_UTF_16_LE, 2, kCodePageUTF16LE};
  if (StartsWith(aBytes, {0x00, 0x00, 0xFE, 0xFF})) return {BOM_UTF_32_BE, 4, kCodePageUTF32BE};
  if (StartsWith(aBytes, {0x2B, 0x2F, 0x76}) && aBytes.size() > 3) {
    const char Fourth = aBytes.at(3);
    if (Fourth == '8' || Fourth == '9' || Fourth == '+' || Fourth == '/') return {BOM_UTF_7, 4, 65000};
  }
  if (StartsWith(aBytes, {0xF7, 0x64, 0x4C})) return {BOM_UTF_1, 3, 0xFFFF};
  if (StartsWith(aBytes, {0xDD, 0x73, 0x66, 0x73})) return {BOM_UTF_EBCDIC, 4, 0xFFFF};
  if (StartsWith(aBytes, {0x0E, 0xFE, 0xFF})) return {BOM_SCSU, 3, 0xFFFF};
  if (StartsWith(aBytes, {0xFB, 0xEE, 0x28})) return {BOM_BOCU_1, 3, 0xFFFF};
  if (StartsWith(aBytes, {0x84, 0x31, 0x95, 0x33})) return {BOM_GB_18030, 4, 54936};
  return {};
}

QString BOMTypeName(qint32 aBOMType) {
  static const char* const kNames[] = {"NONE",   "UTF_8", "UTF_16_BE",  "UTF_16_LE", "UTF_32_BE", "UTF_32_LE",
                                       "UTF_7",  "UTF_1", "UTF_EBCDIC", "SCSU",      "BOCU_1",    "GB_18030"};
  if (aBOMType < 0 || aBOMType > BOM_GB_18030) return QStringLiteral("UNKNOWN");
  return QString::fromLatin1(kNames[aBOMType]);
}

bool ContainsUTF8Sequence(const QByteArray& aBytes) {
  const qsizetype Size = aBytes.size();
  for (qsizetype i = 0; i < Size; ++i) {
    const quint8 Lead = static_cast<quint8>(aBytes.at(i));
    int Follow = 0;
    if ((Lead & 0xE0) == 0xC0) Follow = 1;
    else if ((Lead & 0xF0) == 0xE0) Follow = 2;
    else if ((Lead & 0xF8) == 0xF0) Follow = 3;
    if (Follow == 0 || i + Follow >= Size) continue;
    bool WellFormed = true;
    for (int k = 1; k <= Follow && WellFormed; ++k) WellFormed = (static_cast<quint8>(aBytes.at(i + k)) & 0xC0) == 0x80;
    if (WellFormed) return true;
  }
  return false;
}

bool TTextResourceElement::DecodeWith(const QByteArray& aBytes, qint32 aCodePage) {
  if (FBOMLength > aBytes.size()) return false;
  if (IsUnicodeForm(aCodePage)) {
    // Decoded directly: the multi-byte conversion would stop at their zero bytes.
    TCodePageOptions Options;
    Options.UnicodeForms = true;
    return DecodeFromCodePage(QByteArrayView(aBytes).sliced(FBOMLength), aCodePage, Options, FTextString);
  }
  return MultiByteToWideAt(aBytes, FBOMLength, aCodePage, FTextString, 0);
}

void TTextResourceElement::DecodeByPlatform(const QByteArray& aBytes) {
  const TByteOrderMark Mark = DetectByteOrderMark(aBytes);
  qint32 CodePage;
  if (Mark.Type == BOM_UTF_8 || Mark.Type == BOM_UTF_16_LE || Mark.Type == BOM_UTF_16_BE) {
    FBOMLength = Mark.Length;
    CodePage = Mark.CodePage;
  } else {
    FBOMLength = 0;
    CodePage = GetDefaultAnsiCodePage();
    if (CodePage == 0xFFFF) CodePage = 1252;
  }
  TCodePageOptions Options;
  Options.UnicodeForms = true;
  if (!DecodeFromCodePage(QByteArrayView(aBytes).sliced(FBOMLength), CodePage, Options, FTextString)) {
    FTextString = QString::fromLatin1(aBytes.constData() + FBOMLength, aBytes.size() - FBOMLength);
  }
}

bool TTextResourceElement::DecodeBytes(void (TTextResourceElement::*aDecode)(const QByteArray&)) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping()) return false;
  const QByteArray Bytes = RawData();
  if (Bytes.isEmpty()) return false;
  if (AlreadyDecoded) {
    FCodePage = kCodePageUTF16LE;
    FTextString = QString::fromUtf16(reinterpret_cast<const char16_t*>(Bytes.constData()), Bytes.size() / 2);
    return true;
  }
  FBufferSize = static_cast<qint32>(Bytes.size());
  (this->*aDecode)(Bytes);
  return true;
}

TByteOrderMark TTextResourceElement::NoteByteOrderMark(const QByteArray& aBytes) {
  TByteOrderMark Mark;
  if (aBytes.size() > 3) Mark = DetectByteOrderMark(aBytes);
  FBOMType = Mark.Type;
  FBOMLength = Mark.Length;
  return Mark;
}

bool TTextResourceElement::DecodeText() { return DecodeBytes(&TTextResourceElement::DecodeDetected); }

void TTextResourceElement::DecodeDetected(const QByteArray& aBytes) {
  const TByteOrderMark Mark = NoteByteOrderMark(aBytes);
  qint32 CodePage = GlobalCharSetList ? GlobalCharSetList->GetCodePageByCharSet(CharSetValue()) : kNoCodePage;
  if (CodePage == kNoCodePage) {
    if (Mark.Type != BOM_NONE) CodePage = Mark.CodePage;
    else if (ContainsUTF8Sequence(aBytes)) CodePage = kCodePageUTF8;
  }
  if (CodePage == kNoCodePage || !DecodeWith(aBytes, CodePage)) DecodeByPlatform(aBytes);
  FCodePage = CodePage;
}

bool TTextResourceElement::DecodeXMLText() { return DecodeBytes(&TTextResourceElement::DecodeByXMLRule); }

void TTextResourceElement::DecodeByXMLRule(const QByteArray& aBytes) {
  const TByteOrderMark Mark = NoteByteOrderMark(aBytes);
  qint32 CodePage = Mark.CodePage;
  if (CodePage == kNoCodePage && GlobalCharSetList) CodePage = GlobalCharSetList->GetCodePageByCharSet(CharSetValue());
  if (CodePage == kNoCodePage) CodePage = XMLDeclaredCodePage(aBytes);
  if (CodePage == kNoCodePage) CodePage = kCodePageUTF8;
  // A document that lies about its encoding still reads, as UTF-8 with replacement characters.
  if (!DecodeWith(aBytes, CodePage)) FTextString = QString::fromUtf8(QByteArrayView(aBytes).sliced(FBOMLength));
  FCodePage = CodePage;
}

bool TTextResourceElement::ReDecodeText() {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping()) return false;
  const QByteArray Bytes = RawData();
  if (Bytes.isEmpty() || FCodePage == kNoCodePage) return false;
  return DecodeWith(Bytes, FCodePage);
}

QString TTextResourceElement::GetInfoString() {
  QString CharSetText = CharSet();
  CharSetText.replace(QLatin1Char('\''), QStringLiteral("''"));
  return TResourceElement::GetInfoString() + QStringLiteral(", BOM:") + BOMTypeName(FBOMType) +
         QStringLiteral(", CharSet:'") + CharSetText + QLatin1Char('\'');
}

namespace {
QString PagePrefix() {
  return QStringLiteral(
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\"><html><head></head><body>");
}
}  // namespace

QString TextPageEmpty() { return PagePrefix() + QStringLiteral("</body></html>"); }

QString TextPageImage(const QString& aAddress) {
  // The address is the server's; it must not close the attribute and add markup.
  QString Attribute = aAddress;
  Attribute.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
      .replace(QLatin1Char('"'), QStringLiteral("&quot;"))
      .replace(QLatin1Char('<'), QStringLiteral("&lt;"));
  return PagePrefix() + QStringLiteral("<img src=\"") + Attribute + QStringLiteral("\"></body></html>");
}

QString TextPagePlain(const QString& aEscapedText) {
  return PagePrefix() + QStringLiteral("<span style=\"white-space:pre-wrap\">") + aEscapedText +
         QStringLiteral("</span></body></html>");
}

QString TextPageLinked(const QString& aText) {
  // The answer is a registry's text: only its addresses become markup.
  static const QRegularExpression Link(
      QStringLiteral(R"((https?://[^\s<>"']+)|([A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)+))"));
  const auto Escaped = [](const QString& aPart) {
    return GlobalEntitiesList != nullptr ? GlobalEntitiesList->EscapeString(aPart, false, true) : aPart.toHtmlEscaped();
  };
  QString Body;
  qsizetype Done = 0;
  for (QRegularExpressionMatchIterator It = Link.globalMatch(aText); It.hasNext();) {
    const QRegularExpressionMatch Match = It.next();
    Body += Escaped(aText.mid(Done, Match.capturedStart() - Done));
    const QString Found = Match.captured(0);
    const QString Target = Match.capturedLength(1) > 0 ? Found : QStringLiteral("mailto:") + Found;
    Body += QStringLiteral("<a href=\"%1\">%2</a>").arg(Target.toHtmlEscaped(), Escaped(Found));
    Done = Match.capturedEnd();
  }
  Body += Escaped(aText.mid(Done));
  // An answer is laid out in columns by spaces and lines: it keeps them as they came.
  return PagePrefix() + QStringLiteral("<pre>") + Body + QStringLiteral("</pre></body></html>");
}

QString TextPageMonospace(const QString& aEscapedText) {
  return PagePrefix() + QStringLiteral("<span style=\"white-space:pre-wrap; font-family:monospace\">") +
         aEscapedText + QStringLiteral("</span></body></html>");
}

bool TTextResourceElement::GetIsExpectedContentType() const {
  const TContentType* Type = ContentTypeObject();
  return Type != nullptr && (Type->NoneMIMEType() || Type->HTMLMIMEType() || Type->PlaylistMIMEType());
}

void TTextResourceElement::ProcessElementNoInc() {
  SetProcessed(GetIsExpectedContentType() && DecodeText() && !FTextString.isEmpty());
}

void TTextResourceElement::ProcessElement() {
  IsCacheCopy = false;
  bool Failed = false;
  if (ThreadStatus == kThreadStatusBodyNotRead) {
    FTextString = TextPageEmpty();
    CopyString(FTextString, true);
    SetContentType(QStringLiteral("text/html"));
    AlreadyDecoded = true;
  } else if (!IgnoreContentType && ContentTypeObject() != nullptr) {
    if (ContentTypeObject()->NoneMIMEType()) {
      const TURI* Base = BaseURI();
      const QString Name = Base ? Base->FileName() : QString();
      const qsizetype Dot = Name.lastIndexOf(QLatin1Char('.'));
      if (Dot >= 0) SetContentType(GetMimeTypeFromExtension(Name.mid(Dot).toLower(), QString()));
    }
    const TContentType* Type = ContentTypeObject();
    if (Type->ImageMIMEType()) {
      ProcessImage();
      Type = ContentTypeObject();
    }
    const bool Plain = Type->PlainTextMIMEType();
    const bool Monospace = Type->StyleMIMEType() || Type->JavascriptMIMEType() || Type->FeedMIMEType() ||
                           (Type->XMLMIMEType() && !Type->HTMLMIMEType());
    if (Plain || Monospace) {
      if (DecodeText() && !FTextString.isEmpty() && GlobalEntitiesList != nullptr) {
        const QString Escaped = GlobalEntitiesList->EscapeString(FTextString, false, true);
        // A WHOIS answer names the registrar's pages and mail: they are links.
        const TURI* Base = BaseURI();
        const bool Whois = Plain && Base != nullptr && Base->Scheme() == kSchemeWhois;
        const QString Page =
            Whois ? TextPageLinked(FTextString) : Plain ? TextPagePlain(Escaped) : TextPageMonospace(Escaped);
        // The page keeps the form the text came in: a decoded text has no charset to encode it back into.
        CopyString(Page, AlreadyDecoded);
        SetContentType(QStringLiteral("text/html"));
        FModified = true;
      } else {
        Failed = true;
      }
    }
  }
  if (Failed) {
    SetProcessed(false);
  } else {
    ProcessElementNoInc();
  }
  // A picture left for the task thread is listed first: FinishPicture tells the owners.
  if (FPictureToLeave == nullptr || !FPictureToLeave->Image) OwnerSetCompleted();
}

void TTextResourceElement::ProcessElementLeavingPicture(TPictureToList& aPicture) {
  FPictureToLeave = &aPicture;
  const auto Reset = qScopeGuard([this] { FPictureToLeave = nullptr; });
  ProcessElement();
}

void TTextResourceElement::FinishPicture(TPictureToList& aPicture) {
  aPicture.Finish(this);
  OwnerSetCompleted();
}

void TPictureToList::List() {
  if (Manager == nullptr || !Image) return;
  Kept = Manager->AddImageResource(std::move(Image), Added);
}

void TPictureToList::Finish(TTextResourceElement* aText) {
  TResourceElement* Listed = std::exchange(Kept, nullptr);
  if (Listed == nullptr) return;
  if (aText != nullptr) Listed->AddDocumentsFromResource(aText);
  if (Added) Manager->DecodeAndAnimateImage(Listed);
}

void TTextResourceElement::ProcessImage() {
  const QString Address = BaseURIStr();
  FTextString = TextPageImage(Address);
  if (DownloadMgrObj != nullptr) {
    if (std::unique_ptr<TResourceElement> Image = DownloadMgrObj->CreateImageResource()) {
      if (const TURI* Base = BaseURI()) Image->SetURI(Base);
      CopyStreamToResource(Image.get());
      Image->SetDownloadPriority(DownloadPriority());
      Image->SetContentType(ContentType());
      Image->RequestTime = RequestTime;
      Image->ResponseTime = ResponseTime;
      Image->LastModified = LastModified;
      Image->ETag = ETag;
      Image->Expires = Expires;
      Image->CacheControl()->SetRawValue(CacheControl()->RawValue());
      Image->Age = Age;
      Image->Date = Date;
      TPictureToList Picture{DownloadMgrObj, std::move(Image)};
      if (FPictureToLeave != nullptr) {
        *FPictureToLeave = std::move(Picture);
      } else {
        Picture.List();
        Picture.Finish(this);
      }
    }
  }
  CopyString(FTextString, false);
  SetContentType(QStringLiteral("text/html"));
}

void TTextResourceElement::OwnerSetCompleted() {
  TNoticeFacts Facts = NoticeFacts();
  Facts.RsltCompMsg = RsltCompMsg;
  PostOwnerNotices(TOwnerNoticeKind::TextCompleted, Facts, [this](const TOwnerInfo& aOwner) {
    if (SaveResults && aOwner.OwnerType == OWNER_TYPE_HTMLPANEL) {
      if (IResourceWebPanel* Panel = aOwner.WebPanel()) Panel->SetResourceInfo(FTextString);
    }
    return true;
  });
}

QString TTextResourceElement::ServerInfoStr() const {
  QString Protocol;
  switch (ServerInfo.ProtocolVersion) {
    case pv1_0: Protocol = QStringLiteral("HTTP v1.0"); break;
    case pv1_1: Protocol = QStringLiteral("HTTP v1.1"); break;
    default: Protocol = QStringLiteral("Unknown"); break;
  }
  return QStringLiteral("Server : ") + ServerInfo.SoftwareName + QStringLiteral("\r\nResponse : ") +
         ServerInfo.ResponseText + QStringLiteral("\r\nProtocol : ") + Protocol + QStringLiteral("\r\nKeepAlive : ") +
         (ServerInfo.KeepAlive ? QStringLiteral("True") : QStringLiteral("False")) + QStringLiteral("\r\nCharset : ") +
         CharSet();
}

QString TTextResourceElement::GetDefaultFileName() const {
  const QString HostName = Host();
  return HostName.isEmpty() ? TResourceElement::GetDefaultFileName() : HostName;
}

bool TTextResourceElement::CopyResource(TResourceElement* aSrcResource) {
  const bool Copied = TResourceElement::CopyResource(aSrcResource);
  const auto* Source = dynamic_cast<const TTextResourceElement*>(aSrcResource);
  if (!Copied) {
    HasContents = false;
  } else if (Source != nullptr) {
    FTextString = Source->FTextString;
    FBOMType = Source->FBOMType;
    FBOMLength = Source->FBOMLength;
    FBufferSize = Source->FBufferSize;
  }
  return Copied;
}

void TTextResourceElement::CountAsPending(IResourceDocument* aDocument) { aDocument->AddText(ID()); }

quint8 TTextResourceElement::CheckDownloadStatus(IResourceDocument* aDocument) {
  TCSGuard Guard(&StatusCS);
  if (!Guard) return RES_STATUS_IDLE;
  const quint8 Result = Status();
  if (Result <= RES_STATUS_PROCESSING) {
    if (aDocument != nullptr) CountAsPending(aDocument);
    AddDocument(aDocument);
  } else if (Result == RES_STATUS_ABORTED) {
    SetStatus(RES_STATUS_IDLE);
    AddDocument(aDocument);
  }
  return Result;
}
