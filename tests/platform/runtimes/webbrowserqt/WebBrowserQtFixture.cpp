/*
 * Opens the control's library once per process, serves test pages to it from nginx and gives each
 * test live controls to drive. The suite set-up builds the server, a certificate store and the
 * pages. Each test then gets its own message loops and host window, and controls made in it note
 * their events in a sink. The waiting helpers run the loops and poll those events or the page
 * itself, since loads and script answers arrive asynchronously. The order matters: the store must
 * be in place before the engine starts, and controls must close before their window and loops go.
 */
#include "WebBrowserQtFixture.h"

#include "platform/runtimes/com/uComStream.h"
#include "platform/vcl/VclTestSupport.h"
#include "support/EngineTestPages.h"
#include "support/EngineViewClick.h"
#include "support/ExternalTool.h"
#include "support/EngineSuiteSite.h"
#include "support/windows/RuntimeTestHost.h"

#include <QDir>
#include <QFile>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace webbrowserqt {

using webbrowsertest::Bind;

// The lambda runs at the first call only, so a failed load is remembered too and every later call
// returns the same error. The text is what SetUp checks before a test touches any of the pointers.
const TQtLibrary& QtLibrary() {
  static const TQtLibrary library = [] {
    TQtLibrary bound;
    // Kept open to the end, as the library's state lives as long as the process.
    void* handle = dlopen(QUILL_WEBBROWSER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    // All the function pointers are still null on this path; only the error text tells the caller
    // so.
    if (handle == nullptr) {
      bound.error = QString::fromLocal8Bit(dlerror());
      return bound;
    }
    Bind(handle, kDllGetClassObjectName, bound.getClassObject, bound.error);
    Bind(handle, kQuillWebBrowserSetMessageLoopsName, bound.setMessageLoops, bound.error);
    Bind(handle, kQuillWebBrowserSetWindowResolverName, bound.setWindowResolver, bound.error);
    Bind(handle, kQuillWebBrowserSetStorageFolderName, bound.setStorageFolder, bound.error);
    Bind(handle, kUrlMkSetSessionOptionName, bound.setSessionOption, bound.error);
    Bind(handle, kCoInternetSetFeatureEnabledName, bound.setFeatureEnabled, bound.error);
    Bind(handle, kQuillWebBrowserPagesDrawScrollBarsName, bound.pagesDrawScrollBars, bound.error);
    return bound;
  }();
  return library;
}

// Copies the matching events in the order they were seen. With no match the list is empty, and
// value(0) on it gives a default event rather than failing, while last() needs at least one.
QList<TSeenEvent> TQtControl::Of(const QString& aEvent) const {
  QList<TSeenEvent> found;
  for (const TSeenEvent& event : sink->seen)
    if (event.Name == aEvent) found.append(event);
  return found;
}

QStringList TQtControl::Names() const { return webbrowsertest::EventNames(*sink); }

QString TQtControl::Property(DISPID aDispId) const { return webbrowsertest::PropertyOf(*control, aDispId); }

// Reads the document late-bound, through Invoke. A failed call and a variant that holds no object
// both come back as an empty pointer, so callers need a single test.
com::TComPtr<IHTMLDocument> DocumentOf(IWebBrowser2& aControl) {
  TVariant document;
  if (com::Failed(aControl.Invoke(DISPID_DOCUMENT, DISPATCH_PROPERTYGET, nullptr, 0, &document)) ||
      document.AsDispatch() == nullptr)
    return {};
  return com::TComPtr<IDispatch>::Retain(document.AsDispatch()).As<IHTMLDocument>();
}

// A control with no document yet gives empty bytes quietly. A document that cannot be saved to a
// stream gives empty bytes as well, but also fails the test.
QByteArray SavedSource(IWebBrowser2& aControl) {
  QByteArray source;
  const com::TComPtr<IHTMLDocument> document = DocumentOf(aControl);
  if (!document) return source;
  const auto persist = document.As<IPersistStreamInit>();
  EXPECT_TRUE(persist) << "the document saves no stream";
  if (!persist) return source;
  const auto saved = com::CreateStreamOnBytes({});
  EXPECT_EQ(persist->Save(saved.Get(), com::kTrue), com::S_OK);
  // Saving leaves the stream's position behind the last byte written, so it is wound back before
  // reading.
  EXPECT_EQ(saved->Seek(0, com::STREAM_SEEK_SET, nullptr), com::S_OK);
  EXPECT_TRUE(com::ReadAllFromStream(*saved, source));
  return source;
}

// Each poll starts the script unless one is still running, then judges the latest answer to have
// arrived. The first poll therefore hands aWanted an invalid QVariant, which it must take as "not
// yet". Say the first answer is true: the second poll asks again and returns true at once, leaving
// that second question open. aView is held by reference and must outlive the polling.
std::function<bool()> Answers(QWebEngineView& aView, const QString& aScript,
                              std::function<bool(const QVariant&)> aWanted) {
  struct TAsked {
    bool waiting = false;
    QVariant answer;
  };
  // Shared by the returned function, its copies and any script callback still to come, so a late
  // answer always has somewhere to land.
  const auto asked = std::make_shared<TAsked>();
  return [&aView, aScript, wanted = std::move(aWanted), asked] {
    if (!asked->waiting) {
      asked->waiting = true;
      aView.page()->runJavaScript(aScript, [asked](const QVariant& aAnswer) {
        asked->answer = aAnswer;
        asked->waiting = false;
      });
    }
    return wanted(asked->answer);
  };
}

// Each comparison adds 0 or 1. For frames.html the page counts once, though its two frames raise
// DocumentComplete as well. Clearing the sink's events sets the count back to 0.
qsizetype TQtControl::TopCompleted() const {
  qsizetype count = 0;
  for (const TSeenEvent& event : sink->seen) count += event.Name == "DocumentComplete" && event.Target == "top";
  return count;
}

std::unique_ptr<QTemporaryDir> WebBrowserQtTest::fFolder;
std::unique_ptr<TNginxServer> WebBrowserQtTest::fServer;
// Site numbers given out by AddTlsSite; -1 until the suite set-up has added the sites.
int WebBrowserQtTest::fExpiredSite = -1;
int WebBrowserQtTest::fGoodSite = -1;

// An ASSERT returns from here at the first failure, leaving the later steps undone.
void WebBrowserQtTest::SetUpTestSuite() {
  (void)EnsureApplication();
  TTestCertificateSet certificates;
  ASSERT_TRUE(PrepareEngineSuiteSite(fFolder, fServer, certificates));
  fExpiredSite = fServer->AddTlsSite(certificates.Expired);
  fGoodSite = fServer->AddTlsSite(certificates.Good);
  // The engine trusts the test authority through the user's certificate store, read
  // when it starts: a home of the test's own holds it.
  const QString home = fFolder->filePath(QStringLiteral("home"));
  // The "sql:" prefix picks the SQLite form of the NSS database. The path has to be .pki/nssdb
  // under HOME, where the engine looks on Linux.
  const QString store = QStringLiteral("sql:") + home + QStringLiteral("/.pki/nssdb");
  ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/.pki/nssdb")));
  // This changes HOME for the whole process, so it must come before anything starts the engine.
  qputenv("HOME", QFile::encodeName(home));
  ASSERT_EQ(RunTool(QStringLiteral("/usr/bin/certutil"), {"-N", "-d", store, "--empty-password"}).exitCode, 0);
  // "C,," trusts the authority to issue server certificates and gives it no trust for mail or code
  // signing.
  ASSERT_EQ(RunTool(QStringLiteral("/usr/bin/certutil"),
                    {"-A", "-d", store, "-n", "Quillmere Test Authority", "-t", "C,,", "-i", certificates.RootFile})
                .exitCode,
            0);
  ASSERT_TRUE(fServer->Start()) << fServer->Error().toStdString();
  const QString root = fServer->DocumentRoot();
  ASSERT_TRUE(WriteEngineTestPages(root, {"one", "two", "three"}));
  // With no body margin the link covers x 0 to 400 and y 0 to 300, so a click at (100, 100) lands
  // on it. Tests that click rely on this layout.
  ASSERT_TRUE(WriteEngineTestFile(root + "/link.html",
                                  "<!DOCTYPE html><title>Links</title><body style=margin:0>"
                                  "<a href=\"two.html\" style=\"display:block;width:400px;height:300px\">two</a>"));
  ASSERT_TRUE(WriteEngineTestFile(root + "/timer.html",
                                  "<!DOCTYPE html><title>Timer</title><script>"
                                  "setTimeout(function(){location.href='two.html'},50)</script>"));
  // Its timer notes that it has asked for its address.
  ASSERT_TRUE(WriteEngineTestFile(root + "/external.html",
                                  "<!DOCTYPE html><title>External</title><body style=margin:0>"
                                  "<a href=\"quill-ext:clicked\" style=\"display:block;width:400px;height:300px\">"
                                  "ext</a><script>setTimeout(function(){location.href='quill-ext:timer';"
                                  "window.timerAsked=true},50)</script>"));
  ASSERT_TRUE(WriteEngineTestFile(root + "/frames.html",
                                  "<!DOCTYPE html><title>Frames</title>"
                                  "<iframe name=left src=\"one.html\"></iframe><iframe name=right src=\"two.html\">"
                                  "</iframe>"));
  ASSERT_TRUE(WriteEngineTestFile(root + "/opener-scripted.html",
                                  "<!DOCTYPE html><title>Scripted opener</title><body style=margin:0>"
                                  "<div style=\"width:400px;height:300px\" "
                                  "onclick=\"window.open('scripted.html?popup')\">tab</div>"));
  // Two blocks stacked without a gap: a click at y 100 opens a window without features, one at y
  // 400 opens one with a size.
  ASSERT_TRUE(WriteEngineTestFile(root + "/opener.html",
                                  "<!DOCTYPE html><title>Opener</title><body style=margin:0>"
                                  "<div style=\"width:400px;height:300px\" onclick=\"window.open('two.html')\">tab"
                                  "</div><div style=\"width:400px;height:300px\" "
                                  "onclick=\"window.open('three.html','', 'width=300,height=200')\">window</div>"));
  ASSERT_TRUE(WriteEngineTestFile(root + "/opener-resizer.html",
                                  "<!DOCTYPE html><title>Resizer opener</title><body style=margin:0>"
                                  "<div style=\"width:400px;height:300px\" "
                                  "onclick=\"window.open('resizer.html','', 'width=300,height=200')\">open</div>"));
  ASSERT_TRUE(WriteEngineTestFile(root + "/resizer.html",
                                  "<!DOCTYPE html><title>Resizer</title><script>"
                                  "window.onload = function () { window.resizeTo(320, 240); };</script>"));
  // Opens a window named "named" at the address its query spells (none when empty).
  ASSERT_TRUE(WriteEngineTestFile(root + "/opener-named.html",
                                  "<!DOCTYPE html><title>Named opener</title><script>setTimeout(function(){"
                                  "window.open(decodeURIComponent(location.search.slice(1)),'named')},50)</script>"));
  ASSERT_TRUE(WriteEngineTestFile(root + "/opener-timer.html",
                                  "<!DOCTYPE html><title>Timer opener</title><script>"
                                  "setTimeout(function(){window.open('one.html?from-timer')},50)</script>"));
  // The title ends as "answered true" or "answered false", which lets a test read the reply to
  // confirm from outside the page.
  ASSERT_TRUE(WriteEngineTestFile(root + "/boxes.html",
                                  "<!DOCTYPE html><title>Boxes</title><script>alert('Hello');"
                                  "document.title = 'answered ' + confirm('Go on?');</script>"));
  ASSERT_TRUE(WriteEngineTestFile(root + "/agent.html",
                                  "<!DOCTYPE html><title>Agent</title><script>"
                                  "document.title = navigator.userAgent;</script>"));
  // The title stays "Before" unless the page's script runs, so it shows whether scripts were on.
  ASSERT_TRUE(WriteEngineTestFile(root + "/scripted.html",
                                  "<!DOCTYPE html><title>Before</title><script>document.title='Ran'</script>"));
  // The legacy pages' profile keeps its files here, before the first page shows.
  if (QtLibrary().error.isEmpty()) QtLibrary().setStorageFolder(qUtf8Printable(fFolder->filePath("legacy")));
}

void WebBrowserQtTest::TearDownTestSuite() {
  EXPECT_TRUE(EndEngineSuiteSite(fFolder, fServer));
}

void WebBrowserQtTest::SetUp() {
  ASSERT_TRUE(QtLibrary().error.isEmpty()) << QtLibrary().error.toStdString();
  ASSERT_TRUE(fServer && fServer->HttpPort() > 0);
  fLoops = std::make_unique<TComTestLoops>();
  fParent = AttachRuntimeTestHost(QtLibrary(), *fLoops);
}

// Undoes SetUp backwards. Controls are closed while their window and the loops still exist, then
// the references go, then the library is detached from the host before the window and the loops
// are destroyed.
void WebBrowserQtTest::TearDown() {
  for (TQtControl& made : fControls)
    if (const auto embedding = made.control.As<IWebBrowserEmbedding>()) (void)embedding->Close();
  fControls.clear();
  DetachRuntimeTestHost(QtLibrary());
  fParent.reset();
  fLoops.reset();
}

QString WebBrowserQtTest::Url(const QString& aPath) { return fServer->Url(aPath); }

QString WebBrowserQtTest::ExpiredUrl(const QString& aPath) {
  return EngineTlsUrl(*fServer, fExpiredSite, aPath);
}

QString WebBrowserQtTest::SecureUrl(const QString& aPath) {
  return EngineTlsUrl(*fServer, fGoodSite, aPath);
}

// Failures are noted with EXPECT, as a function that returns a value cannot use ASSERT. The
// control may therefore come back null, and callers check it before use.
TQtControl WebBrowserQtTest::Control() {
  TQtControl made;
  com::TComPtr<IClassFactory> factory;
  EXPECT_EQ(
      QtLibrary().getClassObject(&kWebBrowserClsid, &IClassFactory::kIid, reinterpret_cast<void**>(factory.Put())),
      com::S_OK);
  if (!factory) return made;
  EXPECT_EQ(factory->CreateInstance(nullptr, IWebBrowser2::kIid, reinterpret_cast<void**>(made.control.Put())),
            com::S_OK);
  const auto embedding = made.control.As<IWebBrowserEmbedding>();
  if (!embedding) return made;
  // The site is set before activation so that the control can already ask its host while it is
  // being activated.
  made.site = com::MakeComObject<THostSite>();
  EXPECT_EQ(embedding->SetClientSite(static_cast<IDocHostUIHandler*>(made.site.Get())), com::S_OK);
  EXPECT_EQ(embedding->InPlaceActivate(fParent->Handle()), com::S_OK);
  made.sink = com::MakeComObject<TEventSink>(static_cast<IDispatch*>(made.control.Get()));
  std::uint32_t cookie = 0;
  EXPECT_EQ(embedding->Advise(made.sink.Get(), &cookie), com::S_OK);
  // The copy shares the same control, site and sink, which keeps them alive until TearDown closes
  // the control, even after the test's own copy has gone.
  fControls.append(made);
  return made;
}

// The count is taken before Navigate, so a completion raised during the call is not missed: with 1
// document completed before, it waits for 2. A page that moves on by itself, such as timer.html,
// may satisfy this with its first document, so the test must wait for the second.
bool WebBrowserQtTest::Load(const TQtControl& aControl, const QString& aUrl, std::int32_t aFlags) {
  const qsizetype before = aControl.TopCompleted();
  // A value of 0 is passed as an argument left out, not as a number.
  const TVariant flags = aFlags != 0 ? TVariant::I4(aFlags) : TVariant::NotGiven();
  return com::Succeeded(aControl.control->Navigate(Wide(aUrl), &flags, nullptr, nullptr, nullptr)) &&
         Until([&] { return aControl.TopCompleted() > before; });
}

bool WebBrowserQtTest::Until(const std::function<bool()>& aDone, int aMs) { return RunQtUntil(aDone, aMs); }

// An index out of range, -1 included, gives nullptr.
QWebEngineView* WebBrowserQtTest::View(qsizetype aIndex) const {
  return fParent->Widget()->findChildren<QWebEngineView*>().value(aIndex);
}

// With no view at all the index becomes -1, for which View finds nothing, and the result is false
// without a click.
bool WebBrowserQtTest::ClickUntil(int aX, int aY, const std::function<bool()>& aDone, Qt::MouseButton aButton) {
  return ClickUntilOn(fParent->Widget()->findChildren<QWebEngineView*>().size() - 1, aX, aY, aDone, aButton);
}

// Clicks up to 20 times, waiting up to 500 ms after each, so about 10 seconds in all once the view
// is ready. If aDone holds already, nothing is clicked. An effect that takes longer than 500 ms to
// show brings another click, so aDone must allow for the page being clicked more than once.
bool WebBrowserQtTest::ClickUntilOn(qsizetype aView, int aX, int aY, const std::function<bool()>& aDone,
                                    Qt::MouseButton aButton) {
  QWebEngineView* const view = View(aView);
  if (view == nullptr) return false;
  // The view shown on top takes the clicks.
  view->window()->raise();
  view->parentWidget()->raise();
  // The engine puts its own input widget inside the view and makes it the focus proxy. Until that
  // exists there is nothing to take a click.
  if (!Until([&] { return view->focusProxy() != nullptr; })) return false;
  for (int round = 0; round < 20 && !aDone(); ++round) {
    (void)ClickEngineView(*view, aX, aY, aButton);
    (void)Until(aDone, 500);
  }
  // The waits' results are dropped in the loop, so this last question decides the outcome.
  return aDone();
}

}  // namespace webbrowserqt
