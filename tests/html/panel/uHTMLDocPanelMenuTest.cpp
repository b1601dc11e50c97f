// The context menu: which items each flag shows, the captions, and what the
// items send.
#include <gtest/gtest.h>

#include <QSet>

#include "DocPanelTestSupport.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/panel/uHTMLDocPanelMenuItems.h"
#include "platform/vcl/Menus.h"

namespace {

// Turns the visibility result into a set of field names. Both arrays are read with the same index,
// so entry i of the result must belong to row i of kDocPanelMenu. Being a set, the answer says
// nothing about the order of the items in the menu.
QSet<QString> Shown(const TDocPanelMenuState& aState) {
  const auto visible = DocPanelMenuVisibility(aState);
  QSet<QString> names;
  for (int i = 0; i < kDocPanelMenuItemCount; ++i)
    if (visible[static_cast<size_t>(i)]) names.insert(QString::fromLatin1(kDocPanelMenu[i].Field));
  return names;
}

QSet<QString> Names(std::initializer_list<const char*> aNames) {
  QSet<QString> names;
  for (const char* name : aNames) names.insert(QString::fromLatin1(name));
  return names;
}

TEST(DocPanelMenu, EachFlagShowsItsItems) {
  // Every web tab shows the downloads, the automatic reload and the first
  // separator; the developer items need the setting.
  const struct {
    // The bits handed to DocPanelMenuVisibility as the first member of the state. The last rows
    // combine two of them to show that an e-mail address wins over a plain one: FSendEmailMI is
    // there and FGoToMI is not.
    quint32 Flag;
    bool Web;
    QSet<QString> Expected;
  } rows[] = {
      {0, false, {}},
      {0, true, Names({"FViewDownloadsMI", "FAllowDocRefreshMI", "FHyphen1MI", "FHyphen2MI"})},
      {kMenuHasSelection, false, Names({"FCopyTextMI", "FSearchInternetMI", "FHyphen3MI"})},
      {kMenuCanCut, false, Names({"FCutTextMI", "FHyphen3MI"})},
      {kMenuCanPaste, false, Names({"FPasteTextMI", "FHyphen3MI"})},
      {kMenuCanUndo, false, Names({"FUndoTextMI", "FHyphen3MI"})},
      {kMenuCanRedo, false, Names({"FRedoTextMI", "FHyphen3MI"})},
      {kMenuCanSelectAll, false, Names({"FSelectAllTextMI", "FHyphen4MI"})},
      {kMenuCanDelete, false, Names({"FDeleteTextMI", "FHyphen5MI"})},
      {kMenuServerInfo, false, {}},
      {kMenuServerInfo, true,
       Names({"FServerInfoMI", "FViewDownloadsMI", "FAllowDocRefreshMI", "FHyphen1MI", "FHyphen2MI"})},
      {kMenuLink, false, Names({"FCopyLinkMI", "FSaveLinkMI", "FHyphen1MI"})},
      {kMenuLink, true,
       Names({"FCopyLinkMI", "FSaveLinkMI", "FOpenLinkTabMI", "FOpenLinkTabBkgMI", "FViewDownloadsMI",
              "FAllowDocRefreshMI", "FHyphen1MI", "FHyphen2MI"})},
      {kMenuImage, false, Names({"FSaveImageMI", "FHyphen2MI"})},
      {kMenuBkgImage, false, Names({"FSaveBkgImageMI", "FHyphen2MI"})},
      {kMenuFrame, false, {}},
      {kMenuDocument, false, Names({"FSearchMI", "FPrintMI", "FHyphen1MI"})},
      {kMenuAddress, false, Names({"FGoToMI", "FHyphen1MI"})},
      {kMenuEmailAddress, false, Names({"FSendEmailMI", "FHyphen1MI"})},
      {kMenuAddress | kMenuEmailAddress, false, Names({"FSendEmailMI", "FHyphen1MI"})},
  };
  // The third member of the state stays false for the whole table, so no row lists a developer
  // item. The flag is printed in hex to tell the rows apart when one fails.
  for (const auto& row : rows)
    EXPECT_EQ(Shown({row.Flag, row.Web, false}), row.Expected) << std::hex << row.Flag << " web " << row.Web;
  const QSet<QString> developer = Shown({kMenuDocument, true, true});
  EXPECT_TRUE(developer.contains(QStringLiteral("FViewSourceMI")));
  EXPECT_TRUE(developer.contains(QStringLiteral("FInspectElemMI")));
  EXPECT_TRUE(developer.contains(QStringLiteral("FSaveSourceMI")));
  // The third member alone is not enough: with the web member false the source item stays hidden.
  EXPECT_FALSE(Shown({kMenuDocument, false, true}).contains(QStringLiteral("FViewSourceMI")));
}

// Opens the menu without a screen: the tracker installed here takes the place of the pop-up, notes
// what would be seen and where, and clicks the item a test has named in Choose.
class DocPanelContextMenu : public testing::Test {
 protected:
  void SetUp() override {
    Document = Scene.PlantDocument(Scene.FirstPageID);
    Scene.Screen->Cursor = TPoint{100, 120};
    // The tracker captures this fixture, so TearDown has to remove it before the fixture goes
    // away. Each opening clears the captions first, so they describe the latest menu only.
    SetPopupMenuTracker([this](TMenu& aMenu, win::UINT, int aX, int aY) {
      Captions.clear();
      for (int i = 0; i < aMenu.Items().Count(); ++i)
        if (aMenu.Items().Items(i)->Visible()) Captions << aMenu.Items().Items(i)->Caption();
      At = TPoint{aX, aY};
      // The item is looked up by its caption without asking whether it is visible. A successful
      // click therefore doesn't prove that the user could see the item; tests that care check
      // Captions as well.
      if (!Choose.isEmpty())
        for (int i = 0; i < aMenu.Items().Count(); ++i)
          if (aMenu.Items().Items(i)->Caption() == Choose) aMenu.Items().Items(i)->Click();
      return true;
    });
    (void)Scene.Host->Take();
  }
  void TearDown() override { SetPopupMenuTracker(nullptr); }
  void Open(quint32 aFlags) {
    (void)Scene.Panel->Perform(DOC_CONTEXT_MENU_MSG, static_cast<win::WPARAM>(Document->DocID()), aFlags);
  }

