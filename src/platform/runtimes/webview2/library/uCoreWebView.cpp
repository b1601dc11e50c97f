/*
 * Implements a browser object that answers from a page engine where it has one, and otherwise from
 * scripted pages and a scenario's answers. On the scripted path a call such as Navigate builds a
 * page load, Begin puts its id in fNavigation, and RunStep takes it from Starting to Completed,
 * one posted task per step. A step whose id no longer equals fNavigation does nothing, which is
 * how a stop or a newer navigation ends an older one. With an engine, calls such as Reload are
 * forwarded through EngineCall instead. Close sets fClosed first, so tasks that Later has already
 * queued do nothing.
 */
#include "platform/runtimes/webview2/library/uCoreWebView.h"

#include "platform/runtimes/engine/uNavigation.h"
#include "platform/runtimes/webview2/api/uWebView2WebMessage.h"
#include "platform/runtimes/webview2/library/uCallbackNotes.h"
#include "platform/runtimes/webview2/library/uCaptureSteps.h"
#include "platform/runtimes/webview2/library/uDevToolsSteps.h"
#include "platform/runtimes/webview2/library/uDownload.h"
#include "platform/runtimes/webview2/library/uFailureSteps.h"
#include "platform/runtimes/webview2/library/uNavigationArgs.h"
#include "platform/runtimes/webview2/library/uRuntimeLog.h"
#include "platform/runtimes/webview2/library/uValues.h"
#include "platform/runtimes/webview2/library/uVersionedQuery.h"
#include "platform/runtimes/webview2/library/uWebResource.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>
#include <atomic>
#include <unistd.h>

