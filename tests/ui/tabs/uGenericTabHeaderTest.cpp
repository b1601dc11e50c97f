/*
 * Checks the plain dialog tab strip: which items it lacks, how captions and colours reach the
 * drawn picture, and which page ends up on top. Some tests use a ready strip with preset captions.
 * The others wire a header and a body by hand, linking them in both directions before the two
 * AfterCreation calls and adding pages after that. Drawing is judged by comparing two renders, so
 * no exact colour is expected.
 */
#include "ui/tabs/uGenericTabHeader.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "TabTestSupport.h"

namespace {

using TGenericStrip = tabscenes::TStrip<TGenericTabHeader>;

class GenericTabHeader : public TTabTest {};

TEST_F(GenericTabHeader, HasNoCloseAddOrMenuItem) {
  TGenericStrip Strip(tpTop, 480, 28, {QStringLiteral("General"), QStringLiteral("Privacy")});
  TGenericTabHeader& Header = *Strip.Header;
  EXPECT_FALSE(Header.AllowTabClose());
  EXPECT_FALSE(Header.AllowTabAdd());
  EXPECT_FALSE(Header.HasMenu());
  Header.SetTabWidth(116);
  // Two tabs of 116 pixels make 232. With no menu item in front, the second tab covers columns 116
  // to 231, so 230 hits it and 240 is already past the end, where an add item would otherwise
  // follow.
  EXPECT_EQ(Header.TotalVisibleTabSize(), 232);
  EXPECT_EQ(Header.HitTest(240, 10), kLocationBackground);
  EXPECT_EQ(Header.HitTest(230, 10), kLocationFirstTab + 1);
  EXPECT_FALSE(Header.OverCloseIcon());
  Strip.Select(0);
  Strip.Body->SelectNextTab();
  EXPECT_EQ(Header.LastSelectIdx(), 1);
}

TEST_F(GenericTabHeader, AChangedCaptionIsDrawnAtOnce) {
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(40, 40, 480, 200);
  auto* Header = TComponent::CreateOwned<TGenericTabHeader>(*Form);
  auto* Body = TComponent::CreateOwned<TGenericTabBody>(*Form);
  Header->SetParent(Form.get());
  Header->SetHeight(28);
  Body->SetParent(Form.get());
  Body->SetAlign(alClient);
  Header->SetTabBody(Body);
  Body->SetTabHeader(Header);
  Header->AfterCreation();
  Body->AfterCreation();
  int PageID = -1;
  int PageIndex = -1;
  ASSERT_TRUE(Header->AddPageType(0, false, PageID, PageIndex, QString(), 0, false));
  auto* Page = dynamic_cast<TGenericTabPage*>(Body->Pages(0));
  ASSERT_NE(Page, nullptr);
  EXPECT_EQ(Page->Name(), QStringLiteral("Tab1"));  // named before its ID (2) was drawn
  Page->SetTabCaption(QStringLiteral("General"));
  Form->Show();
  Header->RefreshTabs(true);
  // copy() takes the pixels out of the buffer, so the later drawing cannot change Before as well.
  const QImage Before = Header->BkgBitmap()->Image().copy(0, 0, 180, 28);
  Page->SetTabCaption(QStringLiteral("Advanced settings"));
  // No refresh and no message loop runs after the caption is set, so the setter itself has to
  // redraw the buffer.
  EXPECT_NE(Header->BkgBitmap()->Image().copy(0, 0, 180, 28), Before);
  EXPECT_EQ(Body->GetTabHint(PageID), QStringLiteral("Advanced settings"));
  // Freed, a page takes its tab with it.
  Body->FreeComponent(Page);
  EXPECT_EQ(Header->TabCount(), 0);
}

TEST_F(GenericTabHeader, ADialogBuiltInCodeShowsThePageItSelectsAfterItsMessagesRan) {
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(40, 40, 480, 200);
  auto* Header = TComponent::CreateOwned<TGenericTabHeader>(*Form);
  auto* Body = TComponent::CreateOwned<TGenericTabBody>(*Form);
  Header->SetParent(Form.get());
  Header->SetHeight(28);
  Body->SetParent(Form.get());
  Body->SetAlign(alClient);
  Header->SetTabBody(Body);
  Body->SetTabHeader(Header);
  Header->AfterCreation();
  Body->AfterCreation();
  QList<int> PageIDs;
  for (int I = 0; I < 3; ++I) {
    int PageID = -1;
    int PageIndex = -1;
    ASSERT_TRUE(Header->AddPageType(0, false, PageID, PageIndex, QString(), 0, false));
    PageIDs << PageID;
  }
  Header->ShowPageIndex(0);
  Form->Show();
  // Messages left over from adding the pages run here, and they must not move the selection off
  // the page chosen before the form was shown.
  win::ProcessMessages();
  EXPECT_EQ(Header->LastSelectIdx(), 0);
  EXPECT_EQ(Body->ShownPageID(), PageIDs[0]);
  int ListIndex = -1;
  TTabPage* First = Body->SearchPageID(PageIDs[0], ListIndex);
  ASSERT_NE(First, nullptr);
  // childAt looks at what really lies on top in the middle of the body, so another page left above
  // the selected one is caught even when the IDs agree.
  const QWidget* OnTop = Body->Widget()->childAt(Body->Width() / 2, Body->Height() / 2);
  EXPECT_EQ(OnTop, First->Widget());
}

TEST_F(GenericTabHeader, OnlyAColourOfTheTabsOwnGetsTheBarAndOnlyUnderThemes) {
  const QStringList Captions = {QStringLiteral("General"), QStringLiteral("Privacy")};
  // A new strip for each render keeps colours from carrying over. Tab 0 is selected, so the
  // coloured tab 1 is drawn unselected, and the crop starts at column 116, where that tab begins.
  // Passing clNone leaves its colour unset.
  const auto Render = [&](bool aThemed, TColor aColor) {
    TGenericStrip Strip(tpTop, 300, 28, Captions);
    Strip.Header->SetTabWidth(116);
    Strip.Header->SetCanUseThemes(aThemed);
    Strip.Select(0);
    if (aColor != clNone) Strip.Header->SetTabColor(1, aColor);
    return Strip.Render().copy(116, 0, 116, 28);
  };
  // The rows that differ between two renders of the second tab.
  const auto DifferingRows = [](const QImage& A, const QImage& B) {
    int Rows = 0;
    for (int Y = 0; Y < A.height(); ++Y)
      for (int X = 0; X < A.width(); ++X)
        if (A.pixel(X, Y) != B.pixel(X, Y)) {
          // One differing pixel is enough: the row is counted once and the rest of it skipped.
          ++Rows;
          break;
        }
    return Rows;
  };
  const TColor Orange = gfx::RGB(230, 120, 60);
  const QImage Themed = Render(true, clNone);
  EXPECT_EQ(Render(true, ColorToRGB(clBtnFace)), Themed);  // the strip's own colour: no bar
  const int BarRows = DifferingRows(Render(true, Orange), Themed);
  EXPECT_GE(BarRows, 1);
  EXPECT_LE(BarRows, 2);  // a bar as high as the tab offset
  // Without themes the whole tab takes the colour, as on every strip.
  EXPECT_GT(DifferingRows(Render(false, Orange), Render(false, clNone)), 20);
}

}  // namespace
