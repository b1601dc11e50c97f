// The message viewer on its own form and with its worker thread: what reaches
// the body page, the attachments' names, rows and pages, inline pictures, the
// button bar and header rows, loading from files and addresses, saving.
#include "mail/ui/uMessageViewer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QMouseEvent>
#include <QCoreApplication>

#include "DialogTestSupport.h"
#include "MailUiFixture.h"
#include "RecordingBodyPanel.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTypes.h"
#include "foundation/uCompression.h"
#include "foundation/uGlobalVarInitialization.h"
#include "mail/uArticle.h"
#include "mail/ui/uContactsManagerLink.h"
#include "mail/ui/uMailUiPanels.h"
#include "mail/ui/uViewerTabs.h"
#include "platform/mime/MimeMessage.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ListView.h"
#include "support/ExternalTool.h"
#include "support/manager/ManagerFixture.h"
#include "ui/controls/uSimpleChildPanel.h"
#include "ui/tabs/uTabSplitter.h"

namespace {

// Fills Body and leaves IsAttachment, FileName and Data at their defaults, so the part counts as
// message text. File() below does the reverse: it marks the part as an attachment and puts the
// bytes in Data.
mime::TMimePart Text(const char* aType, const QString& aBody) {
  mime::TMimePart Part;
  Part.ContentType = QString::fromLatin1(aType);
  Part.Body = aBody;
  return Part;
}

// A part given a Content-ID can be asked for through CopyCIDToStream. Without aCID the ContentID
// stays empty.
mime::TMimePart File(const char* aType, const QString& aName, const QByteArray& aData, const QString& aCID = {}) {
  mime::TMimePart Part;
  Part.IsAttachment = true;
  Part.ContentType = QString::fromLatin1(aType);
  Part.FileName = aName;
  Part.Data = aData;
  Part.ContentID = aCID;
  return Part;
}

QByteArray Message(const QList<mime::TMimePart>& aParts, const QString& aSubject = QStringLiteral("Hello"),
                   const char* aType = "multipart/mixed", const QString& aBody = {}) {
  TArticle Article;
  Article.EditMessage().Subject = aSubject;
  Article.EditMessage().From = {QStringLiteral("Ann"), QStringLiteral("ann@example.org")};
  Article.EditMessage().To = {{QStringLiteral("Bob"), QStringLiteral("bob@example.org")}};
  Article.EditMessage().ContentType = QString::fromLatin1(aType);
  Article.EditMessage().Body = aBody;
  Article.EditMessage().Parts = aParts;
  return Article.SaveToPlainText();
}

// Target writes straight into Packed, so the packed bytes are there once CompressStream returns.
// The checks are EXPECT and not ASSERT because an ASSERT can only be used in a function that
// returns void.
QByteArray Deflate(const QByteArray& aData) {
  QBuffer Source;
  Source.setData(aData);
  QByteArray Packed;
  QBuffer Target(&Packed);
  EXPECT_TRUE(Source.open(QIODevice::ReadOnly) && Target.open(QIODevice::WriteOnly));
  EXPECT_TRUE(CompressStream(&Source, &Target, 1));
  return Packed;
}

// A tiny PNG picture.
QByteArray Png() {
  return QByteArray::fromBase64(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
}

// Each test gets one viewer on a visible host form, already past its start-up, with a recording
// panel in place of the web page. Show() hands a message over and waits for that panel to be
// called. The tests then read what the panel recorded and what the viewer's rows, tabs and buttons
// show.
class MessageViewerTest : public MailUiFixture {
 protected:
  // The base set-up comes first because FManager is used right after it. The page factories are
  // registered before the viewer exists, so that each tab it opens finds its panel type.
  void SetUp() override {
    MailUiFixture::SetUp();
    CreateMimeTypeLists();
    Main = std::make_unique<TMainFormScope>();
    Main->Form->Manager = FManager->Get();
    RegisterTabPanelFactory(kPageTypeMessageViewer, CreateMessageViewerPanel);
    RegisterTabPanelFactory(kPageTypeImageViewer, CreateImageViewerPanel);
    RegisterTabPanelFactory(kPageTypeVCardViewer, CreateVCardViewerPanel);
    RegisterTabPanelFactory(kPageTypeTextAtt, CreateTextAttPanel);
    // Body pages get a TRecordingBodyPanel, which keeps the calls made to it. Body() depends on
    // this registration: with another panel type its cast would give null.
    RegisterTabPanelFactory(kPageTypeOwnEngineWeb, [](TBrowserTabPage& aPage) -> TTabContentsPanel* {
      return TComponent::CreateOwned<TRecordingBodyPanel>(aPage);
    });
    Host = std::unique_ptr<TCustomForm>(TComponent::Create<TCustomForm>());
    Host->SetBounds(0, 0, 800, 600);
    Viewer = MakeViewer(*Host);
    Host->Show();
    // The viewer finishes starting through the event loop, so the loop has to run here. Tests that
    // need a viewer still starting make a second one with MakeViewer.
    ASSERT_TRUE(RunQtUntil([&] { return !Viewer->Initializing(); }, 10000));
  }
  // The host goes first and takes its viewer along, while the factories, the main form and the
  // manager still exist. The main form holds a pointer to the manager, so it goes before the base
  // class tears down.
  void TearDown() override {
    Host.reset();
    RegisterTabPanelFactory(kPageTypeOwnEngineWeb, nullptr);
    RegisterTabPanelFactory(kPageTypeMessageViewer, nullptr);
    Main.reset();
    MailUiFixture::TearDown();
  }

  // The parent and the download manager are set before AfterCreation. The viewer returned belongs
  // to aForm, so no test deletes it. It may still be initializing, because nothing here runs the
  // event loop.
  TMessageViewer* MakeViewer(TCustomForm& aForm) {
    auto* Made = TComponent::CreateOwned<TMessageViewer>(aForm);
    Made->SetParent(&aForm);
    Made->SetAlign(alClient);
    Made->SetDownloadManager(FManager->Get());
    Made->AfterCreation();
    return Made;
  }

  TRecordingBodyPanel* Body() const { return dynamic_cast<TRecordingBodyPanel*>(Viewer->TabBody()->BodyPanel()); }

  // Hands the text over and waits until the viewer showed it.
  void Show(const QByteArray& aText, int aTabs = -1) {
    // A failed ASSERT in this helper leaves only the helper, and the calling test carries on.
    ASSERT_NE(Body(), nullptr);
    // Counting the calls before loading keeps a call left from an earlier message from ending the
    // wait too soon.
    const size_t Before = Body()->Calls.size();
    ASSERT_TRUE(Viewer->LoadFromStream(aText, false));
    ASSERT_TRUE(RunQtUntil([&] { return Body()->Calls.size() > Before; }, 10000));
    // Attachment pages can arrive after the body, so a test that knows its number of tabs waits
    // for that too. The count includes the body's own tab, and -1 skips the wait.
    if (aTabs >= 0) {
      ASSERT_TRUE(RunQtUntil([&] { return Viewer->TabHeader()->TabInfoCount() == aTabs; }, 10000));
    }
    // The condition is never true, so this just lets the event loop run for a moment and handle
    // what is still queued.
    RunQtUntil([] { return false; }, 20);
  }

  // Reads the captions in the order of the list, so comparing the result also checks the order of
  // the attachments.
  QStringList ListedNames() const {
    QStringList Names;
    TListView* View = Viewer->AttachmentsRow()->AttachmentsView();
    for (int I = 0; I < View->ItemCount(); ++I) Names << View->Item(I)->Caption();
    return Names;
  }

  std::unique_ptr<TMainFormScope> Main;
  // A fixture member is constructed before SetUp runs, so the dialog service is there before any
  // viewer is. Tests queue file, folder and box answers in it and read back the boxes shown.
  TInstalledDialogService Service;
  std::unique_ptr<TCustomForm> Host;
  TMessageViewer* Viewer = nullptr;
};

// Each case pairs a message with the kind and text of the last load on the body page. HTML wins
// even when the plain part comes first, and of two HTML parts the first wins. The single-part HTML
// case loses its closing line break, while the plain one keeps it.
TEST_F(MessageViewerTest, TheBodyIsTheFirstHTMLPartElseThePlainOneElseTheMessagesOwn) {
  // Spaces and a line break, not an empty string, so the viewer has to look past whitespace to
  // find that there is no text.
  const QString Blank = QStringLiteral("  \r\n ");
  const struct {
    const char* Name;
    QByteArray Text;
    QString Kind, Expected;
  } Cases[] = {
      {"HTML over plain",
       Message({Text("text/plain", QStringLiteral("plain")), Text("text/html", QStringLiteral("<p>one</p>"))}),
       "html", QStringLiteral("<p>one</p>")},
      {"the first of two HTML parts",
       Message({Text("text/html", QStringLiteral("<p>first</p>")), Text("text/html", QStringLiteral("<p>second</p>"))}),
       "html", QStringLiteral("<p>first</p>")},
      {"blank HTML is the empty document", Message({Text("text/html", Blank)}), "html",
       QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\"><html><head></head><body></body></html>")},
      {"a single-part HTML message", Message({}, QStringLiteral("s"), "text/html", QStringLiteral("<b>own</b>\r\n")),
       "html", QStringLiteral("<b>own</b>")},
      {"a single-part plain message", Message({}, QStringLiteral("s"), "text/plain", QStringLiteral("own text\r\n")),
       "plain", QStringLiteral("own text\r\n")},
  };
  // The cases share one viewer, so each also shows that a new message replaces the body of the one
  // before.
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Show(Case.Text);
    const TRecordingBodyPanel::TCall Load = Body()->LastLoad();
    EXPECT_EQ(Load.Kind, Case.Kind);
    EXPECT_EQ(Load.Text, Case.Expected);
  }
  // A blank plain body still reaches the page, which then shows nothing.
  Show(Message({Text("text/plain", Blank)}));
  EXPECT_EQ(Body()->LastLoad().Kind, QStringLiteral("plain"));
  // Trimming leaves open which whitespace reaches the page; the check only wants no visible text.
  EXPECT_TRUE(Body()->LastLoad().Text.trimmed().isEmpty());
}

