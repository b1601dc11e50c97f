// The resource requests: a document's texts, style sheets and images, the images
// of panels, contacts and the media player, the feed and public-suffix jobs and the
// external-address question. Each reuses an element the service object holds for
// the address, one the disk cache holds, or makes one, and queues it.
//
// Lock order: a kind list's lock, then CacheThreadsLock (a cached copy), then
// DMPendingCS (queuing).
#include <QDateTime>
#include <QFileInfo>
#include <mutex>
#include <shared_mutex>

#include "foundation/uDateTime.h"
#include "foundation/uFileNames.h"
#include "resources/elements/uFileResourceElement.h"
#include "resources/elements/uResourceCache.h"
#include "resources/elements/uResourceElement.h"
#include "resources/elements/uTextResourceElement.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uResourceHashSearch.h"
#include "service/manager/uServiceLog.h"
#include "storage/core/uCacheDBThread.h"

namespace {

// The job type is handed to AddThreadID beside the scheduler's thread ID and the job's own ID, so
// each kind of scheduled job needs its own value.
constexpr quint8 kJobTypeFeed = 1;
constexpr quint8 kJobTypeTLD = 4;
// Used for the playlist and the external-address question; the two scheduled jobs are queued with
// 0.
constexpr quint8 kLookUpPriority = 2;
// A playlist is a few kilobytes; the player's reader takes no more than this.
constexpr qint64 kMaxPlaylistBytes = 4 * 1024 * 1024;

// The public suffix list is fetched again once the copy is older than this.
constexpr double kTLDMaxAgeDays = 14;
// LoadTLD uses this name both to find the kept copy and to store the new one. If the two differed,
// the age test would look at a file that no download renews.
const QString kTLDFileName = QStringLiteral("effective_tld_names.dat");

// Ftp counts as a web scheme here. The test decides which addresses may have a disk copy and which
// a playlist may come from.
bool IsWebScheme(qint32 aScheme) { return aScheme == kSchemeFtp || aScheme == kSchemeHttp || aScheme == kSchemeHttps; }

// What a document may ask for. Local files only from a document that is a local
// file itself, and the tool schemes only for a navigation the user started: a page
// from the network must neither read the computer's files nor make the program
// connect where it names.
bool DocumentMayLoad(qint32 aScheme, bool aText, const IResourceDocument& aDocument) {
  // A scheme not listed is refused, so a new one has to be added here before a document can load
  // it.
  switch (aScheme) {
    case kSchemeCid:
    case kSchemeData:
    case kSchemeFtp:
    case kSchemeHttp:
    case kSchemeHttps: return true;
    case kSchemeFile: return aDocument.IsFileDocument();
    // Of the callers only LoadText passes aText as true, so a style sheet or an image can't use
    // these schemes even after a click of the user.
    case kSchemeDns:
    case kSchemeWhois: return aText && aDocument.UserStartedNavigation();
    default: return false;
  }
}

// A cid: part of the message or a data: address carries its content itself: it is
// no remote content, whatever a document's setting for remote content says.
bool IsEmbeddedScheme(qint32 aScheme) { return aScheme == kSchemeCid || aScheme == kSchemeData; }

// Whether the document's setting for remote content lets it fetch the address.
bool ExternalAllowed(qint32 aScheme, const IResourceDocument& aDocument) {
  // Asked for style sheets and images only; LoadText goes by DocumentMayLoad alone.
  return IsEmbeddedScheme(aScheme) || aDocument.LoadExternalLinks();
}

// Panels, contacts and the player bring no document whose origin could be asked, so the scheme
// alone decides here.
bool OwnerImageScheme(qint32 aScheme) {
  return aScheme == kSchemeCid || aScheme == kSchemeData || aScheme == kSchemeFile || IsWebScheme(aScheme);
}

// The player's playlist element takes its answer whatever its type (and so is
// never a document's text).
bool IsPlayerPlaylist(const TResourceElement& aElement) {
  // The cast gives null for an element that is no text, so images and style sheets answer false.
  // IgnoreContentType is set in MultiMediaPlayer_LoadPlaylist.
  const auto* Text = dynamic_cast<const TTextResourceElement*>(&aElement);
  return Text != nullptr && Text->IgnoreContentType;
}

// The date is taken in UTC because LoadTLD subtracts it from Now(), which is UTC too; local time
// would shift the age by the zone's offset. 0 stands for no usable date.
TDateTime FileDate(const QFileInfo& aFile) {
  const QDateTime Modified = aFile.lastModified().toUTC();
  if (!Modified.isValid()) return 0;
  const QDate Date = Modified.date();
  const QTime Time = Modified.time();
  const TDateTimeParts Parts{Date.year(), Date.month(), Date.day(), Time.hour(), Time.minute(), Time.second(),
                             Time.msec()};
  double Result = 0;
  // A date that can't be encoded gives 0 as well, which LoadTLD treats as a reason to fetch again.
  return TryEncodeDateTime(Parts, Result) ? Result : 0;
}


}  // namespace

