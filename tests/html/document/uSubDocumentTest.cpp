// Frames: the clipped copy of a frame's picture, the "scrolling" words, and pages
// with inline frames served by nginx on loopback, whose documents run on their own
// threads and report to their parents.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "DocumentFixture.h"
#include "FetchManagerHarness.h"
#include "ScreenFonts.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uMessageWords.h"
#include "html/css/uStyleResourceElement.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "html/document/uImageResourceElement.h"
#include "html/document/uDocumentInspector.h"
#include "InspectorReceiverDouble.h"
#include "html/document/uSubDocument.h"
#include "html/document/uSubDocumentHost.h"
#include "html/dom/uOBJECT_Element.h"
#include "html/dom/uTextNode.h"
#include "html/elements/uA_Element.h"
#include "html/elements/uIFRAME_Element.h"
#include "html/forms/uComboBoxItem.h"
#include "html/forms/uFORM_Element.h"
#include "html/forms/uOPTION_Element.h"
#include "html/forms/uSELECT_Element.h"
#include "html/forms/uSelectPopup.h"
#include "platform/win/Messages.h"
#include "platform/win/Waitable.h"
#include "service/manager/uDocumentCentralLink.h"
#include "service/manager/uDocumentPanelCalls.h"
#include "service/settings/uHTTPConfigInfo.h"
#include "support/ImageDifference.h"
#include "support/NginxServer.h"
#include "support/TextDump.h"

