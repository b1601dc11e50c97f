// The legacy browser wrapper's host answers, keyboard shortcuts, commands, fixed
// WM_COMMAND ids, private data, focus and the page's message box, over the
// scripted control.
#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <dlfcn.h>
#include <functional>

#include "foundation/TestDialogService.h"
#include "platform/vcl/VclTypes.h"
#include "platform/win/Messages.h"
#include "web/trident/TridentFixture.h"
#include "web/trident/uWebBrowserEx2.h"

namespace tridenttest {

using namespace webbrowser;

namespace {

const QString kPage = QStringLiteral("http://wrapper.test/");
const QString kFrame = QStringLiteral("http://wrapper.test/frame.html");

// Builds the description of one page for ServePages. A document without bodyText gets the text
// "t", while a caller's own text is kept; the list of frames is added only when there are some.
QJsonObject Page(const QString& aUrl, const QJsonObject& aDocument = {}, const QJsonArray& aFrames = {}) {
  QJsonObject document = aDocument;
  if (!document.contains(QLatin1String("bodyText"))) document.insert(QStringLiteral("bodyText"), QStringLiteral("t"));
  QJsonObject page{{QStringLiteral("url"), aUrl}, {QStringLiteral("title"), QStringLiteral("Page")},
                   {QStringLiteral("document"), document}};
  if (!aFrames.isEmpty()) page.insert(QStringLiteral("frames"), aFrames);
  return page;
}

// Records the typed message boxes asked of it and answers each with Answer.
class TBoxes final : public TTestDialogService {
 public:
  struct TBox {
    win::HWND Owner;
    QString Text;
    QString Caption;
    std::uint32_t Type;
  };
  // Nothing is shown. The call is recorded and Answer is returned at once, so a test can check
  // both what was asked and that the answer is passed back unchanged.
  int TypedMessageBox(win::HWND aOwner, const QString& aText, const QString& aCaption, std::uint32_t aType) override {
    Boxes.push_back({aOwner, aText, aCaption, aType});
    return Answer;
  }
  int Answer = 7;
  std::vector<TBox> Boxes;
};

}  // namespace

// The base fixture's fBrowser owns the wrapper, and fWrapper is a plain pointer to the same object
// with its full type. It is valid as long as fBrowser keeps the object.
class WebBrowserEx2Test : public TridentTest {
 protected:
  void SetUp() override {
    TridentTest::SetUp();
    auto wrapper = std::make_unique<TWebBrowserEx2>(nullptr);
    fWrapper = wrapper.get();
    fWrapper->SetBounds(10, 20, 400, 300);
    fBrowser = std::move(wrapper);
  }

  // The wrapper shown with kPage loaded, the log cleared.
  void ShowPage(const QJsonObject& aDocument = {}, const QJsonArray& aFrames = {}) {
    // Each frame address also becomes a page of its own, because the control needs a document to
    // load into the frame. With kFrame, for example, two pages are served: kPage naming the frame,
    // and kFrame itself.
    QJsonArray pages{Page(kPage, aDocument, aFrames)};
    for (const QJsonValue& frame : aFrames) pages.append(Page(frame.toString()));
    // The pages have to be served before the navigation that asks for them. The log is emptied
    // last, so a test sees only the calls that it causes itself.
    ServePages(pages);
    Show();
    NavigateTo(kPage);
    Exports().clearCallLog();
  }

  // The ExecWB calls sent, as (command, option) pairs.
  [[nodiscard]] QList<std::pair<int, int>> Sent() const {
    // Returns the pairs in the order of sending, so comparing the whole list also catches an extra
    // or repeated command.
    QList<std::pair<int, int>> sent;
    for (const QJsonObject& call : Calls(QStringLiteral("WebBrowser"), QStringLiteral("ExecWB")))
      sent.append({call.value(QLatin1String("command")).toInt(), call.value(QLatin1String("option")).toInt()});
    return sent;
  }

  TWebBrowserEx2* fWrapper = nullptr;
};

// --- Host answers ----------------------------------------------------------------

TEST_F(WebBrowserEx2Test, TheHostInformationHasTheFixedFlagsAndACopyOfTheStyleSheet) {
  DOCHOSTUIINFO info;
  // Two fields are filled with rubbish first, to show that GetHostInfo writes the entire structure
  // and does not rely on the caller having cleared it.
  info.dwDoubleClick = 3;
  info.pchHostNS = reinterpret_cast<LPWSTR>(this);
  ASSERT_EQ(fWrapper->GetHostInfo(&info), com::S_OK);
  // Three 4-byte numbers, 4 bytes of padding and two 8-byte pointers make 32 in a 64-bit build.
  EXPECT_EQ(info.cbSize, 32u);
  EXPECT_EQ(info.dwFlags, 0x45A44802u);
  EXPECT_EQ(info.dwDoubleClick, 0u);
  EXPECT_EQ(info.pchHostNS, nullptr);
  EXPECT_EQ(info.pchHostCss, nullptr) << "no style sheet while UAStyle is empty";

  const QString style = QStringLiteral("body { color: #123; }");
  fWrapper->SetUAStyle(style);
  ASSERT_EQ(fWrapper->GetHostInfo(&info), com::S_OK);
  ASSERT_NE(info.pchHostCss, nullptr);
  // The receiver frees this string with the task allocator, so it has to be a separate copy.
  // Handing out the QString's own buffer would have that memory freed twice.
  EXPECT_NE(static_cast<const void*>(info.pchHostCss), static_cast<const void*>(style.utf16()));
  EXPECT_EQ(com::TakeTaskMemText(info.pchHostCss), style);

  // The control reads the same when it is sat in the window.
  Show();
  Pump();
  const QList<QJsonObject> asked = Calls(QStringLiteral("Host"), QStringLiteral("GetHostInfo"));
  // The style must be set before Show: the control asks for the host information once, when it is
  // put into the window.
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].value(QLatin1String("flags")).toInteger(), 0x45A44802);
  EXPECT_EQ(asked[0].value(QLatin1String("css")).toString(), style);
}

