/*
 * Connects each browser with its render host and carries messages both ways. Opening starts a
 * host, records it under the browser's identifier and announces the browser to it; closing removes
 * the record, announces the end and stops the host. Page snapshots, page events and process
 * messages look the host up in that table each time and are dropped when there is none. Messages
 * from the host go to the browser's client with its main frame.
 */
#include "platform/runtimes/chromium/browser/uCefBrowserRenderHosts.h"

#include <QJsonDocument>
#include <mutex>
#include <unordered_map>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefMemberBoundary.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/data/uCefLog.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefValues.h"
#include "platform/runtimes/chromium/process/uCefRuntime.h"
#include "platform/runtimes/chromium/process/uCefWire.h"
#include "platform/runtimes/chromium/process/uRenderHostLinks.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"

namespace cef {
namespace {

std::mutex GHostsLock;  // guards GHosts
// An entry exists from a successful open until the close; host identifiers are non-zero, since 0
// is the answer for "no host".
std::unordered_map<int, int> GHosts;  // browser id -> render host id

// Only the lookup is locked. The identifier is used after the lock is released, so sending does
// not hold up other browsers.
[[nodiscard]] int HostOfBrowser(int aBrowser) {
  const std::lock_guard lock(GHostsLock);
  const auto found = GHosts.find(aBrowser);
  return found == GHosts.end() ? 0 : found->second;
}

std::shared_ptr<TValueCell> Cell(TValueNode aNode) {
  return std::make_shared<TValueCell>(TValueCell{std::move(aNode)});
}

// On the UI thread: the host's message reaches the browser's client with the browser
// and its main frame.
void DeliverToBrowserClient(int aBrowser, cef_process_message_t* aMessage) {
  // The holder gives the message back when the client is gone or has no member for it; otherwise
  // Take passes it on to the client.
  TAdopted message(aMessage);
  TAdopted client(ClientOf(aBrowser));
  cef_browser_t* browser = BrowserOf(aBrowser);
  if (client.get() == nullptr || browser == nullptr || client.get()->on_process_message_received == nullptr) {
    // The browser is not in a holder because its reference passes to the client with the call, so
    // this early return has to release it by hand.
    if (browser != nullptr) browser->base.release(&browser->base);
    return;
  }
  engine::NoteCallbackFired("cef_client_t", "on_process_message_received");
  (void)client.get()->on_process_message_received(client.get(), browser, browser->get_main_frame(browser),
                                                  PID_RENDERER, message.Take());
}

// Packs identifier, popup flag and extra information in this fixed order. The destroyed event
// fills the last two with false and an empty value, so both events have the same shape.
[[nodiscard]] QByteArray BrowserEvent(const char* aName, int aBrowser, bool aPopup, TValueNode aExtraInfo) {
  auto arguments = std::make_shared<TListData>();
  arguments->FEntries = {Cell(aBrowser), Cell(aPopup), Cell(std::move(aExtraInfo))};
  return EncodeMessage(QLatin1String(aName), arguments);
}

// Only the render side takes a frame's messages here: the browser process is this one.
void SendProcessMessage(cef_frame_t* aSelf, cef_process_id_t aTarget, cef_process_message_t* aMessage) {
  TAdopted message(aMessage);
  // A null message or any other target ends here without a log line; the holder gives the message
  // back.
  if (aMessage == nullptr || aTarget != PID_RENDERER) return;
  if (!SendToBrowserRenderHost(BrowserIdOf(aSelf), message.Take()))
    qCInfo(lcRuntimeChromium) << "a process message for a browser without a render host is dropped";
}

}  // namespace

// The browser must already be in the backend's table and have its link, because the client is
// fetched through the link. The dictionary's reference is taken over and given back on every
// return.
bool OpenBrowserRenderHost(int aBrowser, cef_dictionary_value_t* aExtraInfo) {
  TAdopted extraInfo(aExtraInfo);
  const auto data = Backend()->Browsers().Find(aBrowser);
  if (!data) return false;
  // The callback captures only the identifier, so it does not keep the browser alive. A message
  // that arrives after the close finds no client and is dropped.
  const int host = OpenRenderHost(ClientOf(aBrowser), [aBrowser](cef_process_message_t* aMessage) {
    DeliverToBrowserClient(aBrowser, aMessage);
  });
  if (host == 0) {
    qCWarning(lcRuntimeChromium) << "no render host could start for browser" << aBrowser;
    return false;
  }
  {
    const std::lock_guard lock(GHostsLock);
    GHosts[aBrowser] = host;
  }
  // The host keeps its own copy: the owner may change its dictionary afterwards.
  const auto dictionary = DictOf(aExtraInfo);
  // Without a dictionary an empty value is sent, so the event still has its three entries. The
  // popup flag beside it comes from the opener: opener 4 gives true, 0 gives false.
  TValueNode extra = dictionary ? DeepCopy(TValueNode(dictionary)) : TValueNode();
  (void)SendBrowserEventToRenderHost(host, BrowserEvent("browser_created", aBrowser, data->OpenerId != 0,
                                                        std::move(extra)));
  // Tells that the host started and is recorded; whether the event could be sent does not change
  // the answer.
  return true;
}

// The entry goes first, so later sends find no host and a second close returns early. The
// destroyed event has to be sent before the host is closed, as it travels to that host.
void CloseBrowserRenderHost(int aBrowser) {
  int host = 0;
  {
    const std::lock_guard lock(GHostsLock);
    const auto found = GHosts.find(aBrowser);
    if (found == GHosts.end()) return;
    host = found->second;
    GHosts.erase(found);
  }
  (void)SendBrowserEventToRenderHost(host, BrowserEvent("browser_destroyed", aBrowser, false, TValueNode()));
  CloseRenderHost(host);
}

void SendBrowserPage(int aBrowser, const QString& aUrl, const QJsonObject& aDocument, const QJsonValue& aFocused) {
  const int host = HostOfBrowser(aBrowser);
  // A snapshot without a document is not sent, so the host keeps what it had.
  if (host == 0 || aDocument.isEmpty()) return;
  QJsonObject snapshot{{QStringLiteral("url"), aUrl}, {QStringLiteral("document"), aDocument}};
  // Anything but an array, a missing value included, leaves the key out of the snapshot
  // altogether.
  if (aFocused.isArray()) snapshot.insert(QStringLiteral("focused"), aFocused);
  (void)SendSnapshotToRenderHost(host, QString::fromUtf8(QJsonDocument(snapshot).toJson(QJsonDocument::Compact)));
}

// Page events travel as compact JSON over the host's script channel, unlike page contents, which
// go as a snapshot.
void SendBrowserPageEvent(int aBrowser, const QJsonObject& aEvent) {
  const int host = HostOfBrowser(aBrowser);
  if (host != 0)
    (void)SendScriptToRenderHost(host, QString::fromUtf8(QJsonDocument(aEvent).toJson(QJsonDocument::Compact)));
}

std::shared_ptr<engine::IRenderFeed> BrowserRenderFeed() {
  // What the engine's pages show goes to their browsers' hosts as the scripted pages'
  // snapshots and events do.
  class TFeed final : public engine::IRenderFeed {
   public:
    void PageLoaded(int aBrowser, const QString& aUrl, const QJsonObject& aSnapshot) override {
      // A snapshot lacking "document" turns into an empty object here, which SendBrowserPage then
      // ignores.
      SendBrowserPage(aBrowser, aUrl, aSnapshot.value(QLatin1String("document")).toObject(),
                      aSnapshot.value(QLatin1String("focused")));
    }
    void PageEvent(int aBrowser, const QJsonObject& aEvent) override {
      // Uncaught exceptions reach the render side only when the settings ask for their
      // stacks.
      if (aEvent.value(QLatin1String("event")).toString() == QLatin1String("uncaught_exception") &&
          CurrentSettings().UncaughtExceptionStackSize <= 0)
        return;
      // With a stack size of 0 an uncaught_exception event stops above, with 10 it gets here;
      // other events pass whatever the setting is.
      SendBrowserPageEvent(aBrowser, aEvent);
    }
  };
  // The feed has no state and looks the host up for each event, so it can be given to a backend
  // before any browser exists.
  return std::make_shared<TFeed>();
}

// Takes the message over in either case. With no host the right side is not evaluated, so the
// message stays in the holder, is given back, and the result is false.
bool SendToBrowserRenderHost(int aBrowser, cef_process_message_t* aMessage) {
  TAdopted message(aMessage);
  const int host = HostOfBrowser(aBrowser);
  return host != 0 && SendToRenderHost(host, message.Take());
}

void InstallFrameProcessMessageMember(cef_frame_t& aFrame) {
  aFrame.send_process_message = &TBoundary<&SendProcessMessage>::Callback;
}

}  // namespace cef
