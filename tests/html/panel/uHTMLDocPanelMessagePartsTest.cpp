// A message body's "cid:" parts through the panel: the service object's fetch
// children ask the document, which asks the panel, which asks the message viewer
// (a test source) for the part; a frame of the message asks the same way. A web
// page, or a web page framed in a message, never asks, and a viewer that clears
// its source while fetches run is never called again.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "DocPanelTestSupport.h"
#include "DocumentFixture.h"
#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "html/document/uImageResourceElement.h"
#include "html/elements/uIMG_Element.h"
#include "platform/win/Messages.h"
#include "support/CIDSourceDouble.h"
#include "support/NginxServer.h"
#include "service/manager/uManagerSettings.h"

using namespace Qt::StringLiterals;

namespace {

QByteArray SolidPng(QRgb aColour) {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(aColour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, "PNG"));
  return bytes;
}

// Pictures side by side at the top left, each 40 pixels square.
QString PictureRow(const QStringList& aAddresses) {
  QString body = u"<html><body style=\"margin: 0; background: #ffffff\">"_s;
  for (const QString& address : aAddresses)
    body += u"<img src=\"%1\" width=40 height=40 style=\"display: block; float: left\">"_s.arg(address);
  return body + u"</body></html>"_s;
}

QString Pictures(const QString& aFirst, const QString& aSecond) { return PictureRow({aFirst, aSecond}); }

class DocPanelMessageParts : public testing::Test, protected TLiveDocPanel {
 protected:
  // The web server of the page that must not read the message, for the whole suite.
  struct TWebSite {
    QTemporaryDir Folder;
    TNginxServer Server{Folder.path()};
  };
  static void SetUpTestSuite() {
    sSite = std::make_unique<TWebSite>();
    QFile page(sSite->Server.DocumentRoot() + u"/web.html"_s);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(Pictures(u"cid:red@mail.test"_s, u"cid:blue@mail.test"_s).toUtf8());
    page.close();
    QFile remote(sSite->Server.DocumentRoot() + u"/remote.png"_s);
    ASSERT_TRUE(remote.open(QIODevice::WriteOnly));
    remote.write(SolidPng(0x0000FF));
    remote.close();
    sSite->Server.EnableAccessLog();
    ASSERT_TRUE(sSite->Server.Start()) << sSite->Server.Error().toStdString();
  }
  static void TearDownTestSuite() {
    EXPECT_TRUE(sSite->Server.Stop());
    sSite.reset();
  }
  void SetUp() override {
    ASSERT_TRUE(StartLivePanel());
    // The panel of a message viewer in the e-mail tab.
    Scene->Host->BrowserTab = false;
    Scene->Host->HTTPPanel = false;
    Scene->Host->EmailTab = true;
    Scene->Host->MsgViewer = true;
    Source.Add(u"red@mail.test"_s, SolidPng(0xFF0000));
    Source.Add(u"blue@mail.test"_s, SolidPng(0x0000FF));
    Source.Add(u"frame@mail.test"_s, "A part of the message, shown in a frame.");
    Scene->Panel->SetCIDSource(&Source);
  }
  void TearDown() override { StopLivePanel(); }
  bool AwaitMessageShown(int aProcessedBefore) {
    const bool done = AwaitShown(aProcessedBefore);
    if (!done) ADD_FAILURE() << "not shown; asked " << Source.Asked().join(u' ').toStdString();
    return done;
  }
  bool ShowMessage(const QString& aBody) {
    const int before = Processed;
    Scene->Panel->LoadFromHTMLMessage(aBody, nullptr, false);
    return AwaitMessageShown(before);
  }
  // The picture requests of the IMG elements of the shown document's body.
  std::vector<TImageResourceElement*> PictureElements() const {
    std::vector<TImageResourceElement*> pictures;
    TElement* const body = FindElement(*Scene->Panel->Document(), u"body"_s);
    for (TNode* node = body != nullptr ? body->firstChild() : nullptr; node != nullptr; node = node->nextSibling())
      if (const auto* img = dynamic_cast<const TIMG_Element*>(node)) pictures.push_back(img->ImageElement);
    return pictures;
  }
  // The requests nginx logged for that path (with its query).
  static qsizetype Requests(const QString& aPath) {
    qsizetype count = 0;
    for (const QString& line : sSite->Server.AccessLogLines())
      if (line.contains(u"GET "_s + aPath + u' ')) ++count;
    return count;
  }
  // Pumps the main thread until the pixel has that colour.
  bool AwaitPixel(int aX, int aY, QRgb aColour) { return win::RunUntil([&] { return Pixel(aX, aY) == aColour; }, 10000); }

