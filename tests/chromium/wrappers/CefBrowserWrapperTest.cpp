// The browser and browser host wrappers: the conversions of the operations that do
// more than pass their arguments, checked against a browser and host the test plays
// in the runtime's place, and the host's commands reaching the scripted copy.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <cstdint>
#include <vector>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFDownloadImageCallback.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFRequestContext.h"
#include "chromium/wrappers/uCEFStringList.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "support/chromium/RecordingChromiumEvents.h"

namespace {

// Checks the wrappers around the browser and its host from both sides. In the first part the test
// supplies the C structures itself: their function pointers note what they are handed, and each
// test calls the wrapper and reads those notes. The second part starts the built runtime with a
// scripted browser, sends commands through the host wrapper and looks them up among the calls the
// runtime recorded. Its browsers are held in blocks that end before the runtime is shut down.
const char* const CHostCalls = QUILL_SCENARIO_DIR "/host-calls.json";

// A browser in the runtime's place: two frames, and what it was handed.
class TRuntimeBrowser : public TCefBaseRefCountedOwn {
 public:
  // Fills in only the three functions that the tests call. C function pointers cannot carry
  // captures, so each one finds its object again from the structure pointer through Self.
  TRuntimeBrowser() : TCefBaseRefCountedOwn(sizeof(cef_browser_t)) {
    auto* browser = Data<cef_browser_t>();
    browser->get_frame_identifiers = [](cef_browser_t* aSelf, size_t* aCount, int64_t* aIdentifiers) {
      auto* self = Self(aSelf);
      self->CountGiven = *aCount;
      // Copies the array as it arrived, before the loop below overwrites it. This is what lets the
      // test see that the wrapper had zeroed it.
      self->ArrayGiven.assign(aIdentifiers, aIdentifiers + *aCount);
      // One identifier is negative and the other needs more than 32 bits, so a conversion that
      // lost the sign or the upper half would show.
      const std::vector<std::int64_t> frames{-7, std::int64_t(0x123456789abc)};
      *aCount = std::min(*aCount, frames.size());
      for (std::size_t i = 0; i < *aCount; ++i) aIdentifiers[i] = frames[i];
    };
    browser->get_frame_names = [](cef_browser_t*, cef_string_list_t aNames) {
      for (const QString& name : {QStringLiteral("main"), QStringLiteral("Seitenleiste")}) {
        const cef_string_t record = TextToCefString(name);
        GCefExports.cef_string_list_append(aNames, &record);
      }
    };
    browser->is_same = [](cef_browser_t* aSelf, cef_browser_t* aThat) {
      Self(aSelf)->SameAsked = true;
      Self(aSelf)->SameGiven = aThat;
      if (aThat != nullptr) aThat->base.release(&aThat->base);
      return 0;
    };
  }

  std::size_t CountGiven = 0;
  std::vector<std::int64_t> ArrayGiven;
  bool SameAsked = false;
  // Starts as an address no real object has. A null found after the call was therefore stored by
  // it and is not just the initial value.
  cef_browser_t* SameGiven = reinterpret_cast<cef_browser_t*>(1);

