// Renders the application menu as the tab strip's menu button opens it and as
// the tray icon opens it (docs/controls/main-menu.png, tray-menu.png), with the
// web engines' submenu open in the first, in English and with the icons of the
// default set unpacked into a temporary folder.
// Usage: app-menus-render [output folder], default docs/controls.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "TabScenes.h"
#include "TempDataFolders.h"
#include "app/uMainMenuManager.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/win/SpecialFolders.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"

namespace {

const QColor kDesk(226, 230, 236);

QAction* ActionOf(QMenu& aMenu, const TMenuItem* aItem) {
  for (QAction* Action : aMenu.actions())
    if (Action->data().value<quintptr>() == reinterpret_cast<quintptr>(aItem)) return Action;
  return nullptr;
}

// The menu (and the submenu of aOpen, when given) on a desk-coloured margin.
QImage Render(TMainMenuManager& aMenu, const TMenuItem* aOpen) {
  std::unique_ptr<TQtPopup> Popup = CreateQtPopup(*aMenu.PopupMenu());
  Popup->Menu->popup(QPoint(16, 16));
  QApplication::processEvents();
  QImage Shot = Popup->Menu->grab().toImage();
  QImage Sub;
  if (QAction* Action = aOpen != nullptr ? ActionOf(*Popup->Menu, aOpen) : nullptr) {
    Popup->Menu->setActiveAction(Action);
    QApplication::processEvents();
    Shot = Popup->Menu->grab().toImage();
    if (QMenu* Child = Action->menu()) {
      Child->popup(QPoint(16 + Shot.width() - 4, 16));
      QApplication::processEvents();
      Sub = Child->grab().toImage();
    }
  }
  Popup->Menu->hide();
  const int Margin = 16;
  QImage Result(Shot.width() + (Sub.isNull() ? 0 : Sub.width() - 4) + 2 * Margin, Shot.height() + 2 * Margin,
                QImage::Format_RGB32);
  Result.fill(kDesk);
  QPainter Painter(&Result);
  const auto Place = [&](const QImage& aShot, int aX, int aY) {
    for (int Step = 4; Step > 0; --Step)
      Painter.fillRect(aX + Step, aY + Step, aShot.width(), aShot.height(), QColor(0, 0, 0, 18));
    Painter.drawImage(aX, aY, aShot);
  };
  Place(Shot, Margin, Margin);
  if (!Sub.isNull()) Place(Sub, Margin + Shot.width() - 4, Margin);
  return Result;
}

bool Save(const QImage& aImage, const QString& aPath) {
  if (aImage.save(aPath)) {
    std::printf("wrote %s (%dx%d)\n", qPrintable(aPath), aImage.width(), aImage.height());
    return true;
  }
  std::fprintf(stderr, "cannot write %s\n", qPrintable(aPath));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication App(argc, argv);
  const QString Folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/controls");
  QDir().mkpath(Folder);
  QTemporaryDir Data;
  if (!Data.isValid()) return 1;
  win::SetSystemFolders(std::make_shared<TTempDataFolders>(Data.path()));
  SetMenuMetrics(std::make_shared<tabscenes::TSceneMenuMetrics>());
  GlobalTranslations().DefaultEnglishValues();
  CreateGlobalImgLibrary();
  bool Ok = true;
  {
    // The menu as the program shows it before the languages are read: the
    // WebView2 engines are hidden without their runtime.
    auto Owner = TComponent::Create<TCustomForm>();
    auto Menu = std::make_unique<TMainMenuManager>(Owner.get());
    Menu->AfterConstruction();
    Menu->AfterCreation();
    Menu->AddHTMLWV2PanelMI()->SetVisible(false);
    Menu->AddHTMLWV2PMPanelMI()->SetVisible(false);
    Menu->CloseMI()->SetVisible(false);
    Menu->WindowedMI()->SetVisible(false);
    Ok = Save(Render(*Menu, Menu->AddWebPanelMI()), Folder + QStringLiteral("/main-menu.png")) && Ok;
    // From the tray: the window texts, and with no window open the window
    // items are disabled.
    Menu->ShowTrayIconMenu(TPoint{0, 0});
    Menu->UpdateTranslation();
    for (TMenuItemEx* Item : {Menu->ContributeMI(), Menu->SendSuggestionMI(), Menu->SendBugReportMI(),
                              Menu->ForumMI(), Menu->HelpMI(), Menu->FullScreenMI()})
      Item->SetEnabled(false);
    Ok = Save(Render(*Menu, nullptr), Folder + QStringLiteral("/tray-menu.png")) && Ok;
  }
  DestroyGlobalImgLibrary();
  win::SetSystemFolders(nullptr);
  return Ok ? 0 : 1;
}
