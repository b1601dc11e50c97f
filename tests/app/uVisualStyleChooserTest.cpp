// The appearance dialog, run by script against a service object and a private
// data folder: the style list and its preview, importing and exporting icon
// packages (checked with Info-ZIP's unzip), making, renaming and deleting sets
// under the safe-name rules, and the incremental search of the icons.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "AppTestSupport.h"
#include "app/uVisualStyleChooser.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/StyleManager.h"
#include "platform/win/Registry.h"
#include "support/TestChild.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uVisualStylePreview.h"
#include "ui/controls/uZipPackages.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "ui/tabs/uGenericTabHeader.h"

namespace {

// Each test scripts the dialog through Run and then looks at the image folder, at Screen, which
// records boxes and file dialogs, or at Viewer, which keeps the confirmed choice. Manager is made
// on demand and stays for all runs of one test.
class StyleChooser : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    // Fixes the language, so captions such as the page and style names do not depend on the
    // machine running the tests.
    GlobalTranslations().DefaultEnglishValues();
    Screen->Styles = true;
    Screen->StyleList = StyleNames();
    CreateGlobalImgLibrary();
  }
  void TearDown() override {
    // Taken down in the reverse order of creation: the service object goes while the image library
    // and the base fixture still exist.
    Manager.reset();
    DestroyGlobalImgLibrary();
    TAppTest::TearDown();
  }
  // The service object, reading the settings stored before it is made.
  void MakeManager(const std::vector<std::pair<QString, QString>>& aTexts = {}) {
    {
      // The inner block closes the key before the service object is made. A failed ASSERT returns
      // from this helper only and leaves Manager null.
      win::TRegistryKey Key;
      ASSERT_TRUE(Key.OpenKey(win::HKEY_CURRENT_USER, QStringLiteral("\\Software\\Quillmere\\instance1\\"), true));
      for (const auto& [Name, Value] : aTexts) ASSERT_TRUE(Key.WriteString(Name, Value));
    }
    Manager = std::make_unique<TManagerFixture>(nullptr);
  }
  // Runs the dialog with aScript as the user; an input box on the way is
  // answered with the next of Answers (cancelled when none is left).
  bool Run(const std::function<void(TVisualStyleChooser&)>& aScript) {
    // A test that needs stored settings calls MakeManager itself beforehand; otherwise the first
    // Run makes one without any. Later runs in the same test share it.
    if (!Manager) MakeManager();
    // The scope covers Execute, so this lambda is called for every modal form. When the script
    // opens an input box, the lambda is entered a second time, inside the running script.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      if (auto* Input = dynamic_cast<TDoubleInputBox*>(&aForm)) {
        if (Answers.empty()) {
          Input->CancelBtnClick(Input->CancelBtn);
          return;
        }
        // Answers are used up from the front, one for each box. A test can check that the list is
        // empty to prove that every expected box did appear.
        Input->Edit1->SetText(Answers.front());
        Answers.erase(Answers.begin());
        Input->OkBtnClick(Input->OkBtn);
        return;
      }
      auto* Dialog = dynamic_cast<TVisualStyleChooser*>(&aForm);
      ASSERT_NE(Dialog, nullptr);
      aScript(*Dialog);
      // A script that pressed OK has already hidden the dialog. Every other script ends in Cancel
      // here, which ends the modal run and makes Run return false.
      if (Dialog->Visible()) Dialog->CancelBtn->PerformClick();
    });
    return Viewer.Execute(Manager->Get());
  }
  static void Choose(TVisualStyleChooser& aDialog, const QString& aSet) {
    // A name that is not in the list gives index -1, so nothing is selected. The change handler is
    // then called by hand, to do what a pick by the user would set off.
    aDialog.ImagesCbx->SetItemIndex(static_cast<int>(aDialog.ImagesCbx->Items().indexOf(aSet)));
    aDialog.ImagesCbxChange(aDialog.ImagesCbx);
  }
  // The tests append set names directly, so they count on this path ending in a separator.
  static QString Root() { return ImgResourcesFolder(); }
  static QString Fugue(int aNumber) {
    // Pads to three digits: Fugue(7) is Fugue/007.png and Fugue(240) is Fugue/240.png.
    return Root() + QStringLiteral("Fugue/%1.png").arg(aNumber, 3, 10, QLatin1Char('0'));
  }
  // A package of Fugue's icons under the given entry names.
  QString Package(const QString& aName, const std::vector<std::pair<QString, int>>& aEntries) {
    const QString Path = Files.filePath(aName);
    TZipPackageWriter Writer;
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(Writer.Create(Path));
    for (const auto& [Entry, Number] : aEntries) EXPECT_TRUE(Writer.AddFile(Entry, Fugue(Number))) << Entry.toStdString();
    EXPECT_TRUE(Writer.Close());
    return Path;
  }
  static QStringList Entries(const QString& aFolder) {
    // Sorted by name, so results can be compared with a list written in a fixed order.
    return QDir(aFolder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  }

  std::unique_ptr<TManagerFixture> Manager;
  TVisualStyleChooserViewer Viewer;
  // Holds the packages and exported files, and removes them when the fixture is destroyed.
  QTemporaryDir Files;
  std::vector<QString> Answers;
};

}  // namespace

