// The content-type action editor over the central object's real list: the name
// rule, a taken name, an unchanged edit and a row that is not there.
#include <gtest/gtest.h>

#include "FetchManagerHarness.h"
#include "WebDialogTestSupport.h"
#include "service/manager/uContentTypeActionCalls.h"
#include "service/manager/uDocumentPanelCalls.h"
#include "web/common/uContentTypeEditor.h"

namespace {

// Starts the central object for each test and hangs it on the main form, which is where an editor
// opened without an explicit manager can find it.
class ContentTypeEditor : public testing::Test {
 protected:
  void SetUp() override {
    Manager = &Harness.Start();
    Main.Form->Manager = Manager;
    // The interface is taken from the running manager, so this has to follow Harness.Start. The
    // tests use it to read the rows back independently of the form.
    ContentTypes = ContentTypeActionCalls(Manager);
    // The edit tests work on row 0, so an empty list stops them here and not later with a
    // misleading failure.
    ASSERT_GT(ContentTypes->ContentTypeActionListCount(), 0);
  }

  // An index without a row gives an empty string, which callers test with isEmpty before they rely
  // on the name.
  QString RowName(int aIndex) const {
    QString Name;
    int Action = -1;
    return ContentTypes->GetContentTypeActionInfo(Name, Action, aIndex) ? Name : QString();
  }

  // Members are destroyed in reverse order, so the main form that points at the manager goes
  // before the harness that supplied it.
  TFetchManagerHarness Harness;
  TMainFormScope Main;
  TInstalledDialogService Service;
  TDownloadManager* Manager = nullptr;
  // The rows as the editor reads and changes them.
  IContentTypeActionCalls* ContentTypes = nullptr;
};

}  // namespace

TEST_F(ContentTypeEditor, TheNameNeedsACharacterOnEachSideOfTheFirstSlash) {
  // Only the first slash counts: "a/b/c" has "a" before it and "b/c" after it and passes. "/ab"
  // has nothing before it, "ab/" nothing after it, and "ab" has no slash at all.
  const struct {
    const char* Name;
    bool Valid;
  } Rows[] = {{"a/b", true}, {"/ab", false}, {"ab/", false}, {"ab", false}, {"a/b/c", true}, {"", false}, {"/", false}};
  for (const auto& Row : Rows) {
    const QString Name = QString::fromLatin1(Row.Name);
    EXPECT_EQ(IsValidContentTypeName(Name), Row.Valid) << Row.Name;
    // The service lives through the whole table and its boxes pile up, so each row compares with
    // the count taken before it. The five invalid names add one box each.
    const std::size_t Boxes = Service->Boxes.size();
    TContentTypeEditorFormLauncher Launcher;
    bool StayedOpen = false;
    // The first lambda opens the dialog and blocks until it closes; the second acts on the open
    // form. What the form shows must therefore be copied out, as StayedOpen is.
    const bool Result = RunDialog<TContentTypeEditorForm>(
        [&] { return Launcher.CreateContentType(Main.Form.get()); },
        [&](TContentTypeEditorForm& Form) {
          EXPECT_EQ(Form.Caption(), QStringLiteral("Mime type"));
          EXPECT_TRUE(Form.NameEdt->Text().isEmpty());
          ASSERT_EQ(Form.ActionCb->ItemCount(), 4);
          // The order matters, because the item index is compared with and stored as the action
          // constant itself.
          EXPECT_EQ(Form.ActionCb->Items(), (QStringList{"Default", "Save", "Open", "Media Player"}));
          EXPECT_EQ(Form.ActionCb->ItemIndex(), kContentTypeActionDefault);
          Form.NameEdt->SetText(Name);
          Form.ActionCb->SetItemIndex(kContentTypeActionOpen);
          Form.OkBtnClick(Form.OkBtn);
          // This is read before Cancel, which closes the form too. After a valid name OK has
          // already closed it, so Cancel is pressed only for a refused one.
          StayedOpen = Form.Visible();
          if (StayedOpen) Form.CancelBtnClick(Form.CancelBtn);
        });
    EXPECT_EQ(Result, Row.Valid) << Row.Name;
    EXPECT_EQ(StayedOpen, !Row.Valid) << Row.Name;
    if (Row.Valid) {
      EXPECT_EQ(Service->Boxes.size(), Boxes) << Row.Name;
      // The action is read through the document panel's interface, not the editor's, which shows
      // that the new row reached the manager.
      EXPECT_EQ(DocumentPanelCalls(Manager)->GetContentTypeAction(Name), kContentTypeActionOpen) << Row.Name;
      EXPECT_TRUE(Launcher.NameChanged()) << "a new row with a name";
    } else {
      ASSERT_EQ(Service->Boxes.size(), Boxes + 1) << Row.Name;
      EXPECT_EQ(Service->Boxes.back().Text, QStringLiteral("The name of the mime type is incorrect.")) << Row.Name;
    }
  }
}

