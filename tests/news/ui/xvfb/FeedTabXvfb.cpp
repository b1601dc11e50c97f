// The feed tab in the real program on a virtual X screen, on a profile of its own:
// an OPML file with three folders and ten feeds served by nginx on loopback is
// imported through the tab's command, each subscription's job runs (as the job
// scheduler starts it) and fills the tree's unread counts, a feed's items list
// newest first, showing an item lowers its count, and a feed filed through the
// folder selector into a new folder shows in the open tab after its first update,
// as does a feed added through the feed editor.
// An item's page is laid out by the own engine: its link, table and the picture
// from the same server, and a click on the link opens a web tab without a
// question. The picture of the tab goes to docs/. Run under xvfb-run; exit code 0
// when all held.
#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "ElementSearch.h"
#include "ui/pages/uBrowserTabPage.h"
#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "ui/pages/uPageTypes.h"
#include "app/uTabbedForm.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "html/panel/uHTMLDocPanel.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uMessageEnumerator.h"
#include "news/ui/uFeedEditorFrm.h"
#include "news/ui/uFeedFolderSelector.h"
#include "news/ui/uFeedItemDocView.h"
#include "news/ui/uFeedItemView.h"
#include "news/ui/uFeedPanel.h"
#include "news/ui/uFeedSelectorTree.h"
#include "news/ui/uFeedTabBodyLinks.h"
#include "ui/tabs/uTabHeader.h"
#include "platform/vcl/Application.h"
#include "platform/win/DialogService.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uFeedsDatabaseCalls.h"
#include "service/manager/uManagerThreads.h"
#include "service/manager/uThreadFactories.h"
#include "storage/core/uJobRegistry.h"
#include "support/NginxServer.h"
#include "support/manager/ManagerFixture.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "ui/tabs/uTabBody.h"
#include "../../../app/xvfb/XvfbProgram.h"
#include "XvfbScriptedDialogs.h"

