// The IMG element: its box from the picture, its attributes or its alternative
// text; its rules; what it paints; what an arrival asks for; its anchor and its
// saving. Pictures come from a double of the central service's requests.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "ImageRequests.h"
#include "RenderedPage.h"
#include "foundation/TestDialogService.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uImageResourceElement.h"
#include "html/elements/uIMG_Element.h"
#include "html/layout/uFinalRects.h"

namespace {
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kBlack = 0x000000;
// The pattern pictures' ground.
constexpr quint32 kPictureBlue = 0x3A6EA5;

// The options keep a pointer to the caller's double, so it has to live as long as the page. The
// tests declare it before the page for that reason.
TRenderOptions WithImages(TImageRequests& aRequests, float aWidth = 400.0f) {
  TRenderOptions options = RenderOptions(aWidth);
  options.Layout.Resources = &aRequests;
  return options;
}

// Looks the element up by its id. The cast gives null both for an id that is absent and for an
// element of another kind, and the expectation then names the id.
TIMG_Element& Image(const TRenderedPage& aPage, const char* aId) {
  auto* const image = dynamic_cast<TIMG_Element*>(aPage.ById(QString::fromLatin1(aId)));
  EXPECT_NE(image, nullptr) << aId;
  return *image;
}

// The right and bottom edges belong to the rectangle, hence the 1: from 0 to 199 is 200 wide, and
// an empty rectangle with Right one less than Left is 0 wide.
int Width(const TRect& aRect) { return aRect.Right - aRect.Left + 1; }
int Height(const TRect& aRect) { return aRect.Bottom - aRect.Top + 1; }

struct TSizeCase {
  const char* Attributes;
  int Width;
  int Height;
};

TEST(ImgElement, BoxSizeFromPictureAttributesOrText) {
  // In this table the name gives the picture's size, and late/ means that it has not come yet. One
  // given side yields the other by the ratio 200:50, so a width of 100 gives a height of 25. With
  // max-height the 50 wide box would be 12.5 high; capped at 10, its width follows as 40.
  const TSizeCase cases[] = {
      {"src=200x50.png", 200, 50},
      {"src=200x50.png width=100", 100, 25},
      {"src=200x50.png height=40", 160, 40},
      {"src=200x50.png width=30 height=30", 30, 30},
      {"src=200x50.png style='width:50px; max-height:10px'", 40, 10},
      // A picture 0 pixels high: the ratio is 0 and the height stays.
      {"src=blank width=100 style='height:7px'", 100, 7},
      // Never arrives: the text (7 glyphs of 16) plus 2 by the line plus 2.
      {"src=late/200x50.png alt=Picture", 7 * 16 + 2, 16 + 2},
      {"src=late/200x50.png alt=Picture width=60", 60, 18},
      {"src=late/200x50.png alt='' style='width:30px; height:20px'", 30, 20},
      {"src=late/200x50.png", 0, 0},
      {"src=missing.png alt=x", 16 + 2, 18},
      {"style='width:30px; height:20px'", 30, 20},
  };
  for (const TSizeCase& c : cases) {
    SCOPED_TRACE(c.Attributes);
    TImageRequests requests;
    const TRenderedPage page(QStringLiteral("<img id=i %1>").arg(QLatin1String(c.Attributes)), WithImages(requests));
    // The inner rectangle is the content box, so the expected sizes leave out borders and padding.
    const TRect content = Image(page, "i").GetFinalInnerRect();
    EXPECT_EQ(Width(content), c.Width);
    EXPECT_EQ(Height(content), c.Height);
  }
}

TEST(ImgElement, ArrivalSizesTheBoxOnTheNextLayout) {
  TImageRequests requests;
  const TRenderedPage before(QStringLiteral("<img id=i src=late/200x50.png>"), WithImages(requests));
  EXPECT_EQ(Width(Image(before, "i").GetFinalInnerRect()), 0);
  // The page laid out before keeps its empty box; only a layout made after the arrival uses the
  // size. The two equal entries in Requests show that the second page asked for itself.
  requests.Arrive();
  const TRenderedPage after(QStringLiteral("<img id=i src=late/200x50.png>"), WithImages(requests));
  EXPECT_EQ(Width(Image(after, "i").GetFinalInnerRect()), 200);
  EXPECT_EQ(requests.Requests, (QStringList{QStringLiteral("late/200x50.png"), QStringLiteral("late/200x50.png")}));
}

// Loose chooses between a whole page in loose mode and the ordinary test page, since the same
// align value gives different margins in the two.
struct TRuleCase {
  const char* Attributes;
  bool Loose;
  std::function<void(const TStyle&)> Check;
};

TEST(ImgElement, AttributesBecomeRules) {
  // Values that cannot be used leave the style as it would be without the attribute: -1 and abc
  // stay auto, and 5% makes no border. A border of 0 is still a rule, with a solid style and no
  // width.
  const TRuleCase cases[] = {
      {"width=50%", false,
       [](const TStyle& s) {
         EXPECT_EQ(s.Computed.width.ValueType, kValueTypePercent);
         EXPECT_EQ(s.Computed.width.Value, 50.0f);
       }},
      {"width=-1 height=abc", false,
       [](const TStyle& s) {
         EXPECT_EQ(s.Computed.width.ValueType, kValueTypeAuto);
         EXPECT_EQ(s.Computed.height.ValueType, kValueTypeAuto);
       }},
      {"border=0", false,
       [](const TStyle& s) {
         EXPECT_EQ(s.Computed.border_style_top, kBorderStyleSolid);
         EXPECT_EQ(s.Computed.border_left_width.Value, 0.0f);
       }},
      {"border=3", false, [](const TStyle& s) { EXPECT_EQ(s.Computed.border_right_width.Value, 3.0f); }},
      {"border=5%", false, [](const TStyle& s) { EXPECT_NE(s.Computed.border_style_top, kBorderStyleSolid); }},
      {"align=left", true,
       [](const TStyle& s) {
         // In loose mode a floated picture gets 3 pixels on the side that faces the text: the
         // right for a left float, the left for a right one. The later row without loose mode has
         // the same float and no margin.
         EXPECT_EQ(s.Computed.css_float, kFloatLeft);
         EXPECT_EQ(s.Used.margin_right.Value, 3.0f);
       }},
      {"align=right", true,
       [](const TStyle& s) {
         EXPECT_EQ(s.Computed.css_float, kFloatRight);
         EXPECT_EQ(s.Used.margin_left.Value, 3.0f);
       }},
      {"align=left", false,
       [](const TStyle& s) {
         EXPECT_EQ(s.Computed.css_float, kFloatLeft);
         EXPECT_EQ(s.Used.margin_right.Value, 0.0f);
       }},
      {"align=middle", false, [](const TStyle& s) { EXPECT_EQ(s.Computed.vertical_align.ValueType, 60); }},
      {"align=absmiddle", false, [](const TStyle& s) { EXPECT_EQ(s.Computed.vertical_align.ValueType, 55); }},
      {"align=sideways", false, [](const TStyle& s) { EXPECT_EQ(s.Computed.css_float, kFloatNone); }},
      {"hspace=-1", false, [](const TStyle& s) { EXPECT_EQ(s.Used.margin_left.Value, 0.0f); }},
      {"hspace=7 vspace=2", false,
       [](const TStyle& s) {
         EXPECT_EQ(s.Used.margin_left.Value, 7.0f);
         EXPECT_EQ(s.Used.margin_right.Value, 7.0f);
         EXPECT_EQ(s.Used.margin_top.Value, 2.0f);
       }},
  };
  for (const TRuleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Attributes << (c.Loose ? " (loose)" : ""));
    const QString image = QStringLiteral("<img id=i %1>").arg(QLatin1String(c.Attributes));
    if (c.Loose) {
      // A page without a document type is laid out in loose mode. The ASSERT below makes sure of
      // it, as the margin checks would otherwise test the wrong mode.
      const auto document = RenderWholePage(
          QStringLiteral("<html><body>") + image + QStringLiteral("</body></html>"), RenderOptions());
      ASSERT_TRUE(document->IsDocModeLoose());
      // Pictures are anchors by their id: the search finds it.
      const auto* const found = dynamic_cast<const TElement*>(document->HTMLNode()->SearchAnchorNode(QStringLiteral("i")));
      ASSERT_NE(found, nullptr);
      c.Check(*found->Style);
    } else {
      const TRenderedPage page(image);
      c.Check(*Image(page, "i").Style);
    }
  }
}