 private:
  static TRuntimeBrowser* Self(cef_browser_t* aBrowser) { return ObjectAs<TRuntimeBrowser>(aBrowser); }
};

// A host in the runtime's place.
class TRuntimeHost : public TCefBaseRefCountedOwn {
 public:
  TRuntimeHost() : TCefBaseRefCountedOwn(sizeof(cef_browser_host_t)) {
    auto* host = Data<cef_browser_host_t>();
    host->run_file_dialog = [](cef_browser_host_t* aSelf, int, const cef_string_t* aTitle, const cef_string_t*,
                               cef_string_list_t aFilters, cef_run_file_dialog_callback_t* aCallback) {
      auto* self = Self(aSelf);
      self->Title = CefStringToText(aTitle);
      self->FilterHandle = aFilters;
      self->Filters.clear();
      // The filters are copied out during the call, as the list belongs to the caller. The handle
      // is kept only so that a test can compare it with null.
      TCefStringListRef(aFilters).CopyToStrings(&self->Filters);
      if (aCallback != nullptr) aCallback->base.release(&aCallback->base);
    };
    host->ime_set_composition = [](cef_browser_host_t* aSelf, const cef_string_t* aText, size_t aCount,
                                   const cef_composition_underline_t* aUnderlines, const cef_range_t*,
                                   const cef_range_t* aSelection) {
      auto* self = Self(aSelf);
      self->Composition = CefStringToText(aText);
      self->UnderlineCount = aCount;
      self->UnderlineBlock = aUnderlines;
      self->Underlines.clear();
      // Read as the runtime reads it: 24-byte elements, one after the other.
      const auto* bytes = reinterpret_cast<const unsigned char*>(aUnderlines);
      for (std::size_t i = 0; i < aCount; ++i) {
        cef_composition_underline_t element;
        // An element is two range ends, two colours, the thickness and the style, six fields of
        // four bytes. A block with any other spacing would put the second element, expected at
        // byte 24, out of place.
        std::memcpy(&element, bytes + i * 24, 24);
        self->Underlines.push_back(element);
      }
      self->Selection = aSelection;
    };
    host->send_dev_tools_message = [](cef_browser_host_t* aSelf, const void* aMessage, size_t aSize) {
      auto* self = Self(aSelf);
      ++self->DevToolsMessages;
      // Takes a copy with the size it was told, because the caller's buffer need not last beyond
      // the call.
      self->DevToolsBytes = QByteArray(static_cast<const char*>(aMessage), static_cast<qsizetype>(aSize));
      return 1;
    };
    host->execute_dev_tools_method = [](cef_browser_host_t* aSelf, int aId, const cef_string_t* aMethod,
                                        cef_dictionary_value_t* aParams) {
      auto* self = Self(aSelf);
      self->Method = CefStringToText(aMethod);
      self->ParamsGiven = aParams;
      // The result depends on the identifier, so one comparison (7 gives 1007) shows that the
      // argument went in and the result came back.
      return aId + 1000;
    };
  }

  QString Title;
  cef_string_list_t FilterHandle = nullptr;
  // This text and the 99 below differ from what the tests expect, so an empty list or a count of 0
  // can only come from the call.
  QStringList Filters{QStringLiteral("untouched")};
  QString Composition;
  std::size_t UnderlineCount = 99;
  const cef_composition_underline_t* UnderlineBlock = nullptr;
  std::vector<cef_composition_underline_t> Underlines;
  const cef_range_t* Selection = nullptr;
  int DevToolsMessages = 0;
  QByteArray DevToolsBytes;
  QString Method;
  cef_dictionary_value_t* ParamsGiven = reinterpret_cast<cef_dictionary_value_t*>(1);

