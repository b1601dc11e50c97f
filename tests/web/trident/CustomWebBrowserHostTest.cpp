// The host interfaces' default answers, the script-error command and the page's
// message boxes.
#include "web/trident/TridentFixture.h"

#include "platform/runtimes/webbrowser/api/uWebBrowserDocument.h"
#include "platform/vcl/StyleManager.h"
#include "support/LogCapture.h"

namespace tridenttest {

using namespace webbrowser;

// The test calls the host methods straight on the browser before any window exists, then shows the
// browser and reads from the call log what the control itself asked for. The first part fixes the
// return values and out parameters, the second that the control receives the same flags.
TEST_F(TridentTest, TheHostInterfacesGiveTheirDefaultAnswers) {
  DOCHOSTUIINFO info;
  // The value 77 is a marker set before the call. Finding it again afterwards proves that
  // GetHostInfo fills in the size and the flags but leaves this field as the caller had it.
  info.dwDoubleClick = 77;
  EXPECT_EQ(fBrowser->GetHostInfo(&info), com::S_OK);
  EXPECT_EQ(info.cbSize, sizeof(DOCHOSTUIINFO));
  EXPECT_EQ(info.dwFlags, 0x40004u);
  EXPECT_EQ(info.dwDoubleClick, 77u) << "the double-click field is the control's";
  // The three out pointers start as non-null values that are never dereferenced here. Had they
  // started as null, the null checks further down would pass even if a method forgot to write its
  // out parameter.
  IDispatch* external = reinterpret_cast<IDispatch*>(this);
  IUnknown* target = reinterpret_cast<IUnknown*>(this);
  IUnknown* filtered = reinterpret_cast<IUnknown*>(this);
  const TRect border{0, 0, 10, 10};
  struct TRow {
    const char* Member;
    HRESULT Answer;
    HRESULT Expected;
  };
  // The calls run while this array is being initialised, in the order of the rows, so every answer
  // and out pointer is already in place when the loop below compares them. A new host method needs
  // only a new row.
  const TRow rows[] = {
      {"ShowContextMenu", fBrowser->ShowContextMenu(0, nullptr, nullptr, nullptr), com::S_FALSE},
      {"ShowUI", fBrowser->ShowUI(0, nullptr, nullptr, nullptr, nullptr), com::S_OK},
      {"HideUI", fBrowser->HideUI(), com::S_OK},
      {"UpdateUI", fBrowser->UpdateUI(), com::S_OK},
      {"EnableModeless", fBrowser->EnableModeless(true), com::S_OK},
      {"OnDocWindowActivate", fBrowser->OnDocWindowActivate(true), com::S_OK},
      {"OnFrameWindowActivate", fBrowser->OnFrameWindowActivate(false), com::S_OK},
      {"ResizeBorder", fBrowser->ResizeBorder(&border, nullptr, true), com::S_FALSE},
      {"TranslateAccelerator", fBrowser->TranslateAccelerator(nullptr, nullptr, 0), com::S_FALSE},
      {"GetOptionKeyPath", fBrowser->GetOptionKeyPath(nullptr, 0), com::E_FAIL},
      {"TranslateUrl", fBrowser->TranslateUrl(0, u"http://a.test/", nullptr), com::E_FAIL},
      {"GetDropTarget", fBrowser->GetDropTarget(nullptr, &target), com::E_FAIL},
      {"GetExternal", fBrowser->GetExternal(&external), com::E_FAIL},
      {"FilterDataObject", fBrowser->FilterDataObject(nullptr, &filtered), com::S_FALSE},
      {"ShowHelp", fBrowser->ShowHelp(0, nullptr, 0, 0, POINT{}, nullptr), com::S_FALSE},
      {"QueryStatus", fBrowser->QueryStatus(&kCgidDocHostCommandHandler, 0, nullptr, nullptr), com::S_FALSE},
  };
  for (const TRow& row : rows) EXPECT_EQ(row.Answer, row.Expected) << row.Member;
  // A refusal still has to clear the out parameter: GetDropTarget and GetExternal answer E_FAIL
  // and FilterDataObject answers S_FALSE, yet each must leave null behind for a caller that looks
  // at the pointer only.
  EXPECT_EQ(target, nullptr);
  EXPECT_EQ(external, nullptr);
  EXPECT_EQ(filtered, nullptr);
  TVariant ambient;
  EXPECT_EQ(fBrowser->AmbientProperty(DISPID_AMBIENT_USERAGENT, ambient), DISP_E_MEMBERNOTFOUND);

  // The control asks for the host information when it is sat in the window.
  Show();
  Pump();
  const QList<QJsonObject> asked = Calls(QStringLiteral("Host"), QStringLiteral("GetHostInfo"));
  // The direct call at the top of the test is not in this log, so the single entry is the
  // control's own request. The assertion also guards the indexing below.
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].value(QLatin1String("flags")).toInt(), 0x40004);
  EXPECT_EQ(asked[0].value(QLatin1String("result")).toInt(), com::S_OK);
}

