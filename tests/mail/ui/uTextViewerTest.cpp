// The text attachment viewer on a form: texts of every encoding it reads,
// wrapping, saving with the question, the error box and the origin mark, and
// printing one job per copy into PDF files.
#include "mail/ui/uTextViewer.h"

#include <sys/xattr.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextEdit>

#include "DialogTestSupport.h"
#include "MailUiFixture.h"
#include "PdfPrintService.h"
#include "mail/ui/uPrintService.h"
#include "platform/vcl/RichEdit.h"
#include "support/manager/ManagerFixture.h"

namespace {

// Holds a viewer on a visible form, a dialog service with queued answers and a temporary folder
// for the files that are saved or printed.
class TextViewer : public MailUiFixture {
 protected:
  void SetUp() override {
    MailUiFixture::SetUp();
    Main = std::make_unique<TMainFormScope>();
    Main->Form->Manager = FManager->Get();
    Form->SetBounds(0, 0, 400, 300);
    Viewer = TComponent::CreateOwned<TTextViewer>(*Form);
    Viewer->SetParent(Form.get());
    Viewer->SetAlign(alClient);
    Viewer->SetDownloadManager(FManager->Get());
    Viewer->AfterCreation();
    Viewer->SetFileName(QStringLiteral("notes.txt"));
    Form->Show();
    ASSERT_TRUE(Folder.isValid());
  }
  // The form goes first with the viewer it owns, while the main form and the manager the viewer
  // was given still exist.
  void TearDown() override {
    Form.reset();
    Main.reset();
    MailUiFixture::TearDown();
  }