// Five attachments go in and three are listed. The nameless PDF becomes "File3.pdf": it is the
// third part when the text part counts as the first, and its ending fits its type. The three tabs
// are the body, the picture and readme.txt, so a part can have a page without being listed, as the
// picture does, or be listed without a page.
TEST_F(MessageViewerTest, AttachmentsAreNamedListedAndGivenPagesByTheirType) {
  Show(Message({Text("text/plain", QStringLiteral("see the files")),
                File("image/png", QStringLiteral("pic.png"), Png(), QStringLiteral("logo@x")),
                File("application/pdf", QString(), "%PDF-1.4"),
                File("application/x-unknown-thing", QStringLiteral("notes"), "zz"),
                File("message/delivery-status", QStringLiteral("status.txt.part"), "Reporting-MTA: dns; x"),
                File("text/plain", QStringLiteral("readme.txt"), "read me")}),
       3);
  // The inline picture (with a Content-ID) and the delivery status are not listed.
  EXPECT_EQ(ListedNames(), (QStringList{QStringLiteral("File3.pdf"), QStringLiteral("notes"),
                                        QStringLiteral("readme.txt")}));
  EXPECT_FALSE(Viewer->AttachmentsRow()->HiddenPanel());
  // The picture and the text file have pages; the others none.
  EXPECT_EQ(Viewer->TabHeader()->TabInfoCount(), 3);
  // The strip and its splitter take up room only when there is more than the body tab. The message
  // without attachments further down brings both heights back to 0.
  EXPECT_EQ(Viewer->TabHeader()->Height(), 22);
  EXPECT_EQ(Viewer->TabSplitter()->Height(), 5);

  QByteArray Bytes;
  QString Type;
  // The picture is missing from the list but can still be fetched by its Content-ID, which is how
  // HTML refers to inline parts.
  EXPECT_TRUE(Viewer->CopyCIDToStream(QStringLiteral("logo@x"), Bytes, Type));
  EXPECT_EQ(Bytes, Png());
  // The part's own type comes with its bytes: it decides how a framed part shows.
  EXPECT_TRUE(Type.startsWith(QStringLiteral("image/png"))) << Type.toStdString();
  // Content-IDs are compared with case, so "LOGO@x" does not find "logo@x".
  EXPECT_FALSE(Viewer->CopyCIDToStream(QStringLiteral("LOGO@x"), Bytes, Type));
  EXPECT_FALSE(Viewer->CopyCIDToStream(QStringLiteral("other@x"), Bytes, Type));
  // A Content-ID kept in angle brackets answers for the text inside them.
  auto Bracketed = std::make_unique<TArticle>();
  Bracketed->EditMessage().Parts = {File("image/png", QStringLiteral("pic.png"), "bytes", QStringLiteral("<b@x>"))};
  // The article is moved in, so the viewer owns it from here. The lookups that follow need no
  // wait, as they already answer from the new message.
  ASSERT_TRUE(Viewer->ReplaceMessage(std::move(Bracketed)));
  EXPECT_TRUE(Viewer->CopyCIDToStream(QStringLiteral("b@x"), Bytes, Type));
  EXPECT_EQ(Bytes, QByteArray("bytes"));
  EXPECT_FALSE(Viewer->CopyCIDToStream(QStringLiteral("<b@x>"), Bytes, Type));

  // Coming after a message with files, this one shows that the old rows and tabs are cleared and
  // not just left unfilled.
  Show(Message({Text("text/plain", QStringLiteral("nothing attached"))}), 1);
  EXPECT_EQ(Viewer->TabHeader()->Height(), 0);
  EXPECT_EQ(Viewer->TabSplitter()->Height(), 0);
  EXPECT_TRUE(Viewer->AttachmentsRow()->HiddenPanel());
  EXPECT_TRUE(ListedNames().isEmpty());
}

