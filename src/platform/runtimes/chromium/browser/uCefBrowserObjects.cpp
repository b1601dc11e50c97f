/*
 * Builds the browser, host and frame structures, whose C members lead to methods of small counted
 * objects. These objects hold identifiers only; each question is answered from a fresh look at the
 * backend's table, or passed on to the browser links for a structure with its own reference. A
 * structure the program still holds after the close therefore keeps working and answers with 0,
 * null or empty values. Navigation, window, developer tools and process message members are filled
 * in by install functions from elsewhere.
 */
#include "platform/runtimes/chromium/browser/uCefBrowserObjects.h"

#include <algorithm>
#include <optional>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefBrowserRenderHosts.h"
#include "platform/runtimes/chromium/browser/uCefHostWindowMembers.h"
#include "platform/runtimes/chromium/browser/uCefHostCalls.h"
#include "platform/runtimes/chromium/browser/uCefLater.h"
#include "platform/runtimes/chromium/browser/uCefNavigationMembers.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/stores/uCefStores.h"

namespace cef {
namespace {

// Gives a copy of the browser's entry, so the methods can read it without a lock. Two calls may
// see different states, which is why each method fetches once and decides from that one copy.
std::optional<engine::TBrowserData> DataOf(int aBrowser) { return Backend()->Browsers().Find(aBrowser); }

struct TBrowserObject : TRefCounted<TBrowserObject, TLedgerType::Browser> {
  cef_browser_t FStruct{};
  // Starts at 1 for whoever creates the object; OpenBrowser keeps that reference in the browser's
  // link.
  std::atomic<int> FRefs{1};
  const int FId;

  explicit TBrowserObject(int aId) : FId(aId) {}

  // Each thunk turns the C callback's self pointer back into the object and calls the method, so a
  // method added here needs its own line or its member stays null.
  void InstallMembers() {
    using T = TBrowserObject;
    FStruct.is_valid = &TThunk<&T::IsValid>::Callback;
    FStruct.get_host = &TThunk<&T::GetHost>::Callback;
    FStruct.can_go_back = &TThunk<&T::CanGoBack>::Callback;
    FStruct.can_go_forward = &TThunk<&T::CanGoForward>::Callback;
    FStruct.is_loading = &TThunk<&T::IsLoading>::Callback;
    FStruct.get_identifier = &TThunk<&T::GetIdentifier>::Callback;
    FStruct.is_same = &TThunk<&T::IsSame>::Callback;
    FStruct.is_popup = &TThunk<&T::IsPopup>::Callback;
    FStruct.has_document = &TThunk<&T::HasDocument>::Callback;
    FStruct.get_main_frame = &TThunk<&T::GetMainFrame>::Callback;
    FStruct.get_focused_frame = &TThunk<&T::GetFocusedFrame>::Callback;
    FStruct.get_frame_byident = &TThunk<&T::GetFrameByIdent>::Callback;
    FStruct.get_frame = &TThunk<&T::GetFrame>::Callback;
    FStruct.get_frame_count = &TThunk<&T::GetFrameCount>::Callback;
    FStruct.get_frame_identifiers = &TThunk<&T::GetFrameIdentifiers>::Callback;
    FStruct.get_frame_names = &TThunk<&T::GetFrameNames>::Callback;
    InstallBrowserNavigationMembers(FStruct);
  }

