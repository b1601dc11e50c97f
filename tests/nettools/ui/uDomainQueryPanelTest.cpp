// The Whois and DNS tabs' panels over a running service object, against real
// servers on loopback: a registry and a registrar WHOIS server (one referral) and
// dnsmasq with A, MX and TXT records, asked through the service object's fetch. The
// answers reach the document panel; a refused connection, an empty answer, a server
// that never answers and a stopped query show their error pages.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "DialogTestSupport.h"
#include "FetchManagerHarness.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/panel/uHTMLDocPanel.h"
#include "nettools/ui/uDNSPanel.h"
#include "nettools/ui/uWhoIsPanel.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Menus.h"
#include "html/document/uDocument.h"
#include "resources/elements/uTextResourceElement.h"
#include "support/manager/ManagerFixture.h"
#include "support/CommandServer.h"
#include "support/LoopbackServer.h"
#include "support/NameTimeServers.h"
#include "support/TestSystemFolders.h"
#include "support/WhoisServers.h"

namespace {

constexpr int kPatienceMs = 20000;

// A socket of 127.0.0.1 that takes connections (or datagrams) and never answers.
class TSilentSocket {
 public:
  // Any failing step returns early and leaves the port at 0, which is how a test can tell that the
  // socket is unusable.
  explicit TSilentSocket(int aType) : FSocket(::socket(AF_INET, aType, 0)) {
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t Size = sizeof(Address);
    // The port in Address is still 0, so the system picks a free one, which getsockname reads back
    // below.
    if (FSocket < 0 || ::bind(FSocket, reinterpret_cast<sockaddr*>(&Address), Size) != 0) return;
    // Listening is enough for a client to connect: the system completes the handshake into the
    // backlog although nothing here calls accept. A datagram socket needs no listen, its queries
    // just stay in the receive queue.
    if (aType == SOCK_STREAM && ::listen(FSocket, 4) != 0) return;
    if (::getsockname(FSocket, reinterpret_cast<sockaddr*>(&Address), &Size) == 0) FPort = ntohs(Address.sin_port);
  }
  ~TSilentSocket() {
    if (FSocket >= 0) ::close(FSocket);
  }
  // A copy would close the same descriptor a second time.
  TSilentSocket(const TSilentSocket&) = delete;
  TSilentSocket& operator=(const TSilentSocket&) = delete;
  int Port() const { return FPort; }

