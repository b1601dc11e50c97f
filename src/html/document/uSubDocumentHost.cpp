// The host side of a frame's document: its making and replacing, its size, its
// picture, and the requests the owner document's engine thread hands on to it.
#include "html/document/uSubDocumentHost.h"

#include <QDebug>
#include <QRegularExpression>

#include "foundation/uBrowserRecords.h"
#include "foundation/uStateNames.h"
#include "foundation/uURI.h"
#include "html/css/uLayoutNumbers.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "html/document/uSubDocument.h"
#include "html/dom/uHtmlLog.h"
#include "html/layout/uElement.h"
#include "resources/elements/uDocumentCentral.h"
#include "resources/elements/uTextResourceElement.h"

namespace {

// Link actions a frame carries out itself: a followed link, a form sent by GET and
// one sent by POST.
constexpr int kLinkActionFollow = 1;
constexpr int kLinkActionFormGet = 5;
constexpr int kLinkActionFormPost = 6;
// The context-menu command that prints a document.
constexpr win::WPARAM kPrintCommand = 20;

// Tells a frame's name from the special targets: "main" is a name, while "_self", "_top" and an
// empty target are not. PendingLinkAction finds the frame for those by the document's id instead.
bool IsTargetName(const QString& aTarget) {
  return !aTarget.isEmpty() && aTarget.at(0).unicode() < 128 && aTarget.at(0).isLetter();
}

qint32 RoundedPixels(float aValue, float aRatio) {
  const float product = aValue * aRatio;
  return product == 0.0f ? 0 : RoundToInteger(product);
}

}  // namespace

