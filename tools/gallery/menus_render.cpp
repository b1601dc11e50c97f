// Renders the program's popup menu with icons, check marks, a separator, a
// disabled item and a sub-menu arrow (docs/controls/popup-menu.png), and the
// extended list box and tree view with realistic content
// (docs/controls/list-box.png, docs/controls/tree-view.png). Icons come from
// the program's own default icon set, unpacked into a temporary folder, so
// the pictures come out the same on every machine.
// Usage: menus-render [output folder], default docs/controls.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/VclTypes.h"
#include "platform/win/SpecialFolders.h"
#include "TempDataFolders.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

// The background around every picture, filled in by OnDesk.
const QColor kDesk(226, 230, 236);

// The parent takes over the new item, and the pointer returned is only borrowed, valid as long as
// the parent keeps the item. The cast holds because the item was created as TMenuItemEx just
// above. An image of -1 means no icon and a key of 0 no shortcut; a caption of a single dash makes
// a separator.
TMenuItemEx* AddItem(TMenuItem& aParent, const QString& aCaption, int aImage = -1, TShortCut aKeys = 0) {
  auto Item = TComponent::Create<TMenuItemEx>();
  Item->SetCaption(aCaption);
  Item->SetImageIndex(aImage);
  Item->SetShortCut(aKeys);
  return static_cast<TMenuItemEx*>(aParent.Add(std::move(Item)));
}

// A picture of a widget on a desk-coloured margin, with a soft shadow.
QImage OnDesk(const QImage& aShot, int aMargin) {
  QImage Result(aShot.width() + 2 * aMargin, aShot.height() + 2 * aMargin, QImage::Format_RGB32);
  Result.fill(kDesk);
  QPainter Painter(&Result);
  // Four faint layers, shifted by 4 down to 1 pixels, add up to the shadow. Just beside the
  // picture all four overlap, and the outermost pixel gets only one, so it fades outwards. The
  // picture is drawn last to cover the rest. A margin above 4 is needed, or the shadow is cut off.
  for (int Step = 4; Step > 0; --Step)
    Painter.fillRect(aMargin + Step, aMargin + Step, aShot.width(), aShot.height(), QColor(0, 0, 0, 18));
  Painter.drawImage(aMargin, aMargin, aShot);
  return Result;
}

// Reports a failure and returns false without stopping, so the caller can go on with the remaining
// pictures.
bool Save(const QImage& aImage, const QString& aPath) {
  if (aImage.save(aPath)) {
    std::printf("wrote %s (%dx%d)\n", qPrintable(aPath), aImage.width(), aImage.height());
    return true;
  }
  std::fprintf(stderr, "cannot write %s\n", qPrintable(aPath));
  return false;
}

// Builds the menu tree, turns it into a Qt menu, shows it off screen and takes its picture. The
// form owns the menu, which also points to the image list, so both must outlive the call.
QImage RenderPopupMenu(TCustomForm& aForm, TImageList& aImages) {
  TPopupMenuEx* Menu = TComponent::CreateOwned<TPopupMenuEx>(aForm);
  Menu->SetImages(&aImages);
  TMenuItem& Root = Menu->Items();
  AddItem(Root, QStringLiteral("&Open link"), 0)->SetDefault(true);
  AddItem(Root, QStringLiteral("Open link in new &tab"), 1);
  AddItem(Root, QStringLiteral("-"));
  TMenuItemEx* Copy = AddItem(Root, QStringLiteral("&Copy"), 2, ShortCut('C', ssCtrl));
  AddItem(Root, QStringLiteral("&Paste"), 3, ShortCut('V', ssCtrl))->SetEnabled(false);
  AddItem(Root, QStringLiteral("Select &all"), -1, ShortCut('A', ssCtrl));
  AddItem(Root, QStringLiteral("-"));
  AddItem(Root, QStringLiteral("Show &images"))->SetChecked(true);
  TMenuItemEx* Zoom = AddItem(Root, QStringLiteral("&Zoom"), 4);
  AddItem(*Zoom, QStringLiteral("Zoom &in"), -1, ShortCut(0xBB, ssCtrl));
  AddItem(*Zoom, QStringLiteral("Zoom &out"));
  TMenuItemEx* Encoding = AddItem(Root, QStringLiteral("&Encoding"));
  // Both encodings are radio items, and only the first is checked. Like the zoom entries they
  // belong to a closed sub-menu, so the picture shows just the arrow on the parent.
  TMenuItemEx* Utf8 = AddItem(*Encoding, QStringLiteral("UTF-8"));
  Utf8->SetRadioItem(true);
  Utf8->SetChecked(true);
  AddItem(*Encoding, QStringLiteral("ISO-8859-1"))->SetRadioItem(true);
  AddItem(Root, QStringLiteral("-"));
  AddItem(Root, QStringLiteral("Save page &as..."), 5, ShortCut('S', ssCtrl));
  AddItem(Root, QStringLiteral("&Print..."), 6, ShortCut('P', ssCtrl));

  // The Qt menu is made from the finished tree, so all items and their states have to be set
  // before this.
  std::unique_ptr<TQtPopup> Popup = CreateQtPopup(*Menu);
  // Unlike exec(), popup() returns at once. The events that show the menu are handled by the call
  // that follows, and a second round after the highlight is set lets that take effect before the
  // grab.
  Popup->Menu->popup(QPoint(40, 40));
  QApplication::processEvents();
  // Each action carries the address of its menu item as a number in its data, which is how the
  // action for Copy is found and highlighted.
  for (QAction* Action : Popup->Menu->actions())
    if (Action->data().value<quintptr>() == reinterpret_cast<quintptr>(Copy)) Popup->Menu->setActiveAction(Action);
  QApplication::processEvents();
  const QImage Shot = Popup->Menu->grab().toImage();
  Popup->Menu->hide();
  return OnDesk(Shot, 16);
}

