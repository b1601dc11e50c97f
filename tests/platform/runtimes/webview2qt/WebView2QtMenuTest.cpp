// A real page's context menu and its print to PDF: the runtime's entries for the place
// clicked reach the owner, which appends its own; the menu shows both, and the entry
// chosen is the owner's (its handler hears) or the runtime's (run on the page).
#include "WebView2QtFixture.h"

#include "platform/runtimes/webview2/WebView2TestObjects.h"
#include "platform/runtimes/qtwebengine/uQtContextMenu.h"
#include "support/EngineTestPages.h"
#include "support/ShownTopLevel.h"
#include "support/TimeBudget.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>

namespace webview2qt {
namespace {

using webview2test::TTestHandler;
using webview2test::TViewEventHandler;
using webview2test::Wide;

// The runtime's menu shown now, or null.
QMenu* ShownMenu() { return ShownTopLevel<QMenu>(qtengine::CContextMenuName); }

QStringList LabelsOf(const QMenu& aMenu) {
  QStringList labels;
  for (const QAction* action : aMenu.actions())
    if (!action->isSeparator()) labels.append(action->text());
  return labels;
}

QAction* ActionOf(const QMenu& aMenu, const QString& aLabel) {
  for (QAction* action : aMenu.actions())
    if (action->text() == aLabel) return action;
  return nullptr;
}

struct TMenuAsked {
  COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND kind = COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_VIDEO;  // none asked yet
  QString selection;
  int customChosen = 0;
};

// The owner's handler: notes what was clicked and appends its own entry.
void AppendOwnEntry(const TQtBrowser& aBrowser, ICoreWebView2Environment* aEnvironment,
                    const std::shared_ptr<TMenuAsked>& aAsked) {
  const auto eleventh = aBrowser.webView.As<ICoreWebView2_11>();
  const auto ninth = com::TComPtr<ICoreWebView2Environment>::Retain(aEnvironment).As<ICoreWebView2Environment9>();
  ASSERT_TRUE(eleventh && ninth);
  using TSelected = TTestHandler<ICoreWebView2CustomItemSelectedEventHandler, ICoreWebView2ContextMenuItem*, IUnknown*>;
  auto selected = com::MakeComObject<TSelected>([aAsked](ICoreWebView2ContextMenuItem*, IUnknown*) {
    ++aAsked->customChosen;
    return com::S_OK;
  });
  using THandler =
      TViewEventHandler<ICoreWebView2ContextMenuRequestedEventHandler, ICoreWebView2ContextMenuRequestedEventArgs>;
  auto handler = com::MakeComObject<THandler>([aAsked, ninth, selected](ICoreWebView2*,
                                                                        ICoreWebView2ContextMenuRequestedEventArgs* aArgs) {
    com::TComPtr<ICoreWebView2ContextMenuTarget> target;
    EXPECT_EQ(aArgs->get_ContextMenuTarget(target.Put()), com::S_OK);
    (void)target->get_Kind(&aAsked->kind);
    LPWSTR selection = nullptr;
    (void)target->get_SelectionText(&selection);
    aAsked->selection = selection ? QString::fromUtf16(reinterpret_cast<const char16_t*>(selection)) : QString();
    com::CoTaskMemFree(selection);
    com::TComPtr<ICoreWebView2ContextMenuItemCollection> items;
    EXPECT_EQ(aArgs->get_MenuItems(items.Put()), com::S_OK);
    com::TComPtr<ICoreWebView2ContextMenuItem> item;
    EXPECT_EQ(ninth->CreateContextMenuItem(Wide("Owner's entry"), nullptr, COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND,
                                           item.Put()),
              com::S_OK);
    EventRegistrationToken token{};
    EXPECT_EQ(item->add_CustomItemSelected(selected.Get(), &token), com::S_OK);
    std::uint32_t count = 0;
    EXPECT_EQ(items->get_Count(&count), com::S_OK);
    EXPECT_EQ(items->InsertValueAtIndex(count, item.Get()), com::S_OK);
    return com::S_OK;
  });
  EventRegistrationToken token{};
  ASSERT_EQ(eleventh->add_ContextMenuRequested(handler.Get(), &token), com::S_OK);
}

TEST_F(WebView2QtTest, TheContextMenuShowsTheRuntimesAndTheOwnersEntriesAndRunsTheOneChosen) {
  ASSERT_TRUE(WriteEngineTestFile(fServer->DocumentRoot() + "/menu.html",
                                  "<!DOCTYPE html><title>Menu</title><body style=margin:0>"
                                  "<p id=mail style=\"font-size:40px;margin:0\">mail@example.org</p>"
                                  "<div style=\"height:400px\"></div></body>"));
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  // The engine takes clicks only once it has laid the page out under the pointer,
  // which a loaded page does not prove: a right click is given again until a menu shows.
  const auto menuAfterRightClick = [this](int aX, int aY) {
    for (int round = 0; round < 20 && ShownMenu() == nullptr; ++round) {
      Click(aX, aY, Qt::RightButton);
      (void)Until([] { return ShownMenu() != nullptr; }, 500);
    }
    return ShownMenu() != nullptr;
  };
  const auto asked = std::make_shared<TMenuAsked>();
  AppendOwnEntry(browser, fEnvironment.Get(), asked);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/menu.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));