// What one document asks for, passed from the public load methods to LoadDocumentResource. It owns
// none of its pointers: URI may point to a local of the caller, so a request must not outlive the
// call. The caller must hold the lock that belongs to List.
struct TDownloadManager::TDocumentRequest {
  TCachedElementKind Kind = TCachedElementKind::Text;
  TResourceList* List = nullptr;
  const TURI* URI = nullptr;
  QString Referer;
  IResourceDocument* Document = nullptr;
  quint8 Priority = 0;
  bool LoadedFromObject = false;
  bool Background = false;
  bool FavIcon = false;
};

// The counterpart for owners that are no documents. Just the pointer that matches Owner is set,
// and the public methods test it for null before LoadOwnerImage uses it.
struct TDownloadManager::TOwnerRequest {
  enum class TOwner { Panel, Contact, Player };
  TOwner Owner = TOwner::Panel;
  QString URI;
  IResourceTabPanel* Panel = nullptr;
  IResourceVCardRow* Row = nullptr;
  IResourceWindowOwner* Player = nullptr;
  quint8 Priority = 0;
  // SaveToCache and Priority take effect for a panel only; LoadOwnerImage does not read them for
  // the other two owners.
  bool SaveToCache = true;
  qint64 ContentLimit = 0;
};

// --- Small services ------------------------------------------------------------------

void TDownloadManager::SetImageResourceFactory(TImageResourceFactory aFactory) {
  FImageResourceFactory = std::move(aFactory);
  CachedElementFactory();
  if (!FImageResourceFactory) {
    // The entry is replaced by an empty one because the lambda registered below would otherwise
    // stay and call an empty std::function, which throws.
    FCachedElementFactory->RegisterKind(TCachedElementKind::Image, {});
    return;
  }
  // The lambda reads the member and UseGDIPlus() at each call, so a changed drawing setting counts
  // from the next cached image on. It captures this, so the registration must not be used after
  // the manager is gone.
  FCachedElementFactory->RegisterKind(TCachedElementKind::Image,
                                      [this](quint32 aID) { return FImageResourceFactory(aID, UseGDIPlus()); });
}

void TDownloadManager::SetStyleResourceFactory(TStyleResourceFactory aFactory) {
  // Copied first and moved last: the manager keeps one factory for new elements and the registry
  // gets the other for cached copies. Moving first would leave nothing dependable to copy.
  FStyleResourceFactory = aFactory;
  CachedElementFactory();
  FCachedElementFactory->RegisterKind(TCachedElementKind::Style, std::move(aFactory));
}

void TDownloadManager::SetFeedResourceFactory(TFeedResourceFactory aFactory) {
  FFeedResourceFactory = aFactory;
  CachedElementFactory();
  FCachedElementFactory->RegisterKind(TCachedElementKind::Feed, std::move(aFactory));
}

void TDownloadManager::SetClock(std::function<TDateTime()> aNow) { FClock = std::move(aNow); }

// A clock that is set must deliver UTC in days, as NowUTC does, since LoadTLD compares the result
// with a file's UTC date. Setting an empty function brings the system time back.
TDateTime TDownloadManager::Now() const { return FClock ? FClock() : NowUTC(); }

// Only scheme, host and port of the setting survive; its own path, query and user part are
// dropped. A setting with http, host h, port 8080 and path /x, joined with /ip.php, gives http, h,
// 8080 and /ip.php. Without a scheme or host the answer is empty, which callers take as no
// service.
QString TDownloadManager::ServiceAddress(const QString& aSetting, const QString& aPathAndQuery) const {
  TURI Service;
  Service.SetURI(aSetting.trimmed());
  if (!Service.HasScheme() || !Service.HasHost()) return {};
  QString Address = Service.SchemeStr() + QStringLiteral("://") + Service.Host();
  if (Service.HasPort()) Address += QLatin1Char(':') + QString::number(Service.Port());
  return Address + aPathAndQuery;
}

QString TDownloadManager::ExternalIPPageURI() {
  return ServiceAddress(ExternalIPServiceURI(), QStringLiteral("/ip.php"));
}

// Makes an empty element with a fresh ID, owned by the caller. It is null while the kind's factory
// is not set, so each caller has to test the result before use.
std::unique_ptr<TResourceElement> TDownloadManager::NewKindElement(TCachedElementKind aKind) {
  switch (aKind) {
    case TCachedElementKind::Text: {
      auto Text = std::make_unique<TTextResourceElement>(GetNextResourceID());
      Text->DownloadMgrObj = this;
      return Text;
    }
    case TCachedElementKind::Style:
      return FStyleResourceFactory ? FStyleResourceFactory(GetNextResourceID()) : nullptr;
    case TCachedElementKind::Image:
      return FImageResourceFactory ? FImageResourceFactory(GetNextResourceID(), UseGDIPlus()) : nullptr;
    case TCachedElementKind::Feed:
      return FFeedResourceFactory ? FFeedResourceFactory(GetNextResourceID()) : nullptr;
  }
  return nullptr;
}

