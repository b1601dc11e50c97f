// The legacy tab's icons: the favicon and the large icon of the shown document,
// queued through the service object with the panel as their owner, copied once
// they finished, drawn in the tab and stored with the bookmarks and the speed
// dial of the document's addresses.
#include "foundation/uDisplayMetrics.h"
#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uImageResourceElement.h"
#include "html/document/uSpeedDialPictures.h"
#include "platform/gfx/Bitmap.h"
#include "platform/win/Messages.h"
#include "service/manager/uHTTPIEPanelCalls.h"
#include "ui/controls/uURIEditEx.h"
#include "web/common/uButtonBar.h"
#include "web/trident/uHTTPIEPanel.h"

namespace {
// Icons wait behind the page's own resources.
constexpr quint8 kIconPriority = 2;
// Finished icons the tab did not know: at most its two of the document being
// queued and a few of the documents it left.
constexpr std::size_t kUnclaimedIconIDsKept = 8;
const QString kFavIconName = QStringLiteral("favicon.ico");

bool ShowsPicture(const std::unique_ptr<TImageResourceElement>& aIcon) {
  return aIcon && aIcon->HasContents && aIcon->Width() > 0 && aIcon->Height() > 0;
}
}  // namespace

namespace {
// The first address given, its site's icon.
QString FavIconBeside(std::initializer_list<QString> aAddresses) {
  for (const QString& Address : aAddresses) {
    if (Address.isEmpty()) continue;
    TURI URI;
    URI.SetURI(Address);
    return URI.PartialURI() + kFavIconName;
  }
  return {};
}
}  // namespace

QString THTTPIEPanel::DefaultFaviconURI() {
  TButtonBar* Bar = ButtonBar();
  if (Bar == nullptr) return {};
  return FavIconBeside(
      {DocumentURL(), CurrentURI(), Bar->URIEdit() != nullptr ? Bar->URIEdit()->Text() : QString(), GetInitialURI()});
}

QString THTTPIEPanel::WorkerDefaultFaviconURI() {
  // The browser and the address edit belong to the main thread; the locked
  // addresses follow the browser's document.
  if (ButtonBar() == nullptr) return {};
  return FavIconBeside({CurrentURI(), GetInitialURI()});
}

QString THTTPIEPanel::ResFavIconURI() {
  {
    const TCSGuard Guard(StatusCS.get());
    if (Guard && FFavIconID != 0 && FFavIcon && FFavIcon->BaseURI() != nullptr) return FFavIcon->BaseURIStr();
  }
  return DefaultFaviconURI();
}

quint64 THTTPIEPanel::ResFavIconURIHash() { return HashString(ResFavIconURI()); }

bool THTTPIEPanel::HasFavIcon() {
  const TCSGuard Guard(StatusCS.get());
  return Guard && FFavIconID != 0 && ShowsPicture(FFavIcon);
}

bool THTTPIEPanel::HasBigFavIcon() {
  const TCSGuard Guard(StatusCS.get());
  return Guard && FBigFavIconID != 0 && ShowsPicture(FBigFavIcon);
}

qint32 THTTPIEPanel::FavIconID() {
  const TCSGuard Guard(StatusCS.get());
  return Guard ? FFavIconID : 0;
}

qint32 THTTPIEPanel::BigFavIconID() {
  const TCSGuard Guard(StatusCS.get());
  return Guard ? FBigFavIconID : 0;
}

void THTTPIEPanel::ForgetFavIcons() {
  FFavIconID = 0;
  FBigFavIconID = 0;
  FFavIcon.reset();
  FBigFavIcon.reset();
}

void THTTPIEPanel::LoadFavIcon(const QString& aURI) { LoadIcon(aURI, false); }

void THTTPIEPanel::LoadBigFavIcon(const QString& aURI) { LoadIcon(aURI, true); }

void THTTPIEPanel::LoadIcon(const QString& aURI, bool aBig) {
  qint32 ID = 0;
  const bool Queued = !aURI.isEmpty() && FIECalls &&
                      FIECalls->LoadPanelImage(aURI, ResourceOwner(), kIconPriority, ID, !PrivateMode());
  IconQueued(Queued ? ID : 0, aBig, aURI);
}

