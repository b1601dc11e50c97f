/*
 * Builds and takes down the scene in which a Chromium tab is tested, and records what the tab does
 * there. SetUp starts the service and waits until it runs, then installs the module double as the
 * application's main form. MakePanel registers a panel factory, lets a page build its panel
 * through it and waits for the tab's worker. Browsers report from the runtime's own threads, so
 * the helpers pump the main thread until a condition holds. TearDown goes the other way: browsers
 * first, then the form, the module and the service, since each uses the ones after it.
 */
#include "web/chromium/panel/HTTPCEFPanelFixture.h"

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <algorithm>

#include "bookmarks/uBookmarksDBThread.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uImageResourceElement.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerMessages.h"
#include "service/manager/uThreadFactories.h"
#include "support/windows/TestWindowResolver.h"
#include "ui/pages/uBrowserTabPages.h"
#include "ui/pages/uPageTypes.h"
#include "web/chromium/uHTTPCEFPanelFactory.h"

namespace {
constexpr win::DWORD kPatience = 30000;
}  // namespace

// Tries ShareFrom first and wraps PrivateContext only when that finds nothing. Each request is
// counted, the failing ones too.
bool TCEFModuleForm::CreateSharedPrvCtxt(std::shared_ptr<ICefRequestContextLink>& aContext,
                                         const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) {
  ++ContextRequests;
  // The cast gives null for a missing handler as well as for a link of another type; both count as
  // no handler given.
  const auto* Handler = dynamic_cast<const TCefRequestContextHandlerLinkValue*>(aHandler.get());
  HandlerGiven = Handler != nullptr && Handler->Handler;
  // Cleared up front, so a refused request cannot leave the caller with a context from before.
  aContext.reset();
  if (ShareFrom && ShareFrom(aContext, aHandler)) return true;
  if (!PrivateContext) return false;
  aContext = std::make_shared<TCefRequestContextLinkValue>(PrivateContext);
  return true;
}

int TWatchedCEFPanel::Served(win::UINT aMsg) const {
  return static_cast<int>(std::count(Messages.begin(), Messages.end(), aMsg));
}

// The message is recorded before the panel handles it, because handling may end the panel. The
// copy in Trail is the one that can still be read afterwards.
void TWatchedCEFPanel::WndProc(TMessage& aMessage) {
  Messages.push_back(aMessage.Msg);
  Trail->Served.push_back(aMessage.Msg);
  MessageThreads.push_back(std::this_thread::get_id());
  THTTPCEFPanel::WndProc(aMessage);
}

void HTTPCEFPanelFixture::SetUp() {
  (void)EnsureApplication();
  Boxes = std::make_unique<TInstalledDialogService>();
  TCefComponentFixture::SetUp();
  // The runtime reports the browser's view ready, and the component finds its windows.
  ASSERT_TRUE(LoadComponentScenario("render-view-ready.json"));
  SetScriptedWindowResolver(&TestWindowResolver());
  GlobalTranslations().DefaultEnglishValues();
  // These lists are global and outlast a single test, so only the first test that finds none
  // creates them.
  if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));

  Service = std::make_unique<TManagerFixture>(&Owner);
  UseTestThreads(*Service->Get(), Threads);
  // Comes after UseTestThreads, which would otherwise replace it: the empty factory makes this one
  // thread the real one again. The optional databases below follow the same order, and all must be
  // chosen before AfterCreation.
  Service->SetThreadFactory(TManagedThread::SettingsDB, {});
  if (HistoryDatabase) Service->SetThreadFactory(TManagedThread::CacheDB, {});
  if (WebDatabase) Service->SetThreadFactory(TManagedThread::WebDB, {});
  if (BookmarksDatabase)
    Service->SetThreadFactory(TManagedThread::BookmarksDB, [](TDownloadManager& aOwner) {
      return std::unique_ptr<win::TThread>(CreateDatabaseThread<TBookmarksDBThread>(DatabaseOwner(&aOwner)));
    });
  Service->AfterCreation();
  ReportMainModuleBits(*Service->Get());
  // A tab made earlier would meet a service that is still starting, so the setup fails here if the
  // running state does not come in time.
  ASSERT_TRUE(win::RunUntil([&] { return Service->Status() == DM_STATUS_RUNNING; }, kPatience));

  Module = TComponent::Create<TCEFModuleForm>();
  Module->Manager = Service->Get();
  Application()->SetMainForm(Module.get());
}

void HTTPCEFPanelFixture::TearDown() {
  // A watched tab reports its end; the program's own tab is gone once its page let go
  // of it (the page stays on the form).
  const std::shared_ptr<TWatchedCEFPanel::TTrail> Trail = Watched != nullptr ? WatchedTrail : nullptr;
  // Everything is captured by value because the check runs on after the tab may have been
  // destroyed. A watched tab is judged by its trail alone, since its page can be gone too;
  // otherwise the page is asked, and Made is only compared, never followed.
  const auto Gone = [Trail, Holder = Page, Made = static_cast<TTabContentsPanel*>(Panel)] {
    return Trail ? Trail->Destroyed : Holder != nullptr && Holder->Panel() != Made;
  };
  // A test may have closed its tab itself. The pointers then dangle and must be dropped before
  // anything below uses them.
  if (Panel != nullptr && Gone()) {
    Panel = nullptr;
    Watched = nullptr;
  }
  if (Panel != nullptr) EXPECT_TRUE(CloseTabBrowsers(*Panel, Gone));
  Panel = nullptr;
  Watched = nullptr;
  Page = nullptr;
  // The form owns the page, and the page its panel, so this destroys whatever is left of the tab
  // while the module and the service still exist.
  Form.reset();
  // The registered factory holds this fixture's address and the registry outlives the fixture, so
  // both page types are cleared.
  for (const int Type : {kPageTypeChromiumWeb, kPageTypeChromiumWebPrivate}) RegisterTabPanelFactory(Type, nullptr);
  // The application keeps a bare pointer to the module, so it is taken back before the module is
  // destroyed.
  if (Application() != nullptr) Application()->SetMainForm(nullptr);
  Module.reset();
  if (Service) Service->StopAllThreads();
  Service.reset();
  SetScriptedWindowResolver(nullptr);
  ForgetRegisteredWindows();
  TCefComponentFixture::TearDown();
  Boxes.reset();
}

