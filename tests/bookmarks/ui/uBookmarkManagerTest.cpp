// The web bookmark manager over a real bookmarks.db: the button table, moves,
// drops, deletes, the speed-dial tiles, imports and exports through the worker,
// the closing rules while storing and what OK stores (read back with sqlite3).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <QTemporaryDir>
#include <deque>

#include "bookmarks/html/uBookmarkHTMLDocument.h"
#include "bookmarks/uBookmark.h"
#include "bookmarks/ui/BookmarkServiceFixture.h"
#include "bookmarks/ui/uBookmarkImportSelectionFrm.h"
#include "bookmarks/ui/uBookmarkManager.h"
#include "foundation/uGlobalVarInitialization.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/StyleManager.h"
#include "service/manager/uBookmarkDBThreadLinks.h"
#include "service/manager/uSpeedDialItem.h"
#include "support/IconPackages.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uSpeedDialCalls.h"

namespace {

// Plays a user at the bookmark manager: it selects nodes, calls the button and menu handlers, and
// checks the tree, the entries behind it and finally the database. Run opens the window through
// its viewer, and one runner answers the input boxes, the import choice and the manager itself,
// using the answers a test has queued. Commands can rebuild the tree, so nodes are fetched again
// after a change. Imports, exports and the store finish on other threads, and the waits for them
// are bounded by this limit of 30000 ms.
constexpr int kPatience = 30000;

QString Fixture(const QString& aName) {
  // The data folder is a string macro, joined to the rest of the path at compile time; aName is a
  // plain file name below it.
  return QStringLiteral(QUILL_TEST_DATA_DIR "/bookmarks/data/import/") + aName;
}

// A test prepares Answers, Choice and the dialog service's answers before the call that opens a
// dialog, because the runner takes them while that call is still running.
class BookmarkManager : public BookmarkServiceFixture {
 protected:
  void SetUp() override {
    BookmarkServiceFixture::SetUp();
    // The entity and scheme tables the program makes at start-up; the service
    // object frees them when it goes.
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    Main = std::make_unique<TMainFormScope>();
    Main->Form->Manager = Manager->Get();
    Dialogs = std::make_unique<TInstalledDialogService>();
  }
  void TearDown() override {
    // The dialog service and the main form go before the base, which takes down the manager the
    // form points to.
    Dialogs.reset();
    Main.reset();
    BookmarkServiceFixture::TearDown();
  }
  // Runs the manager with aScript as the user once the tree is loaded. An input
  // box takes the next pair of Answers (none left: Cancel); the import choice
  // takes Choice (0: Cancel).
  bool Run(const std::function<void(TBookmarkManager&)>& aScript, bool aImportChoice = false) {
    // The boxes and the import choice open while the manager is running, so this is entered again
    // from within aScript or the load; the type of the form picks the branch.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      if (auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm)) {
        // Counted before the answer is looked at, so a cancelled box counts too and a test can
        // prove that none opened.
        ++BoxesShown;
        if (Answers.empty()) {
          Box->SetModalResult(mrCancel);
          return;
        }
        Box->Edit1->SetText(Answers.front().first);
        if (Box->Edit2 != nullptr) Box->Edit2->SetText(Answers.front().second);
        // A pair is used up whether or not the box accepts it, so a refused input takes one answer
        // from the queue.
        Answers.pop_front();
        Box->OkBtnClick(Box->OkBtn);
        // A refused input leaves the result at mrNone, which would keep the box open for ever; it
        // is cancelled in the user's place.
        if (Box->ModalResult() == mrNone) Box->SetModalResult(mrCancel);
        return;
      }
      if (auto* Selection = dynamic_cast<TBookmarkImportSelectionFrm*>(&aForm)) {
        if (Choice == 0) {
          Selection->SetModalResult(mrCancel);
          return;
        }
        // Choice counts from 1, as 0 means Cancel, so a Choice of 2 picks the item with index 1.
        Selection->SelectRGrp->SetItemIndex(Choice - 1);
        Selection->OKBtnClick();
        return;
      }
      auto* Form = dynamic_cast<TBookmarkManager*>(&aForm);
      ASSERT_NE(Form, nullptr);
      // Two root nodes mark a loaded tree: the collection and the speed dial. If they do not come
      // in time the window is cancelled and aScript does not run.
      if (!RunQtUntil([&] { return Form->Status() == 0 && Form->FBookmarksTv->Items().RootCount() == 2; },
                      kPatience)) {
        Form->CancelBtnClick();
        return;
      }
      aScript(*Form);
      // A script may have closed the window itself, and a running store ends it with its own
      // answer; only an idle window still open is cancelled here.
      if (Form->ModalResult() == mrNone && !Form->Saving()) Form->CancelBtnClick();
    });
    TBookmarkManagerViewer Viewer(&Parser);
    return Viewer.Execute(Main->Form->Handle(), aImportChoice);
  }
  static void Select(TBookmarkManager& aForm, TTreeNode* aNode) {
    aForm.FBookmarksTv->SetSelected(aNode);
    // Called by hand, so the buttons match the selection when the test reads them.
    aForm.UpdateControls();
  }
  // The first root node is the bookmark collection; the speed dial is reached through
  // SpeedDialNode.
  static TTreeNode* Root(TBookmarkManager& aForm) { return aForm.FBookmarksTv->Items().Root(0); }
  static TTreeNode* Child(TTreeNode* aNode, const QString& aText) {
    // Looks at direct children only and returns the first with that text.
    for (int I = 0; I < aNode->Count(); ++I)
      if (aNode->Item(I)->Text() == aText) return aNode->Item(I);
    return nullptr;
  }
  static QStringList Texts(const TTreeNode* aNode) {
    QStringList Result;
    for (int I = 0; I < aNode->Count(); ++I) Result << aNode->Item(I)->Text();
    return Result;
  }
  // The seven tool buttons as "1" (on) or "0", in strip order.
  static std::string Buttons(TBookmarkManager& aForm) {
    std::string Result;
    for (const TSpeedButton* Button : {aForm.FToolsBtn, aForm.FAddItemBtn, aForm.FRemoveBtn, aForm.FAddDirBtn,
                                       aForm.FEditBtn, aForm.FUpBtn, aForm.FDownBtn})
      Result += Button->Enabled() ? '1' : '0';
    // With all but the Up button enabled the text is "1111101".
    return Result;
  }
  static bool Idle(TBookmarkManager& aForm) {
    return RunQtUntil([&] { return aForm.Status() == 0; }, kPatience);
  }
  // The positions of aNode's entries in tree order.
  static std::vector<int> Positions(TBookmarkManager& aForm, TTreeNode* aNode) {
    std::vector<int> Result;
    // A node without an entry is skipped, so the result can be shorter than the number of
    // children.
    for (int I = 0; I < aNode->Count(); ++I)
      if (const TCommonBookmark* Entry = aForm.BookmarkOf(aNode->Item(I))) Result.push_back(Entry->Position());
    return Result;
  }

  std::unique_ptr<TMainFormScope> Main;
  std::unique_ptr<TInstalledDialogService> Dialogs;
  TBookmarkHTMLDocument Parser;
  std::deque<std::pair<QString, QString>> Answers;
  int BoxesShown = 0;
  int Choice = 0;
  QTemporaryDir Temp;
};