void THTTPIEPanel::IconQueued(qint32 aID, bool aBig, const QString& aURI) {
  bool Finished = false;
  {
    const TCSGuard Guard(StatusCS.get());
    if (Guard) {
      (aBig ? FBigFavIconID : FFavIconID) = aID;
      (aBig ? FBigFavIcon : FFavIcon).reset();
      if (!aBig) FFavIconAsked = aURI;
      // The worker queues the icon while the main thread handles the fetches'
      // messages: this one's may have come before its id was known here.
      Finished = aID != 0 && std::erase(FUnclaimedIconIDs, aID) > 0;
    }
  }
  if (const win::HWND Own = FOwnHandle.load(); Finished && Own != 0)
    (void)win::PostMessage(Own, RESOURCE_COMPLETED_PANEL_MSG, static_cast<win::WPARAM>(aID), 0);
  RequestTabsRedraw();
}

void THTTPIEPanel::RequestTabsRedraw() {
  // The worker calls this too: the strip is redrawn on the main thread, never waited for.
  if (const win::HWND Own = FOwnHandle.load()) (void)win::PostMessage(Own, DOC_RESOURCE_REFRESHED_MSG, 0, 0);
}

void THTTPIEPanel::FavIconCompleted(qint32 aID) {
  if (aID == 0 || !FIECalls) return;
  bool Small = false;
  bool Big = false;
  {
    const TCSGuard Guard(StatusCS.get());
    if (!Guard) return;
    // An id of a document the tab has left matches neither.
    Small = aID == FFavIconID;
    Big = !Small && aID == FBigFavIconID;
    if (!Small && !Big) {
      // Kept for the icon whose queuing may still be storing this id; the oldest
      // go, since the icons of left documents are never claimed.
      if (FUnclaimedIconIDs.size() == kUnclaimedIconIDsKept) FUnclaimedIconIDs.erase(FUnclaimedIconIDs.begin());
      FUnclaimedIconIDs.push_back(aID);
      return;
    }
  }
  auto Copy = std::make_unique<TImageResourceElement>(0u, false);
  const bool Copied = FIECalls->CopyImageResource(aID, *Copy) && ShowsPicture(Copy);
  {
    const TCSGuard Guard(StatusCS.get());
    if (!Guard || aID != (Small ? FFavIconID : FBigFavIconID)) return;
    // The copy keeps the pictures only: the address it was asked under is its own.
    if (Copied && Small) Copy->SetURI(FFavIconAsked);
    (Small ? FFavIcon : FBigFavIcon) = Copied ? std::move(Copy) : nullptr;
  }
  if (!Copied || !FThread) return;
  QString Current;
  QString Initial;
  if (!FThread->CopyTaskInfo(DocID(), Current, Initial)) return;
  if (Small) {
    const quint64 Hash = ResFavIconURIHash();
    FIECalls->Bookmark_UpdateFavIconHash(Current, Hash);
    if (!Initial.isEmpty() && Initial.compare(Current, Qt::CaseInsensitive) != 0)
      FIECalls->Bookmark_UpdateFavIconHash(Initial, Hash);
    RefreshTabs();
    return;
  }
  if (const std::unique_ptr<TBitmap> Bitmap = CopyBigFavIconBitmap()) {
    FIECalls->SpeedDial_UpdateFavIcon(Current, Initial, TSpeedDialBitmapPicture(*Bitmap));
    FIECalls->RefreshSpeedDialInfo();
  }
}

std::unique_ptr<TBitmap> THTTPIEPanel::CopyBigFavIconBitmap() {
  const TCSGuard Guard(StatusCS.get());
  if (!Guard || !ShowsPicture(FBigFavIcon)) return nullptr;
  auto Bitmap = std::make_unique<TBitmap>();
  Bitmap->SetPixelFormat(pf32bit);
  Bitmap->SetSize(FBigFavIcon->Width(), FBigFavIcon->Height());
  FBigFavIcon->SaveToBitmap(Bitmap.get());
  return Bitmap;
}

bool THTTPIEPanel::DrawIcon(gfx::HDC DestDC, int aPageID, const TRect& aRect, const TRect& aClipRect) {
  if (Status() != kPanelStatusBusy) {
    const TCSGuard Guard(StatusCS.get());
    if (Guard && FFavIconID != 0 && ShowsPicture(FFavIcon)) {
      const int Ppi = GetScreenPixelsPerInch();
      FFavIcon->DrawImage(DestDC, aRect, aClipRect, true, Ppi > 0 ? static_cast<float>(Ppi) / 96.0f : 1.0f);
      return true;
    }
  }
  // The busy animation, else the page's own tab picture.
  return TWebPanel::DrawIcon(DestDC, aPageID, aRect, aClipRect);
}