namespace webview2::runtime {

using com::E_INVALIDARG;
using com::E_POINTER;
using com::S_OK;

namespace {

// The interface name under which calls and event registrations are recorded.
constexpr char kObject[] = "ICoreWebView2";
// The longest address or page text the owner may hand over.
constexpr qsizetype kMaxNavigationText = 2 * 1024 * 1024;
// Kept as an array, not a pointer, because LoadOf takes the prefix length from its sizeof.
// NavigateToString writes addresses with this prefix and LoadOf reads them back, so the two must
// agree on it to the letter.
constexpr char kDataPrefix[] = "data:text/html;charset=utf-8;base64,";

// Ids start at 1, because 0 in fNavigation means that no navigation is under way. The counter is
// shared by the browsers of the process, so an id is not repeated between them, and it is atomic
// so that threads can draw from it at once.
[[nodiscard]] std::uint64_t NextNavigationId() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

// An address a browser can go to: absolute, with a scheme.
[[nodiscard]] bool IsNavigable(const QString& aUri) {
  // The length is checked before the address is parsed, so an oversized text costs no parsing. The
  // limit counts UTF-16 units, not bytes.
  if (aUri.isEmpty() || aUri.size() > kMaxNavigationText) return false;
  // Strict mode refuses an address with characters that must be escaped, where the default mode
  // would quietly repair it.
  const QUrl url(aUri, QUrl::StrictMode);
  // A relative address can be valid for QUrl, so the scheme is asked for as well: "page.html"
  // parses but has no scheme and is refused, while "about:blank" passes.
  return url.isValid() && !url.scheme().isEmpty();
}

// Takes the text of the first title element and folds each run of white space into one blank: a
// title element holding a line break and then "My   page" gives "My page". Without a title element
// the capture is empty, and so is the result. Entities are left as written.
[[nodiscard]] QString TitleInHtml(const QString& aHtml) {
  // Static, so the pattern is compiled once. The lazy group stops at the first closing tag, and
  // the dot has to match line breaks for a title that spans lines.
  static const QRegularExpression title(
      QStringLiteral("<title[^>]*>(.*?)</title>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  return title.match(aHtml).captured(1).simplified();
}

// A page that needs no server: the empty page, and a text the owner handed over.
[[nodiscard]] engine::TPageLoad ShownAt(const QString& aUri, const QString& aTitle) {
  // A load with one address and the end Shown: RunStep raises a single NavigationStarting for it
  // and then goes through the content steps.
  engine::TPageLoad load;
  load.Addresses = {aUri};
  load.End = engine::TPageLoadEnd::Shown;
  load.Page.Url = aUri;
  load.Page.Title = aTitle;
  // No server answered, hence no HTTP status. The Completed step counts statuses below 400 as
  // success, so 0 makes these pages end well.
  load.Page.HttpStatus = 0;
  return load;
}

// Where loading aUri leads: the scripted pages, or the page itself for the empty page
// and page texts.
[[nodiscard]] engine::TPageLoad LoadOf(const QString& aUri) {
  // Compared as a whole and with case: another spelling of the empty page's address goes on to the
  // scripted pages below.
  if (aUri == QLatin1String("about:blank")) return ShownAt(aUri, {});
  if (aUri.startsWith(QLatin1String(kDataPrefix))) {
    // sizeof counts the closing null, so one is taken off: the array has 37 bytes and the base64
    // text begins at index 36. Base64 is plain ASCII, so the conversion to Latin-1 loses nothing.
    const QByteArray html = QByteArray::fromBase64(aUri.mid(qsizetype(sizeof(kDataPrefix) - 1)).toLatin1());
    // The title is read out of the decoded page again, so a reload or a step back in history shows
    // the same title as the first NavigateToString did.
    return ShownAt(aUri, TitleInHtml(QString::fromUtf8(html)));
  }
  // Any other address is planned against the scripted pages; the plan holds the addresses passed
  // through and how the load ends.
  return engine::PlanPageLoad(Pages(), aUri);
}

// One named text as the arguments of a recorded call. A null pointer is recorded as JSON null,
// which keeps it apart from an empty text in the log.
[[nodiscard]] QJsonObject TextArgument(const char* aName, LPCWSTR aText) {
  return {{QLatin1String(aName), aText ? QJsonValue(TextOf(aText)) : QJsonValue()}};
}

}  // namespace

// Builds the parts a browser hands out, then decides between engine and scenario. The cookie jar
// is moved into the cookie manager here, so the body reaches it through Jar() and must not read
// aSetup.cookies again.
TCoreWebView::TCoreWebView(TCoreWebViewSetup aSetup)
    : fVersions(CurrentOffer(TVersionedKind::CoreWebView)),
      fDelivery(aSetup.ownerThread),
      fEnvironment(std::move(aSetup.environment)),
      fSettings(com::MakeComObject<TSettings>()),
      fProfile(com::MakeComObject<TProfile>(std::move(aSetup.profile))),
      fCookieManager(com::MakeComObject<TCookieManager>(aSetup.ownerThread, std::move(aSetup.cookies))) {
  // Set before the engine is made; CapturePreview later uses these bounds for both kinds of page.
  fViewBounds = aSetup.page.bounds;
  // May give no engine, and the rest of the class tells the two kinds of page apart by whether
  // fEngine is set. The setting up of agent, cookies and scenario below depends on this result, so
  // it has to come first.
  fEngine = MakePageEngine(aSetup.page, *this, fPageFailure);
  // A real page's browser sends the engine's agent until its owner names another.
  if (fEngine) fSettings->TakeEngineUserAgent(fEngine->OwnUserAgent());
  // The profile's cookie manager is the engine's store once the profile shows a page.
  if (fEngine && !fCookieManager->Jar()->Follows()) fCookieManager->Jar()->Follow(fEngine->Cookies());
  // A real page plays no scenario.
  if (!fEngine) fScenarioBrowser = JoinScenario(this);
  // Comes after JoinScenario, because the answers are looked up by the number that call returned.
  // With an engine, fScenarioBrowser still has its initial value here.
  fAnswers = ScenarioAnswers(fScenarioBrowser);
  // Taken once, at construction: get_Settings reads the stored result and so behaves the same on
  // each call for the life of this browser.
  fSettingsFailure = TakeFailure(TFailureSite::SettingsWithheld);
}

// Close may have run before this. A second run finds the lists empty and the engine gone, so its
// body has to stay fit for repeating.
TCoreWebView::~TCoreWebView() { Close(); }

// Offers the interface versions from ICoreWebView2 to ICoreWebView2_14, with fVersions, fixed at
// construction, passed along to say what is on offer. A new interface version has to be added to
// this list to be found.
HRESULT TCoreWebView::QueryInterface(REFIID aIid, void** aObject) {
  return QueryVersioned<ICoreWebView2, ICoreWebView2_2, ICoreWebView2_3, ICoreWebView2_4, ICoreWebView2_5,
                        ICoreWebView2_6, ICoreWebView2_7, ICoreWebView2_8, ICoreWebView2_9, ICoreWebView2_10,
                        ICoreWebView2_11, ICoreWebView2_12, ICoreWebView2_13, ICoreWebView2_14>(this, fVersions, aIid,
                                                                                                aObject);
}

// Ends the browser for its owner: drops the engine, the handlers and what is still awaited. The
// settings, profile, cookie manager and last shown address stay, so their getters go on answering.
void TCoreWebView::Close() {
  // Set before anything is torn down, so that a call arriving from a handler or engine on its way
  // out is already turned away, and tasks posted by Later skip their work.
  fClosed = true;
  fEngine.reset();
  // Transfers are told to stop reporting before the list lets go of them, since removing one from
  // this list does not by itself silence it.
  for (const auto& transfer : fTransfers) transfer->StopReporting();
  fTransfers.clear();
  fController = nullptr;
  // Cleared directly and not through AbandonNavigation: a navigation under way when the browser
  // closes ends without a NavigationCompleted event.
  fNavigation = 0;
  // Each event's registry is emptied, which lets go of the handlers. A handler often holds a
  // reference to the browser, and the two would otherwise keep each other alive. A new event needs
  // its line in this list.
  fNavigationStarting.Clear();
  fContentLoading.Clear();
  fSourceChanged.Clear();
  fHistoryChanged.Clear();
  fNavigationCompleted.Clear();
  fFrameNavigationStarting.Clear();
  fFrameNavigationCompleted.Clear();
  fScriptDialogOpening.Clear();
  fPermissionRequested.Clear();
  fProcessFailed.Clear();
  fWebMessageReceived.Clear();
  fNewWindowRequested.Clear();
  fDocumentTitleChanged.Clear();
  fContainsFullScreenElementChanged.Clear();
  fWebResourceRequested.Clear();
  fWindowCloseRequested.Clear();
  fWebResourceResponseReceived.Clear();
  fDOMContentLoaded.Clear();
  fFrameCreated.Clear();
  fDownloadStarting.Clear();
  fClientCertificateRequested.Clear();
  fIsMutedChanged.Clear();
  fIsDocumentPlayingAudioChanged.Clear();
  fIsDefaultDownloadDialogOpenChanged.Clear();
  fBasicAuthenticationRequested.Clear();
  fContextMenuRequested.Clear();
  fStatusBarTextChanged.Clear();
  fServerCertificateErrorDetected.Clear();
  // The owner may still hold receivers it got from GetDevToolsProtocolEventReceiver, so each one
  // is closed before the map forgets it.
  for (const auto& receiver : std::as_const(fDevToolsReceivers)) receiver->Close();
  fDevToolsReceivers.clear();
  LeaveScenario(fScenarioBrowser, this);
  // AwaitAnswer's callbacks hold a weak pointer to this token and give up once it has expired. It
  // goes before the held arguments do, so an answer given from here on no longer reaches this
  // object.
  fStepsAlive.reset();
  fAwaitingAnswer.clear();
  // Notes still waiting are dropped uncalled, as the navigations they belong to will not complete
  // any more.
  fNavigationNotes.clear();
}

// Posts aRaise as a task of its own on the owner's loop; the handlers' answers and the navigation
// steps in this class go through here. The result tells whether the task was posted, not whether
// it ran: S_OK can still be followed by a Close that makes it do nothing.
template <typename Raise>
HRESULT TCoreWebView::Later(Raise aRaise) {
  // The lambda is mutable so that a task which changes its own captures can be called.
  const bool posted = fDelivery.Later(this, [this, raise = std::move(aRaise)]() mutable {
    if (!fClosed) raise();
  });
  return posted ? S_OK : com::E_FAIL;
}

// Raises an event that carries no arguments: handlers get null and read the new state from the
// browser. The registry is captured by reference, so it has to be a member of this object. It is
// read when the task runs, so a handler added or removed in between counts.
template <typename Handler>
HRESULT TCoreWebView::RaiseChanged(TEventRegistry<Handler>& aRegistry) {
  return Later(
      [this, &aRegistry] { aRegistry.Raise([this](Handler* aHandler) { (void)aHandler->Invoke(this, nullptr); }); });
}

// Navigation: each event is a task of its own on the owner's loop, posted by the one
// before, so that what a handler did (cancel, navigate elsewhere, stop) counts for the
// next step.

HRESULT TCoreWebView::Begin(engine::TPageLoad aLoad, bool aUserInitiated, bool aNewEntry) {
  // Done first, so that the cancelled completion of the old navigation is queued ahead of the new
  // one's first NavigationStarting.
  AbandonNavigation();
  // A navigation wakes a suspended browser, just as Resume does.
  fSuspended = false;
  TNavigationRun run;
  run.id = NextNavigationId();
  run.load = std::move(aLoad);
  run.userInitiated = aUserInitiated;
  // False for reloads and for steps through the history, where the HistoryChanged step must not
  // commit another entry.
  run.newEntry = aNewEntry;
  // Set before the step is posted: RunStep compares the run's id with this field and would drop
  // the step otherwise. The run is moved away on the next line, so its id has to be read here.
  fNavigation = run.id;
  return PostStep(std::move(run), TNavigationStep::Starting, 0);
}

// The run travels by value from task to task, so each step has its own copy and nothing but
// fNavigation needs to be kept in the browser. aHop is an index into the load's addresses and
// matters to the Starting step alone.
HRESULT TCoreWebView::PostStep(TNavigationRun aRun, TNavigationStep aStep, qsizetype aHop) {
  return Later([this, run = std::move(aRun), aStep, aHop] { RunStep(run, aStep, aHop); });
}

// Makes the current navigation stale by setting its id to 0, so that its queued step returns at
// once, and posts one cancelled completion for it. With none under way there is no event. The
// completion comes from the loop, after the call that caused it has returned.
void TCoreWebView::AbandonNavigation() {
  const std::uint64_t abandoned = std::exchange(fNavigation, 0);
  if (abandoned == 0) return;
  (void)Later(
      [this, abandoned] { RaiseCompleted(abandoned, false, COREWEBVIEW2_WEB_ERROR_STATUS_OPERATION_CANCELED, 0); });
}

// Raises NavigationCompleted in the current task, with one arguments object shared by the
// handlers, and then calls the note left for this navigation. Callers clear fNavigation
// beforehand.
void TCoreWebView::RaiseCompleted(std::uint64_t aNavigationId, bool aSuccess, COREWEBVIEW2_WEB_ERROR_STATUS aError,
                                  std::int32_t aHttpStatus) {
  const auto args =
      com::MakeComObject<TNavigationCompletedArgs>(TNavigationEnd{aNavigationId, aSuccess, aError, aHttpStatus});
  fNavigationCompleted.Raise(
      [&](ICoreWebView2NavigationCompletedEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
  // take removes the note as it returns it, so a note is called at most once. Without one for this
  // id it gives an empty function, which tests as false.
  if (const auto note = fNavigationNotes.take(aNavigationId)) note(NavigationEndNote(aSuccess, aError, aHttpStatus));
}

// Runs one step and posts the next. A load with addresses A, B and C raises NavigationStarting at
// hops 0, 1 and 2, then goes through ContentLoading, SourceChanged, HistoryChanged,
// DOMContentLoaded, Title and Completed. A load that is not shown goes from its last hop straight
// to Completed.
void TCoreWebView::RunStep(const TNavigationRun& aRun, TNavigationStep aStep, qsizetype aHop) {
  // Given up, or another navigation took its place.
  if (fNavigation != aRun.id) return;
  const engine::TPageLoad& load = aRun.load;
  const engine::TScenarioPage& page = load.Page;
  switch (aStep) {
    case TNavigationStep::Starting: {
      // The last value marks a redirect: the first address has hop 0 and gives false, and the ones
      // after it give true.
      const auto args = com::MakeComObject<TNavigationStartingArgs>(
          TNavigationStart{load.Addresses.at(aHop), aRun.id, aRun.userInitiated, aHop > 0});
      fNavigationStarting.Raise(
          [&](ICoreWebView2NavigationStartingEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
      // A handler may have stopped this navigation, begun another or closed the browser. Where it
      // was abandoned, its cancelled completion is already posted, so raising one here would
      // report its end twice.
      if (fNavigation != aRun.id) return;
      if (args->Cancelled()) {
        // Cleared before the event is raised: a handler that navigates from NavigationCompleted
        // sets a new id, which clearing afterwards would wipe out, and Begin would otherwise
        // abandon this run and report it a second time.
        fNavigation = 0;
        RaiseCompleted(aRun.id, false, COREWEBVIEW2_WEB_ERROR_STATUS_OPERATION_CANCELED, 0);
      } else if (aHop + 1 < load.Addresses.size()) {
        (void)PostStep(aRun, TNavigationStep::Starting, aHop + 1);
      } else {
        // A load that ends without a page skips the content steps, so the source, the history and
        // the title stay those of the page shown before.
        const bool shown = load.End == engine::TPageLoadEnd::Shown;
        (void)PostStep(aRun, shown ? TNavigationStep::ContentLoading : TNavigationStep::Completed);
      }
      return;
    }
    case TNavigationStep::ContentLoading: {
      const auto args = com::MakeComObject<TOpaqueArgs<ICoreWebView2ContentLoadingEventArgs>>();
      // No check of fNavigation is needed after the handlers here or in the steps below: if one of
      // them gave the navigation up, the step posted next finds another id and returns.
      fContentLoading.Raise(
          [&](ICoreWebView2ContentLoadingEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
      (void)PostStep(aRun, TNavigationStep::SourceChanged);
      return;
    }
    case TNavigationStep::SourceChanged: {
      // Changed before the event, so that a handler asking get_Source gets the new address. Reload
      // starts from this field, and so goes back to the last page that got this far.
      fSource = page.Url;
      const auto args = com::MakeComObject<TOpaqueArgs<ICoreWebView2SourceChangedEventArgs>>();
      fSourceChanged.Raise(
          [&](ICoreWebView2SourceChangedEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
      (void)PostStep(aRun, TNavigationStep::HistoryChanged);
      return;
    }
    case TNavigationStep::HistoryChanged: {
      // Reloads and moves through the history show an entry that exists already, so they raise the
      // event below without committing one.
      if (aRun.newEntry) {
        engine::TNavigationEntry entry;
        entry.Url = page.Url;
        entry.Title = page.Title;
        entry.HttpStatus = page.HttpStatus;
        // Committed before the event, so that handlers reading get_CanGoBack or get_CanGoForward
        // see the state with the new entry.
        engine::CommitEntry(fPage, std::move(entry));
      }
      fHistoryChanged.Raise(
          [&](ICoreWebView2HistoryChangedEventHandler* aHandler) { (void)aHandler->Invoke(this, nullptr); });
      (void)PostStep(aRun, TNavigationStep::DOMContentLoaded);
      return;
    }
    case TNavigationStep::DOMContentLoaded: {
      const auto args = com::MakeComObject<TOpaqueArgs<ICoreWebView2DOMContentLoadedEventArgs>>();
      fDOMContentLoaded.Raise(
          [&](ICoreWebView2DOMContentLoadedEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
      (void)PostStep(aRun, TNavigationStep::Title);
      return;
    }
    case TNavigationStep::Title: {
      // A page without a title of its own is called by its address.
      const QString title = page.Title.isEmpty() ? page.Url : page.Title;
      // The event is raised on a real change only: reloading a page whose title stays the same
      // gives no DocumentTitleChanged. The field is set first, so handlers read the new title.
      if (title != fTitle) {
        fTitle = title;
        fDocumentTitleChanged.Raise(
            [&](ICoreWebView2DocumentTitleChangedEventHandler* aHandler) { (void)aHandler->Invoke(this, nullptr); });
      }
      (void)PostStep(aRun, TNavigationStep::Completed);
      return;
    }
    case TNavigationStep::Completed: {
      // From here on the navigation no longer counts as running, so a handler of the completion
      // can begin another without this one being cancelled as well.
      fNavigation = 0;
      // UNKNOWN stands for "no failure was asked for". OpenFailing refuses that value as an error,
      // so a run it makes takes this branch, and its chosen error wins over the load's own end.
      if (aRun.failure != COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN) {
        RaiseCompleted(aRun.id, false, aRun.failure, aRun.failureHttpStatus);
        return;
      }
      switch (load.End) {
        // Status 200 completes with success; 404 completes without it, carrying the status 404 and
        // the error UNKNOWN; the status 0 of an empty page or a page text counts as success.
        case engine::TPageLoadEnd::Shown:
          // The server answered: an error status still shows its page, but the navigation failed.
          RaiseCompleted(aRun.id, page.HttpStatus < 400, COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN, page.HttpStatus);
          return;
        // Here and for too many redirects there is no page to take a status from, so 0 is reported
        // and the error value alone tells the cause.
        case engine::TPageLoadEnd::NoSuchPage:
          RaiseCompleted(aRun.id, false, COREWEBVIEW2_WEB_ERROR_STATUS_HOST_NAME_NOT_RESOLVED, 0);
          return;
        case engine::TPageLoadEnd::TooManyRedirects:
          RaiseCompleted(aRun.id, false, COREWEBVIEW2_WEB_ERROR_STATUS_REDIRECT_FAILED, 0);
          return;
      }
      return;
    }
  }
}

// Navigates as if the user had followed a link: the scripted navigation is marked as user
// initiated, and unlike Navigate the call is not recorded.
HRESULT TCoreWebView::FollowLink(LPCWSTR aUri) {
  if (fClosed) return com::kInvalidState;
  const QString uri = TextOf(aUri);
  if (!IsNavigable(uri)) return E_INVALIDARG;
  if (fEngine) return EngineCall([uri](IPageEngine& aEngine) { aEngine.Load(uri); });
  return Begin(LoadOf(uri), true, true);
}

HRESULT TCoreWebView::Navigate(LPCWSTR aUri) {
  if (fClosed) return com::kInvalidState;
  // Recorded before the address is checked, so that the log also has the calls that are refused
  // below.
  RecordCall(kObject, "Navigate", TextArgument("uri", aUri));
  const QString uri = TextOf(aUri);
  if (!IsNavigable(uri)) return E_INVALIDARG;
  // With an engine the page load is its own affair: Begin and the steps of RunStep are not used,
  // here or in the calls below that have this branch.
  if (fEngine) return EngineCall([uri](IPageEngine& aEngine) { aEngine.Load(uri); });
  return Begin(LoadOf(uri), false, true);
}

HRESULT TCoreWebView::NavigateToString(LPCWSTR aHtmlContent) {
  if (fClosed) return com::kInvalidState;
  if (!aHtmlContent) return E_INVALIDARG;
  const QString html = TextOf(aHtmlContent);
  // The limit applies to the page text itself. The address made from it below is about a third
  // longer, since base64 turns three bytes into four characters.
  if (html.size() > kMaxNavigationText) return E_INVALIDARG;
  RecordCall(kObject, "NavigateToString", {{QStringLiteral("htmlContent"), html}});
  if (fEngine) return EngineCall([html](IPageEngine& aEngine) { aEngine.LoadHtml(html); });
  // The page's address holds its whole text, so the page can be loaded again from the address
  // alone: the text "hi" becomes the prefix followed by "aGk=". Reload and the history rely on
  // this through LoadOf.
  const QString uri = QLatin1String(kDataPrefix) + QString::fromLatin1(html.toUtf8().toBase64());
  return Begin(ShownAt(uri, TitleInHtml(html)), false, true);
}

HRESULT TCoreWebView::Reload() {
  if (fClosed) return com::kInvalidState;
  RecordCall(kObject, "Reload");
  if (fEngine) return EngineCall([](IPageEngine& aEngine) { aEngine.Reload(); });
  // The address is looked up afresh, so the reload follows what the scripted pages give for it
  // now. No history entry is added.
  return Begin(LoadOf(fSource), false, false);
}

HRESULT TCoreWebView::Stop() {
  if (fClosed) return com::kInvalidState;
  RecordCall(kObject, "Stop");
  if (fEngine) return EngineCall([](IPageEngine& aEngine) { aEngine.Stop(); });
  // The running navigation, if there is one, ends with an OPERATION_CANCELED completion in a later
  // task. Stopping with nothing under way succeeds too and raises no event.
  AbandonNavigation();
  return S_OK;
}

HRESULT TCoreWebView::GoBack() {
  if (fClosed) return com::kInvalidState;
  RecordCall(kObject, "GoBack");
  if (fEngine) return EngineCall([](IPageEngine& aEngine) { aEngine.GoBack(); });
  // The history position moves now, while the page follows with the posted steps. With no entry in
  // that direction the call succeeds and nothing is loaded. The load is begun without a new entry,
  // as the one moved to is already in the history.
  const auto entry = engine::MoveInHistory(fPage, -1);
  return entry ? Begin(LoadOf(entry->Url), false, false) : S_OK;
}

HRESULT TCoreWebView::GoForward() {
  if (fClosed) return com::kInvalidState;
  RecordCall(kObject, "GoForward");
  if (fEngine) return EngineCall([](IPageEngine& aEngine) { aEngine.GoForward(); });
  // The counterpart of GoBack, one entry forward, with the same rule that having nowhere to go is
  // a success.
  const auto entry = engine::MoveInHistory(fPage, 1);
  return entry ? Begin(LoadOf(entry->Url), false, false) : S_OK;
}

HRESULT TCoreWebView::get_Settings(ICoreWebView2Settings** aSettings) {
  // A failure set for this browser at construction is returned on each call, and the caller's
  // pointer is cleared so that it does not keep an old value. A null pointer is reported ahead of
  // that failure.
  if (fSettingsFailure) {
    if (!aSettings) return E_POINTER;
    *aSettings = nullptr;
    return *fSettingsFailure;
  }
  return GiveObject<ICoreWebView2Settings>(fSettings.Get(), aSettings);
}
// This getter and those after it do not look at fClosed. They read fields that Close leaves alone,
// so the last address, title and state can still be asked for after closing.
HRESULT TCoreWebView::get_Source(LPWSTR* aUri) { return GiveText(fSource, aUri); }
HRESULT TCoreWebView::get_DocumentTitle(LPWSTR* aTitle) { return GiveText(fTitle, aTitle); }
HRESULT TCoreWebView::get_CanGoBack(BOOL* aValue) { return GiveFlag(fPage.CanGoBack, aValue); }
HRESULT TCoreWebView::get_CanGoForward(BOOL* aValue) { return GiveFlag(fPage.CanGoForward, aValue); }
HRESULT TCoreWebView::get_BrowserProcessId(std::uint32_t* aValue) {
  // The stand-in's browser runs in the caller's own process.
  return GiveValue(static_cast<std::uint32_t>(::getpid()), aValue);
}
HRESULT TCoreWebView::get_ContainsFullScreenElement(BOOL* aValue) { return GiveFlag(fFullScreen, aValue); }
HRESULT TCoreWebView::get_IsDocumentPlayingAudio(BOOL* aValue) { return GiveFlag(fPlayingAudio, aValue); }
HRESULT TCoreWebView::get_StatusBarText(LPWSTR* aValue) { return GiveText(fStatusBarText, aValue); }
HRESULT TCoreWebView::get_Environment(ICoreWebView2Environment** aEnvironment) {
  return GiveObject(fEnvironment.Get(), aEnvironment);
}
HRESULT TCoreWebView::get_Profile(ICoreWebView2Profile** aValue) {
  return GiveObject<ICoreWebView2Profile>(fProfile.Get(), aValue);
}

// Keeps a script under a new id and tells the handler that id later. The handler is optional;
// without it the script is added all the same.
HRESULT TCoreWebView::AddScriptToExecuteOnDocumentCreated(
    LPCWSTR aJavaScript, ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler* aHandler) {
  if (fClosed) return com::kInvalidState;
  if (!aJavaScript) return E_INVALIDARG;
  // Ids are the decimal texts "1", "2" and so on, counted per browser. One whose script the engine
  // call failed on is not given out again.
  const QString id = QString::number(++fLastScriptId);
  fDocumentScripts.insert(id, TextOf(aJavaScript));
  RecordCall(kObject, "AddScriptToExecuteOnDocumentCreated",
             {{QStringLiteral("javaScript"), TextOf(aJavaScript)}, {QStringLiteral("id"), id}});
  // If the engine cannot be reached, the script is taken out of the list again, so that the list
  // does not claim a script the page lacks, and the handler is not called.
  if (fEngine && com::Failed(EngineCall([id, script = TextOf(aJavaScript)](IPageEngine& aEngine) {
        aEngine.AddDocumentScript(id, script);
      }))) {
    fDocumentScripts.remove(id);
    return com::E_FAIL;
  }
  if (!aHandler) return S_OK;
  auto handler = com::TComPtr<ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler>::Retain(aHandler);
  // The id is captured by value because the handler gets a pointer into its text, which has to
  // stay alive until the handler returns.
  return Later([handler, id] { (void)CallHandler(*handler, S_OK, reinterpret_cast<LPCWSTR>(id.utf16())); });
}

HRESULT TCoreWebView::RemoveScriptToExecuteOnDocumentCreated(LPCWSTR aId) {
  if (fClosed) return com::kInvalidState;
  RecordCall(kObject, "RemoveScriptToExecuteOnDocumentCreated", TextArgument("id", aId));
  // An id that is not in the list is no error: there is nothing to remove, and the call goes on.
  fDocumentScripts.remove(TextOf(aId));
  if (fEngine) return EngineCall([id = TextOf(aId)](IPageEngine& aEngine) { aEngine.RemoveDocumentScript(id); });
  return S_OK;
}

// Scripts, page captures, DevTools calls, printing and posted messages answer from the
// scenario's answers for this browser, else from what the page shows; each answer
// comes later, from the owner's loop.

HRESULT TCoreWebView::ExecuteScript(LPCWSTR aJavaScript, ICoreWebView2ExecuteScriptCompletedHandler* aHandler) {
  if (fClosed) return com::kInvalidState;
  RecordCall(kObject, "ExecuteScript", TextArgument("javaScript", aJavaScript));
  if (!aJavaScript) return E_INVALIDARG;
  if (fEngine) {
    // The caller may release its handler as soon as this call returns, so a reference is held
    // until the answer has been given. The handler may be null, which is checked before each use.
    auto handler = com::TComPtr<ICoreWebView2ExecuteScriptCompletedHandler>::Retain(aHandler);
    const QString script = TextOf(aJavaScript);
    return Later([this, script, handler] {
      // Looked at again when the task runs, since the engine can have gone between the call and
      // the task.
      if (!fEngine) return;
      // A script that this test picks out is not run. The engine reloads past its cache, and the
      // handler gets the JSON text null at once, without waiting for the page.
      if (IsReloadPastTheCache(script)) {
        fEngine->ReloadIgnoringCache();
        if (!fClosed && handler) (void)CallHandler(*handler, S_OK, Wide(QStringLiteral("null")));
        return;
      }
      // The result arrives through a second callback, later than this task, so fClosed is asked
      // once more before the handler is called.
      fEngine->RunScript(script, [this, handler](const QString& aJson) {
        if (!fClosed && handler) (void)CallHandler(*handler, S_OK, Wide(aJson));
      });
    });
  }
  // The answer is worked out during the call, from the address and title shown now. A navigation
  // that moves on before the handler runs does not change it.
  const TScriptResult result = RunScript(fAnswers, TextOf(aJavaScript), ContentOf(fSource, fTitle));
  // Begun before the answer is posted, so the reload's first NavigationStarting is queued ahead of
  // the script's completion.
  if (result.reload) (void)Begin(LoadOf(fSource), false, false);
  if (!aHandler) return S_OK;
  auto handler = com::TComPtr<ICoreWebView2ExecuteScriptCompletedHandler>::Retain(aHandler);
  return Later([handler, result] { (void)CallHandler(*handler, result.error, Wide(result.json)); });
}

HRESULT TCoreWebView::CapturePreview(COREWEBVIEW2_CAPTURE_PREVIEW_IMAGE_FORMAT aImageFormat, com::IStream* aImageStream,
                                     ICoreWebView2CapturePreviewCompletedHandler* aHandler) {
  if (fClosed) return com::kInvalidState;
  RecordCall(kObject, "CapturePreview", {{QStringLiteral("imageFormat"), aImageFormat}});
  // Stream and handler are both required here, unlike the optional handlers of the script calls:
  // without them the picture or its outcome would have nowhere to go.
  if (!aImageStream || !aHandler) return E_POINTER;
  if (!IsCaptureFormat(aImageFormat)) return E_INVALIDARG;
  auto stream = com::TComPtr<com::IStream>::Retain(aImageStream);
  auto handler = com::TComPtr<ICoreWebView2CapturePreviewCompletedHandler>::Retain(aHandler);
  // The picture is made when the task runs, not at the call, so it uses the engine's picture and
  // the view bounds of that moment. Writing it gives the result code that the handler receives.
  return Later([this, aImageFormat, stream, handler] {
    (void)CallHandler(*handler, fEngine ? WritePicture(aImageFormat, fEngine->Picture(), fViewBounds, *stream)
                                        : CaptureView(aImageFormat, fViewBounds, *stream));
  });
}

HRESULT TCoreWebView::PostWebMessageAsJson(LPCWSTR aWebMessageAsJson) {
  if (fClosed) return com::kInvalidState;
  RecordCall(kObject, "PostWebMessageAsJson", TextArgument("webMessageAsJson", aWebMessageAsJson));
  // A JSON text of any kind: it is read inside a list, which holds scalars too.
  QJsonParseError error;
  // The brackets also serve to count: "5" becomes [5] and passes, "1,2" becomes [1,2] and is
  // refused for its two items, and an empty text becomes [] and is refused for having none.
  const QJsonDocument list = QJsonDocument::fromJson("[" + TextOf(aWebMessageAsJson).toUtf8() + "]", &error);
  if (!aWebMessageAsJson || error.error != QJsonParseError::NoError || list.array().size() != 1) return E_INVALIDARG;
  return PostWebMessage(list.array().at(0));
}

HRESULT TCoreWebView::PostWebMessageAsString(LPCWSTR aWebMessageAsString) {
  if (fClosed) return com::kInvalidState;
  RecordCall(kObject, "PostWebMessageAsString", TextArgument("webMessageAsString", aWebMessageAsString));
  if (!aWebMessageAsString) return E_INVALIDARG;
  // The text is sent as a JSON string whatever it holds: "5" given here is the string "5", while
  // PostWebMessageAsJson makes the number 5 of it. Scenario replies are looked up by that value.
  return PostWebMessage(TextOf(aWebMessageAsString));
}

// Shared end of both posting calls: asks the scenario how many replies this message gets and
// raises WebMessageReceived that many times. With no reply for it, the call succeeds and raises
// nothing.
HRESULT TCoreWebView::PostWebMessage(const QJsonValue& aMessage) {
  // The page answers each message its scenario replies to with a message of its own.
  for (qsizetype replies = fAnswers.WebMessageReplies(aMessage); replies > 0; --replies) {
    // Each reply is a task of its own. If posting one fails the call fails, but the replies posted
    // before it stay queued.
    const HRESULT posted = Later([this] {
      const auto args = com::MakeComObject<TOpaqueArgs<ICoreWebView2WebMessageReceivedEventArgs>>();
      fWebMessageReceived.Raise(
          [&](ICoreWebView2WebMessageReceivedEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
    });
    if (com::Failed(posted)) return posted;
  }
  return S_OK;
}

HRESULT TCoreWebView::CallDevToolsProtocolMethod(LPCWSTR aMethodName, LPCWSTR aParametersAsJson,
                                                 ICoreWebView2CallDevToolsProtocolMethodCompletedHandler* aHandler) {
  if (fClosed) return com::kInvalidState;
  QJsonObject arguments = TextArgument("methodName", aMethodName);
  arguments.insert(QStringLiteral("parametersAsJson"), TextOf(aParametersAsJson));
  RecordCall(kObject, "CallDevToolsProtocolMethod", arguments);
  return CallDevTools(TextOf(aMethodName), TextOf(aParametersAsJson), aHandler);
}

HRESULT TCoreWebView::CallDevToolsProtocolMethodForSession(
    LPCWSTR aSessionId, LPCWSTR aMethodName, LPCWSTR aParametersAsJson,
    ICoreWebView2CallDevToolsProtocolMethodCompletedHandler* aHandler) {
  if (fClosed) return com::kInvalidState;
  QJsonObject arguments = TextArgument("methodName", aMethodName);
  // The session id goes into the call log and has no influence on the answer.
  arguments.insert(QStringLiteral("sessionId"), TextOf(aSessionId));
  arguments.insert(QStringLiteral("parametersAsJson"), TextOf(aParametersAsJson));
  RecordCall(kObject, "CallDevToolsProtocolMethodForSession", arguments);
  // The page's one session answers as the browser does.
  return CallDevTools(TextOf(aMethodName), TextOf(aParametersAsJson), aHandler);
}

// Common part of both DevTools calls. An empty method name or parameters that cannot be read are
// refused at once, before either the engine or the scenario is asked.
HRESULT TCoreWebView::CallDevTools(const QString& aMethod, const QString& aParameters,
                                   ICoreWebView2CallDevToolsProtocolMethodCompletedHandler* aHandler) {
  QJsonObject parameters;
  if (aMethod.isEmpty() || !ReadDevToolsParameters(aParameters, parameters)) return E_INVALIDARG;
  if (fEngine) return EngineDevTools(aMethod, parameters, aHandler);
  // Carried out during the call, handler or not, so its effects are there when the call returns;
  // the handler only hears the result later. It gets the browser's own page state and the
  // profile's jar, so it works on the same history and cookies as the other calls.
  const TDevToolsResult result = CallDevToolsMethod(fAnswers, aMethod, parameters, ContentOf(fSource, fTitle), fPage,
                                                    *fCookieManager->Jar());
  if (!aHandler) return S_OK;
  auto handler = com::TComPtr<ICoreWebView2CallDevToolsProtocolMethodCompletedHandler>::Retain(aHandler);
  return Later([handler, result] { (void)CallHandler(*handler, result.error, Wide(result.json)); });
}

HRESULT TCoreWebView::PrintToPdf(LPCWSTR aResultFilePath, ICoreWebView2PrintSettings* aPrintSettings,
                                 ICoreWebView2PrintToPdfCompletedHandler* aHandler) {
  if (fClosed) return com::kInvalidState;
  RecordCall(kObject, "PrintToPdf", TextArgument("resultFilePath", aResultFilePath));
  const QString path = TextOf(aResultFilePath);
  // Only a whole path is taken: a relative one would depend on the process's current folder, and
  // the file is written after this call has returned.
  if (path.isEmpty() || QDir::isRelativePath(path)) return E_INVALIDARG;
  auto settings = com::TComPtr<ICoreWebView2PrintSettings>::Retain(aPrintSettings);
  auto handler = com::TComPtr<ICoreWebView2PrintToPdfCompletedHandler>::Retain(aHandler);
  if (fEngine) {
    // The environment's settings give the page's layout; others print the defaults.
    const auto* values = dynamic_cast<const TPrintSettings*>(aPrintSettings);
    // The settings' values are copied now, so changing or releasing the settings object after the
    // call has no effect on this print. For null or a foreign settings object the cast gives null
    // and default values are used.
    return EngineCall([path, layout = values ? values->Values() : TPrintValues(), handler](IPageEngine& aEngine) {
      // Whether the page was written is told by the handler's last argument, 1 or 0; the result
      // code is S_OK in both cases. The lambda holds the handler until then.
      aEngine.PrintToPdf(path, layout, [handler](bool aWritten) {
        if (!aWritten) qCWarning(lcRuntime, "print to PDF: the page was not written");
        if (handler) (void)CallHandler(*handler, S_OK, aWritten ? 1 : 0);
      });
    });
  }
  // The file is written when the page prints, later, and the handler hears how that went.
  return Later([this, path, settings, handler] {
    // The title and the settings object are read when this task runs, so a change made to either
    // after the call still shows in the file. A failure is logged with its text, and the handler
    // just gets 0.
    QString error;
    const bool printed = PrintPageToPdf(path, fTitle, settings.Get(), error);
    if (!printed) qCWarning(lcRuntime, "print to PDF: %s", qPrintable(error));
    if (handler) (void)CallHandler(*handler, S_OK, printed ? 1 : 0);
  });
}

HRESULT TCoreWebView::NavigateWithWebResourceRequest(ICoreWebView2WebResourceRequest* aRequest) {
  if (fClosed) return com::kInvalidState;
  // Only a request the environment made: its address, method and body are ours to read.
  const auto* request = dynamic_cast<const TWebResourceRequest*>(aRequest);
  // The cast gives null both for a null request and for an object of another class, so the two are
  // refused alike.
  if (!request) return E_INVALIDARG;
  const TRequestData& data = request->Data();
  RecordCall(kObject, "NavigateWithWebResourceRequest",
             {{QStringLiteral("uri"), data.uri}, {QStringLiteral("method"), data.method},
              {QStringLiteral("headers"), data.headers}});
  if (!IsNavigable(data.uri)) return E_INVALIDARG;
  if (fEngine) return EngineCall([uri = data.uri](IPageEngine& aEngine) { aEngine.Load(uri); });
  return Begin(LoadOf(data.uri), false, true);
}

HRESULT TCoreWebView::get_CookieManager(ICoreWebView2CookieManager** aCookieManager) {
  // The same manager is handed out on each call, and all its cookies live in the profile's shared
  // jar. It stays available after Close.
  return GiveObject<ICoreWebView2CookieManager>(fCookieManager.Get(), aCookieManager);
}

// The scripted browser has no window of its own for DevTools or the task manager: the
// call log is where a test sees one opened. The engine's page has its developer tools.
HRESULT TCoreWebView::OpenDevToolsWindow() {
  if (fClosed) return com::kInvalidState;
  // With an engine the call returns here, so opening the tools is recorded for the scripted
  // browser alone.
  if (fEngine) return EngineCall([](IPageEngine& aEngine) { aEngine.OpenDevTools(); });
  RecordCall(kObject, "OpenDevToolsWindow");
  return S_OK;
}

HRESULT TCoreWebView::OpenTaskManagerWindow() {
  if (fClosed) return com::kInvalidState;
  RecordCall(kObject, "OpenTaskManagerWindow");
  return S_OK;
}

HRESULT TCoreWebView::GetDevToolsProtocolEventReceiver(LPCWSTR aEventName,
                                                       ICoreWebView2DevToolsProtocolEventReceiver** aReceiver) {
  // The caller's pointer is cleared before the other checks, so that it is null on each failure
  // below.
  if (!aReceiver) return E_POINTER;
  *aReceiver = nullptr;
  if (fClosed) return com::kInvalidState;
  const QString name = TextOf(aEventName);
  if (name.isEmpty()) return E_INVALIDARG;
  RecordCall(kObject, "GetDevToolsProtocolEventReceiver", {{QStringLiteral("eventName"), name}});
  // There is one receiver per event name: asking twice for the same event gives the same object,
  // with the handlers already added to it. The map keeps it until Close.
  auto found = fDevToolsReceivers.find(name);
  if (found == fDevToolsReceivers.end())
    found = fDevToolsReceivers.insert(
        name, com::MakeComObject<TDevToolsReceiver>(name, fDelivery.Owner(), this, fAnswers.DevToolsEvents(name)));
  return GiveObject<ICoreWebView2DevToolsProtocolEventReceiver>(found->Get(), aReceiver);
}

HRESULT TCoreWebView::AddHostObjectToScript(LPCWSTR aName, VARIANT* aObject) {
  if (fClosed) return com::kInvalidState;
  const QString name = TextOf(aName);
  if (name.isEmpty() || !aObject) return E_INVALIDARG;
  // Just the name is kept, and names form a set: adding a name again changes nothing, and one
  // removal takes it away.
  fHostObjects.insert(name);
  RecordCall(kObject, "AddHostObjectToScript", {{QStringLiteral("name"), name}});
  return S_OK;
}

HRESULT TCoreWebView::RemoveHostObjectFromScript(LPCWSTR aName) {
  if (fClosed) return com::kInvalidState;
  const QString name = TextOf(aName);
  RecordCall(kObject, "RemoveHostObjectFromScript", {{QStringLiteral("name"), name}});
  // Removing a name that was not added is an error here, while
  // RemoveScriptToExecuteOnDocumentCreated accepts an unknown id.
  return fHostObjects.remove(name) ? S_OK : E_INVALIDARG;
}

HRESULT TCoreWebView::AddWebResourceRequestedFilter(LPCWSTR aUri, COREWEBVIEW2_WEB_RESOURCE_CONTEXT aResourceContext) {
  if (fClosed) return com::kInvalidState;
  if (!aUri) return E_INVALIDARG;
  // A list and not a set: the same address and context can be added twice, and then has to be
  // removed twice.
  fResourceFilters.append({TextOf(aUri), aResourceContext});
  RecordCall(kObject, "AddWebResourceRequestedFilter",
             {{QStringLiteral("uri"), TextOf(aUri)}, {QStringLiteral("resourceContext"), aResourceContext}});
  return S_OK;
}

HRESULT TCoreWebView::RemoveWebResourceRequestedFilter(LPCWSTR aUri,
                                                       COREWEBVIEW2_WEB_RESOURCE_CONTEXT aResourceContext) {
  if (fClosed) return com::kInvalidState;
  if (!aUri) return E_INVALIDARG;
  RecordCall(kObject, "RemoveWebResourceRequestedFilter",
             {{QStringLiteral("uri"), TextOf(aUri)}, {QStringLiteral("resourceContext"), aResourceContext}});
  // Takes away one entry, and only if address text and context both match exactly as they were
  // added. The address is not treated as a pattern here, so a filter that would cover it is not
  // found.
  return fResourceFilters.removeOne(QPair<QString, COREWEBVIEW2_WEB_RESOURCE_CONTEXT>(TextOf(aUri), aResourceContext))
             ? S_OK
             : E_INVALIDARG;
}

HRESULT TCoreWebView::TrySuspend(ICoreWebView2TrySuspendCompletedHandler* aHandler) {
  if (fClosed) return com::kInvalidState;
  RecordCall(kObject, "TrySuspend");
  // In force at once, before the handler hears of it, and lasting until Resume or a navigation
  // begun by Begin. The attempt has no way to fail here, so the handler is told 1.
  fSuspended = true;
  if (!aHandler) return S_OK;
  auto handler = com::TComPtr<ICoreWebView2TrySuspendCompletedHandler>::Retain(aHandler);
  return Later([handler] { (void)CallHandler(*handler, S_OK, 1); });
}

HRESULT TCoreWebView::Resume() {
  if (fClosed) return com::kInvalidState;
  RecordCall(kObject, "Resume");
  fSuspended = false;
  return S_OK;
}

HRESULT TCoreWebView::get_IsSuspended(BOOL* aIsSuspended) { return GiveFlag(fSuspended, aIsSuspended); }

HRESULT TCoreWebView::SetVirtualHostNameToFolderMapping(LPCWSTR aHostName, LPCWSTR aFolderPath,
                                                        COREWEBVIEW2_HOST_RESOURCE_ACCESS_KIND aAccessKind) {
  if (fClosed) return com::kInvalidState;
  const QString host = TextOf(aHostName);
  const QString folder = TextOf(aFolderPath);
  // Pages under the host name read files below this folder only: it must be a whole path.
  if (host.isEmpty() || folder.isEmpty() || QDir::isRelativePath(folder) || aAccessKind < 0 || aAccessKind > 2)
    return E_INVALIDARG;
  // Host names are compared without regard to case, hence the lower-case key; mapping a host again
  // replaces its folder. cleanPath settles dots and a trailing slash: "/srv/pages/../site/" is
  // kept as "/srv/site".
  fVirtualHosts.insert(host.toLower(), QDir::cleanPath(folder));
  RecordCall(kObject, "SetVirtualHostNameToFolderMapping",
             {{QStringLiteral("hostName"), host},
              {QStringLiteral("folderPath"), QDir::cleanPath(folder)},
              {QStringLiteral("accessKind"), aAccessKind}});
  return S_OK;
}

HRESULT TCoreWebView::ClearVirtualHostNameToFolderMapping(LPCWSTR aHostName) {
  if (fClosed) return com::kInvalidState;
  const QString host = TextOf(aHostName);
  RecordCall(kObject, "ClearVirtualHostNameToFolderMapping", {{QStringLiteral("hostName"), host}});
  // The key is lowered in the same way as when it was added, or the entry would not be found. A
  // host without a mapping is no error.
  fVirtualHosts.remove(host.toLower());
  return S_OK;
}

HRESULT TCoreWebView::get_IsMuted(BOOL* aValue) { return GiveFlag(fMuted, aValue); }

HRESULT TCoreWebView::put_IsMuted(BOOL aValue) {
  if (fClosed) return com::kInvalidState;
  RecordCall(kObject, "put_IsMuted", {{QStringLiteral("value"), aValue != 0}});
  // A BOOL may hold any non-zero number for true, so it is turned into a real truth value before
  // comparing: 5 on a muted browser is no change. Without a change there is no event and the
  // engine is not told.
  if (fMuted == (aValue != 0)) return S_OK;
  fMuted = aValue != 0;
  if (fEngine) fEngine->SetMuted(fMuted);
  return RaiseChanged(fIsMutedChanged);
}

HRESULT TCoreWebView::get_IsDefaultDownloadDialogOpen(BOOL* aValue) { return GiveFlag(fDownloadDialogOpen, aValue); }

HRESULT TCoreWebView::OpenDefaultDownloadDialog() {
  if (fClosed) return com::kInvalidState;
  RecordCall(kObject, "OpenDefaultDownloadDialog");
  // Opening an open dialog is accepted silently. IsDefaultDownloadDialogOpenChanged tells of
  // changes, so the flag is tested first and set before the event is posted.
  if (fDownloadDialogOpen) return S_OK;
  fDownloadDialogOpen = true;
  return RaiseChanged(fIsDefaultDownloadDialogOpenChanged);
}

HRESULT TCoreWebView::CloseDefaultDownloadDialog() {
  if (fClosed) return com::kInvalidState;
  RecordCall(kObject, "CloseDefaultDownloadDialog");
  // The same rule the other way round: closing a closed dialog succeeds without an event.
  if (!fDownloadDialogOpen) return S_OK;
  fDownloadDialogOpen = false;
  return RaiseChanged(fIsDefaultDownloadDialogOpenChanged);
}

HRESULT TCoreWebView::get_DefaultDownloadDialogCornerAlignment(
    COREWEBVIEW2_DEFAULT_DOWNLOAD_DIALOG_CORNER_ALIGNMENT* aValue) {
  return GiveValue(fDownloadDialogCorner, aValue);
}

HRESULT TCoreWebView::put_DefaultDownloadDialogCornerAlignment(
    COREWEBVIEW2_DEFAULT_DOWNLOAD_DIALOG_CORNER_ALIGNMENT aValue) {
  if (fClosed) return com::kInvalidState;
  // Top left, top right, bottom left or bottom right.
  if (aValue < 0 || aValue > 3) return E_INVALIDARG;
  fDownloadDialogCorner = aValue;
  // Recorded after the check, so a refused corner leaves no trace in the log; the margin below
  // follows the same order.
  RecordCall(kObject, "put_DefaultDownloadDialogCornerAlignment", {{QStringLiteral("value"), aValue}});
  return S_OK;
}

HRESULT TCoreWebView::get_DefaultDownloadDialogMargin(POINT* aValue) {
  return GiveValue(fDownloadDialogMargin, aValue);
}

HRESULT TCoreWebView::put_DefaultDownloadDialogMargin(POINT aValue) {
  if (fClosed) return com::kInvalidState;
  // Zero is allowed in either direction. A negative value in one of them refuses both, and the
  // former margin stays.
  if (aValue.x < 0 || aValue.y < 0) return E_INVALIDARG;
  fDownloadDialogMargin = aValue;
  RecordCall(kObject, "put_DefaultDownloadDialogMargin",
             {{QStringLiteral("x"), aValue.x}, {QStringLiteral("y"), aValue.y}});
  return S_OK;
}

HRESULT TCoreWebView::ClearServerCertificateErrorActions(
    ICoreWebView2ClearServerCertificateErrorActionsCompletedHandler* aHandler) {
  if (fClosed) return com::kInvalidState;
  RecordCall(kObject, "ClearServerCertificateErrorActions");
  if (!aHandler) return S_OK;
  auto handler = com::TComPtr<ICoreWebView2ClearServerCertificateErrorActionsCompletedHandler>::Retain(aHandler);
  // As with the other completions, the handler is called from the loop and not from inside this
  // call.
  return Later([handler] { (void)CallHandler(*handler, S_OK); });
}

// The 28 events' registrations.

HRESULT TCoreWebView::add_NavigationStarting(ICoreWebView2NavigationStartingEventHandler* aHandler,
                                             EventRegistrationToken* aToken) {
  // The add methods differ in the registry and in the recorded name, which must belong to the same
  // event. fClosed is passed along so that registering can take a closed browser into account.
  return RegisterHandler(fClosed, fNavigationStarting, kObject, "add_NavigationStarting", aHandler, aToken);
}
HRESULT TCoreWebView::remove_NavigationStarting(EventRegistrationToken aToken) {
  // Removal is not given fClosed: owners often take their handlers off after closing, when Close
  // has already emptied the registry.
  return UnregisterHandler(fNavigationStarting, kObject, "remove_NavigationStarting", aToken);
}

HRESULT TCoreWebView::add_ContentLoading(ICoreWebView2ContentLoadingEventHandler* aHandler,
                                         EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fContentLoading, kObject, "add_ContentLoading", aHandler, aToken);
}
HRESULT TCoreWebView::remove_ContentLoading(EventRegistrationToken aToken) {
  return UnregisterHandler(fContentLoading, kObject, "remove_ContentLoading", aToken);
}

HRESULT TCoreWebView::add_SourceChanged(ICoreWebView2SourceChangedEventHandler* aHandler,
                                        EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fSourceChanged, kObject, "add_SourceChanged", aHandler, aToken);
}
HRESULT TCoreWebView::remove_SourceChanged(EventRegistrationToken aToken) {
  return UnregisterHandler(fSourceChanged, kObject, "remove_SourceChanged", aToken);
}

HRESULT TCoreWebView::add_HistoryChanged(ICoreWebView2HistoryChangedEventHandler* aHandler,
                                         EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fHistoryChanged, kObject, "add_HistoryChanged", aHandler, aToken);
}
HRESULT TCoreWebView::remove_HistoryChanged(EventRegistrationToken aToken) {
  return UnregisterHandler(fHistoryChanged, kObject, "remove_HistoryChanged", aToken);
}

HRESULT TCoreWebView::add_NavigationCompleted(ICoreWebView2NavigationCompletedEventHandler* aHandler,
                                              EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fNavigationCompleted, kObject, "add_NavigationCompleted", aHandler, aToken);
}
HRESULT TCoreWebView::remove_NavigationCompleted(EventRegistrationToken aToken) {
  return UnregisterHandler(fNavigationCompleted, kObject, "remove_NavigationCompleted", aToken);
}

HRESULT TCoreWebView::add_FrameNavigationStarting(ICoreWebView2NavigationStartingEventHandler* aHandler,
                                                  EventRegistrationToken* aToken) {
  // Frame navigation uses the same handler type as NavigationStarting, so the compiler would not
  // notice if the wrong one of the two registries were named here or in the removal.
  return RegisterHandler(fClosed, fFrameNavigationStarting, kObject, "add_FrameNavigationStarting", aHandler, aToken);
}
HRESULT TCoreWebView::remove_FrameNavigationStarting(EventRegistrationToken aToken) {
  return UnregisterHandler(fFrameNavigationStarting, kObject, "remove_FrameNavigationStarting", aToken);
}

HRESULT TCoreWebView::add_FrameNavigationCompleted(ICoreWebView2NavigationCompletedEventHandler* aHandler,
                                                   EventRegistrationToken* aToken) {
  // Shares its handler type with NavigationCompleted; the registry's name is all that keeps page
  // and frame completions apart.
  return RegisterHandler(fClosed, fFrameNavigationCompleted, kObject, "add_FrameNavigationCompleted", aHandler, aToken);
}
HRESULT TCoreWebView::remove_FrameNavigationCompleted(EventRegistrationToken aToken) {
  return UnregisterHandler(fFrameNavigationCompleted, kObject, "remove_FrameNavigationCompleted", aToken);
}

HRESULT TCoreWebView::add_ScriptDialogOpening(ICoreWebView2ScriptDialogOpeningEventHandler* aHandler,
                                              EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fScriptDialogOpening, kObject, "add_ScriptDialogOpening", aHandler, aToken);
}
HRESULT TCoreWebView::remove_ScriptDialogOpening(EventRegistrationToken aToken) {
  return UnregisterHandler(fScriptDialogOpening, kObject, "remove_ScriptDialogOpening", aToken);
}

HRESULT TCoreWebView::add_PermissionRequested(ICoreWebView2PermissionRequestedEventHandler* aHandler,
                                              EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fPermissionRequested, kObject, "add_PermissionRequested", aHandler, aToken);
}
HRESULT TCoreWebView::remove_PermissionRequested(EventRegistrationToken aToken) {
  return UnregisterHandler(fPermissionRequested, kObject, "remove_PermissionRequested", aToken);
}

HRESULT TCoreWebView::add_ProcessFailed(ICoreWebView2ProcessFailedEventHandler* aHandler,
                                        EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fProcessFailed, kObject, "add_ProcessFailed", aHandler, aToken);
}
HRESULT TCoreWebView::remove_ProcessFailed(EventRegistrationToken aToken) {
  return UnregisterHandler(fProcessFailed, kObject, "remove_ProcessFailed", aToken);
}

HRESULT TCoreWebView::add_WebMessageReceived(ICoreWebView2WebMessageReceivedEventHandler* aHandler,
                                             EventRegistrationToken* aToken) {
  // PostWebMessage raises this event, once for each reply the scenario gives to a posted message.
  return RegisterHandler(fClosed, fWebMessageReceived, kObject, "add_WebMessageReceived", aHandler, aToken);
}
HRESULT TCoreWebView::remove_WebMessageReceived(EventRegistrationToken aToken) {
  return UnregisterHandler(fWebMessageReceived, kObject, "remove_WebMessageReceived", aToken);
}

HRESULT TCoreWebView::add_NewWindowRequested(ICoreWebView2NewWindowRequestedEventHandler* aHandler,
                                             EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fNewWindowRequested, kObject, "add_NewWindowRequested", aHandler, aToken);
}
HRESULT TCoreWebView::remove_NewWindowRequested(EventRegistrationToken aToken) {
  return UnregisterHandler(fNewWindowRequested, kObject, "remove_NewWindowRequested", aToken);
}

HRESULT TCoreWebView::add_DocumentTitleChanged(ICoreWebView2DocumentTitleChangedEventHandler* aHandler,
                                               EventRegistrationToken* aToken) {
  // The handlers get no arguments from the Title step and ask get_DocumentTitle for the new text.
  return RegisterHandler(fClosed, fDocumentTitleChanged, kObject, "add_DocumentTitleChanged", aHandler, aToken);
}
HRESULT TCoreWebView::remove_DocumentTitleChanged(EventRegistrationToken aToken) {
  return UnregisterHandler(fDocumentTitleChanged, kObject, "remove_DocumentTitleChanged", aToken);
}

HRESULT TCoreWebView::add_ContainsFullScreenElementChanged(
    ICoreWebView2ContainsFullScreenElementChangedEventHandler* aHandler, EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fContainsFullScreenElementChanged, kObject, "add_ContainsFullScreenElementChanged",
                         aHandler, aToken);
}
HRESULT TCoreWebView::remove_ContainsFullScreenElementChanged(EventRegistrationToken aToken) {
  return UnregisterHandler(fContainsFullScreenElementChanged, kObject, "remove_ContainsFullScreenElementChanged",
                           aToken);
}

HRESULT TCoreWebView::add_WebResourceRequested(ICoreWebView2WebResourceRequestedEventHandler* aHandler,
                                               EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fWebResourceRequested, kObject, "add_WebResourceRequested", aHandler, aToken);
}
HRESULT TCoreWebView::remove_WebResourceRequested(EventRegistrationToken aToken) {
  return UnregisterHandler(fWebResourceRequested, kObject, "remove_WebResourceRequested", aToken);
}

HRESULT TCoreWebView::add_WindowCloseRequested(ICoreWebView2WindowCloseRequestedEventHandler* aHandler,
                                               EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fWindowCloseRequested, kObject, "add_WindowCloseRequested", aHandler, aToken);
}
HRESULT TCoreWebView::remove_WindowCloseRequested(EventRegistrationToken aToken) {
  return UnregisterHandler(fWindowCloseRequested, kObject, "remove_WindowCloseRequested", aToken);
}

HRESULT TCoreWebView::add_WebResourceResponseReceived(ICoreWebView2WebResourceResponseReceivedEventHandler* aHandler,
                                                      EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fWebResourceResponseReceived, kObject, "add_WebResourceResponseReceived", aHandler,
                         aToken);
}
HRESULT TCoreWebView::remove_WebResourceResponseReceived(EventRegistrationToken aToken) {
  return UnregisterHandler(fWebResourceResponseReceived, kObject, "remove_WebResourceResponseReceived", aToken);
}

HRESULT TCoreWebView::add_DOMContentLoaded(ICoreWebView2DOMContentLoadedEventHandler* aHandler,
                                           EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fDOMContentLoaded, kObject, "add_DOMContentLoaded", aHandler, aToken);
}
HRESULT TCoreWebView::remove_DOMContentLoaded(EventRegistrationToken aToken) {
  return UnregisterHandler(fDOMContentLoaded, kObject, "remove_DOMContentLoaded", aToken);
}

HRESULT TCoreWebView::add_FrameCreated(ICoreWebView2FrameCreatedEventHandler* aHandler,
                                       EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fFrameCreated, kObject, "add_FrameCreated", aHandler, aToken);
}
HRESULT TCoreWebView::remove_FrameCreated(EventRegistrationToken aToken) {
  return UnregisterHandler(fFrameCreated, kObject, "remove_FrameCreated", aToken);
}

HRESULT TCoreWebView::add_DownloadStarting(ICoreWebView2DownloadStartingEventHandler* aHandler,
                                           EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fDownloadStarting, kObject, "add_DownloadStarting", aHandler, aToken);
}
HRESULT TCoreWebView::remove_DownloadStarting(EventRegistrationToken aToken) {
  return UnregisterHandler(fDownloadStarting, kObject, "remove_DownloadStarting", aToken);
}

