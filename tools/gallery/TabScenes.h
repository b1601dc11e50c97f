#pragma once
// The tab strips as the documentation shows them: a top and a left strip with
// selected, hovered, coloured, highlighted and scrolled tabs, and the plain
// strip of the configuration dialogs, classic and themed. The gallery writes
// them to docs/controls/; the tab tests compare their renders with those files.
// Needs the window layer's application, a screen of 96 pixels per inch and
// the menu font the scenes install (DejaVu Sans, 9 points).
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <memory>

#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Messages.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "ui/uDrawLines.h"

namespace tabscenes {

// The menu font of the pictures, the same on every machine.
class TSceneMenuMetrics final : public IMenuMetrics {
 public:
  bool MenuBarButtonSize(TSize& aSize) override {
    aSize = TSize{19, 19};
    return true;
  }
  int MonitorPixelsPerInch(const TWinControl*) override { return 96; }
  QString MenuFontName() override { return QStringLiteral("DejaVu Sans"); }
  int MenuFontSize() override { return 9; }
  IStyleServices* SystemMenuStyle() override { return nullptr; }
};

// A page with a round coloured icon.
class TScenePage final : public TGenericTabPage {
 public:
  using TGenericTabPage::TGenericTabPage;
  TColor IconColor = gfx::RGB(70, 130, 200);

  bool DrawIcon(gfx::HDC aDC, int, const TRect& aRect, const TRect& aClipRect) override {
    const TRect Icon = GetIconRect(aRect);
    if (Icon.Right > aClipRect.Right || Icon.Left < aClipRect.Left) return false;
    const gfx::HPEN OldPen = aDC->SelectObject(gfx::CreatePen(gfx::PS_SOLID, 1, gfx::RGB(40, 80, 130)));
    const gfx::HBRUSH OldBrush = aDC->SelectObject(gfx::CreateSolidBrush(ColorToRGB(IconColor)));
    aDC->RoundRect(Icon.Left + 1, Icon.Top + 1, Icon.Right + 1, Icon.Bottom + 1, 14, 14);
    aDC->SelectObject(OldPen);
    aDC->SelectObject(OldBrush);
    return true;
  }
};

class TSceneBody final : public TGenericTabBody {
 public:
  using TGenericTabBody::TGenericTabBody;
  TTabPage* AddPage(int, bool, int aTask, bool aHidden) override {
    auto* Page = TComponent::CreateOwned<TScenePage>(*this);
    Page->SetParent(this);
    Page->SetDefaultTask(aTask);
    Page->SetHidden(aHidden);
    Page->SetTabBody(this);
    return Page;
  }
};

// A strip with a close icon of its own and no hover timer: a picture holds
// still.
template <class TBase>
class TSceneHeader final : public TBase {
 public:
  using TBase::TBase;
  void Hover(int aPageIndex, bool aOverCloseIcon) {
    this->FLastHoverIdx = aPageIndex;
    this->FLastLocation = aPageIndex + kLocationFirstTab;
    this->FOverCloseIcon = aOverCloseIcon;
  }

 protected:
  void CreateTimer() override {}
  void LoadBitmaps() override {
    TBitmap* Bitmap = this->CloseBitmap();
    if (Bitmap == nullptr || !this->AllowTabClose()) return;
    const int H = 12;
    Bitmap->SetSize(2 * H, H);
    gfx::HDC DC = Bitmap->Canvas().Handle();
    const gfx::COLORREF Key = gfx::RGB(255, 0, 255);
    DC->FillRect(TRect{0, 0, 2 * H, H}, gfx::CreateSolidBrush(Key));
    // The hovered cross on a red disc, the normal one grey.
    const gfx::HBRUSH OldBrush = DC->SelectObject(gfx::CreateSolidBrush(gfx::RGB(210, 60, 50)));
    const gfx::HPEN OldPen = DC->SelectObject(gfx::CreatePen(gfx::PS_SOLID, 1, gfx::RGB(210, 60, 50)));
    DC->RoundRect(0, 0, H, H, H, H);
    DC->SelectObject(OldBrush);
    DC->SelectObject(OldPen);
    for (int Side = 0; Side < 2; ++Side) {
      const int X = Side * H;
      const TColor Ink = Side == 0 ? clWhite : gfx::RGB(110, 110, 110);
      DrawLine(TPoint{X + 3, 3}, TPoint{X + 9, 9}, Ink, DC);
      DrawLine(TPoint{X + 8, 3}, TPoint{X + 2, 9}, Ink, DC);
    }
    Bitmap->SetTransparentColor(Key);
  }
};

// One header and body on a form, the pages named by their captions.
template <class THeader>
struct TStrip {
  std::unique_ptr<TCustomForm> Form;
  TSceneHeader<THeader>* Header = nullptr;
  TSceneBody* Body = nullptr;

