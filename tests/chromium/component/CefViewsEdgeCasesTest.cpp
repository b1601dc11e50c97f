// The view wrappers' edges: nothing is built over a null structure, an object of
// another kind answers null, creation without a delegate asks nothing of the runtime,
// and the two look-ups that build the caller's own class do so.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <atomic>
#include <functional>

#include "chromium/component/CefViewsTestSupport.h"
#include "chromium/component/uCEFBrowserView.h"
#include "chromium/component/uCEFButton.h"
#include "chromium/component/uCEFLabelButton.h"
#include "chromium/component/uCEFMenuButton.h"
#include "chromium/component/uCEFPanel.h"
#include "chromium/component/uCEFScrollView.h"
#include "chromium/component/uCEFTextfield.h"
#include "chromium/component/uCEFView.h"
#include "chromium/component/uCEFWindow.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFClient.h"

namespace {

// Checks what the view wrappers do at the borders of their contract: null structures, missing
// delegates, failed casts and the class given to a looked-up view. Objects are created and used in
// OnUi tasks with silent delegates, and the results are read either from the wrappers or from the
// calls that the scripted copy recorded. A test that examines those calls forgets the earlier ones
// first where they could mix with its own. TMuteView replaces the scripted copy where a view is
// needed that gives no strings and whose references can be counted exactly.
class CefViewsEdges : public TCefViewsFixture {};

// The export calls the scripted copy recorded.
QJsonArray ExportCalls() {
  // Only calls to the runtime's global functions carry "export" as their object; calls on a view's
  // own functions are left out.
  QJsonArray made;
  for (const QJsonValue& call : ViewsCalls())
    if (call["object"] == QLatin1String("export")) made.append(call);
  return made;
}

QJsonObject LastCallOf(const QString& aMember) {
  // Walks the whole list and keeps overwriting, so the latest match wins. Without a match the
  // object stays empty, and reading a field from it gives an undefined value.
  QJsonObject found;
  for (const QJsonValue& call : ViewsCalls())
    if (call["member"] == aMember) found = call.toObject();
  return found;
}

TEST_F(CefViewsEdges, NothingIsBuiltOverANullStructure) {
  // UnWrap answers a null pointer here and not a wrapper around nothing, so callers can test the
  // result before using it.
  EXPECT_FALSE(TCefViewRef::UnWrap(nullptr));
  EXPECT_FALSE(TCefBrowserViewRef::UnWrap(nullptr));
  EXPECT_FALSE(TCefButtonRef::UnWrap(nullptr));
  EXPECT_FALSE(TCefLabelButtonRef::UnWrap(nullptr));
  EXPECT_FALSE(TCefMenuButtonRef::UnWrap(nullptr));
  EXPECT_FALSE(TCefPanelRef::UnWrap(nullptr));
  EXPECT_FALSE(TCefWindowRef::UnWrap(nullptr));
  EXPECT_FALSE(TCefScrollViewRef::UnWrap(nullptr));
  EXPECT_FALSE(TCefTextfieldRef::UnWrap(nullptr));
}

TEST_F(CefViewsEdges, WithoutADelegateNothingIsCreatedAndTheRuntimeIsNotAsked) {
  // The client and the delegate are real objects, so each refusal below is caused by the one
  // argument that is null.
  const auto client = MakeCounted<TCefClientOwn>();
  const auto browserDelegate = MakeCounted<TSilentBrowserViewDelegate>();
  ForgetScriptedRecordedCalls();
  OnUi([&] {
    EXPECT_FALSE(TCefPanelRef::CreatePanel(nullptr));
    EXPECT_FALSE(TCefWindowRef::CreateTopLevel(nullptr));
    EXPECT_FALSE(TCefScrollViewRef::CreateScrollView(nullptr));
    EXPECT_FALSE(TCefTextfieldRef::CreateTextField(nullptr));
    EXPECT_FALSE(TCefLabelButtonRef::CreateLabelButton(nullptr, QStringLiteral("OK")));
    EXPECT_FALSE(TCefMenuButtonRef::CreateMenuButton(nullptr, QStringLiteral("Menu")));
    const TCefBrowserSettings settings{};
    // Null client with a valid delegate; the next call turns this round, so both conditions are
    // tested separately.
    EXPECT_FALSE(TCefBrowserViewRef::CreateBrowserView(nullptr, QStringLiteral("https://views.test/"), settings,
                                                       nullptr, nullptr, browserDelegate));
    EXPECT_FALSE(TCefBrowserViewRef::CreateBrowserView(client, QStringLiteral("https://views.test/"), settings,
                                                       nullptr, nullptr, nullptr));
    EXPECT_FALSE(TCefBrowserViewRef::GetForBrowser(nullptr));
  });
  EXPECT_TRUE(ExportCalls().isEmpty());
  // The test's own reference is the only one left, so the refused calls neither kept nor lost one.
  EXPECT_TRUE(browserDelegate->HasOneRef()) << "no reference went to the runtime";
  EXPECT_TRUE(client->HasOneRef());
}

TEST_F(CefViewsEdges, ABrowserViewPassesANullExtraInformationAndRequestContextAsNull) {
  const auto client = MakeCounted<TCefClientOwn>();
  const auto browserDelegate = MakeCounted<TSilentBrowserViewDelegate>();
  TRefPtr<ICefBrowserView> view;
  OnUi([&] {
    TCefBrowserSettings settings{};
    settings.size = sizeof settings;
    view = TCefBrowserViewRef::CreateBrowserView(client, QStringLiteral("https://views.test/"), settings, nullptr,
                                                 nullptr, browserDelegate);
  });
  ASSERT_TRUE(view);
  // Compares the complete argument list. Places 3 and 4, the extra information and the request
  // context, have to be real nulls, while the client and the delegate arrive as counted
  // structures.
  EXPECT_EQ(LastCallOf("cef_browser_view_create")["arguments"].toArray(),
            QJsonArray({"counted", "https://views.test/", "settings", QJsonValue(), QJsonValue(), "counted"}));
  TRefPtr<ICefBrowser> browser;
  // The browser is attached some time after the view was made, so the view is asked again, each
  // time on the UI thread, until it has one.
  ASSERT_TRUE(PumpUntil([&] {
    (void)RunOnCefUi([&] { browser = view->GetBrowser(); });
    return browser != nullptr;
  }));
  OnUi([&] {
    const TRefPtr<ICefBrowserView> found = TCefBrowserViewRef::GetForBrowser(browser);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->IsSame(view));
    EXPECT_EQ(found->GetTypeString(), "BrowserView");
    // Lets the view go inside the UI task; the browser reference alone is enough to close the
    // browser afterwards.
    view = nullptr;
  });
  ASSERT_TRUE(CloseScriptedBrowser(browser));
}