namespace {

TEST(SubDocumentCopy, OnlyTheVisiblePartIsCopiedFromTheMatchingPartOfTheBitmap) {
  struct Row {
    const char* Name;
    TRect Dest;
    TRect Clip;
    bool Copies;
    TRect Source;  // expected
    TRect Shown;   // expected destination
  } rows[] = {
      {"inside", {10, 10, 109, 59}, {0, 0, 799, 599}, true, {0, 0, 99, 49}, {10, 10, 109, 59}},
      {"scrolled out at the top", {10, -20, 109, 29}, {0, 0, 799, 599}, true, {0, 20, 99, 49}, {10, 0, 109, 29}},
      {"cut at the right and bottom", {750, 580, 849, 629}, {0, 0, 799, 599}, true, {0, 0, 49, 19}, {750, 580, 799, 599}},
      {"cut on the left", {-30, 0, 69, 49}, {0, 0, 799, 599}, true, {30, 0, 99, 49}, {0, 0, 69, 49}},
      {"wholly outside", {900, 10, 999, 59}, {0, 0, 799, 599}, false, {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TRect source{0, 0, row.Dest.Right - row.Dest.Left, row.Dest.Bottom - row.Dest.Top};
    TRect dest = row.Dest;
    ASSERT_EQ(ClipSubDocumentCopy(source, dest, row.Clip), row.Copies);
    if (!row.Copies) continue;
    EXPECT_EQ(source.Left, row.Source.Left);
    EXPECT_EQ(source.Top, row.Source.Top);
    EXPECT_EQ(source.Right, row.Source.Right);
    EXPECT_EQ(source.Bottom, row.Source.Bottom);
    EXPECT_EQ(dest.Left, row.Shown.Left);
    EXPECT_EQ(dest.Top, row.Shown.Top);
    EXPECT_EQ(dest.Right, row.Shown.Right);
    EXPECT_EQ(dest.Bottom, row.Shown.Bottom);
  }
}

TEST(SubDocumentHost, ScrollingWordsAreReadWithoutRegardToCase) {
  const std::pair<const char*, quint8> rows[] = {{"auto", kScrollingAuto}, {"YES", kScrollingYes},
                                                 {" no ", kScrollingNo},   {"NO", kScrollingNo},
                                                 {"noo", kScrollingAuto},  {"", kScrollingAuto}};
  for (const auto& [text, expected] : rows) EXPECT_EQ(ParseScrollingAttribute(QString::fromLatin1(text)), expected) << text;
}

// A frame's load names the page it leaves without login or fragment, and a secure
// page is named only to another secure one.
TEST(SubDocumentHost, TheRefererLeavesLoginAndFragmentBehind) {
  const struct {
    const char* From;
    const char* To;
    const char* Referer;
  } rows[] = {{"http://user:secret@a.test/p?q=1#part", "http://b.test/", "http://a.test/p?q=1"},
              {"http://a.test/p", "https://b.test/", "http://a.test/p"},
              {"https://a.test/p#x", "https://b.test/", "https://a.test/p"},
              {"https://a.test/p", "http://b.test/", ""}};
  for (const auto& row : rows)
    EXPECT_EQ(RefererFor(QString::fromLatin1(row.From), QString::fromLatin1(row.To)), QString::fromLatin1(row.Referer))
        << row.From << " -> " << row.To;
}

// Which addresses a page may frame: web pages, local files only from a local page,
// nothing listed as phishing and nothing from a message with remote content off;
// and no more frames than the cap.
TEST(SubDocumentHost, OnlyAllowedAddressesGetAFrame) {
  struct Row {
    const char* Page;
    TDocumentTab Tab;
    bool RemoteContent;
    const char* Frame;
    bool Reserved;
  } rows[] = {
      {"http://site.test/page.html", TDocumentTab::Browser, false, "http://site.test/f.html", true},
      {"http://site.test/page.html", TDocumentTab::Browser, false, "https://site.test/f.html", true},
      {"http://site.test/page.html", TDocumentTab::Browser, false, "file:///tmp/secret.html", false},
      {"file:///tmp/page.html", TDocumentTab::Browser, false, "file:///tmp/other.html", true},
      {"http://site.test/page.html", TDocumentTab::Browser, false, "ftp://site.test/f.html", false},
      {"http://site.test/page.html", TDocumentTab::Browser, false, "javascript:alert(1)", false},
      {"http://site.test/page.html", TDocumentTab::Browser, false, "http://phish.test/", false},
      {"http://site.test/page.html", TDocumentTab::Email, false, "http://site.test/f.html", false},
      {"http://site.test/page.html", TDocumentTab::Email, true, "http://site.test/f.html", true},
      {"cid:part1@site.test", TDocumentTab::Email, false, "cid:part2@site.test", true},
      {"http://site.test/page.html", TDocumentTab::Browser, false, "data:text/html,x", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Page << " frames " << row.Frame);
    TRecordingCentral central;
    central.ListedURIs = {QStringLiteral("http://phish.test/")};
    TDocumentTestHost host(true);
    host.SetTab(row.Tab);
    TDocParameters parameters = DefaultParameters();
    parameters.LoadExternalLinks = row.RemoteContent;
    const std::unique_ptr<TDocument> document =
        MakeDocument(&central, &host, QString::fromLatin1(row.Page), QString(), 0, {}, parameters);
    TDocument* const top = document->ReserveSubDocument(QString::fromLatin1(row.Frame));
    EXPECT_EQ(top != nullptr, row.Reserved);
    EXPECT_EQ(document->LiveSubDocuments(), row.Reserved ? 1 : 0);
  }
  TRecordingCentral central;
  TDocumentTestHost host(true);
  const std::unique_ptr<TDocument> document =
      MakeDocument(&central, &host, QStringLiteral("http://site.test/page.html"), QString());
  for (int i = 0; i < kMaxSubDocuments; ++i) ASSERT_NE(document->ReserveSubDocument(QStringLiteral("http://a.test/")), nullptr);
  EXPECT_EQ(document->ReserveSubDocument(QStringLiteral("http://a.test/")), nullptr);
  document->ReleaseSubDocument();
  EXPECT_NE(document->ReserveSubDocument(QStringLiteral("http://a.test/")), nullptr);
}

// The first element of that name in document order; nullptr without one.
template <class T>
std::vector<T*> ElementsOf(TNode& aRoot) {
  std::vector<T*> found;
  for (TNode* node = aRoot.firstChild(); node != nullptr;) {
    if (auto* element = dynamic_cast<T*>(node)) found.push_back(element);
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      continue;
    }
    while (node != nullptr && node != &aRoot && node->nextSibling() == nullptr) node = node->parentNode();
    node = node == nullptr || node == &aRoot ? nullptr : node->nextSibling();
  }
  return found;
}

// The ids of the documents (the page and its frames') that told the panel they
// finished, once each, in order. A test reads a frame's tree only after its
// document said so: the message orders the reading after the frame's own work.
QList<qint32> FinishedDocuments(const TDocumentTestHost& aHost) {
  QList<qint32> ids;
  for (const TRecordedMessage& message : aHost.Messages()) {
    const auto id = static_cast<qint32>(message.WParam);
    if (message.Msg == DOC_FINISHED_MSG && !ids.contains(id)) ids.append(id);
  }
  return ids;
}

// Every layout or draw of a document ends in a DOC_DRAW_MSG with its id: how many
// the host was sent for aDocID.
int DrawsOf(const TDocumentTestHost& aHost, qint32 aDocID) {
  int count = 0;
  for (const TRecordedMessage& message : aHost.Messages())
    count += message.Msg == DOC_DRAW_MSG && static_cast<qint32>(message.WParam) == aDocID ? 1 : 0;
  return count;
}

// Documents pass through idle between their steps: settled is idle with nothing
// starting again for a quarter of a second.
bool Settled(const std::function<bool()>& aIdle) {
  for (int round = 0; round < 100; ++round) {
    if (!win::RunUntil(aIdle, 20000)) return false;
    if (!win::RunUntil([&aIdle] { return !aIdle(); }, 250)) return true;
  }
  return false;
}

QString GoldenFolder() { return QStringLiteral(QUILL_TEST_DATA_DIR "/html/dumps/frames/"); }

class SubDocumentLoad : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sServer = new TNginxServer(sFolder->path());
    sServer->EnableAccessLog();
    const QString root = sServer->DocumentRoot();
    const auto write = [&root](const char* aName, const QByteArray& aBytes) {
      QFile file(root + u'/' + QLatin1StringView(aName));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(aBytes);
    };
    write("top.html",
          "<html><body><iframe src=\"child.html\" name=\"c\" width=\"300\" height=\"150\"></iframe>"
          "<iframe src=\"top.html\"><p>fallback</p></iframe></body></html>");
    write("child.html", "<html><body><iframe src=\"grand.html\" name=\"g\"></iframe></body></html>");
    write("grand.html", "<html><body><p>grand</p></body></html>");
    // A frame's picture lands in its box of the panel's buffer.
    write("green.html",
          "<html><body style=\"margin:0\"><iframe src=\"green-child.html\" width=\"200\" height=\"100\" "
          "frameborder=\"0\"></iframe></body></html>");
    write("green-child.html", "<html><body style=\"background:#00ff00\"><p>green</p></body></html>");
    // The frame's own "scrolling" decides its bars.
    write("bars.html",
          "<html><body><iframe src=\"grand.html\" scrolling=\"yes\" width=\"200\" height=\"100\"></iframe>"
          "<iframe src=\"long.html\" scrolling=\"no\" width=\"200\" height=\"100\"></iframe>"
          "<iframe src=\"long.html\" width=\"200\" height=\"100\"></iframe></body></html>");
    write("long.html", "<html><body><div style=\"height:2000px\">tall</div></body></html>");
    write("half.html",
          "<html><body style=\"margin:0\"><iframe src=\"long.html\" width=\"50%\" height=\"100\" "
          "frameborder=\"0\"></iframe></body></html>");
    // Remote content of a message: none of these may be asked for.
    write("mail.html",
          "<html><body><iframe src=\"/mail-iframe.html\"></iframe>"
          "<object data=\"/mail-object.html\"></object></body></html>");
    write("mail-frames.html", "<html><frameset rows=\"*\"><frame src=\"/mail-frame.html\"></frameset></html>");
    // The parser drops a frame set inside a frame set, with the frames it made.
    write("dissolved.html",
          "<html><frameset cols=\"50%,*\"><frame src=\"grand.html\"><frameset rows=\"*\">"
          "<frame src=\"left.html\"></frameset></frameset></html>");
    // A frame whose text never comes.
    write("broken.html", "<html><body><iframe src=\"http://127.0.0.1:1/nothing.html\"></iframe></body></html>");
    // Objects of every kind.
    {
      QImage picture(8, 4, QImage::Format_RGB32);
      picture.fill(Qt::red);
      QByteArray png;
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      picture.save(&buffer, "PNG");
      write("picture.png", png);
    }
    write("object.html",
          "<html><body><object id=png data=\"picture.png\" type=\"image/png\">png</object>"
          "<object data=\"picture.png\">untyped</object>"
          "<object data=\"data:image/gif;base64,R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==\">gif"
          "</object><object data=\"data:text/html,%3Cp%3Ehi%3C/p%3E\">html</object>"
          "<object data=\"movie.swf\" type=\"application/x-shockwave-flash\" classid=\"clsid:D27CDB6E\">"
          "<p>flash</p></object><object data=\"object.html\">self</object>"
          "<object data=\"grand.html\" type=\"text/html\">html typed</object></body></html>");
    // Two frames side by side, and a frame inside a frame.
    write("links.html",
          "<html><body><iframe name=\"left\" src=\"left.html\"></iframe>"
          "<iframe name=\"right\" src=\"grand.html\"></iframe></body></html>");
    write("left.html", "<html><body><p><a href=\"there.html\">left</a></p></body></html>");
    write("target.html", "<html><body><p>target</p></body></html>");
    // A form in one frame that posts into the other.
    write("form-frames.html",
          "<html><body><iframe name=\"left\" src=\"form.html\"></iframe>"
          "<iframe name=\"right\" src=\"grand.html\"></iframe></body></html>");
    write("form.html",
          "<html><body><form method=\"post\" action=\"/post\" target=\"right\">"
          "<input name=\"q\" value=\"framed words\"><input type=\"submit\"></form></body></html>");
    // A drop-down list in a frame set off from the page's corner.
    write("select-frame.html",
          "<html><body style=\"margin:0\"><iframe src=\"select.html\" width=\"300\" height=\"100\" "
          "frameborder=\"0\" style=\"display:block; margin-left:40px; margin-top:30px\"></iframe></body></html>");
    write("select.html",
          "<html><body style=\"margin:0\"><select><option>one</option><option>two</option></select></body></html>");
    write("outer.html", "<html><body><iframe name=\"outer\" src=\"holder.html\"></iframe></body></html>");
    write("holder.html", "<html><body><iframe name=\"inner\" src=\"grand.html\"></iframe></body></html>");
    // A frame scrolled half out of its clip: its upper half red, its lower green.
    write("clip.html",
          "<html><body style=\"margin:0\"><div style=\"overflow:hidden; width:300px; height:50px; margin-top:40px\">"
          "<iframe src=\"clip-child.html\" width=\"200\" height=\"100\" frameborder=\"0\" "
          "style=\"display:block; margin-top:-50px\"></iframe></div></body></html>");
    write("clip-child.html",
          "<html><body style=\"margin:0\"><div style=\"height:50px; background:#ff0000\"></div>"
          "<div style=\"height:50px; background:#00ff00\"></div></body></html>");
    // The pages of the golden pictures.
    for (const QString& name : QDir(GoldenFolder()).entryList(QDir::Files)) {
      if (name.endsWith(QStringLiteral(".expected.png"))) continue;
      QFile source(GoldenFolder() + name);
      ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name.toStdString();
      write(name.toUtf8().constData(), source.readAll());
    }
    // A chain of frames, each framing the next one.
    for (int i = 0; i < 100; ++i) {
      const QByteArray next = QByteArray::number(i + 1);
      write(("chain" + QByteArray::number(i) + ".html").constData(),
            "<html><body><iframe src=\"chain" + next + ".html\"></iframe></body></html>");
    }
    ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
  }

