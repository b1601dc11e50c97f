// The loader's life, its start sequence, the environment request and its answer.
#include "webview2/uWVLoader.h"

#include <cfenv>

#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/win/DialogService.h"
#include "webview2/uWVCoreWebView2Delegates.h"
#include "webview2/uWVCoreWebView2EnvironmentOptions.h"
#include "webview2/uWVLibFunctions.h"

using webview2::HRESULT;
using webview2::ICoreWebView2Environment;

namespace {
// Nil for an empty text, as the runtime's entry points take "none".
const char16_t* TextOrNil(const wvstring& aText) {
  // The pointer borrows aText's own UTF-16 buffer, so it is valid only while that string lives
  // unchanged. Pass a property, a parameter or a named local that outlasts the call, not a
  // temporary kept for later.
  return aText.isEmpty() ? nullptr : reinterpret_cast<const char16_t*>(aText.utf16());
}
}  // namespace

// Installs defaults only; no file is read and no library opened until StartWebView2. The
// properties may therefore be changed freely between construction and the start.
TWVLoader::TWVLoader() {
  TargetCompatibleBrowserVersion = ExpectedRuntimeVersionText();
  FDeviceScaleFactor = ScreenScaleFactor();
  // The runtime's in-process code runs on this thread and expects every
  // floating-point exception masked.
  (void)fedisableexcept(FE_ALL_EXCEPT);
  SetGlobalWebView2Loader(this);
}

// The order matters. The pending completion is detached first, so a late answer cannot reach a
// dead loader; the environment is released next, while the library it came from is still open;
// only then is the library closed. The global pointer is cleared only if it still names this
// object, so another loader installed meanwhile keeps its place.
TWVLoader::~TWVLoader() {
  FOutstanding.DetachAll();
  FCoreWebView2Environment.reset();
  UnLoadWebView2Library();
  // InitCOMLibrary has nothing to undo here: there is no apartment to leave.
  if (GlobalWebView2Loader() == this) SetGlobalWebView2Loader(nullptr);
}

// The && chain stops at the first step that fails, and the later steps rely on the earlier ones:
// CreateEnvironment refuses unless Status is wvlsImported. True does not mean an environment
// exists yet; that is known only when HandleEnvironmentCompleted runs.
bool TWVLoader::StartWebView2() {
  // InitCOMLibrary: the runtime needs no apartment on this platform.
  return CheckWebView2Files() && LoadWebView2Library() && LoadLibProcedures() && CreateEnvironment();
}

// Check the returned Boolean before reading aCompRslt: it is 0 after a failure, and 0 is also the
// runtime's answer for two equal versions.
bool TWVLoader::CompareVersions(const wvstring& aVersion1, const wvstring& aVersion2, std::int32_t& aCompRslt) {
  aCompRslt = 0;
  if (!Initialized() || CompareBrowserVersions == nullptr) return false;
  // The runtime writes into a local, so aCompRslt changes only after the call has succeeded.
  std::int32_t result = 0;
  const HRESULT hr = Guard(QStringLiteral("TWVLoader.CompareVersions"), com::E_FAIL, [&] {
    return CompareBrowserVersions(TextOrNil(aVersion1), TextOrNil(aVersion2), &result);
  });
  if (com::Failed(hr)) return false;
  aCompRslt = result;
  return true;
}

// Exactly 0 means "not forced": 1.5 gives 1.5, while 0 gives the screen's factor. The constructor
// has already taken the screen's factor, so a ForcedDeviceScaleFactor set afterwards has no effect
// until this is called.
void TWVLoader::UpdateDeviceScaleFactor() {
  FDeviceScaleFactor = ForcedDeviceScaleFactor != 0.0F ? ForcedDeviceScaleFactor : ScreenScaleFactor();
}

void TWVLoader::AppendErrorLog(const wvstring& aText) {
  DebugTrace(aText);
  FErrorLog << aText;
}

// Returns the whole log, not just the latest failure: lines A and B give "A\r\nB\r\n". Error
// dialogs use this text too, so they also show lines logged earlier.
wvstring TWVLoader::ErrorMessage() const {
  wvstring text;
  for (const QString& line : FErrorLog) text += line + QStringLiteral("\r\n");
  return text;
}

// nullptr covers two cases, no wrapper yet and a wrapper that is not Initialized, so callers must
// test the answer.
ICoreWebView2Environment* TWVLoader::Environment() const {
  return FCoreWebView2Environment && FCoreWebView2Environment->Initialized() ? FCoreWebView2Environment->BaseIntf()
                                                                             : nullptr;
}