namespace {

// Without the address the event carries four of the five properties the script-error command
// reads, which is how the partial page below makes that reading fail.
QJsonObject ErrorEvent(bool aWithUrl) {
  QJsonObject event{{QStringLiteral("errorLine"), 12},
                    {QStringLiteral("errorCharacter"), 4},
                    {QStringLiteral("errorMessage"), QStringLiteral("x is undefined")},
                    {QStringLiteral("errorCode"), 0}};
  if (aWithUrl) event.insert(QStringLiteral("errorUrl"), QStringLiteral("http://error.test/"));
  return event;
}

// An empty event is left out instead of being inserted as an empty object, so such a page has no
// current event at all, as opposed to an event that lacks its properties.
QJsonObject PageWithEvent(const QString& aUrl, const QJsonObject& aEvent) {
  QJsonObject document{{QStringLiteral("bodyText"), QStringLiteral("text")}};
  if (!aEvent.isEmpty()) document.insert(QStringLiteral("event"), aEvent);
  return QJsonObject{{QStringLiteral("url"), aUrl}, {QStringLiteral("document"), document}};
}

// A document without a window.
class TLoneDocument final : public com::TComObject<TLoneDocument, IDispatch, IHTMLDocument> {
 public:
  // This member and those below fail too, so nothing the command could report can come from this
  // document. They are here because the interfaces require them.
  HRESULT GetIDOfName(LPCWSTR, DISPID*) override { return DISP_E_UNKNOWNNAME; }
  HRESULT Invoke(DISPID, std::uint16_t, TVariant*, std::int32_t, TVariant*) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT get_title(LPWSTR*) override { return com::E_NOTIMPL; }
  HRESULT get_URL(LPWSTR*) override { return com::E_NOTIMPL; }
  HRESULT get_baseUrl(LPWSTR*) override { return com::E_NOTIMPL; }
  HRESULT get_selectionType(LPWSTR*) override { return com::E_NOTIMPL; }
  HRESULT get_selectionText(LPWSTR*) override { return com::E_NOTIMPL; }
  HRESULT get_bodyText(LPWSTR*) override { return com::E_NOTIMPL; }
  HRESULT elementFromPoint(std::int32_t, std::int32_t, IHTMLElement**) override { return com::E_NOTIMPL; }
  HRESULT get_documentElementMetric(std::int32_t, std::int32_t*) override { return com::E_NOTIMPL; }
  HRESULT getBodyAttribute(LPCWSTR, TVariant*) override { return com::E_NOTIMPL; }
  // The out pointer is cleared as well as the call failing, so a caller sees that there is no
  // window whichever of the two it checks.
  HRESULT get_parentWindow(IHTMLWindow** aWindow) override {
    *aWindow = nullptr;
    return com::E_FAIL;
  }
};

}  // namespace