 private:
  int FSocket;
  int FPort = 0;
};

class DomainQueryPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    // The lookup lists are global to the process, so only the first test that needs them creates
    // them.
    if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    // The fetch children ask the service object itself, whose time-out the tests set.
    TDownloadManager& Manager = FHarness.Start(false, false, true);
    ASSERT_EQ(FHarness.Fixture().Status(), 0);
    // The main form gets the running service object before any panel is made.
    Main.Form->Manager = &Manager;
    Host = std::unique_ptr<TCustomForm>(TComponent::Create<TCustomForm>());
    Host->SetBounds(0, 0, 800, 600);
  }
  void TearDown() override {
    // The host owns the panels, and they hold a pointer to the service object, so they go before
    // it is stopped.
    Host.reset();
    FHarness.Stop();
  }

  template <class TPanel>
  TPanel* MakePanel() {
    // The host owns the panel, so tests use the plain pointer and never delete it.
    auto* Panel = TComponent::CreateOwned<TPanel>(*Host);
    Panel->SetParent(Host.get());
    Panel->SetAlign(alClient);
    // The service object is set before AfterCreation and before the panel is shown.
    Panel->SetDownloadManager(&FHarness.Manager());
    Panel->AfterCreation();
    Host->Show();
    return Panel;
  }

  // The network time-out of the fetches from now on, in milliseconds.
  void SetTimeOut(int aMs) { FHarness.Fixture().SetReadTimeOut(aMs); }
  // Runs the query of the panel's domain and waits until its page is on screen.
  bool Query(TDomainQueryPanel& aPanel, const QString& aDomain) {
    aPanel.SetDomain(aDomain);
    aPanel.QueryDomain();
    // First the panel itself must have finished: no query running and a page text made.
    if (!RunQtUntil([&] { return !aPanel.Querying() && !aPanel.PageText().isEmpty(); }, kPatienceMs)) return false;
    // The document panel loads that text on its own thread, so it can lag behind. The domain in
    // the text marks the new page, which is why queries on one panel use different domains: with
    // the same one the previous page would pass as the answer.
    return RunQtUntil([&] { return ShownText(aPanel).contains(aDomain); }, kPatienceMs);
  }
  // The page the document panel shows: the fetched answer's, or the panel's own.
  static QString ShownText(TDomainQueryPanel& aPanel) {
    THTMLDocPanel* Doc = aPanel.DocPanel();
    // A panel without a document yet gives an empty text, so callers can poll from the start.
    const TDocument* Shown = Doc != nullptr ? Doc->Document() : nullptr;
    // Until it is idle the engine thread still loads the text.
    if (Shown == nullptr || Shown->DocStatus() != 0) return {};
    // A page can be held as the document's own source; when that is empty, the data is looked up
    // through the parent page's ID.
    if (!Shown->HTMLSource().isEmpty()) return Shown->HTMLSource();
    QString Data, CharSet;
    qint32 DataType = 0;
    // Data that cannot be had reads as an empty text too, and the waiting caller tries again.
    if (!Doc->GetDocumentData(0, Doc->GetParentPageID(), Data, CharSet, DataType)) return {};
    return Data;
  }

  // Members are destroyed in reverse order, so the folders outlast the harness and the form that
  // are declared after them.
  QTemporaryDir Folder;
  TTempSystemFolders SystemFolders;
  TFetchManagerHarness FHarness;
  TMainFormScope Main;
  TInstalledDialogService Service;
  std::unique_ptr<TCustomForm> Host;
};

// The documentation's picture of a tab, written when QUILL_WRITE_PICTURES is set.
void WritePicture(TWinControl& aPanel, const char* aName) {
  if (!qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) return;
  // Lets pending layout and painting happen before the widget is grabbed.
  Pump(300);
  ASSERT_TRUE(aPanel.Widget()->grab().toImage().save(QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/") +
                                                     QLatin1String(aName)));
}

TEST_F(DomainQueryPanelTest, AWhoisQueryShowsTheRegistryAndTheReferredRegistrar) {
  TWhoisServers Servers(Folder.path());
  ASSERT_TRUE(Servers.Start()) << Servers.Error().toStdString();
  TWhoIsPanel* Panel = MakePanel<TWhoIsPanel>();
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("New whois tab"));
  // Only the registry's port is given to the panel; the registrar can be reached only through the
  // referral in the registry's answer.
  Panel->SetServer(QStringLiteral("127.0.0.1"), Servers.RegistryPort());
  ASSERT_TRUE(Query(*Panel, QStringLiteral("example.test")));
  const QString Page = ShownText(*Panel);
  // The central object fetched it: the document's own address is the query's.
  EXPECT_EQ(Panel->DocPanel()->Document()->URI(),
            QStringLiteral("whois://127.0.0.1:%1/example.test").arg(Servers.RegistryPort()));
  // The line break in front matters: "registrar query=example.test" contains the same words, but
  // not at the start of a line, so this finds the registry's answer alone.
  EXPECT_TRUE(Page.contains(QStringLiteral("\nquery=example.test"))) << Page.toStdString();
  EXPECT_TRUE(Page.contains(QStringLiteral("registrar query=example.test"))) << Page.toStdString();
  // The registrar's answer follows the registry's behind the separator line.
  const QString Separator = QString(64, QLatin1Char('*'));
  // indexOf gives -1 for a missing text. Without a separator this comparison fails, since the
  // query's position is never below -1, so the next one cannot pass by accident.
  EXPECT_LT(Page.indexOf(QStringLiteral("query=example.test")), Page.indexOf(Separator));
  EXPECT_LT(Page.indexOf(Separator), Page.indexOf(QStringLiteral("registrar query")));
  EXPECT_TRUE(Page.contains(QStringLiteral("<pre>")));
  // Addresses in the plain answer become links, a web address with itself as target and a mail
  // address with mailto: in front.
  EXPECT_TRUE(Page.contains(QStringLiteral("<a href=\"http://registrar.test/\">http://registrar.test/</a>")));
  EXPECT_TRUE(Page.contains(QStringLiteral("<a href=\"mailto:owner@registrar.test\">")));
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("example.test"));
  EXPECT_EQ(Panel->Status(), kPanelStatusIdle);
  // The buttons are back in their resting state: a new query can be asked and there is nothing to
  // stop.
  EXPECT_TRUE(Panel->QueryBtn()->Enabled());
  EXPECT_FALSE(Panel->StopBtn()->Enabled());
  // The box keeps the domain; Enter in the box asks again.
  EXPECT_EQ(Panel->Domain(), QStringLiteral("example.test"));
  WritePicture(*Panel, "whois-tab.png");
}