TEST(ImgElement, DisplayNeverTakesATableRole) {
  const TRenderedPage page(QStringLiteral(
      "<img id=b style='display:block'><img id=c style='display:table-cell'><img id=i><img id=t style='display:table'>"));
  // The plain block is there for comparison: table and table-cell must end up with the same flags
  // as it has, since a picture has no rows or cells to lay out.
  for (const char* id : {"b", "c", "t"}) {
    const TStyle& style = *Image(page, id).Style;
    EXPECT_TRUE(style.FCo_IsBlockNode) << id;
    EXPECT_FALSE(style.FCo_IsTableCell || style.FCo_IsTable || style.Has(TStyle::IsTableElement)) << id;
  }
  // With no display given, the picture sits in the line as one unit: an inline block, and not a
  // modifier that wraps other inline content.
  const TStyle& atomic = *Image(page, "i").Style;
  EXPECT_TRUE(atomic.FCo_IsInLineBlock);
  EXPECT_TRUE(atomic.Has(TStyle::IsInlineNode));
  EXPECT_FALSE(atomic.FCo_IsInLineModifier);
}

// A hidden or fully transparent picture paints nothing; a transparent text colour
// hides the alternative text alone.
TEST(ImgElement, WhatIsPainted) {
  TImageRequests requests;
  const TRenderedPage page(
      QStringLiteral("<img id=p src=20x20.png><img id=h src=20x20.png style='visibility:hidden'>"
                     "<img id=o src=20x20.png style='opacity:0'><br>"
                     "<img id=a src=late/20x20.png alt=Alt><img id=t src=late/20x20.png alt=Alt "
                     "style='color:transparent; border:1px solid red'><img id=e src=late/20x20.png alt=''>"),
      WithImages(requests));
  // Counts the pixels of one colour inside the element's own border box, so what the neighbouring
  // pictures paint is not included.
  const auto painted = [&page](const char* aId, quint32 aColour) {
    const TRect r = Image(page, aId).GetFinalBorderRect();
    return page.Count(aColour, r.Left, r.Top, r.Right, r.Bottom);
  };
  // The picture has 400 pixels and its pattern uses more than the ground colour, so a lower bound
  // is asked for and not an exact count.
  EXPECT_GT(painted("p", kPictureBlue), 100);
  EXPECT_EQ(painted("h", kPictureBlue), 0);
  EXPECT_EQ(painted("o", kPictureBlue), 0);
  // Asks for about 100 black pixels for each of the three letters of "Alt", enough to tell the
  // text from a stray mark.
  EXPECT_GT(painted("a", kBlack), 3 * 100);
  EXPECT_EQ(painted("t", kBlack), 0);
  // The red border is still painted, which shows that the transparent colour took away the text
  // and not the whole element.
  EXPECT_GT(painted("t", 0xFF0000u), 0);
  const TRect empty = Image(page, "e").GetFinalBorderRect();
  EXPECT_EQ(Width(empty), 0);
}

