#include "platform/runtimes/chromium/process/uRenderHostLinks.h"

#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>

#include <sys/socket.h>
#include <unistd.h>

#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/data/uCefCommandLine.h"
#include "platform/runtimes/chromium/data/uCefLog.h"
#include "platform/runtimes/chromium/data/uCefProcessMessage.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/process/uCefRuntime.h"
#include "platform/runtimes/chromium/process/uCefThreads.h"
#include "platform/runtimes/chromium/process/uCefWire.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"
#include "platform/runtimes/engine/uChannel.h"
#include "platform/runtimes/engine/uProcessLauncher.h"

namespace cef {
namespace {

struct TRenderHostLink {
  int Id = 0;
  pid_t Pid = -1;
  cef_client_t* Client = nullptr;  // one reference of ours; none for a browser's host
  std::function<void(cef_process_message_t*)> Deliver;  // a browser's host: where its messages go
  std::unique_ptr<engine::TChannel> Channel;

  ~TRenderHostLink() {
    Channel.reset();  // the reader ends before the client goes
    if (Client != nullptr) Client->base.release(&Client->base);
  }
};

// How long a host whose channel could not start is given to notice.
constexpr int CHostWithoutChannelMs = 1000;
// How long a browser's host is given to end after its browser went.
constexpr int CHostEndMs = 3000;

std::mutex GLinksLock;  // guards GLinks and GNextId
std::map<int, std::shared_ptr<TRenderHostLink>> GLinks;
int GNextId = 1;

std::shared_ptr<TRenderHostLink> LinkOf(int aHost) {
  const std::lock_guard lock(GLinksLock);
  const auto found = GLinks.find(aHost);
  return found != GLinks.end() ? found->second : nullptr;
}

// The render host's command line: the rewritten switches of the browser process, the
// process type, and what the browser-process handler adds, asked on the launcher thread.
QStringList RenderHostWords(const QString& aProgram, int aSocket) {
  QStringList words{aProgram, QStringLiteral("--type=renderer")};
  const QStringList global = GlobalCommandLineWords();
  for (qsizetype i = 1; i < global.size(); ++i) {
    const QString& word = global[i];
    if (word == QLatin1String("--")) break;
    if (word.startsWith(QLatin1String("--")) && !word.startsWith(QLatin1String("--type=")) &&
        !word.startsWith(QLatin1String("--") + QLatin1String(CChannelSwitch)))
      words << word;
  }
  words << QStringLiteral("--%1=%2").arg(QLatin1String(CChannelSwitch)).arg(aSocket);
  return words;
}

// The client's member receives the message with the reference it carries. Without a
// browser (hosts opened for tests) the browser and frame are null.
void DeliverToClient(const std::shared_ptr<cef_client_t>& aClient,
                     const std::shared_ptr<cef_process_message_t>& aMessage) {
  cef_client_t* client = aClient.get();
  if (client->on_process_message_received == nullptr) return;
  engine::NoteCallbackFired("cef_client_t", "on_process_message_received");
  (void)client->on_process_message_received(client, nullptr, nullptr, PID_RENDERER, WithReference(aMessage.get()));
}

// How many different names the hosts may note in all: more than the members there
// are, and a bound to what a misbehaving host can make this process keep.
constexpr int CMaxHostNotes = 4096;
std::atomic<int> GHostNotes{0};

// The host called an owner's member: "structure.member", names only.
void NoteHostCallback(const QByteArray& aName) {
  static const QRegularExpression pattern(QStringLiteral("^([a-z][a-z0-9_]{0,127})\\.([a-z][a-z0-9_]{0,127})$"));
  const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(aName));
  if (!match.hasMatch()) {
    qCWarning(lcRuntimeChromium) << "render host: a callback note that names no member";
    return;
  }
  if (engine::CallbacksFired().contains(match.captured(0))) return;
  if (GHostNotes.fetch_add(1) >= CMaxHostNotes) return;
  engine::NoteCallbackFired(match.captured(1).toLatin1().constData(), match.captured(2).toLatin1().constData());
}

void OnHostFrame(const std::weak_ptr<TRenderHostLink>& aLink, engine::TFrame aFrame) {
  const auto link = aLink.lock();
  if (!link) return;
  if (aFrame.Kind == static_cast<std::uint8_t>(TWireKind::CallbackFired)) {
    NoteHostCallback(aFrame.Payload);
    return;
  }
  std::optional<TWireMessage> message;
  if (aFrame.Kind == static_cast<std::uint8_t>(TWireKind::ProcessMessage)) message = DecodeMessage(aFrame.Payload);
  if (!message) {
    qCWarning(lcRuntimeChromium) << "render host" << link->Id << "sent a frame that is no message: channel closed";
    link->Channel->Close();
    return;
  }
  if (link->Deliver) {
    auto received = SharedReference(NewProcessMessage(message->Name, message->Arguments));
    (void)PostToThread(TID_UI, [deliver = link->Deliver, received] { deliver(WithReference(received.get())); });
    return;
  }
  auto client = SharedReference(WithReference(link->Client));
  auto received = SharedReference(NewProcessMessage(message->Name, message->Arguments));
  (void)PostToThread(TID_UI, [client, received] { DeliverToClient(client, received); });
}

}  // namespace