TEST_F(WebBrowserEx2Test, TheContextMenuIsTheOwnersWhileItListens) {
  // The event receives exactly these numbers; the wrapper does not convert the point on the way.
  const POINT point{120, 240};
  EXPECT_EQ(fWrapper->ShowContextMenu(0, &point, nullptr, nullptr), com::S_FALSE) << "no event: the control's menu";
  QList<std::pair<int, int>> asked;
  fWrapper->OnShowContextMenu = [&](TObject* aSender, int aX, int aY) {
    EXPECT_EQ(aSender, fWrapper);
    asked.append({aX, aY});
  };
  EXPECT_EQ(fWrapper->ShowContextMenu(0, &point, nullptr, nullptr), com::S_OK);
  EXPECT_EQ(asked, (QList<std::pair<int, int>>{{120, 240}}));
  // The handler is still assigned here, so the flag alone keeps the event back. An owner that is
  // being torn down must not be called any more.
  fWrapper->SetParentDestroying(true);
  EXPECT_EQ(fWrapper->ShowContextMenu(0, &point, nullptr, nullptr), com::S_FALSE);
  EXPECT_EQ(asked.size(), 1);
}

TEST_F(WebBrowserEx2Test, PageMessageBoxesFollowTheDialogSettings) {
  // The value 5 is a marker. It tells apart a result that the handler set (6) from one that nobody
  // touched.
  std::int32_t result = 5;
  int raised = 0;
  fWrapper->OnShowMessage = [&](TObject* aSender, win::HWND aHandle, const QString& aText, const QString& aCaption,
                                const QString& aHelpFile, int aType, int aHelpCtxt, int& aResult) {
    ++raised;
    EXPECT_EQ(aSender, fWrapper);
    EXPECT_EQ(aHandle, 42u);
    EXPECT_EQ(aText, QStringLiteral("Hello"));
    EXPECT_EQ(aCaption, QStringLiteral("Message from webpage"));
    EXPECT_EQ(aHelpFile, QStringLiteral("help.chm"));
    EXPECT_EQ(aType, 0x21);
    EXPECT_EQ(aHelpCtxt, 9);
    EXPECT_EQ(aResult, 5) << "the control's value reaches the handler unchanged";
    aResult = 6;
  };
  // The lambda hands over the address of result, so resetting that variable before a call is
  // enough to prepare the next case.
  const auto show = [&] {
    return fWrapper->ShowMessage(42, u"Hello", u"Message from webpage", 0x21, u"help.chm", 9, &result);
  };
  EXPECT_EQ(show(), com::S_OK);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(result, 6);

  struct TRow {
    const char* Case;
    bool ShowDialogs;
    bool ParentDestroying;
  };
  // Either switch alone silences the message: the answer is S_OK, so the control shows no box of
  // its own, yet the event is not raised and the result keeps its 5.
  for (const TRow& row : {TRow{"dialogs off", false, false}, TRow{"owner closing", true, true}}) {
    fWrapper->SetShowDialogs(row.ShowDialogs);
    fWrapper->SetParentDestroying(row.ParentDestroying);
    result = 5;
    EXPECT_EQ(show(), com::S_OK) << row.Case;
    EXPECT_EQ(raised, 1) << row.Case;
    EXPECT_EQ(result, 5) << row.Case;
  }
  // Without the event the host's answer: no custom style, the control's own box.
  fWrapper->SetShowDialogs(true);
  fWrapper->SetParentDestroying(false);
  fWrapper->OnShowMessage = nullptr;
  EXPECT_EQ(show(), com::E_NOTIMPL);
  // In none of the cases did the wrapper open a dialog itself; the box is left to the event's
  // handler or to the control.
  EXPECT_TRUE(fDialogs->Dialogs.empty());
}

