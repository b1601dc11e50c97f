// Text stays readable in every style: each control kind that writes text is
// rendered on its own colour and on a window's fixed white, in the dark
// default style, the classic look and a light style, and the text pixel that
// stands out most from the background must reach WCAG's ratio of 4.5.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/gfx/ColorContrast.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/StyleManager.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

TColor ColorOf(QRgb aPixel) {
  return static_cast<TColor>(qRed(aPixel) | (qGreen(aPixel) << 8) | (qBlue(aPixel) << 16));
}

// The ratio between the background (the top-left pixel) and the pixel inside
// aArea that differs most from it: the core of the glyphs.
double TextContrast(const QImage& aImage, const QRect& aArea) {
  const TColor Background = ColorOf(aImage.pixel(0, 0));
  double Best = 1;
  for (int Y = aArea.top(); Y <= aArea.bottom(); ++Y)
    for (int X = aArea.left(); X <= aArea.right(); ++X)
      Best = std::max(Best, gfx::ContrastRatio(ColorOf(aImage.pixel(X, Y)), Background));
  return Best;
}

struct TControlKind {
  const char* Name;
  // Makes the control with its caption "Readable" on aParent.
  std::function<TWinControl*(TWinControl& aParent)> Make;
  // Where the text is: past the check box's square and the edit's caret, which
  // are drawn in colours of their own.
  int TextLeft = 2;
};

}  // namespace

TEST(TextContrast, EveryControlKindWritesReadableTextInEveryStyle) {
  EnsureApplication();
  const TControlKind Kinds[] = {
      {"label",
       [](TWinControl& aParent) {
         auto* Label = TComponent::CreateOwned<TLabel>(aParent);
         Label->SetParent(&aParent);
         Label->SetCaption(QStringLiteral("Readable"));
         return Label;
       }},
      {"panel caption",
       [](TWinControl& aParent) {
         auto* Panel = TComponent::CreateOwned<TPanel>(aParent);
         Panel->SetParent(&aParent);
         Panel->SetParentColor(true);
         Panel->SetCaption(QStringLiteral("Readable"));
         return Panel;
       }},
      {"check box",
       [](TWinControl& aParent) {
         auto* Box = TComponent::CreateOwned<TCheckBox>(aParent);
         Box->SetParent(&aParent);
         Box->SetCaption(QStringLiteral("Readable"));
         return Box;
       },
       20},
      {"edit on a fixed colour",
       [](TWinControl& aParent) {
         auto* Edit = TComponent::CreateOwned<TEdit>(aParent);
         Edit->SetParent(&aParent);
         Edit->SetColor(aParent.Color());
         Edit->SetBorderStyle(bsNone);
         Edit->SetText(QStringLiteral("Readable"));
         return Edit;
       },
       6},
      {"tree view node",
       [](TWinControl& aParent) {
         auto* Tree = TComponent::CreateOwned<TTreeView>(aParent);
         Tree->SetParent(&aParent);
         Tree->SetColor(aParent.Color());
         Tree->Items().AddChild(nullptr, QStringLiteral("Readable"));
         return Tree;
       }},
  };
  const struct {
    const char* Name;
    TColor Window;
  } Windows[] = {{"the style's own colour", clBtnFace}, {"a fixed white", clWhite}, {"a fixed black", clBlack}};
  for (const char* Style : {"Onyx Blue", "Windows", "Glacier", "Graphite"}) {
    ASSERT_TRUE(TrySetStyle(QString::fromLatin1(Style)));
    for (const auto& Window : Windows) {
      for (const TControlKind& Kind : Kinds) {
        SCOPED_TRACE(testing::Message() << Style << ", " << Kind.Name << " on " << Window.Name);
        auto Form = TComponent::Create<TCustomForm>();
        Form->SetColor(Window.Window);
        Form->SetBounds(10, 10, 200, 60);
        TWinControl* Control = Kind.Make(*Form);
        Control->SetBounds(0, 0, 160, 30);
        Form->Show();
        RunQtUntil([] { return false; }, 50);
        const QImage Shot = Control->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_GE(TextContrast(Shot, Shot.rect().adjusted(Kind.TextLeft, 2, -2, -2)), gfx::kReadableContrast);
      }
    }
  }
  ASSERT_TRUE(TrySetStyle(QStringLiteral("Windows")));
}

TEST(TextContrast, OnlyAPairTheStyleSplitGetsAnotherTextColour) {
  EnsureApplication();
  ASSERT_TRUE(TrySetStyle(QStringLiteral("Onyx Blue")));
  EXPECT_NEAR(gfx::ContrastRatio(clBlack, clWhite), 21.0, 0.01);
  EXPECT_NEAR(gfx::ContrastRatio(clWhite, clWhite), 1.0, 0.01);
  // The style's light text on a window's own white turns black; on its own
  // dark window it stays.
  EXPECT_EQ(gfx::ReadableTextColor(clWindowText, clWhite), clBlack);
  EXPECT_EQ(gfx::ReadableTextColor(clWindowText, clBtnFace), clWindowText);
  // Two fixed colours are the window's choice, even a poor one.
  EXPECT_EQ(gfx::ReadableTextColor(clSilver, clWhite), clSilver);
  // A fixed dark text on the style's dark face turns white.
  EXPECT_EQ(gfx::ReadableTextColor(clBlack, clBtnFace), clWhite);
  ASSERT_TRUE(TrySetStyle(QStringLiteral("Windows")));
  EXPECT_EQ(gfx::ReadableTextColor(clWindowText, clWhite), clWindowText);
}