  static void TearDownTestSuite() {
    if (sServer != nullptr) {
      EXPECT_TRUE(sServer->Stop());
    }
    delete sServer;
    delete sFolder;
    sServer = nullptr;
    sFolder = nullptr;
  }

  void SetUp() override {
    FreeGlobalLookupLists();
    StartService(false);
  }

  // The service with its setting "SendReferer", which its fetch threads copy when
  // they start.
  void StartService(bool aSendReferer) {
    TDownloadManager& manager = FHarness.Start(false, false, true, [aSendReferer](TManagerFixture& aManager) {
      aManager.SetStyleResourceFactory(CreateStyleResourceElement);
      aManager.SetImageResourceFactory([](quint32 aID, bool aUseGDIPlus) -> std::unique_ptr<TResourceElement> {
        return std::make_unique<TImageResourceElement>(aID, aUseGDIPlus);
      });
      THTTPConfigInfo settings;
      QStringList contentTypes;
      QStringList actions;
      DocumentPanelCalls(aManager.Get())->HTTP_GetConfigInfo(settings, contentTypes, actions);
      settings.SendReferer = aSendReferer;
      aManager.HTTP_SetConfigInfo(settings);
    });
    ASSERT_EQ(FHarness.Fixture().Status(), 0);
    FCentral = std::make_unique<TDocumentCentralLink>(manager);
  }

  void TearDown() override {
    FCentral.reset();
    FHarness.Stop();
    MakeLookupTables();
  }

  // The page with its own stages, drawn into the host's buffer.
  // aDejaVu: the page's fonts are the DejaVu faces, as the golden pictures have them.
  std::unique_ptr<TDocument> Open(TDocumentTestHost& aHost, const QString& aPath,
                                  IDocumentInteraction* aInteraction = nullptr, bool aDejaVu = false) {
    TDocParameters parameters = DefaultParameters();
    parameters.ImageWidth = parameters.DCWidth = aHost.BackBuffer().width();
    parameters.ImageHeight = parameters.DCHeight = aHost.BackBuffer().height();
    if (aDejaVu) {
      parameters.DefaultFont = parameters.SerifFamilyFont = parameters.CursiveFamilyFont =
          QStringLiteral("DejaVu Serif");
      parameters.SansserifFamilyFont = parameters.FantasyFamilyFont = parameters.ShelldlgFont =
          parameters.Shelldlg2Font = QStringLiteral("DejaVu Sans");
      parameters.MonospaceFamilyFont = QStringLiteral("DejaVu Sans Mono");
    }
    std::unique_ptr<TDocument> document = MakeDocument(FCentral.get(), &aHost, sServer->Url(aPath), QString(), 0, {},
                                                       parameters);
    if (aInteraction != nullptr) document->Interaction = aInteraction;
    aHost.SetDocument(document.get());
    document->CreateThreads();
    return document;
  }

  static QTemporaryDir* sFolder;
  static TNginxServer* sServer;
  TFetchManagerHarness FHarness;
  std::unique_ptr<TDocumentCentralLink> FCentral;
};

QTemporaryDir* SubDocumentLoad::sFolder = nullptr;
TNginxServer* SubDocumentLoad::sServer = nullptr;

// A child frame and its own frame are counted in the top document once each; the
// frame that would show the page itself is never made and shows its content.
TEST_F(SubDocumentLoad, NestedFramesAreCountedInEveryAncestorAndRecursionIsRefused) {
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/top.html"));
  ASSERT_TRUE(host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << host.MessageNames().join(u' ').toStdString();
  const std::vector<TIFRAME_Element*> frames = ElementsOf<TIFRAME_Element>(*top);
  ASSERT_EQ(frames.size(), 2u);
  TSubDocument* const child = frames[0]->SubDocument();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(frames[1]->SubDocument(), nullptr);
  EXPECT_TRUE(frames[1]->HandledChildren());
  EXPECT_EQ(frames[1]->GetSubDocID(), -1);
  ASSERT_TRUE(win::RunUntil([&] { return child->WithPendingResources([](const TPendingResources& b) {
                                       return b.SubDocCount() == 1 && b.CompletedSubDocCount() == 1;
                                     }); },
                            20000));
  ASSERT_TRUE(win::RunUntil([&] { return top->WithPendingResources([](const TPendingResources& b) {
                                       return b.SubDocCount() == 2 && b.CompletedSubDocCount() == 2;
                                     }); },
                            20000));
  // Both frame names are known to the top document.
  EXPECT_TRUE(top->ExistsTargetName(QStringLiteral("c")));
  EXPECT_TRUE(top->ExistsTargetName(QStringLiteral("g")));
  EXPECT_TRUE(child->HasNotifiedParent());
  EXPECT_EQ(top->LiveSubDocuments(), 2);
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}


// The child's picture is copied into its box of the top document's buffer.
TEST_F(SubDocumentLoad, AFramesPictureIsCopiedIntoItsBox) {
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/green.html"));
  const auto green = [&host] {
    if (!host.LockBuffer()) return false;
    const QRgb pixel = host.BackBuffer().pixel(100, 50);
    const QRgb outside = host.BackBuffer().pixel(300, 50);
    host.UnlockBuffer();
    return qGreen(pixel) > 200 && qRed(pixel) < 50 && qBlue(pixel) < 50 && qRed(outside) > 200;
  };
  EXPECT_TRUE(win::RunUntil(green, 20000)) << host.MessageNames().join(u' ').toStdString();
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}

// A document laid out again (its style sheets arriving late, a resize, printing)
// measures its text as it did the first time: a frame's document and a page.
TEST_F(SubDocumentLoad, ADocumentLaidOutAgainKeepsItsTextWidths) {
  struct TCase {
    const char* Page;
    const char* Word;
    bool InFrame;
  };
  for (const TCase& row : {TCase{"/green.html", "green", true}, TCase{"/grand.html", "grand", false}}) {
    SCOPED_TRACE(row.Page);
    TDocumentTestHost host(true, 800, 600);
    std::unique_ptr<TDocument> top = Open(host, QLatin1StringView(row.Page));
    ASSERT_TRUE(win::RunUntil([&] { return FinishedDocuments(host).size() == (row.InFrame ? 2 : 1); }, 20000))
        << host.MessageNames().join(u' ').toStdString();
    TDocument* document = top.get();
    if (row.InFrame) {
      const std::vector<TIFRAME_Element*> frames = ElementsOf<TIFRAME_Element>(*top);
      ASSERT_EQ(frames.size(), 1u);
      document = frames[0]->SubDocument();
      ASSERT_NE(document, nullptr);
    }
    ASSERT_TRUE(win::RunUntil([document] { return document->DocStatus() == DOC_STATUS_IDLE; }, 20000));
    const auto widths = [document, &row] {
      QList<float> found;
      for (const TTextNode* text : ElementsOf<TTextNode>(*document))
        if (text->TextString().trimmed() == QLatin1StringView(row.Word))
          found << text->width << text->PreCalcTotalWidth();
      return found;
    };
    const QList<float> first = widths();
    ASSERT_EQ(first.size(), 2);
    EXPECT_GT(first[0], 0.0f);
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      // A style sheet that completes while the document idles runs rule selection again.
      document->SetCompletedStyle(-1, false);
      ASSERT_NE(document->DocStatus(), DOC_STATUS_IDLE);
      ASSERT_TRUE(win::RunUntil([document] { return document->DocStatus() == DOC_STATUS_IDLE; }, 20000));
      EXPECT_EQ(widths(), first);
    }
    host.SetDocument(nullptr);
    top.reset();
    win::ProcessMessages();
  }
}

