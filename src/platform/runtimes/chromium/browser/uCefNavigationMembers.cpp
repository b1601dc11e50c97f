/*
 * Carries out the history, reload, stop and load members of the browser, host and frame
 * structures. Moves, reloads, stops and loads are offered to the backend's page first; only when
 * it does not take them does the scripted page loading work from the stored browser data. The
 * entry members read that stored history and hand the program counted copies. The install
 * functions at the end put these functions into the structures behind TBoundary, which logs an
 * exception and answers zero instead.
 */
#include "platform/runtimes/chromium/browser/uCefNavigationMembers.h"

#include <QJsonArray>
#include <optional>
#include <vector>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefMemberBoundary.h"
#include "platform/runtimes/chromium/browser/uCefPageLoads.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/data/uCefLog.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/stores/uCefStores.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"
#include "platform/runtimes/engine/uNavigation.h"

namespace cef {
namespace {

// The connection of the shown page: a page over TLS with the status bits of the
// faults the user let through (none for one the engine verified) and its
// certificate where the engine showed it.
struct TSslStatusObject : TRefCounted<TSslStatusObject, TLedgerType::SslStatus> {
  cef_sslstatus_t FStruct{};
  std::atomic<int> FRefs{1};
  // A copy: the status keeps telling of the page it was asked for, even after the browser has
  // moved on.
  const engine::TPageSecurity FSecurity;

  explicit TSslStatusObject(engine::TPageSecurity aSecurity) : FSecurity(std::move(aSecurity)) {}

  void InstallMembers() {
    using T = TSslStatusObject;
    FStruct.is_secure_connection = &TThunk<&T::IsSecureConnection>::Callback;
    FStruct.get_cert_status = &TThunk<&T::GetCertStatus>::Callback;
    FStruct.get_sslversion = &TThunk<&T::GetSslVersion>::Callback;
    FStruct.get_content_status = &TThunk<&T::GetContentStatus>::Callback;
    FStruct.get_x509certificate = &TThunk<&T::GetX509Certificate>::Callback;
  }

  int IsSecureConnection() { return FSecurity.Secure ? 1 : 0; }
  cef_cert_status_t GetCertStatus() { return static_cast<cef_cert_status_t>(FSecurity.CertStatus); }
  // The engine does not tell the protocol version.
  cef_ssl_version_t GetSslVersion() { return SSL_CONNECTION_VERSION_UNKNOWN; }
  // The engine blocks insecure scripts and frames of a secure page, and upgrades
  // or blocks its insecure pictures: nothing insecure is shown in it.
  cef_ssl_content_status_t GetContentStatus() { return SSL_CONTENT_NORMAL_CONTENT; }
  cef_x509certificate_t* GetX509Certificate() {
    // No chain means the engine showed no certificate, and the program gets null.
    if (FSecurity.Chain.isEmpty()) return nullptr;
    QJsonArray chain;
    // The chain is passed on as base64 text of each DER certificate, in the order the engine gave
    // them.
    for (const QByteArray& der : FSecurity.Chain) chain.append(QString::fromLatin1(der.toBase64()));
    return CertificateOfChain(chain);
  }
};

// A copy of one history entry, as the runtime hands it out.
struct TNavigationEntryObject : TRefCounted<TNavigationEntryObject, TLedgerType::NavigationEntry> {
  cef_navigation_entry_t FStruct{};
  std::atomic<int> FRefs{1};
  const engine::TNavigationEntry FEntry;
  // The shown entry's connection; none for the others, which the engine no longer tells.
  const std::optional<engine::TPageSecurity> FSecurity;

  TNavigationEntryObject(engine::TNavigationEntry aEntry, std::optional<engine::TPageSecurity> aSecurity)
      : FEntry(std::move(aEntry)), FSecurity(std::move(aSecurity)) {}