TEST_F(WebBrowserEx2Test, CommandStatusAndExecutionAnswers) {
  // Both entries start with cmdf 0, so it can be seen that the second one was not written.
  OLECMD commands[2] = {{19, 0}, {6, 0}};
  // The null array is refused before the count is used; reading two entries from it would crash.
  EXPECT_EQ(fWrapper->QueryStatus(nullptr, 2, nullptr, nullptr), com::E_POINTER);
  EXPECT_EQ(fWrapper->QueryStatus(&kCgidShellDocView, 2, commands, nullptr), com::S_OK);
  EXPECT_EQ(commands[0].cmdf, 2u);
  EXPECT_EQ(commands[1].cmdf, 0u) << "only the first entry is answered";

  int scriptErrors = 0;
  fWrapper->OnShowScriptError = [&](TObject*, const TVariant&, const TVariant&, const TVariant&, const TVariant&,
                                    const TVariant&, TVariant&, bool& aHandled) {
    ++scriptErrors;
    aHandled = true;
  };
  std::vector<int> order;
  fWrapper->OnRefresh = [&](TObject* aSender) {
    EXPECT_EQ(aSender, fWrapper);
    order.push_back(0);
  };
  TVariant in;
  TVariant out;
  // Command 40 in the document host group is answered as handled although OnShowScriptError is not
  // raised, even with a handler assigned. Without the group the same number goes on to the base
  // class.
  EXPECT_EQ(fWrapper->Exec(&kCgidDocHostCommandHandler, 40, 0, &in, &out), com::S_OK);
  EXPECT_EQ(scriptErrors, 0);
  EXPECT_EQ(fWrapper->Exec(nullptr, 40, 0, &in, &out), OLECMDERR_E_UNKNOWNGROUP) << "another group: the base";

  EXPECT_EQ(fWrapper->Exec(nullptr, 68, 0, &in, &out), OLECMDERR_E_UNKNOWNGROUP) << "dialogs on: the base";
  fWrapper->SetShowDialogs(false);
  // Command 68 is swallowed when dialogs are off, and likewise below while the owner is closing.
  // With dialogs on and the owner alive it falls through to the base.
  EXPECT_EQ(fWrapper->Exec(nullptr, 68, 0, &in, &out), com::S_OK);
  fWrapper->SetShowDialogs(true);
  fWrapper->SetParentDestroying(true);
  EXPECT_EQ(fWrapper->Exec(&kCgidDocHostCommandHandler, 68, 0, &in, &out), com::S_OK);
  fWrapper->SetParentDestroying(false);

  // These three ids raise OnRefresh exactly once and still answer "not supported". The event only
  // reports the refresh; it does not take the command over from the control.
  for (const std::uint32_t refresh : {2300u, 6041u, 6042u}) {
    order.clear();
    EXPECT_EQ(fWrapper->Exec(&kCgidDocHostCommandHandler, refresh, 0, &in, &out), OLECMDERR_E_NOTSUPPORTED)
        << refresh;
    EXPECT_EQ(order.size(), 1u) << refresh;
  }
  order.clear();
  // The neighbouring number 2301 gets the same return value but no event, so the match is on the
  // exact ids and not on a range.
  EXPECT_EQ(fWrapper->Exec(&kCgidDocHostCommandHandler, 2301, 0, &in, &out), OLECMDERR_E_NOTSUPPORTED);
  EXPECT_TRUE(order.empty());

  // The pointers start as non-null rubbish that is never dereferenced. A COM caller may look at an
  // out pointer even after a failure, so each of the three methods has to set it to null.
  IUnknown* target = reinterpret_cast<IUnknown*>(this);
  IUnknown* filtered = reinterpret_cast<IUnknown*>(this);
  IDispatch* external = reinterpret_cast<IDispatch*>(this);
  EXPECT_EQ(fWrapper->GetDropTarget(nullptr, &target), com::E_FAIL);
  EXPECT_EQ(fWrapper->FilterDataObject(nullptr, &filtered), com::S_FALSE);
  EXPECT_EQ(fWrapper->GetExternal(&external), com::E_FAIL);
  EXPECT_EQ(target, nullptr);
  EXPECT_EQ(filtered, nullptr);
  EXPECT_EQ(external, nullptr);
}

TEST_F(WebBrowserEx2Test, AScriptErrorOfThePageReachesNoHandler) {
  // The error's details sit in the page's event data; the scripted page raises it only when the
  // action below is run.
  ShowPage(QJsonObject{{QStringLiteral("event"), QJsonObject{{QStringLiteral("errorLine"), 1},
                                                            {QStringLiteral("errorCharacter"), 1},
                                                            {QStringLiteral("errorMessage"), QStringLiteral("x")},
                                                            {QStringLiteral("errorCode"), 0},
                                                            {QStringLiteral("errorUrl"), kPage}}}});
  int raised = 0;
  fWrapper->OnShowScriptError = [&](TObject*, const TVariant&, const TVariant&, const TVariant&, const TVariant&,
                                    const TVariant&, TVariant&, bool&) { ++raised; };
  PageAction(QJsonObject{{QStringLiteral("action"), QStringLiteral("scriptError")}});
  EXPECT_EQ(raised, 0);
  const QList<QJsonObject> exec = Calls(QStringLiteral("Host"), QStringLiteral("scriptError"));
  ASSERT_FALSE(exec.isEmpty());
  // The page still gets S_OK, so the error counts as dealt with and the control has no reason to
  // show its own error dialog.
  EXPECT_EQ(exec.last().value(QLatin1String("result")).toInt(), com::S_OK);
}

// --- Keys ------------------------------------------------------------------------