TEST_F(BookmarkManager, ButtonTableFollowsTheSelection) {
  Run([&](TBookmarkManager& Form) {
    EXPECT_FALSE(Form.FOkBtn->Enabled()) << "OK waits for the first change";
    TTreeNode* Top = Root(Form);
    struct Case {
      const char* name;
      TTreeNode* node;
      const char* buttons;  // tools, add, remove, add folder, edit, up, down
    };
    TTreeNode* Shopping = Top->Item(1);
    TTreeNode* Ebay = Shopping->Item(0);
    // The root can take entries and folders but cannot be removed, edited or moved: "1101000". The
    // first of several lacks only Up and the last lacks only Down. A tile takes no folder, which
    // is the 0 in fourth place of "1110101".
    const Case Cases[] = {
        {"root", Top, "1101000"},
        {"first of several", Top->Item(0), "1111101"},
        {"between two", Top->Item(1), "1111111"},
        {"last of several", Top->Item(Top->Count() - 1), "1111110"},
        {"speed-dial node", Form.SpeedDialNode(), "1100000"},
        {"first tile", Form.SpeedDialNode()->Item(0), "1110101"},
    };
    for (const Case& C : Cases) {
      SCOPED_TRACE(C.name);
      Select(Form, C.node);
      EXPECT_EQ(Buttons(Form), C.buttons);
    }
    // An only child: a folder made for it.
    Answers = {{QStringLiteral("Solo"), QString()}};
    Select(Form, Ebay->Item(0));
    Form.AddDirBtnClick();
    Answers = {{QStringLiteral("Alone"), QStringLiteral("https://alone.test/")}};
    // With a bookmark selected, the new folder is made beside it, so it is searched among the
    // children of the common parent.
    TTreeNode* Solo = Child(Form.FBookmarksTv->Selected()->Parent(), QStringLiteral("Solo"));
    ASSERT_NE(Solo, nullptr);
    Select(Form, Solo);
    // With a folder selected, the new entry goes into that folder.
    Form.AddItemBtnClick();
    // Adding has rebuilt the tree, so the folder is found again by its path and not through the
    // old pointer.
    Solo = Child(Form.FBookmarksTv->Items().Root(0)->Item(1)->Item(0), QStringLiteral("Solo"));
    ASSERT_NE(Solo, nullptr);
    ASSERT_EQ(Solo->Count(), 1);
    Select(Form, Solo->Item(0));
    // An only child can move neither up nor down, so the last two places are both 0.
    EXPECT_EQ(Buttons(Form), "1111100");
    EXPECT_TRUE(Form.FOkBtn->Enabled());
    // Busy: every tool and OK off, the busy cursor, Cancel on.
    Form.SetStatus(MANAGER_STATUS_BUSY);
    // Setting the status alone is not relied on to change the look; the buttons and the cursor are
    // brought up to date by these two calls.
    Form.UpdateControls();
    Form.UpdateScreenCursor();
    EXPECT_EQ(Buttons(Form), "0000000");
    EXPECT_FALSE(Form.FOkBtn->Enabled());
    EXPECT_TRUE(Form.FCancelBtn->Enabled());
    EXPECT_EQ(Form.Widget()->cursor().shape(), Qt::BusyCursor);
    Form.SetStatus(MANAGER_STATUS_IDLE);
  });
}

