// Written only against the runtime's header: the library is opened by absolute path.
#include "platform/runtimes/com/uModuleFile.h"
#include "platform/runtimes/webview2/WebView2TestObjects.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace webview2test {
namespace {

// Checks the built library from the outside: first what its files state about themselves, then
// what its entry points answer, and last that the header's interface ids do not collide. The tests
// share no state of their own and can run in any order. Those that call into the library get it
// from Runtime() and first assert that it is bound, because every later call goes through its
// function members. The expected versions are fixed texts, so they have to change together with
// the versions the library and the runtime folder carry.
TEST(WebView2Library, CarriesItsVersionNoteItsMachineAndTheBrowserMarker) {
  const auto loader = com::ReadModuleVersion(LibraryPath());
  ASSERT_TRUE(loader) << LibraryPath().toStdString();
  EXPECT_EQ(loader->ToString(), QStringLiteral("1.0.1264.42"));
  // The library is an ELF file, so its machine is read from there and translated to the PE number
  // before it is compared. A build for another processor than x64 fails here.
  const auto machine = com::ReadElfMachine(LibraryPath());
  ASSERT_TRUE(machine);
  EXPECT_EQ(com::PeMachineFromElf(*machine), com::kPeMachineX64);

  // The marker is the file in the runtime folder that bears the browser executable's name. Its
  // version, 103.0.1264.42, differs from the loader's 1.0.1264.42 in the first part, so mixing up
  // the two files is noticed.
  const QString marker = QDir(RuntimeFolder()).filePath(QString::fromLatin1(kBrowserExecutableName));
  const auto runtime = com::ReadModuleVersion(marker);
  ASSERT_TRUE(runtime) << marker.toStdString();
  EXPECT_EQ(runtime->ToString(), QStringLiteral("103.0.1264.42"));
}

TEST(WebView2Library, BindsTheFourEntryPointsAndGivesItsVersionAsTaskAllocatorText) {
  const TRuntimeLibrary& runtime = Runtime();
  // Stops the test if binding failed, and prints the reason. Going on would call through entry
  // points that were not found.
  ASSERT_TRUE(runtime.Bound()) << runtime.error.toStdString();

  LPWSTR version = nullptr;
  // A null folder names no particular runtime; the answer must still be the same version that the
  // explicit folder gives further down.
  ASSERT_EQ(runtime.availableVersion(nullptr, &version), com::S_OK);
  ASSERT_NE(version, nullptr);
  // QString takes its own copy of the characters, so the text must be read before the buffer is
  // freed on the next line.
  EXPECT_EQ(QString::fromUtf16(version), QStringLiteral("103.0.1264.42"));
  com::CoTaskMemFree(version);  // the caller's to free, across the library boundary

  // A runtime folder's version is its browser executable's.
  const QString folder = RuntimeFolder();
  // The pointer still holds the address that was just freed. Clearing it keeps a call that fails
  // to write its result from passing that old address on.
  version = nullptr;
  ASSERT_EQ(runtime.availableVersion(Wide(folder), &version), com::S_OK);
  EXPECT_EQ(com::TakeTaskMemText(version), QStringLiteral("103.0.1264.42"));

  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  // A made-up non-null value that is never dereferenced. It is there so that the null check below
  // proves the failing call cleared the result, which a pointer that was null from the start could
  // not show.
  version = reinterpret_cast<LPWSTR>(1);
  EXPECT_EQ(runtime.availableVersion(Wide(empty.path()), &version), com::kFileNotFound);
  EXPECT_EQ(version, nullptr);
  // With no place to put the result the call must answer E_POINTER, even though the null folder is
  // acceptable in itself.
  EXPECT_EQ(runtime.availableVersion(nullptr, nullptr), com::E_POINTER);
}

TEST(WebView2Library, ComparesVersionTexts) {
  const TRuntimeLibrary& runtime = Runtime();
  ASSERT_TRUE(runtime.Bound()) << runtime.error.toStdString();
  struct TCase {
    const char* first;
    const char* second;
    int order;
  };
  for (const TCase& test : {TCase{"103.0.1264.42", "103.0.1264.42", 0}, TCase{"103.0.1264.41", "103.0.1264.42", -1},
                            TCase{"104.0.0.0", "103.9.9999.9999", 1}, TCase{"103.0.1264.42 beta", "103.0.1264.42", 0},
                            TCase{"103", "103.0.0.0", 0}, TCase{"9.0.0.0", "10.0.0.0", -1}}) {
    // Set to a value that no case expects, so a zero in the result must have been written by the
    // call.
    std::int32_t order = 99;
    ASSERT_EQ(runtime.compareVersions(Wide(QString::fromLatin1(test.first)), Wide(QString::fromLatin1(test.second)),
                                      &order),
              com::S_OK)
        << test.first << " " << test.second;
    // Only the sign of the result is held to, not its size: an answer of -41 would be reduced to
    // -1 and pass.
    EXPECT_EQ(order < 0 ? -1 : (order > 0 ? 1 : 0), test.order) << test.first << " " << test.second;
  }
  // Malformed texts are refused, not repaired: five parts, a part left out between two dots,
  // letters, and a sign before a number, be it minus or plus. 99999999999 is there for its size,
  // as it exceeds 4294967295, the largest value of 32 bits.
  for (const char* bad : {"", "1.2.3.4.5", "1..2", "a.b", "-1.0", "1.0.+2.0", "99999999999.0"}) {
    std::int32_t order = 99;
    // The second text is well formed, so the refusal can only come from the first one.
    EXPECT_EQ(runtime.compareVersions(Wide(QString::fromLatin1(bad)), u"1.0.0.0", &order), com::E_INVALIDARG) << bad;
    // A refused comparison also writes 0 over the 99. Since 0 means equal as well, a caller must
    // look at the returned code before it uses the order.
    EXPECT_EQ(order, 0) << bad;
  }
  std::int32_t order = 99;
  // The two kinds of null are told apart: a missing text is an invalid argument, a missing place
  // for the result is E_POINTER.
  EXPECT_EQ(runtime.compareVersions(nullptr, u"1.0", &order), com::E_INVALIDARG);
  EXPECT_EQ(runtime.compareVersions(u"1.0", u"1.0", nullptr), com::E_POINTER);
}

}  // namespace
}  // namespace webview2test