// Both attached messages carry a generic content type, so it is the ending of the name that opens
// them, in capitals too. The .zleml one is inflated first. Their own text files get tabs in the
// same outer strip: 1 body + 2 messages + 2 text files = 5.
TEST_F(MessageViewerTest, AttachedMessagesOpenInTheOutermostStripWithinTheirBounds) {
  const QByteArray Inner = Message({Text("text/plain", QStringLiteral("inner")),
                                    File("text/plain", QStringLiteral("inner.txt"), "inner file")},
                                   QStringLiteral("Inner"));
  Show(Message({Text("text/plain", QStringLiteral("outer")),
                File("application/octet-stream", QStringLiteral("FORWARDED.EML"), Inner),
                File("application/octet-stream", QStringLiteral("packed.zleml"), Deflate(Inner))}),
       // body, two attached messages, and each one's text file
       5);
  EXPECT_EQ(Viewer->TabHeader()->TabInfoCount(), 5);

  // A stream that would inflate past the bound, and messages nested too deep,
  // stay plain attachments.
  const QByteArray Bomb = Deflate(QByteArray(80 * 1024 * 1024, 'a'));
  // The chain is built from the inside out: "Level 20" is wrapped in "Level 19" and so on up to
  // "Level 1", which is the one attached to the shown message.
  QByteArray Deep = Message({Text("text/plain", QStringLiteral("bottom"))}, QStringLiteral("Level 20"));
  for (int Level = 19; Level >= 1; --Level)
    Deep = Message({Text("text/plain", QStringLiteral("level")), File("message/rfc822", QString(), Deep)},
                   QStringLiteral("Level %1").arg(Level));
  // Each message in the chain holds just one attachment, the next message, so each opened level
  // adds a single tab. The body tab and the seven opened levels together make up
  // kMaxAttachedMessageDepth.
  Show(Message({Text("text/plain", QStringLiteral("hostile")), File("application/octet-stream", QStringLiteral("bomb.zleml"), Bomb),
                File("message/rfc822", QStringLiteral("deep.eml"), Deep)}),
       // Of the deep chain, the messages 1 to 7 levels below the shown one open ...
       kMaxAttachedMessageDepth);
  // ... and no deeper one after them.
  RunQtUntil([] { return false; }, 1500);
  // Refusing to open them does not hide them: the packed file and the outermost chained message
  // both stay in the list.
  EXPECT_EQ(ListedNames().size(), 2);
  EXPECT_EQ(Viewer->TabHeader()->TabInfoCount(), kMaxAttachedMessageDepth);
}