HRESULT TCoreWebView::add_ClientCertificateRequested(ICoreWebView2ClientCertificateRequestedEventHandler* aHandler,
                                                     EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fClientCertificateRequested, kObject, "add_ClientCertificateRequested", aHandler,
                         aToken);
}
HRESULT TCoreWebView::remove_ClientCertificateRequested(EventRegistrationToken aToken) {
  return UnregisterHandler(fClientCertificateRequested, kObject, "remove_ClientCertificateRequested", aToken);
}

HRESULT TCoreWebView::add_IsMutedChanged(ICoreWebView2IsMutedChangedEventHandler* aHandler,
                                         EventRegistrationToken* aToken) {
  // Raised through RaiseChanged when put_IsMuted really changes the state, so a handler added
  // before the posted task runs still hears of it.
  return RegisterHandler(fClosed, fIsMutedChanged, kObject, "add_IsMutedChanged", aHandler, aToken);
}
HRESULT TCoreWebView::remove_IsMutedChanged(EventRegistrationToken aToken) {
  return UnregisterHandler(fIsMutedChanged, kObject, "remove_IsMutedChanged", aToken);
}

HRESULT TCoreWebView::add_IsDocumentPlayingAudioChanged(
    ICoreWebView2IsDocumentPlayingAudioChangedEventHandler* aHandler, EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fIsDocumentPlayingAudioChanged, kObject, "add_IsDocumentPlayingAudioChanged",
                         aHandler, aToken);
}
HRESULT TCoreWebView::remove_IsDocumentPlayingAudioChanged(EventRegistrationToken aToken) {
  return UnregisterHandler(fIsDocumentPlayingAudioChanged, kObject, "remove_IsDocumentPlayingAudioChanged", aToken);
}