TEST_F(CefViewsEdges, AnObjectOfAnotherKindAnswersNull) {
  const auto panelDelegate = MakeCounted<TSilentPanelDelegate>();
  const auto windowDelegate = MakeCounted<TSilentWindowDelegate>();
  OnUi([&] {
    const TRefPtr<ICefPanel> panel = TCefPanelRef::CreatePanel(panelDelegate);
    const TRefPtr<ICefWindow> window = TCefWindowRef::CreateTopLevel(windowDelegate);
    ASSERT_TRUE(panel && window);
    EXPECT_FALSE(panel->AsButton());
    EXPECT_FALSE(panel->AsWindow()) << "a panel that is not a top-level window";
    EXPECT_FALSE(panel->AsTextfield());
    // A window is a panel as well, so this cast works, while the opposite one above answers null
    // for a plain panel.
    EXPECT_TRUE(window->AsPanel());
    const TRefPtr<ICefWindow> again = window->AsWindow();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->SameAs(window.get())) << "the same structure under two wrappers";
    EXPECT_FALSE(window->GetParentView()) << "a top-level window has no parent";
  });
}

TEST_F(CefViewsEdges, IsSameWithANullViewPassesNullAndAnswersWhatTheRuntimeSays) {
  const auto panelDelegate = MakeCounted<TSilentPanelDelegate>();
  OnUi([&] {
    const TRefPtr<ICefPanel> panel = TCefPanelRef::CreatePanel(panelDelegate);
    ASSERT_TRUE(panel);
    // Placed after the creation, so only the two is_same calls below can be in the list.
    ForgetScriptedRecordedCalls();
    EXPECT_FALSE(panel->IsSame(nullptr));
    EXPECT_TRUE(panel->IsSame(panel));
  });
  QJsonArray asked;
  for (const QJsonValue& call : ViewsCalls())
    if (call["member"] == QLatin1String("is_same")) asked.append(call["arguments"].toArray().at(0));
  // Two questions were asked, so the null one was forwarded too and not answered by the wrapper on
  // its own.
  ASSERT_EQ(asked.size(), 2);
  EXPECT_TRUE(asked.at(0).isNull());
  // A view is recorded as an object that names it, a missing view as null.
  EXPECT_TRUE(asked.at(1).isObject());
}

// A view structure of the test's own whose runtime gives no type string.
struct TMuteView {
  // Has to stay the first member: Of turns the address of the counted base back into the whole
  // TMuteView, which works only while both start at the same place.
  cef_view_t View{};
  // Starts at 1, the reference that UnWrap takes over from the creator.
  std::atomic<int> Refs{1};