TEST_F(WebBrowserEx2Test, TheKeyTableRaisesItsEventsOnRelease) {
  std::vector<QString> raised;
  // aName is captured by value because the returned lambda is stored in an event and outlives this
  // call. raised is a reference to the test's local vector, which lives until the end of the test.
  const auto record = [&raised](const char* aName) {
    return [&raised, aName](TObject*) { raised.push_back(QLatin1String(aName)); };
  };
  fWrapper->OnAddBookMark = record("AddBookMark");
  fWrapper->OnSetSearchBarFocus = record("SetSearchBarFocus");
  fWrapper->OnSetAddressBarFocus = record("SetAddressBarFocus");
  fWrapper->OnOpenNewTab = record("OpenNewTab");
  fWrapper->OnCloseCurrentTab = record("CloseCurrentTab");
  fWrapper->OnHomepageKey = record("HomepageKey");
  fWrapper->OnSwitchToFullScreen = record("SwitchToFullScreen");

  constexpr std::uint32_t kCtrl = 2;
  constexpr std::uint32_t kAlt = 4;
  // Down and Up are the answers to press and release. S_OK tells the control that the key is
  // taken, and S_FALSE lets it handle the key as well, so a row can raise an event and still
  // answer S_FALSE.
  struct TRow {
    int Key;
    std::uint32_t Shift;
    HRESULT Down;
    HRESULT Up;
    const char* Event;  // nullptr: none
  };
  // Ctrl+N and Ctrl+O are taken without any event, which keeps the control from acting on them.
  // Ctrl+Alt+D has both modifiers and gives AddBookMark, whereas Alt+D alone gives
  // SetAddressBarFocus. The function keys count only without a modifier, so Alt with F6 is left to
  // the control.
  const TRow rows[] = {
      {'T', kCtrl, com::S_FALSE, com::S_FALSE, "OpenNewTab"},
      {'N', kCtrl, com::S_OK, com::S_OK, nullptr},
      {'O', kCtrl, com::S_OK, com::S_OK, nullptr},
      {'D', kCtrl, com::S_FALSE, com::S_FALSE, "AddBookMark"},
      {'W', kCtrl, com::S_FALSE, com::S_FALSE, "CloseCurrentTab"},
      {'E', kCtrl, com::S_OK, com::S_OK, "SetSearchBarFocus"},
      {'L', kCtrl, com::S_OK, com::S_OK, "SetAddressBarFocus"},
      {'D', kCtrl | kAlt, com::S_FALSE, com::S_FALSE, "AddBookMark"},  // Ctrl is tested first
      {win::VK_HOME, kAlt, com::S_OK, com::S_OK, "HomepageKey"},
      {'D', kAlt, com::S_OK, com::S_OK, "SetAddressBarFocus"},
      {0x75, 0, com::S_OK, com::S_OK, "SetAddressBarFocus"},  // F6
      {0x7A, 0, com::S_OK, com::S_OK, "SwitchToFullScreen"},  // F11
      {win::VK_BROWSER_HOME, 0, com::S_OK, com::S_OK, "HomepageKey"},
      {'C', kCtrl, com::S_FALSE, com::S_FALSE, nullptr},
      {0x75, kAlt, com::S_FALSE, com::S_FALSE, nullptr},
      {'L', 0, com::S_FALSE, com::S_FALSE, nullptr},
      {win::VK_HOME, 0, com::S_FALSE, com::S_FALSE, nullptr},
  };
  for (const TRow& row : rows) {
    raised.clear();
    const std::string name = std::to_string(row.Key) + "/" + std::to_string(row.Shift);
    // The press already gets its final answer, but the event waits for the release. A key that is
    // held down repeats its WM_KEYDOWN, and raising the event there would open one tab after
    // another.
    TKeyMessage down{win::WM_KEYDOWN, static_cast<std::uintptr_t>(row.Key), 0, row.Shift};
    EXPECT_EQ(fWrapper->TranslateAccelerator(&down, nullptr, 0), row.Down) << name;
    EXPECT_TRUE(raised.empty()) << name << ": nothing on the press";
    TKeyMessage up{win::WM_KEYUP, static_cast<std::uintptr_t>(row.Key), 0, row.Shift};
    EXPECT_EQ(fWrapper->TranslateAccelerator(&up, nullptr, 0), row.Up) << name;
    if (row.Event)
      EXPECT_EQ(raised, std::vector<QString>{QLatin1String(row.Event)}) << name;
    else
      EXPECT_TRUE(raised.empty()) << name;
  }
  // Other messages are the base's.
  TKeyMessage character{win::WM_CHAR, 'T', 0, kCtrl};
  EXPECT_EQ(fWrapper->TranslateAccelerator(&character, nullptr, 0), com::S_FALSE);
  // A null message must be tolerated and gets the same answer as a key that is not handled.
  EXPECT_EQ(fWrapper->TranslateAccelerator(nullptr, nullptr, 0), com::S_FALSE);
}

// --- Commands --------------------------------------------------------------------

