// The legacy control over the web engine: what its host reads of the page (the
// document under the menu's point, the page's picture), where its downloads go, and
// the page's commands that ask the user first.
#include "WebBrowserQtFixture.h"

#include "platform/runtimes/com/uComStream.h"
#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/qtwebengine/uQtFindBar.h"
#include "platform/runtimes/qtwebengine/uQtPrinting.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserDocument.h"
#include "platform/runtimes/webbrowser/backends/uQtPageCommands.h"
#include "support/EngineTestPages.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QWebEngineView>

namespace webbrowserqt {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kFindCommand = 1;

QString Taken(LPWSTR aText) { return com::TakeTaskMemText(aText); }

// The first element up from the one at (aX, aY) with the tag, as the host walks.
com::TComPtr<IHTMLElement> TaggedAt(IHTMLDocument& aDocument, int aX, int aY, const QString& aTag) {
  com::TComPtr<IHTMLElement> element;
  if (aDocument.elementFromPoint(aX, aY, element.Put()) != com::S_OK) return {};
  while (element) {
    LPWSTR tag = nullptr;
    (void)element->get_tagName(&tag);
    if (Taken(tag) == aTag) return element;
    com::TComPtr<IHTMLElement> parent;
    if (element->get_parentElement(parent.Put()) != com::S_OK) return {};
    element = parent;
  }
  return {};
}

bool WriteRedPicture(const QString& aPath) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::red);
  return picture.save(aPath, "PNG");
}

template <typename Widget>
Widget* Shown(const char* aName) {
  for (QWidget* each : QApplication::allWidgets())
    if (auto* widget = qobject_cast<Widget*>(each);
        widget && widget->objectName() == QLatin1String(aName) && widget->isVisible())
      return widget;
  return nullptr;
}

bool AnyMenuShown() {
  for (QWidget* each : QApplication::topLevelWidgets())
    if (qobject_cast<QMenu*>(each) != nullptr && each->isVisible()) return true;
  return false;
}

}  // namespace

// A right click asks the host for its menu; what the host then reads at the point is
// what the page holds there: a link's address, a picture's, a background picture's.
TEST_F(WebBrowserQtTest, TheHostsMenuReadsWhatThePageHoldsUnderThePointer) {
  const QString root = fServer->DocumentRoot();
  ASSERT_TRUE(WriteRedPicture(root + "/red.png"));
  ASSERT_TRUE(WriteEngineTestFile(
      root + "/menu.html",
      "<!DOCTYPE html><title>Menu</title><body style=margin:0>"
      "<a href=\"two.html\" style=\"display:block;width:300px;height:100px\"><b>two</b></a>"
      "<img src=\"red.png\" style=\"display:block;width:100px;height:100px\">"
      "<div style=\"width:300px;height:100px;background-image:url(red.png)\"><i>back</i></div>"));
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  ASSERT_TRUE(Load(made, Url("/menu.html")));
  struct TCase {
    int x, y;
    const char* tag;
    HRESULT (IHTMLElement::*read)(LPWSTR*);
    QString wanted;
    std::uint32_t kind;
  };
  const TCase cases[] = {
      {50, 50, "A", &IHTMLElement::get_href, Url("/two.html"), 5},
      {50, 150, "IMG", &IHTMLElement::get_src, Url("/red.png"), 1},
      {250, 250, "DIV", &IHTMLElement::get_backgroundImage, "url(\"" + Url("/red.png") + "\")", 0},
  };
  for (const TCase& each : cases) {
    SCOPED_TRACE(each.tag);
    const qsizetype asked = made.site->menuKinds.size();
    ASSERT_TRUE(ClickUntil(each.x, each.y, [&] { return made.site->menuKinds.size() > asked; }, Qt::RightButton));
    EXPECT_EQ(made.site->menuKinds.last(), each.kind);
    const com::TComPtr<IHTMLDocument> document = DocumentOf(*made.control);
    ASSERT_TRUE(document);
    const com::TComPtr<IHTMLElement> element = TaggedAt(*document, each.x, each.y, each.tag);
    ASSERT_TRUE(element);
    LPWSTR value = nullptr;
    EXPECT_EQ((element.Get()->*each.read)(&value), com::S_OK);
    EXPECT_EQ(Taken(value), each.wanted);
  }
  // The host's menu is the only one: the engine's never shows.
  (void)Until([] { return AnyMenuShown(); }, 300);
  EXPECT_FALSE(AnyMenuShown());
}