TEST_F(ContentTypeEditor, ATakenNameKeepsTheDialogOpenWithItsText) {
  const int Count = ContentTypes->ContentTypeActionListCount();
  // Row 1 supplies the taken name so that row 0 can later be edited onto it. The check below stops
  // the test if there is no second row.
  const QString Taken = RowName(1);
  ASSERT_FALSE(Taken.isEmpty());
  TContentTypeEditorFormLauncher Creator;
  EXPECT_FALSE(RunDialog<TContentTypeEditorForm>([&] { return Creator.CreateContentType(nullptr); },
                                                 [&](TContentTypeEditorForm& Form) {
                                                   Form.NameEdt->SetText(Taken);
                                                   Form.OkBtnClick(Form.OkBtn);
                                                   EXPECT_TRUE(Form.Visible());
                                                   EXPECT_EQ(Form.NameEdt->Text(), Taken);
                                                   // The list must hold a box before back() is called,
                                                   // since back() on an empty container is undefined.
                                                   ASSERT_FALSE(Service->Boxes.empty());
                                                   EXPECT_EQ(Service->Boxes.back().Text,
                                                             QStringLiteral("That mime type already exists."));
                                                   WriteDocPicture(Form, "content-type-editor.png");
                                                   Form.CancelBtnClick(Form.CancelBtn);
                                                 }));
  // The refused name added no row.
  EXPECT_EQ(ContentTypes->ContentTypeActionListCount(), Count);

  // Editing row 0 onto row 1's name is refused the same way.
  TContentTypeEditorFormLauncher Editor;
  EXPECT_FALSE(RunDialog<TContentTypeEditorForm>([&] { return Editor.EditContentType(0, Main.Form.get()); },
                                                 [&](TContentTypeEditorForm& Form) {
                                                   Form.NameEdt->SetText(Taken);
                                                   Form.OkBtnClick(Form.OkBtn);
                                                   EXPECT_TRUE(Form.Visible());
                                                   Form.CancelBtnClick(Form.CancelBtn);
                                                 }));
  // Row 0 kept its own name, so the refusal came before anything was written.
  EXPECT_NE(RowName(0), Taken);
}

TEST_F(ContentTypeEditor, AnUnchangedEditSucceedsAndTheHeaderRowOpensNothing) {
  QString Name;
  int Action = -1;
  // Name and action are read before the dialog opens, to be compared with what the form fills in.
  ASSERT_TRUE(ContentTypes->GetContentTypeActionInfo(Name, Action, 0));
  TContentTypeEditorFormLauncher Launcher;
  EXPECT_TRUE(RunDialog<TContentTypeEditorForm>([&] { return Launcher.EditContentType(0, Main.Form.get()); },
                                                [&](TContentTypeEditorForm& Form) {
                                                  EXPECT_EQ(Form.NameEdt->Text(), Name);
                                                  EXPECT_EQ(Form.ActionCb->ItemIndex(), Action);
                                                  // Enter and Escape do not reach the edit.
                                                  for (const QChar Key : {QChar(13), QChar(27)}) {
                                                    // The handler takes the key by reference and
                                                    // swallows it by setting it to 0. It needs a
                                                    // variable it can change, hence the copy of the
                                                    // const loop value.
                                                    QChar Pressed = Key;
                                                    Form.NameEdtKeyPress(Form.NameEdt, Pressed);
                                                    EXPECT_EQ(Pressed, QChar(0));
                                                  }
                                                  // The name is already in the list, but on the edited
                                                  // row itself, so it is not refused as a duplicate.
                                                  Form.OkBtnClick(Form.OkBtn);
                                                }));
  EXPECT_FALSE(Launcher.NameChanged());
  EXPECT_EQ(RowName(0), Name);

  // The edited row takes the chosen action.
  EXPECT_TRUE(RunDialog<TContentTypeEditorForm>([&] { return Launcher.EditContentType(0, nullptr); },
                                                [](TContentTypeEditorForm& Form) {
                                                  Form.ActionCb->SetItemIndex(kContentTypeActionMediaPlayer);
                                                  Form.OkBtnClick(Form.OkBtn);
                                                }));
  // Name and Action are read again from the list, because the values held so far date from before
  // the edit.
  ASSERT_TRUE(ContentTypes->GetContentTypeActionInfo(Name, Action, 0));
  EXPECT_EQ(Action, kContentTypeActionMediaPlayer);

  // From here to the end of the test any form that opens is a failure, so this has to stand after
  // the dialogs that are meant to open.
  const TRunnerScope NoForm([](TCustomForm&) { ADD_FAILURE() << "a form opened"; });
  TContentTypeEditorFormLauncher Header;
  // The valid indices run from 0 to the count less one; -1 and the count are the nearest ones
  // outside on either side.
  EXPECT_FALSE(Header.EditContentType(-1, Main.Form.get()));
  EXPECT_FALSE(Header.EditContentType(ContentTypes->ContentTypeActionListCount(), Main.Form.get()));
}

// This test does without the fixture, so the main form has no manager. The edit must return false
// before it creates a form.
TEST(ContentTypeEditorAlone, WithoutTheCentralObjectNothingOpensForAnEdit) {
  TMainFormScope Main;
  const TRunnerScope NoForm([](TCustomForm&) { ADD_FAILURE() << "a form opened"; });
  TContentTypeEditorFormLauncher Launcher;
  EXPECT_FALSE(Launcher.EditContentType(0, nullptr));
  EXPECT_EQ(Launcher.DownloadManager(), nullptr);
}
