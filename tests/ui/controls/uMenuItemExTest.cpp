#include "ui/controls/uMenuItemEx.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/vcl/Forms.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/HostVersion.h"
#include "ui/controls/FakeMenuMetrics.h"
#include "ui/controls/RecordingStyleServices.h"

namespace {

// A system style that answers fixed menu part sizes and margins.
class TMenuPartsStyle final : public IStyleServices {
 public:
  bool StyleEnabled = true;
  std::map<QString, TSize> Sizes;
  std::map<QString, TElementMargins> Content;
  std::map<QString, TElementMargins> Sizing;

  bool Enabled() override { return StyleEnabled; }
  QString Name() override { return QStringLiteral("Parts"); }
  bool DrawElement(gfx::HDC, const TThemedElementDetails&, const TRect&, const TRect*) override { return true; }
  bool DrawText(gfx::HDC, const TThemedElementDetails&, const QString&, const TRect&, gfx::UINT, TColor) override {
    return true;
  }
  bool GetElementColor(const TThemedElementDetails&, TElementColor, TColor&) override { return false; }
  bool GetElementSize(gfx::HDC, const TThemedElementDetails& aDetails, TElementSize, TSize& aSize) override {
    const auto It = Sizes.find(ElementName(aDetails));
    if (It == Sizes.end()) return false;
    aSize = It->second;
    return true;
  }
  bool GetElementMargins(gfx::HDC, const TThemedElementDetails& aDetails, TElementMargin aKind,
                         TElementMargins& aMargins) override {
    const auto& Table = aKind == TElementMargin::emContent ? Content : Sizing;
    const auto It = Table.find(ElementName(aDetails));
    if (It == Table.end()) return false;
    aMargins = It->second;
    return true;
  }
  TColor GetStyleColor(TStyleColor) override { return clWhite; }
  TColor GetStyleFontColor(TStyleFont) override { return clBlack; }
  TColor GetSystemColor(TColor aColor) override { return ColorToRGB(aColor); }
  bool HasTransparentParts(const TThemedElementDetails&) override { return false; }
  void DrawParentBackground(win::HWND, gfx::HDC, const TRect*) override {}
};

class MenuItemEx : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    Metrics = std::make_shared<TFakeMenuMetrics>();
    SetMenuMetrics(Metrics);
    Canvas.Font().SetName(QStringLiteral("DejaVu Sans"));
    Canvas.Font().SetHeight(-12);
    Form = TComponent::Create<TCustomForm>();
    Images = TComponent::CreateOwned<TImageList>(*Form);
  }
  void TearDown() override {
    SetMenuMetrics(nullptr);
    win::ResetHostVersion();
  }

  int TextWidth(const QString& aText) {
    gfx::SIZE Size;
    Canvas.Handle()->GetTextExtentPoint32W(aText, Size);
    return Size.cx;
  }

  // A popup item (or, with a main menu, a top-level item) of a menu owned by
  // the form.
  template <class TMenuClass>
  TMenuItemEx* AddItem(TMenuClass& aMenu, const QString& aCaption) {
    auto Item = TComponent::Create<TMenuItemEx>();
    Item->SetCaption(aCaption);
    return static_cast<TMenuItemEx*>(aMenu.Items().Add(std::move(Item)));
  }

  std::shared_ptr<TFakeMenuMetrics> Metrics;
  QImage Surface{1, 1, QImage::Format_RGB32};
  gfx::TDeviceContext DC{Surface};
  TCanvas Canvas{DC};
  std::unique_ptr<TCustomForm> Form;
  TImageList* Images = nullptr;
};

}  // namespace