// A download the page starts goes to the host's download service as its address; the
// engine fetches no file of its own, and the page stays.
TEST_F(WebBrowserQtTest, APagesDownloadGoesToTheHostsDownloadService) {
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  made.site->takeDownloads = true;
  ASSERT_TRUE(Load(made, Url("/one.html")));
  const QString file = Url("/attachment/two.html");
  const TVariant none = TVariant::NotGiven();
  ASSERT_EQ(made.control->Navigate(Wide(file), &none, nullptr, nullptr, nullptr), com::S_OK);
  ASSERT_TRUE(Until([&] { return !made.site->downloads.isEmpty(); }));
  EXPECT_EQ(made.site->downloads, QStringList{file});
  EXPECT_FALSE(made.Of("FileDownload").isEmpty());
  EXPECT_EQ(made.Property(DISPID_LOCATIONURL), Url("/one.html"));
  // Nothing was written for it: the suggested name ("../x") nowhere on disk, nor a
  // part file of it that no list of the host's would know to remove.
  QDirIterator written(fFolder->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (written.hasNext()) {
    const QString name = QFileInfo(written.next()).fileName();
    EXPECT_FALSE(name == "x" || name.startsWith("x.")) << name.toStdString();
  }
}

// The page's picture is the view's at the size asked.
TEST_F(WebBrowserQtTest, ThePagesPictureIsTheViewAtTheSizeAsked) {
  ASSERT_TRUE(WriteEngineTestFile(fServer->DocumentRoot() + "/red.html",
                                  "<!DOCTYPE html><title>Red</title><body style=\"margin:0;background:#f00\">"));
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  ASSERT_TRUE(Load(made, Url("/red.html")));
  const auto view = made.control.As<IViewObject>();
  ASSERT_TRUE(view);
  std::vector<std::uint32_t> pixels(800 * 600, 0);
  // The engine paints the page a little after its load ended.
  ASSERT_TRUE(Until([&] {
    return view->Draw(DVASPECT_CONTENT, 800, 600, pixels.data()) == com::S_OK && pixels[300 * 800 + 400] == kRed;
  }));
  EXPECT_EQ(pixels[0], kRed);
  EXPECT_EQ(pixels.back(), kRed);
  EXPECT_EQ(view->Draw(DVASPECT_CONTENT, 0, 600, pixels.data()), com::E_INVALIDARG);
}

// A view with no size has no picture: the host hears the failure.
TEST_F(WebBrowserQtTest, APictureOfAViewWithNoSizeFails) {
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  ASSERT_TRUE(Load(made, Url("/one.html")));
  fParent->SetBounds(0, 0, 0, 0);
  QWebEngineView* shown = fParent->Widget()->findChildren<QWebEngineView*>().value(0);
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(Until([&] { return shown->size().isEmpty(); }));
  const auto view = made.control.As<IViewObject>();
  ASSERT_TRUE(view);
  std::vector<std::uint32_t> pixels(80 * 60, 0);
  EXPECT_EQ(view->Draw(DVASPECT_CONTENT, 80, 60, pixels.data()), com::E_FAIL);
}

// Printing, page set-up and saving ask through their dialogs over the page; the page
// saved is the page shown; find opens the find bar.
TEST_F(WebBrowserQtTest, ThePagesCommandsAskThroughTheirDialogs) {
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  ASSERT_TRUE(Load(made, Url("/one.html")));
  for (const auto& [command, name] : {std::pair{OLECMDID_PRINT, qtengine::CPrintDialogName},
                                      std::pair{OLECMDID_PAGESETUP, webbrowser::runtime::kPageSetupDialogName}}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(made.control->ExecWB(command, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr), com::S_OK);
    ASSERT_TRUE(Until([&] { return Shown<QDialog>(name) != nullptr; }));
    Shown<QDialog>(name)->reject();
  }
  ASSERT_EQ(made.control->ExecWB(OLECMDID_SAVEAS, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr), com::S_OK);
  ASSERT_TRUE(Until([&] { return Shown<QFileDialog>(webbrowser::runtime::kSaveAsDialogName) != nullptr; }));
  QFileDialog* save = Shown<QFileDialog>(webbrowser::runtime::kSaveAsDialogName);
  EXPECT_EQ(save->selectedFiles().value(0).section('/', -1), "one.htm");
  const QString path = fFolder->filePath("saved.mht");
  save->selectFile(path);
  static_cast<QDialog*>(save)->accept();  // as its Save button does
  ASSERT_TRUE(Until([&] { return QFileInfo(path).size() > 0 && !QFile::exists(path + ".download"); }));
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().contains("one")) << path.toStdString();
  // Saving is no download for the host's list.
  EXPECT_TRUE(made.site->downloads.isEmpty());

  const com::TComPtr<IHTMLDocument> document = DocumentOf(*made.control);
  ASSERT_TRUE(document);
  const auto commands = document.As<IOleCommandTarget>();
  ASSERT_TRUE(commands);
  EXPECT_EQ(commands->Exec(&kCgidIWebBrowser, kFindCommand, 0, nullptr, nullptr), com::S_OK);
  EXPECT_TRUE(Until([] { return Shown<QFrame>(qtengine::CFindBarName) != nullptr; }));
}