TEST_F(WebBrowserEx2Test, EachCommandSendsItsIdAndOption) {
  // Nothing is enabled before a page is shown: nothing is sent.
  ServePages({Page(kPage)});
  // The control is in its window but has not navigated, so it exists while its commands are not
  // yet enabled.
  Show();
  Pump();
  Exports().clearCallLog();
  EXPECT_FALSE(fWrapper->Print());
  // 2 is what Zoom gives while the control cannot be asked, and it is also the level a freshly
  // loaded page reports in the zoom test.
  EXPECT_EQ(fWrapper->Zoom(), 2);
  EXPECT_TRUE(Sent().isEmpty());
  // This is how the methods know that they must not send: they ask for the command's status first
  // and stop when it is not enabled.
  EXPECT_FALSE(Calls(QStringLiteral("WebBrowser"), QStringLiteral("QueryStatusWB")).isEmpty());

  NavigateTo(kPage);
  struct TRow {
    const char* Name;
    // A pointer to the member function lets one loop run all the commands, which share the
    // signature bool().
    bool (TWebBrowserEx2::*Operation)();
    int Command;
    int Option;
  };
  using W = TWebBrowserEx2;
  // Some operations differ only in the option: SaveAs and SaveSource both send command 4, with
  // option 0 and 1. Print sends 6 with option 1 and CloseCommand 45 with option 2; the remaining
  // rows use option 0.
  const TRow rows[] = {
      {"Print", &W::Print, 6, 1},
      {"Print2", &W::Print2, 49, 0},
      {"PrintPreview", &W::PrintPreview, 7, 0},
      {"PrintPreview2", &W::PrintPreview2, 50, 0},
      {"NewWindow", &W::NewWindow, 2, 0},
      {"PageSetup", &W::PageSetup, 8, 0},
      {"Properties", &W::Properties, 10, 0},
      {"Open", &W::Open, 1, 0},
      {"SaveAs", &W::SaveAs, 4, 0},
      {"SaveSource", &W::SaveSource, 4, 1},
      {"CopyText", &W::CopyText, 12, 0},
      {"CutText", &W::CutText, 11, 0},
      {"PasteText", &W::PasteText, 13, 0},
      {"PasteSpecialText", &W::PasteSpecialText, 14, 0},
      {"UndoText", &W::UndoText, 15, 0},
      {"RedoText", &W::RedoText, 16, 0},
      {"DeleteText", &W::DeleteText, 33, 0},
      {"SelectAllText", &W::SelectAllText, 17, 0},
      {"ClearSelectedText", &W::ClearSelectedText, 18, 0},
      {"SpellText", &W::SpellText, 9, 0},
      {"CloseCommand", &W::CloseCommand, 45, 2},
  };
  for (const TRow& row : rows) {
    // Clearing the log for each row makes the comparison below strict: exactly one command, and
    // nothing left from the row before.
    Exports().clearCallLog();
    EXPECT_TRUE(std::invoke(row.Operation, fWrapper)) << row.Name;
    EXPECT_EQ(Sent(), (QList<std::pair<int, int>>{{row.Command, row.Option}})) << row.Name;
  }
  Exports().clearCallLog();
  EXPECT_TRUE(fWrapper->ShowPageActionMenu(7, TPoint{3, 4}));
  EXPECT_EQ(Sent(), (QList<std::pair<int, int>>{{59, 0}}));
  Pump();
}