TEST_F(StyleChooser, PackageEntriesAndTypedSearchesFollowTheNumberRules) {
  // Exactly three characters must stand before the extension, and they must read as 1 to 240; 0
  // means the entry is no icon. So 1.png is too short and 0241.png too long, while +05.png has
  // three characters and reads as 5. The extension may be in capitals, but a folder in the name
  // rules the entry out.
  const struct {
    const char* Entry;
    int Number;
  } Entries[] = {
      {"001.png", 1}, {"1.png", 0},   {"0241.png", 0},     {"icons/002.png", 0}, {"003.PNG", 3}, {"+05.png", 5},
      {"-01.png", 0}, {"000.png", 0}, {"240.png", 240},    {"241.png", 0},       {"a01.png", 0}, {"001.png.txt", 0},
      {"001.gif", 0}, {"..\\001.png", 0},
  };
  for (const auto& Row : Entries)
    EXPECT_EQ(TVisualStyleChooser::PackageIconNumber(QString::fromLatin1(Row.Entry)), Row.Number) << Row.Entry;
  // The result is a zero-based list item, one less than the icon number: 7 gives 6. Numbers above
  // 240 stop at the last item, 239. Zero, negative numbers and text that is not wholly a number
  // give -1.
  const struct {
    const char* Typed;
    int Item;
  } Searches[] = {{"7", 6}, {"007", 6}, {"+7", 6}, {"240", 239}, {"999", 239}, {"0", -1}, {"-3", -1}, {"abc", -1},
                  {"7a", -1}, {"", -1}};
  for (const auto& Row : Searches)
    EXPECT_EQ(TVisualStyleChooser::FindIconItem(QString::fromLatin1(Row.Typed)), Row.Item) << Row.Typed;
  // Blanks around a name are trimmed. Path separators of either kind, colons, names of dots alone
  // and Windows device names such as CON are refused, so a set cannot end up outside the image
  // folder.
  const struct {
    const char* Name;
    const char* Safe;
  } Names[] = {{"Mine", "Mine"}, {"  Mine  ", "Mine"}, {"../x", ""}, {"a/b", ""}, {"..", ""}, {".", ""},
               {"a\\b", ""},    {"CON", ""},          {"x:y", ""},  {"", ""}};
  for (const auto& Row : Names)
    EXPECT_EQ(TVisualStyleChooser::SafeSetName(QString::fromLatin1(Row.Name)), QString::fromLatin1(Row.Safe)) << Row.Name;
}