TEST_F(DomainQueryPanelTest, AFailedWhoisQueryShowsItsErrorNotAnEmptyPage) {
  // One panel goes through all the failures in turn, so each block also shows that the failure
  // before it left the panel usable.
  TWhoIsPanel* Panel = MakePanel<TWhoIsPanel>();
  const QString ErrorTitle = QStringLiteral("There was an error retrieving the domain's whois information.");
  {
    SCOPED_TRACE("refused");
    // Nobody listens on a port that was only picked, so the connection is refused at once.
    Panel->SetServer(QStringLiteral("127.0.0.1"), PickFreePort());
    ASSERT_TRUE(Query(*Panel, QStringLiteral("refused.test")));
    EXPECT_TRUE(ShownText(*Panel).contains(ErrorTitle)) << ShownText(*Panel).toStdString();
    EXPECT_TRUE(ShownText(*Panel).contains(QStringLiteral("Connection refused"))) << ShownText(*Panel).toStdString();
  }
  {
    SCOPED_TRACE("empty");
    TCommandServer Empty(Folder.path());
    // For each connection socat forks a child that runs /bin/true, which ends without writing. The
    // client is connected and then sees the end of the stream with no byte received.
    ASSERT_TRUE(Empty.Start(QStringLiteral("empty"), QStringLiteral("/usr/bin/socat"),
                            {QStringLiteral("TCP-LISTEN:%PORT%,bind=127.0.0.1,reuseaddr,fork"),
                             QStringLiteral("EXEC:/bin/true")}))
        << Empty.Error().toStdString();
    Panel->SetServer(QStringLiteral("127.0.0.1"), Empty.Port());
    ASSERT_TRUE(Query(*Panel, QStringLiteral("empty.test")));
    EXPECT_TRUE(ShownText(*Panel).contains(ErrorTitle)) << ShownText(*Panel).toStdString();
    EXPECT_TRUE(ShownText(*Panel).contains(QStringLiteral("no answer"))) << ShownText(*Panel).toStdString();
  }
  {
    SCOPED_TRACE("time-out");
    const TSilentSocket Silent(SOCK_STREAM);
    ASSERT_NE(Silent.Port(), 0);
    Panel->SetServer(QStringLiteral("127.0.0.1"), Silent.Port());
    // Half a second, far below the patience of Query, so the error page comes from the time-out
    // and not from the test giving up. The setting stays until the next SetTimeOut.
    SetTimeOut(500);
    ASSERT_TRUE(Query(*Panel, QStringLiteral("silent.test")));
    EXPECT_TRUE(ShownText(*Panel).contains(ErrorTitle)) << ShownText(*Panel).toStdString();
  }
  {
    SCOPED_TRACE("stopped");
    const TSilentSocket Silent(SOCK_STREAM);
    Panel->SetServer(QStringLiteral("127.0.0.1"), Silent.Port());
    // A minute is longer than the 5 seconds waited below, so the page can only come from the stop
    // button.
    SetTimeOut(60000);
    // Query is not used here, as it would wait for the page before the button could be pressed.
    Panel->SetDomain(QStringLiteral("stopped.test"));
    Panel->QueryDomain();
    ASSERT_TRUE(Panel->Querying());
    EXPECT_EQ(Panel->Status(), kPanelStatusBusy);
    EXPECT_TRUE(Panel->StopBtn()->Enabled());
    Panel->StopBtn()->Click();
    // The wait is for the domain and not for the message, so a wrong page fails with its text
    // printed below.
    ASSERT_TRUE(RunQtUntil([&] { return ShownText(*Panel).contains(QStringLiteral("stopped.test")); }, 5000));
    EXPECT_TRUE(ShownText(*Panel).contains(QStringLiteral("the query was stopped"))) << ShownText(*Panel).toStdString();
  }
  // An empty box asks nothing.
  Panel->SetDomain(QStringLiteral("  "));
  // Blanks alone count as an empty box, so no query starts.
  Panel->QueryDomain();
  EXPECT_FALSE(Panel->Querying());
}

