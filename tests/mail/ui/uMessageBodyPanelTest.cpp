// Message bodies on the own engine's document panel, in a message viewer over a
// running service object: a plain and an HTML body are laid out, the shown
// body's text comes back through the viewer for an answer, an inline picture of
// a multipart/related message comes from the viewer's own parts, and clearing
// the message empties the page.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "DialogTestSupport.h"
#include "FetchManagerHarness.h"
#include "ui/pages/uBrowserTabPage.h"
#include "html/css/uStyleResourceElement.h"
#include "html/document/uDocument.h"
#include "html/document/uImageResourceElement.h"
#include "html/panel/uHTMLDocPanel.h"
#include "mail/uArticle.h"
#include "mail/ui/uMailUiPanels.h"
#include "mail/ui/uMessageBodyPanel.h"
#include "mail/ui/uMessageViewer.h"
#include "mail/ui/uViewerTabs.h"
#include "platform/mime/MimeMessage.h"
#include "service/manager/uManagerSettings.h"
#include "support/TestSystemFolders.h"

namespace {

constexpr int kPatienceMs = 20000;

mime::TMimePart TextPart(const char* aType, const QString& aBody) {
  mime::TMimePart Part;
  Part.ContentType = QString::fromLatin1(aType);
  Part.Body = aBody;
  return Part;
}

// A 16×16 PNG picture of one colour.
QByteArray Png(Qt::GlobalColor aColor) {
  QImage Picture(16, 16, QImage::Format_RGB32);
  Picture.fill(aColor);
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  EXPECT_TRUE(Buffer.open(QIODevice::WriteOnly) && Picture.save(&Buffer, "PNG"));
  return Bytes;
}

QByteArray Message(const QList<mime::TMimePart>& aParts, const char* aType = "multipart/alternative") {
  TArticle Article;
  Article.EditMessage().Subject = QStringLiteral("Lunch");
  Article.EditMessage().From = {QStringLiteral("Ann"), QStringLiteral("ann@example.org")};
  Article.EditMessage().To = {{QStringLiteral("Bob"), QStringLiteral("bob@example.org")}};
  Article.EditMessage().ContentType = QString::fromLatin1(aType);
  Article.EditMessage().Parts = aParts;
  return Article.SaveToPlainText();
}

class MessageBodyPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    TDownloadManager& Manager = FHarness.Start(false, false, true, [](TManagerFixture& aManager) {
      aManager.SetStyleResourceFactory(CreateStyleResourceElement);
      aManager.SetImageResourceFactory([](quint32 aID, bool aUseGDIPlus) -> std::unique_ptr<TResourceElement> {
        return std::make_unique<TImageResourceElement>(aID, aUseGDIPlus);
      });
    });
    ASSERT_EQ(FHarness.Fixture().Status(), 0);
    ManagerSettings(&Manager)->SetLoadExternalLinks(false);
    Main.Form->Manager = &Manager;
    RegisterTabPanelFactory(kPageTypeMessageViewer, CreateMessageViewerPanel);
    RegisterTabPanelFactory(kPageTypeImageViewer, CreateImageViewerPanel);
    RegisterTabPanelFactory(kPageTypeVCardViewer, CreateVCardViewerPanel);
    RegisterTabPanelFactory(kPageTypeTextAtt, CreateTextAttPanel);
    Host = std::unique_ptr<TCustomForm>(TComponent::Create<TCustomForm>());
    Host->SetBounds(0, 0, 800, 600);
    Viewer = TComponent::CreateOwned<TMessageViewer>(*Host);
    Viewer->SetParent(Host.get());
    Viewer->SetAlign(alClient);
    Viewer->SetDownloadManager(&Manager);
    Viewer->AfterCreation();
    Host->Show();
    ASSERT_TRUE(RunQtUntil([&] { return !Viewer->Initializing(); }, kPatienceMs));
    ASSERT_NE(Body(), nullptr);
    Body()->DocPanel()->OnDocProcessed = [this](TObject*) { ++Processed; };
  }
  void TearDown() override {
    Host.reset();
    RegisterTabPanelFactory(kPageTypeMessageViewer, nullptr);
    FHarness.Stop();
  }

  TMessageBodyPanel* Body() const { return dynamic_cast<TMessageBodyPanel*>(Viewer->TabBody()->BodyPanel()); }
  TDocument* Document() const { return Body()->DocPanel()->Document(); }

  // Hands the message to the viewer and waits until its body is laid out.
  bool Show(const QByteArray& aText) {
    const int Before = Processed;
    if (!Viewer->LoadFromStream(aText, false)) return false;
    const bool Done = RunQtUntil(
        [&] { return Processed > Before && Document() != nullptr && Document()->DocStatus() == 0; }, kPatienceMs);
    if (!Done)
      ADD_FAILURE() << "processed " << Processed - Before << ", status "
                    << (Document() != nullptr ? Document()->DocStatus() : -1);
    return Done;
  }
  // The body's text as an answer asks for it.
  QString AnswerText() {
    int Ready = 0;
    Viewer->OnTextAvailable = [&](TObject*) { ++Ready; };
    Viewer->SaveText();
    if (!RunQtUntil([&] { return Ready > 0; }, kPatienceMs)) return QStringLiteral("<no text>");
    return Viewer->TextString();
  }

  TTempSystemFolders SystemFolders;
  TFetchManagerHarness FHarness;
  TMainFormScope Main;
  TInstalledDialogService Service;
  std::unique_ptr<TCustomForm> Host;
  TMessageViewer* Viewer = nullptr;
  int Processed = 0;
};

