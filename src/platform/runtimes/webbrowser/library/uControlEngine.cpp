// The control over the engine's pages: its calls become the page's, and what the page
// tells it becomes the control's events, in the order the scripted pages raise them.
#include "platform/runtimes/webbrowser/library/uControl.h"

#include "platform/runtimes/webbrowser/library/uEventArgs.h"
#include "platform/runtimes/webbrowser/library/uFeatureSwitches.h"
#include "platform/runtimes/webbrowser/library/uPageFacts.h"
#include "platform/runtimes/webbrowser/library/uUrlLayerState.h"

#include <algorithm>
#include <utility>

namespace webbrowser::runtime {

namespace {

// A link the user followed.
constexpr std::int32_t kNavHyperlink = 0x40;
constexpr std::int32_t kDownloadImages = 0x10;  // DLCTL_DLIMAGES
constexpr std::int32_t kNoScripts = 0x80;       // DLCTL_NO_SCRIPTS

// The page's commands behind the ExecWB ids.
std::optional<TPageCommand> CommandOf(std::int32_t aCmdId) {
  switch (aCmdId) {
    case OLECMDID_SELECTALL: return TPageCommand::SelectAll;
    case OLECMDID_CLEARSELECTION: return TPageCommand::ClearSelection;
    case OLECMDID_COPY: return TPageCommand::Copy;
    case OLECMDID_CUT: return TPageCommand::Cut;
    case OLECMDID_PASTE: return TPageCommand::Paste;
    case OLECMDID_UNDO: return TPageCommand::Undo;
    case OLECMDID_REDO: return TPageCommand::Redo;
    case OLECMDID_DELETE: return TPageCommand::Delete;
    case OLECMDID_PRINT: case OLECMDID_PRINT2: return TPageCommand::Print;
    case OLECMDID_PRINTPREVIEW: case OLECMDID_PRINTPREVIEW2: return TPageCommand::PrintPreview;
    case OLECMDID_PAGESETUP: return TPageCommand::PageSetup;
    case OLECMDID_SAVEAS: return TPageCommand::SaveAs;
    default: return std::nullopt;
  }
}

}  // namespace

bool TControl::UsesEngine(bool aPrivate, HRESULT& aError) {
  aError = com::S_OK;
  if (fScriptedPages) return false;
  // The first navigation decides the page's profile: a private one's is off the record.
  // Its pages stay there, whatever a later navigation's flags say.
  if (fEngine) return true;
  TPageStart start;
  start.parentWindow = fParent;
  start.visible = fFlags[DISPID_VISIBLE] != 0;
  start.inPrivate = aPrivate;
  fEngine = MakePageEngine(start, *this, aError);
  if (!fEngine) {
    fScriptedPages = com::Succeeded(aError);
    return false;
  }
  ApplyEngineSettings();
  return true;
}

HRESULT TControl::EngineNavigate(const TRequest& aRequest) {
  ReadAmbientProperties();
  ApplyEngineSettings();
  fHostNavigation = aRequest;
  TPageRequest request;
  request.url = aRequest.Url;
  request.postData = aRequest.PostData;
  request.headers = aRequest.Headers;
  fEngine->Navigate(request);
  return com::S_OK;
}

void TControl::ApplyEngineSettings() {
  if (!fEngine) return;
  TPageSettings settings;
  // A host that answers no flags leaves the page its images.
  settings.images = fDownloadControl == 0 || (fDownloadControl & kDownloadImages) != 0;
  settings.scripts = (fDownloadControl & kNoScripts) == 0;
  settings.userAgent = fAmbientUserAgent;
  fEngine->Apply(settings);
}

bool TControl::EngineCommand(std::int32_t aCmdId) {
  if (!fEngine) return false;
  const std::optional<TPageCommand> command = CommandOf(aCmdId);
  if (!command) return false;
  fEngine->RunCommand(*command);
  return true;
}

std::optional<bool> TControl::EngineCommandEnabled(std::int32_t aCmdId) const {
  const std::optional<TPageCommand> command = CommandOf(aCmdId);
  if (!fEngine || !command) return std::nullopt;
  return fEngine->CommandEnabled(*command);
}

HRESULT TControl::AdoptPage(const std::shared_ptr<IHeldPage>& aPage, const QString& aUrl,
                            const std::optional<QRect>& aGeometry) {
  return Guarded("AdoptPage", [&] {
    HRESULT error = com::S_OK;
    // The host's download-control flags hold for the page it is handed as for its own.
    ReadAmbientProperties();
    // The page keeps its opener's profile, and so does the view made for it.
    if (!aPage || fWindows.Control() == 0 || !UsesEngine(aPage->InPrivate(), error)) return com::E_FAIL;
    fOpenedByPage = true;
    fHostNavigation.reset();
    fEngine->Adopt(aPage, aUrl);
    // The host sizes the new window from the window's features, as they come.
    if (aGeometry) {
      for (const auto& [dispId, value] : {std::pair{DISPID_WINDOWSETLEFT, aGeometry->left()},
                                          std::pair{DISPID_WINDOWSETTOP, aGeometry->top()},
                                          std::pair{DISPID_WINDOWSETWIDTH, aGeometry->width()},
                                          std::pair{DISPID_WINDOWSETHEIGHT, aGeometry->height()}})
        FireLater(dispId, [value] { return Args(TVariant::I4(value)); });
    }
    return com::S_OK;
  });
}

// --- What the page tells -------------------------------------------------------------

bool TControl::PageNavigationStarting(const TPageNavigation& aNavigation) {
  return HearPage("PageNavigationStarting", [&]() -> bool {
    if (!aNavigation.mainFrame) {
      // A frame asks before its document exists: its dispatch waits for its load.
      auto frame = com::MakeComObject<TFrame>(aNavigation.url, QString());
      std::vector<TVariant> args;
      args.push_back(TVariant::Dispatch(frame.Get()));
      args.push_back(TVariant::Text(aNavigation.url));
      args.push_back(TVariant::I4(0));
      args.push_back(TVariant::Text(QString()));
      args.push_back(TVariant::Null());
      args.push_back(TVariant::Text(QString()));
      if (FireCancellable(DISPID_BEFORENAVIGATE2, std::move(args))) return false;
      if (const std::int32_t refused = RefusedNavigation(aNavigation.url); refused != 0) {
        std::vector<TVariant> error = Args(TVariant::Dispatch(frame.Get()), TVariant::Text(aNavigation.url),
                                           TVariant::Text(QString()), TVariant::I4(refused));
        (void)FireCancellable(DISPID_NAVIGATEERROR, std::move(error));
        return false;
      }
      if (std::cmp_less(fStartingFrames.size(), kMaxFrames)) fStartingFrames.push_back(std::move(frame));
      return true;
    }
    // The engine's question about the host's own navigation carries the host's flags; any
    // other is the page's, a link the user followed only when the user's input led to it.
    TRequest request;
    request.Url = aNavigation.url;
    if (fHostNavigation && !aNavigation.redirected) {
      request.Flags = fHostNavigation->Flags;
      request.TargetFrame = fHostNavigation->TargetFrame;
      request.Headers = fHostNavigation->Headers;
      fHostNavigation.reset();
    } else if (aNavigation.userInput) {
      request.Flags = kNavHyperlink;
    }
    std::vector<TVariant> args;
    args.push_back(TVariant::Dispatch(Self()));
    args.push_back(TVariant::Text(request.Url));
    args.push_back(TVariant::I4(request.Flags));
    args.push_back(TVariant::Text(request.TargetFrame));
    args.push_back(TVariant::Null());
    args.push_back(TVariant::Text(request.Headers));
    if (FireCancellable(DISPID_BEFORENAVIGATE2, std::move(args))) {
      Record(QStringLiteral("NavigationCancelled"), {{QStringLiteral("url"), request.Url}});
      return false;
    }
    // Refused before anything is asked of the server: the page shown stays.
    if (const std::int32_t refused = RefusedNavigation(request.Url); refused != 0 && fEngine) {
      Record(QStringLiteral("NavigationRefused"), {{QStringLiteral("url"), request.Url}});
      std::vector<TVariant> error;
      error.push_back(TVariant::Dispatch(Self()));
      error.push_back(TVariant::Text(request.Url));
      error.push_back(TVariant::Text(request.TargetFrame));
      error.push_back(TVariant::I4(refused));
      (void)FireCancellable(DISPID_NAVIGATEERROR, std::move(error));
      return false;
    }
    // A sink may have closed the control meanwhile. The control is busy once the load
    // starts: an address the engine then refuses starts none.
    return fEngine != nullptr;
  });
}

void TControl::PageLoadStarted() {
  HearPage("PageLoadStarted", [&] {
    fLoadTitle.clear();
    fBusy = true;
    fReadyState = READYSTATE_LOADING;
    std::vector<TVariant> none;
    Fire(DISPID_DOWNLOADBEGIN, none);
  });
}

void TControl::PageNavigated(const QString& aUrl) {
  HearPage("PageNavigated", [&] {
    fLocationUrl = aUrl;
    // The engine may tell the new document's title before its address.
    fLocationName = fLoadTitle.isEmpty() ? aUrl : fLoadTitle;
    fStartingFrames.clear();
    fFrames.clear();
    if (fReadyState < READYSTATE_INTERACTIVE) fReadyState = READYSTATE_INTERACTIVE;
    FollowEngineDocument(aUrl);
    std::vector<TVariant> args = Args(TVariant::Dispatch(Self()), TVariant::Text(aUrl));
    Fire(DISPID_NAVIGATECOMPLETE2, args);
  });
}

void TControl::PageTitleChanged(const QString& aTitle) {
  HearPage("PageTitleChanged", [&] {
    fLoadTitle = aTitle;
    fLocationName = aTitle.isEmpty() ? fLocationUrl : aTitle;
    // The host reads the title of the document as the event comes.
    if (fDocument) fDocument->Update({{QStringLiteral("title"), aTitle}});
    std::vector<TVariant> args = Args(TVariant::Text(fLocationName));
    Fire(DISPID_TITLECHANGE, args);
  });
}

void TControl::PageStatusText(const QString& aText) {
  HearPage("PageStatusText", [&] {
    std::vector<TVariant> args = Args(TVariant::Text(aText));
    Fire(DISPID_STATUSTEXTCHANGE, args);
  });
}

void TControl::PageProgress(std::int32_t aPercent) {
  HearPage("PageProgress", [&] {
    std::vector<TVariant> args = Args(TVariant::I4(aPercent), TVariant::I4(100));
    Fire(DISPID_PROGRESSCHANGE, args);
  });
}

void TControl::PageHistoryChanged(bool aCanGoBack, bool aCanGoForward) {
  HearPage("PageHistoryChanged", [&] {
    std::vector<TVariant> back = Args(TVariant::I4(CSC_NAVIGATEBACK), TVariant::Bool(aCanGoBack));
    Fire(DISPID_COMMANDSTATECHANGE, back);
    std::vector<TVariant> forward = Args(TVariant::I4(CSC_NAVIGATEFORWARD), TVariant::Bool(aCanGoForward));
    Fire(DISPID_COMMANDSTATECHANGE, forward);
  });
}

void TControl::PageCommandsChanged() {
  HearPage("PageCommandsChanged", [&] {
    std::vector<TVariant> args = Args(TVariant::I4(CSC_UPDATECOMMANDS), TVariant::Bool(true));
    Fire(DISPID_COMMANDSTATECHANGE, args);
  });
}

void TControl::PageFrameComplete(const TPageFrame& aFrame) {
  HearPage("PageFrameComplete", [&] {
    // The frame that asked for this address first, when it did.
    const auto asked = std::find_if(fStartingFrames.begin(), fStartingFrames.end(),
                                    [&](const com::TComPtr<TFrame>& aAsked) { return aAsked->Url() == aFrame.url; });
    com::TComPtr<TFrame> frame;
    if (asked != fStartingFrames.end()) {
      frame = *asked;
      fStartingFrames.erase(asked);
    } else {
      frame = com::MakeComObject<TFrame>(aFrame.url, QString());
    }
    // A page whose frames load again and again keeps no more of them.
    if (std::cmp_less(fFrames.size(), kMaxFrames)) fFrames.push_back(frame);
    frame->SetName(aFrame.name);
    // Held here: a sink may navigate the page meanwhile.
    std::vector<TVariant> done = Args(TVariant::Dispatch(frame.Get()), TVariant::Text(aFrame.url));
    Fire(DISPID_NAVIGATECOMPLETE2, done);
    std::vector<TVariant> complete = Args(TVariant::Dispatch(frame.Get()), TVariant::Text(aFrame.url));
    Fire(DISPID_DOCUMENTCOMPLETE, complete);
  });
}

void TControl::PageSecure(bool aSecure) {
  HearPage("PageSecure", [&] {
    fSecure = aSecure;
    std::vector<TVariant> lock = Args(TVariant::I4(aSecure ? secureLockIconSecure128Bit : secureLockIconUnsecure));
    Fire(DISPID_SETSECURELOCKICON, lock);
  });
}

void TControl::PageLoadEnded(const TPageLoadEnd& aEnd) {
  HearPage("PageLoadEnded", [&] {
    std::vector<TVariant> none;
    const bool stopped = !aEnd.success && aEnd.error == 0 && aEnd.httpStatus == 0;
    if (stopped) {
      Fire(DISPID_DOWNLOADCOMPLETE, none);
      EndNavigation();
      return;
    }
    if (!aEnd.success) {
      std::vector<TVariant> args;
      args.push_back(TVariant::Dispatch(Self()));
      args.push_back(TVariant::Text(aEnd.url));
      args.push_back(TVariant::Text(QString()));
      args.push_back(TVariant::I4(aEnd.httpStatus != 0 ? aEnd.httpStatus : aEnd.error));
      const bool cancel = FireCancellable(DISPID_NAVIGATEERROR, std::move(args));
      Fire(DISPID_DOWNLOADCOMPLETE, none);
      EndNavigation();
      // Not cancelled, the engine's error page stands in the address's place.
      if (!cancel) {
        std::vector<TVariant> complete = Args(TVariant::Dispatch(Self()), TVariant::Text(aEnd.url));
        Fire(DISPID_DOCUMENTCOMPLETE, complete);
      }
      return;
    }
    CompleteEngineDocument(aEnd.url);
    UrlLayer().Visited(aEnd.url, static_cast<std::uint32_t>(fEngine->Source().size()), true);
    Fire(DISPID_DOWNLOADCOMPLETE, none);
    EndNavigation();
    std::vector<TVariant> complete = Args(TVariant::Dispatch(Self()), TVariant::Text(aEnd.url));
    Fire(DISPID_DOCUMENTCOMPLETE, complete);
    std::vector<TVariant> status = Args(TVariant::Text(QString()));
    Fire(DISPID_STATUSTEXTCHANGE, status);
  });
}

void TControl::PageNewWindow(const TPageNewWindow& aRequest, std::shared_ptr<IHeldPage> aPage) {
  HearPage("PageNewWindow", [&] {
    std::uint32_t flags = aRequest.userInitiated ? NWMF_USERINITED | NWMF_FIRST : 0;
    flags |= aRequest.hasGeometry ? NWMF_SUGGESTWINDOW : NWMF_SUGGESTTAB;
    QJsonObject logged{{QStringLiteral("flags"), static_cast<qint64>(flags)}};
    // The page the engine opened shows in the control handed over; otherwise it goes.
    if (const auto handedOver = AskNewWindow(aRequest.url, flags, logged)) {
      const auto control = handedOver.As<IEngineControl>();
      const std::optional<QRect> geometry =
          aRequest.hasGeometry ? std::optional<QRect>(aRequest.geometry) : std::nullopt;
      logged.insert(QStringLiteral("loaded"),
                    control && com::Succeeded(control->AdoptPage(aPage, aRequest.url, geometry)));
    }
    CallLog().Record(QStringLiteral("Page"), QStringLiteral("NewWindow"), logged);
  });
}

}  // namespace webbrowser::runtime