TEST_F(WebBrowserEx2Test, ZoomTakesOnlyItsFiveLevels) {
  ShowPage();
  EXPECT_EQ(fWrapper->Zoom(), 2);
  for (const int level : {0, 1, 2, 3, 4}) {
    Exports().clearCallLog();
    // The level travels in the input argument of command 19, with option 2, and Zoom then reads it
    // back from the control. All five levels are sent, including 2, which is already the current
    // one.
    fWrapper->SetZoom(level);
    const QList<QJsonObject> sent = Calls(QStringLiteral("WebBrowser"), QStringLiteral("ExecWB"));
    ASSERT_EQ(sent.size(), 1) << level;
    EXPECT_EQ(sent[0].value(QLatin1String("command")).toInt(), 19);
    EXPECT_EQ(sent[0].value(QLatin1String("option")).toInt(), 2);
    EXPECT_EQ(sent[0].value(QLatin1String("in")).toInt(), level);
    EXPECT_EQ(fWrapper->Zoom(), level);
  }
  // The values just outside the range, 5 and -1, are tried along with larger ones. They are
  // dropped and not clamped, so afterwards Zoom still gives the last accepted level, 4.
  for (const int ignored : {5, 7, 200, -1}) {
    Exports().clearCallLog();
    fWrapper->SetZoom(ignored);
    EXPECT_TRUE(Sent().isEmpty()) << ignored;
  }
  EXPECT_EQ(fWrapper->Zoom(), 4);

  // The optical zoom accepts 10 to 1000 with both ends included. 9 and 1001 are refused before
  // anything is sent, and 10 and 1000 go through as command 63.
  for (const int outside : {9, 1001}) {
    Exports().clearCallLog();
    EXPECT_FALSE(fWrapper->OpticalZoom(outside)) << outside;
    EXPECT_TRUE(Sent().isEmpty()) << outside;
  }
  for (const int inside : {10, 1000}) {
    Exports().clearCallLog();
    EXPECT_TRUE(fWrapper->OpticalZoom(inside)) << inside;
    const QList<QJsonObject> sent = Calls(QStringLiteral("WebBrowser"), QStringLiteral("ExecWB"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value(QLatin1String("command")).toInt(), 63);
    EXPECT_EQ(sent[0].value(QLatin1String("in")).toInt(), inside);
  }
  std::uint16_t low = 0;
  std::uint16_t high = 0;
  // The range that the control reports matches the limits tested above.
  EXPECT_TRUE(fWrapper->OpticalZoomRange(low, high));
  EXPECT_EQ(low, 10);
  EXPECT_EQ(high, 1000);
}

TEST_F(WebBrowserEx2Test, BrowserGroupCommandsReachTheDocumentAndEveryFrame) {
  ShowPage({}, QJsonArray{kFrame});
  // Collects the address of each document that received a command together with the command, which
  // tells the page from its frame.
  const auto documentCommands = [this] {
    QList<std::pair<QString, int>> sent;
    for (const QJsonObject& call : Calls(QStringLiteral("Document"), QStringLiteral("Exec")))
      sent.append({call.value(QLatin1String("url")).toString(), call.value(QLatin1String("command")).toInt()});
    return sent;
  };
  EXPECT_TRUE(fWrapper->Search());
  EXPECT_TRUE(fWrapper->ViewSource());
  EXPECT_TRUE(fWrapper->InternetOptions());
  // These three go to the top document only; the frame does not appear in the list although the
  // page has one.
  EXPECT_EQ(documentCommands(), (QList<std::pair<QString, int>>{{kPage, 1}, {kPage, 2}, {kPage, 3}}));

  Exports().clearCallLog();
  EXPECT_TRUE(fWrapper->StopProcessing());
  EXPECT_TRUE(fWrapper->StopDownload());
  // The stop commands visit the page first and then its frame, and each walk ends before the next
  // command starts: 23 for both documents, then 30 for both.
  EXPECT_EQ(documentCommands(), (QList<std::pair<QString, int>>{{kPage, 23}, {kFrame, 23}, {kPage, 30}, {kFrame, 30}}));

  Exports().clearCallLog();
  EXPECT_FALSE(fWrapper->ShowCertificateDlg()) << "a plain page has no certificate";
  const QList<QJsonObject> exec = Calls(QStringLiteral("WebBrowser"), QStringLiteral("Exec"));
  ASSERT_EQ(exec.size(), 1);
  // The certificate command goes through the browser object's Exec with a group, not through
  // ExecWB or the document. It is sent for a plain page as well, so the false answer comes from
  // the control's reply.
  EXPECT_EQ(exec[0].value(QLatin1String("command")).toInt(), 33);
  // Upper case on both sides makes the comparison independent of how the control writes the
  // hexadecimal digits.
  EXPECT_EQ(exec[0].value(QLatin1String("group")).toString().toUpper(),
            QStringLiteral("{000214D1-0000-0000-C000-000000000046}"));

  const QString secure = QStringLiteral("https://wrapper.test/");
  // Serving again gives the control the https page, which the first ShowPage did not include.
  ServePages({Page(secure)});
  NavigateTo(secure);
  EXPECT_TRUE(fWrapper->ShowCertificateDlg()) << "a secure page has its certificate";
}

TEST_F(WebBrowserEx2Test, AFailingDocumentEndsTheFrameWalk) {
  // Only command 23 is made to fail, and only in the top document, so the frame itself would have
  // accepted it.
  ShowPage(QJsonObject{{QStringLiteral("failingCommands"), QJsonArray{23}}}, QJsonArray{kFrame});
  EXPECT_FALSE(fWrapper->StopProcessing());
  const QList<QJsonObject> sent = Calls(QStringLiteral("Document"), QStringLiteral("Exec"));
  ASSERT_EQ(sent.size(), 1) << "the frame is not reached";
  // Command 30 is not on the failing list, so this walk succeeds: the earlier failure leaves
  // nothing behind that would block later commands.
  EXPECT_TRUE(fWrapper->StopDownload());
}

TEST_F(WebBrowserEx2Test, CommandsWithoutAPageAnswerFalse) {
  EXPECT_FALSE(fWrapper->Search());
  EXPECT_FALSE(fWrapper->StopProcessing());
  EXPECT_FALSE(fWrapper->ShowCertificateDlg());
  EXPECT_FALSE(fWrapper->ShowInternetSettings());
  // The limits start with different values that are not a real range. A failed call has to leave
  // them as they were, so a caller can put its defaults there beforehand.
  std::uint16_t low = 1;
  std::uint16_t high = 2;
  EXPECT_FALSE(fWrapper->OpticalZoomRange(low, high));
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 2);
}

// --- WM_COMMAND ids --------------------------------------------------------------