TEST_F(StyleChooser, OnyxBlueIsPreselectedAndWindowsShowsTheSystemLook) {
  // No style name stored.
  Screen->StyleName.clear();
  MakeManager();
  // Either starting point is accepted, nothing stored or Onyx Blue, as both have to lead to Onyx
  // Blue being preselected.
  ASSERT_TRUE(ManagerSettings(Manager->Get())->NextVisualStyleName().isEmpty() ||
              ManagerSettings(Manager->Get())->NextVisualStyleName() == QLatin1String("Onyx Blue"));
  bool Confirmed = Run([](TVisualStyleChooser& aDialog) {
    ASSERT_GT(aDialog.VisualStylesCbx->ItemCount(), 1);
    EXPECT_EQ(aDialog.VisualStylesCbx->Text(), QStringLiteral("Onyx Blue"));
    EXPECT_EQ(aDialog.VisualStyleName(), QStringLiteral("Onyx Blue"));
    EXPECT_EQ(aDialog.VisualStylePreview1->StyleName(), QStringLiteral("Onyx Blue"));
    EXPECT_EQ(aDialog.GenericTabHeader1->LastSelectIdx(), 0) << "the styles page opens";
    EXPECT_EQ(aDialog.GenericTabBody1->ShownPageID(), aDialog.VisualStylesTp->PageID());
    aDialog.VisualStylesCbx->SetItemIndex(static_cast<int>(aDialog.VisualStylesCbx->Items().indexOf(QStringLiteral("Windows"))));
    aDialog.VisualStylesCbxChange(aDialog.VisualStylesCbx);
    EXPECT_EQ(aDialog.VisualStyleName(), QStringLiteral("Windows"));
    // For Windows the preview is given no style name and shows the choice only in its caption,
    // while the dialog itself still reports Windows as the selected name.
    EXPECT_EQ(aDialog.VisualStylePreview1->StyleName(), QString());
    EXPECT_EQ(aDialog.VisualStylePreview1->Caption(), QStringLiteral("Windows"));
    EXPECT_TRUE(aDialog.VisualStylePreview1->Available());
    aDialog.OKBtn->PerformClick();
  });
  EXPECT_TRUE(Confirmed);
  // The viewer has copied the choice, so it can be read after the dialog has closed. The image set
  // was not touched and keeps its preselected value.
  EXPECT_EQ(Viewer.VisualStyleName(), QStringLiteral("Windows"));
  EXPECT_EQ(Viewer.ImageStyleName(), QStringLiteral("Fugue"));
  // Cancel hands nothing back.
  EXPECT_FALSE(Run([](TVisualStyleChooser&) {}));
  // Without styles the images page opens.
  Screen->Styles = false;
  // With styles switched off the first page has nothing to offer, so the strip must start on index
  // 1.
  Run([](TVisualStyleChooser& aDialog) {
    EXPECT_EQ(aDialog.GenericTabHeader1->LastSelectIdx(), 1);
    EXPECT_EQ(aDialog.GenericTabBody1->ShownPageID(), aDialog.ImagesTp->PageID());
  });
  // Calls the viewer directly, since Run would supply a service object. No runner is in place any
  // more, so this has to return without showing a dialog.
  EXPECT_FALSE(Viewer.Execute(nullptr)) << "no service object";
}

TEST_F(StyleChooser, ImportingAPackageTwiceGivesTwoSetsAndTakesOnlyRootIconFiles) {
  // Each entry gets a different icon as its content. Only two names qualify: 001.png, and 003.PNG,
  // which is written to the set in lower case as 003.png.
  const QString Icons = Package(QStringLiteral("Icons.zip"), {{QStringLiteral("001.png"), 1},
                                                              {QStringLiteral("1.png"), 2},
                                                              {QStringLiteral("0241.png"), 3},
                                                              {QStringLiteral("icons/002.png"), 4},
                                                              {QStringLiteral("003.PNG"), 5},
                                                              {QStringLiteral("readme.png"), 6}});
  const QString Empty = Package(QStringLiteral("Nothing.zip"), {{QStringLiteral("icons/004.png"), 4}});
  // File dialogs take these in order, one for each import: the same package twice, then the one
  // whose only icon lies in a folder.
  Screen->FileAnswers = {Icons, Icons, Empty};
  Run([&](TVisualStyleChooser& aDialog) {
    aDialog.OpenPkgBtnClick(nullptr);
    EXPECT_EQ(aDialog.ImagesCbx->Text(), QStringLiteral("Icons"));
    aDialog.OpenPkgBtnClick(nullptr);
    // The name Icons is taken by now, so the second import gets a number added and leaves the
    // first set alone.
    EXPECT_EQ(aDialog.ImagesCbx->Text(), QStringLiteral("Icons(1)"));
    EXPECT_EQ(aDialog.ImageStyleName(), QStringLiteral("Icons(1)"));
    aDialog.OpenPkgBtnClick(nullptr);
    EXPECT_EQ(aDialog.ImagesCbx->Text(), QStringLiteral("Icons(1)")) << "nothing imported, nothing selected";
  });
  const QStringList Expected{QStringLiteral("001.png"), QStringLiteral("003.png")};
  EXPECT_EQ(Entries(Root() + QStringLiteral("Icons")), Expected);
  EXPECT_EQ(Entries(Root() + QStringLiteral("Icons(1)")), Expected);
  EXPECT_FALSE(QFileInfo::exists(Root() + QStringLiteral("Nothing"))) << "a package without icons makes no folder";
  ASSERT_EQ(Screen->FileDialogs.size(), 3u);
  EXPECT_EQ(Screen->FileDialogs[0].Options.Filter, GlobalTranslations().GetItem(1748) + QStringLiteral("|*.zip"));
  EXPECT_EQ(Screen->FileDialogs[0].Options.DefaultExt, QStringLiteral("zip"));
  EXPECT_EQ(Screen->FileDialogs[0].Options.InitialDir, ManagerSettings(Manager->Get())->DownloadsDir());
}