TEST_F(BookmarkManager, MovesDropsAndDeletes) {
  Run([&](TBookmarkManager& Form) {
    TTreeNode* Top = Root(Form);
    // The names are kept as texts, since they outlive the nodes.
    const QStringList Before = Texts(Top);
    // Up from the node below a folder: before the folder, never into it.
    const QString Third = Before[3];
    Select(Form, Top->Item(3));
    // Up swaps the node with its neighbour: a, b, c, d becomes a, b, d, c, even though c is a
    // folder that could have taken d in.
    Form.UpBtnClick();
    Top = Root(Form);
    EXPECT_EQ(Texts(Top)[2], Third);
    EXPECT_EQ(Top->Item(3)->Text(), Before[2]);
    EXPECT_EQ(Top->Item(3)->Count(), Form.FBookmarksTv->Items().Root(0)->Item(3)->Count());
    EXPECT_TRUE(Form.Modified());

    // Drops: on the root, on a bookmark, on a folder; on itself and into its own subtree.
    TTreeNode* Quillmere = Top->Item(0);
    Select(Form, Quillmere->Item(0));
    const QString Moved = Quillmere->Item(0)->Text();
    // DropNode gets the target, and what is dragged is the selected node. A drop on the root
    // appends it as the last child.
    Form.DropNode(Top);
    Top = Root(Form);
    EXPECT_EQ(Top->Item(Top->Count() - 1)->Text(), Moved);
    // The entry has to follow the node, because the stored parent comes from the entry and not
    // from the tree.
    EXPECT_EQ(Form.BookmarkOf(Top->Item(Top->Count() - 1))->ParentID(), Form.RootBookmarkID());

    Select(Form, Top->Item(Top->Count() - 1));
    // A drop on a bookmark puts the node in that bookmark's place, here index 5, and the others
    // move down.
    Form.DropNode(Top->Item(5));
    Top = Root(Form);
    EXPECT_EQ(Top->Item(5)->Text(), Moved);
    // A move numbers the siblings anew, so their positions equal their indexes: 0, 1, 2 and so on.
    EXPECT_EQ(Positions(Form, Top), [&] {
      std::vector<int> P(Top->Count());
      for (int I = 0; I < Top->Count(); ++I) P[I] = I;
      return P;
    }());

    Select(Form, Top->Item(5));
    TTreeNode* Search = Top->Item(3);
    const QString SearchName = Search->Text();
    Form.DropNode(Search);
    Top = Root(Form);
    // Moving the bookmark out may shift the folder's index, so it is found by name.
    Search = Child(Top, SearchName);
    EXPECT_EQ(Search->Item(Search->Count() - 1)->Text(), Moved);

    const QStringList Settled = Texts(Top);
    TTreeNode* Shopping = Child(Top, Top->Item(1)->Text());
    Select(Form, Shopping);
    // A folder dropped on itself or on its own child would end up below itself and cut off from
    // the root, so both drops change nothing.
    Form.DropNode(Shopping);
    Form.DropNode(Shopping->Item(0));
    EXPECT_EQ(Texts(Root(Form)), Settled);

    // A folder goes with everything below it; the middle of three leaves a gap.
    const int Rows = Form.BookmarkList().Count();
    Shopping = Root(Form)->Item(1);
    // The folder itself, its children and the children of its first child: with 3 children, the
    // first holding 4 entries, that is 1 + 3 + 4 = 8.
    const int Below = 1 + Shopping->Count() + Shopping->Item(0)->Count();
    Select(Form, Shopping);
    Form.RemoveBtnClick();
    EXPECT_EQ(Form.BookmarkList().Count(), Rows - Below);
    TTreeNode* Quill = Root(Form)->Item(0);
    ASSERT_GE(Quill->Count(), 3);
    const std::vector<int> Kept = Positions(Form, Quill);
    Select(Form, Quill->Item(1));
    Form.RemoveBtnClick();
    Quill = Root(Form)->Item(0);
    // Deleting does not renumber: positions 0, 1, 2 without the middle one stay 0 and 2.
    EXPECT_EQ(Positions(Form, Quill).at(0), Kept[0]);
    EXPECT_EQ(Positions(Form, Quill).at(1), Kept[2]);
  });
}