TEST_F(WebBrowserEx2Test, TheFixedCommandIdsGoToTheirWindows) {
  using W = TWebBrowserEx2;
  struct TRow {
    void (TWebBrowserEx2::*Operation)();
    int Id;
  };
  // These four are addressed to the inner page window, "Internet Explorer_Server"; the longer
  // table below goes to the window around it, "Shell DocObject View". 6042 is also one of the ids
  // for which Exec raises OnRefresh.
  const TRow server[] = {{&W::IE_NewWindow, 2137}, {&W::IE_AddFavorite, 2261}, {&W::IE_Refresh, 6042},
                         {&W::IE_ViewSource, 2139}};
  const TRow view[] = {
      {&W::SDV_SaveAs, 258},        {&W::SDV_PageSetup, 259},       {&W::SDV_Print, 260},
      {&W::SDV_NewWindow, 275},     {&W::SDV_PrintPreview, 277},    {&W::SDV_NewMail, 279},
      {&W::SDV_SendPage, 282},      {&W::SDV_SendLink, 283},        {&W::SDV_SendDesktopShortcut, 284},
      {&W::SDV_VersionInfo, 336},   {&W::SDV_HelpIndex, 337},       {&W::SDV_WebTutorial, 338},
      {&W::SDV_FreeStuff, 341},     {&W::SDV_ProductUpdate, 342},   {&W::SDV_FAQ, 343},
      {&W::SDV_OnlineSupport, 344}, {&W::SDV_FeedBack, 345},        {&W::SDV_BestPage, 346},
      {&W::SDV_SearchWeb, 347},     {&W::SDV_MSHome, 348},          {&W::SDV_VisitInternet, 349},
      {&W::SDV_StartPage, 350},     {&W::SDV_NetscapeUser, 351},    {&W::SDV_ImportExport, 374},
      {&W::SDV_EnhancedSecurity, 375}, {&W::SDV_AddTrust, 376},     {&W::SDV_AddLocal, 377},
      {&W::SDV_NewPublishInfo, 387}, {&W::SDV_NewPeople, 390},      {&W::SDV_NewCall, 395},
  };
  // Lists the window class and id of every WM_COMMAND that the scripted control received, in order
  // of arrival.
  const auto arrived = [this] {
    QList<std::pair<QString, int>> commands;
    for (const QJsonObject& call : Calls(QStringLiteral("WebBrowser"), QStringLiteral("WM_COMMAND")))
      commands.append({call.value(QLatin1String("window")).toString(), call.value(QLatin1String("id")).toInt()});
    return commands;
  };
  const auto sendAll = [&] {
    for (const TRow& row : server) std::invoke(row.Operation, fWrapper);
    for (const TRow& row : view) std::invoke(row.Operation, fWrapper);
  };

  // No window yet: nothing arrives anywhere.
  EXPECT_EQ(fWrapper->ShellDocObjViewHWND(), 0u);
  EXPECT_EQ(fWrapper->IEServerHWND(), 0u);
  // Each operation has to look up its window first and do nothing when the handle is 0; the empty
  // list shows that no message went elsewhere.
  sendAll();
  EXPECT_TRUE(arrived().isEmpty());

  ShowPage();
  EXPECT_NE(fWrapper->ShellDocObjViewHWND(), 0u);
  EXPECT_NE(fWrapper->IEServerHWND(), 0u);
  sendAll();
  // Built in the order in which sendAll works through the tables, so the comparison checks the
  // target, the id and the sequence together.
  QList<std::pair<QString, int>> expected;
  for (const TRow& row : server) expected.append({QStringLiteral("Internet Explorer_Server"), row.Id});
  for (const TRow& row : view) expected.append({QStringLiteral("Shell DocObject View"), row.Id});
  // 4 rows for the page window and 30 for the view; the fixed total notices a row that is dropped
  // from a table.
  EXPECT_EQ(expected.size(), 34);
  EXPECT_EQ(arrived(), expected);
}

// --- Private data ----------------------------------------------------------------

TEST_F(WebBrowserEx2Test, DeletingTheCacheEmptiesItAndClearingPrivateDataAlsoClearsTheHistory) {
  // Opening a library that is already loaded yields the same instance, so the reset found here
  // works on the state the wrapper uses. The dlclose at the end gives back this extra reference.
  void* library = dlopen(QUILL_WEBBROWSER_LIBRARY_SCRIPTED, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr);
  const auto reset = reinterpret_cast<TQuillWebBrowserTestResetUrlLayer>(
      dlsym(library, kQuillWebBrowserTestResetUrlLayerName));
  ASSERT_NE(reset, nullptr);
  // The cache outlives a single test, so entries from pages visited earlier would upset the counts
  // below.
  reset();
  EXPECT_FALSE(fWrapper->DeleteCache()) << "an empty cache has no first entry";

  const QStringList urls{QStringLiteral("http://one.test/"), QStringLiteral("http://two.test/"),
                         QStringLiteral("http://three.test/")};
  QJsonArray pages;
  for (const QString& url : urls) pages.append(Page(url));
  ServePages(pages);
  Show();
  // Each visit leaves one entry in the cache, which gives DeleteCache three to remove.
  for (const QString& url : urls) NavigateTo(url);
  Exports().clearCallLog();
  EXPECT_TRUE(fWrapper->DeleteCache());
  QStringList deleted;
  for (const QJsonObject& call : Calls(QStringLiteral("UrlLayer"), QStringLiteral("DeleteUrlCacheEntry")))
    deleted.append(call.value(QLatin1String("url")).toString());
  EXPECT_EQ(deleted.size(), 3) << deleted.join(u' ').toStdString();
  // The result tells whether there was a first entry to delete, so a second call on the emptied
  // cache answers false. The checks below use this as a test for emptiness.
  EXPECT_FALSE(fWrapper->DeleteCache()) << "nothing is left";

  // The history holds the pages until it is cleared.
  NavigateTo(urls[0]);
  EXPECT_TRUE(fWrapper->ClearAllPrivateData());
  EXPECT_FALSE(fWrapper->DeleteCache()) << "the cache went with it";
  EXPECT_TRUE(fWrapper->ClearHistory());
  EXPECT_FALSE(fWrapper->ShowInternetSettings());
  dlclose(library);
}

// --- Clipboard keys --------------------------------------------------------------