  // Over the selected address: the runtime's Copy and the owner's entry, which its
  // handler hears of when chosen.
  EXPECT_EQ(Script(browser, "window.getSelection().selectAllChildren(document.getElementById('mail')); 1"), "1");
  ASSERT_TRUE(menuAfterRightClick(40, 20));
  EXPECT_EQ(asked->kind, COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_SELECTED_TEXT);
  EXPECT_EQ(asked->selection, "mail@example.org");
  EXPECT_EQ(LabelsOf(*ShownMenu()), QStringList({"Copy", "Owner's entry"}));
  ActionOf(*ShownMenu(), "Owner's entry")->trigger();
  ASSERT_TRUE(Until([&] { return asked->customChosen == 1; }));
  EXPECT_EQ(ShownMenu(), nullptr);

  // Over the page: its own entries; the runtime's Reload runs on the page, and the
  // owner's entry hears nothing.
  EXPECT_EQ(Script(browser, "window.getSelection().removeAllRanges(); 1"), "1");
  ASSERT_TRUE(menuAfterRightClick(40, 300));
  EXPECT_EQ(asked->kind, COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_PAGE);
  EXPECT_EQ(LabelsOf(*ShownMenu()), QStringList({"Back", "Forward", "Reload", "View source", "Owner's entry"}));
  ActionOf(*ShownMenu(), "Reload")->trigger();
  ASSERT_TRUE(AwaitCompleted(browser, 2));
  EXPECT_EQ(browser.Source(), Url("/menu.html"));
  EXPECT_EQ(asked->customChosen, 1);
}