com::TComPtr<webview2::ICoreWebView2ProcessInfoCollection> TWVLoader::ProcessInfos() const {
  if (!FCoreWebView2Environment || !FCoreWebView2Environment->Initialized()) return {};
  return FCoreWebView2Environment->ProcessInfos();
}

// False is also the answer before the environment has arrived, so it tells something about the
// runtime only once Initialized() is true. SupportsControllerOptions works the same way.
bool TWVLoader::SupportsCompositionController() const {
  return FCoreWebView2Environment && FCoreWebView2Environment->Initialized() &&
         FCoreWebView2Environment->SupportsCompositionController();
}

bool TWVLoader::SupportsControllerOptions() const {
  return FCoreWebView2Environment && FCoreWebView2Environment->Initialized() &&
         FCoreWebView2Environment->SupportsControllerOptions();
}

// Asks about the runtime in BrowserExecPath; when that is empty, nil makes the entry point look
// for the installed one.
wvstring TWVLoader::AvailableBrowserVersion() const {
  if (!Initialized() || GetAvailableCoreWebView2BrowserVersionString == nullptr) return {};
  return Guard(QStringLiteral("TWVLoader.AvailableBrowserVersion"), wvstring(), [&] {
    webview2::LPWSTR version = nullptr;
    const HRESULT hr = GetAvailableCoreWebView2BrowserVersionString(TextOrNil(BrowserExecPath), &version);
    // The text is copied into a QString before the runtime's buffer is freed below; nothing
    // returned points into that buffer.
    wvstring text;
    if (com::Succeeded(hr) && version != nullptr) text = QString::fromUtf16(version);
    // The runtime's buffer is ours to free, whatever the answer.
    if (version != nullptr) com::CoTaskMemFree(version);
    return text;
  });
}

// Pads with zeros to 8 digits: 0xABC becomes "Error code : 0x00000ABC". toUpper applies to the
// digits only, so the "0x" stays lower case.
void TWVLoader::AppendErrorCode(std::uint32_t aCode) {
  AppendErrorLog(QStringLiteral("Error code : 0x") + QStringLiteral("%1").arg(aCode, 8, 16, QLatin1Char('0')).toUpper());
}

// Sets Status and the log but leaves FError alone, so after a failed file check the reason is
// found in ErrorMessage(), not in ErrorCode().
void TWVLoader::Fail(const QStringList& aLines, bool aShowDialog) {
  FStatus = TWV2LoaderStatus::wvlsError;
  for (const QString& line : aLines) AppendErrorLog(line);
  if (aShowDialog) ShowErrorMessageDlg(ErrorMessage());
}

// Purely a display step: with ShowMessageDlg off, or without a dialog service, nothing is shown,
// and the log still holds the text.
void TWVLoader::ShowErrorMessageDlg(const wvstring& aText) const {
  if (!ShowMessageDlg) return;
  if (const auto service = DialogService())
    (void)service->MessageBox(0, QStringLiteral("Error"), aText, TMessageBoxIcon::Error, TMessageBoxButtons::Ok);
}

// The three tests at the top return false without touching Status or the log; only a request that
// the runtime turns down is recorded as an error.
bool TWVLoader::CreateEnvironment() {
  if (FStatus != TWV2LoaderStatus::wvlsImported) return false;
  if (FCoreWebView2Environment && FCoreWebView2Environment->Initialized()) return false;
  if (CreateCoreWebView2EnvironmentWithOptions == nullptr) return false;
  const HRESULT hr = Guard(QStringLiteral("TWVLoader.CreateEnvironment"), com::E_FAIL, [&] {
    auto handler = com::MakeComObject<TCoreWebView2EnvironmentCompletedHandler>(static_cast<IWVLoaderEvents*>(this));
    // The properties are read here, so a value set after this point does not reach the environment
    // being requested.
    auto options = com::MakeComObject<TCoreWebView2EnvironmentOptions>(
        CustomCommandLineSwitches(), Language, TargetCompatibleBrowserVersion, AllowSingleSignOnUsingOSPrimaryAccount,
        ExclusiveUserDataFolderAccess);
    // The local references to the options and the handler end with this lambda; by COM's rules the
    // runtime holds its own on whatever it keeps until it answers.
    const HRESULT result = CreateCoreWebView2EnvironmentWithOptions(
        TextOrNil(BrowserExecPath), TextOrNil(UserDataFolder), options.Get(), handler.Get());
    // A loader freed before the answer must not be called back.
    if (com::Succeeded(result)) FOutstanding.Add(*handler.Get());
    return result;
  });
  // An immediate refusal is reported through the returned false, the log and the dialog.
  // OnInitializationError is not fired here; it belongs to the later answer.
  if (com::Failed(hr)) {
    FError = hr;
    FStatus = TWV2LoaderStatus::wvlsError;
    AppendErrorLog(QStringLiteral("There was an error creating the browser environment. (1)"));
    AppendErrorCode(static_cast<std::uint32_t>(hr));
    AppendErrorLog(EnvironmentErrorText(hr));
    ShowErrorMessageDlg(ErrorMessage());
    return false;
  }
  return true;
}