TEST(ImgElement, AnchorsByIdOrNameWithTheirCase) {
  const TRenderedPage page(QStringLiteral("<p>x</p><img id=pic name=Photo><img name=other style='display:none'>"));
  TElement* const html = page.Document().HTMLNode();
  EXPECT_EQ(html->SearchAnchorNode(QStringLiteral("pic")), &Image(page, "pic"));
  EXPECT_EQ(html->SearchAnchorNode(QStringLiteral("Photo")), &Image(page, "pic"));
  // Differs from the name Photo only in the case of one letter, and finds nothing. The last search
  // finds nothing either, although the name fits, because that picture has display:none.
  EXPECT_EQ(html->SearchAnchorNode(QStringLiteral("photo")), nullptr);
  EXPECT_EQ(html->SearchAnchorNode(QStringLiteral("other")), nullptr);
}

// A picture whose box does not hang on it asks for a repaint; one with an auto side
// for a new layout from the nearest sized ancestor. Once processed, it asks no more.
TEST(ImgElement, ArrivalAsksForRepaintOrLayout) {
  TImageRequests requests;
  const TRenderedPage page(
      QStringLiteral("<div id=sized style='position:absolute; width:300px; height:200px'>"
                     "<img id=fixed src=late/40x40.png width=40 height=40></div>"
                     "<div><img id=open src=late/200x50.png width=100></div>"),
      WithImages(requests));
  TElement* const html = page.Document().HTMLNode();
  bool relayout = false;
  bool repaint = false;
  // Before anything has arrived there is nothing to ask for, so both flags stay as they were
  // passed in.
  html->SetReprocessChildren(relayout, repaint);
  EXPECT_FALSE(relayout || repaint);
  requests.Arrive();
  html->SetReprocessChildren(relayout, repaint);
  // Both are set because the two pictures arrived together: "open" has an auto height and needs a
  // layout, while "fixed" has both sides given and only needs painting.
  EXPECT_TRUE(relayout);
  EXPECT_TRUE(repaint);
  // The open picture's nearest sized ancestor is the root.
  EXPECT_TRUE(html->HasStatus(TNodeExt::REPROCESSCHILDREN));
  EXPECT_FALSE(page.ById(QStringLiteral("sized"))->HasStatus(TNodeExt::REPROCESSCHILDREN));
  // Marks the arrived pictures as dealt with and clears the marks for a new layout. Without this
  // step the next call would ask for the same work again.
  html->SetImgResourcesProcessed();
  EXPECT_TRUE(requests.Element(QStringLiteral("late/40x40.png"))->Processed);
  EXPECT_FALSE(html->HasStatus(TNodeExt::REPROCESSCHILDREN));
  // Put back by hand, so that the last check shows what this call alone asks for.
  relayout = repaint = false;
  html->SetReprocessChildren(relayout, repaint);
  EXPECT_FALSE(relayout || repaint);
}

