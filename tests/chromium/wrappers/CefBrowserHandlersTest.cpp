// The browser's event handlers (load, focus, keyboard, display, life span):
// what each member answers the runtime, what reaches the browser component, the
// popup's by-reference slots, and the render process's load handler.
#include <gtest/gtest.h>

#include <QStringList>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefComponentFixture.h"
#include "chromium/wrappers/CefHandlerStructures.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFApplication.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFDictionaryValue.h"
#include "chromium/wrappers/uCEFDisplayHandler.h"
#include "chromium/wrappers/uCEFFocusHandler.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFKeyboardHandler.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFLifeSpanHandler.h"
#include "chromium/wrappers/uCEFLoadHandler.h"
#include "chromium/wrappers/uCEFRenderLoadHandler.h"
#include "chromium/wrappers/uCEFStringList.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "support/LogCapture.h"
#include "support/chromium/RecordingChromiumEvents.h"

namespace {

// Plays the runtime's part towards the browser's event handlers. Most tests make a handler, call
// the function pointers of its C structure and compare the calls a recording component saw with
// the results and by-reference values that came back. Handler and component are joined by an
// events cell, so a test with its own component releases the structure and clears the cell while
// that component still exists. The last two tests start the built runtime, let a scenario raise
// the events on the UI thread, and drop their browser references before shutting the runtime down.
const char* const CNavigation = QUILL_SCENARIO_DIR "/navigation.json";
const char* const CPopup = QUILL_SCENARIO_DIR "/popup.json";

class CefBrowserHandlers : public TCefComponentFixture {};

// Each callback gets null for the objects it can do without, so the comparison is about the plain
// values. The C integers 1, 0 and 7 arrive as true, false and true: whatever is not zero counts as
// set.
TEST_F(CefBrowserHandlers, EveryLoadMemberReachesTheComponentWithItsArguments) {
  const TRefPtr<ICefLoadHandler> handler = MakeCounted<TCustomLoadHandler>(FCell);
  auto* s = StructureOf<cef_load_handler_t>(handler);
  s->on_loading_state_change(s, nullptr, 1, 0, 7);
  // A bit far above the small type value travels along. A conversion that kept just the low byte
  // would record 1 instead of 0x01000001.
  s->on_load_start(s, nullptr, nullptr, static_cast<cef_transition_type_t>(0x01000000 | 1));
  s->on_load_end(s, nullptr, nullptr, 404);
  const QString text = QStringLiteral("net::ERR_ABORTED");
  // The last character is outside ASCII, so a conversion through a narrow character set would show
  // in the fourth recorded call.
  const QString url = QStringLiteral("https://www.example.test/ä");
  const cef_string_t errorText = TextToCefString(text);
  const cef_string_t failedUrl = TextToCefString(url);
  s->on_load_error(s, nullptr, nullptr, -3, &errorText, &failedUrl);
  s->on_load_error(s, nullptr, nullptr, -105, nullptr, nullptr);
  const std::vector<TChromiumEventCall> calls = FComponent.Calls();
  // Stops the test here when the count is wrong, because the indexing below would read past the
  // end of the vector.
  ASSERT_EQ(calls.size(), 5U);
  EXPECT_EQ(calls[0].Arguments, QStringList({"null", "true", "false", "true"}));
  EXPECT_EQ(calls[1].Arguments, QStringList({"null", "null", QString::number(0x01000001)}));
  EXPECT_EQ(calls[2].Arguments, QStringList({"null", "null", "404"}));
  EXPECT_EQ(calls[3].Arguments, QStringList({"null", "null", "-3", text, url}));
  EXPECT_EQ(calls[4].Arguments, QStringList({"null", "null", "-105", "", ""})) << "null texts read as empty";

  // Cuts the handler off from its component while the structure stays callable through the
  // reference held in s. The runtime may still call in at this stage, so the callback has to
  // return quietly; the count stays at the five calls from before.
  handler->RemoveReferences();
  s->on_load_end(s, nullptr, nullptr, 200);
  EXPECT_EQ(FComponent.Calls().size(), 5U) << "nothing is raised after RemoveReferences";
  // Gives back the reference that came with the structure; the handler variable holds its own and
  // lets go at the end of the scope.
  Release(s);
}

TEST_F(CefBrowserHandlers, AComponentWithOnlyGotFocusStillHearsTakeAndSetFocus) {
  // The popup window assigns only OnGotFocus: the other two reach the
  // component, which raises nothing and answers its default.
  const TRefPtr<ICefFocusHandler> handler = MakeCounted<TCustomFocusHandler>(FCell);
  auto* s = StructureOf<cef_focus_handler_t>(handler);
  s->on_take_focus(s, nullptr, 1);
  // No answer has been set for DoSetFocus yet, so the component's default of false comes back as
  // 0.
  EXPECT_EQ(s->on_set_focus(s, nullptr, FOCUS_SOURCE_SYSTEM), 0);
  s->on_got_focus(s, nullptr);
  const std::vector<TChromiumEventCall> calls = FComponent.Calls();
  ASSERT_EQ(calls.size(), 3U);
  EXPECT_EQ(calls[0].Name, QStringLiteral("DoTakeFocus"));
  EXPECT_EQ(calls[0].Arguments, QStringList({"null", "true"}));
  EXPECT_EQ(calls[1].Name, QStringLiteral("DoSetFocus"));
  // The focus source is recorded as its number, so the test compares it with the enumerator and
  // not with a name.
  EXPECT_EQ(calls[1].Arguments, QStringList({"null", QString::number(FOCUS_SOURCE_SYSTEM)}));
  EXPECT_EQ(calls[2].Name, QStringLiteral("DoGotFocus"));

  // Sets what the component returns for this one member from now on. The next call therefore gives
  // 1 where the same member gave 0 above.
  FComponent.Answer(QStringLiteral("DoSetFocus"), true);
  EXPECT_EQ(s->on_set_focus(s, nullptr, FOCUS_SOURCE_NAVIGATION), 1) << "the component keeps the focus away";
  Release(s);
}

// The component of the Chromium tab: it marks every key as a shortcut.
class TShortcutComponent : public TRecordingChromiumEvents {
 public:
  bool DoPreKeyEvent(const TRefPtr<ICefBrowser>& browser, const TCefKeyEvent* event, TCefEventHandle osEvent,
                     bool& isKeyboardShortcut) override {
    // The base runs first, so it records the flag as it came in. That is why the test finds
    // "false" in the recorded arguments although the caller gets 1 back.
    const bool answer = TRecordingChromiumEvents::DoPreKeyEvent(browser, event, osEvent, isKeyboardShortcut);
    isKeyboardShortcut = true;
    return answer;
  }
};

// The flag is a C int used as a boolean in both directions. The test feeds it values other than 0
// and 1 along three routes: no handler behind the structure, a live component, and a component
// already removed.
TEST_F(CefBrowserHandlers, ThePreKeyFlagIsAlwaysWrittenBackAsOneOrZero) {
  TShortcutComponent component;
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  const TRefPtr<ICefKeyboardHandler> handler = MakeCounted<TCustomKeyboardHandler>(cell);
  auto* s = StructureOf<cef_keyboard_handler_t>(handler);
  cef_key_event_t key{};
  key.windows_key_code = 65;

  // Through a structure without its object: 0, and the flag rewritten.
  auto foreign = MakeCounted<TNotAHandler<cef_keyboard_handler_t>>(*s);
  // This structure was made from the callbacks in s but belongs to an object that is no keyboard
  // handler. The callbacks must notice that from the self pointer they are given and must not
  // treat the object as one.
  auto* other = foreign->Structure();
  // Pairs of the value going in and the value expected back: 5 becomes 1, 0 stays 0 and -1 becomes
  // 1. The rewrite happens even though no component is asked.
  for (const auto& [in, out] : {std::pair{5, 1}, std::pair{0, 0}, std::pair{-1, 1}}) {
    int flag = in;
    EXPECT_EQ(other->on_pre_key_event(other, nullptr, &key, nullptr, &flag), 0);
    EXPECT_EQ(flag, out) << "in " << in;
  }
  EXPECT_EQ(other->on_key_event(other, nullptr, &key, nullptr), 0);
  // Shows that the foreign structure did not reach the component by way of the handler it was made
  // from.
  EXPECT_TRUE(component.Calls().empty());
  Release(other);

  // Through the handler: the component's flag comes back, the key by address.
  int flag = 0;
  component.Answer(QStringLiteral("DoPreKeyEvent"), true);
  EXPECT_EQ(s->on_pre_key_event(s, nullptr, &key, nullptr, &flag), 1);
  EXPECT_EQ(flag, 1);
  // A pointer is recorded only as "set" or "null", so the key shows up as "set". The last entry is
  // the flag before the component raised it.
  EXPECT_EQ(component.Calls().back().Arguments, QStringList({"null", "set", "null", "false"}));
  // A null flag pointer must not be written through, and the answer of the component still comes
  // back as 1.
  EXPECT_EQ(s->on_pre_key_event(s, nullptr, &key, nullptr, nullptr), 1) << "a missing flag is not written";
  EXPECT_EQ(s->on_key_event(s, nullptr, &key, nullptr), 0);

  // Once the component is gone the flag still comes back, unchanged.
  handler->RemoveReferences();
  // With no component left to raise the flag, 3 is read as true and written back as 1, while the
  // callback itself answers 0.
  flag = 3;
  EXPECT_EQ(s->on_pre_key_event(s, nullptr, &key, nullptr, &flag), 0);
  EXPECT_EQ(flag, 1);
  Release(s);
  // The cell is cleared while the component is still alive, so that whatever still holds the cell
  // cannot lead to an object that has gone.
  cell->Clear();
}

// The component of a page that changes its tooltips, shows its cursors itself
// and keeps its pages from closing.
class TDisplayComponent : public TRecordingChromiumEvents {
 public:
  bool DoTooltip(const TRefPtr<ICefBrowser>& browser, QString& text) override {
    // Recording comes before the replacement, so the recorded argument is the runtime's text and
    // not the new one.
    const bool answer = TRecordingChromiumEvents::DoTooltip(browser, text);
    // A null Replacement means leave the text alone, while an empty one that is not null means
    // empty it. Testing isEmpty here would make the "emptied" case impossible to express.
    if (!Replacement.isNull()) text = Replacement;
    return answer;
  }
  void DoCursorChange(const TRefPtr<ICefBrowser>& browser, TCefCursorHandle cursor_, TCefCursorType cursorType,
                      const TCefCursorInfo* customCursorInfo, bool& aResult) override {
    TRecordingChromiumEvents::DoCursorChange(browser, cursor_, cursorType, customCursorInfo, aResult);
    // Set after the base has recorded the incoming value, so the recorded call shows false while
    // the runtime is answered 1.
    aResult = true;
  }
  QString Replacement;
};

// The text is written back to the runtime's record independently of the boolean answer, so the
// cases vary the two separately. A handler that wrote only when the answer is true would fail the
// "answered false, changed" case.
TEST_F(CefBrowserHandlers, TheTooltipRecordGetsACopyOfTheTextWhateverTheAnswer) {
  TDisplayComponent component;
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  const TRefPtr<ICefDisplayHandler> handler = MakeCounted<TCustomDisplayHandler>(cell);
  auto* s = StructureOf<cef_display_handler_t>(handler);
  struct TCase {
    const char* Name;
    QString Replacement;
    bool Answer;
    QString Expected;
  };
  // In the last case the replacement is empty but not null, so the component does assign it and
  // the record reads as empty afterwards. Expected can be a null QString there because Qt compares
  // null and empty strings as equal.
  const std::vector<TCase> cases{
      {"answered false, unchanged", QString(), false, QStringLiteral("Open the link")},
      {"answered true, unchanged", QString(), true, QStringLiteral("Open the link")},
      {"answered false, changed", QStringLiteral("Öffnen"), false, QStringLiteral("Öffnen")},
      {"answered true, emptied", QStringLiteral(""), true, QString()},
  };
  for (const TCase& c : cases) {
    component.Replacement = c.Replacement;
    component.Answer(QStringLiteral("DoTooltip"), c.Answer);
    cef_string_t record{};
    // Each round needs a record with a buffer of its own, since the handler may exchange the text
    // and the end of the round frees what is then in it.
    TextToNewCefString(record, QStringLiteral("Open the link"));
    EXPECT_EQ(s->on_tooltip(s, nullptr, &record), c.Answer ? 1 : 0) << c.Name;
    // The component was handed the original text in every case, also where it went on to change
    // it.
    EXPECT_EQ(component.Calls().back().Arguments.at(1), QStringLiteral("Open the link")) << c.Name;
    EXPECT_EQ(CefStringToText(&record), c.Expected) << c.Name;
    // The dtor field is the function that frees a record's buffer. It is demanded only where there
    // is text, as an empty record need not own a buffer.
    if (!c.Expected.isEmpty()) {
      EXPECT_NE(record.dtor, nullptr) << c.Name << ": the runtime owns the copy";
    }
    // Frees whatever the record holds after the call, be it the first text or the replacement,
    // before the next round makes a new one.
    ClearCefString(&record);
  }
  // The answer set by the last case is still in force, which is true, so the expected result is 1
  // and not the default.
  EXPECT_EQ(s->on_tooltip(s, nullptr, nullptr), 1) << "no record: the answer, and nothing written";
  Release(s);
  cell->Clear();
}

// Three shapes of list go in: an empty one, a null handle and one with two entries. After that a
// component that throws shows that the exception stays inside the callback, as it must not pass
// through the runtime's C code.
TEST_F(CefBrowserHandlers, FaviconAddressesArriveAsAListOfOurOwnAndAFailureIsReportedOnce) {
  const TRefPtr<ICefDisplayHandler> handler = MakeCounted<TCustomDisplayHandler>(FCell);
  auto* s = StructureOf<cef_display_handler_t>(handler);
  {
    // The list lives only for this block, as a runtime's list lives only for the callback. What
    // was recorded has to stand on its own when it is read further down.
    const TCefStringListOwn empty;
    s->on_favicon_urlchange(s, nullptr, empty.GetHandle());
  }
  s->on_favicon_urlchange(s, nullptr, nullptr);
  {
    // Two entries, so that both their number and their order show in the recorded text.
    const auto icons = MakeCounted<TCefStringListOwn>();
    icons->Append(QStringLiteral("https://www.example.test/favicon.ico"));
    icons->Append(QStringLiteral("https://www.example.test/i.png"));
    s->on_favicon_urlchange(s, nullptr, icons->GetHandle());
  }
  std::vector<TChromiumEventCall> calls = FComponent.Calls();
  ASSERT_EQ(calls.size(), 3U);
  EXPECT_EQ(calls[0].Arguments, QStringList({"null", ""}));
  EXPECT_EQ(calls[1].Arguments, QStringList({"null", ""}));
  // The recorded argument joins the entries with a bar, which lets one string check the whole
  // list.
  EXPECT_EQ(calls[2].Arguments.at(1), QStringLiteral("https://www.example.test/favicon.ico|https://"
                                                     "www.example.test/i.png"));

  const TLogCapture log;
  // The hook is asked with the name of the member being called, so only the favicon call throws.
  FComponent.SetHook([](const QString& aOperation) {
    if (aOperation == QLatin1String("DoFavIconUrlChange")) throw std::runtime_error("no icons today");
  });
  {
    const auto icons = MakeCounted<TCefStringListOwn>();
    icons->Append(QStringLiteral("https://www.example.test/favicon.ico"));
    s->on_favicon_urlchange(s, nullptr, icons->GetHandle());
  }
  // The expected list has exactly one line, so a failure reported a second time further up would
  // break the comparison.
  EXPECT_EQ(log.WarningsOf("quill.chromium", QStringLiteral("no icons today")),
            QStringList({"quill.chromium: cef_display_handler_on_favicon_urlchange "
                         "error : no icons today"}));
  // Takes the throwing hook away again, so that no later call on the fixture's component fails
  // because of it.
  FComponent.SetHook({});
  Release(s);
}

TEST_F(CefBrowserHandlers, TheOtherDisplayMembersForwardAndAnswerTheComponent) {
  TDisplayComponent component;
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  const TRefPtr<ICefDisplayHandler> handler = MakeCounted<TCustomDisplayHandler>(cell);
  auto* s = StructureOf<cef_display_handler_t>(handler);
  const QString url = QStringLiteral("https://www.example.test/");
  const cef_string_t urlRecord = TextToCefString(url);
  s->on_address_change(s, nullptr, nullptr, &urlRecord);
  s->on_title_change(s, nullptr, &urlRecord);
  // Another integer read as a boolean: 2 is recorded as true.
  s->on_fullscreen_mode_change(s, nullptr, 2);
  s->on_status_message(s, nullptr, &urlRecord);
  component.Answer(QStringLiteral("DoConsoleMessage"), true);
  // The null source text is recorded as an empty string. Joined with spaces, that leaves the two
  // blanks before 17 in the expected line.
  EXPECT_EQ(s->on_console_message(s, nullptr, 3, &urlRecord, nullptr, 17), 1);
  const cef_size_t size{640, 480};
  // No answer is set for DoAutoResize, so 0 comes back; the size goes on by address and is
  // recorded as "set".
  EXPECT_EQ(s->on_auto_resize(s, nullptr, &size), 0);
  s->on_loading_progress_change(s, nullptr, 0.25);
  // The component receives false as the result so far, which is what the record shows, and turns
  // it into true, which reaches the runtime as 1.
  EXPECT_EQ(s->on_cursor_change(s, nullptr, 0, CT_CUSTOM, nullptr), 1) << "the component set the cursor";
  QStringList lines;
  // Each call becomes one line of its name and arguments, so a single comparison covers the order,
  // the names and the values of all eight calls.
  for (const TChromiumEventCall& call : component.Calls())
    lines << call.Name + QLatin1Char(' ') + call.Arguments.join(' ');
  EXPECT_EQ(lines, QStringList({"DoAddressChange null null " + url, "DoTitleChange null " + url,
                                "DoFullScreenModeChange null true", "DoStatusMessage null " + url,
                                "DoConsoleMessage null 3 " + url + "  17", "DoAutoResize null set",
                                "DoLoadingProgressChange null 0.25",
                                QStringLiteral("DoCursorChange null 0 %1 null false").arg(int(CT_CUSTOM))}));

  // After RemoveReferences the cursor and the close answer 0.
  const TRefPtr<ICefLifeSpanHandler> lifeSpan = MakeCounted<TCustomLifeSpanHandler>(cell);
  auto* l = StructureOf<cef_life_span_handler_t>(lifeSpan);
  // Both members would answer 1 if they were still asked: DoClose by this setting, DoCursorChange
  // by its override. The zeros below can therefore only come from handlers that no longer ask.
  component.Answer(QStringLiteral("DoClose"), true);
  EXPECT_EQ(l->do_close(l, nullptr), 1);
  handler->RemoveReferences();
  lifeSpan->RemoveReferences();
  // Empties the record, so that the check for no calls covers just the two made after the
  // references were removed.
  component.ClearCalls();
  EXPECT_EQ(s->on_cursor_change(s, nullptr, 0, CT_POINTER, nullptr), 0);
  EXPECT_EQ(l->do_close(l, nullptr), 0);
  EXPECT_TRUE(component.Calls().empty());
  Release(l);
  Release(s);
  cell->Clear();
}

// What the opener's component does with the popup's client and extra
// information.
enum class TSlot { Keep, Replace, Clear };

class TPopupComponent : public TRecordingChromiumEvents {
 public:
  bool DoBeforePopup(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame, const QString& targetUrl,
                     const QString& targetFrameName, TCefWindowOpenDisposition targetDisposition, bool userGesture,
                     const TCefPopupFeatures& popupFeatures, TCefWindowInfo& windowInfo, TRefPtr<ICefClient>& client,
                     TCefBrowserSettings& settings, TRefPtr<ICefDictionaryValue>& extra_info,
                     bool& noJavascriptAccess) override {
    // The base records the arguments and supplies the answer before anything is changed, so the
    // record shows what the handler passed in.
    const bool answer = TRecordingChromiumEvents::DoBeforePopup(
        browser, frame, targetUrl, targetFrameName, targetDisposition, userGesture, popupFeatures, windowInfo, client,
        settings, extra_info, noJavascriptAccess);
    SeenWidth = popupFeatures.width;
    // The window information, settings and script flag are changed on every popup, whatever the
    // answer and the slots. The test uses these values to see that the changes reach the runtime's
    // own records.
    windowInfo.bounds.x = 77;
    settings.background_color = 0xff102030;
    noJavascriptAccess = !noJavascriptAccess;
    // With Keep neither branch is taken and the reference stays as the handler made it. The
    // handler has to tell that apart from a new object and from null.
    if (ClientSlot == TSlot::Replace) client = NewClient;
    if (ClientSlot == TSlot::Clear) client = nullptr;
    if (ExtraSlot == TSlot::Replace) extra_info = NewExtra;
    if (ExtraSlot == TSlot::Clear) extra_info = nullptr;
    return answer;
  }
  TSlot ClientSlot = TSlot::Keep;
  TSlot ExtraSlot = TSlot::Keep;
  TRefPtr<ICefClient> NewClient;
  TRefPtr<ICefDictionaryValue> NewExtra;
  int SeenWidth = 0;
};

// A slot is a pointer variable of the runtime that holds one reference. If the component leaves
// the object alone, the slot keeps its pointer and reference; if it puts in another, the old
// reference is released and the new object gets one for the slot; if it clears it, the old one is
// released and the slot becomes null. Client and extra information are varied separately and once
// together.
TEST_F(CefBrowserHandlers, APopupsClientAndExtraInformationFollowTheSlotRule) {
  struct TCase {
    const char* Name;
    TSlot Client;
    TSlot Extra;
  };
  const std::vector<TCase> cases{
      {"both kept", TSlot::Keep, TSlot::Keep},       {"client replaced", TSlot::Replace, TSlot::Keep},
      {"client cleared", TSlot::Clear, TSlot::Keep}, {"extra replaced", TSlot::Keep, TSlot::Replace},
      {"extra cleared", TSlot::Keep, TSlot::Clear},  {"both replaced", TSlot::Replace, TSlot::Replace},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPopupComponent component;
    component.ClientSlot = c.Client;
    component.ExtraSlot = c.Extra;
    // The "client cleared" case also answers true, so the slots are seen to be written back with
    // either answer.
    component.Answer(QStringLiteral("DoBeforePopup"), c.Client == TSlot::Clear);
    const TCefEventsCellRef cell = MakeCefEventsCell(&component);
    {
      const TRefPtr<ICefLifeSpanHandler> handler = MakeCounted<TCustomLifeSpanHandler>(cell);
      auto* s = StructureOf<cef_life_span_handler_t>(handler);
      // The runtime's slots, each holding one reference of the callback's.
      const auto opener = MakeCounted<TCefClientOwn>();
      const TRefPtr<ICefDictionaryValue> extra = TCefDictionaryValueRef::New();
      ASSERT_TRUE(extra);
      const auto popupClient = MakeCounted<TCefClientOwn>();
      // The component now holds a second reference to the new client, besides the local variable.
      // The count of three expected after a replacement includes both.
      component.NewClient = popupClient;
      component.NewExtra = TCefDictionaryValueRef::New();
      // Wrap hands out a pointer with a reference of its own, which stands for the slot's. The
      // opener therefore counts 2 before the callback.
      cef_client_t* clientSlot = reinterpret_cast<cef_client_t*>(opener->Wrap());
      cef_dictionary_value_t* extraSlot = CefGetData<cef_dictionary_value_t>(extra);
      // Copies of the incoming pointers, because the callback may overwrite the slots and the Keep
      // cases need something to compare with.
      cef_client_t* const clientIn = clientSlot;
      cef_dictionary_value_t* const extraIn = extraSlot;
      const QString url = QStringLiteral("https://www.example.test/popup.html");
      const cef_string_t target = TextToCefString(url);
      cef_popup_features_t features{};
      features.width = 400;
      cef_window_info_t window{};
      cef_browser_settings_t settings{};
      // Starts as 0, which the component turns round, so the 1 expected afterwards shows that its
      // change was written back.
      int noJavascriptAccess = 0;

      const int answer = s->on_before_popup(s, nullptr, nullptr, &target, nullptr, WOD_NEW_POPUP, 1, &features, &window,
                                            &clientSlot, &settings, &extraSlot, &noJavascriptAccess);
      EXPECT_EQ(answer, c.Client == TSlot::Clear ? 1 : 0);
      // Skips the browser and the frame, both null here, and compares the next four. The missing
      // frame name has become an empty string.
      EXPECT_EQ(component.Calls().back().Arguments.mid(2, 4),
                QStringList({url, "", QString::number(WOD_NEW_POPUP), "true"}));
      EXPECT_EQ(component.SeenWidth, 400);
      EXPECT_EQ(window.bounds.x, 77) << "the runtime's own window information";
      EXPECT_EQ(settings.background_color, 0xff102030U) << "and its own settings";
      EXPECT_EQ(noJavascriptAccess, 1);

      switch (c.Client) {
        case TSlot::Keep:
          EXPECT_EQ(clientSlot, clientIn);
          EXPECT_EQ(opener->RefCount(), 2) << "ours and the slot's";
          break;
        case TSlot::Replace:
          EXPECT_TRUE(popupClient->SameAs(static_cast<const void*>(clientSlot)));
          EXPECT_EQ(opener->RefCount(), 1) << "the slot's old reference went back";
          EXPECT_EQ(popupClient->RefCount(), 3) << "ours, the component's and the slot's";
          break;
        case TSlot::Clear:
          EXPECT_EQ(clientSlot, nullptr);
          EXPECT_EQ(opener->RefCount(), 1);
          break;
      }
      switch (c.Extra) {
        case TSlot::Keep:
          EXPECT_EQ(extraSlot, extraIn);
          break;
        case TSlot::Replace:
          // The comparison is by the underlying structure, as the slot holds a raw pointer and the
          // component a wrapper.
          EXPECT_TRUE(component.NewExtra->SameAs(static_cast<const void*>(extraSlot)));
          break;
        case TSlot::Clear:
          EXPECT_EQ(extraSlot, nullptr);
          break;
      }
      // The runtime lets go of whatever its slots hold.
      if (clientSlot != nullptr) Release(clientSlot);
      // The check for null covers the cases in which the slot was cleared; its reference was
      // already given back then.
      if (extraSlot != nullptr) Release(extraSlot);
      // Drops the component's own references before counting. In a replacement the new client goes
      // from 3 to 2 with the slot's release and to 1 here, leaving just the local variable.
      component.NewClient = nullptr;
      component.NewExtra = nullptr;
      // All counts are back at one, whichever way the slots went. A reference too many or too few
      // in the handler would show here under the name of the case.
      EXPECT_EQ(opener->RefCount(), 1);
      EXPECT_EQ(popupClient->RefCount(), 1);
      EXPECT_TRUE(extra->HasOneRef());
      Release(s);
    }
    // By now the handler has gone with the inner block, and the component is still alive until the
    // end of this round.
    cell->Clear();
  }
}

// Neither route reaches a component, so the slots and their references must come through
// untouched. The two differ in the script flag: without the object it is not touched at all, with
// the component gone it is read and written back.
TEST_F(CefBrowserHandlers, APopupThroughAStructureWithoutItsObjectLeavesEverySlotAsItCame) {
  const TRefPtr<ICefLifeSpanHandler> handler = MakeCounted<TCustomLifeSpanHandler>(FCell);
  auto* s = StructureOf<cef_life_span_handler_t>(handler);
  auto foreign = MakeCounted<TNotAHandler<cef_life_span_handler_t>>(*s);
  auto* other = foreign->Structure();
  const auto opener = MakeCounted<TCefClientOwn>();
  const TRefPtr<ICefDictionaryValue> extra = TCefDictionaryValueRef::New();
  cef_client_t* clientSlot = reinterpret_cast<cef_client_t*>(opener->Wrap());
  cef_dictionary_value_t* extraSlot = CefGetData<cef_dictionary_value_t>(extra);
  cef_client_t* const clientIn = clientSlot;
  cef_dictionary_value_t* const extraIn = extraSlot;
  cef_popup_features_t features{};
  cef_window_info_t window{};
  cef_browser_settings_t settings{};
  // Neither 0 nor 1, so that a flag left alone (7) can be told from one read as true and written
  // back (1).
  int noJavascriptAccess = 7;
  EXPECT_EQ(other->on_before_popup(other, nullptr, nullptr, nullptr, nullptr, WOD_NEW_POPUP, 0, &features, &window,
                                   &clientSlot, &settings, &extraSlot, &noJavascriptAccess),
            0);
  EXPECT_EQ(noJavascriptAccess, 7);
  EXPECT_EQ(clientSlot, clientIn);
  EXPECT_EQ(extraSlot, extraIn);
  // Still the local reference and the slot's. An unchanged pointer alone would not show a
  // reference released or added by mistake.
  EXPECT_EQ(opener->RefCount(), 2);

  // The component gone: the handler answers 0 and leaves the slots as well.
  handler->RemoveReferences();
  EXPECT_EQ(s->on_before_popup(s, nullptr, nullptr, nullptr, nullptr, WOD_NEW_POPUP, 0, &features, &window, &clientSlot,
                               &settings, &extraSlot, &noJavascriptAccess),
            0);
  EXPECT_EQ(noJavascriptAccess, 1) << "the flag is written back as read";
  EXPECT_EQ(clientSlot, clientIn);
  EXPECT_EQ(extraSlot, extraIn);
  EXPECT_EQ(opener->RefCount(), 2);
  EXPECT_TRUE(FComponent.Calls().empty());
  // The callbacks left both slots filled, so the test gives back the two references as the runtime
  // would.
  Release(clientSlot);
  Release(extraSlot);
  Release(other);
  Release(s);
}

TEST_F(CefBrowserHandlers, TheRenderProcessLoadHandlerForwardsToTheGlobalObjectUntilItIsCleared) {
  // The second argument gives the object the command line of a render process. It is declared
  // before the handler, which gets its bare address, and so outlives it.
  TCefApplication app(QList<QByteArray>{"quillmere", "--type=renderer"});
  QStringList seen;
  app.OnLoadingStateChange = [&](const TRefPtr<ICefBrowser>&, bool aIsLoading, bool, bool) {
    seen << QStringLiteral("state %1").arg(aIsLoading);
  };
  app.OnLoadStart = [&](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, cef_transition_type_t aType) {
    seen << QStringLiteral("start %1").arg(int(aType));
  };
  app.OnLoadEnd = [&](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, int aStatus) {
    seen << QStringLiteral("end %1").arg(aStatus);
  };
  app.OnLoadError = [&](const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, cef_errorcode_t aCode,
                        const QString& aText, const QString& aUrl) {
    // The two texts are filled in by a single call, so a percent sign followed by a digit inside
    // the first could not be taken for the place of the second.
    seen << QStringLiteral("error %1 %2 %3").arg(aCode).arg(aText, aUrl);
    // Thrown after the line was added: the event is seen in the list, and the exception must end
    // up in the log instead of in the caller.
    throw std::runtime_error("the page is gone");
  };
  const TRefPtr<ICefLoadHandler> handler = MakeCounted<TCustomRenderLoadHandler>(&app);
  auto* s = StructureOf<cef_load_handler_t>(handler);
  const QString text = QStringLiteral("net::ERR_FAILED");
  const cef_string_t errorText = TextToCefString(text);
  const TLogCapture log;
  // The same four calls are played before and after the references are removed, so the only
  // difference between the two runs is the handler's state.
  const auto playAll = [&] {
    s->on_loading_state_change(s, nullptr, 1, 0, 0);
    s->on_load_start(s, nullptr, nullptr, 0x01000000U);
    s->on_load_end(s, nullptr, nullptr, 200);
    s->on_load_error(s, nullptr, nullptr, -2, &errorText, nullptr);
  };
  playAll();
  // The error line ends in a blank because the null address arrived as an empty text.
  EXPECT_EQ(seen, QStringList(
                      {"state 1", QStringLiteral("start %1").arg(0x01000000), "end 200", "error -2 net::ERR_FAILED "}));
  EXPECT_EQ(log.WarningsOf("quill.chromium", QStringLiteral("the page is gone")),
            QStringList({"quill.chromium: TCustomRenderLoadHandler.OnLoadError error "
                         ": the page is gone"}));

  // The four callbacks of the application object stay assigned, so an empty list afterwards shows
  // that the handler has stopped going to the object.
  handler->RemoveReferences();
  seen.clear();
  playAll();
  EXPECT_TRUE(seen.isEmpty()) << "with the global object cleared all four members do nothing";
  Release(s);
}

class CefScriptedLoad : public TCefScriptedBindingFixture {};

// Here the runtime itself raises the events. The test waits for a closing event, such as
// DoLoadEnd, before it reads the recorded calls, because they arrive on another thread while this
// one carries on.
TEST_F(CefScriptedLoad, APageLoadReachesTheComponentInOrderOnTheUiThread) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  ASSERT_TRUE(LoadScenario(CNavigation));
  TRecordingChromiumEvents component;
  // The client handler asks the component which handlers it should have. The answers are set
  // before the client is made, so that the load, display and life span events waited for below can
  // come.
  for (const char* question : {"MustCreateLoadHandler", "MustCreateDisplayHandler", "MustCreateLifeSpanHandler"})
    component.Answer(QLatin1String(question), true);
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  std::thread::id uiThread;
  // The thread's identity is taken on the UI thread itself and kept, to be compared with the
  // thread noted in each recorded call.
  ASSERT_TRUE(RunOnCefUi([&] { uiThread = std::this_thread::get_id(); }));
  ASSERT_NE(uiThread, std::this_thread::get_id());
  {
    // The browser is held inside a block so that its reference is gone before cef_shutdown, which
    // the runtime requires.
    const TRefPtr<ICefBrowser> browser =
        OpenScriptedBrowser(MakeCounted<TCustomClientHandler>(cell, false), /*aWindowless=*/true);
    ASSERT_TRUE(browser);
    ASSERT_TRUE(WaitUntil([&] { return component.CountOf(QStringLiteral("DoAfterCreated")) == 1; }));
    // Drops what was recorded while the browser was opening, so that the waits and the order below
    // concern the address loaded next.
    component.ClearCalls();
    const QString url = QStringLiteral("https://www.example.test/second.html");
    browser->GetMainFrame()->LoadUrl(url);
    ASSERT_TRUE(WaitUntil([&] { return component.CountOf(QStringLiteral("DoLoadEnd")) == 1; }));
    const QStringList wanted{"DoLoadingStateChange", "DoLoadStart", "DoAddressChange", "DoTitleChange", "DoLoadEnd"};
    QStringList order;
    for (const TChromiumEventCall& call : component.Calls()) {
      // Only the first call of each wanted name counts. A second DoLoadingStateChange, for
      // instance when loading ends, is skipped and does not disturb the order.
      if (!wanted.contains(call.Name) || order.contains(call.Name)) continue;
      order << call.Name;
      EXPECT_EQ(call.Thread, uiThread) << call.Name.toStdString() << " came on another thread";
      if (call.Name == QLatin1String("DoAddressChange")) {
        EXPECT_EQ(call.Arguments.at(2), url);
      }
      if (call.Name == QLatin1String("DoTitleChange")) {
        EXPECT_EQ(call.Arguments.at(1), QStringLiteral("Second page"));
      }
      if (call.Name == QLatin1String("DoLoadEnd")) {
        EXPECT_EQ(call.Arguments, QStringList({"set", "set", "200"}));
      }
      if (call.Name == QLatin1String("DoLoadingStateChange")) {
        // This is the first state change of the load: loading is true, and going back and going
        // forward are both false.
        EXPECT_EQ(call.Arguments, QStringList({"set", "true", "false", "false"}));
      }
    }
    // Besides the order this also demands that each of the five events came, since a missing one
    // would make the list shorter.
    EXPECT_EQ(order, wanted);

    // An address the pages do not serve fails with its code, text and address.
    component.ClearCalls();
    const QString missing = QStringLiteral("https://nowhere.example.test/");
    browser->GetMainFrame()->LoadUrl(missing);
    ASSERT_TRUE(WaitUntil([&] { return component.CountOf(QStringLiteral("DoLoadError")) == 1; }));
    for (const TChromiumEventCall& call : component.Calls()) {
      if (call.Name != QLatin1String("DoLoadError")) continue;
      EXPECT_EQ(call.Arguments, QStringList({"set", "set", "-105", "net::ERR_NAME_NOT_RESOLVED", missing}));
      EXPECT_EQ(call.Thread, uiThread);
    }
    EXPECT_TRUE(CloseScriptedBrowser(browser));
  }
  GCefExports.cef_shutdown();
  // Looked at after the shutdown, so a close still under way had until then to be reported.
  EXPECT_GE(component.CountOf(QStringLiteral("DoBeforeClose")), 1);
  cell->Clear();
}