TEST_F(BookmarkManager, KeysAndDialogsThatChangeNothing) {
  Run([&](TBookmarkManager& Form) {
    TTreeNode* Top = Root(Form);
    const int Rows = Form.BookmarkList().Count();
    Select(Form, Top->Item(3));
    for (const TShiftState Shift : {TShiftState(ssShift), TShiftState(ssCtrl), TShiftState(ssAlt)})
      Form.TreeKeyUp(win::VK_DELETE, Shift);
    // The root is selected and Delete comes without a modifier, so it is the node itself that is
    // protected here.
    Select(Form, Root(Form));
    Form.TreeKeyUp(win::VK_DELETE, TShiftState());
    EXPECT_EQ(Form.BookmarkList().Count(), Rows);
    Form.TreeDblClick();
    EXPECT_EQ(BoxesShown, 0) << "the root opens no dialog";
    // An empty name is refused and the runner then cancels the box, so neither the node nor the
    // modified flag may change.
    Answers = {{QString(), QString()}};
    Select(Form, Root(Form)->Item(0));
    const QString Name = Root(Form)->Item(0)->Text();
    Form.EditBtnClick();
    EXPECT_EQ(Root(Form)->Item(0)->Text(), Name);
    EXPECT_FALSE(Form.Modified());
    // The counter-check: the same index that survived Delete with Shift, Ctrl and Alt loses
    // exactly one entry to the plain key.
    Select(Form, Root(Form)->Item(3));
    Form.TreeKeyUp(win::VK_DELETE, TShiftState());
    EXPECT_EQ(Form.BookmarkList().Count(), Rows - 1);
  });
}