TEST_F(MessageBodyPanelTest, PlainAndHTMLBodiesAreLaidOutAndTheirTextComesBackOnce) {
  const struct {
    const char* Name;
    QByteArray Text;
    int DataType;  // 1 text, 2 HTML
    QStringList Lines;
  } Cases[] = {
      {"plain", Message({TextPart("text/plain", QStringLiteral("First line\r\nSecond line\r\n"))}, "multipart/mixed"),
       1, {QStringLiteral("First line"), QStringLiteral("Second line")}},
      {"HTML over plain",
       Message({TextPart("text/plain", QStringLiteral("not this")),
                TextPart("text/html", QStringLiteral("<p>Rendered <b>here</b></p><p>and on</p>"))}),
       2, {QStringLiteral("Rendered here"), QStringLiteral("and on")}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    ASSERT_TRUE(Show(Case.Text));
    QString Data, CharSet;
    qint32 DataType = 0;
    ASSERT_TRUE(Body()->DocPanel()->GetDocumentData(0, Body()->DocPanel()->GetParentPageID(), Data, CharSet, DataType));
    EXPECT_EQ(DataType, Case.DataType);
    EXPECT_EQ(CharSet, QStringLiteral("unicode"));
    // The document keeps the message's header values.
    EXPECT_EQ(Document()->FMsgSubject, QStringLiteral("Lunch"));
    const QString Text = AnswerText();
    for (const QString& Line : Case.Lines) EXPECT_TRUE(Text.contains(Line)) << Text.toStdString();
    EXPECT_FALSE(Text.contains(QStringLiteral("not this")));
    // Reading the text took it.
    EXPECT_TRUE(Viewer->TextString().isEmpty());
  }
  // The body sits in a message viewer, outside the e-mail and news tabs.
  EXPECT_TRUE(Body()->InsideMsgViewerTab());
  EXPECT_FALSE(Body()->InsideEmailTab());
  EXPECT_FALSE(Body()->InsideBrowserTab());

  Viewer->ClearMessage();
  EXPECT_EQ(Document(), nullptr);
}

TEST_F(MessageBodyPanelTest, AnInlinePictureComesFromTheMessagesOwnPart) {
  mime::TMimePart Picture;
  Picture.IsAttachment = true;
  Picture.ContentType = QStringLiteral("image/png");
  Picture.FileName = QStringLiteral("dot.png");
  // As the parser hands it over: without the angle brackets.
  Picture.ContentID = QStringLiteral("dot@example.org");
  Picture.Data = Png(Qt::red);
  ASSERT_TRUE(Show(Message({TextPart("text/html", QStringLiteral("<img src=\"cid:dot@example.org\" width=64 height=64>")),
                            Picture},
                           "multipart/related")));
  const QImage& Buffer = Body()->DocPanel()->BkgBitmap()->Image();
  // The body's margin, then the picture scaled to its box.
  EXPECT_TRUE(RunQtUntil([&] { return (Buffer.pixel(40, 40) & 0xFFFFFF) == 0xFF0000u; }, kPatienceMs))
      << std::hex << Buffer.pixel(40, 40);
  EXPECT_NE(Buffer.pixel(200, 200) & 0xFFFFFF, 0xFF0000u);
}

}  // namespace