// Gives the disk cache's copy as a finished element that the caller owns, or null when caching is
// off, the scheme is no web scheme, the cache thread is not there or it holds no whole copy. The
// callers already hold the kind list's lock, which must be taken before the one used here.
std::unique_ptr<TResourceElement> TDownloadManager::CachedResource(TCachedElementKind aKind, const TURI& aURI) {
  if (MaxDatabaseSize() <= 0 || !IsWebScheme(aURI.Scheme())) return nullptr;
  std::unique_ptr<ICachedElement> Cached;
  {
    // The pointer is tested and used under one lock, so the thread can't be taken away between the
    // two. The lock ends before the copy is converted.
    const std::shared_lock Locker(CacheThreadsLock);
    if (FCacheDBThread == nullptr) return nullptr;
    bool Found = false;
    switch (aKind) {
      case TCachedElementKind::Text: Found = FCacheDBThread->GetTextResourceElement(&aURI, Cached); break;
      case TCachedElementKind::Style: Found = FCacheDBThread->GetStyleResourceElement(&aURI, Cached); break;
      case TCachedElementKind::Image: Found = FCacheDBThread->GetImageResourceElement(&aURI, Cached); break;
      case TCachedElementKind::Feed: Found = FCacheDBThread->GetFeedResourceElement(&aURI, Cached); break;
    }
    // A copy the thread could not give whole goes, whatever it made of it.
    if (!Found) return nullptr;
  }
  std::unique_ptr<TResourceElement> Copy = TakeCachedResource(std::move(Cached));
  if (!Copy) return nullptr;
  // Address and status must be in place before the caller puts the copy in a list: later requests
  // find it by address, and RES_STATUS_OK makes it count as a completed download.
  Copy->SetURI(&aURI);
  Copy->SetStatus(RES_STATUS_OK);
  if (auto* Text = dynamic_cast<TTextResourceElement*>(Copy.get())) Text->DownloadMgrObj = this;
  return Copy;
}

// --- Document resources --------------------------------------------------------------

bool TDownloadManager::LoadText(const QString& aURI, const QString& aReferer, IResourceDocument* aDocument,
                                quint8 aPriority, TResourceElement*& aTextElement, bool aLoadedFromObject) {
  // On the refusals in this method aTextElement stays as it was passed in; only
  // LoadDocumentResource sets it to null. A caller that tests it after a false answer must have
  // initialised it.
  if (aDocument == nullptr || aDocument->Stopping()) return false;
  // Held until the request is finished, because the place found in the list is only good for an
  // insert while nobody else changes the list.
  const TCSGuard Guard(&DMTextsCS);
  if (!Guard || !FTextResourceList) return false;
  TURI Address;
  Address.SetURI(aURI);
  if (!DocumentMayLoad(Address.Scheme(), true, *aDocument)) return false;
  TDocumentRequest Request;
  Request.Kind = TCachedElementKind::Text;
  Request.List = FTextResourceList.get();
  Request.URI = &Address;
  Request.Referer = aReferer;
  Request.Document = aDocument;
  Request.Priority = aPriority;
  Request.LoadedFromObject = aLoadedFromObject;
  return LoadDocumentResource(Request, aTextElement);
}

bool TDownloadManager::LoadStyle(const TURI* aURI, const TURI* aReferer, IResourceDocument* aDocument,
                                 quint8 aPriority, TResourceElement*& aStyleElement) {
  if (aURI == nullptr || aDocument == nullptr || aDocument->Stopping() || !FStyleResourceFactory) return false;
  if (!ExternalAllowed(aURI->Scheme(), *aDocument)) return false;
  const TCSGuard Guard(&DMStylesCS);
  if (!Guard || !FStyleResourceList) return false;
  if (!DocumentMayLoad(aURI->Scheme(), false, *aDocument)) return false;
  TDocumentRequest Request;
  Request.Kind = TCachedElementKind::Style;
  Request.List = FStyleResourceList.get();
  Request.URI = aURI;
  // A missing referer becomes an empty text.
  Request.Referer = aReferer != nullptr ? aReferer->URI() : QString();
  Request.Document = aDocument;
  Request.Priority = aPriority;
  return LoadDocumentResource(Request, aStyleElement);
}

