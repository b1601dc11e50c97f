// The feed tab's item view is the own engine's document panel: an item whose
// description holds a link, a table and a picture from the feed's own server
// (nginx on loopback) is laid out with all three, and clearing the view drops
// the page.
#include "news/ui/uFeedItemDocView.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <algorithm>
#include <QImage>

#include "ElementSearch.h"
#include "FeedPanelTestSupport.h"
#include "html/css/uStyleResourceElement.h"
#include "html/document/uDocument.h"
#include "html/document/uImageResourceElement.h"
#include "html/panel/uHTMLDocPanel.h"
#include "mail/ui/uMessageEnumerator.h"
#include "news/ui/uFeedPanel.h"
#include "news/ui/uFeedSelectorTree.h"

namespace {

constexpr int kPatienceMs = 20000;

QByteArray RedPng() {
  QImage Picture(16, 16, QImage::Format_RGB32);
  Picture.fill(Qt::red);
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  EXPECT_TRUE(Buffer.open(QIODevice::WriteOnly) && Picture.save(&Buffer, "PNG"));
  return Bytes;
}

int RedPixels(const QImage& aImage) {
  int Count = 0;
  for (int Y = 0; Y < aImage.height(); ++Y)
    for (int X = 0; X < aImage.width(); ++X) Count += (aImage.pixel(X, Y) & 0xFFFFFF) == 0xFF0000u ? 1 : 0;
  return Count;
}

class FeedItemDocView : public FeedPanelTest {
 protected:
  void SetUp() override {
    FeedPanelTest::SetUp();
    FHarness.Fixture().SetStyleResourceFactory(CreateStyleResourceElement);
    FHarness.Fixture().SetImageResourceFactory([](quint32 aID, bool aUseGDIPlus) -> std::unique_ptr<TResourceElement> {
      return std::make_unique<TImageResourceElement>(aID, aUseGDIPlus);
    });
  }
  QByteArray Feed() const {
    const QString Description = QStringLiteral(
        "<p><a href=\"%1\">Read the whole story</a></p>"
        "<table border=\"1\"><tr><td>Left cell</td><td>Right cell</td></tr></table>"
        "<p><img src=\"%2\" width=\"64\" height=\"64\"></p>")
        .arg(Address(QStringLiteral("story.html")), Address(QStringLiteral("red.png")));
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rss version=\"2.0\"><channel><title>Pictures</title>"
           "<link>http://127.0.0.1/</link><item><title>With a picture</title><description><![CDATA[" +
           Description.toUtf8() +
           "]]></description><link>http://127.0.0.1/p</link><pubDate>Mon, 02 Jun 2003 10:00:00 GMT</pubDate>"
           "</item></channel></rss>\n";
  }
};

TEST_F(FeedItemDocView, AnItemsLinkTableAndPictureAreLaidOutAndClearingDropsThePage) {
  WriteFeed(QStringLiteral("red.png"), RedPng());
  WriteFeed(QStringLiteral("pictures.xml"), Feed());
  const int ID = Subscribe(QStringLiteral("pictures.xml"), -1, QStringLiteral("Pictures"));
  ASSERT_EQ(RunFeed(ID, QStringLiteral("pictures.xml")), 1);
  Panel = MakePanel();
  auto* View = dynamic_cast<TFeedItemDocView*>(Panel->ItemView());
  ASSERT_NE(View, nullptr) << "the program's item view is the document panel's";
  THTMLDocPanel* Doc = View->DocPanel();
  ASSERT_NE(Doc, nullptr);
  EXPECT_TRUE(Doc->InsideFeedTab());
  EXPECT_FALSE(Doc->InsideMsgViewerTab());
  int Processed = 0;
  Doc->OnDocProcessed = [&](TObject*) { ++Processed; };

  Panel->SelectorTree()->SetSelected(FindNode(Panel, QStringLiteral("Pictures")));
  Panel->SelectorTVClick();
  ASSERT_TRUE(Idle(Panel));
  ASSERT_EQ(Panel->ShownItemCount(), 1);
  TMessageEnumerator* List = Panel->ItemList();
  List->SetListItemIndex(0);
  List->SetListSelItem(0, true);
  Panel->SelectItem();
  ASSERT_TRUE(Idle(Panel));
  ASSERT_TRUE(RunQtUntil(
      [&] { return Processed > 0 && Doc->Document() != nullptr && Doc->Document()->DocStatus() == 0; }, kPatienceMs));
  TDocument* Page = Doc->Document();

  // The description's link, beside the page's own link to the item.
  const std::vector<TElement*> Links = ElementsByTag(*Page, QStringLiteral("a"));
  EXPECT_EQ(std::count_if(Links.begin(), Links.end(),
                          [&](TElement* aLink) {
                            return aLink->getAttribute(u"href") == Address(QStringLiteral("story.html"));
                          }),
            1);
  // The table's two cells side by side on one row.
  const std::vector<TElement*> Cells = ElementsByTag(*Page, QStringLiteral("td"));
  ASSERT_EQ(Cells.size(), 2u);
  const TRect LeftCell = Cells[0]->GetFinalInnerRect();
  const TRect RightCell = Cells[1]->GetFinalInnerRect();
  EXPECT_GT(LeftCell.Right, LeftCell.Left);
  EXPECT_GE(RightCell.Left, LeftCell.Right);
  EXPECT_EQ(RightCell.Top, LeftCell.Top);
  // The picture came from the server and was painted at its box's size.
  const QImage& Buffer = Doc->BkgBitmap()->Image();
  EXPECT_TRUE(RunQtUntil([&] { return RedPixels(Buffer) >= 64 * 64; }, kPatienceMs)) << RedPixels(Buffer);
  EXPECT_TRUE(Panel->ItemView()->ShownText().contains(QStringLiteral("Right cell")));

  // A newer folder load clears the view: the page and its documents go.
  Panel->UpdateFolders();
  ASSERT_TRUE(Idle(Panel));
  EXPECT_EQ(Doc->Document(), nullptr);
  EXPECT_TRUE(Panel->ItemView()->ShownText().isEmpty());
  EXPECT_TRUE(RunQtUntil([&] { return RedPixels(Buffer) == 0; }, kPatienceMs));
}

}  // namespace