// Without overflow rules the frame's "scrolling" decides: yes gives both bars from
// the start, no gives none however tall the page, auto the one the page needs.
TEST_F(SubDocumentLoad, ScrollingDecidesAFramesBars) {
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/bars.html"));
  ASSERT_TRUE(host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << host.MessageNames().join(u' ').toStdString();
  const std::vector<TIFRAME_Element*> frames = ElementsOf<TIFRAME_Element>(*top);
  ASSERT_EQ(frames.size(), 3u);
  // The top document and every frame idle, and what they posted delivered.
  const auto idle = [&] {
    if (top->DocStatus() != DOC_STATUS_IDLE) return false;
    for (TIFRAME_Element* frame : frames) {
      TSubDocument* const document = frame->SubDocument();
      if (document == nullptr || document->DocStatus() != DOC_STATUS_IDLE) return false;
    }
    return true;
  };
  ASSERT_TRUE(Settled(idle)) << host.MessageNames().join(u' ').toStdString();
  EXPECT_TRUE(frames[0]->GetCanScrollVert());
  EXPECT_TRUE(frames[0]->GetCanScrollHorz());
  EXPECT_FALSE(frames[1]->GetCanScroll());
  EXPECT_TRUE(frames[2]->GetCanScrollVert());
  EXPECT_FALSE(frames[2]->GetCanScrollHorz());
  // The same size again after another layout of the parent starts no new layout.
  TSubDocument* const child = frames[2]->SubDocument();
  const float width = child->FViewPortWidth_refr;
  const auto draws = [&host, child] { return DrawsOf(host, child->DocID()); };
  const int before = draws();
  ASSERT_GT(before, 0);
  ASSERT_TRUE(child->SendEWThreadMessage(EW_SUBDOC_SIZE_MSG, 0, 0));
  win::Sleep(300);
  ASSERT_TRUE(Settled(idle));
  EXPECT_EQ(child->FViewPortWidth_refr, width);
  EXPECT_EQ(draws(), before);
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}

// A frame whose box changes after its document went idle lays it out again at the
// new size: the window made narrower narrows a frame of half its width.
TEST_F(SubDocumentLoad, AnIdleFrameFollowsItsBoxsNewSize) {
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/half.html"));
  ASSERT_TRUE(host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << host.MessageNames().join(u' ').toStdString();
  const std::vector<TIFRAME_Element*> frames = ElementsOf<TIFRAME_Element>(*top);
  ASSERT_EQ(frames.size(), 1u);
  const auto idle = [&] {
    TSubDocument* const child = frames[0]->SubDocument();
    return top->DocStatus() == DOC_STATUS_IDLE && child != nullptr && child->DocStatus() == DOC_STATUS_IDLE;
  };
  ASSERT_TRUE(Settled(idle)) << host.MessageNames().join(u' ').toStdString();
  TSubDocument* const child = frames[0]->SubDocument();
  const float wide = child->FViewPortWidth_refr;
  EXPECT_GT(wide, 300.0f);
  host.Size = TSize{400, 600};
  top->SetDocStatus_RESIZING();
  ASSERT_TRUE(Settled(idle));
  EXPECT_LT(child->FViewPortWidth_refr, wide * 0.75f);
  EXPECT_GT(child->FViewPortWidth_refr, 0.0f);
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}

// A message shown with remote content off asks nginx for nothing its frames,
// inline frames or objects name.
TEST_F(SubDocumentLoad, AMessageWithRemoteContentOffFetchesNoFrame) {
  for (const char* page : {"/mail.html", "/mail-frames.html"}) {
    SCOPED_TRACE(page);
    const qsizetype logged = sServer->AccessLogLines().size();
    TDocumentTestHost host(true, 800, 600);
    host.SetTab(TDocumentTab::Email);
    std::unique_ptr<TDocument> top = Open(host, QString::fromLatin1(page));
    ASSERT_TRUE(host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << host.MessageNames().join(u' ').toStdString();
    EXPECT_EQ(top->LiveSubDocuments(), 0);
    win::Sleep(200);
    QStringList paths;
    const QStringList lines = sServer->AccessLogLines();
    for (qsizetype i = logged; i < lines.size(); ++i) paths.append(lines[i].section(u' ', 3, 3));
    EXPECT_EQ(paths, QStringList{QString::fromLatin1(page)});
    host.SetDocument(nullptr);
    top.reset();
    win::ProcessMessages();
  }
}

// A page from the web that frames a local file shows nothing of it.
TEST_F(SubDocumentLoad, AWebPageCannotFrameALocalFile) {
  QTemporaryDir local;
  ASSERT_TRUE(local.isValid());
  QFile secret(local.path() + QStringLiteral("/secret.html"));
  ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
  secret.write("<html><body><p>secret</p></body></html>");
  secret.close();
  QFile page(sServer->DocumentRoot() + QStringLiteral("/local.html"));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<html><body><iframe src=\"file://" + local.path().toUtf8() + "/secret.html\"><p>none</p></iframe></body></html>");
  page.close();
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/local.html"));
  ASSERT_TRUE(host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << host.MessageNames().join(u' ').toStdString();
  const std::vector<TIFRAME_Element*> frames = ElementsOf<TIFRAME_Element>(*top);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0]->SubDocument(), nullptr);
  EXPECT_TRUE(frames[0]->HandledChildren());
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}

// A frame whose download fails completes towards its parent once, with the error.
TEST_F(SubDocumentLoad, AFrameWhoseTextNeverComesStillCompletes) {
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/broken.html"));
  ASSERT_TRUE(host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << host.MessageNames().join(u' ').toStdString();
  EXPECT_TRUE(top->WithPendingResources(
      [](const TPendingResources& b) { return b.SubDocCount() == 1 && b.CompletedSubDocCount() == 1; }));
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}

// A hundred pages, each framing the next: the chain stops at the nesting cap, and
// every thread it started has ended once the page is closed.
TEST_F(SubDocumentLoad, AChainOfFramesStopsAtTheNestingCap) {
  const int threadsBefore = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/chain0.html"));
  ASSERT_TRUE(win::RunUntil([&] { return top->LiveSubDocuments() == kMaxFrameNesting; }, 30000))
      << top->LiveSubDocuments();
  win::Sleep(500);
  EXPECT_EQ(top->LiveSubDocuments(), kMaxFrameNesting);
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
  const int threadsAfter = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
  EXPECT_LE(threadsAfter, threadsBefore);
}


// What an object shows follows its data and type: an image type or a data address
// of an image shows the picture, an untyped or HTML address a document, and any
// other type (or the page itself) its fallback content.
TEST_F(SubDocumentLoad, AnObjectChoosesItsContentFromDataAndType) {
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/object.html"));
  ASSERT_TRUE(host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << host.MessageNames().join(u' ').toStdString();
  const std::vector<TOBJECT_Element*> objects = ElementsOf<TOBJECT_Element>(*top);
  ASSERT_EQ(objects.size(), 7u);
  ASSERT_TRUE(win::RunUntil([&] { return objects[0]->GetHasImage() && objects[2]->GetHasImage(); }, 20000));
  struct Row {
    const char* Name;
    bool Image;
    bool Document;
  } rows[] = {{"png typed", true, false}, {"png untyped", false, true}, {"data gif", true, false},
              {"data html", false, false}, {"flash", false, false}, {"the page itself", false, false},
              {"html typed", false, true}};
  for (size_t i = 0; i < objects.size(); ++i) {
    SCOPED_TRACE(rows[i].Name);
    EXPECT_EQ(objects[i]->GetHasImage(), rows[i].Image);
    EXPECT_EQ(objects[i]->SubDocument() != nullptr, rows[i].Document);
    EXPECT_EQ(objects[i]->HandledChildren(), !rows[i].Image && !objects[i]->GetHasSubDocument());
    EXPECT_FALSE(objects[i]->IsSuccessful());
  }
  EXPECT_EQ(objects[0]->GetImageWidth(), 8u);
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}

// Link actions go where their target says: a frame named by the link takes it even
// from another frame, a link without target stays in its own frame, and a name of
// a frame inside a frame is passed down to the document that holds it.
TEST_F(SubDocumentLoad, LinkActionsLoadIntoTheFramesTheyTarget) {
  struct Row {
    const char* Page;
    const char* Target;
    size_t From;  // the frame the link was used in
    size_t Into;  // the frame that loads it
    bool Nested;  // Into counts the frames of the first frame's document
  } rows[] = {{"/links.html", "right", 0, 1, false},
              {"/links.html", "", 0, 0, false},
              {"/outer.html", "inner", 0, 0, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Page << " target '" << row.Target << "'");
    TRecordingInteraction interaction;
    interaction.StoredLinkActionID = 7;
    interaction.StoredTarget = QString::fromLatin1(row.Target);
    interaction.StoredLinkAction = 1;
    interaction.StoredURI = sServer->Url(QStringLiteral("/target.html"));
    TDocumentTestHost host(true, 800, 600);
    std::unique_ptr<TDocument> top = Open(host, QString::fromLatin1(row.Page), &interaction);
    // The page and each of its frames' documents (three in either page) finished.
    ASSERT_TRUE(win::RunUntil([&host] { return FinishedDocuments(host).size() == 3; }, 20000))
        << host.MessageNames().join(u' ').toStdString();
    const std::vector<TIFRAME_Element*> frames = ElementsOf<TIFRAME_Element>(*top);
    ASSERT_GT(frames.size(), row.From);
    const auto frameInto = [&]() -> TIFRAME_Element* {
      TNode* const tree = row.Nested ? static_cast<TNode*>(frames[0]->SubDocument()) : static_cast<TNode*>(top.get());
      if (tree == nullptr) return nullptr;
      const std::vector<TIFRAME_Element*> targets = ElementsOf<TIFRAME_Element>(*tree);
      return targets.size() > row.Into ? targets[row.Into] : nullptr;
    };
    TIFRAME_Element* const into = frameInto();
    ASSERT_NE(into, nullptr);
    TSubDocument* const from = row.Nested ? into->SubDocument() : frames[row.From]->SubDocument();
    ASSERT_NE(from, nullptr);
    ASSERT_TRUE(top->SendEWThreadMessage(EW_LINK_ACTION_MSG, static_cast<win::WPARAM>(from->DocID()), 7));
    // The frame's new document finishing orders the look at the frame after its load.
    ASSERT_TRUE(win::RunUntil([&host] { return FinishedDocuments(host).size() == 4; }, 20000))
        << host.MessageNames().join(u' ').toStdString();
    ASSERT_NE(into->SubDocument(), nullptr);
    EXPECT_TRUE(into->SubDocument()->OriginalURI().endsWith(QStringLiteral("/target.html")));
    EXPECT_EQ(into->SubDocument()->DocID(), FinishedDocuments(host).last());
    host.SetDocument(nullptr);
    top.reset();
    win::ProcessMessages();
  }
}

// A form posted into a frame is posted again when the user reloads the frame; a
// refresh of the page it shows would ask plainly.
TEST_F(SubDocumentLoad, APostIntoAFrameIsSentAgainOnAReload) {
  TRecordingInteraction interaction;
  interaction.StoredLinkActionID = 9;
  interaction.StoredLinkAction = 6;
  interaction.StoredFormData = true;
  interaction.StoredURI = sServer->Url(QStringLiteral("/target.html"));
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/links.html"), &interaction);
  ASSERT_TRUE(win::RunUntil([&host] { return FinishedDocuments(host).size() == 3; }, 20000))
      << host.MessageNames().join(u' ').toStdString();
  const std::vector<TIFRAME_Element*> frames = ElementsOf<TIFRAME_Element>(*top);
  ASSERT_EQ(frames.size(), 2u);
  const qsizetype logged = sServer->AccessLogLines().size();
  const auto posts = [logged] {
    int count = 0;
    const QStringList lines = sServer->AccessLogLines();
    for (qsizetype i = logged; i < lines.size(); ++i)
      count += lines[i].section(u' ', 2, 3) == QStringLiteral("POST /target.html") ? 1 : 0;
    return count;
  };
  ASSERT_TRUE(top->SendEWThreadMessage(EW_LINK_ACTION_MSG, static_cast<win::WPARAM>(frames[0]->SubDocument()->DocID()), 9));
  ASSERT_TRUE(win::RunUntil([&] { return posts() == 1 && FinishedDocuments(host).size() == 4; }, 20000));
  ASSERT_NE(frames[0]->SubDocument(), nullptr);
  ASSERT_NE(frames[0]->SubDocument()->FormDataSetList(), nullptr);
  const qint32 posted = frames[0]->SubDocument()->DocID();
  ASSERT_TRUE(top->SendEWThreadMessage(EW_RELOAD_SUBDOC_MSG, static_cast<win::WPARAM>(posted), 0));
  EXPECT_TRUE(win::RunUntil([&] { return posts() == 2 && FinishedDocuments(host).size() == 5; }, 20000));
  ASSERT_NE(frames[0]->SubDocument(), nullptr);
  EXPECT_NE(frames[0]->SubDocument()->DocID(), posted);
  const TFormDataSetList* const data = frames[0]->SubDocument()->FormDataSetList();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->Count(), 1);
  EXPECT_EQ((*data)[0]->Value, QStringLiteral("frames"));
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}

// With the setting on, a link followed in a frame names the frame's page; the
// first load of a frame has no page of its own to name.
TEST_F(SubDocumentLoad, AFramesLinkNamesTheFramesPage) {
  FCentral.reset();
  FHarness.Stop();
  StartService(true);
  ASSERT_TRUE(FCentral->SendReferer());
  TRecordingInteraction interaction;
  interaction.StoredLinkActionID = 11;
  interaction.StoredLinkAction = 1;
  interaction.StoredURI = sServer->Url(QStringLiteral("/target.html#end"));
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/links.html"), &interaction);
  ASSERT_TRUE(win::RunUntil([&host] { return FinishedDocuments(host).size() == 3; }, 20000))
      << host.MessageNames().join(u' ').toStdString();
  const std::vector<TIFRAME_Element*> frames = ElementsOf<TIFRAME_Element>(*top);
  ASSERT_EQ(frames.size(), 2u);
  ASSERT_NE(frames[0]->SubDocument(), nullptr);
  const qsizetype before = sServer->Referers(QStringLiteral("/target.html")).size();
  ASSERT_TRUE(top->SendEWThreadMessage(EW_LINK_ACTION_MSG, static_cast<win::WPARAM>(frames[0]->SubDocument()->DocID()), 11));
  ASSERT_TRUE(win::RunUntil([&host] { return FinishedDocuments(host).size() == 4; }, 20000))
      << host.MessageNames().join(u' ').toStdString();
  const QStringList referers = sServer->Referers(QStringLiteral("/target.html"));
  ASSERT_EQ(referers.size(), before + 1);
  EXPECT_EQ(referers.last(), sServer->Url(QStringLiteral("/left.html")));
  EXPECT_EQ(sServer->Referers(QStringLiteral("/left.html")).value(0), QStringLiteral("-"));
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}

// A form in a frame submits through the top document, which records the action
// with the frame document's id; the frame it names posts the form's pairs.
TEST_F(SubDocumentLoad, AFormInAFramePostsIntoItsTargetFrame) {
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/form-frames.html"));
  ASSERT_TRUE(win::RunUntil([&host] { return FinishedDocuments(host).size() == 3; }, 20000))
      << host.MessageNames().join(u' ').toStdString();
  const std::vector<TIFRAME_Element*> frames = ElementsOf<TIFRAME_Element>(*top);
  ASSERT_EQ(frames.size(), 2u);
  TSubDocument* const from = frames[0]->SubDocument();
  ASSERT_NE(from, nullptr);
  const std::vector<TFORM_Element*> forms = ElementsOf<TFORM_Element>(*from);
  ASSERT_EQ(forms.size(), 1u);
  forms[0]->SubmitValues(-1);
  // What the panel does with it: the recorded action, copied by its id, goes to
  // the top document's thread with the id of the document it came from.
  win::LPARAM actionID = 0;
  ASSERT_TRUE(win::RunUntil(
      [&] {
        for (const TRecordedMessage& message : host.Messages())
          if (message.Msg == DOC_LINK_ACTION_MSG) actionID = message.LParam;
        return actionID != 0;
      },
      5000));
  TLinkActionInfo info;
  ASSERT_TRUE(top->CopyLinkAction(info, static_cast<qint32>(actionID)));
  const std::unique_ptr<TFormDataSetList> copied(info.FormDataSetList);
  EXPECT_EQ(info.DocID, from->DocID());
  EXPECT_EQ(info.Target, QStringLiteral("right"));
  ASSERT_TRUE(top->SendEWThreadMessage(EW_LINK_ACTION_MSG, static_cast<win::WPARAM>(info.DocID), actionID));
  ASSERT_TRUE(win::RunUntil([&host] { return FinishedDocuments(host).size() == 4; }, 20000))
      << host.MessageNames().join(u' ').toStdString();
  // A form without enctype posts its pairs urlencoded.
  const QStringList bodies = sServer->RequestBodies(QStringLiteral("/post"));
  ASSERT_EQ(bodies.size(), 1);
  EXPECT_EQ(bodies[0], QStringLiteral("q=framed+words"));
  ASSERT_NE(frames[1]->SubDocument(), nullptr);
  EXPECT_TRUE(frames[1]->SubDocument()->OriginalURI().endsWith(QStringLiteral("/post")));
  EXPECT_EQ(frames[0]->SubDocument(), from);
  // The inspector names the frame's new document: its id, status and address.
  QStringList names;
  QStringList values;
  frames[1]->GetAllPropertiesAsText(names, values);
  ASSERT_FALSE(names.isEmpty());
  EXPECT_EQ(names.last(), QStringLiteral("SubDocument"));
  EXPECT_TRUE(values.last().startsWith(QStringLiteral("DocID : %1, ").arg(frames[1]->SubDocument()->DocID())));
  EXPECT_TRUE(values.last().endsWith(QStringLiteral(", ") + frames[1]->SubDocument()->URI()))
      << values.last().toStdString();
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}

// A drop-down list in a frame opens its pop-up through the top document, below
// the list at its place in the page; the choice goes through the top document's
// thread to the frame's.
TEST_F(SubDocumentLoad, AListInAFramePopsUpAtItsPlaceAndTheChoiceReachesTheFrame) {
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/select-frame.html"));
  ASSERT_TRUE(win::RunUntil([&host] { return FinishedDocuments(host).size() == 2; }, 20000))
      << host.MessageNames().join(u' ').toStdString();
  const std::vector<TIFRAME_Element*> frames = ElementsOf<TIFRAME_Element>(*top);
  ASSERT_EQ(frames.size(), 1u);
  TSubDocument* const frame = frames[0]->SubDocument();
  ASSERT_NE(frame, nullptr);
  const std::vector<TSELECT_Element*> lists = ElementsOf<TSELECT_Element>(*frame);
  ASSERT_EQ(lists.size(), 1u);
  lists[0]->ShowPopup();
  TPoint at{-1, -1};
  ASSERT_TRUE(win::RunUntil(
      [&] {
        for (const TRecordedMessage& message : host.Messages())
          if (message.Msg == DOC_SELECT_POPUP_MSG) at = LParamToPoint(message.LParam);
        return at.X >= 0;
      },
      5000));
  EXPECT_EQ(at.X, 40);
  // The drop-down keeps one pixel free above it on its line.
  EXPECT_EQ(at.Y, 30 + 1 + lists[0]->Style->Actual.margin_top + lists[0]->Style->Actual.border_top_width +
                       lists[0]->Style->Actual.padding_top + lists[0]->Style->Actual.height +
                       lists[0]->Style->Actual.padding_bottom + lists[0]->Style->Actual.border_bottom_width);
  const std::unique_ptr<TComboBoxItem> root = top->SelectPopup.TakeRoot();
  ASSERT_NE(root, nullptr);
  const TComboBoxItem* const second = root->FirstChild() != nullptr ? root->FirstChild()->NextSibling() : nullptr;
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Caption(), QStringLiteral("two"));
  EXPECT_EQ(second->DocID(), frame->DocID());
  win::WPARAM wParam = 0;
  win::LPARAM lParam = 0;
  PackSelectOption(second->DocID(), second->SelectID(), second->InternalID(), wParam, lParam);
  const int drawn = DrawsOf(host, frame->DocID());
  ASSERT_TRUE(SelectedOption(*top, wParam, lParam));
  // The frame's own thread selects the option and draws the frame again; the node
  // is read here only once that thread is idle, not while it writes.
  ASSERT_TRUE(win::RunUntil([&] { return DrawsOf(host, frame->DocID()) > drawn; }, 20000));
  ASSERT_TRUE(Settled([&] { return top->DocStatus() == DOC_STATUS_IDLE && frame->DocStatus() == DOC_STATUS_IDLE; }));
  TOPTION_Element* chosen = nullptr;
  for (TOPTION_Element* option : ElementsOf<TOPTION_Element>(*frame))
    if (option->InternalID == second->InternalID()) chosen = option;
  ASSERT_NE(chosen, nullptr);
  EXPECT_TRUE(chosen->Selected());
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}

// Printing a page with frames asks each frame's document to print itself.
TEST_F(SubDocumentLoad, PrintingAPageAsksEachFrameToPrint) {
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/links.html"));
  ASSERT_TRUE(host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << host.MessageNames().join(u' ').toStdString();
  const std::vector<TIFRAME_Element*> frames = ElementsOf<TIFRAME_Element>(*top);
  ASSERT_EQ(frames.size(), 2u);
  TRecordingCommands commands[2];
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_NE(frames[i]->SubDocument(), nullptr);
    frames[i]->SubDocument()->Commands = &commands[i];
  }
  top->HTMLNode()->PrintAllSubDocuments();
  for (TRecordingCommands& recorder : commands) EXPECT_TRUE(recorder.Log.WaitFor(QStringLiteral("StartPrinting engine")));
  top->HTMLNode()->ResetPrintAllSubDocuments();
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}

// The owner's hover, selection and scroll-bar resets reach each frame's document
// on that document's own thread, and a frame's hover ends there.
TEST_F(SubDocumentLoad, ResetsReachTheFramesDocumentsThroughTheirThreads) {
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/links.html"));
  ASSERT_TRUE(host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << host.MessageNames().join(u' ').toStdString();
  const std::vector<TIFRAME_Element*> frames = ElementsOf<TIFRAME_Element>(*top);
  ASSERT_EQ(frames.size(), 2u);
  TRecordingCommands commands[2];
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_NE(frames[i]->SubDocument(), nullptr);
    frames[i]->SubDocument()->Commands = &commands[i];
    frames[i]->SubDocument()->SetHot(true);
    ASSERT_TRUE(frames[i]->SubDocument()->GetHot());
  }
  top->HTMLNode()->UnSelectNodes();
  top->HTMLNode()->UnHotNodes(-1);
  for (TIFRAME_Element* frame : frames) frame->ResetScrollBars();
  // The print command queues behind the resets: once it runs, they have.
  top->HTMLNode()->PrintAllSubDocuments();
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(commands[i].Log.WaitFor(QStringLiteral("StartPrinting engine")));
    EXPECT_FALSE(frames[i]->SubDocument()->GetHot());
  }
  top->HTMLNode()->ResetPrintAllSubDocuments();
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}