// Save As offers the page's title as the file's name, cut to what a file name holds in
// whole characters.
TEST_F(WebBrowserQtTest, SaveAsNamesTheFileAfterTheTitleInWholeCharacters) {
  const QString kanji(150, QChar(0x6F22));
  const QString smile = QString::fromUcs4(U"\U0001F600");
  const struct {
    const char* page;
    QString title;
    QString name;
  } kCases[] = {
      {"/long-title.html", kanji, QString(66, QChar(0x6F22)) + ".htm"},
      {"/pair-title.html", QString(119, 'a') + smile + 'b', QString(119, 'a') + smile + "b.htm"},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.page);
    ASSERT_TRUE(WriteEngineTestFile(fServer->DocumentRoot() + each.page,
                                    "<!DOCTYPE html><meta charset=utf-8><title>" + each.title.toUtf8() + "</title>"));
    const TQtControl made = Control();
    ASSERT_TRUE(made.control);
    ASSERT_TRUE(Load(made, Url(QLatin1String(each.page))));
    ASSERT_TRUE(Until([&] { return made.Property(DISPID_LOCATIONNAME) == each.title; }));
    ASSERT_EQ(made.control->ExecWB(OLECMDID_SAVEAS, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr), com::S_OK);
    ASSERT_TRUE(Until([&] { return Shown<QFileDialog>(webbrowser::runtime::kSaveAsDialogName) != nullptr; }));
    QFileDialog* save = Shown<QFileDialog>(webbrowser::runtime::kSaveAsDialogName);
    EXPECT_EQ(save->selectedFiles().value(0).section('/', -1), each.name);
    save->reject();
    ASSERT_TRUE(Until([] { return Shown<QFileDialog>(webbrowser::runtime::kSaveAsDialogName) == nullptr; }));
  }
}