TEST_F(DomainQueryPanelTest, ADNSQueryShowsTheRecordsOfDnsmasq) {
  // The server is declared before the panel's query and lives to the end of the test, so it can
  // answer each record kind asked.
  TDnsmasqServer Server(Folder.path());
  // The zone is dnsmasq's own: the record kinds it has no data for are answered empty.
  Server.AddOption(QStringLiteral("--local=/example.test/"));
  Server.AddOption(QStringLiteral("--host-record=www.example.test,192.0.2.44"));
  // The mail host is named only in the MX record and the text only in the TXT record, so finding
  // all three values on the page proves that three kinds were asked and shown.
  Server.AddOption(QStringLiteral("--mx-host=www.example.test,mail.example.test,10"));
  Server.AddOption(QStringLiteral("--txt-record=www.example.test,v=quill-panel"));
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  TDNSPanel* Panel = MakePanel<TDNSPanel>();
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("New Name resolver tab"));
  Panel->SetServer(QStringLiteral("127.0.0.1"));
  // The port is set apart from the address here, while the Whois panel takes both in one call.
  Panel->SetServerPort(Server.Port());
  SetTimeOut(2000);
  ASSERT_TRUE(Query(*Panel, QStringLiteral("www.example.test")));
  const QString Page = ShownText(*Panel);
  EXPECT_TRUE(Page.contains(QStringLiteral("192.0.2.44"))) << Page.toStdString();
  EXPECT_TRUE(Page.contains(QStringLiteral("mail.example.test"))) << Page.toStdString();
  EXPECT_TRUE(Page.contains(QStringLiteral("v=quill-panel"))) << Page.toStdString();
  EXPECT_TRUE(Page.contains(QStringLiteral("<table"))) << Page.toStdString();
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("www.example.test"));
  WritePicture(*Panel, "dns-tab.png");
}

TEST_F(DomainQueryPanelTest, AFailedDNSQueryShowsItsError) {
  TDNSPanel* Panel = MakePanel<TDNSPanel>();
  const QString ErrorTitle = QStringLiteral("There was an error retrieving the domain's dns information.");
  Panel->SetServer(QStringLiteral("127.0.0.1"));
  // Holds for both blocks. A closed UDP port may be reported or may simply stay silent, so the
  // first block checks the title alone and not the reason.
  SetTimeOut(500);
  {
    SCOPED_TRACE("refused");
    Panel->SetServerPort(PickFreePort());
    ASSERT_TRUE(Query(*Panel, QStringLiteral("refused.test")));
    EXPECT_TRUE(ShownText(*Panel).contains(ErrorTitle)) << ShownText(*Panel).toStdString();
  }
  {
    SCOPED_TRACE("time-out");
    // Bound but never read: the query is delivered and no answer comes, which leaves the time-out
    // as the only end.
    const TSilentSocket Silent(SOCK_DGRAM);
    ASSERT_NE(Silent.Port(), 0);
    Panel->SetServerPort(Silent.Port());
    ASSERT_TRUE(Query(*Panel, QStringLiteral("silent.test")));
    EXPECT_TRUE(ShownText(*Panel).contains(ErrorTitle)) << ShownText(*Panel).toStdString();
  }
}