  TStrip(TTabPosition aPosition, int aWidth, int aHeight, const QStringList& aCaptions) {
    Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, aWidth + 40, aHeight + 200);
    Header = TComponent::CreateOwned<TSceneHeader<THeader>>(*Form);
    Body = TComponent::CreateOwned<TSceneBody>(*Form);
    Header->SetParent(Form.get());
    Header->SetAlign(alNone);
    Header->SetBounds(0, 0, aWidth, aHeight);
    Header->SetTabPosition(aPosition);
    Body->SetParent(Form.get());
    Body->SetBounds(0, aHeight, aWidth, 100);
    Header->SetTabBody(Body);
    Body->SetTabHeader(Header);
    Header->AfterCreation();
    Body->AfterCreation();
    for (const QString& Caption : aCaptions) {
      int PageID = -1;
      int PageIndex = -1;
      Header->AddPageType(0, false, PageID, PageIndex, QString(), 0, false);
      int ListIndex = -1;
      if (auto* Page = dynamic_cast<TGenericTabPage*>(Body->SearchPageID(PageID, ListIndex)))
        Page->SetTabCaption(Caption);
    }
    win::ProcessMessages();  // the pages' own switch requests
  }

  void Select(int aPageIndex) {
    Header->SetPrevSelectIdx(-1);
    Header->SetLastSelectIdx(aPageIndex);
  }

  QImage Render() {
    Header->TrimAndDraw();
    std::unique_ptr<TBitmap> Shot;
    if (!Header->TakeSnapshot(Shot)) return QImage();
    return Shot->Handle()->Image().copy();
  }
};

inline const QStringList kCaptions = {QStringLiteral("Start page"),   QStringLiteral("Mail: Inbox"),
                                      QStringLiteral("Quillmere news"), QStringLiteral("Downloads"),
                                      QStringLiteral("Feeds"),         QStringLiteral("IRC: #quill")};

// A top strip scrolled by 40 pixels with six tabs of 130 (second selected,
// fourth hovered over its close icon, third coloured, fifth highlighted), and
// a left strip (first selected, third hovered, second coloured).
inline QImage RenderTabRows() {
  TStrip<TTabHeader> Top(tpTop, 600, 28, kCaptions);
  Top.Header->SetTabWidth(130);
  Top.Select(1);
  Top.Header->Hover(3, true);
  Top.Header->SetTabColor(2, gfx::RGB(255, 214, 153));
  Top.Header->SetTabHighlighted(Top.Header->GetPageIndexPageID(4), true);
  Top.Header->SetScrollPos(40);
  const QImage TopShot = Top.Render();

  TStrip<TTabHeader> Left(tpLeft, 180, 220, kCaptions.mid(0, 5));
  Left.Select(0);
  Left.Header->Hover(2, false);
  Left.Header->SetTabColor(1, gfx::RGB(180, 220, 170));
  const QImage LeftShot = Left.Render();

  QImage Sheet(620, 24 + TopShot.height() + 12 + LeftShot.height() + 10, QImage::Format_RGB32);
  Sheet.fill(QColor(236, 236, 236));
  QPainter Painter(&Sheet);
  Painter.drawImage(10, 10, TopShot);
  Painter.drawImage(10, 10 + TopShot.height() + 12, LeftShot);
  return Sheet;
}

// The configuration dialogs' strip, classic and themed (second tab selected,
// third hovered, fourth with a colour of its own).
inline QImage RenderGenericTabs() {
  const QStringList Captions = {QStringLiteral("General"), QStringLiteral("Appearance"), QStringLiteral("Privacy"),
                                QStringLiteral("Advanced")};
  QImage Shots[2];
  for (int Themed = 0; Themed < 2; ++Themed) {
    TStrip<TGenericTabHeader> Strip(tpTop, 480, 28, Captions);
    Strip.Header->SetTabWidth(116);
    Strip.Header->SetCanUseThemes(Themed == 1);
    Strip.Select(1);
    Strip.Header->Hover(2, false);
    Strip.Header->SetTabColor(3, gfx::RGB(230, 120, 60));
    Shots[Themed] = Strip.Render();
  }
  QImage Sheet(500, 10 + Shots[0].height() + 12 + Shots[1].height() + 10, QImage::Format_RGB32);
  Sheet.fill(QColor(236, 236, 236));
  QPainter Painter(&Sheet);
  Painter.drawImage(10, 10, Shots[0]);
  Painter.drawImage(10, 10 + Shots[0].height() + 12, Shots[1]);
  return Sheet;
}

}  // namespace tabscenes