HRESULT TCoreWebView::add_IsDefaultDownloadDialogOpenChanged(
    ICoreWebView2IsDefaultDownloadDialogOpenChangedEventHandler* aHandler, EventRegistrationToken* aToken) {
  // Raised by both the opening and the closing of the dialog; a handler tells them apart by asking
  // get_IsDefaultDownloadDialogOpen.
  return RegisterHandler(fClosed, fIsDefaultDownloadDialogOpenChanged, kObject,
                         "add_IsDefaultDownloadDialogOpenChanged", aHandler, aToken);
}
HRESULT TCoreWebView::remove_IsDefaultDownloadDialogOpenChanged(EventRegistrationToken aToken) {
  return UnregisterHandler(fIsDefaultDownloadDialogOpenChanged, kObject, "remove_IsDefaultDownloadDialogOpenChanged",
                           aToken);
}

HRESULT TCoreWebView::add_BasicAuthenticationRequested(ICoreWebView2BasicAuthenticationRequestedEventHandler* aHandler,
                                                       EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fBasicAuthenticationRequested, kObject, "add_BasicAuthenticationRequested", aHandler,
                         aToken);
}
HRESULT TCoreWebView::remove_BasicAuthenticationRequested(EventRegistrationToken aToken) {
  return UnregisterHandler(fBasicAuthenticationRequested, kObject, "remove_BasicAuthenticationRequested", aToken);
}

