// The preferences beyond a page's scripts on real pages: hyperlink pings as the
// context's setting says, network prediction's DNS prefetching as the engine's own
// log shows it, and the WebRTC IP handling policy an engine of its own starts with
// (through the runtime's switch allow-list) as the ICE candidates a page gathers and
// the STUN requests a loopback listener hears show it; and a canvas a page may read
// back only when the engine did not start refusing it.
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "QtBackendFixture.h"
#include "platform/runtimes/engine/uContextBackend.h"
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/qtwebengine/uQtEngineSwitches.h"
#include "platform/runtimes/qtwebengine/uQtStartUpPreferences.h"
#include "support/EngineTestPages.h"
#include "support/TestChild.h"
#include "support/TimeBudget.h"
#include "support/windows/TestWindowResolver.h"

namespace {

constexpr int CGlobal = 1, CPrivate = 2;

// An engine of its own: the runtime's switches among aArgs (through the allow-list,
// as the program's runtime hands them over) and the test's engine flags from the
// environment; each "name=json" argument a preference of its global context. Shows
// the first other argument and prints the page's title once it begins with "done".
const TRegisterTestChild GPageChild("qtengine-preference-page", [](const QStringList& aArgs) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QString url;
  QStringList switches;
  QList<std::pair<QString, QJsonValue>> preferences;
  for (const QString& arg : aArgs) {
    if (arg.startsWith(QLatin1String("--"))) {
      switches << arg;
    } else if (const qsizetype equals = arg.indexOf(u'='); equals > 0 && url.size() > 0) {
      const QJsonDocument value = QJsonDocument::fromJson("[" + arg.mid(equals + 1).toUtf8() + "]");
      preferences.append({arg.left(equals), value.array().first()});
    } else {
      url = arg;
    }
  }
  const qtengine::TEngineSwitches engineSwitches = qtengine::EngineSwitches(qtengine::SwitchesOf(switches));
  if (!engineSwitches.Dropped.isEmpty()) return 5;
  qtengine::OfferSwitches(QStringLiteral("chromium"), engineSwitches);
  qtengine::NoteRuntimeStart(QStringLiteral("chromium"));
  // Names of the tests' own are never looked up past this machine.
  int argc = 3;
  char name[] = "qtengine-preference-page";
  char engineArguments[] = "--webEngineArgs";
  char hostRules[] = "--host-resolver-rules=MAP *.quill.test ~NOTFOUND";
  char* argv[] = {name, engineArguments, hostRules, nullptr};
  QApplication application(argc, argv);
  QString title;
  {
    TRecordingRuntime runtime;
    engine::TWindowResolverSlot resolver;
    resolver.Install(&TestWindowResolver());
    auto backend = std::make_shared<qtengine::TQtWebEngineBackend>(runtime, runtime, resolver);
    backend->Contexts()->ContextMade({CGlobal, 1, true, {}, {}, {}});
    for (const auto& [preference, value] : preferences) {
      QString error;
      if (!backend->Contexts()->ApplyPreference(CGlobal, preference, value, error)) {
        printf("refused %s\n", qPrintable(error));
        return 4;
      }
    }
    const int id = backend->CreateBrowserIn(url, 0);
    backend->BrowserStarted(id);
    if (!ServeUntil([&] { return backend->Browsers().Find(id)->Title.startsWith(QLatin1String("done")); })) return 3;
    title = backend->Browsers().Find(id)->Title;
    backend->BrowserClosed(id);
    backend.reset();
    (void)ServeUntil([] { return false; }, 200);
  }
  printf("%s\n", qPrintable(title));
  fflush(stdout);
  return 0;
});