// A hundred loads and closes of a page with frames leave no thread behind.
TEST_F(SubDocumentLoad, LoadingAndClosingFramesLeavesNoThread) {
  const auto threads = [] { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
  const qsizetype before = threads();
  for (int i = 0; i < 100; ++i) {
    TDocumentTestHost host(true, 800, 600);
    std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/top.html"));
    // Closed at once in every other round, while its frames still load.
    if (i % 2 == 0) {
      ASSERT_TRUE(host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << "round " << i << ": "
                                                            << host.MessageNames().join(u' ').toStdString();
    }
    host.SetDocument(nullptr);
    top.reset();
    win::ProcessMessages();
  }
  EXPECT_LE(threads(), before);
}


// A frame's link is shown with its address resolved in the frame, by the top
// document; and a frame opens in a new tab through the top document's panel.
TEST_F(SubDocumentLoad, AFramesLinksAndNewTabGoThroughTheTopDocument) {
  TRecordingInteraction interaction;
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/links.html"), &interaction);
  ASSERT_TRUE(host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << host.MessageNames().join(u' ').toStdString();
  const std::vector<TIFRAME_Element*> frames = ElementsOf<TIFRAME_Element>(*top);
  ASSERT_EQ(frames.size(), 2u);
  TSubDocument* const left = frames[0]->SubDocument();
  ASSERT_NE(left, nullptr);
  ASSERT_TRUE(win::RunUntil([left] { return left->DocStatus() == DOC_STATUS_IDLE; }, 20000));
  TNode* const anchor = ElementsOf<TA_Element>(*left).front();
  left->UpdateLinkInfo(anchor);
  EXPECT_EQ(top->LinkInfo(), sServer->Url(QStringLiteral("/there.html")));
  EXPECT_TRUE(left->LinkInfo().isEmpty());
  left->OpenFrameNewTab();
  EXPECT_EQ(interaction.Calls.last(),
            QStringLiteral("LinkAction 2 doc %1 action 1 %2").arg(left->DocID()).arg(sServer->Url(QStringLiteral("/left.html"))));
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}


// A frame half scrolled out of its parent's clip shows only its visible lower half,
// taken from the lower half of its bitmap.
TEST_F(SubDocumentLoad, AClippedFrameCopiesTheMatchingPartOfItsBitmap) {
  TDocumentTestHost host(true, 400, 300);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/clip.html"));
  const auto count = [&host](QRgb aColour, int aTop, int aBottom) {
    int n = 0;
    for (int y = aTop; y <= aBottom; ++y)
      for (int x = 0; x < 200; ++x) n += (host.BackBuffer().pixel(x, y) & 0xFFFFFF) == (aColour & 0xFFFFFF) ? 1 : 0;
    return n;
  };
  const auto shown = [&] {
    if (!host.LockBuffer()) return false;
    const bool green = count(qRgb(0, 255, 0), 40, 89) == 200 * 50;
    host.UnlockBuffer();
    return green;
  };
  ASSERT_TRUE(win::RunUntil(shown, 20000)) << host.MessageNames().join(u' ').toStdString();
  ASSERT_TRUE(host.LockBuffer());
  EXPECT_EQ(count(qRgb(255, 0, 0), 0, 299), 0);
  EXPECT_EQ(count(qRgb(0, 255, 0), 90, 140), 0);
  host.UnlockBuffer();
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}

// Pages with frames, painted in the DejaVu faces, match their reviewed pictures:
// a frame set with a nested frame set, two nested inline frames, and an image
// object beside a document object and a plug-in's fallback.
TEST_F(SubDocumentLoad, FramePagesPaintAsTheirGoldens) {
  const TScreenFonts fonts;
  for (const char* name : {"frameset", "nested-iframes", "objects"}) {
    SCOPED_TRACE(name);
    TDocumentTestHost host(true, 640, 400);
    std::unique_ptr<TDocument> top =
        Open(host, u'/' + QLatin1StringView(name) + QStringLiteral(".html"), nullptr, true);
    ASSERT_TRUE(host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << host.MessageNames().join(u' ').toStdString();
    // Every frame's document has drawn and the page has copied it.
    const auto settled = [&top] {
      return top->DocStatus() == DOC_STATUS_IDLE && top->WithPendingResources([](const TPendingResources& b) {
        return b.SubDocCount() == b.CompletedSubDocCount() && !b.HasDrawPendingSubDocs();
      });
    };
    ASSERT_TRUE(win::RunUntil(settled, 20000));
    const QString golden = GoldenFolder() + QLatin1StringView(name) + QStringLiteral(".expected.png");
    // Frames report their pictures one after the other: the picture counts once it
    // stayed the same for half a second.
    QImage actual;
    QElapsedTimer unchanged;
    unchanged.start();
    ASSERT_TRUE(win::RunUntil([&] {
      if (!host.LockBuffer()) return false;
      const QImage now = host.BackBuffer().convertToFormat(QImage::Format_RGB32);
      host.UnlockBuffer();
      if (now != actual) {
        actual = now;
        unchanged.restart();
      }
      return unchanged.elapsed() >= 500;
    }, 20000));
    if (RewritingExpectedFiles()) {
      ASSERT_TRUE(actual.save(golden));
      continue;
    }
    const QImage expected = QImage(golden).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << golden.toStdString();
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_EQ(DifferingPixels(actual, expected), 0);
    host.SetDocument(nullptr);
    top.reset();
    win::ProcessMessages();
  }
}


// A frame that goes before it completed is no longer waited for: frames the parser
// dropped leave a page that draws and settles.
TEST_F(SubDocumentLoad, FramesThatGoAreNoLongerWaitedFor) {
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/dissolved.html"));
  ASSERT_TRUE(host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << host.MessageNames().join(u' ').toStdString();
  EXPECT_TRUE(win::RunUntil([&top] {
    return top->WithPendingResources([](const TPendingResources& b) {
      return b.SubDocCount() == 1 && b.CompletedSubDocCount() == 1 && !b.HasDrawPendingSubDocs();
    });
  }, 20000));
  EXPECT_EQ(top->LiveSubDocuments(), 1);
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}

// A frame replaced by a link leaves the top document's book with its own frames.
TEST_F(SubDocumentLoad, AReplacedFrameLeavesWithItsOwnFrames) {
  TRecordingInteraction interaction;
  interaction.StoredLinkActionID = 3;
  interaction.StoredLinkAction = 1;
  interaction.StoredURI = sServer->Url(QStringLiteral("/target.html"));
  TDocumentTestHost host(true, 800, 600);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/outer.html"), &interaction);
  const auto book = [&top](int aCount) {
    return top->WithPendingResources(
        [aCount](const TPendingResources& b) { return b.SubDocCount() == aCount && b.CompletedSubDocCount() == aCount; });
  };
  ASSERT_TRUE(win::RunUntil([&] { return book(2); }, 20000));
  const std::vector<TIFRAME_Element*> frames = ElementsOf<TIFRAME_Element>(*top);
  ASSERT_EQ(frames.size(), 1u);
  ASSERT_TRUE(top->SendEWThreadMessage(EW_LINK_ACTION_MSG, static_cast<win::WPARAM>(frames[0]->SubDocument()->DocID()), 3));
  EXPECT_TRUE(win::RunUntil([&] {
    return book(1) && frames[0]->SubDocument() != nullptr &&
           frames[0]->SubDocument()->OriginalURI().endsWith(QStringLiteral("/target.html"));
  }, 20000));
  EXPECT_EQ(top->LiveSubDocuments(), 1);
  EXPECT_FALSE(top->ExistsTargetName(QStringLiteral("inner")));
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}

// The inspector asks for a frame's document through the top document's thread:
// the frame's document answers with its own id, and its list answer waits in the
// top document, where the window reads it.
TEST_F(SubDocumentLoad, AnInspectorRequestForAFrameIsAnsweredByTheFramesDocument) {
  TDocumentTestHost host(true, 800, 600);
  auto inspector = std::make_shared<TInspectorReceiverDouble>(host.ExistingHandle());
  host.SetInspectorReceiver(inspector);
  std::unique_ptr<TDocument> top = Open(host, QStringLiteral("/top.html"));
  ASSERT_TRUE(host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << host.MessageNames().join(u' ').toStdString();
  const std::vector<TIFRAME_Element*> frames = ElementsOf<TIFRAME_Element>(*top);
  ASSERT_FALSE(frames.empty());
  TSubDocument* const child = frames[0]->SubDocument();
  ASSERT_NE(child, nullptr);
  ASSERT_TRUE(win::RunUntil([&] { return child->HTMLNode() != nullptr && child->HasNotifiedParent(); }, 20000));
  ASSERT_TRUE(top->SendEWThreadMessage(EW_INSPECTOR_REQUEST_MSG, static_cast<win::WPARAM>(child->DocID()),
                                       INSPECT_STATISTICS));
  ASSERT_TRUE(host.WaitFor(DI_STATISTICS_MSG, 1, 10000));
  const auto reply = std::find_if(host.Messages().begin(), host.Messages().end(),
                                  [](const TRecordedMessage& aMessage) { return aMessage.Msg == DI_STATISTICS_MSG; });
  EXPECT_EQ(static_cast<qint32>(reply->WParam), child->DocID());
  QStringList names;
  QStringList values;
  ASSERT_TRUE(top->CopyDOMInspectorResultsToSL(names, values));
  ASSERT_EQ(names.size(), 136);
  // The child page holds one frame, the top page two.
  EXPECT_EQ(values[names.indexOf(QStringLiteral("IFRAME"))], QStringLiteral("1"));
  host.SetDocument(nullptr);
  top.reset();
  win::ProcessMessages();
}

}  // namespace