  TMuteView() {
    View.base.size = sizeof View;
    View.base.add_ref = [](cef_base_ref_counted_t* aSelf) { Of(aSelf)->Refs.fetch_add(1); };
    // fetch_sub gives the count before the subtraction, so an old value of 1 means the last
    // reference went and the answer is 1. Nothing is freed, because the object lives on the test's
    // stack.
    View.base.release = [](cef_base_ref_counted_t* aSelf) { return Of(aSelf)->Refs.fetch_sub(1) == 1 ? 1 : 0; };
    View.base.has_one_ref = [](cef_base_ref_counted_t* aSelf) { return Of(aSelf)->Refs.load() == 1 ? 1 : 0; };
    View.base.has_at_least_one_ref = [](cef_base_ref_counted_t* aSelf) { return Of(aSelf)->Refs.load() >= 1 ? 1 : 0; };
    // Of the view's own functions only the two string ones are filled in; the others stay null, so
    // a test must not call any other operation on this view.
    View.get_type_string = [](cef_view_t*) -> cef_string_userfree_t { return nullptr; };
    View.to_string = [](cef_view_t*, int) -> cef_string_userfree_t { return nullptr; };
  }
  static TMuteView* Of(cef_base_ref_counted_t* aSelf) { return reinterpret_cast<TMuteView*>(aSelf); }
};

TEST_F(CefViewsEdges, AViewWithoutATypeStringReadsEmpty) {
  TMuteView mute;
  {
    const TRefPtr<ICefView> view = TCefViewRef::UnWrap(&mute.View);  // takes over the first reference
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->GetTypeString().isEmpty());
    EXPECT_TRUE(view->ToStringEx(false).isEmpty());
    // The count is unchanged after both reads, so neither kept a reference.
    EXPECT_EQ(mute.Refs.load(), 1);
  }
  EXPECT_EQ(mute.Refs.load(), 0) << "the wrapper gave its reference back";
}

TEST_F(CefViewsEdges, TheViewsFoundFromAViewAreBuiltAsTheCallersClass) {
  const auto windowDelegate = MakeCounted<TSilentWindowDelegate>();
  const auto panelDelegate = MakeCounted<TSilentPanelDelegate>();
  const auto buttonDelegate = MakeCounted<TSilentButtonDelegate>();
  OnUi([&] {
    const TRefPtr<ICefWindow> window = TCefWindowRef::CreateTopLevel(windowDelegate);
    const TRefPtr<ICefPanel> panel = TCefPanelRef::CreatePanel(panelDelegate);
    const TRefPtr<ICefLabelButton> label = TCefLabelButtonRef::CreateLabelButton(buttonDelegate, "OK");
    ASSERT_TRUE(window && panel && label);
    // Builds a chain of window, panel and label button, so the window has to find the label two
    // levels down.
    window->AddChildView(panel);
    panel->AddChildView(label);
    label->SetID(7);

    const TRefPtr<ICefView> fromWindow = window->GetViewForID(7);
    ASSERT_TRUE(fromWindow);
    // The class of the wrapper follows the object that was asked, not the view that was found: the
    // label comes back as a window wrapper here and as a panel wrapper below.
    EXPECT_NE(dynamic_cast<TCefWindowRef*>(fromWindow.get()), nullptr);
    EXPECT_TRUE(fromWindow->IsSame(label));
    EXPECT_EQ(fromWindow->GetTypeString(), "LabelButton") << "the runtime's view all the same";
    const TRefPtr<ICefView> fromPanel = panel->GetViewForID(7);
    ASSERT_TRUE(fromPanel);
    EXPECT_NE(dynamic_cast<TCefPanelRef*>(fromPanel.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TCefWindowRef*>(fromPanel.get()), nullptr);
    EXPECT_FALSE(panel->GetViewForID(8)) << "no view of that id";

    const TRefPtr<ICefView> parent = label->GetParentView();
    ASSERT_TRUE(parent);
    // The parent is really the panel, as the next line shows, but it is wrapped in the label
    // button's class because the label was asked.
    EXPECT_NE(dynamic_cast<TCefLabelButtonRef*>(parent.get()), nullptr);
    EXPECT_TRUE(parent->IsSame(panel));
    // Any other view result is a plain view.
    const TRefPtr<ICefView> child = panel->GetChildViewAt(0);
    ASSERT_TRUE(child);
    EXPECT_EQ(dynamic_cast<TCefLabelButtonRef*>(child.get()), nullptr);
    EXPECT_TRUE(child->AsButton());
    // Takes the chain apart while the wrappers still exist and the UI thread is current.
    window->RemoveAllChildViews();
    panel->RemoveAllChildViews();
  });
}

}  // namespace