// A component that keeps the browsers it was told of, to close them again.
class TBrowserKeepingComponent : public TRecordingChromiumEvents {
 public:
  void DoAfterCreated(const TRefPtr<ICefBrowser>& browser) override {
    // The call is recorded before the browser is kept. Whoever sees two browsers in the list can
    // therefore count on both DoAfterCreated calls being in the record.
    TRecordingChromiumEvents::DoAfterCreated(browser);
    const std::lock_guard lock(FLock);
    FBrowsers.push_back(browser);
  }
  [[nodiscard]] std::vector<TRefPtr<ICefBrowser>> Browsers() const {
    // The list is returned as a copy made under the lock, so the test thread can go through it
    // while the UI thread adds another browser.
    const std::lock_guard lock(FLock);
    return FBrowsers;
  }
  // Gives up the kept references. Without this the component would still hold both browsers when
  // the runtime is shut down.
  void Forget() {
    const std::lock_guard lock(FLock);
    FBrowsers.clear();
  }

 private:
  mutable std::mutex FLock;  // guards FBrowsers
  std::vector<TRefPtr<ICefBrowser>> FBrowsers;
};

TEST_F(CefScriptedLoad, AScriptedPopupOpensWithTheOpenersClientAndReachesTheComponentInOrder) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  ASSERT_TRUE(LoadScenario(CPopup));
  TBrowserKeepingComponent component;
  // No load handler is asked for here, which is why the expected list further down contains no
  // load events.
  for (const char* question : {"MustCreateDisplayHandler", "MustCreateLifeSpanHandler"})
    component.Answer(QLatin1String(question), true);
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  std::thread::id uiThread;
  ASSERT_TRUE(RunOnCefUi([&] { uiThread = std::this_thread::get_id(); }));
  {
    const TRefPtr<ICefBrowser> opener =
        OpenScriptedBrowser(MakeCounted<TCustomClientHandler>(cell, false), /*aWindowless=*/true);
    ASSERT_TRUE(opener);
    ASSERT_TRUE(WaitScenarioPlayed(2));
    // Waits for the component as well as for the scenario, because the popup is needed from its
    // list below.
    ASSERT_TRUE(WaitUntil([&] { return component.Browsers().size() == 2; }));
    QStringList lines;
    for (const TChromiumEventCall& call : component.Calls()) {
      // The questions about which handlers to make are no events and are left out of the order.
      if (call.Name.startsWith(QLatin1String("MustCreate"))) continue;
      EXPECT_EQ(call.Thread, uiThread) << call.Name.toStdString();
      lines << call.Name;
      if (call.Name == QLatin1String("DoBeforePopup")) {
        EXPECT_EQ(call.Arguments.mid(2, 4),
                  QStringList({"https://www.example.test/popup.html", "side", "3", "true"}));
      }
      if (call.Name == QLatin1String("DoTitleChange")) {
        EXPECT_EQ(call.Arguments.at(1), QStringLiteral("The popup"));
      }
    }
    // The whole list is compared, not just first occurrences. Both DoAfterCreated calls reach the
    // same component: the first is the opener's, the second the popup's, since it follows
    // DoBeforePopup.
    EXPECT_EQ(lines, QStringList({"DoAfterCreated", "DoBeforePopup", "DoAfterCreated", "DoTitleChange"}));
    // The opener was reported first, so the last entry is the popup. It is taken into a reference
    // of the test's own before the component forgets the list.
    const TRefPtr<ICefBrowser> popup = component.Browsers().back();
    EXPECT_TRUE(popup->IsPopup());
    component.Forget();
    EXPECT_TRUE(CloseScriptedBrowser(popup));
    EXPECT_TRUE(CloseScriptedBrowser(opener));
  }
  GCefExports.cef_shutdown();
  cell->Clear();
}

}  // namespace