TEST_F(BookmarkManager, SpeedDialTiles) {
  Run([&](TBookmarkManager& Form) {
    TTreeNode* Dial = Form.SpeedDialNode();
    // The grid size is read from the settings, so the test holds for other sizes too; 3 rows of 4
    // columns give 12 nodes.
    const int Cells =
        ManagerSettings(Manager->Get())->SpeedDialRows() * ManagerSettings(Manager->Get())->SpeedDialCols();
    ASSERT_GT(Cells, 0);
    ASSERT_EQ(Dial->Count(), Cells) << "one node per cell";
    EXPECT_EQ(Dial->Item(Cells - 1)->Text().toStdString(), "< empty >");
    // Adding with the speed dial chosen adds a tile; a bad address is refused.
    Select(Form, Dial);
    // The first pair is spent on the refused address, and the other three serve the three calls in
    // the loop below.
    Answers = {{QStringLiteral("No scheme"), QStringLiteral("www.example.org")},
               {QStringLiteral("A"), QStringLiteral("https://a.test/")},
               {QStringLiteral("B"), QStringLiteral("https://b.test/")},
               {QStringLiteral("C"), QStringLiteral("https://c.test/")}};
    Form.AddItemBtnClick();
    ASSERT_FALSE((*Dialogs)->Boxes.empty());
    EXPECT_EQ((*Dialogs)->Boxes.back().Text, QStringLiteral("The URL is incorrect"));
    // The refused tile leaves no node behind, and the box is closed by the runner.
    EXPECT_EQ(Form.SpeedDialNode()->Count(), Cells);
    for (int I = 0; I < 3; ++I) Form.AddItemBtnClick();
    // Only the three new tiles from here on.
    for (int I = 0; I < Cells; ++I) {
      // Index 0 is removed each time because the rest move up. After as many rounds as there were
      // cells, only the tiles added behind them remain.
      Select(Form, Form.SpeedDialNode()->Item(0));
      Form.RemoveBtnClick();
    }
    ASSERT_EQ(Texts(Form.SpeedDialNode()), (QStringList{"A", "B", "C"}));
    Select(Form, Form.SpeedDialNode()->Item(0));
    // A tile is put before the one it is dropped on, and A already stands before B.
    Form.DropNode(Form.SpeedDialNode()->Item(1));
    EXPECT_EQ(Texts(Form.SpeedDialNode()), (QStringList{"A", "B", "C"})) << "A onto B";
    // Before C means between B and C, so the order becomes B, A, C.
    Form.DropNode(Form.SpeedDialNode()->Item(2));
    EXPECT_EQ(Texts(Form.SpeedDialNode()), (QStringList{"B", "A", "C"}));
    // The list behind the nodes has to be in the same order as the tree, not only the texts.
    EXPECT_EQ(Form.SpeedDialList()[1]->Title(), QStringLiteral("A"));

    // Tile onto a folder copies a bookmark; bookmark onto a tile adds a tile; a folder does nothing.
    TTreeNode* Folder = Root(Form)->Item(0);
    const int FolderEntries = Folder->Count();
    Select(Form, Form.SpeedDialNode()->Item(0));
    Form.DropNode(Folder);
    Folder = Root(Form)->Item(0);
    ASSERT_EQ(Folder->Count(), FolderEntries + 1);
    EXPECT_EQ(Folder->Item(FolderEntries)->Text(), QStringLiteral("B"));
    // Still three tiles: the drop on a folder copied B and left the tile where it was.
    EXPECT_EQ(Form.SpeedDialNode()->Count(), 3);
    Select(Form, Root(Form)->Item(3));
    Form.DropNode(Form.SpeedDialNode()->Item(0));
    // The other direction adds a tile as well, so a bookmark dropped on the speed dial makes four.
    EXPECT_EQ(Form.SpeedDialNode()->Count(), 4);
    Select(Form, Root(Form)->Item(0));
    // A folder has no address to make a tile of, so the number stays at four.
    Form.DropNode(Form.SpeedDialNode()->Item(0));
    EXPECT_EQ(Form.SpeedDialNode()->Count(), 4);
  });
}