  std::unique_ptr<TMainFormScope> Main;
  TInstalledDialogService Service;
  // Members are built before SetUp runs, and Qt needs its application object before any widget.
  // The comma makes sure of that order.
  std::unique_ptr<TCustomForm> Form = (EnsureApplication(), std::unique_ptr<TCustomForm>(TComponent::Create<TCustomForm>()));
  TTextViewer* Viewer = nullptr;
  QTemporaryDir Folder;
};

TEST_F(TextViewer, ShowsTextsOfEveryEncodingItReads) {
  // The UTF-16 cases give their length because a plain C string would end at the first zero byte.
  // "\x9F" and "e" are separate literals, as the hex escape would otherwise take in the e.
  const struct {
    const char* Name;
    QByteArray Bytes;
    QString Shown;
  } Cases[] = {
      {"UTF-8", QByteArray("Gr\xC3\xBC\xC3\x9F" "e"), QStringLiteral("Grüße")},
      {"UTF-8 with BOM", QByteArray("\xEF\xBB\xBFK\xC3\xB6ln"), QStringLiteral("Köln")},
      {"UTF-16 LE with BOM", QByteArray("\xFF\xFEH\0i\0", 6), QStringLiteral("Hi")},
      {"UTF-16 BE with BOM", QByteArray("\xFE\xFF\0O\0k", 6), QStringLiteral("Ok")},
      {"RTF", QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Rich {\\b text}\\par}"), QStringLiteral("Rich text")},
  };
  for (const auto& Case : Cases) {
    ASSERT_TRUE(Viewer->LoadFromStream(Case.Bytes)) << Case.Name;
    EXPECT_EQ(Viewer->Editor()->Text().trimmed(), Case.Shown) << Case.Name;
    // Decoding is for display only: the bytes stay as received, byte order mark and RTF codes
    // included, and are what a save writes.
    EXPECT_EQ(Viewer->Bytes(), Case.Bytes) << "kept as received: " << Case.Name;
  }
  EXPECT_TRUE(Viewer->Editor()->ReadOnly());
}

TEST_F(TextViewer, LongLinesWrapWithoutAHorizontalBar) {
  // Each run of ten letters becomes nine and a blank, giving 400 words in 4000 characters without
  // a line break. Only wrapping can make this more than one line.
  ASSERT_TRUE(Viewer->LoadFromStream(QByteArray(4000, 'w').replace(QByteArray("wwwwwwwwww"), QByteArray("wwwwwwwww "))));
  RunQtUntil([] { return false; }, 50);
  QTextEdit* Edit = Viewer->Editor()->TextEdit();
  EXPECT_FALSE(Edit->horizontalScrollBar()->isVisible());
  // A hidden bar could still leave text out of reach, so the range must be zero as well.
  EXPECT_EQ(Edit->horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(Edit->document()->documentLayout()->documentSize().height(), 10 * Edit->fontMetrics().height());
}

TEST_F(TextViewer, SavingAsksBeforeReplacingWritesTheBytesAndTellsOfFailures) {
  // The control bytes at the end would hardly survive a trip through the editor, so finding them
  // in the file shows that the original bytes were written.
  const QByteArray Bytes("line one\r\nline two\r\n\x01\x02");
  ASSERT_TRUE(Viewer->LoadFromStream(Bytes));
  Viewer->SetOriginURL(QStringLiteral("mid:abc@example.org"));
  const QString Path = Folder.path() + QStringLiteral("/notes.txt");
  QFile Old(Path);
  ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
  Old.write("old");
  Old.close();

  Service->FileAnswers = {Path};
  Service->BoxAnswer = TMessageBoxResult::No;
  Viewer->SaveAttachmentClick();
  ASSERT_EQ(Service->FileDialogs.size(), 1u);
  EXPECT_EQ(Service->FileDialogs[0].Options.FileName, QStringLiteral("notes.txt"));
  ASSERT_EQ(Service->Boxes.size(), 1u);
  QFile Kept(Path);
  ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(Kept.readAll(), QByteArray("old"));
  Kept.close();

  Service->FileAnswers = {Path};
  Service->BoxAnswer = TMessageBoxResult::Yes;
  Viewer->SaveAttachmentClick();
  QFile Saved(Path);
  ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(Saved.readAll(), Bytes);
  EXPECT_FALSE(QFileInfo(Path).isExecutable());
  char Origin[128] = {};
  // The attribute's value has no closing zero, so the comparison uses the returned length. A
  // failed call returns -1, which the check for more than 0 catches.
  const ssize_t Length = ::getxattr(QFile::encodeName(Path).constData(), "user.xdg.origin.url", Origin, sizeof Origin);
  ASSERT_GT(Length, 0);
  EXPECT_EQ(QByteArray(Origin, static_cast<int>(Length)), QByteArray("mid:abc@example.org"));

  Service->Boxes.clear();
  // The folder does not exist, so the write must fail. The boxes were cleared above to count only
  // the error box.
  Service->FileAnswers = {Folder.path() + QStringLiteral("/missing-folder/notes.txt")};
  Viewer->SaveAttachmentClick();
  ASSERT_EQ(Service->Boxes.size(), 1u) << "a refused save is not silent";
  EXPECT_EQ(Service->Boxes[0].Icon, TMessageBoxIcon::Error);
  EXPECT_TRUE(Service->Boxes[0].Text.contains(QStringLiteral("No such file"))) << qPrintable(Service->Boxes[0].Text);

  // Only the last part of a path is kept, with either kind of slash, and a name with nothing
  // usable becomes "attachment". A name that is too long, here 304 bytes, is cut in the middle so
  // that its ending survives.
  EXPECT_EQ(SafeProposedName(QStringLiteral("../../.profile")), QStringLiteral(".profile"));
  EXPECT_EQ(SafeProposedName(QStringLiteral("..")), QStringLiteral("attachment"));
  EXPECT_EQ(SafeProposedName(QStringLiteral("C:\\dir\\a.txt")), QStringLiteral("a.txt"));
  EXPECT_LE(SafeProposedName(QString(300, QLatin1Char('x')) + QStringLiteral(".txt")).toUtf8().size(), 255);
  EXPECT_TRUE(SafeProposedName(QString(300, QLatin1Char('x')) + QStringLiteral(".txt")).endsWith(QStringLiteral(".txt")));
}

// Copies are made by printing the document again, each time under the file's name, and not by one
// job with a copy count.
TEST_F(TextViewer, ThreeCopiesAreThreePrintJobs) {
  ASSERT_TRUE(Viewer->LoadFromStream("to be printed"));
  TPdfPrintService Printer(Folder.path());
  Printer.Copies = 3;
  SetPrintService(&Printer);
  Viewer->PrintClick();
  // The service is a local object, so it is taken out before it goes out of scope.
  SetPrintService(nullptr);
  EXPECT_EQ(Printer.Jobs, 3);
  EXPECT_EQ(Printer.Titles, (QStringList{QStringLiteral("notes.txt"), QStringLiteral("notes.txt"), QStringLiteral("notes.txt")}));
  for (int Job = 1; Job <= 3; ++Job) {
    QFile Pdf(Folder.path() + QStringLiteral("/job%1.pdf").arg(Job));
    ASSERT_TRUE(Pdf.open(QIODevice::ReadOnly)) << Job;
    // A PDF file starts with these five characters, so each job produced a real file of its own.
    EXPECT_TRUE(Pdf.read(5) == "%PDF-");
  }
}

}  // namespace