  // FinishClose sets Closed before it calls on_before_close, so the browser handed to that
  // callback already reports 0 although the structure is still usable.
  int IsValid() {
    const auto data = DataOf(FId);
    return data && data->Close != engine::TCloseState::Closed ? 1 : 0;
  }
  cef_browser_host_t* GetHost() { return HostOf(FId); }
  int CanGoBack() {
    const auto data = DataOf(FId);
    return data && data->CanGoBack ? 1 : 0;
  }
  int CanGoForward() {
    const auto data = DataOf(FId);
    return data && data->CanGoForward ? 1 : 0;
  }
  int IsLoading() {
    const auto data = DataOf(FId);
    return data && data->Loading ? 1 : 0;
  }
  int GetIdentifier() { return FId; }
  // Compares identifiers, not pointers, so two structures for browser 3 are the same browser. The
  // argument arrives with a reference, which the holder gives back on each path.
  int IsSame(cef_browser_t* aThat) {
    TAdopted that(aThat);
    return aThat != nullptr && aThat->get_identifier != nullptr && aThat->get_identifier(aThat) == FId ? 1 : 0;
  }
  // An opener of 0 means none; both creation exports pass 0, so their browsers are not popups.
  int IsPopup() {
    const auto data = DataOf(FId);
    return data && data->OpenerId != 0 ? 1 : 0;
  }
  // The first entry of Frames is taken as the main frame, here and in GetMainFrame, so a browser's
  // frame list must not be empty. An empty address means that nothing was loaded yet.
  int HasDocument() {
    const auto data = DataOf(FId);
    return data && !data->Frames.first().Url.isEmpty() ? 1 : 0;
  }
  cef_frame_t* GetMainFrame() {
    const auto data = DataOf(FId);
    return data ? FrameOf(FId, data->Frames.first().Id) : nullptr;
  }
  // Three cases: no recorded focus falls back to the main frame, a recorded 0 means that no frame
  // has the focus and gives null, and any other value, say 7, gives the frame with that
  // identifier.
  cef_frame_t* GetFocusedFrame() {
    const auto data = DataOf(FId);
    if (!data || !data->FocusedFrame) return GetMainFrame();
    return *data->FocusedFrame != 0 ? FrameOf(FId, *data->FocusedFrame) : nullptr;
  }
  cef_frame_t* GetFrameByIdent(int64_t aIdentifier) { return FrameOf(FId, aIdentifier); }
  // The name is resolved in the backend's table, but the structure comes from the link, so the
  // result is null if either does not know the frame.
  cef_frame_t* GetFrame(const cef_string_t* aName) {
    const auto data = DataOf(FId);
    const engine::TFrameData* frame = data ? data->FrameNamed(ToQString(aName)) : nullptr;
    return frame != nullptr ? FrameOf(FId, frame->Id) : nullptr;
  }
  size_t GetFrameCount() {
    const auto data = DataOf(FId);
    return data ? static_cast<size_t>(data->Frames.size()) : 0;
  }
  // The count is the array's capacity on entry and the number written on return. With 5 frames and
  // a capacity of 2, two identifiers are written and the count stays 2; with 3 frames and a
  // capacity of 8 it becomes 3. A missing array or browser sets it to 0.
  void GetFrameIdentifiers(size_t* aCount, int64_t* aIdentifiers) {
    if (aCount == nullptr) return;
    const auto data = DataOf(FId);
    const size_t written = data && aIdentifiers != nullptr ? std::min(*aCount, size_t(data->Frames.size())) : 0;
    for (size_t i = 0; i < written; ++i) aIdentifiers[i] = data->Frames.at(qsizetype(i)).Id;
    *aCount = written;
  }
  // Appends in table order, the same order GetFrameIdentifiers uses, and leaves entries already in
  // the list alone. The view points into the copied entry, which lives until the loop is done.
  void GetFrameNames(cef_string_list_t aNames) {
    const auto data = DataOf(FId);
    if (!data || aNames == nullptr) return;
    for (const engine::TFrameData& frame : data->Frames) {
      const cef_string_t name = ViewOf(frame.Name);
      cef_string_list_append(aNames, &name);
    }
  }
};

// The host side of the same browser: closing goes to the browser links with the identifier, so a
// host kept after the close is harmless to ask and finds the browser Closed.
struct THostObject : TRefCounted<THostObject, TLedgerType::BrowserHost> {
  cef_browser_host_t FStruct{};
  std::atomic<int> FRefs{1};
  const int FId;

  explicit THostObject(int aId) : FId(aId) {}

  void InstallMembers() {
    using T = THostObject;
    FStruct.get_browser = &TThunk<&T::GetBrowser>::Callback;
    FStruct.close_browser = &TThunk<&T::Close>::Callback;
    FStruct.try_close_browser = &TThunk<&T::TryClose>::Callback;
    FStruct.get_client = &TThunk<&T::GetClient>::Callback;
    FStruct.get_zoom_level = &TThunk<&T::GetZoomLevel>::Callback;
    FStruct.set_zoom_level = &TThunk<&T::SetZoomLevel>::Callback;
    auto& s = FStruct;
    InstallHostWindowMembers(s);
    InstallHostNavigationMembers(s);
    InstallHostDevTools(s);
    InstallHostCalls(s);
  }