TEST_F(StyleChooser, AnExportedPackageListsWithInfoZipAsRootIconEntries) {
  const QString Out = Files.filePath(QStringLiteral("Fugue.zip"));
  // One answer for each of the three exports in this test, all to the same file, so the second and
  // third meet an existing package.
  Screen->FileAnswers = {Out, Out, Out};
  Run([&](TVisualStyleChooser& aDialog) {
    Choose(aDialog, QStringLiteral("Fugue"));
    aDialog.SavePkgBtnClick(nullptr);
    EXPECT_EQ(Screen->FileDialogs.back().Options.FileName, QStringLiteral("Fugue"));
  });
  QByteArray Listing;
  // An independent program reads the package, so a mistake shared by the project's own zip writer
  // and reader would still show.
  ASSERT_TRUE(RunChildToEnd(QStringLiteral("/usr/bin/unzip"), {QStringLiteral("-l"), Out}, Listing, 10000));
  QStringList Listed;
  for (const QString& Line : QString::fromUtf8(Listing).split(QLatin1Char('\n'))) {
    const QStringList Fields = Line.simplified().split(QLatin1Char(' '));
    // A file row of the listing has four fields: length, date, time and name. Checking for four
    // fields and the extension drops the heading, the rulers and the totals. An entry stored with
    // a folder would keep it in the name and fail the comparison below.
    if (Fields.size() == 4 && Fields.last().endsWith(QLatin1String(".png"))) Listed << Fields.last();
  }
  QStringList Expected;
  // Counting up also gives the order in which the entries must stand in the package. The separate
  // check for 240 keeps missing source icons from shortening both lists unnoticed.
  for (int Number = 1; Number <= 240; ++Number)
    if (QFileInfo::exists(Fugue(Number))) Expected << QStringLiteral("%1.png").arg(Number, 3, 10, QLatin1Char('0'));
  EXPECT_EQ(Listed, Expected);
  EXPECT_EQ(Listed.size(), 240);

  // An existing file is replaced only when the user says so.
  const qint64 Size = QFileInfo(Out).size();
  Screen->BoxAnswer = TMessageBoxResult::No;
  Run([&](TVisualStyleChooser& aDialog) {
    Choose(aDialog, QStringLiteral("FatCow"));
    aDialog.SavePkgBtnClick(nullptr);
  });
  EXPECT_EQ(QFileInfo(Out).size(), Size);
  EXPECT_EQ(Screen->Boxes.back().Title, GlobalTranslations().GetItem(398));
  Screen->BoxAnswer = TMessageBoxResult::Yes;
  Run([&](TVisualStyleChooser& aDialog) {
    Choose(aDialog, QStringLiteral("FatCow"));
    aDialog.SavePkgBtnClick(nullptr);
  });
  EXPECT_NE(QFileInfo(Out).size(), Size);
}