TEST(ImgElement, ArrivalInsideASizedOriginMarksIt) {
  TImageRequests requests;
  const TRenderedPage page(QStringLiteral("<div id=sized style='position:absolute; width:300px; height:200px'>"
                                          "<img src=late/40x40.png></div>"),
                           WithImages(requests));
  requests.Arrive();
  bool relayout = false;
  bool repaint = false;
  // The picture has no given sides, so its box changes, but the absolutely positioned div has a
  // fixed size and the layout can start there. The root is not marked, and the arrival needs no
  // repaint of its own.
  page.Document().HTMLNode()->SetReprocessChildren(relayout, repaint);
  EXPECT_TRUE(relayout);
  EXPECT_FALSE(repaint);
  EXPECT_TRUE(page.ById(QStringLiteral("sized"))->HasStatus(TNodeExt::REPROCESSCHILDREN));
  EXPECT_FALSE(page.Document().HTMLNode()->HasStatus(TNodeExt::REPROCESSCHILDREN));
}

TEST(ImgElement, RequestsOnlyWithAServiceAndASource) {
  TImageRequests requests;
  const TRenderedPage page(QStringLiteral("<img id=a src=' 20x20.png '><img id=b src=''><img id=c>"),
                           WithImages(requests));
  // The spaces around the address are cut off before the request. The empty src and the missing
  // one ask for nothing, so a single entry is left.
  EXPECT_EQ(requests.Requests, QStringList{QStringLiteral("20x20.png")});
  EXPECT_TRUE(Image(page, "a").GetHasImage());
  EXPECT_EQ(Image(page, "a").GetImageWidth(), 20u);
  EXPECT_EQ(Image(page, "b").ImageElement, nullptr);
  const TRenderedPage without(QStringLiteral("<img id=a src=20x20.png alt=x>"));
  EXPECT_EQ(Image(without, "a").ImageElement, nullptr);
  QStringList names;
  QStringList values;
  Image(without, "a").GetAllPropertiesAsText(names, values);
  // The picture's own properties come last in the list, so they are checked from the end and the
  // test does not depend on how many general ones precede them. The alternative text is quoted,
  // and an absent picture gives an empty value.
  ASSERT_GE(names.size(), 2);
  EXPECT_EQ(names.mid(names.size() - 2), (QStringList{QStringLiteral("alt"), QStringLiteral("ImageElement")}));
  EXPECT_EQ(values.mid(values.size() - 2), (QStringList{QStringLiteral("'x'"), QString()}));
}

