// The control's events turned into the component's: each handler gets the event's
// parameters in the control's order, and what it leaves in a "var" parameter goes
// back to the control. Some events then bring the styled scroll bars up to date.
#include <cstring>

#include "platform/runtimes/webbrowser/api/uWebBrowserEvents.h"
#include "web/trident/uCustomWebBrowser.h"

using namespace webbrowser;

namespace {

// Short names for the conversions, so that the event cases below read as plain parameter lists.
QString Text(const TVariant& aArg) { return aArg.AsText(); }
int Int(const TVariant& aArg) { return aArg.AsInt(); }
// The cast keeps the bit pattern: a flag word with its top bit set arrives as a negative int, and
// -1 becomes 4294967295.
std::uint32_t Unsigned(const TVariant& aArg) { return static_cast<std::uint32_t>(aArg.AsInt()); }
bool Bool(const TVariant& aArg) { return aArg.AsBool(); }
// A borrowed pointer without a reference of its own; a handler that keeps the object beyond the
// event must take one.
IDispatch* Object(const TVariant& aArg) { return aArg.AsDispatch(); }

// A "var" parameter for the handler; its value goes back to the control when it ends.
template <typename Value, typename Slot, TVarType kType>
class TVar {
 public:
  // The slot is used only when the argument is a reference of exactly the expected type, for a
  // flag VT_BOOL with VT_BYREF. Otherwise the handler sees the default value and what it leaves
  // there is dropped.
  explicit TVar(TVariant& aArg) : fSlot(aArg.Type() == (kType | VT_BYREF) ? aArg.RefTarget<Slot>() : nullptr) {
    if (fSlot) Read();
  }
  // The write happens at the end of the scope, so the object must be declared before the handler
  // is called and end before RaiseEvent returns. It touches the control's slot, not the browser,
  // which the handler may have freed.
  ~TVar() {
    if (fSlot) Write();
  }
  // A copy would write to the same slot a second time.
  TVar(const TVar&) = delete;
  TVar& operator=(const TVar&) = delete;

  Value value{};

 private:
  // Defined by the specializations below, one pair for each alias. A new kind of parameter needs
  // its own pair, placed before its first use.
  void Read();
  void Write();
  Slot* const fSlot;
};

using TVarBool = TVar<bool, VARIANT_BOOL, VT_BOOL>;
using TVarInt = TVar<int, std::int32_t, VT_I4>;
using TVarObject = TVar<com::TComPtr<IDispatch>, IDispatch*, VT_DISPATCH>;

template <>
void TVarBool::Read() {
  // Any non-zero value counts as true. Write puts back the exact constant, so a slot that held 1
  // comes back as -1, the standard true of VARIANT_BOOL.
  value = *fSlot != kVariantFalse;
}
template <>
void TVarBool::Write() {
  *fSlot = value ? kVariantTrue : kVariantFalse;
}
template <>
void TVarInt::Read() {
  value = *fSlot;
}
template <>
void TVarInt::Write() {
  *fSlot = value;
}
template <>
void TVarObject::Read() {
  // Takes a second reference, so a handler that replaces the value gives up this one and leaves
  // the slot's own reference intact.
  value = com::TComPtr<IDispatch>::Retain(*fSlot);
}
// Example: the slot holds P with one reference and Read makes it two. If the handler assigns Q, P
// falls back to one; Detach then moves Q's reference into the slot and Release gives up P's last.
// If nothing changed, the early return leaves the slot alone and the destructor of value drops the
// extra reference.
template <>
void TVarObject::Write() {
  // The control gets one reference of its own on what the handler left, and gives
  // up the one it had.
  if (value.Get() == *fSlot) return;
  // Remembered before it is overwritten and released last, so the slot already holds its new value
  // when the release runs foreign code.
  IDispatch* const previous = *fSlot;
  *fSlot = value.Detach();
  if (previous) previous->Release();
}

// Returns null for an id that is not in the table, which InvokeEvent reports as an unknown member.
const TEventEntry* EntryOf(DISPID aDispId) {
  for (const TEventEntry& entry : kEvents)
    if (entry.DispId == aDispId) return &entry;
  return nullptr;
}

}  // namespace