namespace {

constexpr const char* kName = "feed-tab-xvfb";
constexpr int kPatienceMs = 60000;
const char* const kFolders[] = {"Science", "Arts", "Sport"};

bool WaitFor(const std::function<bool()>& aDone, int aTimeoutMs = kPatienceMs) {
  QElapsedTimer Waited;
  Waited.start();
  while (!aDone()) {
    if (Waited.elapsed() > aTimeoutMs) return false;
    XvfbPump(50);
  }
  return true;
}

// A feed of three items, the newest last in the file; each description holds a
// link, a table and a picture of the server on aPort.
QByteArray FeedDocument(const QString& aName, int aPort) {
  const QByteArray Site = "http://127.0.0.1:" + QByteArray::number(aPort);
  QByteArray Text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rss version=\"2.0\"><channel><title>" +
                    aName.toUtf8() + "</title><link>http://127.0.0.1/</link>\n";
  for (int I = 1; I <= 3; ++I)
    Text += "<item><title>" + aName.toUtf8() + " item " + QByteArray::number(I) +
            "</title><description><![CDATA[<p>Story " + QByteArray::number(I) + " of " + aName.toUtf8() +
            ".</p><p><a href=\"" + Site + "/story.html\">Read the whole story</a></p>"
            "<table border=\"1\" cellpadding=\"4\"><tr><th>Where</th><th>When</th></tr>"
            "<tr><td>Harbour</td><td>Monday</td></tr></table>"
            "<p><img src=\"" + Site + "/picture.png\" width=\"120\" height=\"80\"></p>]]></description><link>" +
            Site + "/" + QByteArray::number(I) + "</link><pubDate>Mon, 0" + QByteArray::number(I) +
            " Jan 2024 10:00:00 GMT</pubDate></item>\n";
  return Text + "</channel></rss>\n";
}

// An orange picture with a blue band, as the items show it.
QByteArray Picture() {
  QImage Image(120, 80, QImage::Format_RGB32);
  Image.fill(QColor(0xF0, 0x80, 0x20));
  for (int Y = 30; Y < 50; ++Y)
    for (int X = 0; X < 120; ++X) Image.setPixel(X, Y, qRgb(0x20, 0x40, 0xC0));
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  return Buffer.open(QIODevice::WriteOnly) && Image.save(&Buffer, "PNG") ? Bytes : QByteArray();
}

// Pixels of aRect that are clearly red, as a failure is written.
int RedPixels(const QImage& aImage, const TRect& aRect) {
  int Count = 0;
  for (int Y = std::max(aRect.Top, 0); Y <= aRect.Bottom && Y < aImage.height(); ++Y)
    for (int X = std::max(aRect.Left, 0); X <= aRect.Right && X < aImage.width(); ++X) {
      const QRgb Pixel = aImage.pixel(X, Y);
      Count += qRed(Pixel) - std::max(qGreen(Pixel), qBlue(Pixel)) >= 100 ? 1 : 0;
    }
  return Count;
}

int OrangePixels(const QImage& aImage) {
  int Count = 0;
  for (int Y = 0; Y < aImage.height(); ++Y)
    for (int X = 0; X < aImage.width(); ++X) Count += (aImage.pixel(X, Y) & 0xFFFFFF) == 0xF08020u ? 1 : 0;
  return Count;
}

// The first aTag element, or the first whose href ends with aHref.
TElement* FindElement(TNode& aRoot, const QString& aTag, const QString& aHref = QString()) {
  for (TElement* Element : ElementsByTag(aRoot, aTag))
    if (aHref.isEmpty() || Element->getAttribute(u"href").endsWith(aHref)) return Element;
  return nullptr;
}

bool WriteFile(const QString& aPath, const QByteArray& aData) {
  QFile File(aPath);
  return File.open(QIODevice::WriteOnly) && File.write(aData) == aData.size();
}

// The feed tabs of the window, in the body's order.
std::vector<TFeedPanel*> FeedPanels(TTabbedForm& aWindow) {
  std::vector<TFeedPanel*> Panels;
  TTabBody* Body = aWindow.TabBody();
  for (int I = 0; Body != nullptr && I < Body->PageListCount(); ++I)
    if (auto* Page = dynamic_cast<TBrowserTabPage*>(Body->Pages(I)))
      if (auto* Panel = dynamic_cast<TFeedPanel*>(Page->Panel())) Panels.push_back(Panel);
  return Panels;
}

void CollectNodes(TTreeNode* aNode, std::vector<TTreeNode*>& aNodes) {
  if (aNode == nullptr) return;
  aNodes.push_back(aNode);
  for (int I = 0; I < aNode->Count(); ++I) CollectNodes(aNode->Item(I), aNodes);
}

std::vector<TTreeNode*> Nodes(TFeedPanel& aPanel) {
  std::vector<TTreeNode*> Result;
  CollectNodes(aPanel.SelectorTree()->Items().GetFirstNode(), Result);
  return Result;
}

TTreeNode* Node(TFeedPanel& aPanel, const QString& aText) {
  for (TTreeNode* Found : Nodes(aPanel))
    if (Found->Text() == aText) return Found;
  return nullptr;
}

quint32 Unread(TFeedPanel& aPanel, const QString& aName) {
  TTreeNode* Feed = Node(aPanel, aName);
  TFeedSubscription Info;
  return Feed != nullptr && aPanel.FindSubscriptionInfo(static_cast<int>(Feed->Data()), Info) ? Info.Unread : 0;
}

bool Idle(TFeedPanel& aPanel) {
  return WaitFor([&] { return aPanel.ThreadInitialized() && aPanel.Tasks() == 0; });
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir Root;
  if (!PrepareXvfbProgram(Root)) return XvfbFail(kName, "no X display (run it under xvfb-run)");
  InstallXvfbAreaPanels();
  int Arguments = 1;
  TApplication App(Arguments, argv);
  (void)argc;
  // As the program's start-up does: the engine's tables for the item pages.
  RegisterHtmlGlobalLists();

  QTemporaryDir Web;
  TNginxServer Server(Web.path());
  QDir().mkpath(Server.DocumentRoot());
  QByteArray OPML = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<opml version=\"1.0\"><head><title>Loopback"
                    "</title></head><body>\n";
  int Feed = 0;
  if (!Server.Start()) return XvfbFail(kName, "nginx did not start");
  const int Port = Server.HttpPort();
  for (int F = 0; F < 3; ++F) {
    OPML += QByteArray("<outline text=\"") + kFolders[F] + "\">\n";
    for (int I = 0; I < (F == 0 ? 4 : 3); ++I, ++Feed) {
      const QString Name = QStringLiteral("Feed %1").arg(Feed);
      if (!WriteFile(Server.DocumentRoot() + QStringLiteral("/feed-%1.xml").arg(Feed), FeedDocument(Name, Port)))
        return XvfbFail(kName, "a feed could not be written");
      OPML += "<outline type=\"rss\" text=\"" + Name.toUtf8() + "\" xmlUrl=\"http://127.0.0.1:" +
              QByteArray::number(Port) + "/feed-" + QByteArray::number(Feed) + ".xml\"/>\n";
    }
    OPML += "</outline>\n";
  }
  OPML += "</body></opml>\n";
  if (!WriteFile(Server.DocumentRoot() + QStringLiteral("/late.xml"), FeedDocument(QStringLiteral("Late"), Port)) ||
      !WriteFile(Server.DocumentRoot() + QStringLiteral("/typed.xml"), FeedDocument(QStringLiteral("Typed"), Port)) ||
      !WriteFile(Server.DocumentRoot() + QStringLiteral("/broken.xml"), "<rss version=\"2.0\"><channel><item>") ||
      !WriteFile(Server.DocumentRoot() + QStringLiteral("/picture.png"), Picture()) ||
      !WriteFile(Server.DocumentRoot() + QStringLiteral("/story.html"), "<html><body>The story</body></html>"))
    return XvfbFail(kName, "the late feeds or the item's files could not be written");
  const QString OPMLFile = Web.filePath(QStringLiteral("subscriptions.opml"));
  if (!WriteFile(OPMLFile, OPML)) return XvfbFail(kName, "the OPML file could not be written");

  auto MainForm = TComponent::Create<TMainDataModuleForm>();
  App.SetMainForm(MainForm.get());
  TMainDataModule* Module = nullptr;
  TTabbedForm* Window = StartXvfbProgram(*MainForm, Module);
  TDownloadManager* Manager = Module != nullptr ? Module->DownloadManager() : nullptr;
  if (Window == nullptr || Manager == nullptr) return XvfbFail(kName, "the program did not start");
  const unsigned Ready = ManagedThreadRow(TManagedThread::FeedsDB).ReadyBit;
  if (!WaitFor([&] { return (InitializedThreads(Manager) & Ready) != 0; }))
    return XvfbFail(kName, "feeds.db did not open");
  // The 2024 items stay whatever the day.
  TFeedConfig Config = ManagerSettings(Manager)->FeedConfig();
  Config.AutoDelete = 0;
  ManagerSettings(Manager)->SetFeedConfig(Config);

  const auto Service = std::make_shared<TScriptedDialogService>(kName, DialogService());
  SetDialogService(Service);
  int Result = 0;
  const auto Fail = [&](const char* aWhy) {
    if (Result == 0) Result = XvfbFail(kName, aWhy);
  };
  // Two feed tabs: what one changes, the other shows too.
  Window->AddPageType(kPageTypeFeed);
  Window->AddPageType(kPageTypeFeed);
  TFeedPanel* Panel = nullptr;
  TFeedPanel* Other = nullptr;
  if (!WaitFor([&] { return FeedPanels(*Window).size() == 2; })) Fail("the two feed tabs did not open");
  if (Result == 0) {
    Panel = FeedPanels(*Window)[0];
    Other = FeedPanels(*Window)[1];
    if (!Idle(*Panel) || !Idle(*Other)) Fail("the feed tabs did not load their folders");
  }

  // The import, as the configuration menu's entry runs it.
  if (Result == 0) {
    Service->FileAnswer = OPMLFile;
    Panel->ImportMIClick();
    if (!Idle(*Panel)) Fail("the import did not end");
  }
  std::vector<std::pair<int, QString>> Feeds;
  if (Result == 0) {
    for (TTreeNode* Found : Nodes(*Panel))
      if (Found->ImageIndex() == kFeedImage) Feeds.emplace_back(static_cast<int>(Found->Data()), Found->Text());
    for (const char* Folder : kFolders)
      if (Node(*Panel, QString::fromLatin1(Folder)) == nullptr) Fail("a folder of the OPML file is missing");
    if (Feeds.size() != 10) Fail("the tree does not hold the ten feeds");
    if (!Idle(*Other) || Node(*Other, QStringLiteral("Sport")) == nullptr)
      Fail("the other feed tab did not reload its tree after the import");
  }
  // The job scheduler runs each new subscription's job as the import registers
  // it; the new items reach the tab through the tab body. A job that stored its
  // items before the tab's reload after the import read the folders is counted
  // by the reload and again by its announcement.
  if (Result == 0) {
    if (!WaitFor([&] {
          for (const auto& [ID, Name] : Feeds)
            if (Unread(*Panel, Name) < 3) return false;
          return true;
        })) {
      for (const auto& [ID, Name] : Feeds) {
        TFastObjectList<TFeedItem> Items;
        const bool Read = FeedsDatabaseCalls(Manager)->Feeds_GetFeedItems(Items, ID, 0);
        std::fprintf(stderr, "%s: %s shows %u unread, feeds.db holds %d items (%d)\n", kName, qPrintable(Name),
                     Unread(*Panel, Name), Items.Count(), Read);
      }
      Fail("a feed shows no unread count");
    }
  }
  // A feed's items, newest first; showing one lowers the count. The user reads
  // them in the first feed tab, brought to the front.
  if (Result == 0) {
    Window->TabBody()->TabHeader()->ShowPageID(Panel->PageID());
    XvfbPump(200);
    Panel->SelectorTree()->SetSelected(Node(*Panel, QStringLiteral("Feed 4")));
    Panel->SelectorTVClick();
    if (!Idle(*Panel) || Panel->ShownItemCount() != 3) Fail("the feed's items did not load");
  }
  if (Result == 0) {
    for (int I = 0; I < 3; ++I)
      if (Panel->ShownItem(I)->Title != QStringLiteral("Feed 4 item %1").arg(3 - I)) Fail("the items are not newest first");
    TMessageEnumerator* List = Panel->ItemList();
    List->SetListItemIndex(0);
    List->SetListSelItem(0, true);
    Panel->SelectItem();
    if (!Idle(*Panel)) Fail("the item's page did not load");
    if (!Panel->ItemView()->ShownText().contains(QStringLiteral("Story 3 of Feed 4"))) Fail("the page is not shown");
    // Loading the items counted them afresh: three, then two once one is read.
    if (Unread(*Panel, QStringLiteral("Feed 4")) != 2) Fail("the count did not drop by one");
  }
  // The page on the own engine: laid out with its table, the picture fetched from
  // the feed's server; a click on the link asks for a web tab, and in a feed tab
  // nothing asks first.
  if (Result == 0) {
    auto* View = dynamic_cast<TFeedItemDocView*>(Panel->ItemView());
    THTMLDocPanel* Doc = View != nullptr ? View->DocPanel() : nullptr;
    const auto Laid = [&] { return Doc->Document() != nullptr && Doc->Document()->DocStatus() == 0; };
    if (Doc == nullptr || !WaitFor(Laid)) Fail("the item's page was not laid out on the document panel");
    if (Result == 0 && !WaitFor([&] { return OrangePixels(Doc->BkgBitmap()->Image()) >= 100 * 25; }))
      Fail("the item's picture did not show");
    TElement* Cell = Result == 0 ? FindElement(*Doc->Document(), QStringLiteral("td")) : nullptr;
    TElement* Anchor = Result == 0 ? FindElement(*Doc->Document(), QStringLiteral("a"), QStringLiteral("/story.html")) : nullptr;
    if (Result == 0 && (Cell == nullptr || Cell->GetFinalInnerRect().Right <= Cell->GetFinalInnerRect().Left))
      Fail("the item's table is not laid out");
    // The link stands alone in its paragraph.
    auto* Paragraph = Anchor != nullptr ? dynamic_cast<TElement*>(Anchor->parentNode()) : nullptr;
    const TRect Box = Paragraph != nullptr ? Paragraph->GetFinalInnerRect() : TRect{};
    if (Result == 0 && Box.Right <= Box.Left) Fail("the item's link is not laid out");
    if (Result == 0) {
      // The first web tab's one-time offer to import bookmarks is not the link's question.
      ManagerSettings(Manager)->SetSkipImportBookmarksWarning(true);
      const int Pages = Window->TabBody()->PageListCount();
      const qsizetype Boxes = Service->Boxes.size();
      const TPoint On{Box.Left + 4, (Box.Top + Box.Bottom) / 2};
      // The engine reads where the pointer is, as a click leaves it.
      const TPoint Screen = Doc->ClientToScreen(On);
      QCursor::setPos(Screen.X, Screen.Y);
      XvfbPump(100);
      (void)Doc->Perform(win::WM_MOUSEMOVE, 0, PackSignedPoint(On));
      (void)Doc->Perform(win::WM_LBUTTONDOWN, win::MK_LBUTTON, PackSignedPoint(On));
      (void)Doc->Perform(win::WM_LBUTTONUP, 0, PackSignedPoint(On));
      if (!WaitFor([&] { return Window->TabBody()->PageListCount() > Pages; }, 20000))
        Fail("a click on the item's link opened no web tab");
      if (Service->Boxes.size() != Boxes) Fail("the link asked a question in a feed tab");
      Window->TabBody()->TabHeader()->ShowPageID(Panel->PageID());
    }
  }
  // A feed filed through the folder selector into a folder made there.
  if (Result == 0) {
    bool Played = false;
    SetModalRunner([&](TCustomForm& aForm) {
      if (auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm)) {
        Box->Edit1->SetText(QStringLiteral("Fresh"));
        Box->OkBtnClick(nullptr);
        return;
      }
      auto* Selector = dynamic_cast<TFeedFolderSelectorForm*>(&aForm);
      if (Selector == nullptr) return;
      const auto Loaded = [&] { return Selector->Updated() && Selector->Status() == 0 && !Selector->Saving(); };
      if (!WaitFor(Loaded)) return;
      Selector->AddFolderBtnClick();
      if (!WaitFor(Loaded)) return;
      TTreeNode* Top = Selector->FoldersTV()->Items().GetFirstNode();
      for (int I = 0; Top != nullptr && I < Top->Count(); ++I)
        if (Top->Item(I)->Text() == QStringLiteral("Fresh")) Selector->FoldersTV()->SetSelected(Top->Item(I));
      Selector->FoldersTVClick();
      Selector->OkBtnClick();
      Played = WaitFor([&] { return aForm.ModalResult() != mrNone; });
    });
    TFeedSubscription Found;
    InitFeedSubscription(Found);
    Found.name = QStringLiteral("Late");
    Found.Link = QStringLiteral("http://127.0.0.1:%1/late.xml").arg(Server.HttpPort());
    TFeedFolderSelectorLauncher Launcher;
    const bool Filed = Launcher.Execute(Window, Manager, Found);
    SetModalRunner(nullptr);
    if (!Filed || !Played) Fail("the folder selector did not file the feed");
  }
  if (Result == 0) {
    // As the subscribing web tab asks its tab body to: every feed tab reloads.
    if (RequestUpdateFeedFolders(Window->TabBody(), *Panel) != 2) Fail("not both feed tabs were told");
    if (!Idle(*Panel) || !Idle(*Other)) Fail("the trees did not reload");
    if (Node(*Other, QStringLiteral("Late")) == nullptr) Fail("the other tab does not show the filed feed");
    TTreeNode* Late = Node(*Panel, QStringLiteral("Late"));
    if (Late == nullptr || Late->Parent() == nullptr || Late->Parent()->Text() != QStringLiteral("Fresh"))
      Fail("the filed feed is not in its new folder");
    if (Result == 0 && !WaitFor([&] { return Unread(*Panel, QStringLiteral("Late")) >= 3; }))
      Fail("the filed feed's first update did not show");
  }
  // A feed added through the feed editor is fetched by its job's first round,
  // once the start-up registration of every feed's job is over (which would
  // also take in a feed that did not register its own job).
  IJobRegistry* Jobs = JobRegistry(Manager);
  if (Result == 0 && !WaitFor([&] { return !Jobs->JobSched_JobSchedulerItemTypeExists(JOB_TYPE_ADD_FEEDS_JOBS); }))
    Fail("the start-up registration of the feed jobs did not run");
  XvfbPump(1000);
  // Typed into the feed editor, opened on the root folder as the tool button does.
  const auto AddThroughEditor = [&](const QString& aName, const QString& aFile) {
    bool Played = false;
    SetModalRunner([&](TCustomForm& aForm) {
      auto* Editor = dynamic_cast<TFeedEditorFrm*>(&aForm);
      if (Editor == nullptr) return;
      Editor->NameEdt->SetText(aName);
      Editor->URIEdt->SetText(QStringLiteral("http://127.0.0.1:%1/%2").arg(Server.HttpPort()).arg(aFile));
      Editor->OkBtnClick(nullptr);
      Played = WaitFor([&] { return aForm.ModalResult() != mrNone; });
    });
    Panel->SelectorTree()->SetSelected(Panel->SelectorTree()->Items().GetFirstNode());
    Panel->SelectorTVClick();
    if (!Idle(*Panel)) Fail("the root folder was not selected");
    Panel->AddFeedClick();
    SetModalRunner(nullptr);
    if (!Played || !Idle(*Panel) || Node(*Panel, aName) == nullptr) Fail("the feed editor did not add the feed");
  };
  if (Result == 0) {
    AddThroughEditor(QStringLiteral("Typed"), QStringLiteral("typed.xml"));
    if (Result == 0 && !WaitFor([&] { return Unread(*Panel, QStringLiteral("Typed")) >= 3; }))
      Fail("the added feed was not fetched");
  }
  // A feed whose fetch fails says how beside its name, in red: the server's
  // answer for a missing one, the reader's error for a broken one.
  const struct {
    const char* Name;
    const char* File;
    QString Shown;
  } Failing[] = {
      {"Missing", "missing.xml", QStringLiteral("HTTP/1.1 404 Not Found")},
      {"Broken", "broken.xml", GlobalTranslations().GetItem(761)},
  };
  for (const auto& Feed : Failing) {
    if (Result != 0) break;
    const QString Name = QString::fromLatin1(Feed.Name);
    AddThroughEditor(Name, QString::fromLatin1(Feed.File));
    TFeedSelectorTree* Tree = Panel->SelectorTree();
    if (Result == 0 && !WaitFor([&] {
          TTreeNode* Found = Node(*Panel, Name);
          return Found != nullptr && Tree->OnGetFailure(Found) == Feed.Shown;
        })) {
      TTreeNode* Found = Node(*Panel, Name);
      std::fprintf(stderr, "%s: %s shows \"%s\", not \"%s\"\n", kName, Feed.Name,
                   Found != nullptr ? qUtf8Printable(Tree->OnGetFailure(Found)) : "no node", qUtf8Printable(Feed.Shown));
      Fail("a failed feed's node does not tell its failure");
    }
    XvfbPump(300);
    TRect Row;
    if (Result == 0 && (!Tree->UnreadRect(Node(*Panel, Name), Row) ||
                        RedPixels(Tree->Widget()->grab().toImage(), Row) < 20))
      Fail("a failed feed's failure is not written beside its name");
  }
  // The picture of the tab under docs/ is made again only when asked for.
  if (Result == 0 && qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
    Window->TabBody()->TabHeader()->ShowPageID(Panel->PageID());
    Panel->SelectorTree()->SetSelected(Node(*Panel, QStringLiteral("Feed 4")));
    Panel->SelectorTVClick();
    (void)Idle(*Panel);
    TMessageEnumerator* List = Panel->ItemList();
    List->SetListItemIndex(1);
    List->SetListSelItem(1, true);
    Panel->SelectItem();
    (void)Idle(*Panel);
    if (auto* View = dynamic_cast<TFeedItemDocView*>(Panel->ItemView()))
      (void)WaitFor([&] { return OrangePixels(View->DocPanel()->BkgBitmap()->Image()) >= 100 * 25; });
    XvfbPump(500);
    QScreen* Screen = QGuiApplication::primaryScreen();
    const QPixmap Shot = Screen != nullptr ? Screen->grabWindow(Window->Widget()->winId()) : QPixmap();
    if (Shot.isNull() || !Shot.save(QStringLiteral(QUILL_SOURCE_DIR "/docs/feed-tab-item.png")))
      Fail("the picture could not be saved");
  }
  if (Result == 0)
    std::printf("%s: ten feeds imported and read, one filed and updated, two failures shown\n", kName);
  SetDialogService(nullptr);
  Module->CloseQuery(true);
  App.SetMainForm(nullptr);
  MainForm.reset();
  return Result;
}