// What the child printed, or why it printed nothing.
QString ChildTitle(const QStringList& aArgs, const QStringList& aEngineFlags) {
  TChildProcess child;
  QStringList arguments{QStringLiteral("--quill-child"), QStringLiteral("qtengine-preference-page")};
  arguments += aArgs;
  TChildOptions options;
  options.Environment = {QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS=") + aEngineFlags.join(u' ')};
  if (!child.Start(TestProgramPath(), arguments, options)) return QStringLiteral("not started");
  QByteArray output, errors;
  (void)child.ReadToEnd(output, errors, 60000);
  const int code = child.Wait(10000);
  if (code != 0) return QStringLiteral("ended with %1: %2").arg(code).arg(QString::fromUtf8(output));
  return QString::fromUtf8(output).trimmed();
}

// A UDP listener on loopback standing for a STUN server: it only counts what comes.
class TUdpListener {
 public:
  TUdpListener() : FSocket(socket(AF_INET, SOCK_DGRAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (FSocket >= 0 && bind(FSocket, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &size) == 0)
      FPort = ntohs(address.sin_port);
  }
  ~TUdpListener() {
    if (FSocket >= 0) close(FSocket);
  }
  TUdpListener(const TUdpListener&) = delete;
  TUdpListener& operator=(const TUdpListener&) = delete;
  [[nodiscard]] int Port() const { return FPort; }
  // The datagrams that came since the last call.
  [[nodiscard]] int Received() const {
    int count = 0;
    char buffer[2048];
    while (recv(FSocket, buffer, sizeof(buffer), MSG_DONTWAIT) >= 0) ++count;
    return count;
  }

 private:
  int FSocket = -1;
  int FPort = 0;
};

TEST(QtStartUpPreferences, ThePreferencesTheEngineTookAsItStartedAreReadFromItsSwitches) {
  using qtengine::StartUpPreference;
  const struct {
    const char* What;
    QStringList Flags;
    const char* Policy;
    bool Quic, MultipleRoutes, NonproxiedUdp;
  } kCases[] = {
      {"none: the engine's own", {"--lang=en-US"}, "default", false, true, true},
      {"QUIC on", {"--enable-quic"}, "default", true, true, true},
      {"off wins over on", {"--disable-quic", "--enable-quic"}, "default", false, true, true},
      {"one route", {"--force-webrtc-ip-handling-policy=default_public_and_private_interfaces"},
       "default_public_and_private_interfaces", false, false, true},
      {"the public interface", {"--force-webrtc-ip-handling-policy=default_public_interface_only"},
       "default_public_interface_only", false, false, true},
      {"no UDP but through a proxy", {"--force-webrtc-ip-handling-policy=disable_non_proxied_udp"},
       "disable_non_proxied_udp", false, false, false},
      {"the last of a name holds",
       {"--force-webrtc-ip-handling-policy=disable_non_proxied_udp", "--force-webrtc-ip-handling-policy=default"},
       "default", false, true, true},
      {"a policy the engine does not know is its default", {"--force-webrtc-ip-handling-policy=everything"},
       "default", false, true, true},
      {"a switch that only begins alike", {"--force-webrtc-ip-handling-policy-x=disable_non_proxied_udp"},
       "default", false, true, true},
  };
  for (const auto& Case : kCases) {
    SCOPED_TRACE(Case.What);
    EXPECT_EQ(StartUpPreference("webrtc.ip_handling_policy", Case.Flags), QJsonValue(Case.Policy));
    EXPECT_EQ(StartUpPreference("net.quic_allowed", Case.Flags), QJsonValue(Case.Quic));
    EXPECT_EQ(StartUpPreference("webrtc.multiple_routes_enabled", Case.Flags), QJsonValue(Case.MultipleRoutes));
    EXPECT_EQ(StartUpPreference("webrtc.nonproxied_udp_enabled", Case.Flags), QJsonValue(Case.NonproxiedUdp));
  }
  EXPECT_FALSE(qtengine::TakenAtStartUp("webkit.webprefs.javascript_enabled"));
  EXPECT_TRUE(StartUpPreference("webkit.webprefs.javascript_enabled", {}).isUndefined());
}

class QtEnginePreferencesTest : public QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    FFolder = std::make_unique<QTemporaryDir>();
    FServer = std::make_unique<TNginxServer>(FFolder->path());
    FServer->EnableAccessLog();
    ASSERT_TRUE(FServer->Start()) << FServer->Error().toStdString();
    ASSERT_TRUE(WriteEngineTestPages(FServer->DocumentRoot(), {"one", "two"}));
    for (const char* page : {"one", "two"})
      WritePage(QStringLiteral("/ping-%1.html").arg(page),
                QByteArray("<!DOCTYPE html><title>link</title><a id=link href=\"/") + page + ".html\" ping=\"/ping-" +
                    page + "\">go</a><script>document.getElementById('link').click();</script>");
    WritePage("/prefetch.html",
              "<!DOCTYPE html><title>prefetching</title><link rel=dns-prefetch href=\"//prefetch-probe.quill.test\">"
              "<script>setTimeout(() => document.title = 'done', Number(location.search.substring(1)));</script>");
    // The candidates gathered for a data channel, with a STUN server on loopback,
    // once gathering is complete or after the time asked.
    WritePage("/webrtc.html", R"(<!DOCTYPE html><title>gathering</title><script>
      const query = new URLSearchParams(location.search);
      const stun = query.get('stun');
      const connection = new RTCPeerConnection({iceServers: [{urls: 'stun:127.0.0.1:' + stun}]});
      const found = [];
      const done = () => document.title = 'done ' + JSON.stringify(found);
      connection.onicecandidate = e => { if (e.candidate) found.push(e.candidate.candidate); };
      connection.onicegatheringstatechange = () => { if (connection.iceGatheringState === 'complete') done(); };
      connection.createDataChannel('probe');
      connection.createOffer().then(offer => connection.setLocalDescription(offer));
      setTimeout(done, Number(query.get('wait')));
    </script>)");
    // Whether a page may read back a canvas it drew on.
    WritePage("/canvas.html", R"(<!DOCTYPE html><title>canvas</title><script>
      const canvas = document.createElement('canvas');
      const drawing = canvas.getContext('2d');
      drawing.fillRect(0, 0, 1, 1);
      const read = what => { try { what(); return 'read'; } catch (e) { return e.name; } };
      document.title = 'done ' + read(() => drawing.getImageData(0, 0, 1, 1)) + ' ' + read(() => canvas.toDataURL());
    </script>)");
  }

  void SetUp() override {
    QtBackendTest::SetUp();
    Contexts().ContextMade({CGlobal, 1, true, {}, {}, {}});
    Contexts().ContextMade({CPrivate, 2, false, {}, {}, {}});
  }

  [[nodiscard]] engine::IContextBackend& Contexts() { return *FBackend->Contexts(); }
};

