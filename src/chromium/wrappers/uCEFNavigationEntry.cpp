/*
 * Reads history entries from the runtime and carries its visits into C++. The entry methods call
 * the matching function of the runtime's structure and convert the result. For a visit, the
 * constructor of the Own class puts a C function into the structure; that function finds the C++
 * object, wraps the entry and calls the virtual Visit. The derived visitors answer through a
 * procedure or through the browser component, and the answer goes back as 1 or 0.
 */
#include "chromium/wrappers/uCEFNavigationEntry.h"

#include <QtGlobal>

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFTime.h"

bool TCefNavigationEntryRef::IsValid() { return S()->is_valid(S()) != 0; }

// The runtime returns a string the caller has to free, hence the user-free conversion here and in
// the other text getters.
QString TCefNavigationEntryRef::GetUrl() { return CefUserFreeStringToText(S()->get_url(S())); }

QString TCefNavigationEntryRef::GetDisplayUrl() { return CefUserFreeStringToText(S()->get_display_url(S())); }

QString TCefNavigationEntryRef::GetOriginalUrl() { return CefUserFreeStringToText(S()->get_original_url(S())); }

QString TCefNavigationEntryRef::GetTitle() { return CefUserFreeStringToText(S()->get_title(S())); }

TCefTransitionType TCefNavigationEntryRef::GetTransitionType() { return S()->get_transition_type(S()); }

bool TCefNavigationEntryRef::HasPostData() { return S()->has_post_data(S()) != 0; }

TDateTime TCefNavigationEntryRef::GetCompletionTime() { return CefTimeToDateTime(S()->get_completion_time(S())); }

int TCefNavigationEntryRef::GetHttpStatusCode() { return S()->get_http_status_code(S()); }

TRefPtr<ICefSSLStatus> TCefNavigationEntryRef::GetSSLStatus() {
  return TCefSSLStatusRef::UnWrap(S()->get_sslstatus(S()));
}

TRefPtr<ICefNavigationEntry> TCefNavigationEntryRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefNavigationEntryRef, ICefNavigationEntry>(aData);
}

namespace {

// An exception must not unwind into the runtime's C frames, so the whole body runs inside the
// boundary. The 0 given to it means the same as a returned 0: stop visiting.
int CEF_CALLBACK cef_navigation_entry_visitor_visit(cef_navigation_entry_visitor_t* aSelf,
                                                     cef_navigation_entry_t* aEntry, int aCurrent, int aIndex,
                                                     int aTotal) {
  return CefCallbackBoundary("cef_navigation_entry_visitor_visit", 0, [&] {
    auto* object = TCefBaseRefCountedOwn::ObjectAs<TCefNavigationEntryVisitorOwn>(aSelf);
    if (object == nullptr) {
      // No wrapper is made for a visitor that is not ours; the entry's reference
      // still goes back.
      if (aEntry != nullptr) aEntry->base.release(&aEntry->base);
      return 0;
    }
    // UnWrap takes over the entry's reference, so nothing is released on this path. For the second
    // of three entries, being the current one, Visit gets true, 1, 3.
    return object->Visit(TCefNavigationEntryRef::UnWrap(aEntry), aCurrent != 0, aIndex, aTotal) ? 1 : 0;
  });
}

}  // namespace

TCefNavigationEntryVisitorOwn::TCefNavigationEntryVisitorOwn()
    : TCefBaseRefCountedOwn(sizeof(cef_navigation_entry_visitor_t)) {
  Data<cef_navigation_entry_visitor_t>()->visit = cef_navigation_entry_visitor_visit;
}

bool TCefNavigationEntryVisitorOwn::Visit(const TRefPtr<ICefNavigationEntry>&, bool, int, int) { return false; }

TCefFastNavigationEntryVisitor::TCefFastNavigationEntryVisitor(TCefNavigationEntryVisitorProc aVisitor)
    : FVisitor(std::move(aVisitor)) {
  // Tests the member because aVisitor has already been moved from. Q_ASSERT is compiled out of
  // release builds, so the caller has to keep the rule.
  Q_ASSERT(FVisitor);
}

bool TCefFastNavigationEntryVisitor::Visit(const TRefPtr<ICefNavigationEntry>& aEntry, bool aCurrent, int aIndex,
                                           int aTotal) {
  return FVisitor(aEntry, aCurrent, aIndex, aTotal);
}

TCustomCefNavigationEntryVisitor::TCustomCefNavigationEntryVisitor(TCefEventsCellRef aEvents)
    : FEvents(std::move(aEvents)) {}

bool TCustomCefNavigationEntryVisitor::Visit(const TRefPtr<ICefNavigationEntry>& aEntry, bool aCurrent, int aIndex,
                                             int aTotal) {
  // The outer false answers for a failure, the inner one for a component that is gone.
  return CefGuarded("TCustomCefNavigationEntryVisitor.Visit", false, [&] {
    return FEvents.Forward(false, [&](IChromiumEvents& aEvents) {
      return aEvents.DoNavigationVisitorResultAvailable(aEntry, aCurrent, aIndex, aTotal);
    });
  });
}
