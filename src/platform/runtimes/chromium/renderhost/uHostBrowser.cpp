/*
 * Answers a render host's questions about its browser from what was fixed at creation: the id, the
 * popup flag and a single frame. The C struct's working members lead through thunks to methods of
 * the object around it. Two answers can change later: validity, cleared by InvalidateHostBrowser,
 * and whether there is a document, which is read from the shared frame state under its lock.
 */
#include "platform/runtimes/chromium/renderhost/uHostBrowser.h"

#include <algorithm>

#include "platform/runtimes/chromium/browser/uCefLater.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace cef {
namespace {

struct THostBrowserObject : TRefCounted<THostBrowserObject, TLedgerType::Browser> {
  cef_browser_t FStruct{};
  std::atomic<int> FRefs{1};
  const int FId;
  const bool FPopup;
  cef_frame_t* const FFrame;  // one reference of ours
  const std::shared_ptr<THostFrameState> FState;
  // Atomic because no lock covers it: is_valid may be asked while InvalidateHostBrowser runs on
  // another thread.
  std::atomic<bool> FValid{true};

  // Adds a reference to the frame and leaves the caller's alone; the destructor gives it back, so
  // the frame lives at least as long as this object.
  THostBrowserObject(int aId, bool aPopup, cef_frame_t* aFrame, std::shared_ptr<THostFrameState> aState)
      : FId(aId), FPopup(aPopup), FFrame(WithReference(aFrame)), FState(std::move(aState)) {}
  ~THostBrowserObject() { FFrame->base.release(&FFrame->base); }
  THostBrowserObject(const THostBrowserObject&) = delete;
  THostBrowserObject& operator=(const THostBrowserObject&) = delete;

  void InstallMembers() {
    using T = THostBrowserObject;
    auto& s = FStruct;
    s.is_valid = &TThunk<&T::IsValid>::Callback;
    s.get_host = &TThunk<&T::GetHost>::Callback;
    s.can_go_back = &TThunk<&T::No>::Callback;
    s.can_go_forward = &TThunk<&T::No>::Callback;
    s.is_loading = &TThunk<&T::No>::Callback;
    // Navigation is asked of the browser process's browser; a render host has none to ask.
    SetLater(s.go_back), SetLater(s.go_forward), SetLater(s.reload), SetLater(s.reload_ignore_cache);
    SetLater(s.stop_load);
    s.get_identifier = &TThunk<&T::GetIdentifier>::Callback;
    s.is_same = &TThunk<&T::IsSame>::Callback;
    s.is_popup = &TThunk<&T::IsPopup>::Callback;
    s.has_document = &TThunk<&T::HasDocument>::Callback;
    s.get_main_frame = &TThunk<&T::GetMainFrame>::Callback;
    s.get_focused_frame = &TThunk<&T::GetMainFrame>::Callback;
    s.get_frame_byident = &TThunk<&T::GetFrameByIdent>::Callback;
    s.get_frame = &TThunk<&T::GetFrame>::Callback;
    s.get_frame_count = &TThunk<&T::GetFrameCount>::Callback;
    s.get_frame_identifiers = &TThunk<&T::GetFrameIdentifiers>::Callback;
    s.get_frame_names = &TThunk<&T::GetFrameNames>::Callback;
  }

  int IsValid() { return FValid.load() ? 1 : 0; }
  cef_browser_host_t* GetHost() { return nullptr; }
  int No() { return 0; }
  int GetIdentifier() { return FId; }
  int IsSame(cef_browser_t* aThat) {
    // The argument comes with a reference, which is released on return. The id is asked through
    // the other struct's own member, so it need not be a THostBrowserObject.
    TAdopted that(aThat);
    return aThat != nullptr && aThat->get_identifier != nullptr && aThat->get_identifier(aThat) == FId ? 1 : 0;
  }
  int IsPopup() { return FPopup ? 1 : 0; }
  int HasDocument() {
    const std::lock_guard lock(FState->Lock);
    return FState->Tree ? 1 : 0;
  }
  cef_frame_t* GetMainFrame() { return WithReference(FFrame); }
  cef_frame_t* GetFrameByIdent(int64_t aIdentifier) {
    return aIdentifier == FFrame->get_identifier(FFrame) ? WithReference(FFrame) : nullptr;
  }
  // The main frame has no name.
  cef_frame_t* GetFrame(const cef_string_t* aName) {
    return ToQString(aName).isEmpty() ? WithReference(FFrame) : nullptr;
  }
  size_t GetFrameCount() { return 1; }
  void GetFrameIdentifiers(size_t* aCount, int64_t* aIdentifiers) {
    if (aCount == nullptr) return;
    // The count is the room going in and the number written coming out: 4 becomes 1, while 0 or a
    // null array gives 0.
    const size_t written = aIdentifiers != nullptr ? std::min<size_t>(*aCount, 1) : 0;
    if (written == 1) aIdentifiers[0] = FFrame->get_identifier(FFrame);
    *aCount = written;
  }
  void GetFrameNames(cef_string_list_t aNames) {
    if (aNames == nullptr) return;
    const cef_string_t name{};
    // One empty name is added, so the list agrees with the frame count of 1.
    cef_string_list_append(aNames, &name);
  }
};

}  // namespace

cef_browser_t* NewHostBrowser(int aId, bool aPopup, cef_frame_t* aFrame, std::shared_ptr<THostFrameState> aState) {
  return THostBrowserObject::Create(aId, aPopup, aFrame, std::move(aState));
}

void InvalidateHostBrowser(cef_browser_t* aBrowser) {
  // FromBase steps from the struct back to the object around it, so only a browser made by
  // NewHostBrowser may be passed. The references and the frame stay as they are.
  if (aBrowser != nullptr) THostBrowserObject::FromBase(&aBrowser->base)->FValid.store(false);
}

}  // namespace cef