bool TDownloadManager::LoadImage(const QString& aURI, const TURI* aReferer, const TURI* aBaseURI,
                                 IResourceDocument* aDocument, quint8 aPriority, bool aBackground, bool aFavIcon,
                                 TResourceElement*& aImageElement, bool aLoadedFromObject) {
  if (aDocument == nullptr || aDocument->Stopping() || !FImageResourceFactory) return false;
  TURI Address;
  Address.SetURI(aURI);
  // Merged before the scheme checks: a relative address such as pic.png has no scheme of its own,
  // and only with its base does it show whether it is http or file.
  if (aBaseURI != nullptr) Address.MergeBaseURI(aBaseURI);
  if (!ExternalAllowed(Address.Scheme(), *aDocument)) return false;
  const TCSGuard Guard(&DMImagesCS);
  if (!Guard || !FImageResourceList) return false;
  if (!DocumentMayLoad(Address.Scheme(), false, *aDocument)) return false;
  TDocumentRequest Request;
  Request.Kind = TCachedElementKind::Image;
  Request.List = FImageResourceList.get();
  Request.URI = &Address;
  Request.Referer = aReferer != nullptr ? aReferer->URI() : QString();
  Request.Document = aDocument;
  Request.Priority = aPriority;
  Request.Background = aBackground;
  Request.FavIcon = aFavIcon;
  Request.LoadedFromObject = aLoadedFromObject;
  return LoadDocumentResource(Request, aImageElement);
}

namespace {

// The kind fields of a document's element, new or queued again.
void SetDocumentKindFields(TResourceElement& aElement, bool aText, bool aLoadedFromObject, bool aBackground,
                           bool aFavIcon) {
  // Background and favicon flags belong to images, so a text takes only the object flag. A style
  // sheet matches neither branch and stays unchanged.
  if (aText) {
    aElement.SetLoadedFromObject(aLoadedFromObject);
    return;
  }
  if (auto* Image = dynamic_cast<IImageResourceKind*>(&aElement)) {
    Image->SetIsBackground(aBackground);
    aElement.SetIsFavIcon(aFavIcon);
    aElement.SetLoadedFromObject(aLoadedFromObject);
  }
}

// Enters a new or requeued element's ID with the document. A style sheet or image also ends the
// document's chance to change its code page, while a text leaves it open.
void RegisterWithDocument(IResourceDocument& aDocument, TCachedElementKind aKind, qint32 aResourceID) {
  switch (aKind) {
    case TCachedElementKind::Style:
      aDocument.AddStyle(aResourceID);
      aDocument.ClearCanChangeCodePage();
      break;
    case TCachedElementKind::Image:
      aDocument.AddImage(aResourceID);
      aDocument.ClearCanChangeCodePage();
      break;
    default: aDocument.AddText(aResourceID); break;
  }
}

}  // namespace

// Decides between sharing an element, queuing it again, revalidating it and making a new one. True
// means that aElement is on its way and the document has to wait. False with an element means that
// it is finished and can be used now; false with null means that no element could be made.
bool TDownloadManager::LoadDocumentResource(const TDocumentRequest& aRequest, TResourceElement*& aElement) {
  TResourceList& List = *aRequest.List;
  IResourceDocument& Document = *aRequest.Document;
  const bool IsText = aRequest.Kind == TCachedElementKind::Text;
  aElement = nullptr;
  int Index = 0;
  // On a miss Index is the place where the address belongs, and the insert of a cached copy below
  // relies on it.
  TResourceElement* Found = FindResourceByAddress(List, *aRequest.URI, Index);
  // The media player's playlist is the player's alone: it takes the element out
  // when it has read it, so a document may not hold it.
  if (Found != nullptr && IsPlayerPlaylist(*Found)) Found = nullptr;

  if (Found == nullptr) {
    // A disk copy enters the list but is not simply used. It has no document yet, so a completed
    // http copy that may stay in memory reaches the last case below, where it becomes the old
    // element of a revalidating request. Only while printing is it taken as it stands.
    if (std::unique_ptr<TResourceElement> Copy = CachedResource(aRequest.Kind, *aRequest.URI)) {
      Copy->Referer = aRequest.Referer;
      SetDocumentKindFields(*Copy, IsText, aRequest.LoadedFromObject, aRequest.Background, aRequest.FavIcon);
      // The list holds plain pointers, so ownership passes to it here.
      Found = Copy.release();
      List.Insert(Index, Found);
    }
  }
  // An element that may not be kept in memory is fetched anew for each request. Printing is the
  // exception: it takes what is there instead of asking again.
  if (Found == nullptr || (!Found->IsCacheableOnRAM() && !Document.IsPrinting()))
    return QueueDocumentResource(aRequest, List, nullptr, aElement);
  // A cid: address names a part only inside the message that asks: another
  // message's part of the same Content-ID is another resource, and a page that is
  // no message must get none. So each document fetches its own from its source.
  if (aRequest.URI->Scheme() == kSchemeCid && !Found->ExistsDocID(Document.DocID()))
    return QueueDocumentResource(aRequest, List, nullptr, aElement);

  switch (Found->CheckDownloadStatus(&Document)) {
    case RES_STATUS_IDLE:
    case RES_STATUS_LOADING:
    case RES_STATUS_PROCESSING:
      // The request joins the download under way, so the address is not fetched twice. Its own
      // priority, referer and flags are not applied.
      aElement = Found;
      return true;
    case RES_STATUS_ABORTED:
      // Stopped before: back at 0, queued again with the higher of the priorities.
      Found->SetDownloadPriority(aRequest.Priority);
      Found->Referer = aRequest.Referer;
      SetDocumentKindFields(*Found, IsText, aRequest.LoadedFromObject, aRequest.Background, aRequest.FavIcon);
      RegisterWithDocument(Document, aRequest.Kind, Found->ID());
      DMWT_AddPendingResource(Found);
      aElement = Found;
      return true;
    // A cancelled element is not revived: a new one is queued, and the old one stays in the list.
    case RES_STATUS_DOWNLOAD_CANCELLED: return QueueDocumentResource(aRequest, List, nullptr, aElement);
    default: {
      const qint32 Scheme = aRequest.URI->Scheme();
      // A document that already holds the element shares it, so a picture used twice in one page
      // causes one request. Another document asking for the same address revalidates it first, as
      // does any document when MustRevalidate says so. Embedded content is not asked for again,
      // and printing uses what is loaded.
      if (!Document.IsPrinting() && Scheme != kSchemeCid && Scheme != kSchemeData &&
          (!Found->ExistsDocID(Document.DocID()) || Found->MustRevalidate()))
        return QueueDocumentResource(aRequest, List, Found, aElement);
      aElement = Found;
      // The document becomes a further owner of the finished element. The false answer tells the
      // caller that there is no download to wait for.
      Found->AddDocument(&Document);
      return false;
    }
  }
}

