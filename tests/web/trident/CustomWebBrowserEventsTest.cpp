// The event table: each of the control's 41 events reaches the component event of
// its name with its parameters in order, and a "var" parameter the handler sets
// goes back to the control.
#include "web/trident/TridentFixture.h"

#include <QJsonDocument>
#include <cstring>

#include "platform/runtimes/webbrowser/api/uWebBrowserEvents.h"

namespace tridenttest {

using webbrowser::IDispatch;
using webbrowser::TVariant;

namespace {

// What a handler saw, one text per parameter.
QString Of(const QString& aText) { return aText; }
QString Of(int aValue) { return QString::number(aValue); }
// Needed beside the int and bool overloads: an unsigned argument converts equally well to either,
// and the call would be ambiguous.
QString Of(std::uint32_t aValue) { return QString::number(aValue); }
QString Of(bool aValue) { return aValue ? QStringLiteral("true") : QStringLiteral("false"); }
// Tells just whether an object came, since its address changes from run to run. Without this
// overload a pointer would turn into a bool and read "true".
QString Of(IDispatch* aObject) { return aObject ? QStringLiteral("object") : QStringLiteral("null"); }
QString Of(const com::TComPtr<IDispatch>& aObject) { return Of(aObject.Get()); }
// Text variants give their text; a variant of any other type is read as a whole number.
QString Of(const TVariant& aValue) {
  return aValue.Type() == webbrowser::VT_BSTR ? aValue.AsText() : QString::number(aValue.AsInt());
}

// The argument the test hands the control for parameter i of kind aKind, and what
// the handler is to see of it.
QJsonValue ArgumentFor(char aKind, int i) {
  // Most values carry the position i, so parameters that change places are noticed: kind 'i' sends
  // 10 at position 0 and 11 at position 1, while 'u' at position 1 sends 101.
  switch (aKind) {
    case 't': return QStringLiteral("text%1").arg(i);
    case 'i': return 10 + i;
    case 'u': return 100 + i;
    // Even positions send true and odd ones false, so two flags side by side differ.
    case 'b': return i % 2 == 0;
    case 'd': return QStringLiteral("control");
    case 'v': return QStringLiteral("variant%1").arg(i);
    // A "var" flag starts as false, so a handler that sets it to true leaves a visible change.
    case 'B': return false;
    case 'I': return 20 + i;
    default: return QJsonValue::Null;  // D: no object yet
  }
}

// The expected counterpart of the Of overloads, worked out from the argument sent. It must stay in
// step with them and with ArgumentFor: a new kind without a case here would be expected as "null".
QString SeenFor(char aKind, const QJsonValue& aArgument) {
  switch (aKind) {
    case 't':
    case 'v': return aArgument.toString();
    case 'i':
    case 'u':
    case 'I': return QString::number(aArgument.toInt());
    case 'b':
    case 'B': return Of(aArgument.toBool());
    // The argument is the word "control", but the handler gets an object in its place, so the text
    // sent is not what is expected.
    case 'd': return QStringLiteral("object");
    default: return QStringLiteral("null");
  }
}

}  // namespace

// The handlers write what they receive into one list, and a walk through the event table builds
// the list expected and fires the events. Both lists therefore follow the table's order, and the
// order in which the handlers are assigned here does not matter.
TEST_F(TridentTest, EachOfTheFortyOneEventsReachesItsHandlerWithItsParameters) {
  Show();
  Pump();
  QStringList seen;
  // Writes one line per event in the form Name(first,second), the same form the table walk builds
  // below.
  auto note = [&seen](const char* aName, const QStringList& aValues) {
    seen.append(QLatin1String(aName) + QLatin1Char('(') + aValues.join(QLatin1Char(',')) + QLatin1Char(')'));
  };
  TCustomWebBrowser& b = *fBrowser;
  b.OnStatusTextChange = [&](TObject*, const QString& a) { note("StatusTextChange", {Of(a)}); };
  b.OnProgressChange = [&](TObject*, int a, int c) { note("ProgressChange", {Of(a), Of(c)}); };
  b.OnCommandStateChange = [&](TObject*, int a, bool c) { note("CommandStateChange", {Of(a), Of(c)}); };
  b.OnDownloadBegin = [&](TObject*) { note("DownloadBegin", {}); };
  b.OnDownloadComplete = [&](TObject*) { note("DownloadComplete", {}); };
  b.OnTitleChange = [&](TObject*, const QString& a) { note("TitleChange", {Of(a)}); };
  b.OnPropertyChange = [&](TObject*, const QString& a) { note("PropertyChange", {Of(a)}); };
  b.OnBeforeNavigate2 = [&](TObject*, IDispatch* d, const TVariant& u, const TVariant& f, const TVariant& t,
                            const TVariant& p, const TVariant& h, bool& cancel) {
    // Noted before cancel is changed, so the line holds the value that came in and the change
    // shows up only in what goes back to the control.
    note("BeforeNavigate2", {Of(d), Of(u), Of(f), Of(t), Of(p), Of(h), Of(cancel)});
    cancel = true;
  };
  b.OnNewWindow2 = [&](TObject*, com::TComPtr<IDispatch>& target, bool& cancel) {
    note("NewWindow2", {Of(target), Of(cancel)});
    // The browser's own application object serves as the new window's target. The control reports
    // it as true, meaning an object is there, while cancel is untouched: [true,false].
    target = fBrowser->Application();
  };
  b.OnNavigateComplete2 = [&](TObject*, IDispatch* d, const TVariant& u) { note("NavigateComplete2", {Of(d), Of(u)}); };
  b.OnDocumentComplete = [&](TObject*, IDispatch* d, const TVariant& u) { note("DocumentComplete", {Of(d), Of(u)}); };
  // The text noted must be the name in the event table, which has the "On" for this event and some
  // others but not for most.
  b.OnQuit = [&](TObject*) { note("OnQuit", {}); };
  b.OnVisible = [&](TObject*, bool a) { note("OnVisible", {Of(a)}); };
  b.OnToolBar = [&](TObject*, bool a) { note("OnToolBar", {Of(a)}); };
  b.OnMenuBar = [&](TObject*, bool a) { note("OnMenuBar", {Of(a)}); };
  b.OnStatusBar = [&](TObject*, bool a) { note("OnStatusBar", {Of(a)}); };
  b.OnFullScreen = [&](TObject*, bool a) { note("OnFullScreen", {Of(a)}); };
  b.OnTheaterMode = [&](TObject*, bool a) { note("OnTheaterMode", {Of(a)}); };
  b.OnWindowSetResizable = [&](TObject*, bool a) { note("WindowSetResizable", {Of(a)}); };
  b.OnWindowSetLeft = [&](TObject*, int a) { note("WindowSetLeft", {Of(a)}); };
  b.OnWindowSetTop = [&](TObject*, int a) { note("WindowSetTop", {Of(a)}); };
  b.OnWindowSetWidth = [&](TObject*, int a) { note("WindowSetWidth", {Of(a)}); };
  b.OnWindowSetHeight = [&](TObject*, int a) { note("WindowSetHeight", {Of(a)}); };
  b.OnWindowClosing = [&](TObject*, bool a, bool& cancel) {
    note("WindowClosing", {Of(a), Of(cancel)});
    cancel = true;
  };
  b.OnClientToHostWindow = [&](TObject*, int& cx, int& cy) {
    note("ClientToHostWindow", {Of(cx), Of(cy)});
    // Two unequal numbers, so a mix-up of width and height on the way back would show.
    cx = 640;
    cy = 480;
  };
  b.OnSetSecureLockIcon = [&](TObject*, int a) { note("SetSecureLockIcon", {Of(a)}); };
  // Leaves cancel alone, to show that an unchanged "var" value goes back as it came, here false.
  b.OnFileDownload = [&](TObject*, bool a, bool& cancel) { note("FileDownload", {Of(a), Of(cancel)}); };
  b.OnNavigateError = [&](TObject*, IDispatch* d, const TVariant& u, const TVariant& f, const TVariant& s,
                          bool& cancel) {
    note("NavigateError", {Of(d), Of(u), Of(f), Of(s), Of(cancel)});
    cancel = true;
  };
  b.OnPrintTemplateInstantiation = [&](TObject*, IDispatch* d) { note("PrintTemplateInstantiation", {Of(d)}); };
  b.OnPrintTemplateTeardown = [&](TObject*, IDispatch* d) { note("PrintTemplateTeardown", {Of(d)}); };
  b.OnUpdatePageStatus = [&](TObject*, IDispatch* d, const TVariant& n, const TVariant& f) {
    note("UpdatePageStatus", {Of(d), Of(n), Of(f)});
  };
  b.OnPrivacyImpactedStateChange = [&](TObject*, bool a) { note("PrivacyImpactedStateChange", {Of(a)}); };
  b.OnNewWindow3 = [&](TObject*, com::TComPtr<IDispatch>& target, bool& cancel, std::uint32_t f, const QString& c,
                       const QString& u) {
    note("NewWindow3", {Of(target), Of(cancel), Of(f), Of(c), Of(u)});
    // The reverse of NewWindow2: cancel is set and the target stays empty, which gives
    // [false,true].
    cancel = true;
  };
  b.OnSetPhishingFilterStatus = [&](TObject*, int a) { note("SetPhishingFilterStatus", {Of(a)}); };
  b.OnWindowStateChanged = [&](TObject*, std::uint32_t f, std::uint32_t m) { note("WindowStateChanged", {Of(f), Of(m)}); };
  b.OnNewProcess = [&](TObject*, int c, IDispatch* d, bool& cancel) { note("NewProcess", {Of(c), Of(d), Of(cancel)}); };
  b.OnThirdPartyUrlBlocked = [&](TObject*, const TVariant& u, std::uint32_t n) {
    note("ThirdPartyUrlBlocked", {Of(u), Of(n)});
  };
  b.OnRedirectXDomainBlocked = [&](TObject*, IDispatch* d, const TVariant& s, const TVariant& r, const TVariant& f,
                                   const TVariant& c) { note("RedirectXDomainBlocked", {Of(d), Of(s), Of(r), Of(f), Of(c)}); };
  b.OnBeforeScriptExecute = [&](TObject*, IDispatch* d) { note("BeforeScriptExecute", {Of(d)}); };
  b.OnWebWorkerStarted = [&](TObject*, std::uint32_t i, const QString& l) { note("WebWorkerStarted", {Of(i), Of(l)}); };
  b.OnWebWorkerFinsihed = [&](TObject*, std::uint32_t i) { note("WebWorkerFinished", {Of(i)}); };

  QStringList expected;
  for (const webbrowser::TEventEntry& entry : webbrowser::kEvents) {
    QJsonArray arguments;
    QStringList values;
    // Parameters holds one kind letter per parameter and ends with a zero. Kinds "iB", for
    // example, would send 10 and false and expect Name(10,false).
    for (int i = 0; entry.Parameters[i] != 0; ++i) {
      arguments.append(ArgumentFor(entry.Parameters[i], i));
      values.append(SeenFor(entry.Parameters[i], arguments.last()));
    }
    expected.append(QLatin1String(entry.Name) + QLatin1Char('(') + values.join(QLatin1Char(',')) + QLatin1Char(')'));
    // Fires the event by its number in the table, so a handler tied to the wrong number shows up
    // under another name.
    PageAction({{QStringLiteral("action"), QStringLiteral("event")},
                {QStringLiteral("dispId"), entry.DispId},
                {QStringLiteral("arguments"), arguments}});
  }
  // Comparing whole lists also catches an event that is lost, comes twice or arrives out of turn.
  EXPECT_EQ(seen, expected);
  // The expected list is built from the table itself, so an entry dropped from the table would
  // pass the comparison above; the fixed count catches that.
  EXPECT_EQ(seen.size(), 41);

  // What the handlers set reached the control.
  QStringList written;
  for (const QJsonObject& event : Calls(QStringLiteral("Page"), QStringLiteral("Event"))) {
    const QJsonArray values = event.value(QLatin1String("var")).toArray();
    // Events without "var" parameters send nothing back and are left out, so the list below names
    // just those that have some.
    if (values.isEmpty()) continue;
    written.append(event.value(QLatin1String("name")).toString() + QLatin1Char('=') +
                   QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact)));
  }
  EXPECT_EQ(written, (QStringList{"BeforeNavigate2=[true]", "NewWindow2=[true,false]", "WindowClosing=[true]",
                                  "ClientToHostWindow=[640,480]", "FileDownload=[false]", "NavigateError=[true]",
                                  "NewWindow3=[false,true]", "NewProcess=[false]"}));
}

TEST_F(TridentTest, AnEventWithoutHandlerLeavesItsVarValuesAsTheControlGaveThem) {
  Show();
  Pump();
  // Cancel goes in as true, the opposite of the false used in the test above, so a value reset to
  // false on the way would not pass unnoticed.
  PageAction({{QStringLiteral("action"), QStringLiteral("event")},
              {QStringLiteral("dispId"), webbrowser::DISPID_BEFORENAVIGATE2},
              {QStringLiteral("arguments"), QJsonArray{QStringLiteral("control"), "u", "f", "t", "p", "h", true}}});
  const QList<QJsonObject> events = Calls(QStringLiteral("Page"), QStringLiteral("Event"));
  // Stops the test here if the count is wrong, since the next line reads the first entry.
  ASSERT_EQ(events.size(), 1);
  EXPECT_EQ(events[0].value(QLatin1String("var")).toArray(), QJsonArray{true});
}

}  // namespace tridenttest