// Seven attachments must give seven files directly in the chosen folder. The names try parent
// folders, an absolute path, a subfolder, a null character, too great a length and a duplicate.
TEST_F(MessageViewerTest, HostileAttachmentNamesSaveInsideTheChosenFolder) {
  const QString Names[] = {QStringLiteral("../../.profile"), QStringLiteral("/etc/x"), QStringLiteral("a/b"),
                           QStringLiteral("nul\u0000name.txt"), QString(300, QLatin1Char('n')) + QStringLiteral(".txt"),
                           QStringLiteral("same.txt"), QStringLiteral("same.txt")};
  QList<mime::TMimePart> Parts{Text("text/plain", QStringLiteral("files"))};
  // Each file holds its own original name as its contents.
  for (const QString& Name : Names) Parts << File("application/octet-stream", Name, Name.toUtf8());
  Show(Message(Parts));
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  Service->FolderAnswers = {Folder.path()};
  Viewer->AttachmentsRow()->SaveAllAttachments();
  // Hidden files have to be included, since a name such as ".profile" would otherwise be left out
  // and the count would come out short.
  const QStringList Saved = QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden);
  EXPECT_EQ(Saved.size(), 7) << qPrintable(Saved.join(QLatin1Char('|')));
  for (const QString& Name : Saved) {
    // The bound is in UTF-8 bytes and not characters, as common Linux file systems limit a name to
    // 255 bytes. The long name starts out at 300 + 4 = 304.
    EXPECT_LE(Name.toUtf8().size(), 255);
    EXPECT_FALSE(Name.contains(QChar(0)));
    EXPECT_FALSE(QFileInfo(Folder.path() + QLatin1Char('/') + Name).isExecutable()) << qPrintable(Name);
  }
  // The second "same.txt" gets a number before its ending and does not replace the first.
  EXPECT_TRUE(Saved.contains(QStringLiteral("same (1).txt")));
  EXPECT_FALSE(QFileInfo::exists(QDir(Folder.path()).absoluteFilePath(QStringLiteral("../../.profile"))));
}