TEST_F(StyleChooser, NewAndRenamedSetsTakeOnlyPlainNamesAndNeverTheBuiltInOnes) {
  // The first four answers go to the new-set button and the other five to renaming. Writing fugue
  // in lower case checks that the built-in names are protected whatever the case.
  Answers = {QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("fugue"), QStringLiteral("Mine"),
             QStringLiteral("fugue"), QStringLiteral("mine"), QStringLiteral("../x"), QStringLiteral("a/b"),
             QStringLiteral("Yours")};
  Run([&](TVisualStyleChooser& aDialog) {
    // Three refused names and then Mine. A refusal ends that click without asking again, so each
    // click uses exactly one answer.
    for (int I = 0; I < 4; ++I) aDialog.AddImgDirBtnClick(nullptr);
    EXPECT_EQ(aDialog.ImagesCbx->Text(), QStringLiteral("Mine"));
    EXPECT_TRUE(aDialog.RenamePkgBtn->Enabled());
    for (int I = 0; I < 5; ++I) aDialog.RenamePkgBtnClick(nullptr);
    EXPECT_EQ(aDialog.ImagesCbx->Text(), QStringLiteral("Yours"));
    // The built-in sets cannot be renamed at all.
    Choose(aDialog, QStringLiteral("Fugue"));
    EXPECT_FALSE(aDialog.RenamePkgBtn->Enabled());
    EXPECT_FALSE(aDialog.RemoveImgDirBtn->Enabled());
  });
  // The whole folder is compared, so a set left behind by a refused name, or a Mine that was
  // copied and not renamed, would show up here.
  EXPECT_EQ(QDir(Root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList{QStringLiteral("FatCow"), QStringLiteral("Fugue"), QStringLiteral("Yours")}));
  EXPECT_FALSE(QFileInfo::exists(Root() + QStringLiteral("../x")));
  // All nine boxes were opened. A click that asked nothing would have left an answer over and
  // shifted the later ones.
  EXPECT_TRUE(Answers.empty());
}

TEST_F(StyleChooser, TheSetInUseStaysAndDeletingNeverFollowsALink) {
  QTemporaryDir Outside;
  QFile Kept(Outside.filePath(QStringLiteral("keep.txt")));
  ASSERT_TRUE(Kept.open(QIODevice::WriteOnly));
  Kept.write("kept");
  Kept.close();
  for (const char* Set : {"Mine", "Linked"}) ASSERT_TRUE(QDir().mkpath(Root() + QLatin1String(Set)));
  ASSERT_TRUE(QFile::copy(Fugue(1), Root() + QStringLiteral("Linked/001.png")));
  // Two kinds of link to the same outside folder: one inside a set, and below it a set that is
  // itself a link. In both cases only the link may be removed.
  ASSERT_TRUE(QFile::link(Outside.path(), Root() + QStringLiteral("Linked/outside")));
  ASSERT_TRUE(QFile::link(Outside.path(), Root() + QStringLiteral("LinkSet")));
  // Has to come before Run, because the name of the set in use is read from the settings when the
  // service object is made.
  MakeManager({{QStringLiteral("ImageStyleName"), QStringLiteral("Mine")}});
  ASSERT_EQ(ManagerSettings(Manager->Get())->ImageStyleName(), QStringLiteral("Mine"));
  Screen->BoxAnswer = TMessageBoxResult::Yes;
  Run([&](TVisualStyleChooser& aDialog) {
    Choose(aDialog, QStringLiteral("Mine"));
    EXPECT_FALSE(aDialog.RemoveImgDirBtn->Enabled()) << "the set in use in this run";
    EXPECT_TRUE(aDialog.RenamePkgBtn->Enabled());
    // Calls the handler although its button is disabled, so the handler must refuse by itself. It
    // does so without asking, which is why only two message boxes are counted at the end.
    aDialog.RemoveImgDirBtnClick(nullptr);
    Choose(aDialog, QStringLiteral("Linked"));
    EXPECT_TRUE(aDialog.RemoveImgDirBtn->Enabled());
    aDialog.RemoveImgDirBtnClick(nullptr);
    Choose(aDialog, QStringLiteral("LinkSet"));
    aDialog.RemoveImgDirBtnClick(nullptr);
  });
  EXPECT_TRUE(QFileInfo::exists(Root() + QStringLiteral("Mine")));
  EXPECT_FALSE(QFileInfo::exists(Root() + QStringLiteral("Linked")));
  // Asks about the link itself, because exists() follows a link and would report on its target.
  EXPECT_FALSE(QFileInfo(Root() + QStringLiteral("LinkSet")).isSymLink());
  EXPECT_TRUE(QFileInfo::exists(Outside.filePath(QStringLiteral("keep.txt")))) << "the link's target stays";
  EXPECT_EQ(Screen->Boxes.size(), 2u) << "asked for the two sets that went";
}

