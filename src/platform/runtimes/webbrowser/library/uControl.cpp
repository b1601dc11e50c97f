/*
 * Plays a web browser control for its host: navigation with its events, properties, commands and
 * embedding. Unless UsesEngine takes a navigation over, it becomes a queue of steps in fSteps, and
 * RunSteps runs one step per posted call. fGeneration ties queued work to its navigation: a new
 * one, a refresh, Stop or Close raises it, and work carrying an older number then ends early.
 * Events reach the sinks in fSinks through Fire, straight from a step or posted by FireLater. The
 * control needs its window before it can navigate, so InPlaceActivate comes before the first
 * Navigate.
 */
#include "platform/runtimes/webbrowser/library/uControl.h"

#include <QJsonArray>

#include "platform/runtimes/webbrowser/library/uEventArgs.h"
#include "platform/runtimes/webbrowser/library/uFeatureSwitches.h"
#include "platform/runtimes/webbrowser/library/uUrlLayerState.h"

namespace webbrowser::runtime {

namespace {

constexpr std::uint32_t kWmCommand = 0x0111;
constexpr std::uint32_t kWmMouseWheel = 0x020A;
// A load that found no page.
constexpr std::int32_t kResourceNotFound = static_cast<std::int32_t>(0x800C0005u);
constexpr char kControlName[] = "Web Browser Control";
// The flags of a private navigation: no history, no cache read or written.
constexpr std::int32_t kPrivateNavigation = navNoHistory | navNoReadFromCache | navNoWriteToCache;

struct TPropertyName {
  DISPID DispId;
  const char* Name;
};
// An entry here only lets GetIDOfName resolve the name. Whether the property can be read or
// written is settled in ReadProperty and WriteProperty: "Application" resolves and can be read,
// but a write of it ends in DISP_E_MEMBERNOTFOUND.
constexpr TPropertyName kPropertyNames[] = {
    {DISPID_APPLICATION, "Application"}, {DISPID_PARENT, "Parent"},
    {DISPID_CONTAINER, "Container"},     {DISPID_DOCUMENT, "Document"},
    {DISPID_TOPLEVELCONTAINER, "TopLevelContainer"}, {DISPID_TYPE, "Type"},
    {DISPID_LOCATIONNAME, "LocationName"}, {DISPID_LOCATIONURL, "LocationURL"},
    {DISPID_BUSY, "Busy"},               {DISPID_NAME, "Name"},
    {DISPID_FULLNAME, "FullName"},       {DISPID_PATH, "Path"},
    {DISPID_READYSTATE, "ReadyState"},   {DISPID_VISIBLE, "Visible"},
    {DISPID_STATUSBAR, "StatusBar"},     {DISPID_STATUSTEXT, "StatusText"},
    {DISPID_TOOLBAR, "ToolBar"},         {DISPID_MENUBAR, "MenuBar"},
    {DISPID_FULLSCREEN, "FullScreen"},   {DISPID_OFFLINE, "Offline"},
    {DISPID_SILENT, "Silent"},           {DISPID_REGISTERASBROWSER, "RegisterAsBrowser"},
    {DISPID_REGISTERASDROPTARGET, "RegisterAsDropTarget"}, {DISPID_THEATERMODE, "TheaterMode"},
    {DISPID_ADDRESSBAR, "AddressBar"},   {DISPID_RESIZABLE, "Resizable"},
};

// The event a host's write of a window property raises.
DISPID EventOfProperty(DISPID aDispId) {
  // A flag without an event of its own, such as DISPID_SILENT or DISPID_ADDRESSBAR, gives 0, and
  // WriteProperty then stores the value without raising anything.
  switch (aDispId) {
    case DISPID_VISIBLE: return DISPID_ONVISIBLE;
    case DISPID_STATUSBAR: return DISPID_ONSTATUSBAR;
    case DISPID_TOOLBAR: return DISPID_ONTOOLBAR;
    case DISPID_MENUBAR: return DISPID_ONMENUBAR;
    case DISPID_FULLSCREEN: return DISPID_ONFULLSCREEN;
    case DISPID_THEATERMODE: return DISPID_ONTHEATERMODE;
    case DISPID_RESIZABLE: return DISPID_WINDOWSETRESIZABLE;
    default: return 0;
  }
}

bool Given(const TVariant* aValue) { return aValue && aValue->Type() != VT_EMPTY && !aValue->IsNotGiven(); }

// A value of another type than VT_BSTR gives an empty text, not an error, so a frame name passed
// as a number counts as no frame name.
QString TextOf(const TVariant* aValue) { return Given(aValue) && aValue->Type() == VT_BSTR ? aValue->AsText() : QString(); }

// Being known only means a command is accepted. ExecWB still answers S_OK for a known command that
// neither the engine nor one of its branches acts on.
bool IsKnownCommand(std::int32_t aCmdId) {
  switch (aCmdId) {
    case OLECMDID_OPEN: case OLECMDID_NEW: case OLECMDID_SAVEAS: case OLECMDID_PRINT:
    case OLECMDID_PRINTPREVIEW: case OLECMDID_PAGESETUP: case OLECMDID_SPELL: case OLECMDID_PROPERTIES:
    case OLECMDID_CUT: case OLECMDID_COPY: case OLECMDID_PASTE: case OLECMDID_PASTESPECIAL:
    case OLECMDID_UNDO: case OLECMDID_REDO: case OLECMDID_SELECTALL: case OLECMDID_CLEARSELECTION:
    case OLECMDID_ZOOM: case OLECMDID_DELETE: case OLECMDID_ONUNLOAD: case OLECMDID_CLOSE:
    case OLECMDID_SHOWPAGEACTIONMENU: case OLECMDID_OPTICAL_ZOOM: case OLECMDID_OPTICAL_GETZOOMRANGE:
    case OLECMDID_PRINT2: case OLECMDID_PRINTPREVIEW2:
      return true;
    default:
      return false;
  }
}

}  // namespace

TControl::TControl(std::uint64_t aOwner) : fLater(aOwner) {
  // The ids entered here make up the whole set of flag properties. WriteProperty and the default
  // case of ReadProperty answer DISP_E_MEMBERNOTFOUND for an id without an entry, so a new flag
  // needs its starting value here.
  for (const DISPID flag : {DISPID_VISIBLE, DISPID_STATUSBAR, DISPID_MENUBAR, DISPID_ADDRESSBAR, DISPID_RESIZABLE,
                            DISPID_REGISTERASDROPTARGET})
    fFlags[flag] = 1;
  for (const DISPID flag : {DISPID_FULLSCREEN, DISPID_OFFLINE, DISPID_SILENT, DISPID_REGISTERASBROWSER,
                            DISPID_THEATERMODE})
    fFlags[flag] = 0;
  // The tool bar is kept as a number: WriteProperty takes VT_I4 for it and ReadProperty returns
  // that number, where the other flags travel as booleans.
  fFlags[DISPID_TOOLBAR] = 1;
}

TControl::~TControl() = default;

HRESULT TControl::QueryInterface(REFIID aIid, void** aObject) {
  if (aIid == IDispatch::kIid) {
    if (!aObject) return com::E_POINTER;
    *aObject = Self();
    // The caller receives a reference of its own and has to release it, as for each successful
    // QueryInterface.
    AddRef();
    return com::S_OK;
  }
  return TComObject::QueryInterface(aIid, aObject);
}

void TControl::Record(const QString& aMember, const QJsonObject& aArguments) const {
  CallLog().Record(QStringLiteral("WebBrowser"), aMember, aArguments);
}

// Record logs what the host called on the control; this one logs what the control asked of its
// host, under a separate source name.
void TControl::RecordHost(const QString& aMember, const QJsonObject& aArguments) const {
  CallLog().Record(QStringLiteral("Host"), aMember, aArguments);
}

// --- Events ------------------------------------------------------------------

void TControl::Fire(DISPID aDispId, std::vector<TVariant>& aArgs) {
  // A sink may advise, unadvise or close inside its Invoke.
  std::vector<com::TComPtr<IDispatch>> sinks;
  // Each copy holds a reference, so a sink removed halfway through stays alive and still gets this
  // event, while one added halfway gets only later ones. Looping over fSinks itself would break as
  // soon as a sink changed it.
  for (const auto& [cookie, sink] : fSinks) sinks.push_back(sink);
  for (const auto& sink : sinks)
    (void)sink->Invoke(aDispId, DISPATCH_METHOD, aArgs.data(), static_cast<std::int32_t>(aArgs.size()), nullptr);
}

// The arguments are built when the posted call runs, not now. A caller therefore captures the
// values it means to report: two quick writes of the status text raise two events, each with its
// own text.
void TControl::FireLater(DISPID aDispId, std::function<std::vector<TVariant>()> aArgs) {
  (void)fLater.Post(this, [this, aDispId, args = std::move(aArgs)] {
    // An empty function stands for an event without arguments, which is what Stop and Quit pass.
    std::vector<TVariant> values = args ? args() : std::vector<TVariant>{};
    Fire(aDispId, values);
  });
}

// The cancel flag is appended as the last argument, by reference to a local, so the event has to
// be raised at once and never posted. The sinks share one argument array: if the first sets the
// flag and the second clears it, the second one's answer counts. Without sinks nothing is
// cancelled.
bool TControl::FireCancellable(DISPID aDispId, std::vector<TVariant> aArgs) {
  VARIANT_BOOL cancel = kVariantFalse;
  aArgs.push_back(TVariant::Ref(VT_BOOL, &cancel));
  Fire(aDispId, aArgs);
  return cancel != kVariantFalse;
}

// --- Navigation ----------------------------------------------------------------

HRESULT TControl::StartNavigation(TRequest aRequest) {
  // Tested before anything changes, so a call without a window or loop leaves the current queue
  // and page as they were.
  if (fWindows.Control() == 0 || !MessageLoops()) return com::E_FAIL;
  HRESULT error = com::S_OK;
  // The comparison asks for all three private flags together; navNoHistory alone does not make a
  // navigation private. A false return has two meanings, told apart by error: a failure to hand
  // back, or a navigation to be played by the steps below.
  if (UsesEngine((aRequest.Flags & kPrivateNavigation) == kPrivateNavigation, error)) return EngineNavigate(aRequest);
  if (com::Failed(error)) return error;
  // The order matters. Clearing drops what is left of an older navigation, and raising the number
  // disarms its call still waiting in the loop: RunSteps(4) finds 5 and returns. PlanNavigation
  // comes last because its steps copy the new number.
  fSteps.clear();
  const std::uint64_t generation = ++fGeneration;
  PlanNavigation(aRequest);
  // Nothing else would start the queue if the post fails, so it is emptied and the caller gets the
  // failure.
  if (!fLater.Post(this, [this, generation] { RunSteps(generation); })) {
    fSteps.clear();
    return com::E_FAIL;
  }
  return com::S_OK;
}

// Runs a single step and posts itself for the next one, which lets the thread's loop handle other
// work between steps.
void TControl::RunSteps(std::uint64_t aGeneration) {
  if (aGeneration != fGeneration || fSteps.empty()) return;
  // The step leaves the queue before it runs, because running it can change the queue: the load
  // step swaps it out, and a sink may start a navigation that clears it.
  TStep step = std::move(fSteps.front());
  fSteps.pop_front();
  if (!step()) {
    // A step returns false to end its navigation. If the number has changed meanwhile, the queue
    // already belongs to a newer navigation and must be left alone.
    if (aGeneration == fGeneration) fSteps.clear();
    return;
  }
  if (aGeneration == fGeneration && !fSteps.empty())
    (void)fLater.Post(this, [this, aGeneration] { RunSteps(aGeneration); });
}

// Failed loads and Stop end here too, so READYSTATE_COMPLETE says that loading is over, not that
// the page was shown.
void TControl::EndNavigation() {
  fBusy = false;
  fReadyState = READYSTATE_COMPLETE;
}

// Queues two steps: one that asks the host and one that loads. The steps for frames and completion
// are added by the load step, once the page is known. Refresh2 counts on the asking step being the
// first in the queue.
void TControl::PlanNavigation(const TRequest& aRequest) {
  // A sink may start another navigation inside an event: this one then ends.
  const std::uint64_t generation = fGeneration;
  fSteps.push_back([this, aRequest, generation] {
    // The host is asked again for each navigation, before its first event. Refresh2 replaces this
    // step, so a refresh goes on with the values read earlier.
    ReadAmbientProperties();
    // Sinks read these by position: the control, address, flags, target frame, post data, headers,
    // and then the cancel flag that FireCancellable adds. The post data place holds null on this
    // path.
    std::vector<TVariant> args;
    args.push_back(TVariant::Dispatch(Self()));
    args.push_back(TVariant::Text(aRequest.Url));
    args.push_back(TVariant::I4(aRequest.Flags));
    args.push_back(TVariant::Text(aRequest.TargetFrame));
    args.push_back(TVariant::Null());
    args.push_back(TVariant::Text(aRequest.Headers));
    if (FireCancellable(DISPID_BEFORENAVIGATE2, std::move(args))) {
      Record(QStringLiteral("NavigationCancelled"), {{QStringLiteral("url"), aRequest.Url}});
      return false;
    }
    // The event may have led a sink to navigate, stop or close. Going on would mark the control
    // busy for a navigation that is already over.
    if (generation != fGeneration) return false;
    // Refused before anything is asked of the server: the page shown stays.
    if (const std::int32_t refused = RefusedNavigation(aRequest.Url); refused != 0) {
      Record(QStringLiteral("NavigationRefused"), {{QStringLiteral("url"), aRequest.Url}});
      std::vector<TVariant> error = Args(TVariant::Dispatch(Self()), TVariant::Text(aRequest.Url),
                                         TVariant::Text(aRequest.TargetFrame), TVariant::I4(refused));
      (void)FireCancellable(DISPID_NAVIGATEERROR, std::move(error));
      // Busy and ready state have not been touched yet and no download-begin was raised, so there
      // is nothing to undo or to pair.
      return false;
    }
    // Both fields change before the event, so a sink that reads Busy or ReadyState inside it sees
    // the load under way.
    fBusy = true;
    fReadyState = READYSTATE_LOADING;
    std::vector<TVariant> none;
    Fire(DISPID_DOWNLOADBEGIN, none);
    return true;
  });
  fSteps.push_back([this, aRequest, generation] {
    const engine::TPageLoad load = engine::PlanPageLoad(Pages(), aRequest.Url);
    // A page that arrives with an HTTP status of 400 or more counts as failed. A 404 is reported
    // to the host as 404, while a load that ended in another way than Shown is reported as
    // kResourceNotFound.
    const bool shown = load.End == engine::TPageLoadEnd::Shown && load.Page.HttpStatus < 400;
    if (!shown) {
      const std::int32_t status =
          load.End == engine::TPageLoadEnd::Shown ? load.Page.HttpStatus : kResourceNotFound;
      std::vector<TVariant> args;
      args.push_back(TVariant::Dispatch(Self()));
      args.push_back(TVariant::Text(aRequest.Url));
      args.push_back(TVariant::Text(aRequest.TargetFrame));
      args.push_back(TVariant::I4(status));
      // The load is over by now, so cancelling this event only keeps the error page away;
      // download-complete follows either way.
      const bool cancel = FireCancellable(DISPID_NAVIGATEERROR, std::move(args));
      std::vector<TVariant> none;
      Fire(DISPID_DOWNLOADCOMPLETE, none);
      // As at the end of a good load, this comes after download-complete, so a sink handling that
      // event still reads Busy as true.
      EndNavigation();
      // Not cancelled, the control shows its error page in place of the address.
      if (!cancel) {
        // The error page takes over address and name only. It makes no new document and no entry
        // in fHistory.
        fLocationUrl = aRequest.Url;
        fLocationName = aRequest.Url;
        std::vector<TVariant> done = Args(TVariant::Dispatch(Self()), TVariant::Text(aRequest.Url));
        Fire(DISPID_NAVIGATECOMPLETE2, done);
        std::vector<TVariant> complete = Args(TVariant::Dispatch(Self()), TVariant::Text(aRequest.Url));
        Fire(DISPID_DOCUMENTCOMPLETE, complete);
      }
      return false;
    }
    // Copied because the steps queued below capture the page and run in later calls, when this
    // load is gone.
    const engine::TScenarioPage page = load.Page;
    fLocationUrl = page.Url;
    fLocationName = page.Title.isEmpty() ? page.Url : page.Title;
    fSecure = page.Url.startsWith(QLatin1String("https:"), Qt::CaseInsensitive);
    fFrames.clear();
    // Replaced before the navigate-complete event, so a sink that asks for the Document property
    // there gets the new page's.
    fDocument = com::MakeComObject<TDocument>(page.Url, page.Title, page.Document);
    if (aRequest.IntoHistory) {
      // A new page opened from the middle of the history drops the entries ahead. With three
      // entries and fHistoryIndex at 0, the list is cut to one, the new address makes it two, and
      // the index becomes 1.
      if (fHistoryIndex + 1 < fHistory.size()) fHistory.resize(fHistoryIndex + 1);
      fHistory.append(page.Url);
      fHistoryIndex = fHistory.size() - 1;
    }
    // The size is worked out from the title, not measured: a title of ten characters gives 10 * 2
    // + 512 = 532.
    UrlLayer().Visited(page.Url, static_cast<std::uint32_t>(page.Title.size() * 2 + 512), aRequest.IntoHistory);
    fReadyState = READYSTATE_INTERACTIVE;
    std::vector<TVariant> args = Args(TVariant::Dispatch(Self()), TVariant::Text(page.Url));
    Fire(DISPID_NAVIGATECOMPLETE2, args);
    // If a sink has started another navigation, fSteps is now that one's queue, and adding this
    // page's frames and completion to it would mix the two.
    if (generation != fGeneration) return false;
    // The frames' own navigations follow the page's, before the page completes.
    std::deque<TStep> after;
    // Steps still waiting are set aside and put back at the end. A page with two frames thus
    // leaves the queue as first frame, second frame, title and command states, completion, then
    // whatever waited before.
    after.swap(fSteps);
    for (const QString& frame : page.Frames) PlanFrame(frame);
    fSteps.push_back([this, page] {
      std::vector<TVariant> title = Args(TVariant::Text(fLocationName));
      Fire(DISPID_TITLECHANGE, title);
      // Back needs an entry before the current one and forward an entry after it. With three
      // entries and the index at 1 both are on; at 2 only back is.
      std::vector<TVariant> back = Args(TVariant::I4(CSC_NAVIGATEBACK), TVariant::Bool(fHistoryIndex > 0));
      Fire(DISPID_COMMANDSTATECHANGE, back);
      std::vector<TVariant> forward = Args(TVariant::I4(CSC_NAVIGATEFORWARD),
                                    TVariant::Bool(fHistoryIndex + 1 < fHistory.size()));
      Fire(DISPID_COMMANDSTATECHANGE, forward);
      std::vector<TVariant> lock = Args(TVariant::I4(fSecure ? secureLockIconSecure128Bit : secureLockIconUnsecure));
      Fire(DISPID_SETSECURELOCKICON, lock);
      std::vector<TVariant> progress = Args(TVariant::I4(100), TVariant::I4(100));
      Fire(DISPID_PROGRESSCHANGE, progress);
      return true;
    });
    fSteps.push_back([this, page] {
      std::vector<TVariant> none;
      Fire(DISPID_DOWNLOADCOMPLETE, none);
      EndNavigation();
      // By this event Busy is false and ReadyState is complete, so a host that waits for it may
      // start working with the document.
      std::vector<TVariant> args = Args(TVariant::Dispatch(Self()), TVariant::Text(page.Url));
      Fire(DISPID_DOCUMENTCOMPLETE, args);
      std::vector<TVariant> status = Args(TVariant::Text(QString()));
      Fire(DISPID_STATUSTEXTCHANGE, status);
      return true;
    });
    for (auto& step : after) fSteps.push_back(std::move(step));
    return true;
  });
}

// One step plays the whole navigation of a frame. It returns true on each path, since false would
// clear the queue and the page itself would never complete because of one refused, failed or
// cancelled frame. Frames inside the frame are not planned.
void TControl::PlanFrame(const QString& aUrl) {
  fSteps.push_back([this, aUrl] {
    const engine::TPageLoad load = engine::PlanPageLoad(Pages(), aUrl);
    const std::int32_t refused = RefusedNavigation(aUrl);
    const bool shown = refused == 0 && load.End == engine::TPageLoadEnd::Shown && load.Page.HttpStatus < 400;
    auto frame = com::MakeComObject<TFrame>(aUrl, shown ? load.Page.Title : QString());
    // Keeps the frame object alive after its events, until the next page is shown or the control
    // closes.
    fFrames.push_back(frame);
    if (fDocument && shown)
      fDocument->AddFrame(com::MakeComObject<TDocument>(load.Page.Url, load.Page.Title, load.Page.Document));
    std::vector<TVariant> args;
    args.push_back(TVariant::Dispatch(frame.Get()));
    args.push_back(TVariant::Text(aUrl));
    args.push_back(TVariant::I4(0));
    args.push_back(TVariant::Text(QString()));
    args.push_back(TVariant::Null());
    args.push_back(TVariant::Text(QString()));
    // A cancelled frame stays empty; the page goes on.
    if (FireCancellable(DISPID_BEFORENAVIGATE2, std::move(args))) return true;
    if (!shown) {
      // The refusal code goes first, whatever the load gave. Next comes the page's own HTTP
      // status, and kResourceNotFound is left for loads that found no page.
      const std::int32_t status = refused != 0                                 ? refused
                                  : load.End == engine::TPageLoadEnd::Shown ? load.Page.HttpStatus
                                                                            : kResourceNotFound;
      std::vector<TVariant> error =
          Args(TVariant::Dispatch(frame.Get()), TVariant::Text(aUrl), TVariant::Text(aUrl), TVariant::I4(status));
      (void)FireCancellable(DISPID_NAVIGATEERROR, std::move(error));
      return true;
    }
    std::vector<TVariant> done = Args(TVariant::Dispatch(frame.Get()), TVariant::Text(aUrl));
    Fire(DISPID_NAVIGATECOMPLETE2, done);
    std::vector<TVariant> complete = Args(TVariant::Dispatch(frame.Get()), TVariant::Text(aUrl));
    Fire(DISPID_DOCUMENTCOMPLETE, complete);
    return true;
  });
}

// Asks the site for the download control flags and the user agent. A failed call or an answer of
// another type leaves the earlier value standing, and the log then shows the kept value, not the
// host's answer.
void TControl::ReadAmbientProperties() {
  const auto site = fSite.As<IDispatch>();
  if (!site) return;
  TVariant value;
  if (com::Succeeded(site->Invoke(DISPID_AMBIENT_DLCONTROL, DISPATCH_PROPERTYGET, nullptr, 0, &value)) &&
      value.Type() == VT_I4)
    fDownloadControl = value.AsInt();
  RecordHost(QStringLiteral("AmbientProperty"),
             {{QStringLiteral("dispId"), DISPID_AMBIENT_DLCONTROL}, {QStringLiteral("value"), fDownloadControl}});
  TVariant agent;
  if (com::Succeeded(site->Invoke(DISPID_AMBIENT_USERAGENT, DISPATCH_PROPERTYGET, nullptr, 0, &agent)) &&
      agent.Type() == VT_BSTR)
    fAmbientUserAgent = agent.AsText();
  RecordHost(QStringLiteral("AmbientProperty"),
             {{QStringLiteral("dispId"), DISPID_AMBIENT_USERAGENT}, {QStringLiteral("value"), fAmbientUserAgent}});
}

void TControl::AskHostInfo() {
  const auto handler = fSite.As<IDocHostUIHandler>();
  if (!handler) return;
  DOCHOSTUIINFO info;
  info.cbSize = sizeof(DOCHOSTUIINFO);
  const HRESULT result = handler->GetHostInfo(&info);
  const QString css = info.pchHostCss ? QString::fromUtf16(info.pchHostCss) : QString();
  // The host allocates these strings and the caller of GetHostInfo frees them. The style text is
  // copied first because the pointer is dead after this line.
  com::CoTaskMemFree(info.pchHostCss);
  com::CoTaskMemFree(info.pchHostNS);
  RecordHost(QStringLiteral("GetHostInfo"), {{QStringLiteral("result"), result},
                                             {QStringLiteral("flags"), static_cast<qint64>(info.dwFlags)},
                                             {QStringLiteral("doubleClick"), static_cast<qint64>(info.dwDoubleClick)},
                                             {QStringLiteral("css"), css}});
}

// Writes command and wheel messages to the log and answers 0 to each message, logged or not.
std::intptr_t TControl::OnWindowMessage(const char* aClassName, std::uint32_t aMessage, std::uintptr_t aWParam,
                                        std::intptr_t aLParam) {
  const QString window = QString::fromLatin1(aClassName);
  if (aMessage == kWmCommand) {
    Record(QStringLiteral("WM_COMMAND"),
           {{QStringLiteral("window"), window}, {QStringLiteral("id"), static_cast<qint64>(aWParam & 0xFFFF)}});
    return 0;
  }
  if (aMessage == kWmMouseWheel) {
    // The wheel's turn is the signed high word. A wParam of 0xFF880000 gives 0xFF88, which the
    // 16-bit cast makes -120; without the cast it would be logged as 65416.
    const auto delta = static_cast<std::int16_t>((aWParam >> 16) & 0xFFFF);
    // Positions are signed as well, since a screen to the left of the main one has negative
    // coordinates: 0xFFF6 is -10.
    const auto x = static_cast<std::int16_t>(aLParam & 0xFFFF);
    const auto y = static_cast<std::int16_t>((aLParam >> 16) & 0xFFFF);
    CallLog().Record(QStringLiteral("Page"), QStringLiteral("MouseWheel"),
                     {{QStringLiteral("window"), window},
                      {QStringLiteral("url"), fLocationUrl},
                      {QStringLiteral("delta"), delta},
                      {QStringLiteral("keys"), static_cast<qint64>(aWParam & 0xFFFF)},
                      {QStringLiteral("x"), x},
                      {QStringLiteral("y"), y}});
    return 0;
  }
  return 0;
}

// --- IWebBrowser2 ----------------------------------------------------------------

TControl::TRequest TControl::WithoutHistory(const QString& aUrl) {
  // For addresses that already stand in the history. Entering them again would make the load step
  // cut off the entries ahead, and GoForward would have nowhere to go after a GoBack.
  TRequest request;
  request.Url = aUrl;
  request.IntoHistory = false;
  return request;
}

HRESULT TControl::GoBack() {
  return Guarded("GoBack", [&] {
    Record(QStringLiteral("GoBack"));
    // With an engine the move is left to it: fHistory and fHistoryIndex are not consulted, and the
    // call succeeds without looking at the outcome.
    if (fEngine) {
      fEngine->GoBack();
      return com::S_OK;
    }
    if (fHistoryIndex <= 0) return com::E_FAIL;
    // The index moves now, before the page loads, so the command states raised later are worked
    // out from the new place. Going back from 1 to 0 in a list of two turns back off and forward
    // on.
    --fHistoryIndex;
    return StartNavigation(WithoutHistory(fHistory[fHistoryIndex]));
  });
}

HRESULT TControl::GoForward() {
  return Guarded("GoForward", [&] {
    Record(QStringLiteral("GoForward"));
    if (fEngine) {
      fEngine->GoForward();
      return com::S_OK;
    }
    if (fHistoryIndex + 1 >= fHistory.size()) return com::E_FAIL;
    ++fHistoryIndex;
    return StartNavigation(WithoutHistory(fHistory[fHistoryIndex]));
  });
}

HRESULT TControl::GoHome() {
  return Guarded("GoHome", [&] {
    Record(QStringLiteral("GoHome"));
    return StartNavigation(TRequest{QStringLiteral("about:home"), 0, {}, {}, true, {}});
  });
}

HRESULT TControl::GoSearch() {
  return Guarded("GoSearch", [&] {
    Record(QStringLiteral("GoSearch"));
    return StartNavigation(TRequest{QStringLiteral("about:search"), 0, {}, {}, true, {}});
  });
}

HRESULT TControl::Navigate(LPCWSTR aUrl, const TVariant* aFlags, const TVariant* aTargetFrameName,
                           const TVariant* aPostData, const TVariant* aHeaders) {
  return Guarded("Navigate", [&] {
    TRequest request;
    request.Url = aUrl ? QString::fromUtf16(aUrl) : QString();
    // Optional arguments of an unexpected type fall back to their defaults instead of failing the
    // call; flags passed as text count as 0.
    request.Flags = Given(aFlags) && aFlags->Type() == VT_I4 ? aFlags->AsInt() : 0;
    request.TargetFrame = TextOf(aTargetFrameName);
    request.Headers = TextOf(aHeaders);
    request.IntoHistory = (request.Flags & navNoHistory) == 0;
    // Only text is taken as post data, in UTF-8. The log entry below notes whether the argument
    // was given at all, so it can say true for a value that was not taken.
    if (Given(aPostData) && aPostData->Type() == VT_BSTR) request.PostData = aPostData->AsText().toUtf8();
    Record(QStringLiteral("Navigate"), {{QStringLiteral("url"), request.Url},
                                        {QStringLiteral("flags"), request.Flags},
                                        {QStringLiteral("targetFrame"), request.TargetFrame},
                                        {QStringLiteral("postData"), Given(aPostData)},
                                        {QStringLiteral("headers"), request.Headers}});
    // An empty address (a first window creation's) fails quietly, as a bad one does.
    if (request.Url.isEmpty() || RefusedAddress(request.Url)) return com::E_INVALIDARG;
    return StartNavigation(std::move(request));
  });
}

HRESULT TControl::Navigate2(const TVariant* aUrl, const TVariant* aFlags, const TVariant* aTargetFrameName,
                            const TVariant* aPostData, const TVariant* aHeaders) {
  if (!Given(aUrl) || aUrl->Type() != VT_BSTR) return com::E_INVALIDARG;
  // Held in a local because utf16() points into it; the text has to live until Navigate has made
  // its copy.
  const QString url = aUrl->AsText();
  return Navigate(reinterpret_cast<LPCWSTR>(url.utf16()), aFlags, aTargetFrameName, aPostData, aHeaders);
}

HRESULT TControl::Refresh() { return Refresh2(nullptr); }

HRESULT TControl::Refresh2(const TVariant* aLevel) {
  return Guarded("Refresh2", [&] {
    const std::int32_t level = Given(aLevel) && aLevel->Type() == VT_I4 ? aLevel->AsInt() : REFRESH_NORMAL;
    Record(QStringLiteral("Refresh2"), {{QStringLiteral("level"), level}});
    // With no address yet there is nothing to load again, and the call succeeds without an event.
    if (fLocationUrl.isEmpty()) return com::S_OK;
    if (fEngine) {
      // The level matters only here: REFRESH_COMPLETELY passes true, each other level false.
      // Without an engine the page is simply planned again.
      fEngine->Reload(level == REFRESH_COMPLETELY);
      return com::S_OK;
    }
    // A refresh raises no before-navigate, as the control's does not.
    const TRequest request = WithoutHistory(fLocationUrl);
    if (fWindows.Control() == 0 || !MessageLoops()) return com::E_FAIL;
    fSteps.clear();
    const std::uint64_t generation = ++fGeneration;
    PlanNavigation(request);
    // Takes off the asking step that PlanNavigation put first, and the next statement puts in its
    // place one that only marks the control busy and raises download-begin. A step planned ahead
    // of it would be removed by mistake.
    fSteps.pop_front();
    fSteps.push_front([this] {
      fBusy = true;
      std::vector<TVariant> none;
      Fire(DISPID_DOWNLOADBEGIN, none);
      return true;
    });
    return fLater.Post(this, [this, generation] { RunSteps(generation); }) ? com::S_OK : com::E_FAIL;
  });
}

HRESULT TControl::Stop() {
  return Guarded("Stop", [&] {
    Record(QStringLiteral("Stop"));
    if (fEngine) fEngine->Stop();
    fSteps.clear();
    ++fGeneration;
    // Busy means that a download-begin still waits for its counterpart. A navigation stopped
    // before its first step ran has raised none and gets none. The event is posted, so the sinks
    // are not called inside Stop.
    if (fBusy) {
      EndNavigation();
      FireLater(DISPID_DOWNLOADCOMPLETE, {});
    }
    return com::S_OK;
  });
}

HRESULT TControl::Quit() {
  return Guarded("Quit", [&] {
    Record(QStringLiteral("Quit"));
    // Only tells the sinks. The window, the page and the sinks stay until the host calls Close.
    FireLater(DISPID_ONQUIT, {});
    return com::S_OK;
  });
}

HRESULT TControl::ClientToWindow(std::int32_t* aCx, std::int32_t* aCy) {
  if (!aCx || !aCy) return com::E_POINTER;
  Record(QStringLiteral("ClientToWindow"), {{QStringLiteral("cx"), *aCx}, {QStringLiteral("cy"), *aCy}});
  // The control's window has no frame of its own: the sizes stand.
  return com::S_OK;
}

HRESULT TControl::PutProperty(LPCWSTR aProperty, const TVariant* aValue) {
  if (!aProperty || !aValue) return com::E_POINTER;
  const QString name = QString::fromUtf16(aProperty);
  TNamedValue value;
  value.Type = aValue->Type();
  // Numbers and booleans share one integer field, and the type stored beside it lets GetProperty
  // give back a boolean as a boolean. A type that cannot be kept is refused before anything is
  // logged or changed.
  switch (aValue->Type()) {
    case VT_EMPTY: case VT_NULL: break;
    case VT_I4: case VT_UI4: case VT_BOOL: value.Value = aValue->AsInt(); break;
    case VT_BSTR: value.Text = aValue->AsText(); break;
    default: return DISP_E_TYPEMISMATCH;
  }
  Record(QStringLiteral("PutProperty"), {{QStringLiteral("name"), name}});
  fNamedProperties[name] = value;
  FireLater(DISPID_PROPERTYCHANGE, [name] {
    std::vector<TVariant> args;
    args.push_back(TVariant::Text(name));
    return args;
  });
  return com::S_OK;
}

HRESULT TControl::GetProperty(LPCWSTR aProperty, TVariant* aValue) {
  if (!aProperty || !aValue) return com::E_POINTER;
  const auto found = fNamedProperties.find(QString::fromUtf16(aProperty));
  // A name that was never put is no error: the caller gets an empty value and S_OK.
  if (found == fNamedProperties.end()) {
    *aValue = TVariant();
    return com::S_OK;
  }
  const TNamedValue& value = found->second;
  switch (value.Type) {
    case VT_I4: *aValue = TVariant::I4(value.Value); break;
    case VT_UI4: *aValue = TVariant::UI4(static_cast<std::uint32_t>(value.Value)); break;
    case VT_BOOL: *aValue = TVariant::Bool(value.Value != 0); break;
    case VT_BSTR: *aValue = TVariant::Text(value.Text); break;
    case VT_NULL: *aValue = TVariant::Null(); break;
    default: *aValue = TVariant(); break;
  }
  return com::S_OK;
}

HRESULT TControl::QueryStatusWB(std::int32_t aCmdId, std::int32_t* aFlags) {
  if (!aFlags) return com::E_POINTER;
  *aFlags = 0;
  Record(QStringLiteral("QueryStatusWB"), {{QStringLiteral("command"), aCmdId}});
  if (!IsKnownCommand(aCmdId)) return OLECMDERR_E_NOTSUPPORTED;
  *aFlags = OLECMDF_SUPPORTED;
  const std::optional<bool> engine = EngineCommandEnabled(aCmdId);
  // Before READYSTATE_INTERACTIVE a known command is supported but not enabled, the same threshold
  // below which ExecWB turns commands away. When the engine has no say on a command, value_or
  // counts it as enabled.
  if (fReadyState >= READYSTATE_INTERACTIVE && engine.value_or(true)) *aFlags |= OLECMDF_ENABLED;
  return com::S_OK;
}

HRESULT TControl::ExecWB(std::int32_t aCmdId, std::int32_t aCmdExecOpt, const TVariant* aIn, TVariant* aOut) {
  return Guarded("ExecWB", [&] {
    QJsonObject arguments{{QStringLiteral("command"), aCmdId}, {QStringLiteral("option"), aCmdExecOpt}};
    if (Given(aIn) && aIn->Type() == VT_I4) arguments.insert(QStringLiteral("in"), aIn->AsInt());
    Record(QStringLiteral("ExecWB"), arguments);
    if (!IsKnownCommand(aCmdId)) return OLECMDERR_E_NOTSUPPORTED;
    if (fReadyState < READYSTATE_INTERACTIVE) return OLECMDERR_E_NOTSUPPORTED;
    // The engine has the first say. The branches below serve the commands it does not take, and
    // all commands when there is no engine.
    if (EngineCommand(aCmdId)) return com::S_OK;
    if (aCmdId == OLECMDID_OPTICAL_ZOOM) {
      if (Given(aIn) && aIn->Type() == VT_I4) {
        // Checked before storing, so 9 or 1001 leaves the zoom as it was. An input of 150 sets it
        // and is returned through aOut; without an input the call only reads the current zoom.
        if (aIn->AsInt() < 10 || aIn->AsInt() > 1000) return com::E_INVALIDARG;
        fZoom = aIn->AsInt();
        if (fEngine) fEngine->SetZoom(fZoom);
      }
      if (aOut) *aOut = TVariant::I4(fZoom);
    } else if (aCmdId == OLECMDID_ZOOM) {
      // The text size, 0 (smallest) to 4; the page opens at 2.
      if (Given(aIn) && aIn->Type() == VT_I4) {
        if (aIn->AsInt() < 0 || aIn->AsInt() > 4) return com::E_INVALIDARG;
        fTextZoom = aIn->AsInt();
        if (fEngine) fEngine->SetTextSize(fTextZoom);
      }
      if (aOut) *aOut = TVariant::I4(fTextZoom);
    } else if (aCmdId == OLECMDID_PRINT || aCmdId == OLECMDID_PRINTPREVIEW) {
      (void)fLater.Post(this, [this] { PrintPage(); });
    } else if (aCmdId == OLECMDID_ONUNLOAD) {
      // Without a document nobody can object to leaving, so the answer is true.
      if (aOut) *aOut = TVariant::Bool(!fDocument || fDocument->AgreesToUnload());
    } else if (aCmdId == OLECMDID_OPTICAL_GETZOOMRANGE) {
      // Low word the smallest, high word the largest percentage.
      if (aOut) *aOut = TVariant::I4(10 | (1000 << 16));
    }
    return com::S_OK;
  });
}

HRESULT TControl::ShowBrowserBar(const TVariant* aClsid, const TVariant* aShow, const TVariant*) {
  Record(QStringLiteral("ShowBrowserBar"), {{QStringLiteral("clsid"), TextOf(aClsid)},
                                            {QStringLiteral("show"), Given(aShow) && aShow->AsBool()}});
  // The control has no browser bars.
  return com::E_NOTIMPL;
}

HRESULT TControl::get_HWND(HWND* aWindow) {
  if (!aWindow) return com::E_POINTER;
  *aWindow = fWindows.Control();
  // The caller's handle is written even on failure, where it is 0 because the control has no
  // window.
  return *aWindow != 0 ? com::S_OK : com::E_FAIL;
}

// --- IDispatch ---------------------------------------------------------------------

HRESULT TControl::GetIDOfName(LPCWSTR aName, DISPID* aDispId) {
  if (!aName || !aDispId) return com::E_POINTER;
  const QString name = QString::fromUtf16(aName);
  for (const TPropertyName& property : kPropertyNames) {
    if (name.compare(QLatin1String(property.Name), Qt::CaseInsensitive) == 0) {
      *aDispId = property.DispId;
      return com::S_OK;
    }
  }
  return DISP_E_UNKNOWNNAME;
}

HRESULT TControl::Invoke(DISPID aDispId, std::uint16_t aFlags, TVariant* aArgs, std::int32_t aCount,
                         TVariant* aResult) {
  return Guarded("Invoke", [&] {
    // The flags must equal one of the two values exactly. Methods cannot be called this way, so
    // DISPATCH_METHOD ends in DISP_E_MEMBERNOTFOUND.
    if (aFlags == DISPATCH_PROPERTYGET) {
      TVariant value;
      const HRESULT result = ReadProperty(aDispId, value);
      // On failure the caller's result stays untouched, and a caller that wants no result may pass
      // null.
      if (com::Succeeded(result) && aResult) *aResult = std::move(value);
      return result;
    }
    if (aFlags == DISPATCH_PROPERTYPUT) {
      if (!aArgs || aCount != 1) return com::E_INVALIDARG;
      return WriteProperty(aDispId, aArgs[0]);
    }
    return DISP_E_MEMBERNOTFOUND;
  });
}

HRESULT TControl::ReadProperty(DISPID aDispId, TVariant& aValue) {
  switch (aDispId) {
    case DISPID_APPLICATION: case DISPID_PARENT: aValue = TVariant::Dispatch(Self()); break;
    case DISPID_CONTAINER: aValue = TVariant::Dispatch(nullptr); break;
    // The host asks the document's dispatch for IHTMLDocument and the rest.
    case DISPID_DOCUMENT: aValue = TVariant::Dispatch(fDocument.Get()); break;
    case DISPID_TOPLEVELCONTAINER: aValue = TVariant::Bool(true); break;
    case DISPID_TYPE: aValue = TVariant::Text(fLocationUrl.isEmpty() ? QString() : QStringLiteral("HTML Document")); break;
    case DISPID_LOCATIONNAME: aValue = TVariant::Text(fLocationName); break;
    case DISPID_LOCATIONURL: aValue = TVariant::Text(fLocationUrl); break;
    case DISPID_BUSY: aValue = TVariant::Bool(fBusy); break;
    case DISPID_NAME: aValue = TVariant::Text(QLatin1String(kControlName)); break;
    case DISPID_FULLNAME: case DISPID_PATH: aValue = TVariant::Text(QString()); break;
    case DISPID_READYSTATE: aValue = TVariant::I4(fReadyState); break;
    case DISPID_STATUSTEXT: aValue = TVariant::Text(fStatusText); break;
    case DISPID_TOOLBAR: aValue = TVariant::I4(fFlags[DISPID_TOOLBAR]); break;
    default: {
      // The remaining flags share this path and are read as booleans; an id that is not in the map
      // is not a property of the control.
      const auto found = fFlags.find(aDispId);
      if (found == fFlags.end()) return DISP_E_MEMBERNOTFOUND;
      aValue = TVariant::Bool(found->second != 0);
    }
  }
  return com::S_OK;
}

HRESULT TControl::WriteProperty(DISPID aDispId, const TVariant& aValue) {
  if (aDispId == DISPID_STATUSTEXT) {
    if (aValue.Type() != VT_BSTR) return DISP_E_TYPEMISMATCH;
    fStatusText = aValue.AsText();
    Record(QStringLiteral("PutStatusText"), {{QStringLiteral("text"), fStatusText}});
    FireLater(DISPID_STATUSTEXTCHANGE, [text = fStatusText] {
      std::vector<TVariant> args;
      args.push_back(TVariant::Text(text));
      return args;
    });
    return com::S_OK;
  }
  const auto found = fFlags.find(aDispId);
  if (found == fFlags.end()) return DISP_E_MEMBERNOTFOUND;
  const bool integer = aDispId == DISPID_TOOLBAR;
  // The type must match exactly, with no conversion: a VT_I4 of 1 written to Visible is refused,
  // and so is a boolean written to ToolBar.
  if (aValue.Type() != (integer ? VT_I4 : VT_BOOL)) return DISP_E_TYPEMISMATCH;
  found->second = integer ? aValue.AsInt() : (aValue.AsBool() ? 1 : 0);
  if (aDispId == DISPID_VISIBLE && fEngine) fEngine->SetVisible(found->second != 0);
  Record(QStringLiteral("PutProperty"), {{QStringLiteral("dispId"), aDispId}, {QStringLiteral("value"), found->second}});
  if (const DISPID event = EventOfProperty(aDispId); event != 0) {
    // Copied so that the posted event reports this write even if another follows before it runs.
    // The tool bar's number goes out as a boolean too, so 3 is reported as true.
    const std::int32_t value = found->second;
    FireLater(event, [value] {
      std::vector<TVariant> args;
      args.push_back(TVariant::Bool(value != 0));
      return args;
    });
  }
  return com::S_OK;
}

// --- IWebBrowserEmbedding -----------------------------------------------------------

HRESULT TControl::SetClientSite(IUnknown* aSite) {
  // Holds a reference until Close or the next call; null takes the site away. The host sets it
  // before InPlaceActivate if it wants to be asked for its host info there.
  fSite = com::TComPtr<IUnknown>::Retain(aSite);
  Record(QStringLiteral("SetClientSite"), {{QStringLiteral("site"), aSite != nullptr}});
  return com::S_OK;
}

HRESULT TControl::InPlaceActivate(HWND aParent) {
  return Guarded("InPlaceActivate", [&] {
    Record(QStringLiteral("InPlaceActivate"));
    // The window callback holds a plain pointer to the control, so the windows must not outlive
    // it; Close releases them.
    const HRESULT result = fWindows.Create(aParent, [this](const char* aClassName, std::uint32_t aMessage,
                                                           std::uintptr_t aWParam, std::intptr_t aLParam) {
      return OnWindowMessage(aClassName, aMessage, aWParam, aLParam);
    });
    if (com::Failed(result)) return result;
    fParent = aParent;
    // An engine from an earlier activation moves along to the new parent.
    if (fEngine) (void)fEngine->SetParentWindow(aParent);
    AskHostInfo();
    return com::S_OK;
  });
}

// Each call hands out a new cookie, even for a sink that is already there; such a sink gets each
// event twice and has to be removed twice.
HRESULT TControl::Advise(IDispatch* aSink, std::uint32_t* aCookie) {
  if (!aSink || !aCookie) return com::E_POINTER;
  *aCookie = fNextCookie++;
  fSinks[*aCookie] = com::TComPtr<IDispatch>::Retain(aSink);
  return com::S_OK;
}

HRESULT TControl::Unadvise(std::uint32_t aCookie) { return fSinks.erase(aCookie) != 0 ? com::S_OK : com::E_INVALIDARG; }

HRESULT TControl::OnAmbientPropertyChange(DISPID aDispId) {
  Record(QStringLiteral("OnAmbientPropertyChange"), {{QStringLiteral("dispId"), aDispId}});
  // Both ambient properties are read again whichever one changed, and before the engine's settings
  // are applied, so that those follow the fresh values.
  ReadAmbientProperties();
  ApplyEngineSettings();
  return com::S_OK;
}

HRESULT TControl::Close() {
  Record(QStringLiteral("Close"));
  // The engine goes first, while the window it shows in still exists.
  fEngine.reset();
  fHostNavigation.reset();
  fSteps.clear();
  // Disarms a RunSteps call still waiting in the loop. Events posted by FireLater are not tied to
  // this number, but find no sinks once the list below is cleared: a Quit followed at once by
  // Close raises no quit event.
  ++fGeneration;
  fSinks.clear();
  fSite.Reset();
  fFrames.clear();
  fDocument.Reset();
  fWindows.Release();
  return com::S_OK;
}

HRESULT TControl::Draw(std::uint32_t aAspect, std::int32_t aWidth, std::int32_t aHeight, std::uint32_t* aPixels) {
  if (!aPixels) return com::E_POINTER;
  if (aAspect != DVASPECT_CONTENT || aWidth <= 0 || aHeight <= 0) return com::E_INVALIDARG;
  // Until a first page has been shown there is nothing to draw, with or without an engine.
  if (!fDocument) return com::E_FAIL;
  if (fEngine) {
    Record(QStringLiteral("Draw"), {{QStringLiteral("width"), aWidth}, {QStringLiteral("height"), aHeight}});
    return fEngine->Snapshot(aWidth, aHeight, aPixels) ? com::S_OK : com::E_FAIL;
  }
  // Without an engine the picture is plain opaque white. The caller's buffer must hold width times
  // height 32-bit pixels; both are widened before multiplying, since 50000 by 50000 would overflow
  // a 32-bit integer.
  std::fill(aPixels, aPixels + static_cast<std::size_t>(aWidth) * static_cast<std::size_t>(aHeight), 0xFFFFFFFFu);
  Record(QStringLiteral("Draw"), {{QStringLiteral("width"), aWidth}, {QStringLiteral("height"), aHeight}});
  return com::S_OK;
}

// --- IOleCommandTarget --------------------------------------------------------------

HRESULT TControl::QueryStatus(const GUID* aGroup, ULONG aCount, OLECMD* aCommands, void*) {
  if (!aCommands) return com::E_POINTER;
  for (ULONG i = 0; i < aCount; ++i) {
    // No group means the standard commands; the one named group knows a single command, the one
    // Exec answers. Anything else gets 0 in its own entry while the call still succeeds, and the
    // ready state plays no part here.
    const bool known = aGroup == nullptr ? IsKnownCommand(static_cast<std::int32_t>(aCommands[i].cmdID))
                                         : (*aGroup == kCgidShellDocView && aCommands[i].cmdID == 33);
    aCommands[i].cmdf = known ? static_cast<std::uint32_t>(OLECMDF_SUPPORTED | OLECMDF_ENABLED) : 0;
  }
  return com::S_OK;
}

HRESULT TControl::Exec(const GUID* aGroup, std::uint32_t aCmdId, std::uint32_t aCmdExecOpt, TVariant* aIn,
                       TVariant* aOut) {
  // Commands without a group are ExecWB's, which logs them itself, so they leave no Exec entry.
  if (!aGroup) return ExecWB(static_cast<std::int32_t>(aCmdId), static_cast<std::int32_t>(aCmdExecOpt), aIn, aOut);
  Record(QStringLiteral("Exec"), {{QStringLiteral("group"), com::GuidToString(*aGroup)},
                                  {QStringLiteral("command"), static_cast<qint64>(aCmdId)}});
  if (*aGroup != kCgidShellDocView) return OLECMDERR_E_UNKNOWNGROUP;
  // The certificate dialog of the page: only a secure page has a certificate.
  if (aCmdId == 33) return fSecure ? com::S_OK : com::E_FAIL;
  return OLECMDERR_E_NOTSUPPORTED;
}

}  // namespace webbrowser::runtime