// Checks the call against the event table, runs the handler, then refreshes the scroll bars. The
// refresh does not depend on a handler being assigned.
HRESULT TCustomWebBrowser::InvokeEvent(DISPID aDispId, TVariant* aArgs, std::int32_t aCount) {
  const TEventEntry* entry = EntryOf(aDispId);
  if (!entry) return DISP_E_MEMBERNOTFOUND;
  // Parameters has one character for each argument, so its length is the expected count.
  // RaiseEvent indexes the arguments without checks and relies on this: table and cases must
  // change together. The negative test comes first because the cast would turn -1 into a huge
  // number.
  if (aCount < 0 || static_cast<std::size_t>(aCount) != std::strlen(entry->Parameters) || (aCount > 0 && !aArgs))
    return com::E_INVALIDARG;
  // Taken before the handler runs. The browser holds the strong reference, so expiry means it is
  // gone and no member may be touched any more.
  const std::weak_ptr<int> alive = FAlive;
  RaiseEvent(aDispId, aArgs);
  // A handler may have freed the browser.
  if (alive.expired()) return com::S_OK;
  switch (aDispId) {
    // This one also takes over the page's scroll offsets; the events below update just extents,
    // pages and visibility.
    case DISPID_COMMANDSTATECHANGE: UpdateScrollPositions(); break;
    case DISPID_PROGRESSCHANGE:
    case DISPID_BEFORENAVIGATE2:
    case DISPID_NAVIGATECOMPLETE2:
    case DISPID_DOCUMENTCOMPLETE: UpdateScrollBars(); break;
    default: break;
  }
  return com::S_OK;
}