// The host's scroll reaches the page, and the metrics it reads next are the page's.
TEST_F(WebBrowserQtTest, TheHostsScrollReachesThePageWhoseBarsTheEngineDraws) {
  ASSERT_TRUE(WriteEngineTestFile(fServer->DocumentRoot() + "/long.html",
                                  "<!DOCTYPE html><title>Long</title><body style=margin:0>"
                                  "<div style=\"width:100px;height:5000px\">long</div>"));
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  ASSERT_TRUE(Load(made, Url("/long.html")));
  const com::TComPtr<IHTMLDocument> document = DocumentOf(*made.control);
  ASSERT_TRUE(document);
  const auto metric = [&](std::int32_t aMetric) {
    std::int32_t value = -1;
    (void)document->get_documentElementMetric(aMetric, &value);
    return value;
  };
  ASSERT_TRUE(Until([&] { return metric(DOCUMENT_SCROLLHEIGHT) == 5000; }));
  com::TComPtr<IHTMLWindow> window;
  ASSERT_EQ(document->get_parentWindow(window.Put()), com::S_OK);
  ASSERT_EQ(window->scrollTo(0, 1200), com::S_OK);
  // The page itself has moved.
  QWebEngineView* view = View(0);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(
      Until(Answers(*view, QStringLiteral("window.scrollY"), [](const QVariant& aY) { return aY.toInt() == 1200; })));
  EXPECT_EQ(metric(DOCUMENT_SCROLLTOP), 1200);
  EXPECT_GT(metric(DOCUMENT_CLIENTWIDTH), 0);
  // The engine draws the page's own bar, as the library tells its host: the page is
  // narrower than its window by it.
  EXPECT_EQ(QtLibrary().pagesDrawScrollBars(), com::kTrue);
  EXPECT_TRUE(Until(Answers(*view, QStringLiteral("window.innerWidth - document.documentElement.clientWidth"),
                            [](const QVariant& aBar) { return aBar.toInt() > 0; })));
  LPWSTR text = nullptr;
  EXPECT_EQ(document->get_bodyText(&text), com::S_OK);
  EXPECT_EQ(Taken(text), "long");
}


// Clearing the URL layer's history forgets the legacy profile's cookies with it.
TEST_F(WebBrowserQtTest, ClearingTheUrlHistoryForgetsTheProfilesCookies) {
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  // What nginx's /cookie page says it was sent, once the page's text is read.
  const auto sent = [&](const QString& aQuery) {
    QString body;
    if (!Load(made, Url("/cookie?" + aQuery))) return QStringLiteral("(not loaded)");
    (void)Until([&] {
      const com::TComPtr<IHTMLDocument> document = DocumentOf(*made.control);
      LPWSTR text = nullptr;
      if (document) (void)document->get_bodyText(&text);
      body = Taken(text).trimmed();
      return body.startsWith("cookie=");
    });
    return body;
  };
  // Not the private test's cookie: the profile's files keep what the engine deleted.
  ASSERT_TRUE(Load(made, Url("/cookie-page")));
  ASSERT_TRUE(sent("before").contains("session=s1"));
  com::TComPtr<IClassFactory> factory;
  ASSERT_EQ(
      QtLibrary().getClassObject(&kUrlHistoryClsid, &IClassFactory::kIid, reinterpret_cast<void**>(factory.Put())),
      com::S_OK);
  com::TComPtr<IUrlHistoryStg2> history;
  ASSERT_EQ(factory->CreateInstance(nullptr, IUrlHistoryStg2::kIid, reinterpret_cast<void**>(history.Put())),
            com::S_OK);
  ASSERT_EQ(history->ClearHistory(), com::S_OK);
  int round = 0;
  EXPECT_TRUE(Until([&] { return sent(QString::number(++round)) == "cookie="; }));
}