bool TDownloadManager::QueueDocumentResource(const TDocumentRequest& aRequest, TResourceList& aList,
                                             TResourceElement* aRevalidated, TResourceElement*& aElement) {
  // Made before anything is registered or inserted, so a missing factory leaves the document and
  // the list unchanged.
  std::unique_ptr<TResourceElement> Element = NewKindElement(aRequest.Kind);
  if (!Element) return false;
  IResourceDocument& Document = *aRequest.Document;
  const bool IsText = aRequest.Kind == TCachedElementKind::Text;
  Element->SetURI(aRequest.URI);
  Element->AddDocument(&Document);
  Element->SetDownloadPriority(aRequest.Priority);
  Element->Referer = aRequest.Referer;
  SetDocumentKindFields(*Element, IsText, aRequest.LoadedFromObject, aRequest.Background, aRequest.FavIcon);
  if (aRevalidated != nullptr) {
    // The new element refers to the old one, which stays in the list beside it. AuthRequired is
    // carried over so that the repeated request starts with what the first one learned.
    Element->SetOldResElement(aRevalidated);
    Element->AuthRequired = aRevalidated->AuthRequired;
  } else if (IsText && Document.FormDataSetList() != nullptr) {
    // A form's submission posts its data; a revalidation or a repeat asks plainly.
    Element->HTTPMethod = kHTTPMethodPost;
  }
  // The document gets the ID before the element is queued, so it already knows the ID when the
  // download begins.
  RegisterWithDocument(Document, aRequest.Kind, Element->ID());
  int Index = 0;
  // The place is looked up again: a cached copy may just have been inserted, so the caller's index
  // can't be relied on.
  FindResourceByHash(aList, aRequest.URI->Hash(), Index);
  aElement = Element.release();
  aList.Insert(Index, aElement);
  // Queued last, because an element on the pending list can be taken up for download. Its address,
  // owner, flags and place in the list must be complete by then.
  DMWT_AddPendingResource(aElement);
  return true;
}

// --- Images of panels, contacts and the media player -----------------------------------

bool TDownloadManager::LoadImage(const QString& aURI, IResourceTabPanel* aPanel, quint8 aPriority,
                                 TResourceElement*& aImageElement, bool aSaveToCache) {
  // When the answer is false, aImageElement keeps the value it was passed in with, since
  // LoadOwnerImage writes it only together with a true answer.
  TOwnerRequest Request;
  Request.Owner = TOwnerRequest::TOwner::Panel;
  Request.URI = aURI;
  Request.Panel = aPanel;
  Request.Priority = aPriority;
  Request.SaveToCache = aSaveToCache;
  qint32 ResourceID = -1;
  return aPanel != nullptr && LoadOwnerImage(Request, aImageElement, ResourceID);
}

bool TDownloadManager::Contacts_LoadImage(const QString& aURI, IResourceVCardRow* aRow, qint64 aMaxBytes) {
  TOwnerRequest Request;
  Request.Owner = TOwnerRequest::TOwner::Contact;
  Request.URI = aURI;
  Request.Row = aRow;
  // The limit reaches only an element made for this request. A row that joins a running download,
  // or one queued again, gets the limit that element already has.
  Request.ContentLimit = aMaxBytes;
  TResourceElement* Element = nullptr;
  qint32 ResourceID = -1;
  return aRow != nullptr && LoadOwnerImage(Request, Element, ResourceID);
}