QImage RenderListBoxes(TCustomForm& aForm, TImageList& aImages) {
  aForm.SetBounds(0, 0, 420, 190);
  aForm.SetColor(clBtnFace);
  const QStringList Feeds{QStringLiteral("Debian security advisories"), QStringLiteral("LWN.net headlines"),
                          QStringLiteral("Planet Qt"), QStringLiteral("Hacker News: front page"),
                          QStringLiteral("The Register"), QStringLiteral("Phoronix"),
                          QStringLiteral("Ars Technica"), QStringLiteral("Quillmere release notes")};
  TListBoxEx* Plain = TComponent::CreateOwned<TListBoxEx>(aForm);
  Plain->SetParent(&aForm);
  // Eight rows of 18 take 144 of the 170 lines, so the whole list shows. The list beside it has
  // five rows of 34, which is exactly 170.
  Plain->SetBounds(10, 10, 195, 170);
  Plain->SetItemHeight(18);
  Plain->SetCustomDrawItem(true);
  Plain->SetItems(Feeds);
  Plain->SetItemIndex(2);

  TListBoxEx* Drawn = TComponent::CreateOwned<TListBoxEx>(aForm);
  Drawn->SetParent(&aForm);
  Drawn->SetBounds(215, 10, 195, 170);
  Drawn->SetItemHeight(34);
  Drawn->SetCustomDrawItem(true);
  const QStringList Senders{QStringLiteral("Ada Lovelace"), QStringLiteral("Grace Hopper"),
                            QStringLiteral("Alan Turing"), QStringLiteral("Edsger Dijkstra"),
                            QStringLiteral("Barbara Liskov")};
  const QStringList Subjects{QStringLiteral("Notes on the engine"), QStringLiteral("Re: compiler release"),
                             QStringLiteral("Computable numbers"), QStringLiteral("GOTO considered harmful"),
                             QStringLiteral("Substitution, again")};
  Drawn->SetItems(Senders);
  Drawn->SetItemIndex(1);
  // Draws a row of two text lines with an icon. It refers to the local lists and the image list by
  // reference, so it may only run while this function does; the grab at the end triggers the
  // painting in time. Senders and Subjects are read by the same index and need equal lengths.
  Drawn->OnCustomDrawItem = [&](TWinControl*, int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned) {
    TCanvas& Canvas = Drawn->Canvas();
    Canvas.FillRect(aRect);
    gfx::HDC DC = Canvas.Handle();
    // Picture 7 is the e-mail icon. At 16 pixels high, an offset of 9 centres it in the row of 34.
    aImages.Draw(DC, aRect.Left + 4, aRect.Top + 9, 7, true);
    DC->SetBkMode(gfx::TRANSPARENT);
    TRect Line{aRect.Left + 26, aRect.Top + 2, aRect.Right - 4, aRect.Top + 17};
    Canvas.Font().SetStyle(fsBold);
    // After each font change the handle is fetched and the transparent mode set again before text
    // is drawn. Keep these steps together when adding another line of text.
    DC = Canvas.Handle();
    DC->SetBkMode(gfx::TRANSPARENT);
    DC->DrawTextW(Senders.at(aIndex), Line, gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX);
    Canvas.Font().SetStyle(0);
    // A selected row keeps its text colour, since grey would be hard to read on the highlight.
    if (!(aState & odSelected)) Canvas.Font().SetColor(clGray);
    DC = Canvas.Handle();
    DC->SetBkMode(gfx::TRANSPARENT);
    TRect Second{aRect.Left + 26, aRect.Top + 17, aRect.Right - 4, aRect.Bottom - 2};
    DC->DrawTextW(Subjects.at(aIndex), Second, gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_END_ELLIPSIS);
    // A line one pixel high at the bottom separates the rows. The second text line ends 2 above
    // the bottom, so the two do not touch.
    Canvas.Brush().Color = clBtnFace;
    Canvas.FillRect(TRect{aRect.Left, aRect.Bottom - 1, aRect.Right, aRect.Bottom});
  };
  aForm.Show();
  QApplication::processEvents();
  return OnDesk(aForm.Widget()->grab().toImage(), 12);
}