  void InstallMembers() {
    using T = TNavigationEntryObject;
    FStruct.is_valid = &TThunk<&T::IsValid>::Callback;
    FStruct.get_url = &TThunk<&T::GetUrl>::Callback;
    // The display and original address are answered with the same Url as the address itself.
    FStruct.get_display_url = &TThunk<&T::GetUrl>::Callback;
    FStruct.get_original_url = &TThunk<&T::GetUrl>::Callback;
    FStruct.get_title = &TThunk<&T::GetTitle>::Callback;
    FStruct.get_transition_type = &TThunk<&T::GetTransitionType>::Callback;
    FStruct.has_post_data = &TThunk<&T::HasPostData>::Callback;
    FStruct.get_completion_time = &TThunk<&T::GetCompletionTime>::Callback;
    FStruct.get_http_status_code = &TThunk<&T::GetHttpStatusCode>::Callback;
    FStruct.get_sslstatus = &TThunk<&T::GetSslStatus>::Callback;
  }

  int IsValid() { return 1; }
  cef_string_userfree_t GetUrl() { return NewUserFree(FEntry.Url); }
  cef_string_userfree_t GetTitle() { return NewUserFree(FEntry.Title); }
  cef_transition_type_t GetTransitionType() { return FEntry.Transition; }
  int HasPostData() { return FEntry.HasPostData ? 1 : 0; }
  cef_time_t GetCompletionTime() {
    cef_time_t time{};
    // 0 stands for a load with no completion time; it is left as a structure of zeros and not
    // turned into the first second of 1970.
    if (FEntry.CompletedAt != 0) (void)cef_time_from_timet(static_cast<time_t>(FEntry.CompletedAt), &time);
    return time;
  }
  int GetHttpStatusCode() { return FEntry.HttpStatus; }
  // Every call makes a new structure, whose reference belongs to the caller.
  cef_sslstatus_t* GetSslStatus() { return FSecurity ? TSslStatusObject::Create(*FSecurity) : nullptr; }
};

// Scripted pages come over no connection at all.
[[nodiscard]] std::optional<engine::TPageSecurity> SecurityOf(const engine::TBrowserData& aData) {
  if (!Backend()->ShowsPages()) return std::nullopt;
  return aData.Security;
}

// The first frame in the list is the main one, and an open browser must have it; a browser that is
// gone gives 0.
[[nodiscard]] std::int64_t MainFrameId(int aBrowser) {
  const auto data = Backend()->Browsers().Find(aBrowser);
  return data ? data->Frames.first().Id : 0;
}

// Back or forward: the entry moved to is loaded again.
void Move(cef_browser_t* aSelf, int aOffset) {
  const int id = BrowserIdOf(aSelf);
  if (Backend()->CallPage(id, aOffset < 0 ? engine::TPageCall::GoBack : engine::TPageCall::GoForward)) return;
  // Carried out of the change below, so that the load starts only after the change to the
  // browser's data is finished. It stays empty when the browser is gone or the move yields no
  // entry, and then nothing is loaded.
  std::optional<engine::TNavigationEntry> entry;
  (void)Backend()->Browsers().Change(id, [&](engine::TBrowserData& aData) {
    entry = engine::MoveInHistory(aData, aOffset);
  });
  // The entry's own transition is kept and the forward-or-back bit is added to it.
  if (entry) (void)StartPageLoad({id, MainFrameId(id), entry->Url, entry->Transition | CTransitionForwardBack,
                                  entry->HasPostData, false});
}

void GoBack(cef_browser_t* aSelf) { Move(aSelf, -1); }
void GoForward(cef_browser_t* aSelf) { Move(aSelf, 1); }

void ReloadPage(cef_browser_t* aSelf, engine::TPageCall aCall) {
  const int id = BrowserIdOf(aSelf);
  if (Backend()->CallPage(id, aCall)) return;
  const auto data = Backend()->Browsers().Find(id);
  if (!data) return;
  const auto entry = engine::CurrentEntry(*data);
  // Before there is a current entry the main frame's address is loaded again; when that is empty
  // too, there is nothing to reload.
  const QString url = entry ? entry->Url : data->Frames.first().Url;
  if (!url.isEmpty())
    (void)StartPageLoad({id, data->Frames.first().Id, url, CTransitionReload, entry && entry->HasPostData, false});
}

void Reload(cef_browser_t* aSelf) { ReloadPage(aSelf, engine::TPageCall::Reload); }
// No cache lies between the scripted pages and the browser: there both reloads are one.
void ReloadIgnoringCache(cef_browser_t* aSelf) { ReloadPage(aSelf, engine::TPageCall::ReloadIgnoringCache); }

void StopLoad(cef_browser_t* aSelf) {
  const int id = BrowserIdOf(aSelf);
  if (!Backend()->CallPage(id, engine::TPageCall::Stop)) StopPageLoad(id);
}

// The engine's one main frame loads what any of the browser's frames is asked to.
void LoadInFrame(cef_frame_t* aFrame, const QString& aUrl, bool aHasPostData) {
  const int id = BrowserIdOf(aFrame);
  // The address alone goes to the engine, not the frame, so the frame matters only to the scripted
  // load below.
  if (Backend()->LoadUrl(id, aUrl)) return;
  const std::int64_t frame = aFrame->get_identifier(aFrame);
  // Decides how the load is marked: an explicit one for the main frame, a manual subframe one for
  // any other.
  const bool main = frame == MainFrameId(id);
  (void)StartPageLoad({id, frame, aUrl, main ? CTransitionExplicit : CTransitionManualSubframe, aHasPostData, main});
}

void LoadUrl(cef_frame_t* aSelf, const cef_string_t* aUrl) {
  const QString url = ToQString(aUrl);
  if (!url.isEmpty()) LoadInFrame(aSelf, url, false);
}

// Copies the text before freeing it: a userfree string belongs to whoever called the member that
// returned it.
QString TakeText(cef_string_userfree_t aText) {
  const QString text = ToQString(aText);
  if (aText != nullptr) cef_string_userfree_utf16_free(aText);
  return text;
}

// The bytes of an upload's byte elements (a file element is not sent).
QByteArray BodyOf(cef_post_data_t* aPost) {
  QByteArray body;
  if (aPost == nullptr || aPost->get_element_count == nullptr || aPost->get_elements == nullptr) return body;
  // The count goes in as the room in the vector and comes back as the number filled in; the loop
  // below is held to both.
  size_t count = aPost->get_element_count(aPost);
  std::vector<cef_post_data_element_t*> elements(count, nullptr);
  aPost->get_elements(aPost, &count, elements.data());
  for (size_t i = 0; i < count && i < elements.size(); ++i) {
    // Adopted before the checks, so that a skipped element's reference is given back as well.
    TAdopted element(elements[i]);
    cef_post_data_element_t* each = elements[i];
    if (each == nullptr || each->get_type == nullptr || each->get_type(each) != PDE_TYPE_BYTES) {
      qCWarning(lcRuntimeChromium) << "an upload's element that is no bytes is not sent";
      continue;
    }
    QByteArray part(qsizetype(each->get_bytes_count(each)), Qt::Uninitialized);
    // Cut to what was really read: with 10 bytes announced and 8 copied, the part keeps 8 and no
    // uninitialised tail.
    part.resize(qsizetype(each->get_bytes(each, size_t(part.size()), part.data())));
    body += part;
  }
  return body;
}

// The engine's page loads the request as it is; the scripted pages know only its address.
[[nodiscard]] bool EngineLoads(cef_frame_t* aFrame, cef_request_t* aRequest, const QString& aAddress,
                               cef_post_data_t* aPost) {
  const auto backend = Backend();
  // False sends the caller on to the scripted load.
  if (!backend->ShowsPages()) return false;
  // The method stays GET when the request has no member to ask for it.
  engine::TPageRequest request{aAddress, "GET", {}, {}};
  if (aRequest->get_method != nullptr) request.Method = TakeText(aRequest->get_method(aRequest)).toLatin1();
  request.Body = BodyOf(aPost);
  // Of the request's headers only Content-Type is passed on, as the body cannot be understood
  // without it.
  if (aRequest->get_header_by_name != nullptr) {
    const QString name = QStringLiteral("Content-Type");
    const cef_string_t view = ViewOf(name);
    request.ContentType = TakeText(aRequest->get_header_by_name(aRequest, &view)).toLatin1();
  }
  return backend->LoadRequest(BrowserIdOf(aFrame), request);
}

void LoadRequest(cef_frame_t* aSelf, cef_request_t* aRequest) {
  // Adopted ahead of the first return, so the request's reference is given back on every path.
  TAdopted request(aRequest);
  if (aRequest == nullptr || aRequest->get_url == nullptr) return;
  const QString address = TakeText(aRequest->get_url(aRequest));
  cef_post_data_t* postData = aRequest->get_post_data != nullptr ? aRequest->get_post_data(aRequest) : nullptr;
  TAdopted post(postData);
  // When the engine does not take the request, the scripted load learns its address and whether
  // there is an upload, but not the upload's bytes.
  if (address.isEmpty() || EngineLoads(aSelf, aRequest, address, postData)) return;
  LoadInFrame(aSelf, address, postData != nullptr);
}

// The visitor sees each entry (or the current one), oldest first, until it answers 0.
void GetNavigationEntries(cef_browser_host_t* aSelf, cef_navigation_entry_visitor_t* aVisitor, int aCurrentOnly) {
  TAdopted visitor(aVisitor);
  const auto data = Backend()->Browsers().Find(BrowserIdOf(aSelf));
  if (aVisitor == nullptr || aVisitor->visit == nullptr || !data || data->Current < 0) return;
  const int total = int(data->History.size());
  // For the current entry alone the loop starts at it and ends after one visit. Index and total
  // still refer to the whole history: the third of five is told as 2 of 5.
  for (int index = aCurrentOnly != 0 ? int(data->Current) : 0; index < total; ++index) {
    const bool current = index == data->Current;
    engine::NoteCallbackFired("cef_navigation_entry_visitor_t", "visit");
    // The visitor is handed the reference to each new entry, so nothing is released here.
    const int goOn = aVisitor->visit(
        aVisitor, TNavigationEntryObject::Create(data->History.at(index), current ? SecurityOf(*data) : std::nullopt),
        current, index, total);
    if (goOn == 0 || aCurrentOnly != 0) break;
  }
}

cef_navigation_entry_t* GetVisibleNavigationEntry(cef_browser_host_t* aSelf) {
  const auto data = Backend()->Browsers().Find(BrowserIdOf(aSelf));
  const auto entry = data ? engine::CurrentEntry(*data) : std::nullopt;
  // Null when the browser is gone or has no current entry.
  return entry ? TNavigationEntryObject::Create(*entry, SecurityOf(*data)) : nullptr;
}

}  // namespace

void InstallBrowserNavigationMembers(cef_browser_t& aBrowser) {
  aBrowser.go_back = &TBoundary<&GoBack>::Callback;
  aBrowser.go_forward = &TBoundary<&GoForward>::Callback;
  aBrowser.reload = &TBoundary<&Reload>::Callback;
  aBrowser.reload_ignore_cache = &TBoundary<&ReloadIgnoringCache>::Callback;
  aBrowser.stop_load = &TBoundary<&StopLoad>::Callback;
}

void InstallHostNavigationMembers(cef_browser_host_t& aHost) {
  aHost.get_navigation_entries = &TBoundary<&GetNavigationEntries>::Callback;
  aHost.get_visible_navigation_entry = &TBoundary<&GetVisibleNavigationEntry>::Callback;
}

// Sets just the two load members; the frame's other members are left as they are.
void InstallFrameLoadMembers(cef_frame_t& aFrame) {
  aFrame.load_url = &TBoundary<&LoadUrl>::Callback;
  aFrame.load_request = &TBoundary<&LoadRequest>::Callback;
}

}  // namespace cef