TEST_F(BookmarkManager, ImportsMergeAboveTheHighestIdAndExportsAskBeforeReplacing) {
  Run([&](TBookmarkManager& Form) {
    // Taken before the import, so the new ids can be compared with the highest one in use.
    const int MaxBefore = Form.GetMaxBookmarkID();
    const int TopBefore = Root(Form)->Count();
    // The same file is read twice: the second round makes a folder of its own and does not merge
    // into the first.
    for (int Round = 0; Round < 2; ++Round) {
      (*Dialogs)->FileAnswers = {Fixture(QStringLiteral("glib-bookmarks.xbel"))};
      Form.ImportXBELClick();
      ASSERT_TRUE(Idle(Form));
    }
    TTreeNode* Top = Root(Form);
    ASSERT_EQ(Top->Count(), TopBefore + 2);
    TTreeNode* Imported = Top->Item(TopBefore);
    EXPECT_EQ(Imported->Text(), QStringLiteral("Imported XBEL bookmarks"));
    EXPECT_EQ(Texts(Imported), (QStringList{"Debian & friends", "Local <docs>", "https://example.org/search?q=a&b=c"}));
    // Ids above the former highest cannot clash with those of entries already in the list.
    EXPECT_GT(Form.BookmarkOf(Imported)->ID(), MaxBefore);
    // Positions count from 0, so behind 5 entries the imported folder gets position 5.
    EXPECT_EQ(Form.BookmarkOf(Imported)->Position(), TopBefore);
    EXPECT_TRUE(Form.Modified());

    // The speed dial from a file replaces every tile.
    const QString Tiles = Temp.filePath(QStringLiteral("tiles.xbel"));
    QFile File(Tiles);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("<xbel><speeddial href=\"https://one.test/\"><title>One</title></speeddial></xbel>");
    File.close();
    (*Dialogs)->FileAnswers = {Tiles};
    Form.ImportSpeedDialClick();
    ASSERT_TRUE(Idle(Form));
    // One node is left although there was one per cell before, so the import does not fill up with
    // empty cells.
    EXPECT_EQ(Texts(Form.SpeedDialNode()), QStringList{"One"});

    // Exporting over a file and answering No writes nothing.
    const QString Existing = Temp.filePath(QStringLiteral("existing.xbel"));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.close();
    QFile Target(Existing);
    ASSERT_TRUE(Target.open(QIODevice::WriteOnly));
    // A known content, so that any writing to the file would show.
    Target.write("keep");
    Target.close();
    (*Dialogs)->FileAnswers = {Existing};
    (*Dialogs)->BoxAnswer = TMessageBoxResult::No;
    (*Dialogs)->FileDialogs.clear();
    Form.ExportXBELClick();
    // Checked without waiting: after a No the window has not become busy at all.
    EXPECT_EQ(Form.Status(), 0);
    ASSERT_TRUE(Target.open(QIODevice::ReadOnly));
    EXPECT_EQ(Target.readAll(), QByteArray("keep"));
    Target.close();
    // The list of dialogs was cleared before the command, so this one is the export's own.
    ASSERT_EQ((*Dialogs)->FileDialogs.size(), 1u);
    const QString Proposed = (*Dialogs)->FileDialogs[0].Options.FileName;
    // Only the two ends of the proposed name are fixed; what stands between the brackets is left
    // open.
    EXPECT_TRUE(Proposed.startsWith(QStringLiteral("Bookmarks (")) && Proposed.endsWith(QStringLiteral(").xbel")))
        << Proposed.toStdString();

    // Yes writes a copy taken at the command: an edit made meanwhile is not in it.
    (*Dialogs)->FileAnswers = {Existing};
    (*Dialogs)->BoxAnswer = TMessageBoxResult::Yes;
    Form.ExportSpeedDialClick();
    // Changed before the wait, so the edit is made after the command was given. The file must
    // still say "One".
    Form.SpeedDialList()[0]->SetTitle(QStringLiteral("Changed meanwhile"));
    ASSERT_TRUE(Idle(Form));
    ASSERT_TRUE(Target.open(QIODevice::ReadOnly));
    const QByteArray Written = Target.readAll();
    EXPECT_TRUE(Written.contains("<title>One</title>")) << Written.toStdString();
    EXPECT_EQ((*Dialogs)->Boxes.back().Text, QStringLiteral("Bookmarks exported successfully."));
    EXPECT_TRUE((*Dialogs)->FileDialogs.back().Options.FileName.startsWith(QStringLiteral("Speed dial (")));
  });
}

