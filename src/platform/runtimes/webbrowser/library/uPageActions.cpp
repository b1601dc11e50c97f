// What a scripted page does on a test's behalf, each from the control's loop: the
// events it raises and the host's interfaces it calls, as the page would make them.
#include "platform/runtimes/webbrowser/library/uControl.h"

#include "platform/runtimes/webbrowser/library/uEventArgs.h"

#include <QJsonArray>
#include <cstring>

namespace webbrowser::runtime {

namespace {

// The value of Windows' IDOK, which ShowPageMessage answers when the host shows no box of its own.
constexpr std::int32_t kIdOk = 1;
constexpr std::int32_t kWmKeyDown = 0x100;

// aDefault stands in for a missing key and also for a value that is no whole number: "7" as a text
// or 1.5 both give aDefault.
std::int32_t IntOf(const QJsonObject& aAction, const char* aKey, std::int32_t aDefault = 0) {
  return aAction.value(QLatin1String(aKey)).toInt(aDefault);
}

QString TextOf(const QJsonObject& aAction, const char* aKey) { return aAction.value(QLatin1String(aKey)).toString(); }

bool BoolOf(const QJsonObject& aAction, const char* aKey) { return aAction.value(QLatin1String(aKey)).toBool(); }

// The simple notices a page raises: an action name, its event, and how its
// arguments are made from the action.
struct TNotice {
  const char* Action;
  DISPID DispId;
};
// A row here is enough for PageAction to accept the name, but its arguments come from the branches
// at the end of RunPageAction. A new row needs a branch there too, or it falls to the last one and
// is sent with an id alone.
constexpr TNotice kNotices[] = {
    {"privacy", DISPID_PRIVACYIMPACTEDSTATECHANGE},  {"phishing", DISPID_SETPHISHINGFILTERSTATUS},
    {"windowState", DISPID_WINDOWSTATECHANGED},      {"thirdPartyBlocked", DISPID_THIRDPARTYURLBLOCKED},
    {"redirectBlocked", DISPID_REDIRECTXDOMAINBLOCKED}, {"script", DISPID_BEFORESCRIPTEXECUTE},
    {"workerStarted", DISPID_WEBWORKERSTARTED},      {"workerFinished", DISPID_WEBWORKERFINISHED},
};

}  // namespace

// Checks the action now and runs it later from the control's loop. S_OK therefore says only that
// the task was posted: what the page's action led to is found in the call log.
HRESULT TControl::PageAction(const QJsonObject& aAction) {
  return Guarded("PageAction", [&] {
    // Without a control window the answer is E_FAIL whatever the action's name.
    if (fWindows.Control() == 0) return com::E_FAIL;
    const QString name = TextOf(aAction, "action");
    static const QStringList kKnown{QStringLiteral("openWindow"), QStringLiteral("messageBox"),
                                    QStringLiteral("close"),      QStringLiteral("windowSet"),
                                    QStringLiteral("clientToHost"), QStringLiteral("download"),
                                    QStringLiteral("contextMenu"), QStringLiteral("key"),
                                    QStringLiteral("help"),       QStringLiteral("scriptError"),
                                    QStringLiteral("newProcess"), QStringLiteral("event")};
    bool known = kKnown.contains(name);
    // The notices are accepted straight from their table, so kKnown lists only the actions that
    // have code of their own.
    for (const TNotice& notice : kNotices) known = known || name == QLatin1String(notice.Action);
    if (!known) return com::E_INVALIDARG;
    // The task holds its own copy of the action, as the caller's may be gone when it runs. Post
    // gives false when there are no loops or the owner is 0, and the action is then dropped.
    return fLater.Post(this, [this, aAction] { (void)RunPageAction(aAction); }) ? com::S_OK : com::E_FAIL;
  });
}

// Picks the work by the action's name, which PageAction has checked already. The order of the
// branches matters only for the last else, which takes what is left: the names in kNotices.
bool TControl::RunPageAction(const QJsonObject& aAction) {
  const QString name = TextOf(aAction, "action");
  if (name == QLatin1String("openWindow")) {
    OpenWindow(aAction);
  } else if (name == QLatin1String("messageBox")) {
    (void)ShowPageMessage(aAction);
  } else if (name == QLatin1String("close")) {
    CloseWindow(aAction);
  } else if (name == QLatin1String("windowSet")) {
    SetWindow(aAction);
  } else if (name == QLatin1String("clientToHost")) {
    // The sinks get references to these two locals and may write the converted point into them.
    // The log is written after Fire for that reason: with cx 100 and a sink that sets 80, it shows
    // 80.
    std::int32_t cx = IntOf(aAction, "cx");
    std::int32_t cy = IntOf(aAction, "cy");
    std::vector<TVariant> args = Args(TVariant::Ref(VT_I4, &cx), TVariant::Ref(VT_I4, &cy));
    Fire(DISPID_CLIENTTOHOSTWINDOW, args);
    CallLog().Record(QStringLiteral("Page"), QStringLiteral("ClientToHostWindow"),
                     {{QStringLiteral("cx"), cx}, {QStringLiteral("cy"), cy}});
  } else if (name == QLatin1String("download")) {
    DownloadFile(aAction);
  } else if (name == QLatin1String("event")) {
    FireAnyEvent(aAction);
  } else if (name == QLatin1String("newProcess")) {
    const bool cancel = FireCancellable(DISPID_NEWPROCESS, Args(TVariant::I4(IntOf(aAction, "cause")),
                                                                 TVariant::Dispatch(Self())));
    CallLog().Record(QStringLiteral("Page"), QStringLiteral("NewProcess"), {{QStringLiteral("cancelled"), cancel}});
  } else if (name == QLatin1String("contextMenu") || name == QLatin1String("key") || name == QLatin1String("help") ||
             name == QLatin1String("scriptError")) {
    AskHost(aAction);
  } else {
    // A notice takes two steps: its arguments are built by name here, then the table below gives
    // the event's id.
    std::vector<TVariant> args;
    if (name == QLatin1String("privacy")) {
      args = Args(TVariant::Bool(BoolOf(aAction, "impacted")));
    } else if (name == QLatin1String("phishing")) {
      args = Args(TVariant::I4(IntOf(aAction, "status")));
    } else if (name == QLatin1String("windowState")) {
      args = Args(TVariant::UI4(static_cast<std::uint32_t>(IntOf(aAction, "flags"))),
                  TVariant::UI4(static_cast<std::uint32_t>(IntOf(aAction, "valid"))));
    } else if (name == QLatin1String("thirdPartyBlocked")) {
      args = Args(TVariant::Text(TextOf(aAction, "url")), TVariant::UI4(static_cast<std::uint32_t>(IntOf(aAction, "count"))));
    } else if (name == QLatin1String("redirectBlocked")) {
      args = Args(TVariant::Dispatch(Self()), TVariant::Text(TextOf(aAction, "start")),
                  TVariant::Text(TextOf(aAction, "redirect")), TVariant::Text(QString()),
                  TVariant::I4(IntOf(aAction, "status")));
    } else if (name == QLatin1String("script")) {
      args = Args(TVariant::Dispatch(Self()));
    } else if (name == QLatin1String("workerStarted")) {
      args = Args(TVariant::UI4(static_cast<std::uint32_t>(IntOf(aAction, "id"))), TVariant::Text(TextOf(aAction, "label")));
    } else {
      // Only "workerFinished" is left at this point.
      args = Args(TVariant::UI4(static_cast<std::uint32_t>(IntOf(aAction, "id"))));
    }
    for (const TNotice& notice : kNotices)
      if (name == QLatin1String(notice.Action)) Fire(notice.DispId, args);
  }
  return true;
}

// Returns the control the host handed over, or null when it gave none or cancelled. aLogged gets
// the address and both answers in each case, and the caller adds to it before recording it.
com::TComPtr<IDispatch> TControl::AskNewWindow(const QString& aUrl, std::uint32_t aFlags, QJsonObject& aLogged) {
  // Both events share the receiver and the answer: the host may hand over a control
  // of its own (with one reference for the page) or cancel.
  IDispatch* receiver = nullptr;
  VARIANT_BOOL cancel = kVariantFalse;
  std::vector<TVariant> first = Args(TVariant::Ref(VT_DISPATCH, &receiver), TVariant::Ref(VT_BOOL, &cancel));
  Fire(DISPID_NEWWINDOW2, first);
  // A cancel in the first event settles the matter, and the second is not fired. Otherwise the
  // second one's sinks see the receiver the first one's left there.
  if (cancel == kVariantFalse) {
    std::vector<TVariant> third = Args(TVariant::Ref(VT_DISPATCH, &receiver), TVariant::Ref(VT_BOOL, &cancel),
                                       TVariant::UI4(aFlags), TVariant::Text(fLocationUrl), TVariant::Text(aUrl));
    Fire(DISPID_NEWWINDOW3, third);
  }
  // Attach takes over the reference the host gave without adding another, so the smart pointer's
  // release is the one that balances it.
  auto handedOver = com::TComPtr<IDispatch>::Attach(receiver);
  aLogged.insert(QStringLiteral("url"), aUrl);
  // Logged before the reset below: a host that hands over a control and cancels as well shows true
  // for both.
  aLogged.insert(QStringLiteral("cancelled"), cancel != kVariantFalse);
  aLogged.insert(QStringLiteral("handedOver"), static_cast<bool>(handedOver));
  // A cancelled window's control is not used, but its reference was given all the same and is
  // released here.
  if (cancel != kVariantFalse) handedOver.Reset();
  return handedOver;
}

// Opens no window itself: the address is loaded only in a control the host hands over. Without one
// the log has no "loaded" entry, which differs from "loaded" false, where the control was there
// but could not take the address.
void TControl::OpenWindow(const QJsonObject& aAction) {
  const QString url = TextOf(aAction, "url");
  const auto flags = static_cast<std::uint32_t>(IntOf(aAction, "flags", NWMF_USERINITED | NWMF_FIRST));
  QJsonObject logged;
  if (const auto handedOver = AskNewWindow(url, flags, logged)) {
    // The receiver is only known to be a dispatch, so it is asked for the browser interface first.
    // One without it gives false below, as the null test comes before Navigate.
    const auto browser = handedOver.As<IWebBrowser2>();
    logged.insert(QStringLiteral("loaded"),
                  browser && com::Succeeded(browser->Navigate(reinterpret_cast<LPCWSTR>(url.utf16()), nullptr,
                                                              nullptr, nullptr, nullptr)));
  }
  CallLog().Record(QStringLiteral("Page"), QStringLiteral("NewWindow"), logged);
}

// Asks the host to show the page's message and returns the button chosen. The site's interface is
// asked for at each message, so a changed site is noticed.
std::int32_t TControl::ShowPageMessage(const QJsonObject& aAction) {
  const QString text = TextOf(aAction, "text");
  const QString caption = QStringLiteral("Message from webpage");
  const auto type = static_cast<std::uint32_t>(IntOf(aAction, "type"));
  std::int32_t result = 0;
  // Starting from E_NOTIMPL makes a site without IDocHostShowUI and a host that declines with that
  // code the same case below.
  HRESULT answer = com::E_NOTIMPL;
  if (const auto showUi = fSite.As<IDocHostShowUI>())
    answer = showUi->ShowMessage(fWindows.Control(), reinterpret_cast<LPCWSTR>(text.utf16()),
                                 reinterpret_cast<LPCWSTR>(caption.utf16()), type, nullptr, 0, &result);
  // Without the host's box the control's own answers as a user pressing OK would.
  const bool own = answer == com::E_NOTIMPL;
  // With another answer result stays as the host wrote it, or 0 when it wrote nothing.
  if (own) result = kIdOk;
  RecordHost(QStringLiteral("ShowMessage"), {{QStringLiteral("result"), answer}, {QStringLiteral("type"),
                                             static_cast<qint64>(type)}});
  CallLog().Record(QStringLiteral("Page"), QStringLiteral("MessageBoxAnswer"),
                   {{QStringLiteral("text"), text}, {QStringLiteral("answer"), result}, {QStringLiteral("own"), own}});
  return result;
}

// Nothing is closed here: the host is asked through the event, and its answer goes to the log.
void TControl::CloseWindow(const QJsonObject& aAction) {
  const bool cancel =
      FireCancellable(DISPID_WINDOWCLOSING, Args(TVariant::Bool(BoolOf(aAction, "child"))));
  CallLog().Record(QStringLiteral("Page"), QStringLiteral("WindowClosing"), {{QStringLiteral("cancelled"), cancel}});
}

// Asks the host's site for a service through IServiceProvider. The result is null both when the
// site offers no services and when the query fails, so callers need one test only.
template <typename Interface>
com::TComPtr<Interface> TControl::HostService(const GUID& aService) {
  com::TComPtr<Interface> service;
  if (const auto provider = fSite.As<IServiceProvider>())
    if (com::Failed(provider->QueryService(aService, Interface::kIid, reinterpret_cast<void**>(service.Put()))))
      service.Reset();
  return service;
}

// Tells the host about a window change in two ways: first an event for each value given, then the
// calls on its window services. The services are fetched before the events, so the same object is
// used even if a sink changes the site.
void TControl::SetWindow(const QJsonObject& aAction) {
  const auto services = HostService<IHTMLOMWindowServices>(IHTMLOMWindowServices::kIid);
  QJsonObject logged{{QStringLiteral("services"), static_cast<bool>(services)}};
  if (aAction.contains(QLatin1String("resizable"))) {
    std::vector<TVariant> args = Args(TVariant::Bool(BoolOf(aAction, "resizable")));
    Fire(DISPID_WINDOWSETRESIZABLE, args);
  }
  struct TPart {
    const char* Key;
    DISPID DispId;
  };
  // The events go out in this order whatever the order of the keys in the action.
  for (const TPart part : {TPart{"left", DISPID_WINDOWSETLEFT}, TPart{"top", DISPID_WINDOWSETTOP},
                           TPart{"width", DISPID_WINDOWSETWIDTH}, TPart{"height", DISPID_WINDOWSETHEIGHT}}) {
    // It is the key's presence that counts, not its value: "left" given as 0 is still fired.
    if (!aAction.contains(QLatin1String(part.Key))) continue;
    std::vector<TVariant> args = Args(TVariant::I4(IntOf(aAction, part.Key)));
    Fire(part.DispId, args);
  }
  // The page's window.moveTo and resizeTo go to the host's window services.
  if (services) {
    // One key of a pair is enough for the call, and the missing one is sent as 0: "left" 40 alone
    // fires one event and then calls moveTo(40, 0).
    if (aAction.contains(QLatin1String("left")) || aAction.contains(QLatin1String("top")))
      logged.insert(QStringLiteral("moveTo"), services->moveTo(IntOf(aAction, "left"), IntOf(aAction, "top")));
    if (aAction.contains(QLatin1String("width")) || aAction.contains(QLatin1String("height")))
      logged.insert(QStringLiteral("resizeTo"), services->resizeTo(IntOf(aAction, "width"), IntOf(aAction, "height")));
    // Here the first key alone decides: "byX" 10 without "byY" calls moveBy(10, 0), while "byY" by
    // itself calls nothing. "growX" and "growY" below work the same way.
    if (aAction.contains(QLatin1String("byX")))
      logged.insert(QStringLiteral("moveBy"), services->moveBy(IntOf(aAction, "byX"), IntOf(aAction, "byY")));
    if (aAction.contains(QLatin1String("growX")))
      logged.insert(QStringLiteral("resizeBy"), services->resizeBy(IntOf(aAction, "growX"), IntOf(aAction, "growY")));
  }
  CallLog().Record(QStringLiteral("Page"), QStringLiteral("WindowSet"), logged);
}

// Plays a download's course without fetching anything: the host may cancel it, its download
// manager is offered the address, then the begin and complete events are fired. A cancelled
// download stops after the first event and is only logged.
void TControl::DownloadFile(const QJsonObject& aAction) {
  const QString url = TextOf(aAction, "url");
  const bool cancel = FireCancellable(DISPID_FILEDOWNLOAD, Args(TVariant::Bool(BoolOf(aAction, "activeDocument"))));
  QJsonObject logged{{QStringLiteral("url"), url}, {QStringLiteral("cancelled"), cancel}};
  if (!cancel) {
    // The same start as in ShowPageMessage: a host without a download manager counts as one that
    // answers E_NOTIMPL.
    HRESULT taken = com::E_NOTIMPL;
    if (const auto manager = HostService<IDownloadManager>(IDownloadManager::kIid))
      taken = manager->Download(reinterpret_cast<LPCWSTR>(url.utf16()), 0, 0, nullptr, fWindows.Control());
    // E_NOTIMPL: the control's own download handling takes it.
    logged.insert(QStringLiteral("host"), taken);
    // Each other code, a failure among them, counts as the host's own handling.
    logged.insert(QStringLiteral("own"), taken == com::E_NOTIMPL);
    {
      std::vector<TVariant> none;
      Fire(DISPID_DOWNLOADBEGIN, none);
    }
    // Begin and complete go out as a pair whoever took the download, so a host that counts them
    // ends at the number it began with.
    std::vector<TVariant> none;
    Fire(DISPID_DOWNLOADCOMPLETE, none);
  }
  CallLog().Record(QStringLiteral("Page"), QStringLiteral("FileDownload"), logged);
}

// Makes one call on the host's interfaces for the action and records the status. E_NOINTERFACE
// stays when the site lacks the interface, which tells that case from a host that was asked and
// refused.
void TControl::AskHost(const QJsonObject& aAction) {
  const QString name = TextOf(aAction, "action");
  HRESULT answer = com::E_NOINTERFACE;
  if (name == QLatin1String("contextMenu")) {
    if (const auto handler = fSite.As<IDocHostUIHandler>()) {
      const POINT point{IntOf(aAction, "x"), IntOf(aAction, "y")};
      answer = handler->ShowContextMenu(static_cast<std::uint32_t>(IntOf(aAction, "kind")), &point, nullptr, Self());
    }
  } else if (name == QLatin1String("key")) {
    if (const auto handler = fSite.As<IDocHostUIHandler>()) {
      TKeyMessage message;
      // A key action is a key press unless it names another message.
      message.Message = static_cast<std::uint32_t>(IntOf(aAction, "message", kWmKeyDown));
      message.WParam = static_cast<std::uintptr_t>(IntOf(aAction, "key"));
      message.ShiftState = static_cast<std::uint32_t>(IntOf(aAction, "shift"));
      answer = handler->TranslateAccelerator(&message, nullptr, 0);
    }
  } else if (name == QLatin1String("help")) {
    if (const auto showUi = fSite.As<IDocHostShowUI>())
      answer = showUi->ShowHelp(fWindows.Control(), nullptr, 0, 0, POINT{}, Self());
  } else if (const auto target = fSite.As<IOleCommandTarget>()) {
    // A script error: the host's command handler is asked whether it handles it.
    OLECMD command{OLECMDID_SHOWSCRIPTERROR, 0};
    (void)target->QueryStatus(&kCgidDocHostCommandHandler, 1, &command, nullptr);
    // The host finds the error in the current event of the document's window.
    TVariant in = fDocument ? TVariant::Dispatch(static_cast<IDispatch*>(fDocument.Get())) : TVariant();
    // Exec is called whatever QueryStatus answered, and its status is the one recorded. What the
    // host writes to out is dropped.
    TVariant out;
    answer = target->Exec(&kCgidDocHostCommandHandler, OLECMDID_SHOWSCRIPTERROR, OLECMDEXECOPT_DODEFAULT, &in,
                          &out);
  }
  RecordHost(name, {{QStringLiteral("result"), answer}});
}

// Fires an event from kEvents by its number, with arguments made from the action's values by the
// entry's Parameters. That text has one letter for each argument: a small one is passed by value,
// a capital one by reference. For "tB" and the values "a" and true, the sinks get the text "a" and
// a flag they may change, and the log then shows the flag as they left it.
void TControl::FireAnyEvent(const QJsonObject& aAction) {
  const DISPID dispId = IntOf(aAction, "dispId");
  const TEventEntry* entry = nullptr;
  for (const TEventEntry& candidate : kEvents)
    if (candidate.DispId == dispId) entry = &candidate;
  // Without an entry the arguments' types are not known, so the event is not fired and only its
  // number is logged.
  if (!entry) {
    CallLog().Record(QStringLiteral("Page"), QStringLiteral("Event"), {{QStringLiteral("unknown"), dispId}});
    return;
  }
  const QJsonArray values = aAction.value(QLatin1String("arguments")).toArray();
  const std::size_t count = std::strlen(entry->Parameters);
  // The "var" parameters' values, which the sinks may change; they stay put while
  // the references point at them.
  std::vector<VARIANT_BOOL> flags(count, kVariantFalse);
  std::vector<std::int32_t> numbers(count, 0);
  std::vector<IDispatch*> objects(count, nullptr);
  std::vector<TVariant> args;
  for (std::size_t i = 0; i < count; ++i) {
    // Qt gives an undefined value past the array's end, so a short list is allowed: missing
    // numbers become 0, texts empty and flags false.
    const QJsonValue value = values.at(static_cast<qsizetype>(i));
    switch (entry->Parameters[i]) {
      case 't': args.push_back(TVariant::Text(value.toString())); break;
      case 'i': args.push_back(TVariant::I4(value.toInt())); break;
      case 'u': args.push_back(TVariant::UI4(static_cast<std::uint32_t>(value.toInteger()))); break;
      case 'b': args.push_back(TVariant::Bool(value.toBool())); break;
      // Only an explicit null gives a null object. Another value, or a missing one, stands for the
      // control itself.
      case 'd': args.push_back(value.isNull() ? TVariant::Dispatch(nullptr) : TVariant::Dispatch(Self())); break;
      // A JSON number goes as an integer and the rest as text: 7 becomes the number 7, "7" stays a
      // text. A number with a fraction, such as 1.5, becomes 0, as toInt has no whole number to
      // give.
      case 'v': args.push_back(value.isDouble() ? TVariant::I4(value.toInt()) : TVariant::Text(value.toString())); break;
      case 'B':
        flags[i] = value.toBool() ? kVariantTrue : kVariantFalse;
        args.push_back(TVariant::Ref(VT_BOOL, &flags[i]));
        break;
      case 'I':
        numbers[i] = value.toInt();
        args.push_back(TVariant::Ref(VT_I4, &numbers[i]));
        break;
      // An object slot starts out null whatever the action holds at this place, since only a sink
      // can fill it.
      default: args.push_back(TVariant::Ref(VT_DISPATCH, &objects[i])); break;
    }
  }
  Fire(dispId, args);
  // Read after Fire, so that it shows what the sinks left. Only the reference parameters are
  // listed, in their order: for "tBI" the list has two entries, the flag first and the number
  // second.
  QJsonArray written;
  for (std::size_t i = 0; i < count; ++i) {
    switch (entry->Parameters[i]) {
      case 'B': written.append(flags[i] != kVariantFalse); break;
      case 'I': written.append(numbers[i]); break;
      // The log tells only whether an object was handed over. Attach takes the reference that came
      // with it, and the end of this block releases it.
      case 'D': {
        // The receiver's reference is the page's: taken and given back here.
        const auto handedOver = com::TComPtr<IDispatch>::Attach(objects[i]);
        written.append(static_cast<bool>(handedOver));
        break;
      }
      default: break;
    }
  }
  CallLog().Record(QStringLiteral("Page"), QStringLiteral("Event"),
                   {{QStringLiteral("name"), QLatin1String(entry->Name)}, {QStringLiteral("var"), written}});
}

// Fires the events of a print run without printing: the template's start, one page status, then
// the template's end. The order matters to a host that sets something up at the first event and
// drops it at the last.
void TControl::PrintPage() {
  std::vector<TVariant> start = Args(TVariant::Dispatch(Self()));
  Fire(DISPID_PRINTTEMPLATEINSTANTIATION, start);
  std::vector<TVariant> status = Args(TVariant::Dispatch(Self()), TVariant::I4(1), TVariant::Bool(true));
  Fire(DISPID_UPDATEPAGESTATUS, status);
  std::vector<TVariant> end = Args(TVariant::Dispatch(Self()));
  Fire(DISPID_PRINTTEMPLATETEARDOWN, end);
}

}  // namespace webbrowser::runtime