// The checks go from the outside in: first the group, then the command, the document, its window,
// the window's event, the event's properties and last the handler's verdict. Each stage passes the
// ones before it, so a failure points at one step of the command.
TEST_F(TridentTest, TheScriptErrorCommandAnswersByGroupCommandAndWhatThePageGives) {
  // The group and the command.
  const GUID other = kCgidIWebBrowser;
  // A null group and a foreign group get the same answer, although the command number is a valid
  // one. With the right group and another number, the answer changes to not supported.
  EXPECT_EQ(fBrowser->Exec(nullptr, OLECMDID_SHOWSCRIPTERROR, 0, nullptr, nullptr), OLECMDERR_E_UNKNOWNGROUP);
  EXPECT_EQ(fBrowser->Exec(&other, OLECMDID_SHOWSCRIPTERROR, 0, nullptr, nullptr), OLECMDERR_E_UNKNOWNGROUP);
  EXPECT_EQ(fBrowser->Exec(&kCgidDocHostCommandHandler, 41, 0, nullptr, nullptr), OLECMDERR_E_NOTSUPPORTED);
  // No document, or a document without window: nothing to show, S_OK.
  int raised = 0;
  // This handler only counts. The count staying at 0 shows that the S_OK answers below come from
  // having nothing to show and not from a handler.
  fBrowser->OnShowScriptError = [&](TObject*, const TVariant&, const TVariant&, const TVariant&, const TVariant&,
                                    const TVariant&, TVariant&, bool&) { ++raised; };
  TVariant none;
  // A null input pointer and an empty variant are different inputs to Exec, and both must count as
  // no document.
  EXPECT_EQ(fBrowser->Exec(&kCgidDocHostCommandHandler, OLECMDID_SHOWSCRIPTERROR, 0, nullptr, nullptr), com::S_OK);
  EXPECT_EQ(fBrowser->Exec(&kCgidDocHostCommandHandler, OLECMDID_SHOWSCRIPTERROR, 0, &none, nullptr), com::S_OK);
  const auto lone = com::MakeComObject<TLoneDocument>();
  TVariant loneIn = TVariant::Dispatch(lone.Get());
  EXPECT_EQ(fBrowser->Exec(&kCgidDocHostCommandHandler, OLECMDID_SHOWSCRIPTERROR, 0, &loneIn, nullptr), com::S_OK);
  EXPECT_EQ(raised, 0);

  ServePages({PageWithEvent(QStringLiteral("http://quiet.test/"), {}),
              PageWithEvent(QStringLiteral("http://error.test/"), ErrorEvent(true)),
              PageWithEvent(QStringLiteral("http://partial.test/"), ErrorEvent(false))});
  Show();
  Pump();
  // The page raises the command itself here, so the answer is the one the control received from
  // the host. Any number of calls other than one gives -1, which matches neither S_OK (0) nor
  // S_FALSE (1), so a missing or doubled call fails the comparison.
  auto answer = [&] {
    // Without this, the second use of the lambda on the same page would find two logged calls and
    // return -1.
    Exports().clearCallLog();
    PageAction({{QStringLiteral("action"), QStringLiteral("scriptError")}});
    const QList<QJsonObject> asked = Calls(QStringLiteral("Host"), QStringLiteral("scriptError"));
    return asked.size() == 1 ? asked[0].value(QLatin1String("result")).toInt() : -1;
  };
  // The window has no current event.
  NavigateTo(QStringLiteral("http://quiet.test/"));
  EXPECT_EQ(answer(), com::S_OK);
  EXPECT_EQ(raised, 0);

  // The five properties reach the handler; an error it leaves unhandled answers S_FALSE.
  QStringList read;
  // The handler captures this by reference, so setting it to true later changes the verdict
  // without installing another handler.
  bool handle = false;
  // This replaces the counting handler, so from here on the list it fills, and no longer the
  // counter, tells whether it was called.
  fBrowser->OnShowScriptError = [&](TObject*, const TVariant& line, const TVariant& character, const TVariant& message,
                                    const TVariant& code, const TVariant& url, TVariant&, bool& handled) {
    read = QStringList{QString::number(line.AsInt()), QString::number(character.AsInt()), message.AsText(),
                       QString::number(code.AsInt()), url.AsText()};
    handled = handle;
  };
  NavigateTo(QStringLiteral("http://error.test/"));
  EXPECT_EQ(answer(), com::S_FALSE);
  EXPECT_EQ(read, (QStringList{"12", "4", "x is undefined", "0", "http://error.test/"}));
  handle = true;
  EXPECT_EQ(answer(), com::S_OK);

  // A property the event object lacks ends in the log, not in the control; the
  // handler is not called.
  read.clear();
  NavigateTo(QStringLiteral("http://partial.test/"));
  // The capture starts after the navigation, so the warning looked for below comes from the
  // script-error action and not from loading the page.
  TLogCapture log;
  // The flag is still true from the step before, so a handler that ran would have given S_OK.
  // S_FALSE therefore shows that the command gave up before reaching it.
  EXPECT_EQ(answer(), com::S_FALSE);
  EXPECT_TRUE(read.isEmpty());
  EXPECT_FALSE(log.WarningsOf("quill.web.trident", QStringLiteral("Property \"errorUrl\" is not supported.")).isEmpty())
      << log.Warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(TridentTest, PageMessageBoxesTakeTheStyleThroughTheDialogService) {
  UseCustomStyle();
  struct TRow {
    std::uint32_t Type;
    TMsgDlgType Dialog;
    TMsgDlgButtons Buttons;
  };
  // The low digit of the type picks the buttons and the high digit the kind of dialog. For example
  // 0x30 | 2 gives a warning with Abort, Retry and Ignore. The last row holds the fallbacks: 0x50
  // becomes an information box and button set 6 a lone OK.
  const TRow rows[] = {
      {0x10, TMsgDlgType::mtCustom, mbOK},
      {0x80 | 1, TMsgDlgType::mtCustom, mbOK | mbCancel},
      {0x30 | 2, TMsgDlgType::mtWarning, mbAbort | mbRetry | mbIgnore},
      {0x20 | 3, TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel},
      {0x40 | 4, TMsgDlgType::mtInformation, mbYes | mbNo},
      {0x00 | 5, TMsgDlgType::mtInformation, mbRetry | mbCancel},
      {0x50 | 6, TMsgDlgType::mtInformation, mbOK},
  };
  for (const TRow& row : rows) {
    fDialogs->Dialogs.clear();
    // The answer differs with the button set, so a fixed result would be caught: type 0x32 gives 2
    // + 1 = 3 and type 0x56 gives 6 + 1 = 7. It is never 0, the value the result starts with.
    fDialogs->Answer = static_cast<int>(row.Type & 0x7) + 1;
    std::int32_t result = 0;
    EXPECT_EQ(fBrowser->ShowMessage(0, u"Sure?", u"Caption", row.Type, nullptr, 33, &result), com::S_OK);
    ASSERT_EQ(fDialogs->Dialogs.size(), 1u) << row.Type;
    EXPECT_EQ(fDialogs->Dialogs[0].Text, QStringLiteral("Sure?"));
    EXPECT_EQ(fDialogs->Dialogs[0].Type, row.Dialog) << row.Type;
    EXPECT_EQ(fDialogs->Dialogs[0].Buttons, row.Buttons) << row.Type;
    EXPECT_EQ(fDialogs->Dialogs[0].HelpContext, 33);
    EXPECT_EQ(result, fDialogs->Answer) << "the dialog's answer goes back";
  }

  // From the page: its box is the host's, and the page gets the dialog's answer.
  ServePages({QJsonObject{{QStringLiteral("url"), QStringLiteral("http://box.test/")}}});
  Show();
  NavigateTo(QStringLiteral("http://box.test/"));
  fDialogs->Dialogs.clear();
  fDialogs->Answer = mrNo;
  // Type 0x24 is 0x20 | 4, so by the table above it asks for a confirmation with Yes and No, and
  // mrNo is an answer such a box can give.
  PageAction({{QStringLiteral("action"), QStringLiteral("messageBox")}, {QStringLiteral("text"), QStringLiteral("Go?")},
              {QStringLiteral("type"), 0x24}});
  ASSERT_EQ(fDialogs->Dialogs.size(), 1u);
  EXPECT_EQ(fDialogs->Dialogs[0].Type, TMsgDlgType::mtConfirmation);
  // The log needs no clearing first: the table's calls went straight to the host, so no page has
  // received an answer before this one.
  QList<QJsonObject> answers = Calls(QStringLiteral("Page"), QStringLiteral("MessageBoxAnswer"));
  ASSERT_EQ(answers.size(), 1);
  EXPECT_EQ(answers[0].value(QLatin1String("answer")).toInt(), mrNo);
  EXPECT_FALSE(answers[0].value(QLatin1String("own")).toBool());

  // A style whose hooks leave dialogs alone, and the desktop's look: the control's own box.
  SetStyleSystemHooks(shMenus);
  std::int32_t result = 0;
  // E_NOTIMPL hands the box back to the control, which then shows its own. The hooks contain only
  // shMenus here, so it is the missing shDialogs that makes the host decline even under a custom
  // style.
  EXPECT_EQ(fBrowser->ShowMessage(0, u"Sure?", nullptr, 0x24, nullptr, 0, &result), com::E_NOTIMPL);
  // The dialog hook is restored before the style changes, so that the second refusal can only come
  // from the system style.
  SetStyleSystemHooks(shMenus | shDialogs | shToolTips);
  ASSERT_TRUE(TrySetStyle(QString::fromLatin1(kSystemStyleName)));
  EXPECT_EQ(fBrowser->ShowMessage(0, u"Sure?", nullptr, 0x24, nullptr, 0, &result), com::E_NOTIMPL);
  fDialogs->Dialogs.clear();
  // The answer from the first box is still in the log. Left there, it would make the count below
  // two.
  Exports().clearCallLog();
  PageAction({{QStringLiteral("action"), QStringLiteral("messageBox")}, {QStringLiteral("text"), QStringLiteral("Go?")},
              {QStringLiteral("type"), 0x24}});
  EXPECT_TRUE(fDialogs->Dialogs.empty());
  answers = Calls(QStringLiteral("Page"), QStringLiteral("MessageBoxAnswer"));
  ASSERT_EQ(answers.size(), 1);
  // This flag tells the two paths apart: it was false when the host's dialog supplied the answer
  // and is true now that the control used its own box.
  EXPECT_TRUE(answers[0].value(QLatin1String("own")).toBool());
}

}  // namespace tridenttest