  static std::unique_ptr<TWebSite> sSite;
  TCIDSourceDouble Source;
};

std::unique_ptr<DocPanelMessageParts::TWebSite> DocPanelMessageParts::sSite;

TEST_F(DocPanelMessageParts, AMessagesPicturesComeFromItsPartsAndAMissingOneStaysBlank) {
  ASSERT_TRUE(ShowMessage(Pictures(u"cid:red@mail.test"_s, u"cid:missing@mail.test"_s)));
  EXPECT_TRUE(AwaitPixel(20, 20, 0xFF0000u));
  // The missing part's fetch fails: its box gets no picture, and the load still ends.
  const std::vector<TImageResourceElement*> pictures = PictureElements();
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_TRUE(AwaitElementStatus(pictures[0], RES_STATUS_OK));
  EXPECT_TRUE(AwaitElementStatus(pictures[1], RES_STATUS_DOWNLOAD_ERROR));
  EXPECT_EQ(Pixel(60, 20), 0xFFFFFFu);
  QStringList asked = Source.Asked();
  asked.sort();
  EXPECT_EQ(asked, (QStringList{u"missing@mail.test"_s, u"red@mail.test"_s}));
}

TEST_F(DocPanelMessageParts, AFrameOfTheMessageAsksTheSamePanel) {
  ASSERT_TRUE(ShowMessage(u"<html><body style=\"margin: 0; background: #ffffff\">"
                          u"<iframe src=\"cid:frame@mail.test\" width=300 height=100></iframe></body></html>"_s));
  EXPECT_TRUE(Source.Asked().contains(u"frame@mail.test"_s)) << Source.Asked().join(u' ').toStdString();
  // The part's text is drawn inside the frame.
  const auto inked = [&] {
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 300; ++x)
        if (qGray(Pixel(x, y)) < 64) return true;
    return false;
  };
  EXPECT_TRUE(win::RunUntil(inked, 10000));
}

TEST_F(DocPanelMessageParts, AFramedPartShowsAsItsOwnContentType) {
  // As text its markup would be drawn in black on white; as HTML its body is green.
  Source.Add(u"page@mail.test"_s, "<html><body style=\"background: #00ff00\"><p>&nbsp;</p></body></html>",
             u"text/html"_s);
  ASSERT_TRUE(ShowMessage(u"<html><body style=\"margin: 0; background: #ffffff\">"
                          u"<iframe src=\"cid:page@mail.test\" width=300 height=100></iframe></body></html>"_s));
  EXPECT_TRUE(AwaitPixel(150, 50, 0x00FF00u)) << Source.Asked().join(u' ').toStdString();
}

TEST_F(DocPanelMessageParts, AWebPageNeverAsksTheSource) {
  // A page of the server in the same panel, and the same page framed in a message
  // whose remote content the user allowed.
  ManagerSettings(&Harness.Manager())->SetLoadExternalLinks(true);
  const int before = Processed;
  ASSERT_FALSE(Scene->Panel->LoadFromURI(sSite->Server.Url(u"/web.html"_s), kSchemeHttp, true).isEmpty());
  ASSERT_TRUE(AwaitMessageShown(before));
  const std::vector<TImageResourceElement*> pictures = PictureElements();
  ASSERT_EQ(pictures.size(), 2u);
  ASSERT_TRUE(ShowMessage(u"<html><body><iframe src=\"%1\" width=200 height=100></iframe></body></html>"_s.arg(
      sSite->Server.Url(u"/web.html"_s))));
  // The page's requests reached its document, which refused them.
  for (TImageResourceElement* picture : pictures) EXPECT_TRUE(AwaitElementStatus(picture, RES_STATUS_DOWNLOAD_ERROR));
  EXPECT_TRUE(Source.Asked().isEmpty()) << Source.Asked().join(u' ').toStdString();
}

