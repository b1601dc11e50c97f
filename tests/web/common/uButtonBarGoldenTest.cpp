// Pictures of the navigation bar against the committed ones under docs/web/:
// the bar at 96 and 144 pixels per inch, normal, in private mode and while
// loading, and the options menu of the Chromium kind with its clear-private-data
// submenu open (QUILL_REWRITE_EXPECTED=1 writes them anew: look at them then).
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QWidget>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/Menus.h"
#include "support/IconPackages.h"
#include "support/TestSystemFolders.h"
#include "ui/controls/uImgLibrary.h"
#include "web/common/ButtonBarFixture.h"

namespace {

class ButtonBarGoldenTest : public ButtonBarFixture {
 protected:
  void SetUp() override {
    ButtonBarFixture::SetUp();
    // A fatal failure here leaves SetUp at once, before the reader and the image library are
    // installed.
    ASSERT_TRUE(SystemFolders.IsValid());
    // The reader goes in before the library is created and comes out after it is destroyed, so it
    // is there for the library's whole life.
    SetResourceReader(&BuiltInIconPackage);
    CreateGlobalImgLibrary();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the bar's fixture is torn down while the image library still
    // exists.
    ButtonBarFixture::TearDown();
    DestroyGlobalImgLibrary();
    SetResourceReader(nullptr);
  }
  static void Compare(const QImage& aImage, const QString& aName) { CompareWebPicture(aImage, aName); }

  TTempSystemFolders SystemFolders;
};

TEST_F(ButtonBarGoldenTest, TheBarAtBothResolutions) {
  StartManager();
  const struct {
    const char* Name;
    int Ppi;
    bool Private;
    bool Loading;
  } Rows[] = {
      {"navigation-bar-96dpi", 96, false, false},
      {"navigation-bar-private-96dpi", 96, true, false},
      {"navigation-bar-loading-96dpi", 96, false, true},
      {"navigation-bar-144dpi", 144, false, false},
      {"navigation-bar-private-144dpi", 144, true, false},
      {"navigation-bar-loading-144dpi", 144, false, true},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, Row.Ppi,
                            [&](TButtonBar& aBar) { aBar.SetShowHat(Row.Private); });
    // Hidden while enabling, and nothing focused: no caret blinks in the pictures.
    Form->Hide();
    B.SetEnabledComp(true);
    if (QWidget* Focused = Form->Widget()->focusWidget()) Focused->clearFocus();
    B.SetBackEnabled(true);
    B.SetForwardEnabled(false);
    // The private rows keep an empty address and show no lock.
    if (!Row.Private) B.SetURI(QStringLiteral("https://www.example.org/news/"));
    B.SetShowLock(!Row.Private);
    B.SetLoading(Row.Loading);
    // Lets pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    Compare(B.Widget()->grab().toImage(), QString::fromLatin1(Row.Name));
  }
}

// An action carries the address of its menu item as a number, so the match does not depend on
// captions. Submenus are not searched; the result is null if this menu has no such action.
QAction* ActionOf(QMenu& aMenu, const TMenuItem* aItem) {
  for (QAction* Action : aMenu.actions())
    if (Action->data().value<quintptr>() == reinterpret_cast<quintptr>(aItem)) return Action;
  return nullptr;
}

TEST_F(ButtonBarGoldenTest, TheOptionsMenuWithItsClearingSubmenu) {
  StartManager();
  // Set before the bar is made, because the menu takes its shape at creation.
  Settings().SetCEFWBChromeRuntime(true);
  TButtonBar& B = MakeBar(TButtonBarEngine::Chromium);
  B.SetEnabledComp(true);
  B.ConfigBtn()->Click();  // the menu's items as they are when it opens
  std::unique_ptr<TQtPopup> Popup = CreateQtPopup(*B.ConfigMenu());
  // popup() returns at once, so the open menu can be photographed; exec() would wait for a choice.
  Popup->Menu->popup(QPoint(16, 16));
  QApplication::processEvents();
  QAction* Clear = ActionOf(*Popup->Menu, B.ConfigItem(TConfigItem::ClearPrivData));
  ASSERT_NE(Clear, nullptr);
  ASSERT_NE(Clear->menu(), nullptr);
  Popup->Menu->setActiveAction(Clear);
  QApplication::processEvents();
  const QImage Shot = Popup->Menu->grab().toImage();
  // Each menu is a window of its own and is grabbed separately; the two pictures are joined below.
  Clear->menu()->popup(QPoint(16 + Shot.width() - 4, 16));
  QApplication::processEvents();
  const QImage Sub = Clear->menu()->grab().toImage();
  Clear->menu()->hide();
  Popup->Menu->hide();

  // The menus overlap by 4 pixels: widths of 300 and 200 would make a picture 496 wide.
  QImage Picture(Shot.width() + Sub.width() - 4, std::max(Shot.height(), Sub.height()), QImage::Format_RGB32);
  Picture.fill(QColor(226, 230, 236));
  QPainter Painter(&Picture);
  Painter.drawImage(0, 0, Shot);
  // The submenu is aligned with the bottom of a taller main menu: heights of 500 and 300 would put
  // it at 200. Otherwise it starts at 0.
  Painter.drawImage(Shot.width() - 4, Shot.height() - Sub.height() > 0 ? Shot.height() - Sub.height() : 0, Sub);
  Painter.end();
  Compare(Picture, QStringLiteral("navigation-bar-options-menu"));
}

}  // namespace