TEST_F(MenuItemEx, ClassicMeasureFollowsGlyphSeparatorLevelAndPixelsPerInch) {
  const QString Caption = QStringLiteral("Open");
  const int W = TextWidth(Caption);
  const int Dash = TextWidth(QStringLiteral("-"));
  const int Keys = TextWidth(QStringLiteral("OpenCtrl+O"));
  constexpr int kIncomingHeight = 13;
  struct TRow {
    const char* Name;
    bool TopLevel;
    int ImageSize;  // 0: no image list
    int ImageIndex;
    bool Bitmap;
    bool Separator;
    bool ShortCut;
    int Ppi;
    int Width;
    int Height;
  };
  const TRow Rows[] = {
      {"popup with 16-pixel images at 96", false, 16, 0, false, false, false, 96, 16 + 15 + W + 7, 16 + 3},
      {"popup with 16-pixel images at 120", false, 16, 0, false, false, false, 120,
       MulDiv(16 + 15 + W + 7, 120, 96), MulDiv(19, 120, 96)},
      {"popup with 16-pixel images at 144", false, 16, 0, false, false, false, 144,
       MulDiv(16 + 15 + W + 7, 144, 96), MulDiv(19, 144, 96)},
      {"popup without image index still takes the list's size", false, 24, -1, false, false, false, 96,
       24 + 15 + W + 7, 24 + 3},
      {"popup with a short cut measures caption and keys together", false, 16, 0, false, false, true, 96,
       16 + 15 + Keys + 7, 19},
      {"popup with its own bitmap", false, 0, -1, true, false, false, 96, 16 + 15 + W + 7, 16 + 3},
      {"popup without any glyph keeps the incoming height", false, 0, -1, false, false, false, 96, -7 + W + 7,
       kIncomingHeight + 3},
      {"popup separator", false, 16, -1, false, true, false, 96, Dash + 5, 8},
      {"popup separator at 144", false, 16, -1, false, true, false, 144, MulDiv(Dash + 5, 144, 96), 12},
      {"top-level with an image takes the bar button height", true, 16, 0, false, false, false, 96, 16 + W + 7,
       19},
      {"top-level without image index has no glyph", true, 16, -1, false, false, false, 96, -7 + W + 7, 19},
      {"top-level at 144", true, 16, -1, false, false, false, 144, MulDiv(W, 144, 96), MulDiv(19, 144, 96)},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Metrics->MonitorPpi = Row.Ppi;
    TPopupMenu* Popup = TComponent::CreateOwned<TPopupMenu>(*Form);
    TMainMenu* Main = TComponent::CreateOwned<TMainMenu>(*Form);
    TMenu& Menu = Row.TopLevel ? static_cast<TMenu&>(*Main) : static_cast<TMenu&>(*Popup);
    if (Row.ImageSize > 0) {
      Images->SetSize(Row.ImageSize, Row.ImageSize);
      Menu.SetImages(Images);
    }
    TMenuItemEx* Item = AddItem(Menu, Row.Separator ? QStringLiteral("-") : Caption);
    Item->SetImageIndex(Row.ImageIndex);
    if (Row.ShortCut) Item->SetShortCut(ShortCut('O', ssCtrl));
    if (Row.Bitmap) Item->Bitmap().SetSize(16, 16);
    int Width = 0;
    int Height = kIncomingHeight;
    Item->MeasureItem(Canvas, Width, Height);
    EXPECT_EQ(Width, Row.Width);
    EXPECT_EQ(Height, Row.Height);
  }
}

TEST_F(MenuItemEx, TopLevelKeepsIncomingSizeWhenTheBarButtonIsUnknown) {
  Metrics->ButtonKnown = false;
  TMainMenu* Main = TComponent::CreateOwned<TMainMenu>(*Form);
  TMenuItemEx* Item = AddItem(*Main, QStringLiteral("File"));
  int Width = 0;
  int Height = 25;
  Item->MeasureItem(Canvas, Width, Height);
  EXPECT_EQ(Height, 25);
  EXPECT_EQ(Width, -7 + TextWidth(QStringLiteral("File")) + 7);
}

TEST_F(MenuItemEx, PixelsPerInchComeFromTheMonitorOfTheMenusWindowOnNewerHosts) {
  struct TRow {
    const char* Name;
    win::DWORD Major, Minor;
    bool OwnedByWindow;
    int MonitorPpi;
    int Expected;
  };
  // The screen answers 96 (no dialog service is installed).
  const TRow Rows[] = {
      {"Windows 10, window owner: the monitor's", 10, 0, true, 144, 144},
      {"Windows 8.1, window owner: the monitor's", 6, 3, true, 120, 120},
      {"no monitor found: the screen's", 10, 0, true, 0, 96},
      {"Windows 8, before per-monitor: the screen's", 6, 2, true, 144, 96},
      {"menu not owned by a window: the screen's", 10, 0, false, 144, 96},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    win::THostVersion Host;
    Host.MajorVersion = Row.Major;
    Host.MinorVersion = Row.Minor;
    win::SetHostVersion(Host);
    Metrics->MonitorPpi = Row.MonitorPpi;
    Metrics->AskedFor = nullptr;
    std::unique_ptr<TPopupMenu> Loose;
    TPopupMenu* Menu = nullptr;
    if (Row.OwnedByWindow) {
      Menu = TComponent::CreateOwned<TPopupMenu>(*Form);
    } else {
      Loose = TComponent::Create<TPopupMenu>();
      Menu = Loose.get();
    }
    TMenuItemEx* Item = AddItem(*Menu, QStringLiteral("Copy"));
    EXPECT_EQ(Item->GetMenuItemPPI(), Row.Expected);
    if (Row.OwnedByWindow && Row.Major >= 10) {
      EXPECT_EQ(Metrics->AskedFor, Form.get());
    }
  }
}