  TDocPanelScene Scene;
  TDocument* Document = nullptr;
  QStringList Captions;
  TPoint At;
  // Keeps its value from one Open to the next; empty means that the menu is opened and nothing is
  // clicked.
  QString Choose;
};

TEST_F(DocPanelContextMenu, AnEmailAddressOffersAMessageInsteadOfGoTo) {
  // The blanks around the address are part of the test: the mailto address expected below has
  // none.
  EXPECT_TRUE(Scene.Panel->SetTextString(QStringLiteral(" someone@example.com ")));
  Choose = QStringLiteral("Send email message");
  Open(kMenuHasSelection | kMenuAddress | kMenuEmailAddress);
  EXPECT_TRUE(Captions.contains(QStringLiteral("Send email message")));
  EXPECT_FALSE(Captions.contains(QStringLiteral("Go to...")));
  EXPECT_EQ(At.X, 100);
  EXPECT_EQ(Scene.Panel->PopupMenuDocID(), Document->DocID());
  EXPECT_TRUE(Scene.Host->Take().contains(QStringLiteral("RequestNewTab_EmailMessageEditor mailto:someone@example.com")));
}

TEST_F(DocPanelContextMenu, ItemsSendTheirCommandsForTheMenusDocument) {
  Choose = QStringLiteral("Copy");
  Open(kMenuHasSelection);
  EXPECT_EQ(Scene.DrainThreadMessages(), QStringList{QStringLiteral("EW_POPUP_COMMAND_MSG 8 %1").arg(Document->DocID())});
  // The save items ask for a folder when the setting says so.
  Scene.Central.AskFolder = true;
  // Without this the next Open would click "Copy" again, because the tracker finds hidden items
  // too.
  Choose.clear();
  Open(kMenuLink | kMenuImage);
  EXPECT_TRUE(Captions.contains(QStringLiteral("Save link as...")));
  EXPECT_TRUE(Captions.contains(QStringLiteral("Save image as...")));
  Choose = QStringLiteral("Allow automatic reload");
  Open(0);
  EXPECT_TRUE(Scene.Central.Refresh);
  Choose = QStringLiteral("Go to...");
  EXPECT_TRUE(Scene.Panel->SetTextString(QStringLiteral("127.0.0.1/next")));
  Open(kMenuAddress);
  EXPECT_TRUE(Scene.Host->Take().contains(QStringLiteral("RequestNewTab_Web 1 http://127.0.0.1/next referrer none background")));
}

}  // namespace