// Python's reading serves as a second opinion, so an error shared by the viewer's own writer and
// parser would still show. The text has umlauts in subject and body and a line starting with a
// dot, which has to come back with just that one dot.
TEST_F(MessageViewerTest, SaveWritesAnEmlThatPythonReadsAsTheSameMessage) {
  Show(Message({Text("text/plain", QStringLiteral("Grüße\r\n.a line with a dot\r\n")),
                File("application/pdf", QStringLiteral("report.pdf"), QByteArray(3000, '\x07'))},
               QStringLiteral("Grüße aus Köln")));
  ASSERT_TRUE(Viewer->HasContents());
  QTemporaryDir Folder;
  const QString Path = Folder.path() + QStringLiteral("/saved.eml");
  QFile Existing(Path);
  ASSERT_TRUE(Existing.open(QIODevice::WriteOnly));
  // The file has to exist beforehand, or the save would have nothing to ask about.
  Existing.write("old");
  Existing.close();
  Service->FileAnswers = {Path};
  // Answering No must leave the old contents in place, which the read below confirms. The second
  // save gets the same path and a Yes.
  Service->BoxAnswer = TMessageBoxResult::No;
  Viewer->SaveBtnClick();
  ASSERT_EQ(Service->Boxes.size(), 1u) << "asked before replacing";
  QFile Kept(Path);
  ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(Kept.readAll(), QByteArray("old"));
  Kept.close();

  Service->FileAnswers = {Path};
  Service->BoxAnswer = TMessageBoxResult::Yes;
  Viewer->SaveBtnClick();
  const TToolResult Python =
      RunTool(QStringLiteral("/usr/bin/python3"),
              QStringList{QStringLiteral(QUILL_TEST_DATA_DIR "/mail/data/read_messages.py"), Path});
  ASSERT_TRUE(Python.finished);
  const QJsonObject Read = QJsonDocument::fromJson(Python.output).object();
  EXPECT_EQ(Read.value(QStringLiteral("subject")).toString(), QStringLiteral("Grüße aus Köln"));
  // Line endings are made alike first, because the comparison is about the text and not about how
  // Python reports line breaks.
  EXPECT_EQ(Read.value(QStringLiteral("plain")).toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
            QStringLiteral("Grüße\n.a line with a dot\n"));
  // The first attachment's second field is its size, so 3000 means that no byte was lost or added
  // by the encoding.
  EXPECT_EQ(Read.value(QStringLiteral("attachments")).toArray().at(0).toArray().at(1).toInt(), 3000);
  EXPECT_EQ(Read.value(QStringLiteral("defects")).toInt(), 0);
}