TEST_F(MenuItemEx, ThemedMeasureAddsTheSystemStylesMenuParts) {
  auto Style = std::make_shared<TMenuPartsStyle>();
  Style->Sizes[QStringLiteral("tmPopupCheckNormal")] = TSize{15, 14};
  Style->Sizes[QStringLiteral("tmPopupCheckDisabled")] = TSize{11, 10};
  Style->Sizes[QStringLiteral("tmPopupBulletNormal")] = TSize{13, 12};
  Style->Sizes[QStringLiteral("tmPopupGutter")] = TSize{3, 3};
  Style->Sizes[QStringLiteral("tmPopupSubMenuNormal")] = TSize{9, 9};
  Style->Sizes[QStringLiteral("tmPopupSeparator")] = TSize{6, 4};
  Style->Sizes[QStringLiteral("tmMenuBarItemNormal")] = TSize{20, 21};
  Style->Content[QStringLiteral("tmPopupCheckNormal")] = TElementMargins{1, 2, 3, 4};
  Style->Content[QStringLiteral("tmPopupBulletNormal")] = TElementMargins{5, 5, 5, 5};
  Style->Sizing[QStringLiteral("tmPopupGutter")] = TElementMargins{2, 3, 0, 0};
  Style->Sizing[QStringLiteral("tmPopupItemNormal")] = TElementMargins{4, 6, 0, 0};
  Style->Sizing[QStringLiteral("tmPopupSeparator")] = TElementMargins{0, 0, 1, 7};
  Metrics->SystemStyle = Style;
  const int W = TextWidth(QStringLiteral("Save"));
  // Margins and part widths that every popup item adds besides its check.
  const int Fixed = 3 + 2 + 3 + 4 + 6 + 9;
  struct TRow {
    const char* Name;
    bool TopLevel;
    bool Radio;
    bool Separator;
    bool StyleEnabled;
    int ImageSize;
    int Ppi;
    int Width;
    int Height;
  };
  const TRow Rows[] = {
      {"check item", false, false, false, true, 0, 96, 15 + 1 + 2 + Fixed + W, 14 + 3 + 4},
      {"check item at 144 scales only the check", false, false, false, true, 0, 144,
       MulDiv(15, 144, 96) + 3 + Fixed + W, MulDiv(14, 144, 96) + 7},
      {"radio item uses the bullet", false, true, false, true, 0, 96, 13 + 10 + Fixed + W, 12 + 10},
      {"a larger image widens the check room", false, false, false, true, 24, 96, 24 + 3 + Fixed + W, 24 + 7},
      {"style not enabled: the disabled check, without margins", false, false, false, false, 0, 96,
       11 + Fixed + W, 10},
      {"separator takes the separator's height", false, false, true, true, 0, 96,
       15 + 3 + Fixed + 6 + TextWidth(QStringLiteral("-")), 4 + 7},
      {"top-level: check width and the bar item height", true, false, false, true, 0, 96, 15 + W, 21},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Style->StyleEnabled = Row.StyleEnabled;
    Metrics->MonitorPpi = Row.Ppi;
    TPopupMenu* Popup = TComponent::CreateOwned<TPopupMenu>(*Form);
    TMainMenu* Main = TComponent::CreateOwned<TMainMenu>(*Form);
    TMenu& Menu = Row.TopLevel ? static_cast<TMenu&>(*Main) : static_cast<TMenu&>(*Popup);
    if (Row.ImageSize > 0) {
      Images->SetSize(Row.ImageSize, Row.ImageSize);
      Menu.SetImages(Images);
    }
    TMenuItemEx* Item = AddItem(Menu, Row.Separator ? QStringLiteral("-") : QStringLiteral("Save"));
    Item->SetRadioItem(Row.Radio);
    int Width = 77;
    int Height = 55;
    Item->MeasureItem(Canvas, Width, Height);
    EXPECT_EQ(Width, Row.Width);
    EXPECT_EQ(Height, Row.Height);
  }
}

TEST_F(MenuItemEx, ThemedMeasureGivesAnEmptyCaptionTheSizeOfASpace) {
  auto Style = std::make_shared<TMenuPartsStyle>();
  Metrics->SystemStyle = Style;
  TPopupMenu* Menu = TComponent::CreateOwned<TPopupMenu>(*Form);
  for (const QString& Caption : {QString(), QStringLiteral("&")}) {
    TMenuItemEx* Item = AddItem(*Menu, Caption);
    int Width = 0;
    int Height = 0;
    Item->MeasureItem(Canvas, Width, Height);
    // "&" marks the space as the access key: only the space is measured.
    EXPECT_EQ(Width, TextWidth(QStringLiteral(" "))) << qPrintable(Caption);
  }
}

TEST_F(MenuItemEx, DrawingUsesTheScreensMenuFontSize) {
  Metrics->FontSize = 14;
  TPopupMenu* Menu = TComponent::CreateOwned<TPopupMenu>(*Form);
  TMenuItemEx* Item = AddItem(*Menu, QStringLiteral("Paste"));
  QImage Face(120, 24, QImage::Format_RGB32);
  gfx::TDeviceContext FaceDC(Face);
  TCanvas FaceCanvas(FaceDC);
  FaceCanvas.Font().SetSize(8);
  Item->AdvancedDrawItem(FaceCanvas, TRect{0, 0, 120, 24}, 0, false);
  EXPECT_EQ(FaceCanvas.Font().Size(), 14);
  // Something was written in the menu text colour on the menu background.
  const QRgb Background = Face.pixel(1, 1);
  bool Text = false;
  for (int Y = 0; Y < Face.height() && !Text; ++Y)
    for (int X = 30; X < Face.width() && !Text; ++X) Text = Face.pixel(X, Y) != Background;
  EXPECT_TRUE(Text);
}
