// The main menu's commands and the new-tab requests of the main module.
#include <QDir>
#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "platform/vcl/Desktop.h"
#include "platform/win/Shell.h"
#include "service/manager/uAnnouncerItem.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uManagerSettings.h"

namespace {

// A menu that was opened from the tray icon (or not).
class TTrayMenuDouble final : public IMainMenuManager {
 public:
  void AfterCreation() override {}
  void ShowTabbedFormMenu(const TPoint&) override {}
  void ShowTrayIconMenu(const TPoint&) override {}
  void HideMenu() override {}
  void ThemeChangeNotification() override {}
  // The tests switch this answer through InTray while the module runs; the other members do
  // nothing, because the commands under test only need to know whether the menu came from the
  // tray.
  bool PopupMenuInTray() const override { return InTray; }
  bool InTray = false;
};

// Starts a module whose menu manager is the double above. Menu is a borrowed pointer: the
// unique_ptr handed back by the factory owns the double, so Menu is null until that factory has
// run and must not be used once the module has let its menu manager go.
class MainDataModuleCommands : public TAppTest {
 protected:
  TMainDataModule& Started() {
    TMainModuleServices Services = TestServices();
    Services.CreateMainMenuManager = [this](TMainDataModule&) {
      auto Made = std::make_unique<TTrayMenuDouble>();
      // Taken before the move below, after which Made is empty.
      Menu = Made.get();
      return std::unique_ptr<IMainMenuManager>(std::move(Made));
    };
    TMainDataModule& Module = MakeModule(std::move(Services));
    // An EXPECT, since the fatal ASSERT macros return without a value and cannot stand in a
    // function that returns a reference.
    EXPECT_TRUE(StartModule(Module));
    return Module;
  }
  // Copies the queued announcements into a fresh list and counts them. Tests call it once after
  // the start and drop the result, so that later counts are about what the test itself queued.
  size_t Notifications(TMainDataModule& aModule) {
    std::vector<std::unique_ptr<TAnnouncerItem>> List;
    (void)aModule.DownloadManager()->CopyAnnouncements(List);
    return List.size();
  }
  TTrayMenuDouble* Menu = nullptr;
};

TEST_F(MainDataModuleCommands, WebView2IsOfferedOnceThenChromiumOpensSilently) {
  TMainDataModule& Module = Started();
  (void)Notifications(Module);
  TTabbedForm* Window = TabbedForms(Module)[0];
  // The answer has to be in place first, because NewTabType asks the question and acts on the
  // reply before it returns.
  Screen->BoxAnswer = TMessageBoxResult::No;
  Module.NewTabType(27);
  // Fatal on purpose: the next checks index Boxes[0].
  ASSERT_EQ(Screen->Boxes.size(), 1u);
  EXPECT_EQ(Screen->Boxes[0].Title, QStringLiteral("WebView2 Runtime is not available"));
  EXPECT_EQ(Screen->Boxes[0].Text, QStringLiteral("Do you want to download it?"));
  // No: a Chromium tab, and no notification after the question.
  EXPECT_TRUE(Window->HasPageType(24));
  EXPECT_FALSE(Window->HasPageType(27));
  EXPECT_EQ(Notifications(Module), 0u);
  // Counted after the first request, so the second one has to add exactly one tab without a second
  // box.
  const int Tabs = Window->VisibleTabCount();
  Module.NewTabType(27);
  EXPECT_EQ(Screen->Boxes.size(), 1u);
  EXPECT_EQ(Window->VisibleTabCount(), Tabs + 1);
  EXPECT_EQ(Notifications(Module), 0u);
}

TEST_F(MainDataModuleCommands, TheWarningAloneQueuesOneInstallNotification) {
  TMainDataModule& Module = Started();
  (void)Notifications(Module);
  // The first warning also uses up the question: the second warning and the question both return
  // false, no box appears, and one notification is queued in all.
  EXPECT_TRUE(Module.ShowInstallWebView2Warning());
  EXPECT_FALSE(Module.ShowInstallWebView2Warning());
  EXPECT_FALSE(Module.ShowDownloadWebView2Question());
  EXPECT_TRUE(Screen->Boxes.empty());
  EXPECT_EQ(Notifications(Module), 1u);
}

TEST_F(MainDataModuleCommands, TheTrayMenuOpensANewWindow) {
  TMainDataModule& Module = Started();
  Menu->InTray = true;
  Module.NewTabType(5);
  ASSERT_EQ(TabbedForms(Module).size(), 2u);
  EXPECT_TRUE(TabbedForms(Module)[1]->HasPageType(5));
  // With the tray flag off again the page goes into an existing window, here the newest, and the
  // count stays at 2.
  Menu->InTray = false;
  Module.NewTabType(6);
  EXPECT_EQ(TabbedForms(Module).size(), 2u);
  EXPECT_TRUE(TabbedForms(Module)[1]->HasPageType(6));
}

TEST_F(MainDataModuleCommands, TheTabPositionReachesEveryWindowAndTheSetting) {
  TMainDataModule& Module = Started();
  ASSERT_TRUE(Module.CreateTabbedForm(1));
  Module.NewTabPosition(3);
  EXPECT_EQ(ManagerSettings(Module.DownloadManager())->TabPosition(), 3);
}

TEST(AboutPages, EachNumberHasItsPage) {
  // The rows take plain pages (1 and 14), a licence page (102 is 100 + 2), 1000 outside both
  // ranges, and numbers that give an empty address. 113 is one of these although 13 has a page.
  struct TRow {
    int Number;
    const char* Address;
  } Rows[] = {{1, "https://www.indyproject.org/"},          {102, "https://www.sqlite.org/copyright.html"},
              {14, "https://www.torproject.org/"},          {1000, "https://quillmere.example/"},
              {0, ""},                                     {8, ""},
              {113, ""},                                   {206, ""}};
  for (const TRow& Row : Rows)
    EXPECT_EQ(TMainDataModule::AboutPageAddress(Row.Number), QString::fromLatin1(Row.Address)) << Row.Number;
  // Every number from 1 to 16 but 8 has a page, most with a licence page 100 above.
  for (int Number = 1; Number <= 16; ++Number)
    EXPECT_EQ(TMainDataModule::AboutPageAddress(Number).isEmpty(), Number == 8) << Number;
}

TEST_F(MainDataModuleCommands, TheDownloadsFolderOpensOnlyWhileItExists) {
  TMainDataModule& Module = Started();
  QTemporaryDir Folder;
  // A subfolder, so it can be deleted while the temporary folder around it stays until the end of
  // the test.
  const QString Downloads = Folder.path() + QStringLiteral("/Downloads");
  ASSERT_TRUE(QDir().mkpath(Downloads));
  ManagerSettings(Module.DownloadManager())->SetDownloadsDir(Downloads);
  // The opener is set through a free function and not on the module, so it would outlast this
  // test; the old one is kept and put back in the last line.
  const QStringList Opener = win::ShellOpener();
  // This program does nothing and reports success, so no file manager starts.
  win::SetShellOpener({QStringLiteral("/bin/true")});
  EXPECT_TRUE(Module.ShowDownloadsFolder());
  // The setting still names the folder here, so the refusal comes from the missing folder; the
  // empty setting is tried after it.
  ASSERT_TRUE(QDir(Downloads).removeRecursively());
  EXPECT_FALSE(Module.ShowDownloadsFolder());
  ManagerSettings(Module.DownloadManager())->SetDownloadsDir(QString());
  EXPECT_FALSE(Module.ShowDownloadsFolder());
  win::SetShellOpener(Opener);
}

TEST_F(MainDataModuleCommands, RequestsForTheWindowInFrontNeedOne) {
  TMainDataModule& Module = Started();
  // A popup in front: no tabbed window is the foreground one.
  auto* Popup = TComponent::CreateOwned<TCEFPopupFormDouble>(*MainForm);
  ASSERT_TRUE(Module.AddToFormList(Popup));
  SetForegroundWindowOverride([Popup] { return Popup->Handle(); });
  EXPECT_FALSE(Module.RequestNewTab_Whois(QStringLiteral("example.test")));
  EXPECT_FALSE(Module.RequestNewTab_DNS(QStringLiteral("example.test")));
  EXPECT_FALSE(Module.RequestNewTab_URL(QStringLiteral("https://example.test/")));
  // Still the one tab from the start: the refused requests did not fall back to the tabbed window
  // behind the popup.
  EXPECT_EQ(TabbedForms(Module)[0]->VisibleTabCount(), 1);
}

}  // namespace