TEST_F(QtEnginePreferencesTest, AHyperlinkPingGoesOnlyFromAContextThatAllowsIt) {
  QString error;
  ASSERT_TRUE(Contexts().CanApplyPreference("enable_a_ping"));
  // Allowed in both, then no longer in one.
  for (const int context : {CPrivate, CGlobal})
    ASSERT_TRUE(Contexts().ApplyPreference(context, "enable_a_ping", true, error)) << error.toStdString();
  ASSERT_TRUE(Contexts().ApplyPreference(CGlobal, "enable_a_ping", false, error)) << error.toStdString();
  const int allowed = Open(CPrivate, Url("/ping-one.html"));
  const int refused = Open(CGlobal, Url("/ping-two.html"));
  ASSERT_TRUE(ServeUntil([&] {
    return FBackend->Browsers().Find(allowed)->Title == "one" && FBackend->Browsers().Find(refused)->Title == "two";
  }));
  const auto logged = [](const char* aRequest) {
    return [aRequest](const QStringList& aLines) { return !aLines.filter(QLatin1String(aRequest)).isEmpty(); };
  };
  EXPECT_TRUE(FServer->AwaitAccessLog(logged("POST /ping-one "))) << FServer->AccessLogLines().join('\n').toStdString();
  // The second page's link was followed: its ping would have come with it.
  ASSERT_TRUE(FServer->AwaitAccessLog(logged("GET /two.html")));
  EXPECT_FALSE(logged("POST /ping-two")(FServer->AccessLogLines())) << FServer->AccessLogLines().join('\n').toStdString();
}