TEST_F(BookmarkManager, OkStoresTheTreeAndTheTilesAndAFailedStoreKeepsTheEdits) {
  // A large import, then its first folder moved into a folder made afterwards:
  // the moved folder's entries sort before it, and all of them must be stored.
  const QString Big = Temp.filePath(QStringLiteral("big.xbel"));
  {
    QFile File(Big);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("<xbel>");
    // 100 folders with 99 bookmarks each give 9900 bookmarks, which the row counts below add up
    // again.
    for (int F = 0; F < 100; ++F) {
      File.write(QStringLiteral("<folder><title>F%1</title>").arg(F).toUtf8());
      for (int B = 0; B < 99; ++B)
        File.write(QStringLiteral("<bookmark href=\"https://b%1-%2.test/\"><title>B%1-%2</title></bookmark>")
                       .arg(F)
                       .arg(B)
                       .toUtf8());
      File.write("</folder>");
    }
    File.write("</xbel>");
  }
  const int RowsBefore = CliInt(QStringLiteral("SELECT count(*) FROM bookmarks;"));
  Run([&](TBookmarkManager& Form) {
    (*Dialogs)->FileAnswers = {Big};
    Form.ImportXBELClick();
    ASSERT_TRUE(Idle(Form));
    // An import is appended to the root, so its folder is the last child.
    TTreeNode* Imported = Root(Form)->Item(Root(Form)->Count() - 1);
    Select(Form, Imported);
    Answers = {{QStringLiteral("Newer"), QString()}};
    Form.AddDirBtnClick();
    // The new folder has rebuilt the tree, so the import folder is fetched again before anything
    // below it is used.
    Imported = Root(Form)->Item(Root(Form)->Count() - 1);
    TTreeNode* Newer = Child(Imported, QStringLiteral("Newer"));
    ASSERT_NE(Newer, nullptr);
    Select(Form, Imported->Item(0));
    // The moved folder F0 is older than its new parent, so its id is the lower one.
    Form.DropNode(Newer);
    // Every cell is listed: one goes, so the first new tile fits and the second lies beyond the grid.
    Select(Form, Form.SpeedDialNode()->Item(0));
    // Removing a tile takes its node out of the list and so makes room for one new tile within the
    // grid.
    Form.RemoveBtnClick();
    Select(Form, Form.SpeedDialNode());
    Answers = {{QStringLiteral("Tile"), QStringLiteral("https://tile.test/")},
               {QStringLiteral("Beyond"), QStringLiteral("https://beyond.test/")}};
    Form.AddItemBtnClick();
    Form.AddItemBtnClick();

    // The database's failure answer keeps the window and its edits.
    ASSERT_TRUE(win::PostMessage(Form.Handle(), BOOKMARKS_SAVED_MSG, 0, 0));
    // The posted answer is handled only when events run. It is sent by hand with a result of 0,
    // the failure case, without a store having been started.
    Pump(100);
    EXPECT_TRUE(Form.Visible());
    // OK stays available, so the user can try again; the real store follows below.
    EXPECT_TRUE(Form.FOkBtn->Enabled());
    EXPECT_EQ((*Dialogs)->Boxes.back().Text, QStringLiteral("There was an error saving the bookmarks."));

    Form.OkBtnClick();
    EXPECT_TRUE(Form.Saving());
    Form.Close();
    EXPECT_TRUE(Form.Visible()) << "the title bar cannot close it while storing";
    // A drop while storing changes nothing.
    Select(Form, Root(Form)->Item(0));
    // Checked through the row counts and parents read after the run, as the store is still going
    // on here.
    Form.DropNode(Root(Form)->Item(1));
    EXPECT_TRUE(RunQtUntil([&] { return Form.ModalResult() == mrOk; }, kPatience))
        << (*Dialogs)->Boxes.size() << " boxes, the last: " << (*Dialogs)->Boxes.back().Text.toStdString();
  });
  // The import folder, its 100 folders, their 9900 bookmarks and the folder "Newer" make 10002 new
  // rows.
  EXPECT_EQ(CliInt(QStringLiteral("SELECT count(*) FROM bookmarks;")), RowsBefore + 1 + 100 + 9900 + 1);
  // The entries of the moved folder have to keep it as their parent, as moving F0 changes only its
  // own parent.
  EXPECT_EQ(CliInt(QStringLiteral("SELECT count(*) FROM bookmarks b JOIN bookmarks f ON b.bk_parent_id=f.id "
                                  "WHERE f.bk_name='F0';")),
            99);
  EXPECT_EQ(CliValue(QStringLiteral("SELECT p.bk_name FROM bookmarks f JOIN bookmarks p ON f.bk_parent_id=p.id "
                                    "WHERE f.bk_name='F0';")),
            QStringLiteral("Newer"));
  // Reopened, every entry is there.
  Run([&](TBookmarkManager& Form) {
    // A second window loads from the database, so this shows that the stored rows can be read back
    // into the same tree.
    EXPECT_EQ(Form.BookmarkList().Count(), RowsBefore + 1 + 100 + 9900 + 1);
    TTreeNode* Imported = Root(Form)->Item(Root(Form)->Count() - 1);
    TTreeNode* Newer = Child(Imported, QStringLiteral("Newer"));
    ASSERT_NE(Newer, nullptr);
    ASSERT_EQ(Newer->Count(), 1);
    EXPECT_EQ(Newer->Item(0)->Count(), 99);
  });
  QStringList Stored;
  for (int I = 0;
       I < ManagerSettings(Manager->Get())->SpeedDialRows() * ManagerSettings(Manager->Get())->SpeedDialCols(); ++I) {
    QString URI;
    QString Title;
    // A cell that holds no tile answers false and is passed over.
    if (SpeedDialCalls(Manager->Get())->GetSpeedDialInfo(I, URI, Title)) Stored << URI;
  }
  EXPECT_TRUE(Stored.contains(QStringLiteral("https://tile.test/")));
  // The second tile had no cell left in the grid, so it is not found among the stored ones.
  EXPECT_FALSE(Stored.contains(QStringLiteral("https://beyond.test/")));
}

TEST_F(BookmarkManager, CancelDuringTheStoreClosesAtOnce) {
  const int RowsBefore = CliInt(QStringLiteral("SELECT count(*) FROM bookmarks;"));
  Run([&](TBookmarkManager& Form) {
    Select(Form, Root(Form)->Item(3));
    // One bookmark is removed to give the store something to do, and it is the difference of one
    // row awaited below.
    Form.RemoveBtnClick();
    Form.OkBtnClick();
    EXPECT_TRUE(Form.Saving());
    // Unlike the title bar's close, Cancel is obeyed while the store is running.
    Form.CancelBtnClick();
  });
  // The database stores its own copy after the window is gone.
  EXPECT_TRUE(RunQtUntil([&] { return CliInt(QStringLiteral("SELECT count(*) FROM bookmarks;")) == RowsBefore - 1; },
                         kPatience));
}