// Fills the form with one tree. The account, its five folders, the three years and the two closed
// branches make 11 visible rows of 20, so 220 of the 250 lines are used and nothing scrolls.
QImage RenderTreeView(TCustomForm& aForm, TImageList& aImages) {
  aForm.SetBounds(0, 0, 240, 250);
  TTreeViewEx* Tree = TComponent::CreateOwned<TTreeViewEx>(aForm);
  Tree->SetParent(&aForm);
  Tree->SetBounds(0, 0, 240, 250);
  Tree->SetImages(&aImages);
  Tree->SetItemHeight(20);
  TTreeNodes& Nodes = Tree->Items();
  TTreeNode* Account = Nodes.AddChild(nullptr, QStringLiteral("ada@example.org"));
  Account->SetImageIndex(8);
  TTreeNode* Selected = nullptr;
  for (const QString& Name : {QStringLiteral("Inbox (3)"), QStringLiteral("Drafts"), QStringLiteral("Sent"),
                              QStringLiteral("Archive"), QStringLiteral("Trash")}) {
    TTreeNode* Folder = Nodes.AddChild(Account, Name);
    Folder->SetImageIndex(9);
    if (Name == QLatin1String("Archive")) {
      for (const QString& Year : {QStringLiteral("2024"), QStringLiteral("2025"), QStringLiteral("2026")})
        Nodes.AddChild(Folder, Year)->SetImageIndex(9);
      // The years are added before the branch is opened and before Item(1), which counts from 0
      // and so picks 2025.
      Folder->SetExpanded(true);
      Selected = Folder->Item(1);
    }
  }
  Account->SetExpanded(true);
  TTreeNode* Feeds = Nodes.AddChild(nullptr, QStringLiteral("Feeds"));
  Feeds->SetImageIndex(10);
  Nodes.AddChild(Feeds, QStringLiteral("LWN.net"))->SetImageIndex(10);
  TTreeNode* News = Nodes.AddChild(nullptr, QStringLiteral("news.example.org"));
  News->SetImageIndex(8);
  Nodes.AddChild(News, QStringLiteral("comp.lang.c++"))->SetImageIndex(9);
  Tree->SetSelected(Selected);
  aForm.Show();
  QApplication::processEvents();
  return OnDesk(aForm.Widget()->grab().toImage(), 12);
}

}  // namespace

int main(int argc, char** argv) {
  // Sets the platform even if the environment names another one, and does so before the
  // application object, which reads it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication App(argc, argv);
  const QString Folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/controls");
  QDir().mkpath(Folder);

  QTemporaryDir Data;
  if (!Data.isValid()) return 1;
  // The library unpacks its icons into the data folder, so the temporary one has to be in place
  // before the library is created. QTemporaryDir deletes the folder with its contents when main
  // ends.
  win::SetSystemFolders(std::make_shared<TTempDataFolders>(Data.path()));
  CreateGlobalImgLibrary();
  auto Owner = TComponent::Create<TCustomForm>();
  // Pictures are used by position, so the list must be filled in exactly this order. One failed
  // load would shift all later ones, which is why the loop gives up at once.
  TImageList* Images = TComponent::CreateOwned<TImageList>(*Owner);
  // The list's pictures by the menu's and the trees' indexes: open a link,
  // add, copy, import, zoom, save, print, e-mail, server, folder, feeds.
  for (const int Icon : {25, 4, 48, 128, 18, 190, 167, 75, 113, 111, 83})
    if (GlobalImgLibrary->LoadImage(Icon, Images, 16, 16) < 0) return 1;

  bool Ok = Save(RenderPopupMenu(*Owner, *Images), Folder + QStringLiteral("/popup-menu.png"));
  {
    // Each picture gets a fresh form that is gone at the end of its block, before the image list
    // its controls point to. Save stands left of && so that it runs even when an earlier picture
    // failed.
    auto Form = TComponent::Create<TCustomForm>();
    Ok = Save(RenderListBoxes(*Form, *Images), Folder + QStringLiteral("/list-box.png")) && Ok;
  }
  {
    auto Form = TComponent::Create<TCustomForm>();
    Ok = Save(RenderTreeView(*Form, *Images), Folder + QStringLiteral("/tree-view.png")) && Ok;
  }
  // Taken down in reverse: first the form with the menu and images, then the library, then the
  // folders.
  Owner.reset();
  DestroyGlobalImgLibrary();
  win::SetSystemFolders(nullptr);
  return Ok ? 0 : 1;
}