// The second half of the start, called with the runtime's answer. Success needs both a success
// code and an environment; a success code with nullptr takes the error branch.
HRESULT TWVLoader::HandleEnvironmentCompleted(HRESULT aErrorCode, ICoreWebView2Environment* aEnvironment) {
  if (com::Succeeded(aErrorCode) && aEnvironment != nullptr) {
    // Destroys an earlier wrapper before the new one is built; the assignment alone would keep
    // both alive while the constructor runs.
    FCoreWebView2Environment.reset();
    FCoreWebView2Environment = std::make_unique<TCoreWebView2Environment>(aEnvironment);
    (void)FCoreWebView2Environment->AddAllLoaderEvents(this);
    // Status must change before the event fires: Initialized() reads it, and CompareVersions and
    // AvailableBrowserVersion refuse without it, so a handler could not use them otherwise.
    FStatus = TWV2LoaderStatus::wvlsInitialized;
    FireEnvironmentCreated();
  } else {
    // Status, code and log are complete before the event fires, so its handler can read
    // ErrorCode() and ErrorMessage(). No dialog is shown on this path.
    FStatus = TWV2LoaderStatus::wvlsError;
    FError = aErrorCode;
    AppendErrorLog(QStringLiteral("There was a problem initializing the browser environment."));
    AppendErrorCode(static_cast<std::uint32_t>(aErrorCode));
    AppendErrorLog(EnvironmentErrorText(aErrorCode));
    FireInitializationError();
  }
  // The runtime is told S_OK in both branches; a failure is the loader's to report, through its
  // state and its event.
  return com::S_OK;
}

HRESULT TWVLoader::HandleNewBrowserVersionAvailable(ICoreWebView2Environment* aSender, webview2::IUnknown*) {
  FireNewBrowserVersionAvailable(aSender);
  return com::S_OK;
}

// Both pointers are passed on as received, with no reference added. A handler that wants to keep
// one past the event must take its own reference.
HRESULT TWVLoader::HandleBrowserProcessExited(ICoreWebView2Environment* aSender,
                                              webview2::ICoreWebView2BrowserProcessExitedEventArgs* aArgs) {
  FireBrowserProcessExited(aSender, aArgs);
  return com::S_OK;
}

HRESULT TWVLoader::HandleProcessInfosChanged(ICoreWebView2Environment* aSender, webview2::IUnknown*) {
  FireProcessInfosChanged(aSender);
  return com::S_OK;
}

// An event that nobody has set is skipped; the other Fire methods below make the same test.
void TWVLoader::FireInitializationError() {
  if (OnInitializationError) OnInitializationError(*this);
}

void TWVLoader::FireEnvironmentCreated() {
  if (OnEnvironmentCreated) OnEnvironmentCreated(*this);
}

void TWVLoader::FireNewBrowserVersionAvailable(ICoreWebView2Environment* aEnvironment) {
  if (OnNewBrowserVersionAvailable) OnNewBrowserVersionAvailable(*this, aEnvironment);
}

void TWVLoader::FireBrowserProcessExited(ICoreWebView2Environment* aEnvironment,
                                         webview2::ICoreWebView2BrowserProcessExitedEventArgs* aArgs) {
  if (OnBrowserProcessExited) OnBrowserProcessExited(*this, aEnvironment, aArgs);
}

void TWVLoader::FireProcessInfosChanged(ICoreWebView2Environment* aEnvironment) {
  if (OnProcessInfosChanged) OnProcessInfosChanged(*this, aEnvironment);
}