// The Tools menu's Ping hands the domain in the box to the service object's ping
// thread, whose notification names it.
TEST(DomainQueryPing, TheMenusPingReachesThePingThread) {
  if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  TTempSystemFolders SystemFolders;
  TFetchManagerHarness Harness;
  // Adds the ping thread, which the fixture class above does not ask for; this test therefore
  // starts a harness of its own.
  TDownloadManager& Manager = Harness.Start(
      false, false, false, [](TManagerFixture& aManager) { aManager.SetThreadFactory(TManagedThread::Ping, {}); });
  TMainFormScope Main;
  Main.Form->Manager = &Manager;
  TInstalledDialogService Service;
  const std::unique_ptr<TCustomForm> Host(TComponent::Create<TCustomForm>());
  auto* Panel = TComponent::CreateOwned<TDNSPanel>(*Host);
  Panel->SetParent(Host.get());
  Panel->SetDownloadManager(&Manager);
  Panel->AfterCreation();
  // PingDomain reports false with no domain, so the notification awaited below can only belong to
  // the click.
  EXPECT_FALSE(Panel->PingDomain()) << "an empty box pings nothing";
  Panel->SetDomain(QStringLiteral("127.0.0.1"));
  ASSERT_NE(Panel->ToolMenu(), nullptr);
  ASSERT_EQ(Panel->ToolMenu()->Items().Count(), 1);
  EXPECT_EQ(Panel->ToolMenu()->Items().Items(0)->Caption(), QStringLiteral("Ping"));
  // Goes through the menu item and not through PingDomain, so the item's handler is tested along
  // with it.
  Panel->ToolMenu()->Items().Items(0)->Click();
  TMainModuleDouble& MainModule = Harness.MainModule();
  // The answer comes from another thread, so messages are processed until a notification is there,
  // for 10 seconds at the most.
  ASSERT_TRUE(win::RunUntil([&] { return !MainModule.Notifications.empty(); }, 10000));
  const QString Shown = MainModule.Notifications[0];
  // The bar ends the name, so a longer address that merely begins the same would not match.
  EXPECT_TRUE(Shown.startsWith(QStringLiteral("127.0.0.1|"))) << Shown.toStdString();
}

TEST(DomainQueryHelpers, TheSystemResolverAndTheRegistryServer) {
  EXPECT_EQ(
      ResolvConfNameServer("# comment\nsearch lan\nnameserver fe80::1\nnameserver  10.0.0.2 \nnameserver 9.9.9.9\n"),
      QStringLiteral("10.0.0.2"));
  // A file without a usable nameserver line gives an empty string, not a default.
  EXPECT_TRUE(ResolvConfNameServer("options ndots:1\n").isEmpty());
  // The last label in small letters is put before whois-servers.net, so example.COM leads to com;
  // an IPv4 address has no such label and goes to an address registry.
  EXPECT_EQ(WhoisServerFor(QStringLiteral("example.COM")), QStringLiteral("com.whois-servers.net"));
  EXPECT_EQ(WhoisServerFor(QStringLiteral("192.0.2.1")), QStringLiteral("whois.arin.net"));
  // A page of an answer keeps markup out of the text.
  const QString Page = TextPageLinked(QStringLiteral("Remark: <script>alert(1)</script> & more\r\n"));
  EXPECT_TRUE(Page.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt; &amp; more"))) << Page.toStdString();
  EXPECT_FALSE(Page.contains(QStringLiteral("<script>")));
}

}  // namespace