// Saving goes where downloads go, or where the user picks when the settings ask;
// a cancelled pick or a picture that has not come saves nothing.
TEST(ImgElement, SaveImageGoesWhereDownloadsGo) {
  QTemporaryDir downloads;
  QTemporaryDir picked;
  ASSERT_TRUE(downloads.isValid() && picked.isValid());
  auto dialogs = std::make_shared<TTestDialogService>();
  // The dialog service is shared by the whole program, so the one in place is kept and put back at
  // the end for the tests that follow.
  const std::shared_ptr<IDialogService> previous = DialogService();
  SetDialogService(dialogs);
  TImageRequests requests;
  requests.Folder = downloads.path();
  const TRenderedPage page(QStringLiteral("<img id=i src=20x20.png><img id=l src=late/20x20.png>"),
                           WithImages(requests));
  EXPECT_TRUE(Image(page, "i").SaveImage());
  EXPECT_EQ(QDir(downloads.path()).entryList(QDir::Files).size(), 1);
  EXPECT_FALSE(Image(page, "l").SaveImage());
  requests.Ask = true;
  // Holds a single answer. The first save uses it up, and the second finds none, which counts as a
  // cancelled pick.
  dialogs->FolderAnswers = {picked.path()};
  EXPECT_TRUE(Image(page, "i").SaveImage());
  EXPECT_EQ(QDir(picked.path()).entryList(QDir::Files).size(), 1);
  EXPECT_FALSE(Image(page, "i").SaveImage());
  // Still the one file from the first save: a cancelled pick does not fall back to the downloads
  // folder.
  EXPECT_EQ(QDir(downloads.path()).entryList(QDir::Files).size(), 1);
  SetDialogService(previous);
}

// An animated frame repaints the clipping rectangle of every element that shows
// the picture: as an image, a background or a list marker.
TEST(ImgElement, ResourceRectangleCoversEveryUser) {
  TImageRequests requests;
  const TRenderedPage page(
      QStringLiteral("<img id=i src=20x20.png><div id=d style='margin-left:100px; width:30px; height:10px'></div>"),
      WithImages(requests));
  TImageResourceElement* const picture = requests.Element(QStringLiteral("20x20.png"));
  ASSERT_NE(picture, nullptr);
  TElement* const box = page.ById(QStringLiteral("d"));
  // The background is set directly on the box, using the same picture as the image, so that one ID
  // has two users.
  box->BG_ImageElement = picture;
  // With inclusive edges this rectangle is 0 wide and 0 high, the empty start to which the users'
  // rectangles are added.
  TRect area{0, 0, -1, -1};
  page.Document().HTMLNode()->GetMaxResourceRect(picture->ID(), area);
  // Taken back as soon as the rectangle has been collected, so the box does not keep a picture it
  // never requested.
  box->BG_ImageElement = nullptr;
  const TRect image = Image(page, "i").GetClippingRect();
  const TRect background = box->GetClippingRect();
  EXPECT_EQ(area.Left, std::min(image.Left, background.Left));
  EXPECT_EQ(area.Top, image.Top);
  // The div begins 100 pixels in and is 30 wide, so it reaches further right than the 20 pixel
  // picture, and it lies below it. The right and bottom edges are therefore the background's, the
  // top the image's.
  EXPECT_EQ(area.Right, background.Right);
  EXPECT_EQ(area.Bottom, background.Bottom);
  TRect untouched{5, 5, 6, 6};
  // An ID that no element uses must leave the rectangle exactly as it was passed in, neither
  // emptied nor widened.
  page.Document().HTMLNode()->GetMaxResourceRect(picture->ID() + 1, untouched);
  EXPECT_EQ(untouched, (TRect{5, 5, 6, 6}));
}
}  // namespace