namespace webview2test {
namespace {

// Every interface has an id of its own: a copied number would make one interface
// answer for another.
TEST(WebView2Header, InterfaceIdsAreDistinct) {
  // The list is kept by hand. An interface added to the header is checked only once its id is
  // entered here, and entering the same interface twice fails the test just as a copied id would.
  const com::IID ids[] = {
      IUnknown::kIid, ICoreWebView2Environment::kIid, ICoreWebView2Environment2::kIid,
      ICoreWebView2Environment3::kIid, ICoreWebView2Environment4::kIid, ICoreWebView2Environment5::kIid,
      ICoreWebView2Environment6::kIid, ICoreWebView2Environment7::kIid, ICoreWebView2Environment8::kIid,
      ICoreWebView2Environment9::kIid, ICoreWebView2Environment10::kIid, ICoreWebView2EnvironmentOptions::kIid,
      ICoreWebView2EnvironmentOptions2::kIid, ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler::kIid,
      ICoreWebView2NewBrowserVersionAvailableEventHandler::kIid, ICoreWebView2BrowserProcessExitedEventHandler::kIid,
      ICoreWebView2ProcessInfosChangedEventHandler::kIid, ICoreWebView2Controller::kIid,
      ICoreWebView2Controller2::kIid, ICoreWebView2Controller3::kIid, ICoreWebView2Controller4::kIid,
      ICoreWebView2CreateCoreWebView2ControllerCompletedHandler::kIid,
      ICoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler::kIid,
      ICoreWebView2AcceleratorKeyPressedEventHandler::kIid, ICoreWebView2FocusChangedEventHandler::kIid,
      ICoreWebView2MoveFocusRequestedEventHandler::kIid, ICoreWebView2ZoomFactorChangedEventHandler::kIid,
      ICoreWebView2RasterizationScaleChangedEventHandler::kIid, ICoreWebView2::kIid, ICoreWebView2_2::kIid,
      ICoreWebView2_3::kIid, ICoreWebView2_4::kIid, ICoreWebView2_5::kIid, ICoreWebView2_6::kIid,
      ICoreWebView2_7::kIid, ICoreWebView2_8::kIid, ICoreWebView2_9::kIid, ICoreWebView2_10::kIid,
      ICoreWebView2_11::kIid, ICoreWebView2_12::kIid, ICoreWebView2_13::kIid, ICoreWebView2_14::kIid,
      ICoreWebView2Settings::kIid, ICoreWebView2Settings2::kIid, ICoreWebView2Settings3::kIid,
      ICoreWebView2Settings4::kIid, ICoreWebView2Settings5::kIid, ICoreWebView2Settings6::kIid,
      ICoreWebView2Settings7::kIid, ICoreWebView2PrintSettings::kIid, ICoreWebView2ControllerOptions::kIid,
      ICoreWebView2Profile::kIid, ICoreWebView2Profile2::kIid, ICoreWebView2ClearBrowsingDataCompletedHandler::kIid,
      ICoreWebView2CompositionController::kIid, ICoreWebView2CompositionController2::kIid,
      ICoreWebView2CursorChangedEventHandler::kIid, ICoreWebView2DevToolsProtocolEventReceiver::kIid,
      ICoreWebView2DevToolsProtocolEventReceivedEventHandler::kIid,
      ICoreWebView2DevToolsProtocolEventReceivedEventArgs::kIid, ICoreWebView2NavigationStartingEventArgs::kIid,
      ICoreWebView2NavigationStartingEventArgs2::kIid, ICoreWebView2NavigationCompletedEventArgs::kIid,
      ICoreWebView2NavigationCompletedEventArgs2::kIid, ICoreWebView2ContentLoadingEventArgs::kIid,
      ICoreWebView2SourceChangedEventArgs::kIid, ICoreWebView2DOMContentLoadedEventArgs::kIid,
      ICoreWebView2HttpRequestHeaders::kIid, ICoreWebView2NavigationStartingEventHandler::kIid,
      ICoreWebView2ContentLoadingEventHandler::kIid, ICoreWebView2SourceChangedEventHandler::kIid,
      ICoreWebView2HistoryChangedEventHandler::kIid, ICoreWebView2NavigationCompletedEventHandler::kIid,
      ICoreWebView2ScriptDialogOpeningEventHandler::kIid, ICoreWebView2PermissionRequestedEventHandler::kIid,
      ICoreWebView2ProcessFailedEventHandler::kIid, ICoreWebView2WebMessageReceivedEventHandler::kIid,
      ICoreWebView2NewWindowRequestedEventHandler::kIid, ICoreWebView2DocumentTitleChangedEventHandler::kIid,
      ICoreWebView2ContainsFullScreenElementChangedEventHandler::kIid,
      ICoreWebView2WebResourceRequestedEventHandler::kIid, ICoreWebView2WindowCloseRequestedEventHandler::kIid,
      ICoreWebView2WebResourceResponseReceivedEventHandler::kIid, ICoreWebView2DOMContentLoadedEventHandler::kIid,
      ICoreWebView2FrameCreatedEventHandler::kIid, ICoreWebView2DownloadStartingEventHandler::kIid,
      ICoreWebView2ClientCertificateRequestedEventHandler::kIid, ICoreWebView2IsMutedChangedEventHandler::kIid,
      ICoreWebView2IsDocumentPlayingAudioChangedEventHandler::kIid,
      ICoreWebView2IsDefaultDownloadDialogOpenChangedEventHandler::kIid,
      ICoreWebView2BasicAuthenticationRequestedEventHandler::kIid, ICoreWebView2ContextMenuRequestedEventHandler::kIid,
      ICoreWebView2StatusBarTextChangedEventHandler::kIid,
      ICoreWebView2ServerCertificateErrorDetectedEventHandler::kIid,
      ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler::kIid,
      ICoreWebView2ExecuteScriptCompletedHandler::kIid, ICoreWebView2CapturePreviewCompletedHandler::kIid,
      ICoreWebView2CallDevToolsProtocolMethodCompletedHandler::kIid, ICoreWebView2TrySuspendCompletedHandler::kIid,
      ICoreWebView2PrintToPdfCompletedHandler::kIid,
      ICoreWebView2ClearServerCertificateErrorActionsCompletedHandler::kIid,
      ICoreWebView2Deferral::kIid, ICoreWebView2WindowFeatures::kIid,
      ICoreWebView2NewWindowRequestedEventArgs::kIid, ICoreWebView2NewWindowRequestedEventArgs2::kIid,
      ICoreWebView2WebResourceRequest::kIid, ICoreWebView2WebResourceResponse::kIid,
      ICoreWebView2WebResourceRequestedEventArgs::kIid, ICoreWebView2DownloadOperation::kIid,
      ICoreWebView2BytesReceivedChangedEventHandler::kIid, ICoreWebView2EstimatedEndTimeChangedEventHandler::kIid,
      ICoreWebView2StateChangedEventHandler::kIid, ICoreWebView2DownloadStartingEventArgs::kIid,
      ICoreWebView2ContextMenuItem::kIid, ICoreWebView2ContextMenuItemCollection::kIid,
      ICoreWebView2ContextMenuTarget::kIid, ICoreWebView2CustomItemSelectedEventHandler::kIid,
      ICoreWebView2ContextMenuRequestedEventArgs::kIid, ICoreWebView2PointerInfo::kIid,
      ICoreWebView2WebMessageReceivedEventArgs::kIid,
      ICoreWebView2ProcessInfoCollection::kIid, com::IStream::kIid, ICoreWebView2ProcessFailedEventArgs::kIid,
      ICoreWebView2FrameCreatedEventArgs::kIid, ICoreWebView2ScriptDialogOpeningEventArgs::kIid,
      ICoreWebView2PermissionRequestedEventArgs::kIid, ICoreWebView2ClientCertificateRequestedEventArgs::kIid,
      ICoreWebView2BasicAuthenticationRequestedEventArgs::kIid,
      ICoreWebView2ServerCertificateErrorDetectedEventArgs::kIid,
      ICoreWebView2WebResourceResponseReceivedEventArgs::kIid, ICoreWebView2AcceleratorKeyPressedEventArgs::kIid,
      ICoreWebView2MoveFocusRequestedEventArgs::kIid, ICoreWebView2BrowserProcessExitedEventArgs::kIid};
  // The ids are kept in their text form, which serves as the key of the set and as the message
  // when one repeats.
  QSet<QString> seen;
  for (const com::IID& id : ids) {
    const QString text = com::GuidToString(id);
    // An EXPECT, so the loop goes on and reports each repeated id in a single run. With ids A, B,
    // A the third entry is the one reported.
    EXPECT_FALSE(seen.contains(text)) << text.toStdString();
    seen.insert(text);
  }
  // Repeats collapse in the set: A, B, A leaves two entries against a list of three. The cast
  // makes the unsigned std::size comparable with the signed size of the set.
  EXPECT_EQ(seen.size(), qsizetype(std::size(ids)));
}

}  // namespace
}  // namespace webview2test