HRESULT TCoreWebView::add_ContextMenuRequested(ICoreWebView2ContextMenuRequestedEventHandler* aHandler,
                                               EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fContextMenuRequested, kObject, "add_ContextMenuRequested", aHandler, aToken);
}
HRESULT TCoreWebView::remove_ContextMenuRequested(EventRegistrationToken aToken) {
  return UnregisterHandler(fContextMenuRequested, kObject, "remove_ContextMenuRequested", aToken);
}

HRESULT TCoreWebView::add_StatusBarTextChanged(ICoreWebView2StatusBarTextChangedEventHandler* aHandler,
                                               EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fStatusBarTextChanged, kObject, "add_StatusBarTextChanged", aHandler, aToken);
}
HRESULT TCoreWebView::remove_StatusBarTextChanged(EventRegistrationToken aToken) {
  return UnregisterHandler(fStatusBarTextChanged, kObject, "remove_StatusBarTextChanged", aToken);
}

HRESULT TCoreWebView::add_ServerCertificateErrorDetected(
    ICoreWebView2ServerCertificateErrorDetectedEventHandler* aHandler, EventRegistrationToken* aToken) {
  return RegisterHandler(fClosed, fServerCertificateErrorDetected, kObject, "add_ServerCertificateErrorDetected",
                         aHandler, aToken);
}
HRESULT TCoreWebView::remove_ServerCertificateErrorDetected(EventRegistrationToken aToken) {
  return UnregisterHandler(fServerCertificateErrorDetected, kObject, "remove_ServerCertificateErrorDetected", aToken);
}