QString RefererFor(const QString& aFrom, const QString& aTarget) {
  TURI from;
  from.SetURI(aFrom);
  TURI target;
  target.SetURI(aTarget);
  // Nothing of a secure page goes to a page that is not.
  if (from.Scheme() == kSchemeHttps && target.Scheme() != kSchemeHttps) return {};
  // Neither the user's login nor the place inside the page leaves it.
  static const QRegularExpression userInfo(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*://)[^/?#@]*@"));
  // The pattern stops at the first slash, question mark or hash after the scheme, so it takes out
  // a login before the host and leaves an @ in a path or query alone.
  return from.URI_NoFrag().replace(userInfo, QStringLiteral("\\1"));
}

quint8 ParseScrollingAttribute(const QString& aValue) {
  // Case and outer blanks do not matter: " YES " counts as yes. A missing or unknown value means
  // auto.
  const QString value = aValue.trimmed().toLower();
  if (value == u"yes") return kScrollingYes;
  if (value == u"no") return kScrollingNo;
  return kScrollingAuto;
}

TSubDocumentHost::TSubDocumentHost(TNodeExt& aElement, bool aIsObject) : FElement(aElement), FIsObject(aIsObject) {}

TSubDocumentHost::~TSubDocumentHost() { Free(); }

TDocument* TSubDocumentHost::Owner() const { return NodeAs<TDocument>(FElement.ownerDocument()); }

bool TSubDocumentHost::HasSubDocument() const {
  // A document that ended in an error is still held but counts as none, so it is neither drawn nor
  // named by SubDocID.
  return FSubDocument && FSubDocument->DocStatus() != DOC_STATUS_ERROR;
}

bool TSubDocumentHost::HasFinishedSubDocument() const {
  return HasSubDocument() && FSubDocument->FinishedDownloading();
}

qint32 TSubDocumentHost::SubDocID() const { return HasSubDocument() ? FSubDocument->DocID() : -1; }

qint32 TSubDocumentHost::MouseStatus() const { return FSubDocument ? FSubDocument->MouseStatus() : 0; }

void TSubDocumentHost::SetMouseStatus(qint32 aValue) {
  if (FSubDocument) FSubDocument->SetMouseStatus(aValue);
}

bool TSubDocumentHost::KnownDocID(qint32 aDocID) const {
  // True for the document itself and for the frames it has booked beneath it, so a request can be
  // led down to the right branch. A document in error still counts here.
  return FSubDocument && (FSubDocument->DocID() == aDocID || FSubDocument->ExistsSubDocID(aDocID));
}

bool TSubDocumentHost::ExistsTargetName(const QString& aTargetName) const {
  return FSubDocument && FSubDocument->ExistsTargetName(aTargetName);
}

void TSubDocumentHost::GetContentSize(float& aWidth, float& aHeight) const {
  // The owner's layout writes the size and the frame's document reads it, possibly on another
  // thread; the lock keeps width and height from the same layout together. When it cannot be had,
  // the caller's values stay as they are, so callers set them beforehand.
  const TCSGuard guard(&ContentSizeCS);
  if (!guard) return;
  aWidth = FContentWidth;
  aHeight = FContentHeight;
}

void TSubDocumentHost::SetContentSize() {
  // Set even if the lock below fails: it records that a layout has come, which LoadSubDocument
  // needs to know for a document that replaces another.
  FOwnerLaidOut = true;
  const TCSGuard guard(&ContentSizeCS);
  if (!guard) return;
  FContentWidth = FElement.Style->Used.width.Value;
  FContentHeight = FElement.Style->Used.height.Value;
}

// Reached only from the document's release of its frames, which catches there.
void TSubDocumentHost::Free() { FSubDocument.reset(); }

bool TSubDocumentHost::SendReferer() const {
  TDocument* const owner = Owner();
  return owner != nullptr && owner->Central() != nullptr && owner->Central()->SendReferer();
}

bool TSubDocumentHost::Post(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) const {
  // Hands the request to the frame's own engine thread instead of working on its document from
  // here; false when there is no frame.
  return FSubDocument && FSubDocument->SendEWThreadMessage(aMsg, aWParam, aLParam);
}

// Replaces the frame's document. What is needed of the old one, its address, its base for the
// referer and its form data, is read first; then the old one goes, and the new one is made, given
// what it needs and started.
void TSubDocumentHost::LoadSubDocument(const QString& aURI, bool aIsReloading, bool aSendReferer,
                                       const TFormDataSetList* aFormDataSetList, const QString& aEncType,
                                       qint32 aPrevCodePage) {
  TDocument* const owner = Owner();
  if (owner == nullptr || owner->Central() == nullptr) return;
  TDocParameters parameters;
  // The content box in device pixels: a width of 300 at a ratio of 1.5 gives 450.
  parameters.ImageWidth = RoundedPixels(FElement.Style->Used.width.Value, owner->FPPIRatio);
  parameters.ImageHeight = RoundedPixels(FElement.Style->Used.height.Value, owner->FPPIRatio);
  parameters.DCWidth = 0;
  parameters.DCHeight = 0;
  parameters.UsedPPI = owner->FUsedPPI;
  parameters.ScreenPPI = owner->FScreenPPI;
  parameters.UseMinFontHeight = owner->FUseMinimumFontHeight;
  parameters.MinFontHeight = owner->FMinimumFontHeight;
  parameters.MaxCSSImportLevel = owner->FMaxCSSImportLevel;
  parameters.TimerInterval = owner->FTimerInterval;
  parameters.TimerInitialDelay = owner->FTimerInitialDelay;
  parameters.MediaType = static_cast<int>(owner->FMediaType);
  parameters.DefaultFont = owner->DefaultFont;
  parameters.SerifFamilyFont = owner->SerifFamilyFont;
  parameters.SansserifFamilyFont = owner->SansserifFamilyFont;
  parameters.CursiveFamilyFont = owner->CursiveFamilyFont;
  parameters.FantasyFamilyFont = owner->FantasyFamilyFont;
  parameters.MonospaceFamilyFont = owner->MonospaceFamilyFont;
  parameters.ShelldlgFont = owner->ShelldlgFont;
  parameters.Shelldlg2Font = owner->Shelldlg2Font;
  parameters.SimbolFont = owner->SimbolFont;
  parameters.IsReloading = aIsReloading;
  // A frame of a message shown with remote content blocked stays blocked too.
  parameters.LoadExternalLinks = owner->LoadExternalLinks();
  QString uri = aURI;
  if (aIsReloading && FSubDocument) {
    // A reload ignores aURI and asks for the address the document has now, or for the one it was
    // made with when it has none yet.
    uri = FSubDocument->URI();
    if (uri.isEmpty()) uri = FSubDocument->OriginalURI();
  }
  // The referer is the page now in the frame, not the owner's; the first load of a frame therefore
  // sends none.
  if (aSendReferer && FSubDocument && FSubDocument->ResourceElement != nullptr)
    parameters.Referer = RefererFor(FSubDocument->ResourceElement->BaseURIStr(), uri);
  // Copies first: the form data may be the current sub-document's.
  const std::unique_ptr<TFormDataSetList> formData = CopyFormDataSetList(aFormDataSetList);
  const QString encType = aEncType;
  // The old document is gone from here on, even when the new one is refused below; the frame then
  // stays empty.
  Free();
  // An address that the owner or one of its ancestors already shows would load itself again inside
  // itself without end.
  if (uri.isEmpty() || owner->RecursiveURI(TElement::DecodeURIAttribute(uri))) return;
  // The top document keeps count of the frames and may refuse another one. A place it grants is
  // given back by the destructor of the document through FReservedOn.
  TDocument* const top = owner->ReserveSubDocument(uri);
  if (top == nullptr) return;
  auto document = std::make_unique<TSubDocument>(parameters, owner->Central(), uri, owner->ComponentObject(),
                                                 owner->PageID(), formData.get(), encType, aPrevCodePage,
                                                 &FElement, this);
  document->FReservedOn = top;
  // A document that replaces another comes after the owner's layout, which gave
  // the frame its size: it takes that size after its parse, as no new layout of
  // the owner may come.
  if (FOwnerLaidOut) document->SetSizeGiven();
  FSubDocument = std::move(document);
  // The threads start last: they may reach the end of the parse at any time, and by then the host
  // must hold the document and the flag for its size must be set.
  FSubDocument->CreateThreads();
}

void TSubDocumentHost::LoadSource(const QString& aSource, const QString& aEncType) {
  const QString source = aSource.trimmed();
  TDocument* const owner = Owner();
  if (source.isEmpty() || owner == nullptr || owner->Central() == nullptr) return;
  // The source may be relative and is resolved against the owner's address, since the frame has no
  // page of its own yet.
  LoadSubDocument(owner->GetFullURI(source), false, SendReferer(), nullptr, aEncType, kNoPrevCodePage);
}

void TSubDocumentHost::ReloadSubDocument(qint32 aDocID) {
  if (!FSubDocument) return;
  // The id belongs to a frame further down, so the request goes to this frame's thread, which can
  // hand it on to its own frames.
  if (aDocID != FSubDocument->DocID()) {
    (void)Post(EW_RELOAD_SUBDOC_MSG, static_cast<win::WPARAM>(aDocID), 0);
    return;
  }
  const QString refresh = FSubDocument->FRefreshURI;
  if (refresh.isEmpty()) {
    // The user's reload sends a posted form again.
    const std::unique_ptr<TFormDataSetList> formData = CopyFormDataSetList(FSubDocument->FormDataSetList());
    // The empty address is not used: with the reload flag set, LoadSubDocument takes it from the
    // document still in the frame.
    LoadSubDocument(QString(), true, SendReferer(), formData.get(), FSubDocument->EncType(), kNoPrevCodePage);
    return;
  }
  // A refresh asks for its address plainly: a page that answered a form must not
  // post it again every time it refreshes.
  LoadSubDocument(refresh, false, SendReferer(), nullptr, QString(), kNoPrevCodePage);
}

// Carries out a link action stored with the root document, if this frame is its target, or sends
// its id on down to the frames below.
void TSubDocumentHost::PendingLinkAction(qint32 aDocID, qint32 aLinkActionID, const QString& aOwnName) {
  auto* const root = NodeAs<TDocument>(FElement.RootDocument());
  if (root == nullptr || root->Interaction == nullptr) return;
  TLinkActionInfo info;
  if (!root->Interaction->CopyLinkAction(info, aLinkActionID)) return;
  // The copied action hands over its form data, and taking it at once means that each way out
  // below frees it.
  const std::unique_ptr<TFormDataSetList> formData(info.FormDataSetList);
  const bool named = IsTargetName(info.Target);
  // A named target decides by name alone, whatever its case: "menu" loads in the frame called
  // "Menu". For other targets it is the frame whose document has the given id, so "_self" from
  // document 7 loads where 7 is shown.
  const bool here = named ? !aOwnName.isEmpty() && info.Target.compare(aOwnName, Qt::CaseInsensitive) == 0
                          : FSubDocument && FSubDocument->DocID() == aDocID;
  if (!here) {
    (void)Post(EW_LINK_ACTION_MSG, static_cast<win::WPARAM>(aDocID), aLinkActionID);
    return;
  }
  switch (info.LinkAction) {
    case kLinkActionFollow:
    case kLinkActionFormGet:
      // A form sent by GET loads like a plain link, with no form data passed along.
      LoadSubDocument(info.URI, false, SendReferer(), nullptr, info.ContentType, kNoPrevCodePage);
      break;
    case kLinkActionFormPost: {
      // The code page of the page now in the frame is read here because LoadSubDocument removes
      // that page before it makes the new one.
      const qint32 codePage = FSubDocument && FSubDocument->ResourceElement != nullptr
                                  ? FSubDocument->ResourceElement->CodePage()
                                  : kNoPrevCodePage;
      LoadSubDocument(info.URI, false, SendReferer(), formData.get(), info.ContentType, codePage);
      break;
    }
    default: break;
  }
}

void TSubDocumentHost::DrawSubDocument() const {
  // Until the download has finished nothing is copied; NotifyDocFinished then asks for a new
  // painting of the element.
  if (!HasFinishedSubDocument()) return;
  TDocument* const owner = Owner();
  gfx::TDeviceContext* const dc = owner != nullptr ? owner->GetMemDC() : nullptr;
  if (dc == nullptr) return;
  const TRect dest = FElement.GetFinalInnerRect();
  // The source has the size of the destination and starts at 0: a content box from 10 to 109 takes
  // columns 0 to 99. CopyDocBitmap does not stretch, so the two must agree.
  const TRect source{0, 0, dest.Right - dest.Left, dest.Bottom - dest.Top};
  bool clipped = false;
  TRect clip;
  FElement.GetClippingSettings(clipped, clip);
  FSubDocument->DrawDocument(dc, source, dest, clip, clipped);
}

void TSubDocumentHost::GetPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  // The two lists run in parallel, a value at the same index as its name, so the entry for the
  // document is added as an empty text when there is none. An OBJECT has no scrolling entry.
  if (!FIsObject) {
    NamesSL << QStringLiteral("Scrolling");
    PropertiesSL << (FScrolling == kScrollingYes  ? QStringLiteral("yes")
                     : FScrolling == kScrollingNo ? QStringLiteral("no")
                                                  : QStringLiteral("auto"));
  }
  NamesSL << QStringLiteral("SubDocument");
  PropertiesSL << (FSubDocument ? QStringLiteral("DocID : %1, %2, %3")
                                      .arg(FSubDocument->DocID())
                                      .arg(EngineStatusToStr(FSubDocument->DocStatus()), FSubDocument->URI())
                                : QString());
}
