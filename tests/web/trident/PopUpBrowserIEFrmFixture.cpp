/*
 * Builds and clears the scene for tests of a popup window over a scripted browser control, and
 * lets them drive it. SetUp points the runtime at the scripted library, resets that library's
 * state and then makes the recording module that owns the popups and acts as main form. Tests
 * describe pages and page actions as JSON, let queued work run through Pump or PumpUntil, and read
 * back what the control did from a JSON call log. Popups holds plain pointers to windows the
 * module owns, so TearDown frees them before the module goes.
 */
#include "web/trident/PopUpBrowserIEFrmFixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <dlfcn.h>

#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserTest.h"
#include "platform/vcl/Application.h"
#include "platform/win/Messages.h"
#include "web/trident/TridentFixture.h"
#include "web/trident/uWebBrowserEx2.h"
#include "web/trident/uWebBrowserRuntime.h"

namespace {
constexpr win::DWORD kPatience = 20000;

// The pointer aims into aText's own buffer, so callers keep the string in a local until the
// library call has returned.
const char16_t* Wide(const QString& aText) { return reinterpret_cast<const char16_t*>(aText.utf16()); }

// Switches, session options, cache and history of the URL layer back to their start.
void ResetUrlLayer() {
  // If the library is already loaded, dlopen gives the same instance, so the reset reaches the
  // state in use and dlclose only drops this extra reference.
  void* Library = dlopen(QUILL_WEBBROWSER_LIBRARY_SCRIPTED, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(Library, nullptr);
  const auto Reset = reinterpret_cast<webbrowser::TQuillWebBrowserTestResetUrlLayer>(
      dlsym(Library, webbrowser::kQuillWebBrowserTestResetUrlLayerName));
  ASSERT_NE(Reset, nullptr);
  Reset();
  dlclose(Library);
}
}  // namespace

void PopUpBrowserIEFrmFixture::SetUp() {
  ButtonBarFixture::SetUp();
  trident::SetWebBrowserRuntimeFolder(QFileInfo(QStringLiteral(QUILL_WEBBROWSER_LIBRARY_SCRIPTED)).absolutePath());
  ASSERT_TRUE(tridenttest::Exports().Bound());
  ASSERT_NE(trident::WebBrowserClassObjects(), nullptr);
  ResetUrlLayer();
  // Cleared last among the library steps, so the log starts with what the test itself causes.
  tridenttest::Exports().clearCallLog();
  StartManager(false);
  PopupModule = TComponent::Create<TRecordingPopupModuleForm>();
  PopupModule->Manager = Manager();
  (void)PopupModule->Handle();
  Application()->SetMainForm(PopupModule.get());
}

void PopUpBrowserIEFrmFixture::TearDown() {
  // Freed while their module still answers them.
  for (TTestIEPopup* Popup : Popups) (void)PopupModule->FreeComponent(Popup);
  Popups.clear();
  // Work queued by freeing the windows runs while the module still exists.
  Pump();
  Application()->SetMainForm(nullptr);
  PopupModule.reset();
  ButtonBarFixture::TearDown();
  (void)tridenttest::Exports().script(nullptr);
  ResetUrlLayer();
}

void PopUpBrowserIEFrmFixture::ServePages(const QJsonArray& aPages) {
  const QString Json =
      QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("pages"), aPages}}).toJson(QJsonDocument::Compact));
  ASSERT_EQ(tridenttest::Exports().script(Wide(Json)), com::S_OK);
}

QJsonObject PopUpBrowserIEFrmFixture::Page(const QString& aUrl, const QString& aTitle) {
  return QJsonObject{{QStringLiteral("url"), aUrl},
                     {QStringLiteral("title"), aTitle},
                     {QStringLiteral("document"), QJsonObject{{QStringLiteral("bodyText"), QStringLiteral("t")}}}};
}

bool PopUpBrowserIEFrmFixture::PumpUntil(const std::function<bool()>& aDone) {
  // The test's condition is not evaluated while control tasks are pending, so it sees a settled
  // state.
  return win::RunUntil([&] { return trident::PendingWebBrowserTasks() == 0 && aDone(); }, kPatience);
}

void PopUpBrowserIEFrmFixture::Pump() {
  for (int I = 0; I < 3; ++I) QApplication::processEvents();
  (void)win::RunUntil([] { return trident::PendingWebBrowserTasks() == 0; }, kPatience);
  // Finished tasks may have posted Qt events, and handling one can post another, hence several
  // rounds.
  for (int I = 0; I < 3; ++I) QApplication::processEvents();
}

QJsonArray PopUpBrowserIEFrmFixture::CallLog() {
  webbrowser::LPWSTR Text = nullptr;
  EXPECT_EQ(tridenttest::Exports().callLog(&Text), com::S_OK);
  // Text that does not parse gives an empty array, which callers read as no calls.
  return QJsonDocument::fromJson(com::TakeTaskMemText(Text).toUtf8()).array();
}

TTestIEPopup& PopUpBrowserIEFrmFixture::MakePopup(bool aPrivateMode) {
  auto* Popup = TComponent::CreateOwned<TTestIEPopup>(*PopupModule);
  Popups.push_back(Popup);
  const int FormID = NextFormID++;
  Popup->SetTag(FormID);
  Popup->SetName(QStringLiteral("PopupForm") + QString::number(FormID));
  // The mode is set before AfterCreation, as that step must not lose it.
  Popup->SetPrivateMode(aPrivateMode);
  Popup->AfterCreation();
  Popup->Show();
  return *Popup;
}

TTestIEPopup& PopUpBrowserIEFrmFixture::PopupAt(const QString& aURI, bool aPrivateMode) {
  ServePages(QJsonArray{Page(aURI), Page(QStringLiteral("about:blank"))});
  TTestIEPopup& Popup = MakePopup(aPrivateMode);
  EXPECT_TRUE(Popup.OpenURI(aURI));
  EXPECT_TRUE(PumpUntil([&] { return Popup.DocumentURL() == aURI && Popup.PendingTask() == 0; }));
  return Popup;
}

void PopUpBrowserIEFrmFixture::PageAction(TPopUpBrowserIEFrm& aPopup, const QJsonObject& aAction) {
  const auto Control = aPopup.WebBrowser()->ControlInterface();
  ASSERT_TRUE(Control);
  const QString Json = QString::fromUtf8(QJsonDocument(aAction).toJson(QJsonDocument::Compact));
  ASSERT_EQ(tridenttest::Exports().pageAction(Control.Get(), Wide(Json)), com::S_OK) << Json.toStdString();
  Pump();
}

void PopUpBrowserIEFrmFixture::FireEvent(TPopUpBrowserIEFrm& aPopup, int aDispId, const QJsonArray& aArguments) {
  PageAction(aPopup, QJsonObject{{QStringLiteral("action"), QStringLiteral("event")},
                                 {QStringLiteral("dispId"), aDispId},
                                 {QStringLiteral("arguments"), aArguments}});
}