// The engine logs every host it resolves; the page's prefetch is looked up only when
// prediction is on (and never past this machine: the child maps the tests' names to
// nothing).
TEST_F(QtEnginePreferencesTest, NetworkPredictionPrefetchesTheNamesOfAPageUnlessItIsNever) {
  const struct {
    int Option;
    bool Prefetched;
  } kCases[] = {{1, true}, {2, false}, {0, true}};
  for (const auto& Case : kCases) {
    SCOPED_TRACE(Case.Option);
    QTemporaryDir folder;
    const QString log = folder.filePath("net-log.json");
    EXPECT_EQ(ChildTitle({Url(QStringLiteral("/prefetch.html?%1").arg(1000 * kSanitizerTimeFactor)),
                          QStringLiteral("net.network_prediction_options=%1").arg(Case.Option)},
                         {QStringLiteral("--log-net-log=") + log}),
              "done");
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the engine wrote no log";
    EXPECT_EQ(file.readAll().contains("prefetch-probe.quill.test"), Case.Prefetched);
  }
}

// The candidates a page gathered, as the child printed them after "done ".
QStringList Candidates(const QString& aTitle) {
  QStringList candidates;
  for (const QJsonValue& each : QJsonDocument::fromJson(aTitle.mid(5).toUtf8()).array())
    candidates << each.toString();
  return candidates;
}

// Loopback counts as a network of its own here (a machine with nothing else would
// gather nothing under any policy), and host addresses are not hidden behind
// multicast names (which would announce them past loopback).
TEST_F(QtEnginePreferencesTest, TheWebRTCPolicyTheEngineStartsWithKeepsThePagesAddressesAndUdpToItself) {
  const QStringList engineFlags{QStringLiteral("--allow-loopback-in-peer-connection"),
                                QStringLiteral("--disable-features=WebRtcHideLocalIpsWithMdns")};
  QStringList ownAddresses;
  for (const QHostAddress& address : QNetworkInterface::allAddresses())
    if (!address.isLoopback()) ownAddresses << address.toString().section(u'%', 0, 0);
  const struct {
    const char* Policy;  // empty: the engine's own
    bool Udp;            // the STUN listener hears the page
    bool Protects;       // no host candidate, none with an address of this machine
  } kCases[] = {
      // Without a policy the page reaches the listener: the rows below mean something.
      {"", true, false},
      {"default_public_interface_only", true, true},
      {"disable_non_proxied_udp", false, true},
  };
  for (const auto& Case : kCases) {
    SCOPED_TRACE(Case.Policy);
    TUdpListener stun;
    ASSERT_GT(stun.Port(), 0);
    // Long enough for the first STUN request on a loaded machine; a policy that sends
    // none completes its gathering at once.
    QStringList args{
        Url(QStringLiteral("/webrtc.html?stun=%1&wait=%2").arg(stun.Port()).arg(2000 * kSanitizerTimeFactor))};
    if (*Case.Policy != '\0') args << QStringLiteral("--force-webrtc-ip-handling-policy=") + Case.Policy;
    const QString title = ChildTitle(args, engineFlags);
    ASSERT_TRUE(title.startsWith("done ")) << title.toStdString();
    const QStringList candidates = Candidates(title);
    EXPECT_EQ(stun.Received() > 0, Case.Udp) << title.toStdString();
    if (Case.Protects) {
      EXPECT_TRUE(candidates.filter(" typ host ").isEmpty()) << title.toStdString();
      for (const QString& address : ownAddresses)
        EXPECT_TRUE(candidates.filter(QStringLiteral(" %1 ").arg(address)).isEmpty()) << title.toStdString();
    }
    if (!Case.Udp) {
      EXPECT_TRUE(candidates.isEmpty()) << title.toStdString();
    }
  }
}

// Reading a canvas back is what a fingerprinting script does; an engine started to
// refuse it refuses both ways a page has.
TEST_F(QtEnginePreferencesTest, APageReadsItsCanvasBackUnlessTheEngineStartsRefusingIt) {
  const struct {
    const char* Switch;
    const char* Title;
  } kCases[] = {
      {"--lang=en-US", "done read read"},
      {"--disable-reading-from-canvas", "done SecurityError SecurityError"},
  };
  for (const auto& Case : kCases) {
    SCOPED_TRACE(Case.Switch);
    EXPECT_EQ(ChildTitle({Url("/canvas.html"), Case.Switch}, {}), Case.Title);
  }
}

}  // namespace