bool TDownloadManager::MultiMediaPlayer_LoadLogo(const QString& aURI, IResourceWindowOwner* aPlayer,
                                                 qint32& aResourceID) {
  // -1 means no element, and it stays so on every false answer.
  aResourceID = -1;
  TOwnerRequest Request;
  Request.Owner = TOwnerRequest::TOwner::Player;
  Request.URI = aURI;
  Request.Player = aPlayer;
  TResourceElement* Element = nullptr;
  return aPlayer != nullptr && LoadOwnerImage(Request, Element, aResourceID);
}

bool TDownloadManager::MultiMediaPlayer_LoadPlaylist(const QString& aURI, IResourceWindowOwner* aPlayer,
                                                     qint32& aResourceID) {
  aResourceID = -1;
  if (aPlayer == nullptr) return false;
  TURI Address;
  Address.SetURI(aURI);
  // Stricter than for the player's logo: file, cid: and data: addresses are refused.
  if (!IsWebScheme(Address.Scheme())) return false;
  const TCSGuard Guard(&DMTextsCS);
  if (!Guard || !FTextResourceList) return false;
  // Each request gets its own element: the player takes it out once it is done.
  std::unique_ptr<TResourceElement> Element = NewKindElement(TCachedElementKind::Text);
  // The cast also covers a failed creation, since a null element gives a null text.
  auto* Text = dynamic_cast<TTextResourceElement*>(Element.get());
  if (Text == nullptr) return false;
  // The player reads the playlist's own bytes: no page is made of a plain text.
  Text->IgnoreContentType = true;
  Element->SetURI(&Address);
  Element->ContentLimit = kMaxPlaylistBytes;
  Element->SetDownloadPriority(kLookUpPriority);
  Element->AddMultiMediaPlayer(aPlayer);
  int At = 0;
  FindResourceByHash(*FTextResourceList, Address.Hash(), At);
  TResourceElement* Queued = Element.release();
  FTextResourceList->Insert(At, Queued);
  // Read while the list's lock is still held, so MultiMediaPlayer_TakePlaylist can't remove the
  // element in between.
  aResourceID = Queued->ID();
  DMWT_AddPendingResource(Queued);
  return true;
}

// Hands over the playlist and removes its element. True says only that the element was found:
// taken before it is done, it is removed all the same, with empty data and response code 0.
bool TDownloadManager::MultiMediaPlayer_TakePlaylist(qint32 aResourceID, QByteArray& aData, int& aResponseCode) {
  aData.clear();
  aResponseCode = 0;
  {
    const TCSGuard Guard(&DMTextsCS);
    if (!Guard || !FTextResourceList) return false;
    const int Index = LastIndexOfID(*FTextResourceList, aResourceID);
    if (Index < 0) return false;
    auto* Text = dynamic_cast<TTextResourceElement*>((*FTextResourceList)[Index]);
    if (Text == nullptr) return false;
    // A processing error does not matter here, as the player reads the raw bytes and not what was
    // made of them.
    if (Text->Status() == RES_STATUS_OK || Text->Status() == RES_STATUS_PROCESSING_ERROR) {
      aData = Text->RawData();
      aResponseCode = Text->ServerInfo.ResponseCode;
    }
  }
  // Taken off the pending list before it leaves its own list, so no pending entry is left pointing
  // to a removed element. The lock on the texts was released at the end of the block above.
  RemoveResourceFromPending(aResourceID);
  RemoveJobResource(DMTextsCS, FTextResourceList.get(), aResourceID, true);
  return true;
}

