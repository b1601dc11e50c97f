// The small extended controls: colour combo, folder selector, shadow panel,
// header, string grid, category panels and the file-drop list view.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include "foundation/TestDialogService.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ShellApi.h"
#include "platform/vcl/VclTestSupport.h"
#include "ui/controls/uCategoryPanelGroupEx.h"
#include "ui/controls/uColorComboBox.h"
#include "ui/controls/uDirectorySelector.h"
#include "ui/controls/uDragDropListView.h"
#include "ui/controls/uShadowPanel.h"
#include "ui/controls/uStringGridEx.h"

namespace {

// The form owns the controls under test, so they go with it. The translations are shared by the
// whole process, and TearDown returns them to English for the test that switches to Spanish.
class SmallControls : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    Form->SetBounds(10, 10, 500, 500);
  }
  void TearDown() override { GlobalTranslations().DefaultEnglishValues(); }

  // Draws item aIndex of the combo into a fresh image and reads its pixels.
  static QImage DrawnItem(TColorComboBox& aBox, int aIndex, TOwnerDrawState aState) {
    // The image is exactly one row in size, and its grey start colour differs from the colours the
    // tests expect, so a pixel left unpainted fails the check.
    QImage Image(120, 16, QImage::Format_RGB32);
    Image.fill(Qt::gray);
    gfx::TDeviceContext DC(Image);
    aBox.PaintItem(&DC, aIndex, TRect{0, 0, 120, 16}, aState);
    return Image;
  }

  std::unique_ptr<TCustomForm> Form = (EnsureApplication(), TComponent::Create<TCustomForm>());
};

gfx::COLORREF Pixel(const QImage& aImage, int aX, int aY) { return gfx::ColorOfPixel(aImage.pixel(aX, aY)); }

}  // namespace

TEST_F(SmallControls, ColourComboOffersTheTwentyColoursInOrderWithTranslatedNames) {
  GlobalTranslations().DefaultSpanishValues();
  auto* Box = TComponent::CreateOwned<TColorComboBox>(*Form);
  EXPECT_EQ(Box->ItemCount(), 0) << "filled once the window exists";
  // A colour chosen before the list exists is kept as given; setting the parent fills the list,
  // and the choice is then looked up in it.
  Box->SetSelected(clDefault);
  EXPECT_EQ(Box->Selected(), clDefault);
  Box->SetParent(Form.get());
  ASSERT_EQ(Box->ItemCount(), 20);
  // TColor holds blue in the high byte and red in the low one, so 0x000080 is a dark red and
  // 0x800000 the navy at index 4. The names run in step with this order, starting at translation
  // item 613.
  const TColor Expected[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000,
                             0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF,
                             0xFFFF00, 0xFFFFFF, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0};
  for (int Index = 0; Index < 20; ++Index) {
    EXPECT_EQ(Box->GetColor(Index), Expected[Index]) << Index;
    EXPECT_EQ(Box->GetColorName(Index), GlobalTranslations().GetItem(613 + Index)) << Index;
  }
  EXPECT_EQ(Box->GetColorName(0), QStringLiteral("Negro"));
  // Only the low 24 bits count: the default colour is black.
  EXPECT_EQ(Box->ItemIndex(), 0);
  EXPECT_EQ(Box->Selected(), clBlack);
  Box->SetSelected(0x123456);
  // A colour outside the list selects nothing, and Selected then gives a marker value instead of
  // the colour that was asked for.
  EXPECT_EQ(Box->ItemIndex(), -1);
  EXPECT_FALSE(Box->KnownColor(0x123456));
  EXPECT_EQ(Box->Selected(), 0xFF000000u);
  Box->SetSelected(0x00C0C0C0);
  // Silver has index 8, and 613 + 8 = 621.
  EXPECT_EQ(Box->Text(), GlobalTranslations().GetItem(621));
}

TEST_F(SmallControls, SwatchFramesAreBlackOnLightColoursAndWhiteOnSelectedDarkOnes) {
  auto* Box = TComponent::CreateOwned<TColorComboBox>(*Form);
  Box->SetParent(Form.get());
  const int Silver = 8;
  const int Navy = 4;
  // The swatch spans 1..14 of a 16-pixel row; its frame is its outer ring.
  EXPECT_EQ(Pixel(DrawnItem(*Box, Silver, 0), 1, 5), gfx::RGB(0, 0, 0));
  EXPECT_EQ(Pixel(DrawnItem(*Box, Silver, 0), 5, 5), gfx::RGB(192, 192, 192));
  EXPECT_EQ(Pixel(DrawnItem(*Box, 15, odSelected), 1, 5), gfx::RGB(0, 0, 0)) << "white";
  EXPECT_EQ(Pixel(DrawnItem(*Box, Navy, odSelected), 1, 5), gfx::RGB(255, 255, 255));
  EXPECT_EQ(Pixel(DrawnItem(*Box, Navy, 0), 1, 5), gfx::RGB(0, 0, 128)) << "no visible frame";
  EXPECT_EQ(Pixel(DrawnItem(*Box, Navy, 0), 0, 5), ColorToRGB(clWindow)) << "the row's own fill around it";
}

