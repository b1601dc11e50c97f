// The stacked scroll box and its rows: stacking, row heights, the attachment
// row and where its parts are saved.
#include "ui/controls/uScrollBoxEx.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/TestDialogService.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"
#include "ui/controls/uSimpleChildPanel.h"

namespace {

// An attachment part held in memory. A part given no content ID reports an empty one, as an
// ordinary attachment does here; the embedded picture is the one that gets an ID.
class TPartDouble final : public IAttachmentPart {
 public:
  TPartDouble(QString aName, QString aContentID = QString()) : FName(std::move(aName)), FContentID(std::move(aContentID)) {}
  QString FileName() const override { return FName; }
  QString ContentID() const override { return FContentID; }
  // The content repeats the part's name, so a saved file shows which part it came from even after
  // its file name was cleaned. The fixed prefix keeps the count above zero for an empty name,
  // while a failed write returns -1 and so false.
  bool SaveToStream(QIODevice& aStream) override { return aStream.write("content of " + FName.toUtf8()) > 0; }

 private:
  QString FName;
  QString FContentID;
};

// The form owns the box and the rows, so the tests hold them as plain pointers. Members are
// destroyed in reverse order, which removes the test's dialog service before the form.
class ScrollBoxEx : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    Form->SetBounds(0, 0, 500, 400);
    Box = TComponent::CreateOwned<TScrollBoxEx>(*Form);
    Box->SetParent(Form.get());
    Box->SetBounds(0, 0, 480, 380);
  }

  // Adds a row of any panel type at the box's full width. AfterCreation comes last, when parent
  // and bounds are already set. The form owns the row, while the box is its parent and stacks it.
  template <class TRow>
  TRow* AddRow(int aTop, int aHeight) {
    auto* Row = TComponent::CreateOwned<TRow>(*Form);
    Row->SetParent(Box);
    Row->SetBounds(0, aTop, Box->Width(), aHeight);
    Row->AfterCreation();
    return Row;
  }

  // The application first: it installs the Qt service, which the test's replaces.
  std::unique_ptr<TCustomForm> Form = (EnsureApplication(), TComponent::Create<TCustomForm>());
  TInstalledDialogService Service;  // 96 dots per inch, answers scripted
  TScrollBoxEx* Box = nullptr;
};

// Every file under the root, relative to it.
QStringList FilesUnder(const QString& aRoot) {
  QStringList Files;
  // The System filter makes the walk list links whose target does not exist; without it the
  // dangling link in the saving test would be missing from the result.
  QDirIterator Walk(aRoot, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (Walk.hasNext()) Files << QDir(aRoot).relativeFilePath(Walk.next());
  // The iterator promises no order, so the names are sorted to make lists comparable.
  Files.sort();
  return Files;
}

}  // namespace

TEST_F(ScrollBoxEx, VisibleRowsStackUnderTheFirstAndHiddenOnesLeaveNoGap) {
  auto* First = AddRow<TScrollBoxExChildPanel>(0, 25);
  auto* Middle = AddRow<TScrollBoxExChildPanel>(200, 48);
  auto* Last = AddRow<TScrollBoxExChildPanel>(7, 25);
  // Rows stack in the order they were added, not by their old tops: the last one starts at 7,
  // above the middle one at 200, yet lands third at 25 + 48 = 73.
  Box->SetChildPanelsTop();
  EXPECT_EQ(First->Top(), 0);
  EXPECT_EQ(Middle->Top(), 25);
  EXPECT_EQ(Last->Top(), 73);
  Middle->SetVisible(false);
  // The message restacks just as the direct call does. With the middle row gone, the last moves up
  // to 25 and ends at 25 + 25 = 50.
  Box->Perform(SBX_RESTACK_PANELS, 0, 0);
  EXPECT_EQ(Last->Top(), 25);
  EXPECT_EQ(Box->MaxPanelBottom(), 50);
  // A row flagged as hidden stops counting towards the bottom at once, with no restack in between.
  Last->SetHiddenPanel(true);
  EXPECT_EQ(Box->MaxPanelBottom(), 25);
  // Takes out the invisible and the hidden row as well. The row pointers are not used after this.
  Box->DestroyChildPanels();
  EXPECT_EQ(Box->ControlCount(), 0);
}

TEST_F(ScrollBoxEx, RowsTakeTheClientWidthAndTheirHeightInLines) {
  auto* Memo = AddRow<TMemoChildPanel>(0, 25);
  Memo->SetPanelHeight(2);
  // Two lines make 48 pixels, and zero lines, further down, fold the row to nothing.
  EXPECT_EQ(Memo->Height(), 48);
  EXPECT_EQ(Memo->PanelHeight(), 2);
  Memo->SetPanelName(QStringLiteral("To"));
  EXPECT_EQ(Memo->PanelName(), QStringLiteral("To"));
  Memo->SetStrings({QStringLiteral("ann@example.org"), QStringLiteral("bob@example.org")});
  // Lines are joined with CR LF, with none after the last.
  EXPECT_EQ(Memo->PanelValue(), QStringLiteral("ann@example.org\r\nbob@example.org"));
  EXPECT_EQ(Memo->ValueMemo()->Width(), Memo->Width() - Memo->ValueMemo()->Left() - 2);
  Memo->SetPanelHeight(0);
  EXPECT_EQ(Memo->Height(), 0);
  Box->SetWidth(300);
  EXPECT_EQ(Memo->Width(), 300);

  auto* Edit = AddRow<TEditChildPanel>(0, 25);
  Edit->SetShowButton(true);
  const int WithButton = Edit->ValueEdit()->Width();
  // The edit ends two pixels before the button; once Reset takes the button away, it widens to two
  // pixels before the row's edge.
  EXPECT_EQ(Edit->ValueEdit()->Left() + WithButton + 2, Edit->ValueButton()->Left());
  Edit->Reset();
  EXPECT_FALSE(Edit->ShowButton());
  EXPECT_EQ(Edit->ValueEdit()->Width(), Edit->Width() - Edit->ValueEdit()->Left() - 2);
}

