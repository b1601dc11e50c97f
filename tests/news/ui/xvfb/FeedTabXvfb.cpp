// The feed tab in the real program on a virtual X screen, on a profile of its own:
// an OPML file with three folders and ten feeds served by nginx on loopback is
// imported through the tab's command, each subscription's job runs (as the job
// scheduler starts it) and fills the tree's unread counts, a feed's items list
// newest first, showing an item lowers its count, and a feed filed through the
// folder selector into a new folder shows in the open tab after its first update,
// as does a feed added through the feed editor.
// The picture of the tab goes to docs/. Run under xvfb-run; exit code 0 when all
// held.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/uBrowserTabPage.h"
#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "app/uPageTypes.h"
#include "app/uTabbedForm.h"
#include "mail/ui/uMessageEnumerator.h"
#include "news/ui/uFeedEditorFrm.h"
#include "news/ui/uFeedFolderSelector.h"
#include "news/ui/uFeedItemView.h"
#include "news/ui/uFeedPanel.h"
#include "news/ui/uFeedSelectorTree.h"
#include "news/ui/uFeedTabBodyLinks.h"
#include "ui/tabs/uTabHeader.h"
#include "platform/vcl/Application.h"
#include "platform/win/DialogService.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uManagerThreads.h"
#include "storage/core/uJobRegistry.h"
#include "support/NginxServer.h"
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

// A feed of three items, the newest last in the file.
QByteArray FeedDocument(const QString& aName) {
  QByteArray Text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rss version=\"2.0\"><channel><title>" +
                    aName.toUtf8() + "</title><link>http://127.0.0.1/</link>\n";
  for (int I = 1; I <= 3; ++I)
    Text += "<item><title>" + aName.toUtf8() + " item " + QByteArray::number(I) +
            "</title><description>Story " + QByteArray::number(I) + " of " + aName.toUtf8() +
            "</description><link>http://127.0.0.1/" + QByteArray::number(I) + "</link><pubDate>Mon, 0" +
            QByteArray::number(I) + " Jan 2024 10:00:00 GMT</pubDate></item>\n";
  return Text + "</channel></rss>\n";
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
  int Arguments = 1;
  TApplication App(Arguments, argv);
  (void)argc;

  QTemporaryDir Web;
  TNginxServer Server(Web.path());
  QDir().mkpath(Server.DocumentRoot());
  QByteArray OPML = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<opml version=\"1.0\"><head><title>Loopback"
                    "</title></head><body>\n";
  int Feed = 0;
  for (int F = 0; F < 3; ++F) {
    OPML += QByteArray("<outline text=\"") + kFolders[F] + "\">\n";
    for (int I = 0; I < (F == 0 ? 4 : 3); ++I, ++Feed) {
      const QString Name = QStringLiteral("Feed %1").arg(Feed);
      if (!WriteFile(Server.DocumentRoot() + QStringLiteral("/feed-%1.xml").arg(Feed), FeedDocument(Name)))
        return XvfbFail(kName, "a feed could not be written");
      OPML += "<outline type=\"rss\" text=\"" + Name.toUtf8() + "\" xmlUrl=\"http://127.0.0.1:PORT/feed-" +
              QByteArray::number(Feed) + ".xml\"/>\n";
    }
    OPML += "</outline>\n";
  }
  OPML += "</body></opml>\n";
  if (!WriteFile(Server.DocumentRoot() + QStringLiteral("/late.xml"), FeedDocument(QStringLiteral("Late"))) ||
      !WriteFile(Server.DocumentRoot() + QStringLiteral("/typed.xml"), FeedDocument(QStringLiteral("Typed"))))
    return XvfbFail(kName, "the late feeds could not be written");
  if (!Server.Start()) return XvfbFail(kName, "nginx did not start");
  OPML.replace("PORT", QByteArray::number(Server.HttpPort()));
  const QString OPMLFile = Web.filePath(QStringLiteral("subscriptions.opml"));
  if (!WriteFile(OPMLFile, OPML)) return XvfbFail(kName, "the OPML file could not be written");

  auto MainForm = TComponent::Create<TMainDataModuleForm>();
  App.SetMainForm(MainForm.get());
  TMainDataModule* Module = nullptr;
  TTabbedForm* Window = StartXvfbProgram(*MainForm, Module);
  TDownloadManager* Manager = Module != nullptr ? Module->DownloadManager() : nullptr;
  if (Window == nullptr || Manager == nullptr) return XvfbFail(kName, "the program did not start");
  const unsigned Ready = ManagedThreadRow(TManagedThread::FeedsDB).ReadyBit;
  if (!WaitFor([&] { return (Manager->InitializedThreads() & Ready) != 0; }))
    return XvfbFail(kName, "feeds.db did not open");
  // The 2024 items stay whatever the day.
  TFeedConfig Config = Manager->FeedConfig();
  Config.AutoDelete = 0;
  Manager->SetFeedConfig(Config);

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
        const bool Read = Manager->Feeds_GetFeedItems(Items, ID, 0);
        std::fprintf(stderr, "%s: %s shows %u unread, feeds.db holds %d items (%d)\n", kName, qPrintable(Name),
                     Unread(*Panel, Name), Items.Count(), Read);
      }
      Fail("a feed shows no unread count");
    }
  }
  // A feed's items, newest first; showing one lowers the count.
  if (Result == 0) {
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
  if (Result == 0 && !WaitFor([&] { return !Manager->JobSched_JobSchedulerItemTypeExists(JOB_TYPE_ADD_FEEDS_JOBS); }))
    Fail("the start-up registration of the feed jobs did not run");
  XvfbPump(1000);
  if (Result == 0) {
    bool Played = false;
    SetModalRunner([&](TCustomForm& aForm) {
      auto* Editor = dynamic_cast<TFeedEditorFrm*>(&aForm);
      if (Editor == nullptr) return;
      Editor->NameEdt->SetText(QStringLiteral("Typed"));
      Editor->URIEdt->SetText(QStringLiteral("http://127.0.0.1:%1/typed.xml").arg(Server.HttpPort()));
      Editor->OkBtnClick(nullptr);
      Played = WaitFor([&] { return aForm.ModalResult() != mrNone; });
    });
    Panel->SelectorTree()->SetSelected(Panel->SelectorTree()->Items().GetFirstNode());
    Panel->SelectorTVClick();
    if (!Idle(*Panel)) Fail("the root folder was not selected");
    Panel->AddFeedClick();
    SetModalRunner(nullptr);
    if (!Played || !Idle(*Panel) || Node(*Panel, QStringLiteral("Typed")) == nullptr)
      Fail("the feed editor did not add the feed");
    if (Result == 0 && !WaitFor([&] { return Unread(*Panel, QStringLiteral("Typed")) >= 3; }))
      Fail("the added feed was not fetched");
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
    XvfbPump(500);
    QScreen* Screen = QGuiApplication::primaryScreen();
    const QPixmap Shot = Screen != nullptr ? Screen->grabWindow(Window->Widget()->winId()) : QPixmap();
    if (Shot.isNull() || !Shot.save(QStringLiteral(QUILL_SOURCE_DIR "/docs/feed-tab-xvfb.png")))
      Fail("the picture could not be saved");
  }
  if (Result == 0) std::printf("%s: ten feeds imported and read, one filed and updated\n", kName);
  SetDialogService(nullptr);
  Module->CloseQuery(true);
  App.SetMainForm(nullptr);
  MainForm.reset();
  return Result;
}