  cef_browser_t* GetBrowser() { return BrowserOf(FId); }
  // Any value other than 0 forces the close.
  void Close(int aForce) { CloseBrowser(FId, aForce != 0); }
  int TryClose() { return TryCloseBrowser(FId); }
  cef_client_t* GetClient() { return ClientOf(FId); }
  double GetZoomLevel() {
    const auto data = DataOf(FId);
    return data ? data->ZoomLevel : 0.0;
  }
  // The backend is asked first. Only when it does not take the level is it written to the table
  // here, so that GetZoomLevel reads it back.
  void SetZoomLevel(double aLevel) {
    const auto backend = Backend();
    if (backend->SetZoomLevel(FId, aLevel)) return;
    (void)backend->Browsers().Change(FId, [aLevel](engine::TBrowserData& aData) { aData.ZoomLevel = aLevel; });
  }
};

// Needs both identifiers, since a frame is looked up inside its browser's entry.
struct TFrameObject : TRefCounted<TFrameObject, TLedgerType::Frame> {
  cef_frame_t FStruct{};
  std::atomic<int> FRefs{1};
  const int FBrowser;
  const int64_t FId;

  TFrameObject(int aBrowser, int64_t aId) : FBrowser(aBrowser), FId(aId) {}

  void InstallMembers() {
    using T = TFrameObject;
    auto& s = FStruct;
    s.is_valid = &TThunk<&T::IsValid>::Callback;
    InstallFrameCalls(s);
    InstallFrameLoadMembers(s);
    s.is_main = &TThunk<&T::IsMain>::Callback;
    s.is_focused = &TThunk<&T::IsMain>::Callback;
    s.get_name = &TThunk<&T::GetName>::Callback;
    s.get_identifier = &TThunk<&T::GetIdentifier>::Callback;
    s.get_parent = &TThunk<&T::GetParent>::Callback;
    s.get_url = &TThunk<&T::GetUrl>::Callback;
    s.get_browser = &TThunk<&T::GetBrowser>::Callback;
    InstallFrameUrlRequest(s);
    InstallFrameProcessMessageMember(s);
  }

  // Returns the frame by value: the pointer leads into the local copy of the browser's entry,
  // which is gone once this method returns.
  std::optional<engine::TFrameData> Data() const {
    const auto data = DataOf(FBrowser);
    const engine::TFrameData* frame = data ? data->Frame(FId) : nullptr;
    return frame != nullptr ? std::optional(*frame) : std::nullopt;
  }
  // Checks the browser's state and the frame's presence, as a frame can leave the list while its
  // browser stays open.
  int IsValid() {
    const auto data = DataOf(FBrowser);
    return data && data->Close != engine::TCloseState::Closed && data->Frame(FId) != nullptr ? 1 : 0;
  }
  // A parent identifier of 0 marks the main frame; GetParent relies on the same rule to return
  // null for it.
  int IsMain() {
    const auto frame = Data();
    return frame && frame->ParentId == 0 ? 1 : 0;
  }
  // The string is newly allocated and the caller has to free it, as for each userfree result. A
  // frame that is gone reads as an empty name.
  cef_string_userfree_t GetName() {
    const auto frame = Data();
    return NewUserFree(frame ? frame->Name : QString());
  }
  int64_t GetIdentifier() { return FId; }
  cef_frame_t* GetParent() {
    const auto frame = Data();
    return frame && frame->ParentId != 0 ? FrameOf(FBrowser, frame->ParentId) : nullptr;
  }
  cef_string_userfree_t GetUrl() {
    const auto frame = Data();
    return NewUserFree(frame ? frame->Url : QString());
  }
  cef_browser_t* GetBrowser() { return BrowserOf(FBrowser); }
};

}  // namespace

// The result carries the object's first reference, which the caller owns and has to release.
cef_browser_t* NewBrowser(int aBrowser) { return TBrowserObject::Create(aBrowser); }
cef_browser_host_t* NewBrowserHost(int aBrowser) { return THostObject::Create(aBrowser); }
cef_frame_t* NewFrame(int aBrowser, int64_t aFrame) { return TFrameObject::Create(aBrowser, aFrame); }

}  // namespace cef