TEST_F(SmallControls, FolderSelectorKeepsTheChosenFolder) {
  TInstalledDialogService Service;
  auto* Selector = TComponent::CreateOwned<TDirectorySelector>(*Form);
  Selector->SetInitialDir(QStringLiteral("/tmp"));
  Selector->SetCaption(QStringLiteral("Select a folder"));
  // No folder answer is scripted yet, so the dialog counts as cancelled and Execute returns false.
  EXPECT_FALSE(Selector->Execute());
  Service->FolderAnswers = {QStringLiteral("/srv/downloads")};
  EXPECT_TRUE(Selector->Execute());
  EXPECT_EQ(Selector->SelectedDir(), QStringLiteral("/srv/downloads"));
  // The latest dialog received the caption and the initial folder; the chosen folder shows up only
  // in SelectedDir.
  EXPECT_EQ(Service->FolderDialogs.back(), std::make_pair(QStringLiteral("Select a folder"), QStringLiteral("/tmp")));
}

TEST_F(SmallControls, ShadowPanelDarkensItsBorderColourByAQuarterAndAHalf) {
  // The results fit taking away the share rounded to the nearest whole, halves upward: 101 loses
  // 25 of 25.25 and 2 loses 1 of 0.5. At a half, 101 loses 51 and 3 loses 2.
  EXPECT_EQ(DarkenColorBy(gfx::RGB(200, 101, 2), 0.25), gfx::RGB(150, 76, 1));
  EXPECT_EQ(DarkenColorBy(gfx::RGB(200, 101, 3), 0.5), gfx::RGB(100, 50, 1));
  auto* Panel = TComponent::CreateOwned<TShadowPanel>(*Form);
  Panel->SetParent(Form.get());
  Panel->SetBounds(0, 0, 50, 40);
  EXPECT_EQ(Panel->DarkColor(), DarkenColorBy(Panel->BorderColor(), 0.25));
  // One pixel of the inner rectangle's distance lies at the left and top, but four at the right
  // and bottom, 50 - 46 and 40 - 36, which is where the shadow has its room; column 48 below is in
  // it.
  EXPECT_EQ(Panel->InnerRect(), (TRect{1, 1, 46, 36}));
  Form->Show();
  const QImage Image = Panel->Widget()->grab().toImage();
  EXPECT_EQ(Pixel(Image, 0, 0), ColorToRGB(Panel->BorderColor()));
  EXPECT_EQ(Pixel(Image, 20, 20), gfx::RGB(255, 255, 255));
  EXPECT_EQ(Pixel(Image, 48, 20), ColorToRGB(Panel->DarkerColor())) << "the shadow";
}

TEST_F(SmallControls, GridErasesOnlyTheCornerOfItsScrollBarsAndTellsItsCellWidth) {
  TInstalledDialogService Service;
  // Fixed sizes put the corner at 200 - 17 = 183 across and 100 - 15 = 85 down. The probe at 182,
  // 84 lies just outside it, and the one at 150, 90 is low enough but too far left.
  Service->Metrics = {{SM_CXVSCROLL, 17}, {SM_CYHSCROLL, 15}};
  auto* Grid = TComponent::CreateOwned<TStringGridEx>(*Form);
  Grid->SetBounds(0, 0, 200, 100);
  Grid->SetColCount(4);
  Grid->SetRowCount(2);
  // The 3 matches the number of gaps between four columns.
  EXPECT_EQ(Grid->AvailableWidth(), 200 - 3);
  Grid->SetColor(gfx::RGB(1, 2, 3));
  QImage Image(200, 100, QImage::Format_RGB32);
  Image.fill(Qt::white);
  gfx::TDeviceContext DC(Image);
  // The message carries the address of the device context in its WPARAM, and the answer 1 says
  // that the background has been dealt with.
  EXPECT_EQ(Grid->Perform(win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(&DC), 0), 1);
  EXPECT_EQ(Pixel(Image, 190, 90), gfx::RGB(1, 2, 3));
  EXPECT_EQ(Pixel(Image, 182, 84), gfx::RGB(255, 255, 255));
  EXPECT_EQ(Pixel(Image, 150, 90), gfx::RGB(255, 255, 255));
  // Right to left moves the vertical scroll bar to the left side, so the corner moves to columns 0
  // to 16 and the old one stays white.
  Grid->SetRightToLeft(true);
  Image.fill(Qt::white);
  Grid->Perform(win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(&DC), 0);
  EXPECT_EQ(Pixel(Image, 5, 90), gfx::RGB(1, 2, 3));
  EXPECT_EQ(Pixel(Image, 190, 90), gfx::RGB(255, 255, 255));
}