// LoadFromFile goes by the ending, in either case: "UPPER.EML" opens, while .txt and .zleml are
// refused even though they hold readable messages. An attachment named .zleml does open, as the
// test of attached messages shows. A missing file also gives false.
TEST_F(MessageViewerTest, FilesAndAddressesOpenOnlyAsEml) {
  QTemporaryDir Folder;
  const auto Write = [&](const char* aName, const QByteArray& aText) {
    const QString Path = Folder.path() + QLatin1Char('/') + QLatin1String(aName);
    QFile F(Path);
    EXPECT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(aText);
    return Path;
  };
  const QString Upper = Write("UPPER.EML", Message({Text("text/plain", QStringLiteral("upper"))}, QStringLiteral("Upper")));
  const QString Packed = Write("packed.zleml", Message({}, QStringLiteral("Packed")));
  const QString Plain = Write("plain.txt", Message({}, QStringLiteral("Plain")));
  EXPECT_FALSE(Viewer->LoadFromFile(Packed));
  EXPECT_FALSE(Viewer->LoadFromFile(Plain));
  EXPECT_FALSE(Viewer->LoadFromFile(Folder.path() + QStringLiteral("/missing.eml")));
  ASSERT_TRUE(Viewer->LoadFromFile(Upper));
  ASSERT_TRUE(RunQtUntil([&] { return Viewer->SubjectRow()->PanelValue() == QStringLiteral("Upper"); }, 10000));

  const QString ByAddress = Write("address.eml", Message({}, QStringLiteral("By address")));
  // OpenURI takes a file address as well as the bare path used next. Each message has its own
  // subject, so the wait cannot be satisfied by the one shown before.
  ASSERT_TRUE(Viewer->OpenURI(QUrl::fromLocalFile(ByAddress).toString(), false));
  ASSERT_TRUE(RunQtUntil([&] { return Viewer->SubjectRow()->PanelValue() == QStringLiteral("By address"); }, 10000));
  const QString ByPath = Write("path.eml", Message({}, QStringLiteral("By path")));
  ASSERT_TRUE(Viewer->OpenURI(ByPath, false));
  ASSERT_TRUE(RunQtUntil([&] { return Viewer->SubjectRow()->PanelValue() == QStringLiteral("By path"); }, 10000));
  // The call returns true for a web address too, so its result does not tell whether a message was
  // shown. The subject that is still "By path" after a pause does.
  ASSERT_TRUE(Viewer->OpenURI(QStringLiteral("https://example.org/a.eml"), false));
  RunQtUntil([] { return false; }, 200);
  EXPECT_EQ(Viewer->SubjectRow()->PanelValue(), QStringLiteral("By path"));
}

// The long body comes first so that anything left of its 100000 letters would show up behind
// "short".
TEST_F(MessageViewerTest, AShortMessageAfterALongOneAndOneHandedOverWhileStarting) {
  Show(Message({Text("text/plain", QString(100000, QLatin1Char('L')))}, QStringLiteral("Long")));
  Show(Message({Text("text/plain", QStringLiteral("short"))}, QStringLiteral("Short")));
  EXPECT_EQ(Viewer->SubjectRow()->PanelValue(), QStringLiteral("Short"));
  EXPECT_EQ(Body()->LastLoad().Text, QStringLiteral("short"));

  std::unique_ptr<TCustomForm> Second(TComponent::Create<TCustomForm>());
  // Nothing has run the event loop for this second viewer, so it is still starting when the
  // message arrives. It has to accept the message now and show it once it is ready.
  TMessageViewer* Starting = MakeViewer(*Second);
  EXPECT_TRUE(Starting->Initializing());
  EXPECT_TRUE(Starting->LoadFromStream(Message({}, QStringLiteral("Waited")), false));
  ASSERT_TRUE(RunQtUntil([&] { return Starting->SubjectRow()->PanelValue() == QStringLiteral("Waited"); }, 10000));
}