// Scenario steps.

int TCoreWebView::ScenarioBrowser() const { return ScenarioBrowserOf(fScenarioBrowser, this); }

// A closed browser answers false without PlaySteps being asked at all.
bool TCoreWebView::StartScenarioSteps() { return !fClosed && PlaySteps(fScenarioBrowser, this); }

// Opens a page through the scripted steps, with the caller saying whether the user started it. It
// makes the same checks as Navigate, but the call is not recorded and no engine is consulted.
HRESULT TCoreWebView::Open(const QString& aUri, bool aUserInitiated) {
  if (fClosed) return com::kInvalidState;
  if (!IsNavigable(aUri)) return E_INVALIDARG;
  return Begin(LoadOf(aUri), aUserInitiated, true);
}

// Runs a navigation that fails in a chosen way. With the error TIMEOUT and status 504, handlers
// see one NavigationStarting and then a NavigationCompleted without success that carries TIMEOUT
// and 504.
HRESULT TCoreWebView::OpenFailing(const QString& aUri, COREWEBVIEW2_WEB_ERROR_STATUS aError,
                                  std::int32_t aHttpStatus) {
  if (fClosed) return com::kInvalidState;
  // UNKNOWN is refused because the Completed step reads it as "no failure asked for" and would
  // report the load's own end instead.
  if (!IsNavigable(aUri) || aError == COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN) return E_INVALIDARG;
  AbandonNavigation();
  TNavigationRun run;
  run.id = NextNavigationId();
  run.load.Addresses = {aUri};
  // Any end but Shown would do: it makes the Starting step skip the content steps. The error that
  // belongs to this end is not reported, since the failure set below comes first.
  run.load.End = engine::TPageLoadEnd::NoSuchPage;
  run.failure = aError;
  run.failureHttpStatus = aHttpStatus;
  // As in Begin, the id has to be in place before the first step is posted.
  fNavigation = run.id;
  return PostStep(std::move(run), TNavigationStep::Starting, 0);
}