TEST_F(DocPanelMessageParts, ASourceClearedWhileItsPartsAreFetchedIsNeverCalledAgain) {
  Scene->Panel->SetCIDSource(nullptr);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    auto source = std::make_unique<TCIDSourceDouble>();
    source->SetDelay(std::chrono::milliseconds(2));
    QString body = u"<html><body>"_s;
    for (int i = 0; i < 16; ++i) {
      const QString cid = u"p%1-%2@mail.test"_s.arg(round).arg(i);
      source->Add(cid, SolidPng(0x00FF00));
      body += u"<img src=\"cid:%1\" width=10 height=10>"_s.arg(cid);
    }
    Scene->Panel->SetCIDSource(source.get());
    const int before = Processed;
    Scene->Panel->LoadFromHTMLMessage(body + u"</body></html>"_s, nullptr, false);
    // Cleared after a varying number of answers, while others are under way.
    const int answers = round % 4;
    ASSERT_TRUE(win::RunUntil([&] { return source->Asked().size() > answers; }, 20000));
    Scene->Panel->SetCIDSource(nullptr);
    EXPECT_EQ(source->Inside(), 0);
    const qsizetype asked = source->Asked().size();
    ASSERT_TRUE(AwaitMessageShown(before));
    EXPECT_EQ(source->Asked().size(), asked);
    source.reset();
  }
}

TEST_F(DocPanelMessageParts, RemotePicturesFollowTheSettingAndTheViewersChoiceWhileInlineOnesAlwaysPaint) {
  const QString inline_ =
      u"data:image/png;base64,"_s + QString::fromLatin1(SolidPng(0x00FF00).toBase64().toPercentEncoding());
  for (const bool setting : {false, true}) {
    SCOPED_TRACE(setting ? "remote content on" : "remote content off");
    ManagerSettings(&Harness.Manager())->SetLoadExternalLinks(setting);
    const QString path = u"/remote.png?%1"_s.arg(setting);
    ASSERT_TRUE(ShowMessage(PictureRow({u"cid:red@mail.test"_s, inline_, sSite->Server.Url(path)})));
    EXPECT_TRUE(AwaitPixel(20, 20, 0xFF0000u));
    EXPECT_TRUE(AwaitPixel(60, 20, 0x00FF00u));
    const auto requestedOnce = [&](const QStringList&) { return Requests(path) == 1; };
    if (setting) {
      EXPECT_TRUE(AwaitPixel(100, 20, 0x0000FFu));
      EXPECT_TRUE(sSite->Server.AwaitAccessLog(requestedOnce));
      continue;
    }
    EXPECT_EQ(Pixel(100, 20), 0xFFFFFFu);
    EXPECT_EQ(Requests(path), 0);
    // The viewer's "Load external": the same message again, now with its remote picture.
    const int before = Processed;
    Scene->Panel->ReloadSelectedDoc(true);
    ASSERT_TRUE(AwaitMessageShown(before));
    EXPECT_TRUE(AwaitPixel(100, 20, 0x0000FFu));
    EXPECT_TRUE(AwaitPixel(20, 20, 0xFF0000u));
    // Once: the first showing asked nothing of the server.
    EXPECT_TRUE(sSite->Server.AwaitAccessLog(requestedOnce)) << sSite->Server.AccessLogLines().join(u'\n').toStdString();
  }
}

TEST_F(DocPanelMessageParts, TwoMessagesWithOneContentIDEachShowTheirOwnPartAndAWebPageGetsNeither) {
  ASSERT_TRUE(ShowMessage(PictureRow({u"cid:red@mail.test"_s})));
  EXPECT_TRUE(AwaitPixel(20, 20, 0xFF0000u));
  // The viewer shows another message, whose part of the same Content-ID is green.
  Source.Add(u"red@mail.test"_s, SolidPng(0x00FF00));
  ASSERT_TRUE(ShowMessage(PictureRow({u"cid:red@mail.test"_s})));
  EXPECT_TRUE(AwaitPixel(20, 20, 0x00FF00u));
  EXPECT_EQ(Source.Asked(), (QStringList{u"red@mail.test"_s, u"red@mail.test"_s}));
  // A page of the server asks for the Content-ID that both messages fetched.
  const int before = Processed;
  ASSERT_FALSE(Scene->Panel->LoadFromURI(sSite->Server.Url(u"/web.html"_s), kSchemeHttp, true).isEmpty());
  ASSERT_TRUE(AwaitMessageShown(before));
  const std::vector<TImageResourceElement*> pictures = PictureElements();
  ASSERT_EQ(pictures.size(), 2u);
  for (TImageResourceElement* picture : pictures) EXPECT_TRUE(AwaitElementStatus(picture, RES_STATUS_DOWNLOAD_ERROR));
  EXPECT_EQ(Pixel(20, 20), 0xFFFFFFu);
  EXPECT_EQ(Source.Asked().size(), 2);
}

}  // namespace
