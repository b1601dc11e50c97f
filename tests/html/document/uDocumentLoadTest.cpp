// Whole page loads: documents with their threads fetch their text, style sheets and
// images from nginx on loopback through the service object (its own fetch children,
// the engine's own style-sheet and image kinds), parse and select rules for real on
// their engine threads, and walk the status machine as the panel's host sees it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QSize>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "DocumentFixture.h"
#include "FetchManagerHarness.h"
#include "ParsingStages.h"
#include "ScreenFonts.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uStyleResourceElement.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uImageResourceElement.h"
#include "platform/win/Messages.h"
#include "service/manager/uDocumentCentralLink.h"
#include "storage/core/uDatabaseOwner.h"
#include "support/ExternalTool.h"
#include "support/ImageDifference.h"
#include "support/NginxServer.h"

namespace {

// A PNG of noise, which does not compress: its size on the wire is about
// aSide * aSide * 3 bytes.
QByteArray NoisePng(int aSide) {
  QImage image(aSide, aSide, QImage::Format_RGB32);
  QRandomGenerator random(65);
  for (int y = 0; y < aSide; ++y) {
    auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
    for (int x = 0; x < aSide; ++x) line[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QString RenderFolder() { return QStringLiteral(QUILL_TEST_DATA_DIR "/html/dumps/render/"); }

// A man page, a page of rst2html, and the table-heavy mail pages.
constexpr const char* kGoldenPages[] = {"users-and-groups", "quill-guide", "table-newsletter", "order-confirmation",
                                        "forwarded-message"};

// A page as a panel loads it: the host answers the drawing messages, the stages
// parse and select rules for real, the rest of the document's neighbours record.
class TLoadedPage {
 public:
  // aOwnStages: the document runs its own stages to the end (layout and drawing into
  // the host's back buffer of aSize, in the DejaVu faces); else the parsing stages.
  TLoadedPage(IDocumentCentral& aCentral, const QString& aURI, quint32 aInitialDelay, bool aOwnStages = false,
              QSize aSize = {800, 600})
      : Host(true, aSize.width(), aSize.height()) {
    TDocParameters parameters = DefaultParameters();
    parameters.TimerInitialDelay = aInitialDelay;
    // The panel hands over its own size.
    parameters.ImageWidth = parameters.DCWidth = aSize.width();
    parameters.ImageHeight = parameters.DCHeight = aSize.height();
    if (aOwnStages) {
      parameters.DefaultFont = parameters.SerifFamilyFont = parameters.CursiveFamilyFont =
          QStringLiteral("DejaVu Serif");
      parameters.SansserifFamilyFont = parameters.FantasyFamilyFont = parameters.ShelldlgFont =
          parameters.Shelldlg2Font = QStringLiteral("DejaVu Sans");
      parameters.MonospaceFamilyFont = QStringLiteral("DejaVu Sans Mono");
    }
    Document = MakeDocument(&aCentral, &Host, aURI, QString(), 0, {}, parameters);
    Stages = std::make_unique<TParsingStages>(*Document);
    Document->Stages = aOwnStages ? static_cast<IDocumentStages*>(Document.get()) : Stages.get();
    Document->Interaction = &Interaction;
    Document->Printing = &Printing;
    Document->Timers = aOwnStages ? static_cast<IDocumentTimers*>(Document.get()) : &Timers;
    Document->Commands = &Commands;
    Document->Input = &Input;
    Document->Pointer = &Pointer;
    Host.SetDocument(Document.get());
    Document->CreateThreads();
  }
  ~TLoadedPage() {
    // The host must not answer queued drawing messages for a freed document.
    Host.SetDocument(nullptr);
    Document.reset();
    win::ProcessMessages();
  }

  TDocumentTestHost Host;
  TRecordingInteraction Interaction;
  TRecordingPrinting Printing;
  TRecordingTimers Timers;
  TRecordingCommands Commands;
  TRecordingInput Input;
  TRecordingPointer Pointer;
  std::unique_ptr<TParsingStages> Stages;
  std::unique_ptr<TDocument> Document;
};

class DocumentLoad : public testing::Test {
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
    write("linked.html",
          "<html><head><link rel=\"stylesheet\" href=\"linked.css\"></head>"
          "<body><p>linked <em>sheet</em></p></body></html>");
    write("linked.css", "p { color: #00ff00 }");
    write("import.html",
          "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"first.css\"></head>"
          "<body><p>an <em>import</em> <strong>chain</strong></p></body></html>");
    write("first.css", "@import \"second.css\";\np { color: #00ff00 }");
    write("second.css", "@import url(third.css);\nem { color: #0000ff }");
    write("third.css", "strong { color: #ff0000 }");
    write("late.html",
          "<html><head><link rel=\"stylesheet\" href=\"/slow/late.css\"></head>"
          "<body><p>a late sheet</p></body></html>");
    // About a second and a half at the slow location's rate.
    write("late.css", "/*" + QByteArray(384 * 1024, '.') + "*/\np { color: #00ff00 }");
    write("background.html",
          "<html><head><style>body { background: url(/slow/noise.png) }</style></head>"
          "<body><p>a late background</p></body></html>");
    write("marker.html",
          "<html><head><style>ul { list-style-image: url(/slow/marker.png) }</style></head>"
          "<body><ul><li>a late marker</li></ul></body></html>");
    // About one and a half seconds each.
    write("noise.png", NoisePng(360));
    write("marker.png", NoisePng(360));
    write("picture.html", "<html><body><p>a picture</p><img src=\"picture.png\"></body></html>");
    write("picture.png", NoisePng(8));
    // 0xB9 is s with caron in ISO-8859-2; nginx names no character set.
    write("latin2.html",
          "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\"></head>"
          "<body><p>\xB9</p></body></html>");
    // Pages with their goldens, as a reader's mail and help pages come.
    for (const char* name : kGoldenPages) {
      QFile golden(RenderFolder() + QLatin1StringView(name) + QStringLiteral(".html"));
      ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << name;
      write((QByteArray(name) + ".html").constData(), golden.readAll());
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
    // The service object makes the lookup tables itself, as at start-up, and
    // forgets any it finds.
    FreeGlobalLookupLists();
    // The program's own kinds: sheets parse into their documents, images decode.
    TDownloadManager& manager = FHarness.Start(false, false, true, [](TManagerFixture& aManager) {
      // The real cookie store, which the pages' cookies go to.
      aManager.SetThreadFactory(TManagedThread::CookiesDB, {});
      aManager.SetStyleResourceFactory(CreateStyleResourceElement);
      aManager.SetImageResourceFactory([](quint32 aID, bool aUseGDIPlus) -> std::unique_ptr<TResourceElement> {
        return std::make_unique<TImageResourceElement>(aID, aUseGDIPlus);
      });
    });
    ASSERT_EQ(FHarness.Fixture().Status(), 0);
    FCentral = std::make_unique<TDocumentCentralLink>(manager);
  }

  void TearDown() override {
    FCentral.reset();
    // The service object frees the lookup tables as it goes, as it does when the
    // program ends; the other tests of this program need them.
    FHarness.Stop();
    MakeLookupTables();
  }

  // The paths of the requests nginx answered since aFrom lines, with their status:
  // "/linked.css 200".
  static QStringList RequestsSince(qsizetype aFrom) {
    QStringList requests;
    const QStringList lines = sServer->AccessLogLines();
    for (qsizetype i = aFrom; i < lines.size(); ++i) {
      // "<serial> <port> GET <path> HTTP/1.1 <status>"
      const QStringList fields = lines[i].split(u' ');
      if (fields.size() >= 6) requests.append(fields[3] + u' ' + fields.last());
    }
    requests.sort();
    return requests;
  }

  // "path name" of the cookies cookies.db holds for aDomain, in order.
  QStringList StoredCookies(const QString& aDomain) const {
    const TToolResult query =
        RunTool(QStringLiteral("/usr/bin/sqlite3"),
                {FHarness.DataFolder() + QStringLiteral("cookies.db"),
                 QStringLiteral("SELECT ck_path || ' ' || ck_name FROM cookies WHERE ck_domain = '%1' "
                                "ORDER BY ck_path, ck_name;").arg(aDomain)});
    return QString::fromUtf8(query.output).split(u'\n', Qt::SkipEmptyParts);
  }

  static QTemporaryDir* sFolder;
  static TNginxServer* sServer;
  TFetchManagerHarness FHarness;
  std::unique_ptr<TDocumentCentralLink> FCentral;
};

QTemporaryDir* DocumentLoad::sFolder = nullptr;
TNginxServer* DocumentLoad::sServer = nullptr;

TEST_F(DocumentLoad, PagesLoadTheirResourcesAndWalkTheStatusMachine) {
  const QStringList firstPass = {"ParseHTMLText 4", "SelectRules 6", "EstimateMinWidths 8", "ProcessHTML 11",
                                 "DrawElements 13"};
  const QStringList plainMessages = {"DOC_TEXT_LOADED_MSG", "DOC_PROCESSED_MSG", "DOC_DRAW_MSG", "DOC_DRAWN_MSG",
                                     "DOC_FINISHED_MSG"};
  // Drawn before the resource came, again after it; processed once it has come.
  const QStringList lateMessages = {"DOC_TEXT_LOADED_MSG", "DOC_DRAW_MSG",  "DOC_DRAWN_MSG",   "DOC_PROCESSED_MSG",
                                    "DOC_DRAW_MSG",        "DOC_DRAWN_MSG", "DOC_FINISHED_MSG"};
  struct Row {
    const char* Page;
    // The resource timer's first pulse, which ends the wait after the parse.
    quint32 InitialDelay;
    QStringList Requests;
    QStringList Steps;
    QStringList Messages;
    // Element name and the colour its text has once everything arrived.
    QList<QPair<QString, QString>> Colours;
    // The text of the first paragraph, when checked.
    QString Text = {};
  };
  const Row rows[] = {
      {"linked.html",
       5000,
       {"/linked.css 200", "/linked.html 200"},
       firstPass,
       plainMessages,
       {{"p", "#00ff00"}, {"em", "#00ff00"}}},
      {"import.html",
       5000,
       {"/first.css 200", "/import.html 200", "/second.css 200", "/third.css 200"},
       firstPass,
       plainMessages,
       {{"p", "#00ff00"}, {"em", "#0000ff"}, {"strong", "#ff0000"}}},
      // The parse wait ends before the sheet came: the page is drawn without it, and
      // its arrival in IDLE runs rule selection again.
      {"late.html",
       50,
       {"/late.html 200", "/slow/late.css 200"},
       firstPass + QStringList{"RerunSelectRules 7", "EstimateMinWidths 8", "ProcessHTML 11", "DrawElements 13"},
       lateMessages,
       {{"p", "#00ff00"}}},
      // A background image arriving in IDLE needs its positions only ...
      {"background.html",
       5000,
       {"/background.html 200", "/slow/noise.png 200"},
       firstPass + QStringList{"CalculateBkgPos 12", "DrawElements 13"},
       lateMessages,
       {}},
      // ... an image in the flow the minimum widths again.
      {"marker.html",
       5000,
       {"/marker.html 200", "/slow/marker.png 200"},
       firstPass + QStringList{"Reprocess 9", "DrawElements 13"},
       lateMessages,
       {}},
      // Decoded again with the character set its META names, and parsed anew.
      {"latin2.html",
       5000,
       {"/latin2.html 200"},
       firstPass,
       QStringList{"DOC_TEXT_LOADED_MSG", "DOC_PAGE_FLAGS_MSG"} + plainMessages.mid(1),
       {},
       QString(QChar(0x0161))},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Page);
    const qsizetype logged = sServer->AccessLogLines().size();
    TLoadedPage page(*FCentral, sServer->Url(u'/' + QLatin1StringView(row.Page)), row.InitialDelay);
    ASSERT_TRUE(page.Host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << page.Host.MessageNames().join(u' ').toStdString();
    // The meta refresh is looked for once the panel heard of the end.
    ASSERT_TRUE(win::RunUntil([&] { return page.Stages->CountOf(QStringLiteral("CheckMetaRefresh")) == 1; }, 5000));
    TDocument& document = *page.Document;
    EXPECT_EQ(document.DocStatus(), DOC_STATUS_IDLE);
    EXPECT_TRUE(document.FinishedDownloading());
    EXPECT_EQ(page.Stages->Steps(), row.Steps);
    EXPECT_EQ(page.Host.MessageNames(), row.Messages);
    EXPECT_EQ(page.Host.CountOf(DOC_ERROR_MSG), 0);
    // nginx logs a request once the last byte left, which may be after the client had it.
    (void)win::RunUntil([&] { return RequestsSince(logged).size() >= row.Requests.size(); }, 5000);
    EXPECT_EQ(RequestsSince(logged), row.Requests);
    for (const auto& [name, colour] : row.Colours) {
      const TElement* element = FindElement(document, name);
      ASSERT_NE(element, nullptr) << name.toStdString();
      EXPECT_EQ(element->Style->Computed.color.Value, document.StrToColor(colour)) << name.toStdString();
    }
    if (!row.Text.isEmpty()) {
      const TElement* paragraph = FindElement(document, QStringLiteral("p"));
      ASSERT_NE(paragraph, nullptr);
      ASSERT_NE(paragraph->firstChild(), nullptr);
      EXPECT_EQ(paragraph->firstChild()->nodeValue(), row.Text);
    }
  }
}

// The persistent cookies the answer to a page's own text sets are the page's own,
// whether its host is a name or an IPv4 address: they are kept in cookies.db.
TEST_F(DocumentLoad, APagesPersistentCookiesAreStoredForItsHost) {
  ASSERT_NE(FHarness.Fixture().InitializedThreads() & DM_STATUS_COOKIESDB_READY, 0u);
  const QStringList expected = {"/ a", "/ b", "/docs a", "/docs c"};
  for (const QString& host : {QStringLiteral("localhost"), QStringLiteral("127.0.0.1")}) {
    SCOPED_TRACE(host.toStdString());
    TLoadedPage page(*FCentral, QStringLiteral("http://%1:%2/set-cookies").arg(host).arg(sServer->HttpPort()), 5000);
    ASSERT_TRUE(page.Host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << page.Host.MessageNames().join(u' ').toStdString();
    EXPECT_TRUE(win::RunUntil([&] { return StoredCookies(host) == expected; }, 5000))
        << StoredCookies(host).join(u',').toStdString();
  }
}

// Served by nginx, fetched by the service object, and taken through every stage on
// the engine thread: the picture in the panel's back buffer is the one the page's
// golden shows.
TEST_F(DocumentLoad, ServedPagesPaintIntoThePanelAsTheirGoldens) {
  const TScreenFonts fonts;
  for (const char* name : kGoldenPages) {
    SCOPED_TRACE(name);
    const QImage expected =
        QImage(RenderFolder() + QLatin1StringView(name) + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());
    TLoadedPage page(*FCentral, sServer->Url(u'/' + QLatin1StringView(name) + QStringLiteral(".html")), 5000, true,
                     expected.size());
    ASSERT_TRUE(page.Host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << page.Host.MessageNames().join(u' ').toStdString();
    EXPECT_EQ(page.Host.CountOf(DOC_ERROR_MSG), 0);
    ASSERT_TRUE(page.Host.LockBuffer());
    const QImage actual = page.Host.BackBuffer().convertToFormat(QImage::Format_RGB32);
    page.Host.UnlockBuffer();
    if (qEnvironmentVariableIsSet("QUILL_SAVE_PAINTED"))
      (void)actual.save(qEnvironmentVariable("QUILL_SAVE_PAINTED") + u'/' + QLatin1StringView(name) + QStringLiteral(".png"));
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_EQ(DifferingPixels(actual, expected), 0);
  }
}

// What comes after the first picture reaches the panel: the page is drawn without
// the late sheet or picture, and drawn again once it came, now with it.
TEST_F(DocumentLoad, LateSheetsAndPicturesArriveInThePanelsPicture) {
  const TScreenFonts fonts;
  const auto green = [](QRgb aPixel) { return qGreen(aPixel) > 160 && qRed(aPixel) < 90 && qBlue(aPixel) < 90; };
  // Noise: neither white nor grey.
  const auto noise = [](QRgb aPixel) { return qRed(aPixel) != qGreen(aPixel) || qGreen(aPixel) != qBlue(aPixel); };
  struct Row {
    const char* Page;
    quint32 InitialDelay;
    QRect Area;  // where the late resource shows
    std::function<bool(QRgb)> Shows;
    int AtLeast;  // pixels of the area that show it
  } rows[] = {
      {"late.html", 50, QRect(0, 0, 200, 40), green, 20},
      {"background.html", 5000, QRect(400, 300, 100, 100), noise, 9000},
      {"marker.html", 5000, QRect(0, 0, 48, 200), noise, 500},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Page);
    TLoadedPage page(*FCentral, sServer->Url(u'/' + QLatin1StringView(row.Page)), row.InitialDelay, true);
    const auto shown = [&page, &row] {
      if (!page.Host.LockBuffer()) return -1;
      const QImage picture = page.Host.BackBuffer().convertToFormat(QImage::Format_RGB32);
      page.Host.UnlockBuffer();
      if (qEnvironmentVariableIsSet("QUILL_SAVE_PAINTED"))
        (void)picture.save(qEnvironmentVariable("QUILL_SAVE_PAINTED") + u'/' + QLatin1StringView(row.Page) +
                           QStringLiteral(".png"));
      int count = 0;
      for (int y = row.Area.top(); y <= row.Area.bottom(); ++y)
        for (int x = row.Area.left(); x <= row.Area.right(); ++x) count += row.Shows(picture.pixel(x, y)) ? 1 : 0;
      return count;
    };
    ASSERT_TRUE(page.Host.WaitFor(DOC_DRAWN_MSG, 1, 20000)) << page.Host.MessageNames().join(u' ').toStdString();
    const int before = shown();
    EXPECT_GE(before, 0);
    EXPECT_LT(before, row.AtLeast / 4);
    ASSERT_TRUE(page.Host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << page.Host.MessageNames().join(u' ').toStdString();
    EXPECT_EQ(page.Host.CountOf(DOC_ERROR_MSG), 0);
    EXPECT_EQ(page.Host.CountOf(DOC_DRAWN_MSG), 2) << page.Host.MessageNames().join(u' ').toStdString();
    EXPECT_GE(shown(), row.AtLeast);
  }
}

// The inspector's resources and images are the service object's, whichever
// document asks: a page without pictures lists the picture of another page.
TEST_F(DocumentLoad, TheInspectorListsWhatTheServiceObjectHoldsForEveryDocument) {
  const TScreenFonts fonts;
  TLoadedPage pictured(*FCentral, sServer->Url(QStringLiteral("/picture.html")), 50, true);
  ASSERT_TRUE(pictured.Host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << pictured.Host.MessageNames().join(u' ').toStdString();
  TLoadedPage plain(*FCentral, sServer->Url(QStringLiteral("/linked.html")), 50);
  ASSERT_TRUE(plain.Host.WaitFor(DOC_FINISHED_MSG, 1, 20000)) << plain.Host.MessageNames().join(u' ').toStdString();
  QStringList names;
  ASSERT_TRUE(plain.Document->GetImages());
  ASSERT_TRUE(plain.Document->CopyDOMInspectorResultsToSL(names));
  // The page's icon may be asked for too; the picture is there once.
  const QStringList pictures = names.filter(QStringLiteral("picture.png"));
  ASSERT_EQ(pictures.size(), 1) << names.join(u'\n').toStdString();
  EXPECT_TRUE(pictures[0].contains(QStringLiteral("DocIDs:%1,").arg(pictured.Document->DocID())))
      << pictures[0].toStdString();
  EXPECT_TRUE(pictures[0].contains(QStringLiteral("ContentType:'image/png'"))) << pictures[0].toStdString();
  // The queue's lines name their kind first.
  ASSERT_TRUE(plain.Document->GetResources());
  ASSERT_TRUE(plain.Document->CopyDOMInspectorResultsToSL(names));
  for (const QString& line : names)
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(None|Image|Text|Style|Unknown) - ")).match(line).hasMatch())
        << line.toStdString();
}

// A page from the web that points at a local file gets nothing of it: no sheet, no
// picture, no refresh; the same page opened from the disc has them all.
TEST_F(DocumentLoad, OnlyALocalPageReachesLocalFiles) {
  const TScreenFonts fonts;
  QTemporaryDir local;
  ASSERT_TRUE(local.isValid());
  const QString folder = QStringLiteral("file://") + local.path();
  const QByteArray page = "<html><head><link rel=\"stylesheet\" href=\"" + folder.toUtf8() +
                          "/local.css\"><meta http-equiv=\"refresh\" content=\"0; url=" + folder.toUtf8() +
                          "/elsewhere.html\"></head><body style=\"margin: 0\"><img src=\"" + folder.toUtf8() +
                          "/local.png\" width=\"100\" height=\"100\"><p>local sheet</p></body></html>";
  const auto write = [](const QString& aPath, const QByteArray& aBytes) {
    QFile file(aPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(aBytes);
  };
  write(sServer->DocumentRoot() + QStringLiteral("/points-local.html"), page);
  write(local.path() + QStringLiteral("/points-local.html"), page);
  write(local.path() + QStringLiteral("/local.css"), "p { color: #00ff00 }");
  write(local.path() + QStringLiteral("/local.png"), NoisePng(100));
  write(local.path() + QStringLiteral("/elsewhere.html"), "<p>elsewhere</p>");
  const auto noise = [](QRgb aPixel) { return qRed(aPixel) != qGreen(aPixel) || qGreen(aPixel) != qBlue(aPixel); };
  struct Row {
    QString Address;
    bool Reaches;
  } rows[] = {{sServer->Url(QStringLiteral("/points-local.html")), false},
              {folder + QStringLiteral("/points-local.html"), true}};
  ASSERT_TRUE(FCentral->RefreshDocs());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Address.toStdString());
    TLoadedPage loaded(*FCentral, row.Address, 5000, true);
    ASSERT_TRUE(loaded.Host.WaitFor(DOC_FINISHED_MSG, 1, 20000))
        << loaded.Host.MessageNames().join(u' ').toStdString();
    EXPECT_EQ(loaded.Host.CountOf(DOC_ERROR_MSG), 0);
    const TElement* paragraph = FindElement(*loaded.Document, QStringLiteral("p"));
    ASSERT_NE(paragraph, nullptr);
    EXPECT_EQ(paragraph->Style->Computed.color.Value == loaded.Document->StrToColor(QStringLiteral("#00ff00")),
              row.Reaches);
    ASSERT_TRUE(loaded.Host.LockBuffer());
    const QImage picture = loaded.Host.BackBuffer().convertToFormat(QImage::Format_RGB32);
    loaded.Host.UnlockBuffer();
    int shown = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) shown += noise(picture.pixel(x, y)) ? 1 : 0;
    EXPECT_EQ(shown > 5000, row.Reaches) << shown;
    // The refresh is due at once; the remote page's never comes.
    (void)loaded.Host.WaitFor(DOC_META_REFRESH_MSG, 1, row.Reaches ? 5000 : 1500);
    EXPECT_EQ(loaded.Host.CountOf(DOC_META_REFRESH_MSG), row.Reaches ? 1 : 0);
  }
}

}  // namespace

// The refresh timer, not a message at once, brings a refresh of 2.5 seconds.
TEST_F(DocumentLoad, ARefreshOfTwoAndAHalfSecondsComesFromTheTimer) {
  const TScreenFonts fonts;
  {
    QFile file(sServer->DocumentRoot() + QStringLiteral("/refresh-later.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><head><meta http-equiv=\"refresh\" content=\"2.5; url=next.html\"></head><body>wait</body></html>");
  }
  ASSERT_TRUE(FCentral->RefreshDocs());
  TLoadedPage loaded(*FCentral, sServer->Url(QStringLiteral("/refresh-later.html")), 5000, true);
  ASSERT_TRUE(loaded.Host.WaitFor(DOC_FINISHED_MSG, 1, 20000));
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(loaded.Host.WaitFor(DOC_META_REFRESH_MSG, 1, 6000));
  EXPECT_GE(clock.elapsed(), 2300);
  EXPECT_EQ(loaded.Document->TimerThreadInterval(0x02), 2500u);
  EXPECT_EQ(loaded.Document->FRefreshURI, sServer->Url(QStringLiteral("/next.html")));
}