// Arguments are indexed in declared order, first parameter at 0. The test before each call is
// needed because calling an empty std::function throws.
void TCustomWebBrowser::RaiseEvent(DISPID aDispId, TVariant* a) {
  switch (aDispId) {
    case DISPID_STATUSTEXTCHANGE:
      if (OnStatusTextChange) OnStatusTextChange(this, Text(a[0]));
      break;
    case DISPID_PROGRESSCHANGE:
      if (OnProgressChange) OnProgressChange(this, Int(a[0]), Int(a[1]));
      break;
    case DISPID_COMMANDSTATECHANGE:
      if (OnCommandStateChange) OnCommandStateChange(this, Int(a[0]), Bool(a[1]));
      break;
    case DISPID_DOWNLOADBEGIN:
      if (OnDownloadBegin) OnDownloadBegin(this);
      break;
    case DISPID_DOWNLOADCOMPLETE:
      if (OnDownloadComplete) OnDownloadComplete(this);
      break;
    case DISPID_TITLECHANGE:
      if (OnTitleChange) OnTitleChange(this, Text(a[0]));
      break;
    case DISPID_PROPERTYCHANGE:
      if (OnPropertyChange) OnPropertyChange(this, Text(a[0]));
      break;
    case DISPID_BEFORENAVIGATE2:
      if (OnBeforeNavigate2) {
        // Cancel is the last of seven arguments. The inner block ends its life right after the
        // handler, so the answer is in the control's slot before the scroll bars are updated.
        TVarBool cancel(a[6]);
        OnBeforeNavigate2(this, Object(a[0]), a[1], a[2], a[3], a[4], a[5], cancel.value);
      }
      break;
    case DISPID_NEWWINDOW2:
      if (OnNewWindow2) {
        // A handler may put another browser's dispatch object here, and the control then opens the
        // new window in that one. Leaving it alone keeps the slot as it came.
        TVarObject target(a[0]);
        TVarBool cancel(a[1]);
        OnNewWindow2(this, target.value, cancel.value);
      }
      break;
    case DISPID_NAVIGATECOMPLETE2:
      if (OnNavigateComplete2) OnNavigateComplete2(this, Object(a[0]), a[1]);
      break;
    case DISPID_DOCUMENTCOMPLETE:
      if (OnDocumentComplete) OnDocumentComplete(this, Object(a[0]), a[1]);
      break;
    case DISPID_ONQUIT:
      if (OnQuit) OnQuit(this);
      break;
    case DISPID_ONVISIBLE:
      if (OnVisible) OnVisible(this, Bool(a[0]));
      break;
    case DISPID_ONTOOLBAR:
      if (OnToolBar) OnToolBar(this, Bool(a[0]));
      break;
    case DISPID_ONMENUBAR:
      if (OnMenuBar) OnMenuBar(this, Bool(a[0]));
      break;
    case DISPID_ONSTATUSBAR:
      if (OnStatusBar) OnStatusBar(this, Bool(a[0]));
      break;
    case DISPID_ONFULLSCREEN:
      if (OnFullScreen) OnFullScreen(this, Bool(a[0]));
      break;
    case DISPID_ONTHEATERMODE:
      if (OnTheaterMode) OnTheaterMode(this, Bool(a[0]));
      break;
    case DISPID_WINDOWSETRESIZABLE:
      if (OnWindowSetResizable) OnWindowSetResizable(this, Bool(a[0]));
      break;
    case DISPID_WINDOWSETLEFT:
      if (OnWindowSetLeft) OnWindowSetLeft(this, Int(a[0]));
      break;
    case DISPID_WINDOWSETTOP:
      if (OnWindowSetTop) OnWindowSetTop(this, Int(a[0]));
      break;
    case DISPID_WINDOWSETWIDTH:
      if (OnWindowSetWidth) OnWindowSetWidth(this, Int(a[0]));
      break;
    case DISPID_WINDOWSETHEIGHT:
      if (OnWindowSetHeight) OnWindowSetHeight(this, Int(a[0]));
      break;
    case DISPID_WINDOWCLOSING:
      if (OnWindowClosing) {
        TVarBool cancel(a[1]);
        OnWindowClosing(this, Bool(a[0]), cancel.value);
      }
      break;
    case DISPID_CLIENTTOHOSTWINDOW:
      if (OnClientToHostWindow) {
        // Both start with the control's numbers, so a handler can convert them in place; one it
        // does not touch goes back unchanged.
        TVarInt cx(a[0]);
        TVarInt cy(a[1]);
        OnClientToHostWindow(this, cx.value, cy.value);
      }
      break;
    case DISPID_SETSECURELOCKICON:
      if (OnSetSecureLockIcon) OnSetSecureLockIcon(this, Int(a[0]));
      break;
    case DISPID_FILEDOWNLOAD:
      if (OnFileDownload) {
        TVarBool cancel(a[1]);
        OnFileDownload(this, Bool(a[0]), cancel.value);
      }
      break;
    case DISPID_NAVIGATEERROR:
      if (OnNavigateError) {
        TVarBool cancel(a[4]);
        // Frame and status code are passed on as variants, without conversion, so the handler does
        // its own.
        OnNavigateError(this, Object(a[0]), a[1], a[2], a[3], cancel.value);
      }
      break;
    case DISPID_PRINTTEMPLATEINSTANTIATION:
      if (OnPrintTemplateInstantiation) OnPrintTemplateInstantiation(this, Object(a[0]));
      break;
    case DISPID_PRINTTEMPLATETEARDOWN:
      if (OnPrintTemplateTeardown) OnPrintTemplateTeardown(this, Object(a[0]));
      break;
    case DISPID_UPDATEPAGESTATUS:
      if (OnUpdatePageStatus) OnUpdatePageStatus(this, Object(a[0]), a[1], a[2]);
      break;
    case DISPID_PRIVACYIMPACTEDSTATECHANGE:
      if (OnPrivacyImpactedStateChange) OnPrivacyImpactedStateChange(this, Bool(a[0]));
      break;
    case DISPID_NEWWINDOW3:
      if (OnNewWindow3) {
        TVarObject target(a[0]);
        TVarBool cancel(a[1]);
        // The first two arguments are those of the older new-window event; flags and the two
        // addresses follow and are for reading.
        OnNewWindow3(this, target.value, cancel.value, Unsigned(a[2]), Text(a[3]), Text(a[4]));
      }
      break;
    case DISPID_SETPHISHINGFILTERSTATUS:
      if (OnSetPhishingFilterStatus) OnSetPhishingFilterStatus(this, Int(a[0]));
      break;
    case DISPID_WINDOWSTATECHANGED:
      if (OnWindowStateChanged) OnWindowStateChanged(this, Unsigned(a[0]), Unsigned(a[1]));
      break;
    case DISPID_NEWPROCESS:
      if (OnNewProcess) {
        // Here the cancel flag is the third argument, after the cause and the browser object.
        TVarBool cancel(a[2]);
        OnNewProcess(this, Int(a[0]), Object(a[1]), cancel.value);
      }
      break;
    case DISPID_THIRDPARTYURLBLOCKED:
      if (OnThirdPartyUrlBlocked) OnThirdPartyUrlBlocked(this, a[0], Unsigned(a[1]));
      break;
    case DISPID_REDIRECTXDOMAINBLOCKED:
      if (OnRedirectXDomainBlocked) OnRedirectXDomainBlocked(this, Object(a[0]), a[1], a[2], a[3], a[4]);
      break;
    case DISPID_BEFORESCRIPTEXECUTE:
      if (OnBeforeScriptExecute) OnBeforeScriptExecute(this, Object(a[0]));
      break;
    case DISPID_WEBWORKERSTARTED:
      if (OnWebWorkerStarted) OnWebWorkerStarted(this, Unsigned(a[0]), Text(a[1]));
      break;
    case DISPID_WEBWORKERFINISHED:
      if (OnWebWorkerFinsihed) OnWebWorkerFinsihed(this, Unsigned(a[0]));
      break;
    // An id that is in the table but has no case raises nothing, and InvokeEvent still reports
    // success.
    default: break;
  }
}