TEST_F(StyleChooser, TypingANumberSelectsItsIconAndSingleIconsGoInAndOut) {
  ASSERT_TRUE(QDir().mkpath(Root() + QStringLiteral("Mine")));
  const QString Exported = Files.filePath(QStringLiteral("seven.png"));
  // The first answer is the icon to import and the second the file to export to, in the order the
  // script presses the buttons.
  Screen->FileAnswers = {Fugue(9), Exported};
  Run([&](TVisualStyleChooser& aDialog) {
    // The image page has to be in front first, as a list on a hidden page cannot take the keyboard
    // focus.
    aDialog.GenericTabHeader1->ShowPageIndex(1);
    aDialog.ImagesLv->SetFocus();
    QTest::keyClick(aDialog.ImagesLv->Widget(), Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(aDialog.ImagesLv->ItemIndex(), -1) << "letters find nothing";
  });
  // A second run means a new dialog, with nothing selected and no search text left over from the
  // letter.
  Run([&](TVisualStyleChooser& aDialog) {
    Choose(aDialog, QStringLiteral("Mine"));
    // The set's folder is still empty, yet the list shows all 240 places. Item 6 stands for icon
    // 007, and its image index is the icon number, 7.
    EXPECT_EQ(aDialog.ImagesLv->ItemCount(), 240);
    EXPECT_EQ(aDialog.ImagesLv->Item(6)->Caption(), QStringLiteral("007"));
    EXPECT_EQ(aDialog.ImagesLv->Item(6)->ImageIndex(), 7);
    EXPECT_FALSE(aDialog.ImportImgBtn->Enabled()) << "no icon selected";
    aDialog.GenericTabHeader1->ShowPageIndex(1);
    aDialog.ImagesLv->SetFocus();
    QTest::keyClick(aDialog.ImagesLv->Widget(), Qt::Key_7, Qt::NoModifier);
    EXPECT_EQ(aDialog.ImagesLv->ItemIndex(), 6);
    // The click handler is called by hand to bring the buttons up to date with the item that the
    // key selected.
    aDialog.ImagesLvClick(aDialog.ImagesLv);
    EXPECT_TRUE(aDialog.ImportImgBtn->Enabled());
    EXPECT_FALSE(aDialog.ExportImgBtn->Enabled()) << "the set has no 007.png yet";
    // Writes the chosen file into the set as 007.png, after the selected item and not after the
    // source name 009.png. That file is what makes Export available.
    aDialog.ImportImgBtnClick(nullptr);
    EXPECT_TRUE(aDialog.ExportImgBtn->Enabled());
    aDialog.ExportImgBtnClick(nullptr);
  });
  QFile In(Fugue(9));
  QFile Out(Exported);
  ASSERT_TRUE(In.open(QIODevice::ReadOnly));
  ASSERT_TRUE(Out.open(QIODevice::ReadOnly));
  // Compared byte for byte, so import and export must copy the file and not encode the picture
  // again.
  EXPECT_EQ(In.readAll(), Out.readAll()) << "icon 9 went in as 007 and came out again";
  EXPECT_TRUE(QFileInfo::exists(Root() + QStringLiteral("Mine/007.png")));
}

TEST_F(StyleChooser, TheStripStandsLeftOfThePagesAtTheDialogsSize) {
  Run([](TVisualStyleChooser& aDialog) {
    EXPECT_EQ(aDialog.ClientWidth(), 611);
    EXPECT_EQ(aDialog.ClientHeight(), 444);
    EXPECT_EQ(aDialog.GenericTabHeader1->Width(), 180);
    EXPECT_EQ(aDialog.GenericTabBody1->Left(), 180);
    // The pages take up what the strip leaves of the width, 611 - 180 = 431.
    EXPECT_EQ(aDialog.GenericTabBody1->Width(), 611 - 180);
    EXPECT_EQ(aDialog.GenericTabBody1->ShownPageID(), aDialog.VisualStylesTp->PageID());
    EXPECT_GT(aDialog.VisualStylePreview1->Height(), 200);
    // Whatever the pages post meanwhile, the styles page stays in front.
    RunQtUntil([] {
      // Handles posted messages on every pass. The condition returns false each time, so the loop
      // runs to its limit and gives late messages the chance to change the page.
      win::ProcessMessages();
      return false;
    }, 100);
    EXPECT_EQ(aDialog.GenericTabBody1->ShownPageID(), aDialog.VisualStylesTp->PageID());
    EXPECT_EQ(aDialog.GenericTabHeader1->LastSelectIdx(), 0);
  });
}