 private:
  static TRuntimeHost* Self(cef_browser_host_t* aHost) { return ObjectAs<TRuntimeHost>(aHost); }
};

class CefBrowserWrapper : public TCefBindingFixture {
 protected:
  TRefPtr<TRuntimeBrowser> FRuntimeBrowser = MakeCounted<TRuntimeBrowser>();
  // Wrap supplies the reference that the wrapper takes over, while the field above keeps its own
  // for reading the notes. These initialisers run before SetUp binds the library, so the
  // constructors must not need the runtime's functions.
  TRefPtr<ICefBrowser> FBrowser = TCefBrowserRef::UnWrap(FRuntimeBrowser->Wrap());
  TRefPtr<TRuntimeHost> FRuntimeHost = MakeCounted<TRuntimeHost>();
  TRefPtr<ICefBrowserHost> FHost = TCefBrowserHostRef::UnWrap(FRuntimeHost->Wrap());
};

// An observer nothing is sent to: only its registration is looked at.
class TDevToolsObserver : public TCefBaseRefCountedOwn, public virtual ICefDevToolsMessageObserver {
 public:
  TDevToolsObserver() : TCefBaseRefCountedOwn(sizeof(cef_dev_tools_message_observer_t)) {}
};

// The count goes both ways: the number asked for on the way in, the number written on the way out.
// Five entries of 5 become three zeros for the request of 3, the browser writes two and lowers the
// count to 2, and the array keeps its length of three.
TEST_F(CefBrowserWrapper, FrameIdentifiersFillAZeroedArrayThatKeepsTheLengthAsked) {
  TCefFrameIdentifierArray identifiers{5, 5, 5, 5, 5};
  std::size_t count = 3;
  ASSERT_TRUE(FBrowser->GetFrameIdentifiers(count, identifiers));
  EXPECT_EQ(FRuntimeBrowser->CountGiven, 3U);
  EXPECT_EQ(FRuntimeBrowser->ArrayGiven, std::vector<std::int64_t>({0, 0, 0})) << "sized and zeroed before the call";
  EXPECT_EQ(count, 2U) << "the count the runtime wrote";
  EXPECT_EQ(identifiers, TCefFrameIdentifierArray({-7, 0x123456789abc, 0})) << "the unfilled entry stays 0";

  TCefFrameIdentifierArray untouched{9};
  // Asking for no entries answers false and leaves the caller's array as it was, without clearing
  // it.
  count = 0;
  EXPECT_FALSE(FBrowser->GetFrameIdentifiers(count, untouched));
  EXPECT_EQ(untouched, TCefFrameIdentifierArray({9}));
}

// The entry already in the list must survive, so the wrapper may not clear or replace it. A null
// list is refused with false.
TEST_F(CefBrowserWrapper, FrameNamesAreAppendedToTheCallersList) {
  QStringList names{QStringLiteral("kept")};
  ASSERT_TRUE(FBrowser->GetFrameNames(&names));
  EXPECT_EQ(names, QStringList({"kept", "main", "Seitenleiste"}));
  EXPECT_FALSE(FBrowser->GetFrameNames(nullptr));
}

TEST_F(CefBrowserWrapper, IsSameWithANullBrowserPassesNull) {
  EXPECT_FALSE(FBrowser->IsSame(nullptr));
  // Needed beside the null check: it shows that the wrapper did make the call and did not answer
  // false by itself.
  EXPECT_TRUE(FRuntimeBrowser->SameAsked);
  EXPECT_EQ(FRuntimeBrowser->SameGiven, nullptr);
}

// No filters still means a real list without entries, not a null handle. The second call shows
// that entries arrive in their order.
TEST_F(CefBrowserWrapper, AFileDialogWithoutFiltersGetsAnEmptyListOfTheRuntimes) {
  FHost->RunFileDialog(FILE_DIALOG_OPEN, QStringLiteral("Öffnen"), QString(), {}, nullptr);
  EXPECT_NE(FRuntimeHost->FilterHandle, nullptr);
  EXPECT_TRUE(FRuntimeHost->Filters.isEmpty());
  EXPECT_EQ(FRuntimeHost->Title, QStringLiteral("Öffnen"));
  FHost->RunFileDialog(FILE_DIALOG_OPEN, QString(), QString(), {QStringLiteral(".txt"), QStringLiteral("image/*")},
                       nullptr);
  EXPECT_EQ(FRuntimeHost->Filters, QStringList({".txt", "image/*"}));
}

TEST_F(CefBrowserWrapper, CompositionUnderlinesGoAsABlockOfTheRuntimesRecordsOrNone) {
  const cef_range_t selection{1, 2};
  FHost->ImeSetComposition(QStringLiteral("かな"), {}, nullptr, &selection);
  EXPECT_EQ(FRuntimeHost->UnderlineCount, 0U);
  // Without underlines the block has to be null and not the address of an empty array.
  EXPECT_EQ(FRuntimeHost->UnderlineBlock, nullptr);
  EXPECT_EQ(FRuntimeHost->Selection, &selection) << "ranges pass by address, unchanged";

  // The two records differ in every field, so mixed-up elements or swapped colours cannot pass
  // unnoticed.
  const std::vector<TCefCompositionUnderline> underlines{{{0, 1}, 0xff000000u, 0x11223344u, 1, CEF_CUS_SOLID},
                                                         {{1, 2}, 0xff0000ffu, 0, 0, CEF_CUS_DASH}};
  FHost->ImeSetComposition(QStringLiteral("かな"), underlines, nullptr, &selection);
  EXPECT_EQ(FRuntimeHost->Composition, QStringLiteral("かな"));
  ASSERT_EQ(FRuntimeHost->UnderlineCount, 2U);
  ASSERT_EQ(FRuntimeHost->Underlines.size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    const cef_composition_underline_t& got = FRuntimeHost->Underlines[i];
    EXPECT_EQ(got.range.from, underlines[i].range.from);
    EXPECT_EQ(got.range.to_, underlines[i].range.to_);
    EXPECT_EQ(got.color, underlines[i].color);
    EXPECT_EQ(got.background_color, underlines[i].background_color);
    EXPECT_EQ(got.thick, underlines[i].thick);
    EXPECT_EQ(got.style, underlines[i].style);
  }
}

TEST_F(CefBrowserWrapper, DevToolsMessagesGoAsUtf8AndAnEmptyOneIsNotSent) {
  // The refusal happens in the wrapper: it answers false and the counter on the other side stays
  // at 0.
  EXPECT_FALSE(FHost->SendDevToolsMessage(QString()));
  EXPECT_EQ(FRuntimeHost->DevToolsMessages, 0);
  const QString message =
      QStringLiteral(R"({"id":1,"method":"Page.navigate","params":{"url":"https://bücher.test/"}})");
  EXPECT_TRUE(FHost->SendDevToolsMessage(message));
  EXPECT_EQ(FRuntimeHost->DevToolsMessages, 1);
  // The address in the message contains a letter that takes two bytes in UTF-8. A size counted in
  // characters would cut off the end of the message.
  EXPECT_EQ(FRuntimeHost->DevToolsBytes, message.toUtf8());

  EXPECT_EQ(FHost->ExecuteDevToolsMethod(7, QStringLiteral("Page.reload"), nullptr), 1007);
  EXPECT_EQ(FRuntimeHost->Method, QStringLiteral("Page.reload"));
  EXPECT_EQ(FRuntimeHost->ParamsGiven, nullptr);
}

class CefScriptedBrowserHost : public TCefScriptedBindingFixture {};

// Goes through the host's commands on a live browser, from frames and observers to zoom, recorded
// commands and closing. Steps that finish on another thread are waited for instead of being read
// at once.
TEST_F(CefScriptedBrowserHost, TheHostsCommandsReachTheRuntimeWithTheirArguments) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  ASSERT_TRUE(LoadScenario(CHostCalls));
  TRecordingChromiumEvents component;
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  {
    const TRefPtr<ICefBrowser> browser =
        OpenScriptedBrowser(MakeCounted<TCustomClientHandler>(cell, false), /*aWindowless=*/true);
    ASSERT_TRUE(browser);
    ASSERT_TRUE(WaitScenarioPlayed(7));
    const TRefPtr<ICefBrowserHost> host = browser->GetHost();
    ASSERT_TRUE(host);
    EXPECT_TRUE(host->GetBrowser()->IsSame(browser));
    EXPECT_EQ(browser->GetFrameCount(), 2U);
    // Says how many identifiers are wanted. The array can start out empty, because the wrapper
    // gives it this size.
    std::size_t count = 2;
    TCefFrameIdentifierArray identifiers;
    ASSERT_TRUE(browser->GetFrameIdentifiers(count, identifiers));
    EXPECT_EQ(count, 2U);
    EXPECT_EQ(identifiers.front(), browser->GetMainFrame()->GetIdentifier());
    EXPECT_TRUE(browser->GetFrameByident(identifiers.back()));
    QStringList names;
    ASSERT_TRUE(browser->GetFrameNames(&names));
    EXPECT_TRUE(names.contains(QStringLiteral("side")));

    const TRefPtr<ICefRequestContext> context = host->GetRequestContext();
    ASSERT_TRUE(context);
    EXPECT_TRUE(context->IsSame(TCefRequestContextRef::Global())) << "made without a context of its own";
    EXPECT_FALSE(host->GetExtension()) << "not an extension's browser";
    {
      const auto observer = MakeCounted<TDevToolsObserver>();
      // The registration is what keeps the observer attached. Dropping it must make the runtime
      // give back its reference, which HasOneRef shows two steps later.
      TRefPtr<ICefRegistration> registration = host->AddDevToolsMessageObserver(observer);
      EXPECT_TRUE(registration);
      EXPECT_FALSE(observer->HasOneRef()) << "the runtime holds the observer while it is registered";
      registration.reset();
      EXPECT_TRUE(observer->HasOneRef());
    }
    EXPECT_FALSE(host->AddDevToolsMessageObserver(nullptr));

    // Zoom is set and read through the UI thread. Each call is waited for, so the value is there
    // when it is compared.
    ASSERT_TRUE(RunOnCefUi([&] { host->SetZoomLevel(1.5); }));
    double zoom = 0;
    ASSERT_TRUE(RunOnCefUi([&] { zoom = host->GetZoomLevel(); }));
    EXPECT_DOUBLE_EQ(zoom, 1.5);

    // Forgets the calls made so far, so the lookups below find the ones that follow from here.
    ForgetScriptedRecordedCalls();
    host->Find(QStringLiteral("quill"), true, false, false);
    host->StopFinding(true);
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    cef_pdf_print_settings_t settings{};
    settings.landscape = 1;
    host->PrintToPdf(pdf, &settings, nullptr);
    host->StartDownload(QStringLiteral("https://www.example.test/file.zip"));
    // The callback is joined to the same events cell, so the component hears of the finished
    // image. That call is waited for further down.
    host->DownloadImage(QStringLiteral("https://www.example.test/favicon.ico"), true, 16, false,
                        MakeCounted<TCefCustomDownloadImageCallback>(cell));
    EXPECT_FALSE(host->IsAudioMuted());
    host->SetAudioMuted(true);
    EXPECT_TRUE(host->IsAudioMuted());

    // The runtime's C interface takes booleans as integers, which is why true and false were
    // recorded as 1 and 0.
    EXPECT_EQ(ScriptedRecordedCall(QStringLiteral("find")).value("arguments").toArray(),
              QJsonArray({"quill", 1, 0, 0}));
    EXPECT_EQ(ScriptedRecordedCall(QStringLiteral("stop_finding")).value("arguments").toArray(), QJsonArray({1}));
    EXPECT_EQ(ScriptedRecordedCall(QStringLiteral("print_to_pdf")).value("arguments").toArray().at(0).toString(),
              pdf);
    EXPECT_EQ(ScriptedRecordedCall(QStringLiteral("start_download")).value("arguments").toArray(),
              QJsonArray({"https://www.example.test/file.zip"}));
    const QJsonArray image = ScriptedRecordedCall(QStringLiteral("download_image")).value("arguments").toArray();
    EXPECT_EQ(image.at(0).toString(), QStringLiteral("https://www.example.test/favicon.ico"));
    EXPECT_EQ(image.at(1).toInt(), 1);
    EXPECT_EQ(image.at(2).toInt(), 16);
    EXPECT_EQ(image.at(3).toInt(), 0);
    EXPECT_EQ(ScriptedRecordedCall(QStringLiteral("set_audio_muted")).value("arguments").toArray(), QJsonArray({1}));
    // The image and the PDF are finished after the commands have returned, so both are waited for
    // before the browser is closed.
    EXPECT_TRUE(WaitUntil([&] { return component.CountOf(QStringLiteral("DoDownloadImageFinished")) == 1; }));
    EXPECT_TRUE(WaitUntil([&] { return QDir(folder.path()).exists(QStringLiteral("page.pdf")); }));

    // Try-close belongs to the runtime's UI thread: the first call starts the close
    // (false: not closed yet), and once the page has gone it answers true.
    bool closed = true;
    // The variable starts as true, the opposite of what is expected, so a call that did not store
    // its answer would be noticed.
    ASSERT_TRUE(RunOnCefUi([&] { closed = host->TryCloseBrowser(); }));
    EXPECT_FALSE(closed);
    // The second try makes sense only once the page has gone, so the wrapper's own validity is
    // watched until then.
    EXPECT_TRUE(WaitUntil([&] { return !browser->IsValid(); }));
    ASSERT_TRUE(RunOnCefUi([&] { closed = host->TryCloseBrowser(); }));
    EXPECT_TRUE(closed);
  }
  {
    const TRefPtr<ICefBrowser> second =
        OpenScriptedBrowser(MakeCounted<TCustomClientHandler>(cell, false), /*aWindowless=*/true);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->IsValid());
    // Unlike the try above, this close is forced and is called straight from the test's thread;
    // the browser again becomes invalid only some time later.
    second->GetHost()->CloseBrowser(true);
    EXPECT_TRUE(WaitUntil([&] { return !second->IsValid(); })) << "a forced close";
  }
  // Both blocks have ended, so the browsers, the host and the request context are no longer held
  // by the test when the runtime stops.
  GCefExports.cef_shutdown();
}

}  // namespace