// The owners' version of LoadDocumentResource. True means that a matching element exists or was
// queued; on false neither output is written. The panel gets the element to watch, the player an
// ID, and a contact row hears of the picture only as a registered owner.
bool TDownloadManager::LoadOwnerImage(const TOwnerRequest& aRequest, TResourceElement*& aElement,
                                      qint32& aResourceID) {
  using TOwner = TOwnerRequest::TOwner;
  if (!FImageResourceFactory) return false;
  const TCSGuard Guard(&DMImagesCS);
  if (!Guard || !FImageResourceList) return false;
  TURI Address;
  Address.SetURI(aRequest.URI);
  if (!OwnerImageScheme(Address.Scheme())) return false;
  const bool IsPanel = aRequest.Owner == TOwner::Panel;
  TResourceList& List = *FImageResourceList;
  int Index = 0;
  TResourceElement* Found = FindResourceByAddress(List, Address, Index);
  if (Found == nullptr) {
    if (std::unique_ptr<TResourceElement> Copy = CachedResource(TCachedElementKind::Image, Address)) {
      // The last argument marks a panel's picture as a favicon; the copy is neither a background
      // nor loaded from an object.
      if (IsPanel) SetDocumentKindFields(*Copy, false, false, false, true);
      Found = Copy.release();
      List.Insert(Index, Found);
    }
  }

  // A new element for the owner, revalidating aRevalidated when given.
  const auto Queue = [&](TResourceElement* aRevalidated) {
    // On failure the lambda returns before it touches the list or the outputs.
    std::unique_ptr<TResourceElement> Element = NewKindElement(TCachedElementKind::Image);
    if (!Element) return false;
    Element->SetURI(&Address);
    Element->ContentLimit = aRequest.ContentLimit;
    switch (aRequest.Owner) {
      case TOwner::Panel:
        Element->AddHTMLPanel(aRequest.Panel);
        Element->SetDownloadPriority(aRequest.Priority);
        SetDocumentKindFields(*Element, false, false, false, true);
        Element->SaveToCache = aRequest.SaveToCache;
        break;
      case TOwner::Contact: Element->AddVCardChildPanel(aRequest.Row); break;
      case TOwner::Player: Element->AddMultiMediaPlayer(aRequest.Player); break;
    }
    if (aRevalidated != nullptr) {
      Element->SetOldResElement(aRevalidated);
      Element->AuthRequired = aRevalidated->AuthRequired;
    }
    int At = 0;
    // Looked up anew, because a cached copy may have been inserted since the first search.
    FindResourceByHash(List, Address.Hash(), At);
    aElement = Element.release();
    aResourceID = aElement->ID();
    List.Insert(At, aElement);
    DMWT_AddPendingResource(aElement);
    return true;
  };

  // Only a panel insists on a fresh element when the found one may not be kept in memory; a
  // contact or the player goes on with it.
  if (Found == nullptr || (IsPanel && !Found->IsCacheableOnRAM())) return Queue(nullptr);
  // A panel only reads the status, so an aborted element stays aborted and is returned as it is.
  // CheckStatus resets it, which the requeuing below depends on.
  const quint8 Status = IsPanel ? Found->Status() : Found->CheckStatus();
  switch (Status) {
    case RES_STATUS_IDLE:
    case RES_STATUS_LOADING:
    case RES_STATUS_PROCESSING:
      aElement = Found;
      if (aRequest.Owner == TOwner::Player) aResourceID = Found->ID();
      // A contact row gets no element back to watch, so it could only hear of
      // the picture as one of its owners: two rows asking for one address at
      // once would otherwise leave the second waiting for ever.
      if (aRequest.Owner == TOwner::Contact) Found->AddVCardChildPanel(aRequest.Row);
      return true;
    case RES_STATUS_DOWNLOAD_CANCELLED:
      // A panel is given the cancelled element and sees its status there; the other owners start a
      // new download.
      if (IsPanel) {
        aElement = Found;
        return true;
      }
      return Queue(nullptr);
    case RES_STATUS_ABORTED:
      // CheckStatus has put it back to 0: the contacts and the player queue it again.
      aElement = Found;
      if (!IsPanel) {
        if (aRequest.Owner == TOwner::Player) aResourceID = Found->ID();
        DMWT_AddPendingResource(Found);
      }
      return true;
    default:
      if (!IsPanel && (Address.Scheme() == kSchemeCid || Address.Scheme() == kSchemeData)) return false;
      // Each later request for a completed picture is revalidated, even from the same owner.
      // Documents differ here: they share an element they already hold.
      return Queue(Found);
  }
}

// --- Jobs and questions ----------------------------------------------------------------

bool TDownloadManager::LoadFeed(const QString& aURI, const QString& aName, qint32 aJobID, TColor aColor,
                                qint32 aAnnType) {
  if (!FFeedResourceFactory) return false;
  TURI Address;
  Address.SetURI(aURI);
  if (Address.Scheme() != kSchemeHttp && Address.Scheme() != kSchemeHttps) return false;
  const TCSGuard Guard(&DMFeedsCS);
  if (!Guard || !FFeedResourceList) return false;
  std::unique_ptr<TResourceElement> Element = NewKindElement(TCachedElementKind::Feed);
  if (!Element) return false;
  // Feeds are not shared in memory: each job has its own element, and only the disk copy is
  // reused, as the base for revalidation.
  std::unique_ptr<TResourceElement> Copy = CachedResource(TCachedElementKind::Feed, Address);
  Element->SetURI(&Address);
  Element->AddThreadID(ThreadID(TManagedThread::JobScheduler), aJobID, kJobTypeFeed);
  Element->SetDownloadPriority(0);
  if (auto* Feed = dynamic_cast<IFeedResourceKind*>(Element.get())) Feed->SetFeedInfo(aName, aColor, aAnnType, aJobID);
  if (Copy) {
    if (auto* Feed = dynamic_cast<IFeedResourceKind*>(Copy.get())) Feed->SetFeedInfo(aName, aColor, aAnnType, aJobID);
    // The job keeps a plain pointer to the copy, so the copy must live as long as the job does.
    // That is why it goes into the same list and is removed after it.
    Element->SetOldResElement(Copy.get());
    Element->AuthRequired = Copy->AuthRequired;
    // The copy leaves the list together with the job that revalidates it.
    FFeedCachedCopies[Element->ID()] = Copy->ID();
    // Released only after its ID was noted, since the pointer is null from here on. Feeds are
    // simply appended, as RemoveFeedResource finds them by ID and not by address.
    FFeedResourceList->Add(Copy.release());
  }
  TResourceElement* Job = Element.release();
  FFeedResourceList->Add(Job);
  DMWT_AddPendingResource(Job);
  return true;
}