// A shortcut pressed on the page is the host's to take first (Ctrl+T opens its tab).
TEST_F(WebBrowserQtTest, TheHostSeesTheShortcutsPressedOnThePage) {
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  ASSERT_TRUE(Load(made, Url("/one.html")));
  QWebEngineView* view = View(0);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Until([&] { return view->focusProxy() != nullptr; }));
  // A quick chord: Ctrl goes before T does; the host acts on T's release, with Ctrl.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_T, Qt::ControlModifier, QStringLiteral("t"));
  QApplication::sendEvent(view->focusProxy(), &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_T, Qt::NoModifier, QStringLiteral("t"));
  QApplication::sendEvent(view->focusProxy(), &release);
  // Plain typing stays the page's.
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(view->focusProxy(), &typed);
  EXPECT_EQ(made.site->keyMessages, (QList<std::uint32_t>{0x100, 0x101}));
  EXPECT_EQ(made.site->keys, (QList<std::uint32_t>{'T', 'T'}));
  EXPECT_EQ(made.site->keyShifts, (QList<std::uint32_t>{2, 2}));
}


// A source the host loads into the document replaces the page shown.
TEST_F(WebBrowserQtTest, ASourceTheHostLoadsReplacesThePage) {
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  ASSERT_TRUE(Load(made, Url("/one.html")));
  const com::TComPtr<IHTMLDocument> document = DocumentOf(*made.control);
  ASSERT_TRUE(document);
  const auto persist = document.As<IPersistStreamInit>();
  ASSERT_TRUE(persist);
  ASSERT_EQ(persist->InitNew(), com::S_OK);
  const auto stream = com::CreateStreamOnBytes("<!DOCTYPE html><title>Loaded</title><p>loaded \xC3\xA9</p>");
  ASSERT_EQ(persist->Load(stream.Get()), com::S_OK);
  QWebEngineView* view = View(0);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(Until(Answers(*view, QStringLiteral("document.title + '|' + document.body.innerText"),
                            [](const QVariant& aShown) {
                              return aShown.toString() == QString::fromUtf8("Loaded|loaded \xC3\xA9");
                            })));
}


// The page's frames have documents of their own, as the page shows them.
TEST_F(WebBrowserQtTest, TheFramesDocumentsAreThePagesFrames) {
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  ASSERT_TRUE(Load(made, Url("/frames.html")));
  const com::TComPtr<IHTMLDocument> document = DocumentOf(*made.control);
  ASSERT_TRUE(document);
  com::TComPtr<IHTMLWindow> window;
  ASSERT_EQ(document->get_parentWindow(window.Put()), com::S_OK);
  std::int32_t count = 0;
  ASSERT_TRUE(Until([&] { return com::Succeeded(window->get_frameCount(&count)) && count == 2; })) << count;
  for (std::int32_t i = 0; i < count; ++i) {
    const QString name = i == 0 ? "one" : "two";
    com::TComPtr<IHTMLDocument> frame;
    ASSERT_EQ(window->get_frameDocument(i, frame.Put()), com::S_OK);
    LPWSTR url = nullptr, text = nullptr;
    EXPECT_EQ(frame->get_URL(&url), com::S_OK);
    EXPECT_EQ(Taken(url), Url("/" + name + ".html"));
    EXPECT_EQ(frame->get_bodyText(&text), com::S_OK);
    EXPECT_TRUE(Taken(text).contains(name));
  }
  com::TComPtr<IHTMLDocument> none;
  EXPECT_EQ(window->get_frameDocument(2, none.Put()), com::E_INVALIDARG);
}

// A move to a fragment of the page keeps its document, source and all.
TEST_F(WebBrowserQtTest, AMoveWithinThePageKeepsItsDocument) {
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  ASSERT_TRUE(Load(made, Url("/one.html")));
  const TVariant none = TVariant::NotGiven();
  ASSERT_EQ(made.control->Navigate(Wide(Url("/one.html#part")), &none, nullptr, nullptr, nullptr), com::S_OK);
  ASSERT_TRUE(Until([&] { return made.Property(DISPID_LOCATIONURL).endsWith("#part"); }));
  ASSERT_TRUE(DocumentOf(*made.control));
  const QByteArray source = SavedSource(*made.control);
  EXPECT_TRUE(source.contains("<p>one</p>")) << source.toStdString();
}

}  // namespace webbrowserqt