// Draws from the same counter as the navigations here, so an id taken this way cannot equal that
// of one of their runs.
std::uint64_t TCoreWebView::TakeNavigationId() { return NextNavigationId(); }

// Describes the end of a navigation as a JSON object for the note left with NoteNavigationEnd.
// Error and HTTP status are written as numbers, just as the event reports them.
QJsonObject TCoreWebView::NavigationEndNote(bool aSuccess, COREWEBVIEW2_WEB_ERROR_STATUS aError,
                                            std::int32_t aHttpStatus) {
  return {{QStringLiteral("callback"), QStringLiteral("navigation")},
          {QStringLiteral("call"), QStringLiteral("completed")},
          {QStringLiteral("success"), aSuccess},
          {QStringLiteral("web_error_status"), aError},
          {QStringLiteral("http_status"), aHttpStatus}};
}

// Leaves a note for the navigation under way now. RaiseCompleted calls it after the event's
// handlers, also when the navigation is cancelled. With none under way the note is dropped without
// being called, so it has to be left after the navigation has begun.
void TCoreWebView::NoteNavigationEnd(std::function<void(const QJsonObject&)> aNote) {
  if (fNavigation != 0) fNavigationNotes.insert(fNavigation, std::move(aNote));
}

// Keeps an event's arguments alive until their deferrals are settled, then runs aThen as a task on
// the owner's loop. On a closed browser aThen is dropped.
void TCoreWebView::AwaitAnswer(com::TComPtr<IUnknown> aArgs, TDeferrals& aDeferrals, std::function<void()> aThen) {
  if (fClosed) return;
  // Taken before aArgs is moved into the list. The plain pointer serves to find the entry again;
  // the list's reference is what keeps the object alive.
  IUnknown* const args = aArgs.Get();
  fAwaitingAnswer.append(std::move(aArgs));
  // Settling can happen long after this call, even after Close. The weak token is therefore tested
  // before any member is touched.
  aDeferrals.Settle([this, alive = std::weak_ptr<int>(fStepsAlive), args, then = std::move(aThen)]() mutable {
    if (alive.expired()) return;
    const bool posted = fDelivery.Later(this, [this, args, then = std::move(then)] {
      if (fClosed) return;
      // Runs before the arguments are let go, as aThen may still read what the handler decided
      // from them.
      then();
      // Entries are matched by the object's address, so other events still waiting for their
      // answers stay in the list.
      fAwaitingAnswer.removeIf([args](const com::TComPtr<IUnknown>& aHeld) { return aHeld.Get() == args; });
    });
    // Without a loop to run on, aThen is not called; the arguments then stay in the list until
    // Close clears it.
    if (!posted) qCWarning(lcRuntime) << "an event's answer came after the loop had gone";
  });
}

}  // namespace webview2::runtime