TEST_F(WebBrowserEx2Test, TheClipboardKeysReachTheFocusedControl) {
  // A plain Qt line edit is used instead of the browser, because the Keyb methods send their keys
  // to whichever control has the focus.
  QLineEdit edit;
  edit.setText(QStringLiteral("cut me"));
  edit.show();
  edit.activateWindow();
  edit.setFocus();
  // Showing, activating and focusing take effect through events; without this the focus check
  // could fail and the keys would go nowhere.
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), &edit);
  edit.selectAll();
  fWrapper->Keyb_cut();
  EXPECT_EQ(edit.text(), QStringLiteral("cut me")) << "the keys are queued, as typed ones";
  QApplication::processEvents();
  // The cut is carried out only now, when the queued keys are delivered. The text has gone to the
  // clipboard, where the paste further down finds it.
  EXPECT_EQ(edit.text(), QString());
  fWrapper->Keyb_undo();
  QApplication::processEvents();
  EXPECT_EQ(edit.text(), QStringLiteral("cut me"));
  // Redo repeats the cut that was just undone and empties the field again, so the paste that
  // follows starts from an empty one.
  fWrapper->Keyb_redo();
  QApplication::processEvents();
  EXPECT_EQ(edit.text(), QString());
  fWrapper->Keyb_paste();
  QApplication::processEvents();
  EXPECT_EQ(edit.text(), QStringLiteral("cut me"));
  // The paste left the cursor behind the text with nothing selected, and copying without a
  // selection would leave the clipboard as it was.
  edit.selectAll();
  fWrapper->Keyb_copy();
  // The copy must have run before setText empties the field, otherwise there would be nothing left
  // to copy when the keys arrive.
  QApplication::processEvents();
  edit.setText(QString());
  fWrapper->Keyb_paste();
  QApplication::processEvents();
  EXPECT_EQ(edit.text(), QStringLiteral("cut me"));
}

// --- Focus -----------------------------------------------------------------------

TEST_F(WebBrowserEx2Test, FocusGoesToThePagesWindowAndIsReported) {
  int focused = 0;
  fWrapper->OnFocused = [&](TObject* aSender) {
    EXPECT_EQ(aSender, fWrapper);
    ++focused;
  };
  fWrapper->SetFocusedComponent();
  // The event tells the owner that the focus was requested; it does not depend on there being a
  // document to receive it.
  EXPECT_EQ(focused, 1) << "also without a page";

  ShowPage();
  (void)fWrapper->Perform(win::WM_SETFOCUS, 0, 0);
  // The window message takes the same path as the direct call: one more event, and this time the
  // page itself also gets the focus.
  EXPECT_EQ(focused, 2);
  const QList<QJsonObject> calls = Calls(QStringLiteral("Page"), QStringLiteral("focus"));
  // Exactly one call is expected, because the first request came before there was a page and was
  // not made up for later.
  ASSERT_EQ(calls.size(), 1);
  EXPECT_EQ(calls[0].value(QLatin1String("url")).toString(), kPage);
}

// --- The page's message box ------------------------------------------------------

TEST_F(WebBrowserEx2Test, TheCustomMessageNamesTheProgram) {
  auto boxes = std::make_shared<TBoxes>();
  // The service is replaced for the whole program. The test keeps its own shared pointer so that
  // it can read the recorded boxes and change the answer later.
  SetDialogService(boxes);
  struct TRow {
    const char* Caption;
    const char* Text;
    const char* ShownCaption;
    const char* ShownText;
  };
  // Caption and text follow different rules. A caption that mentions one of the names, in any
  // case, is replaced as a whole, so "Explorers" becomes "Quillmere". In the text only the phrase
  // "Internet Explorer" is exchanged, wherever it occurs, so "An explorer of the internet" stays.
  // Empty strings remain empty.
  const TRow rows[] = {
      {"Message from webpage", "Hello", "Message from webpage", "Hello"},
      {"Windows Internet Explorer", "Internet Explorer cannot open it.", "Quillmere", "Quillmere cannot open it."},
      {"MICROSOFT", "Both internet explorer and INTERNET EXPLORER.", "Quillmere", "Both Quillmere and Quillmere."},
      {"Explorers", "An explorer of the internet", "Quillmere", "An explorer of the internet"},
      {"", "", "", ""},
  };
  for (const TRow& row : rows) {
    boxes->Boxes.clear();
    // The expected 7 is the default Answer of TBoxes, so the box's result comes back to the
    // caller.
    EXPECT_EQ(TWebBrowserEx2::ShowCustomMessage(11, QStringLiteral("Quillmere"), QString::fromUtf8(row.Text),
                                                QString::fromUtf8(row.Caption), QStringLiteral("help.chm"), 0x24, 3),
              7)
        << row.Caption;
    ASSERT_EQ(boxes->Boxes.size(), 1u);
    EXPECT_EQ(boxes->Boxes[0].Owner, 11u);
    EXPECT_EQ(boxes->Boxes[0].Caption, QString::fromUtf8(row.ShownCaption)) << row.Caption;
    EXPECT_EQ(boxes->Boxes[0].Text, QString::fromUtf8(row.ShownText)) << row.Caption;
    // The type is handed to the box unchanged, so its buttons and icon are those the page asked
    // for.
    EXPECT_EQ(boxes->Boxes[0].Type, 0x24u);
  }
  // A second value rules out a fixed 7. This call also shows that an owner of 0 and an empty help
  // file are accepted.
  boxes->Answer = 1;
  EXPECT_EQ(TWebBrowserEx2::ShowCustomMessage(0, QStringLiteral("Q"), QStringLiteral("t"), QStringLiteral("c"), {},
                                              0, 0),
            1);
}

}  // namespace tridenttest