THTTPCEFPanel& HTTPCEFPanelFixture::MakePanel(bool aPrivate,
                                              const std::function<void(THTTPCEFTabPage&)>& aBeforeCreation) {
  if (RealFactory) {
    RegisterHTTPCEFPanelFactories();
  } else {
    for (const int Type : {kPageTypeChromiumWeb, kPageTypeChromiumWebPrivate})
      RegisterTabPanelFactory(Type, [this](TBrowserTabPage& aPage) -> TTabContentsPanel* {
        Watched = TComponent::CreateOwned<TWatchedCEFPanel>(aPage);
        // The shared trail is kept beside the raw pointer, so it can be read after the page has
        // destroyed the panel.
        WatchedTrail = Watched->Trail;
        return Watched;
      });
  }
  Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 800, 500);
  Page = TComponent::CreateOwned<THTTPCEFTabPage>(*Form);
  Page->SetParent(Form.get());
  Page->SetAlign(alClient);
  Page->SetDownloadManager(Service->Get());
  if (aPrivate) Page->SetPrivateMode(true);
  // The tests open their pages themselves; one that wants the tab's own start sets
  // the default task in aBeforeCreation.
  Page->SetDefaultTask(1);
  // Runs after the defaults, so a test can override them, and before AfterCreation, where the page
  // makes its panel.
  if (aBeforeCreation) aBeforeCreation(*Page);
  Page->AfterCreation();
  Form->Show();
  Pump();
  Panel = dynamic_cast<THTTPCEFPanel*>(Page->Panel());
  EXPECT_NE(Panel, nullptr) << "the page made its panel through the factory";
  if (Panel != nullptr) AwaitWorkerReady(*Panel);
  return *Panel;
}

void HTTPCEFPanelFixture::AwaitWorkerReady(THTTPCEFPanel& aPanel) {
  // A tab whose building stopped has no worker.
  if (!aPanel.HasBrowserInfoMutex()) return;
  // The idle state is set by the worker, while its ready message still has to be served on this
  // thread; the pump that follows does that.
  EXPECT_TRUE(PumpUntil([&] { return aPanel.Thread() != nullptr && aPanel.Thread()->Status() == THREAD_STATUS_IDLE; }));
  Pump();
}

bool HTTPCEFPanelFixture::CreateBrowserAndWait(THTTPCEFPanel& aPanel) {
  aPanel.CreateBrowserIfNeeded();
  // Both flags are needed: the browser must exist and the tab must have finished its own start
  // with it.
  return PumpUntil([&] { return aPanel.InitializedBrowser() && !aPanel.Initializing(); });
}

bool HTTPCEFPanelFixture::CloseTabBrowsers(THTTPCEFPanel& aPanel, const std::function<bool()>& aGone) {
  TChromium* Browser = aPanel.WebBrowser();
  if (Browser == nullptr) return true;
  // A list that has just emptied may still be inside its last before-close.
  if (Browser->BrowserCount() == 0) return RunOnCefUi([] {});
  // Only asks for the close; the browsers end later on the runtime's threads, which is why the
  // wait below pumps.
  Browser->CloseAllBrowsers();
  // The list empties inside the last before-close; the UI thread's next task runs
  // once that callback, OnBeforeClose included, has returned.
  return PumpUntil([&] { return aGone() || Browser->BrowserCount() == 0; }) && RunOnCefUi([] {});
}

void HTTPCEFPanelFixture::Pump() {
  // Serving a message can raise another. One posted during the first round's Qt events is served
  // in the second round, and the third catches one more such step.
  for (int I = 0; I < 3; ++I) {
    (void)win::ProcessMessages();
    QApplication::processEvents();
  }
}

std::unique_ptr<TImageResourceElement> HTTPCEFPanelFixture::DecodedFavIcon(const QColor& aColour, const QString& aURI) {
  QImage Picture(16, 16, QImage::Format_ARGB32);
  Picture.fill(aColour);
  QByteArray Png;
  QBuffer Stream(&Png);
  // The picture is written as a real PNG, so the element has to decode it as it would a downloaded
  // icon.
  if (!Stream.open(QIODevice::WriteOnly) || !Picture.save(&Stream, "PNG")) return nullptr;
  auto Decoded = std::make_unique<TImageResourceElement>(7, true);
  if (!aURI.isEmpty()) Decoded->SetURI(aURI);
  if (!Decoded->CopyFromBuffer(Png) || !Decoded->ProcessElementFavIcon()) return nullptr;
  return Decoded;
}