// The bar shrinks to nothing when its last button is hidden, and the first visible button moves to
// the left edge. Hiding Save's neighbours is what puts Save at 3.
TEST_F(MessageViewerTest, ButtonsAndRowsShapeTheBarAndTheHeaderArea) {
  const TViewerButton All[] = {TViewerButton::Print,   TViewerButton::Reply, TViewerButton::Forward,
                               TViewerButton::Delete,  TViewerButton::Compose, TViewerButton::Save,
                               TViewerButton::LoadExternal, TViewerButton::Archive};
  for (const TViewerButton Each : All) Viewer->SetButtonVisible(Each, false);
  EXPECT_EQ(Viewer->ButtonPanel()->Height(), 0);
  Viewer->SetButtonVisible(TViewerButton::Save, true);
  EXPECT_EQ(Viewer->ButtonPanel()->Height(), 28);
  EXPECT_EQ(Viewer->Button(TViewerButton::Save)->Left(), 3);

  // The full height is taken first, so the check holds for any row height: hiding one row must
  // take away exactly one row's worth.
  const int Tall = Viewer->HeaderInfoPanel()->Height();
  Viewer->SetToVisible(false);
  EXPECT_EQ(Viewer->HeaderInfoPanel()->Height(), Tall - Viewer->SubjectRow()->Height());
  Viewer->SetToVisible(true);
  EXPECT_EQ(Viewer->HeaderInfoPanel()->Height(), Tall);

  Show(Message({Text("text/plain", QStringLiteral("body"))}));
  EXPECT_TRUE(Viewer->Button(TViewerButton::Save)->Enabled());
  EXPECT_TRUE(Viewer->HasContents());
  Viewer->ClearMessage();
  EXPECT_FALSE(Viewer->HasContents());
  EXPECT_TRUE(Viewer->MsgID().isEmpty());
  // After clearing there is no message to copy, so SaveToMessage reports false.
  std::unique_ptr<TArticle> Copy;
  EXPECT_FALSE(Viewer->SaveToMessage(Copy));
  // The next message handed over is shown again.
  Show(Message({Text("text/plain", QStringLiteral("after clearing"))}, QStringLiteral("Again")));
  EXPECT_EQ(Viewer->SubjectRow()->PanelValue(), QStringLiteral("Again"));
}

// Two clicks give one reload but two events: the viewer remembers that remote content was loaded,
// yet still tells its listener of each click. The next message starts without that permission.
TEST_F(MessageViewerTest, RemoteContentLoadsOnlyOnTheButtonAndOnlyOnce) {
  Show(Message({Text("text/html", QStringLiteral("<img src=\"http://127.0.0.1:1/x.png\">"))}));
  EXPECT_FALSE(Viewer->LoadedExternalLinks());
  int Fired = 0;
  Viewer->OnLoadExtLinks = [&](TObject* Sender) {
    EXPECT_EQ(Sender, Viewer);
    ++Fired;
  };
  // Counts over the panel's whole record, so a reload at any point since the start would be
  // noticed.
  const auto Reloads = [&] {
    return std::count_if(Body()->Calls.begin(), Body()->Calls.end(),
                         [](const TRecordingBodyPanel::TCall& C) { return C.Kind == "reload"; });
  };
  EXPECT_EQ(Reloads(), 0);
  Viewer->LoadExternalBtnClick();
  Viewer->LoadExternalBtnClick();
  EXPECT_EQ(Reloads(), 1);
  EXPECT_EQ(Fired, 2);
  EXPECT_TRUE(Viewer->LoadedExternalLinks());
  Show(Message({Text("text/html", QStringLiteral("<p>next</p>"))}));
  EXPECT_FALSE(Viewer->LoadedExternalLinks());
}

}  // namespace