TEST_F(SmallControls, CategoryPanelsFoldToTheirHeaderAndOneOpenPanelTakesTheRest) {
  auto* Group = TComponent::CreateOwned<TCategoryPanelGroupEx>(*Form);
  Group->SetParent(Form.get());
  Group->SetBounds(0, 0, 200, 400);
  EXPECT_EQ(Group->WindowStyle() & win::WS_BORDER, 0u);
  EXPECT_EQ(Group->CollapsedHeight(), 0);
  // Set before any panel joins, so that the panels take the alignment over from their group.
  Group->SetHeaderAlignment(taCenter);
  std::vector<TCategoryPanelEx*> Panels;
  for (int Index = 0; Index < 4; ++Index) {
    auto* Panel = TComponent::CreateOwned<TCategoryPanelEx>(*Group);
    Panel->SetPanelGroup(Group);
    Panels.push_back(Panel);
  }
  EXPECT_EQ(Panels[2]->Alignment(), taCenter);
  Panels[1]->Collapse();
  EXPECT_EQ(Panels[1]->Height(), 24);
  EXPECT_EQ(Group->CollapsedHeight(), 24);
  // The space left for one open panel when the other three are folded to 24 pixels each: 328. It
  // counts three headers although just one panel is collapsed at this point, unlike
  // CollapsedHeight, which counts that one alone.
  EXPECT_EQ(Group->MaxPanelHeight(), 400 - 24 * 3);
  auto* Child = TComponent::CreateOwned<TCategoryPanelEx>(*Panels[0]);
  Child->SetParent(Panels[0]);
  // Disabling reaches the child controls too, which is checked on a panel nested in the first one.
  Panels[0]->SetEnabledComp(false);
  EXPECT_FALSE(Child->Enabled());
}

TEST_F(SmallControls, ListViewReportsOnlyTheFirstDroppedFileWholeAndAlwaysReleasesTheDrop) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  // A path of 400 characters, through nested folders (a name is at most 255 bytes).
  QString Deep = Folder.path();
  while (Deep.size() < 300) Deep += QStringLiteral("/") + QString(60, u'd');
  ASSERT_TRUE(QDir().mkpath(Deep));
  // The loop above stops at 300 to 360 characters, which leaves 39 to 99 for the file's own name,
  // well within the limit. With the slash the path comes to exactly 400.
  const QString Long = Deep + u'/' + QString(399 - Deep.size(), u'f');
  ASSERT_EQ(Long.size(), 400);
  const QString First = Folder.filePath(QStringLiteral("first.txt"));
  for (const QString& Path : {Long, First, Folder.filePath(QStringLiteral("second.txt"))}) {
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly)) << Path.toStdString();
  }
  auto* View = TComponent::CreateOwned<TDragDropListView>(*Form);
  View->SetParent(Form.get());
  QStringList Reported;
  View->OnFileDrop = [&](TObject*, const QString& Path) { Reported << Path; };
  // Sends one drop as the window message and then asks the handle for its file count. A count of 0
  // means that the handle has been released, and this is checked for refused drops as well.
  const auto DropOf = [&](const QStringList& aPaths) {
    const win::HDROP Drop = CreateDropHandle(aPaths);
    View->Perform(win::WM_DROPFILES, static_cast<win::WPARAM>(Drop), 0);
    EXPECT_EQ(DragQueryFile(Drop, 0xFFFFFFFFu, nullptr, 0), 0u) << "released";
  };
  DropOf({First});
  EXPECT_TRUE(Reported.isEmpty()) << "drops are off";
  View->SetAcceptFileDrop(true);
  DropOf({First, Folder.filePath(QStringLiteral("second.txt")), Long});
  // A dropped folder is not a file and is not reported, so the list below holds one entry for each
  // of the two drops that begin with a file.
  DropOf({Folder.path()});
  DropOf({Long});
  EXPECT_EQ(Reported, QStringList({First, Long}));
}
