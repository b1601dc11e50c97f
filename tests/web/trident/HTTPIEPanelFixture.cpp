/*
 * Builds a legacy tab page over the scripted control library for a test and takes it down
 * afterwards. SetUp points the runtime at that library, clears its URL layer and call log, and
 * starts the service object before the main form gets it. MakePanel then puts the page and its
 * panel into a shown form, and the tests wait through PumpUntil, Pump or WaitReady, which let the
 * control's queued work run. Pages go into the library and recorded calls come back out as JSON
 * text.
 */
#include "web/trident/HTTPIEPanelFixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <dlfcn.h>

#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserTest.h"
#include "platform/vcl/Application.h"
#include "platform/win/Messages.h"
#include "support/CallLogFilter.h"
#include "support/web/RecordingSpeedDial.h"
#include "web/trident/TridentFixture.h"
#include "web/trident/uWebBrowserRuntime.h"

namespace {
constexpr win::DWORD kPatience = 20000;

// The pointer refers to the string's own buffer, so aText has to outlive its use.
const char16_t* Wide(const QString& aText) { return reinterpret_cast<const char16_t*>(aText.utf16()); }

void ResetUrlLayer() {
  // If the library is already loaded, dlopen returns that same copy, so the reset reaches the
  // state the control uses; dlclose then drops just this reference.
  void* Library = dlopen(QUILL_WEBBROWSER_LIBRARY_SCRIPTED, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(Library, nullptr);
  const auto Reset = reinterpret_cast<webbrowser::TQuillWebBrowserTestResetUrlLayer>(
      dlsym(Library, webbrowser::kQuillWebBrowserTestResetUrlLayerName));
  ASSERT_NE(Reset, nullptr);
  Reset();
  dlclose(Library);
}
}  // namespace

void HTTPIEPanelFixture::SetUp() {
  ButtonBarFixture::SetUp();
  trident::SetWebBrowserRuntimeFolder(QFileInfo(QStringLiteral(QUILL_WEBBROWSER_LIBRARY_SCRIPTED)).absolutePath());
  ASSERT_TRUE(tridenttest::Exports().Bound());
  ASSERT_NE(trident::WebBrowserClassObjects(), nullptr);
  ResetUrlLayer();
  ClearCallLog();
  // The bar checks each address against the real bookmarks.db.
  StartManager(true, PrepareManager);
  TRecordingSpeedDial::Install();
  ModuleForm = TComponent::Create<TPageModuleForm>();
  ModuleForm->Manager = Manager();
  Application()->SetMainForm(ModuleForm.get());
}

void HTTPIEPanelFixture::TearDown() {
  // The page goes first, then its form, and what they left queued is pumped while the main form
  // and the service object still exist.
  FreePage();
  Form.reset();
  Pump();
  Application()->SetMainForm(nullptr);
  ModuleForm.reset();
  TRecordingSpeedDial::Uninstall();
  ButtonBarFixture::TearDown();
  (void)tridenttest::Exports().script(nullptr);
  ResetUrlLayer();
}

THTTPIEPanel& HTTPIEPanelFixture::MakePanel(int aPixelsPerInch,
                                            const std::function<void(THTTPIETabPage&)>& aBeforeCreation,
                                            int aPageType) {
  Dialogs->PixelsPerInch = aPixelsPerInch;
  Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 800, 500);
  // The page's parent is the form itself unless WithBody puts a recording tab body in between.
  TWinControl* Holder = Form.get();
  if (WithBody) {
    Body = TComponent::CreateOwned<TRecordingIETabBody>(*Form);
    Body->SetParent(Form.get());
    Body->SetBounds(0, 0, 800, 500);
    Holder = Body;
  }
  TabPage = TComponent::CreateOwned<THTTPIETabPage>(*Form);
  if (aPageType == kPageTypeIEWebPrivate) TabPage->SetPrivateMode(true);
  TabPage->SetParent(Holder);
  TabPage->SetBounds(0, 0, 800, 500);
  TabPage->SetDownloadManager(Manager());
  TabPage->SetDefaultTask(1);
  // The hook runs after the defaults above and before AfterCreation, so it can replace them, such
  // as the default task 1 by 0.
  if (aBeforeCreation) aBeforeCreation(*TabPage);
  TabPage->AfterCreation();
  Form->Show();
  Panel = dynamic_cast<THTTPIEPanel*>(TabPage->Panel());
  EXPECT_NE(Panel, nullptr);
  return *Panel;
}

void HTTPIEPanelFixture::FreePage() {
  Panel = nullptr;
  Body = nullptr;
  // The member is cleared before the page is freed, so nothing that runs during its end finds the
  // old pointer. Without a form the page has gone with its owner.
  if (TabPage != nullptr && Form) (void)Form->FreeComponent(std::exchange(TabPage, nullptr));
  TabPage = nullptr;
}

bool HTTPIEPanelFixture::PumpUntil(const std::function<bool()>& aDone) {
  // aDone isn't asked while the control still has queued tasks.
  return win::RunUntil([&] { return trident::PendingWebBrowserTasks() == 0 && aDone(); }, kPatience);
}

void HTTPIEPanelFixture::Pump() {
  // One event may post another, hence several rounds, repeated below for what the control's work
  // posted.
  for (int I = 0; I < 3; ++I) QApplication::processEvents();
  (void)win::RunUntil([] { return trident::PendingWebBrowserTasks() == 0; }, kPatience);
  for (int I = 0; I < 3; ++I) QApplication::processEvents();
}

bool HTTPIEPanelFixture::WaitReady() {
  return Panel != nullptr && PumpUntil([this] { return Panel->Status() != kPanelStatusInitialising; });
}

void HTTPIEPanelFixture::ServePages(const QJsonArray& aPages) {
  const QString Json =
      QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("pages"), aPages}}).toJson(QJsonDocument::Compact));
  ASSERT_EQ(tridenttest::Exports().script(Wide(Json)), com::S_OK);
}

QJsonObject HTTPIEPanelFixture::Page(const QString& aUrl, const QJsonObject& aDocument) {
  // The copy gets bodyText "t" even if the caller gave another; its other entries stay.
  QJsonObject Document = aDocument;
  Document.insert(QStringLiteral("bodyText"), QStringLiteral("t"));
  return QJsonObject{{QStringLiteral("url"), aUrl}, {QStringLiteral("title"), QStringLiteral("Page")},
                     {QStringLiteral("document"), Document}};
}

QJsonArray HTTPIEPanelFixture::CallLog() {
  webbrowser::LPWSTR Text = nullptr;
  EXPECT_EQ(tridenttest::Exports().callLog(&Text), com::S_OK);
  // Text that isn't a JSON array gives an empty log.
  return QJsonDocument::fromJson(com::TakeTaskMemText(Text).toUtf8()).array();
}

QList<QJsonObject> HTTPIEPanelFixture::Calls(const QString& aObject, const QString& aMember) {
  return CallArguments(CallLog(), aObject, aMember);
}

void HTTPIEPanelFixture::ClearCallLog() { tridenttest::Exports().clearCallLog(); }