// An owner that shows its own menu says what was chosen: its entry hears of it and
// the runtime shows nothing. With the default menus off nobody is asked at all.
TEST_F(WebView2QtTest, AnOwnersOwnMenuChoiceRunsWithoutTheRuntimesMenu) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  const auto ninth = fEnvironment.As<ICoreWebView2Environment9>();
  const auto eleventh = browser.webView.As<ICoreWebView2_11>();
  ASSERT_TRUE(ninth && eleventh);
  int asked = 0, chosen = 0;
  using TSelected = TTestHandler<ICoreWebView2CustomItemSelectedEventHandler, ICoreWebView2ContextMenuItem*, IUnknown*>;
  auto selected = com::MakeComObject<TSelected>([&](ICoreWebView2ContextMenuItem*, IUnknown*) {
    ++chosen;
    return com::S_OK;
  });
  using THandler =
      TViewEventHandler<ICoreWebView2ContextMenuRequestedEventHandler, ICoreWebView2ContextMenuRequestedEventArgs>;
  auto handler = com::MakeComObject<THandler>([&](ICoreWebView2*, ICoreWebView2ContextMenuRequestedEventArgs* aArgs) {
    ++asked;
    com::TComPtr<ICoreWebView2ContextMenuItem> item;
    EXPECT_EQ(ninth->CreateContextMenuItem(Wide("Own"), nullptr, COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, item.Put()),
              com::S_OK);
    EventRegistrationToken token{};
    EXPECT_EQ(item->add_CustomItemSelected(selected.Get(), &token), com::S_OK);
    com::TComPtr<ICoreWebView2ContextMenuItemCollection> items;
    EXPECT_EQ(aArgs->get_MenuItems(items.Put()), com::S_OK);
    EXPECT_EQ(items->InsertValueAtIndex(0, item.Get()), com::S_OK);
    std::int32_t id = 0;
    EXPECT_EQ(item->get_CommandId(&id), com::S_OK);
    EXPECT_EQ(aArgs->put_Handled(1), com::S_OK);
    EXPECT_EQ(aArgs->put_SelectedCommandId(id), com::S_OK);
    return com::S_OK;
  });
  EventRegistrationToken token{};
  ASSERT_EQ(eleventh->add_ContextMenuRequested(handler.Get(), &token), com::S_OK);
  // The page counts the right clicks it saw in its title.
  ASSERT_TRUE(WriteEngineTestFile(fServer->DocumentRoot() + "/counted.html",
                                  "<!DOCTYPE html><title>menus 0</title><body style=\"margin:0;height:500px\">"
                                  "<script>var n = 0; document.oncontextmenu = function () {"
                                  " document.title = 'menus ' + (++n); };</script></body>"));
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/counted.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  const auto chooseByRightClick = [&](int aChosen) {
    for (int round = 0; round < 20 && chosen < aChosen; ++round) {
      Click(40, 300, Qt::RightButton);
      // Clicked again only once the last click had its time to land (a second one
      // would choose twice).
      (void)Until([&] { return chosen >= aChosen; }, 500 * kSanitizerTimeFactor);
    }
    return chosen == aChosen;
  };
  ASSERT_TRUE(chooseByRightClick(1));
  EXPECT_EQ(asked, 1);
  // Off, a right click asks nobody; its request comes before the next one's.
  com::TComPtr<ICoreWebView2Settings> settings;
  ASSERT_EQ(browser.webView->get_Settings(settings.Put()), com::S_OK);
  ASSERT_EQ(settings->put_AreDefaultContextMenusEnabled(0), com::S_OK);
  const QString seen = QStringLiteral("menus %1").arg(Script(browser, "n").toInt() + 1);
  Click(40, 300, Qt::RightButton);
  ASSERT_TRUE(Until([&] { return browser.Title() == seen; })) << browser.Title().toStdString();
  // The page asks for its menu after its own handler ran: a round trip to it later,
  // that request has come.
  EXPECT_EQ(Script(browser, "1"), "1");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(chosen, 1);
  ASSERT_EQ(settings->put_AreDefaultContextMenusEnabled(1), com::S_OK);
  ASSERT_TRUE(chooseByRightClick(2));
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(ShownMenu(), nullptr);
}

// The page set-up the owner gives decides the PDF's page: US letter across.
TEST_F(WebView2QtTest, PrintToPdfWritesThePageWithTheOwnersLayout) {
  const TQtBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  ASSERT_EQ(browser.webView->Navigate(Wide(Url("/one.html"))), com::S_OK);
  ASSERT_TRUE(AwaitCompleted(browser, 1));
  const auto sixth = fEnvironment.As<ICoreWebView2Environment6>();
  ASSERT_TRUE(sixth);
  com::TComPtr<ICoreWebView2PrintSettings> settings;
  ASSERT_EQ(sixth->CreatePrintSettings(settings.Put()), com::S_OK);
  ASSERT_EQ(settings->put_Orientation(1), com::S_OK);  // landscape
  const QString path = fFolder->filePath("page.pdf");
  bool done = false;
  BOOL written = 0;
  using TPrinted = TTestHandler<ICoreWebView2PrintToPdfCompletedHandler, HRESULT, BOOL>;
  auto handler = com::MakeComObject<TPrinted>([&](HRESULT aResult, BOOL aWritten) {
    EXPECT_EQ(aResult, com::S_OK);
    written = aWritten;
    done = true;
    return com::S_OK;
  });
  const auto seventh = browser.webView.As<ICoreWebView2_7>();
  ASSERT_TRUE(seventh);
  ASSERT_EQ(seventh->PrintToPdf(Wide(path), settings.Get(), handler.Get()), com::S_OK);
  ASSERT_TRUE(Until([&] { return done; }));
  EXPECT_TRUE(written);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  // 11 by 8.5 inches in points.
  const QRegularExpressionMatch box =
      QRegularExpression(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])").match(QString::fromLatin1(pdf));
  ASSERT_TRUE(box.hasMatch());
  EXPECT_NEAR(box.captured(1).toDouble(), 792, 1);
  EXPECT_NEAR(box.captured(2).toDouble(), 612, 1);
}

}  // namespace
}  // namespace webview2qt