TEST_F(BookmarkManager, CancellingTheImportChoiceClosesTheManager) {
  bool Scripted = false;
  // Choice is still 0, so the runner cancels the import choice that this run opens with.
  EXPECT_TRUE(Run([&](TBookmarkManager&) { Scripted = true; }, true));
  // The choice came up with the load and its Cancel closed the window first.
  EXPECT_TRUE(Scripted);
  Choice = 2;
  (*Dialogs)->FileAnswers = {Fixture(QStringLiteral("firefox-bookmarks.html"))};
  Run(
      [&](TBookmarkManager& Form) {
        // The chosen import starts without a click from the script, so its end has to be awaited
        // before the tree is read.
        ASSERT_TRUE(Idle(Form));
        TTreeNode* Top = Root(Form);
        EXPECT_EQ(Top->Item(Top->Count() - 1)->Text(), QStringLiteral("Imported HTML bookmarks"));
      },
      true);
}

TEST_F(BookmarkManager, RendersTheCollectionAndTheSpeedDial) {
  // The program's own icon sets, so that the buttons and nodes show their pictures.
  SetResourceReader(&BuiltInIconPackage);
  // Made after the reader is set, so that the pictures come from the built-in package.
  CreateGlobalImgLibrary();
  Run([&](TBookmarkManager& Form) {
    // A fixed size, because the pixel positions below only make sense for this window.
    Form.SetBounds(0, 0, 520, 700);
    Select(Form, Form.SpeedDialNode()->Item(1));
    Pump(100);
    const QImage Image = Form.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(Image.size(), QSize(520, 700));
    // QUILL_WRITE_PICTURES=1 refreshes the picture in docs/controls.
    if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
      ASSERT_TRUE(Image.save(QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/controls/bookmark-manager.png")));
    }
    // Counts pixels with a grey value under 96 of 255. A plain light window has next to none, so
    // more than 500 means that something was drawn.
    int Dark = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
      for (int X = 0; X < Image.width(); ++X) Dark += qGray(Image.pixel(X, Y)) < 96 ? 1 : 0;
    EXPECT_GT(Dark, 500) << "the tree's texts are drawn";
    // The dark default style keeps the tree's white: the node texts (right of the
    // second level's icons) turn dark on it instead of the style's light text.
    ASSERT_TRUE(TrySetStyle(QStringLiteral("Onyx Blue")));
    // Repaints with the new style before the second picture is taken.
    Form.Widget()->update();
    Pump(100);
    const QImage Styled = Form.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int DarkOnWhite = 0;
    // The area starts at x = 60 and y = 40, which leaves out the first columns with their icons
    // and the window's upper edge.
    for (int Y = 40; Y < 640; ++Y)
      for (int X = 60; X < 300; ++X) DarkOnWhite += qGray(Styled.pixel(X, Y)) < 96 ? 1 : 0;
    EXPECT_EQ(Styled.pixel(5, 200), qRgb(255, 255, 255)) << "the tree keeps its white";
    EXPECT_GT(DarkOnWhite, 500) << "the node texts stay readable";
    // The style belongs to the whole program, so the usual one is put back for the tests that
    // follow.
    EXPECT_TRUE(TrySetStyle(QStringLiteral("Windows")));
  });
  // Freed only after the window that draws from the library is gone.
  DestroyGlobalImgLibrary();
}

}  // namespace

namespace {

// The base window alone, for the id rule of an empty list.
class TBareManager final : public TCommonBookmarkManager {
 public:
  using TCommonBookmarkManager::AppendEntry;
  using TCommonBookmarkManager::TCommonBookmarkManager;
};

TEST(BookmarkManagerIds, TheFirstEntryOfAnEmptyListTakesTheLowestIdButOne) {
  // Declared before the window, so it is destroyed after it; the window is built on this form.
  const TMainFormScope Main;
  TBareManager Window(Main.Form.get());
  // An empty list has no highest id and answers with the value that means none.
  EXPECT_EQ(Window.GetMaxBookmarkID(), kNoBookmarkID);
  // New ids go one above the highest. The lowest int, -2147483648, is not handed out, so the first
  // entry gets -2147483647 and the next -2147483646.
  EXPECT_EQ(Window.AppendEntry(std::make_unique<TCommonBookmark>())->ID(), -2147483647);
  EXPECT_EQ(Window.AppendEntry(std::make_unique<TCommonBookmark>())->ID(), -2147483646);
}

}  // namespace