TEST_F(ScrollBoxEx, EmbeddedPicturesGetNoAttachmentRow) {
  auto* Row = AddRow<TListViewChildPanel>(0, 50);
  TPartDouble Picture(QStringLiteral("logo.png"), QStringLiteral("<logo@example.org>"));
  TPartDouble Report(QStringLiteral("report.pdf"));
  Row->AddAttachmentItem(&Picture, Picture.FileName(), QStringLiteral("png"));
  Row->AddAttachmentItem(&Report, Report.FileName(), QStringLiteral("pdf"));
  ASSERT_EQ(Row->AttachmentsView()->ItemCount(), 1);
  EXPECT_EQ(Row->AttachmentsView()->Item(0)->Caption(), QStringLiteral("report.pdf"));
  // The item carries the part's own address, so a part has to live as long as the row lists it.
  EXPECT_EQ(Row->AttachmentsView()->Item(0)->Data(), &Report);
  Row->Reset();
  EXPECT_EQ(Row->AttachmentsView()->ItemCount(), 0);
}

TEST_F(ScrollBoxEx, SavedPartsStayInsideTheChosenFolderUnderUniqueCleanedNames) {
  QTemporaryDir Root;
  ASSERT_TRUE(Root.isValid());
  const QString Chosen = Root.filePath(QStringLiteral("chosen"));
  ASSERT_TRUE(QDir().mkpath(Chosen));
  {
    QFile Existing(Chosen + QStringLiteral("/x"));
    ASSERT_TRUE(Existing.open(QIODevice::WriteOnly));
  }
  // A link to a file that does not exist. QFile::exists answers false for such a link, so a check
  // by that alone would take the name b as free, and writing to it would create the file outside
  // the chosen folder.
  ASSERT_TRUE(QFile::link(Root.filePath(QStringLiteral("outside")), Chosen + QStringLiteral("/b")));
  auto* Row = AddRow<TListViewChildPanel>(0, 50);
  Row->SetDownloadsDir(Chosen);
  // The row's items point at the parts; holding each by unique_ptr keeps its address the same
  // while the vector grows.
  std::vector<std::unique_ptr<TPartDouble>> Parts;
  const QString Long = QString(300, u'n') + QStringLiteral(".txt");
  for (const QString& Name : {QStringLiteral("../../x"), QStringLiteral("a/b"), Root.filePath(QStringLiteral("abs")),
                              QStringLiteral("nul") + QChar(0) + QStringLiteral("l.txt"), Long, QStringLiteral(".."),
                              QString()}) {
    Parts.push_back(std::make_unique<TPartDouble>(Name));
    Row->AddAttachmentItem(Parts.back().get(), Name, QStringLiteral("txt"));
  }
  Service->FolderAnswers = {Chosen};
  Row->SaveAllAttachments();
  // Folders are cut off, so ../../x becomes x, which is taken, and is saved as x (1); a/b meets
  // the link and becomes b (1). The zero character is dropped from the third odd name. The long
  // name shrinks from 304 to 240 characters and keeps its extension. Both .. and the empty name
  // fall back to attachment, the second one with a number.
  QStringList Expected = {QStringLiteral("chosen/") + QString(236, u'n') + QStringLiteral(".txt"),
                          QStringLiteral("chosen/abs"), QStringLiteral("chosen/attachment"),
                          QStringLiteral("chosen/attachment (1)"), QStringLiteral("chosen/b"),
                          QStringLiteral("chosen/b (1)"), QStringLiteral("chosen/null.txt"), QStringLiteral("chosen/x"),
                          QStringLiteral("chosen/x (1)")};
  Expected.sort();
  EXPECT_EQ(FilesUnder(Root.path()).join(u'|').toStdString(), Expected.join(u'|').toStdString());
  EXPECT_FALSE(QFileInfo::exists(Root.filePath(QStringLiteral("outside")))) << "the link was not written through";
  QFile Saved(Chosen + QStringLiteral("/x (1)"));
  ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(Saved.readAll(), QByteArray("content of ../../x"));
  // One folder choice serves all seven parts.
  EXPECT_EQ(Service->FolderDialogs.size(), 1u);

  // One focused row saves alone; a cancelled folder choice saves nothing.
  Row->AttachmentsView()->Item(0)->SetFocused(true);
  // The single answer was used up by the save above, so this choice counts as cancelled.
  Row->SaveAttachment();
  Service->FolderAnswers = {Chosen};
  Row->SaveAttachment();
  EXPECT_TRUE(QFileInfo::exists(Chosen + QStringLiteral("/x (2)")));
  // The nine files from before plus x (2): the cancelled save added nothing, and the other rows
  // were not saved again.
  EXPECT_EQ(FilesUnder(Root.path()).size(), 10);
}
