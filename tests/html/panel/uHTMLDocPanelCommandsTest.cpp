// The context menu of a page on its own engine thread, used as a person uses it:
// the right click goes through the panel to the engine thread, the panel shows the
// menu the engine thread asked for, and the chosen item's command comes back to
// the document, whose answer reaches the clipboard, the inspector's launcher or a
// new text tab.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DocPanelTestSupport.h"
#include "DocumentFixture.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentStatus.h"
#include "html/layout/uElement.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Messages.h"
#include "support/FakeClipboard.h"

using namespace Qt::StringLiterals;

namespace {

// Loads one small page into a new panel scene for each menu item, right-clicks an element and
// waits until the item's effect shows up. The clipboard, the panel's host and the developer tools
// helper all record what they are given, so a row passes when its Done predicate finds the
// expected record. The popup tracker plays the user: it clicks the entry with the row's caption
// while messages are pumped. The link is relative, so the copied address also proves that the base
// element was applied.
const QString kPage = u"<html><head><base href=\"http://127.0.0.1/docs/\"></head><body>\n"
                      "<p><a href=\"next.html\">the next page</a></p>\n"
                      "<div>the second paragraph</div></body></html>"_s;

TEST(DocPanelCommands, MenuItemsReachTheDocumentAndItsAnswerThePanel) {
  struct Row {
    const char* Item;
    const char* PressOn;
    // Polled by RunUntil until it returns true or the time runs out, so it may only read the
    // recorders and must cope with being asked before anything has arrived.
    std::function<bool(TDocPanelScene&, const TFakeClipboard&, const TRecordingDevHelper&)> Done;
  };
  const Row rows[] = {
      {"Copy link to clipboard", "p",
       [](TDocPanelScene&, const TFakeClipboard& aClipboard, const TRecordingDevHelper&) {
         return aClipboard.Texts() == QStringList{u"http://127.0.0.1/docs/next.html"_s};
       }},
      {"View source", "div",
       [](TDocPanelScene& aScene, const TFakeClipboard&, const TRecordingDevHelper&) {
         // The size is checked first, so that index 0 is not read from an empty list. kPage holds
         // two line breaks, hence three lines in the recorded call.
         return aScene.Host->Calls().filter(u"RequestNewTab_Text"_s).size() == 1 &&
                aScene.Host->Calls().filter(u"RequestNewTab_Text"_s)[0].endsWith(u" lines 3"_s);
       }},
      {"Inspect element", "div",
       [](TDocPanelScene& aScene, const TFakeClipboard&, const TRecordingDevHelper& aHelper) {
         const TNodeExt* const node = aScene.Panel->Document()->FSelectedNode;
         return node != nullptr &&
                aHelper.Calls == QStringList{u"SetSelectedNodeData %1 %2 %3"_s.arg(node->InternalID)
                                                 .arg(node->lineID)
                                                 .arg(node->left),
                                             u"SetDocID %1"_s.arg(aScene.Panel->Document()->DocID())};
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Item);
    const TInstalledFakeClipboard clipboard;
    TDocPanelScene scene;
    auto helper = std::make_shared<TRecordingDevHelper>();
    scene.Panel->SetDevHelper(helper);
    scene.Panel->SetShowDeveloperTools(true);
    int processed = 0;
    scene.Panel->OnDocProcessed = [&processed](TObject*) { ++processed; };
    scene.Panel->LoadFromHTMLString(kPage, false, u"utf-8"_s);
    // Document() is not touched before the first OnDocProcessed, because the && stops at a zero
    // count.
    ASSERT_TRUE(win::RunUntil(
        [&] { return processed > 0 && scene.Panel->Document()->DocStatus() == DOC_STATUS_IDLE; }, 20000));

    // Only what the menu shows can be chosen.
    const QString item = QString::fromLatin1(row.Item);
    bool chosen = false;
    // The tracker holds references to item and chosen, so it has to be removed before this pass of
    // the loop ends.
    SetPopupMenuTracker([&](TMenu& aMenu, win::UINT, int, int) {
      for (int i = 0; i < aMenu.Items().Count(); ++i) {
        TMenuItem* const entry = aMenu.Items().Items(i);
        if (entry->Visible() && entry->Caption() == item) {
          chosen = true;
          entry->Click();
        }
      }
      return true;
    });
    TElement* const pressed = FindElement(*scene.Panel->Document(), QString::fromLatin1(row.PressOn));
    ASSERT_NE(pressed, nullptr);
    // Four pixels in from the left edge lands on the link's text; the middle of the wide paragraph
    // box could miss it. A box from top 10 to bottom 30 gives y = 20.
    const TRect box = pressed->GetFinalInnerRect();
    const TPoint at{box.Left + 4, (box.Top + box.Bottom) / 2};
    scene.Screen->Cursor = scene.Panel->ClientToScreen(at);
    (void)scene.Panel->Perform(win::WM_RBUTTONDOWN, win::MK_RBUTTON, PackSignedPoint(at));
    (void)scene.Panel->Perform(win::WM_RBUTTONUP, 0, PackSignedPoint(at));
    // The tracker must still be installed here, since the menu opens only when the engine thread's
    // request is pumped.
    const bool done = win::RunUntil([&] { return row.Done(scene, *clipboard, *helper); }, 10000);
    SetPopupMenuTracker(nullptr);
    EXPECT_TRUE(chosen) << "the menu showed the item";
    EXPECT_TRUE(done) << scene.Host->Calls().join(u'\n').toStdString() << "\n"
                      << helper->Calls.join(u'\n').toStdString() << "\n"
                      << clipboard->Texts().join(u'\n').toStdString();
  }
}

}  // namespace