namespace {

TEST_F(MessageViewerTest, AClickOnAnAttachmentTabShowsItsPage) {
  Show(Message({Text("text/plain", QStringLiteral("see the file")), File("text/plain", QStringLiteral("a.txt"), "a")}), 2);
  QWidget* Strip = Viewer->TabHeader()->Widget();
  // One and a half tab widths is the middle of the second tab: with tabs 100 wide, x is 150. The
  // first tab is the body's.
  const QPointF At(Viewer->TabHeader()->TabWidth() * 3 / 2, Viewer->TabHeader()->Height() / 2);
  // A real click is a move, a press and a release. As in Qt's own events, the press lists the left
  // button as held, and the release names it but no longer lists it as held.
  for (QEvent::Type Type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent Event(Type, At, Strip->mapToGlobal(At), Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Strip, &Event);
  }
  RunQtUntil([] { return false; }, 100);
  // The test does not know the page's ID, so it checks that the selection has left the main page.
  EXPECT_NE(Viewer->TabHeader()->SelectedPageID(), Viewer->TabHeader()->MainPageID());
}

}  // namespace

namespace {

// Notes the form and "name|address" of each call and reports success, so no address book window is
// needed. Parent is borrowed, not owned.
class TRecordingContactsManager final : public IContactsManagerLauncher {
 public:
  bool Execute(TCustomForm* aParentForm, const QString& aName, const QString& aAddress) override {
    Parent = aParentForm;
    Seen << aName + QLatin1Char('|') + aAddress;
    return true;
  }
  TCustomForm* Parent = nullptr;
  QStringList Seen;
};

TEST_F(MessageViewerTest, TheSenderBecomesANewContactThroughTheAddressBook) {
  Show(Message({Text("text/plain", QStringLiteral("hello"))}));
  // No contact holds the address yet: the row offers to add it.
  EXPECT_TRUE(Viewer->FromRow()->ShowButton());
  Viewer->AddContactBtnClick();  // nothing installed: nothing happens
  TRecordingContactsManager Manager;
  SetContactsManagerLauncher(&Manager);
  Viewer->AddContactBtnClick();
  // The launcher is a plain pointer to a local object, so it is taken out before that object goes
  // out of scope.
  SetContactsManagerLauncher(nullptr);
  // Exactly one entry also shows that the click made before the launcher was installed was not
  // kept for later.
  EXPECT_EQ(Manager.Seen, QStringList{QStringLiteral("Ann|ann@example.org")});
  EXPECT_EQ(Manager.Parent, Host.get());
}

// The counterpart for OpenURI of a message handed over while starting: the path has to be
// remembered until the viewer is ready.
TEST_F(MessageViewerTest, AnAddressHandedOverWhileStartingOpensOnceReady) {
  QTemporaryDir Folder;
  const QString Path = Folder.path() + QStringLiteral("/early.eml");
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write(Message({}, QStringLiteral("Early")));
  // Closing writes out the buffered text, so the viewer cannot read a partial file.
  File.close();
  std::unique_ptr<TCustomForm> Second(TComponent::Create<TCustomForm>());
  TMessageViewer* Starting = MakeViewer(*Second);
  ASSERT_TRUE(Starting->Initializing());
  EXPECT_TRUE(Starting->OpenURI(Path, false));
  ASSERT_TRUE(RunQtUntil([&] { return Starting->SubjectRow()->PanelValue() == QStringLiteral("Early"); }, 10000));
}

}  // namespace

namespace {

// A body of three blanks counts as no text, so the viewer moves to the first attachment page. The
// zip comes last and gets no page, so the choice must not hang on the last part. With real text in
// the second message the body tab stays selected.
TEST_F(MessageViewerTest, WithoutBodyTextTheFirstAttachmentPageOpensWhateverTheLastPartGot) {
  // The last attachment part gets no page; the picture before it does.
  Show(Message({Text("text/plain", QStringLiteral("   ")), File("image/png", QStringLiteral("p.png"), Png()),
                File("application/zip", QStringLiteral("a.zip"), "PK")}),
       2);
  EXPECT_NE(Viewer->TabHeader()->SelectedPageID(), Viewer->TabHeader()->MainPageID());
  Show(Message({Text("text/plain", QStringLiteral("some text")), File("image/png", QStringLiteral("p.png"), Png())}), 2);
  EXPECT_EQ(Viewer->TabHeader()->SelectedPageID(), Viewer->TabHeader()->MainPageID());
}

}  // namespace