// False also when the kept list is still young enough, so a false answer does not mean an error;
// it means that no job was queued and none will report back.
bool TDownloadManager::LoadTLD(qint32 aJobID) {
  const QString Address = ServiceAddress(PublicSuffixListURI(), QStringLiteral("/list/effective_tld_names.dat"));
  if (Address.isEmpty()) return false;
  const QString Folder = GetAppDataFolder();
  // Folder and name are joined without a separator, so the folder's text has to end with one.
  const QFileInfo Kept(Folder + kTLDFileName);
  if (Kept.exists()) {
    const TDateTime Date = FileDate(Kept);
    // A file 10 days old is kept, one of exactly 14 days too, and one of 15 days is fetched again.
    // A file without a usable date has 0 and is fetched as well.
    if (Date > 0 && Now() - Date <= kTLDMaxAgeDays) return false;
  }
  const TCSGuard Guard(&DMTLDCS);
  if (!Guard || !FTLDResourceList) return false;
  auto Element = std::make_unique<TFileResourceElement>(GetNextResourceID());
  Element->SetURI(Address);
  Element->AddThreadID(ThreadID(TManagedThread::JobScheduler), aJobID, kJobTypeTLD);
  Element->SetDownloadPriority(0);
  // The same folder and name as in the age test above, so the next call judges the file that this
  // download wrote.
  Element->SetFilePath(Folder);
  Element->SetFileName(kTLDFileName);
  Element->SetCompressionType(FILE_COMPRESSION_NONE);
  Element->SetDownloadManager(this);
  TResourceElement* Job = Element.release();
  FTLDResourceList->Add(Job);
  DMWT_AddPendingResource(Job);
  return true;
}

// Returns the ID of the queued question, or 0 when there is no service address, no owner or no
// list.
qint32 TDownloadManager::ExternalIP_LoadResource(IResourceWebPanel* aOwner, qint32 aPageID) {
  const QString Address = ExternalIPPageURI();
  if (Address.isEmpty() || aOwner == nullptr) return 0;
  const TCSGuard Guard(&DMExternalIPCS);
  if (!Guard || !FExternalIPList) return 0;
  auto Element = std::make_unique<TEIPResourceElement>(GetNextResourceID());
  Element->SetURI(Address);
  Element->AddWinControl(aOwner, aPageID, OWNER_TYPE_HTMLPANEL);
  Element->SetDownloadPriority(kLookUpPriority);
  Element->DownloadMgrObj = this;
  Element->ExternalIPMgrObj = this;
  TResourceElement* Query = Element.release();
  FExternalIPList->Add(Query);
  DMWT_AddPendingResource(Query);
  // The list's lock is still held, so the element can't be removed from the list under it before
  // its ID is read.
  return Query->ID();
}

// Ends a feed job together with the cached copy it was revalidating, which LoadFeed noted under
// the job's ID.
void TDownloadManager::RemoveFeedResource(qint32 aResourceID) {
  qint32 CopyID = 0;
  {
    // Held across both removals, so no one sees the list with the job gone and its copy left.
    // RemoveJobResource is given the same lock, so the lock must allow its owner to enter it
    // again.
    const TCSGuard Guard(&DMFeedsCS);
    if (!Guard) return;
    const auto Copy = FFeedCachedCopies.find(aResourceID);
    if (Copy != FFeedCachedCopies.end()) {
      // Read before the erase, which makes the iterator invalid.
      CopyID = Copy->second;
      FFeedCachedCopies.erase(Copy);
    }
    // The job goes before the copy it may still point at.
    RemoveJobResource(DMFeedsCS, FFeedResourceList.get(), aResourceID, false);
    // 0 means that the job had no copy. The search covers a copy that has already left the list.
    if (CopyID != 0 && FFeedResourceList && LastIndexOfID(*FFeedResourceList, CopyID) >= 0)
      RemoveJobResource(DMFeedsCS, FFeedResourceList.get(), CopyID, false);
  }
}