int OpenRenderHost(cef_client_t* aClient) { return OpenRenderHost(aClient, nullptr); }

int OpenRenderHost(cef_client_t* aClient, std::function<void(cef_process_message_t*)> aDeliver) {
  TAdopted client(aClient);
  if (!RuntimeRunning() || aClient == nullptr) return 0;
  int sockets[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) return 0;
  const TRecordedSettings settings = CurrentSettings();
  const QString program =
      settings.BrowserSubprocessPath.isEmpty() ? engine::OwnExecutable() : settings.BrowserSubprocessPath;
  QStringList words = RenderHostWords(program, sockets[1]);
  pid_t pid = -1;
  const auto launcher = RuntimeThread(TID_PROCESS_LAUNCHER);
  const bool launched = launcher && engine::RunAndWait(*launcher, [&] {
    words = AskBeforeChildProcessLaunch(words);
    pid = engine::LaunchProcess(program, words, sockets[1]);
  });
  ::close(sockets[1]);
  if (!launched || pid <= 0) {
    ::close(sockets[0]);
    return 0;
  }
  auto link = std::make_shared<TRenderHostLink>();
  link->Pid = pid;
  // A browser's host hands its messages to the browser's client as long as the browser
  // lives: it keeps no reference of its own, which would outlive the client's owner
  // while the host ends after its browser.
  if (!aDeliver) link->Client = client.Take();
  link->Deliver = std::move(aDeliver);
  const std::weak_ptr<TRenderHostLink> weak = link;
  link->Channel = std::make_unique<engine::TChannel>(
      sockets[0], [weak](engine::TFrame aFrame) { OnHostFrame(weak, std::move(aFrame)); }, [] {});
  if (!link->Channel->Start()) {
    // Without its channel the host ends at once.
    (void)engine::ReapProcess(pid, CHostWithoutChannelMs);
    return 0;
  }
  const std::lock_guard lock(GLinksLock);
  link->Id = GNextId++;
  GLinks[link->Id] = link;
  return link->Id;
}

bool SendToRenderHost(int aHost, cef_process_message_t* aMessage) {
  TAdopted message(aMessage);
  const auto link = LinkOf(aHost);
  if (!link || aMessage == nullptr) return false;
  return link->Channel->Send(static_cast<std::uint8_t>(TWireKind::ProcessMessage),
                             EncodeMessage(ProcessMessageName(aMessage), ProcessMessageArguments(aMessage)));
}

bool SendSnapshotToRenderHost(int aHost, const QString& aSnapshotJson) {
  const auto link = LinkOf(aHost);
  return link && link->Channel->Send(static_cast<std::uint8_t>(TWireKind::DomSnapshot), aSnapshotJson.toUtf8());
}

bool SendScriptToRenderHost(int aHost, const QString& aScriptJson) {
  const auto link = LinkOf(aHost);
  return link && link->Channel->Send(static_cast<std::uint8_t>(TWireKind::Script), aScriptJson.toUtf8());
}

bool SendUnframedToRenderHost(int aHost, const QByteArray& aBytes) {
  const auto link = LinkOf(aHost);
  return link && link->Channel->SendUnframed(aBytes);
}

void CloseRenderHost(int aHost) {
  std::shared_ptr<TRenderHostLink> link;
  {
    const std::lock_guard lock(GLinksLock);
    const auto found = GLinks.find(aHost);
    if (found == GLinks.end()) return;
    link = found->second;
    GLinks.erase(found);
  }
  // A browser's host ends by itself once told the browser is gone; until then its
  // channel stays open for what it still sends. The launcher thread waits for it,
  // then for the channel's reader, which holds the link while it hands on a frame:
  // the link never goes on the reader's own thread.
  if (!PostToThread(TID_PROCESS_LAUNCHER, [link] {
        (void)engine::ReapProcess(link->Pid, CHostEndMs);
        link->Channel->Stop();
      })) {
    link->Channel->Close();
    (void)engine::ReapProcess(link->Pid, CHostEndMs);
    link->Channel->Stop();
  }
}

bool SendBrowserEventToRenderHost(int aHost, const QByteArray& aPayload) {
  const auto link = LinkOf(aHost);
  return link && link->Channel->Send(static_cast<std::uint8_t>(TWireKind::BrowserEvent), aPayload);
}

int RenderHostPid(int aHost) {
  const auto link = LinkOf(aHost);
  return link ? static_cast<int>(link->Pid) : 0;
}

void CloseRenderHosts(int aWaitMs) {
  std::map<int, std::shared_ptr<TRenderHostLink>> closing;
  {
    const std::lock_guard lock(GLinksLock);
    closing.swap(GLinks);
  }
  // A host whose channel closes ends by itself: close all, then wait for each.
  for (const auto& [id, link] : closing) link->Channel->Close();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(aWaitMs);
  for (const auto& [id, link] : closing) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    (void)engine::ReapProcess(link->Pid, static_cast<int>(std::max<std::int64_t>(0, left.count())));
  }
  for (const auto& [id, link] : closing) link->Channel->Stop();
  engine::ReapEndedProcesses();
}

}  // namespace cef
