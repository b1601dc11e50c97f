/*
 * Binds the scripted library's test exports and builds, for each test, a parent window, a browser
 * and a recording dialog service. A test scripts its pages as JSON, navigates or makes the page
 * act, and reads the outcome back from the library's call log. The control works through a queue,
 * so NavigateTo and PageAction end in Pump; a test that starts work in another way has to pump for
 * itself. The script, the call log and the style settings outlive the fixture, which is why SetUp
 * and TearDown put them back.
 */
#include "web/trident/TridentFixture.h"

#include "support/CallLogFilter.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <dlfcn.h>

#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/vcl/StyleManager.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "web/trident/uWebBrowserRuntime.h"

namespace tridenttest {

namespace {

TTestExports Open() {
  TTestExports exports;
  // The same file the host opens: the same library, kept open to the end.
  void* library = dlopen(QUILL_WEBBROWSER_LIBRARY_SCRIPTED, RTLD_NOW | RTLD_LOCAL);
  // On failure the pointers stay null, so Bound() is false and SetUp stops at its assertion
  // instead of calling through null.
  if (!library) return exports;
  exports.script = reinterpret_cast<webbrowser::TQuillWebBrowserTestScript>(
      dlsym(library, webbrowser::kQuillWebBrowserTestScriptName));
  exports.callLog = reinterpret_cast<webbrowser::TQuillWebBrowserTestCallLog>(
      dlsym(library, webbrowser::kQuillWebBrowserTestCallLogName));
  exports.clearCallLog = reinterpret_cast<webbrowser::TQuillWebBrowserTestClearCallLog>(
      dlsym(library, webbrowser::kQuillWebBrowserTestClearCallLogName));
  exports.liveObjects = reinterpret_cast<webbrowser::TQuillWebBrowserTestLiveObjects>(
      dlsym(library, webbrowser::kQuillWebBrowserTestLiveObjectsName));
  exports.pageAction = reinterpret_cast<webbrowser::TQuillWebBrowserTestPageAction>(
      dlsym(library, webbrowser::kQuillWebBrowserTestPageActionName));
  exports.setPagesDrawScrollBars = reinterpret_cast<webbrowser::TQuillWebBrowserTestSetPagesDrawScrollBars>(
      dlsym(library, webbrowser::kQuillWebBrowserTestSetPagesDrawScrollBarsName));
  return exports;
}

// Borrows the string's own buffer: the pointer holds only while aText lives unchanged, so callers
// pass a named string.
const char16_t* Wide(const QString& aText) { return reinterpret_cast<const char16_t*>(aText.utf16()); }

}  // namespace

const TTestExports& Exports() {
  // Bound on the first call and then shared by the tests of the process.
  static const TTestExports exports = Open();
  return exports;
}

void TridentTest::SetUp() {
  EnsureApplication();
  trident::SetWebBrowserRuntimeFolder(QFileInfo(QStringLiteral(QUILL_WEBBROWSER_LIBRARY_SCRIPTED)).absolutePath());
  ASSERT_TRUE(Exports().Bound());
  ASSERT_NE(trident::WebBrowserClassObjects(), nullptr);
  Exports().clearCallLog();
  fDialogs = std::make_shared<TDialogs>();
  fDialogs->Metrics = {{SM_CXHTHUMB, kVerticalBarWidth}, {SM_CYVTHUMB, kHorizontalBarHeight}};
  // Kept so that TearDown can put the same service back.
  fDialogsBefore = DialogService();
  SetDialogService(fDialogs);
  fParent = std::make_unique<TWinControl>(nullptr);
  fParent->SetBounds(0, 0, 640, 480);
  fBrowser = std::make_unique<TCustomWebBrowser>(nullptr);
  fBrowser->SetBounds(10, 20, 400, 300);
}

void TridentTest::TearDown() {
  // The browser goes before the window it may sit in, and the queue is emptied before the live
  // objects are counted; otherwise work still queued could hold references and look like a leak.
  fBrowser.reset();
  fParent.reset();
  Pump();
  // Every reference the host handed the control, and the control the host, is given back.
  EXPECT_EQ(Exports().liveObjects(), 0);
  SetDialogService(fDialogsBefore);
  (void)TrySetStyle(QString::fromLatin1(kSystemStyleName));
  SetStyleSystemHooks(shMenus | shDialogs | shToolTips);
  (void)Exports().script(nullptr);
  Exports().setPagesDrawScrollBars(com::kFalse);
}

void TridentTest::ServePages(const QJsonArray& aPages) {
  const QString json =
      QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("pages"), aPages}}).toJson(QJsonDocument::Compact));
  // A failed assertion here leaves only this helper; the test records the failure and runs on.
  ASSERT_EQ(Exports().script(Wide(json)), com::S_OK);
}

void TridentTest::NavigateTo(const QString& aUrl) {
  fBrowser->Navigate(aUrl);
  Pump();
}

void TridentTest::Pump() {
  EXPECT_TRUE(win::RunUntil([] { return trident::PendingWebBrowserTasks() == 0; }, 5000));
}

QJsonArray TridentTest::CallLog() const {
  webbrowser::LPWSTR text = nullptr;
  EXPECT_EQ(Exports().callLog(&text), com::S_OK);
  // Text that is not a JSON array comes back as an empty array, not as an error.
  return QJsonDocument::fromJson(com::TakeTaskMemText(text).toUtf8()).array();
}

QList<QJsonObject> TridentTest::Calls(const QString& aObject, const QString& aMember) const {
  return CallArguments(CallLog(), aObject, aMember);
}

void TridentTest::PageAction(const QJsonObject& aAction) {
  const auto control = fBrowser->ControlInterface();
  // The control exists only once the browser has a parent, so Show() or SetParent comes first.
  ASSERT_TRUE(control);
  const QString json = QString::fromUtf8(QJsonDocument(aAction).toJson(QJsonDocument::Compact));
  ASSERT_EQ(Exports().pageAction(control.Get(), Wide(json)), com::S_OK) << json.toStdString();
  Pump();
}

void TridentTest::UseCustomStyle() { ASSERT_TRUE(TrySetStyle(QStringLiteral("Onyx Blue"))); }

QJsonObject PageWithMetrics(const QString& aUrl, const QJsonObject& aMetrics, const QJsonObject& aBodyAttributes) {
  return QJsonObject{{QStringLiteral("url"), aUrl},
                     {QStringLiteral("title"), QStringLiteral("Metrics")},
                     {QStringLiteral("document"), QJsonObject{{QStringLiteral("bodyText"), QStringLiteral("text")},
                                                              {QStringLiteral("metrics"), aMetrics},
                                                              {QStringLiteral("bodyAttributes"), aBodyAttributes}}}};
}

}  // namespace tridenttest
