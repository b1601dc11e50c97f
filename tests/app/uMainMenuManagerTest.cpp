// The application menu: its captions in the window and in the tray, the items
// it shows or enables by the owner's state and the settings, where it opens,
// and the languages submenu read from a real settings thread.
#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "app/uMainMenuManager.h"
#include "foundation/uStartUpFlags.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Screens.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Registry.h"
#include "support/manager/ManagerFixture.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/settings/SettingsTestSupport.h"
#include "storage/settings/uSettingsDBThread.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"

namespace {

// Opens the application menu and checks a snapshot of it, with a tracker taking the place of the
// real popup. The fixture works in layers: StartManager stores settings and starts a service
// object with a settings thread, MakeMenu puts an owner double and the menu on top, and Open asks
// for the menu and waits, since the languages come from the thread before it shows. The owner's
// plain fields may change between openings of one menu, while a changed setting needs StartManager
// and MakeMenu again. Commands end up in the owner's Calls list.
constexpr int kPatienceMs = 10000;

// The menu's owner: it answers as the main module does and records the
// commands.
class TMenuOwnerDouble final : public TComponent, public IMainMenuOwner {
 public:
  using TComponent::TComponent;
  TDownloadManager* DownloadManager() const override { return Manager; }
  bool WVInitialized() const override { return WebView2; }
  bool WVSupportsControllerOptions() const override { return WebView2Options; }
  bool LastFormIsFullScreenTabbed() const override { return FullScreen; }
  bool HasOpenTabbedForms() const override { return Windows; }
  void SetClosingTrayBarIcon(bool aValue) override { Calls << QStringLiteral("closing tray %1").arg(aValue); }
  void CloseMainApplicationForm() override { Calls << QStringLiteral("close program"); }
  bool CloseCurrentTabbedForm() const override {
    // The interface declares this method const, so the log is reached through a cast; the owner
    // itself is not made const, which keeps the write legal.
    const_cast<TMenuOwnerDouble*>(this)->Calls << QStringLiteral("close window");
    return true;
  }

  // Borrowed from the fixture; null when no service object was started.
  TDownloadManager* Manager = nullptr;
  bool WebView2 = false;
  bool WebView2Options = false;
  bool FullScreen = false;
  bool Windows = false;
  QStringList Calls;
};

// What a shown item looked like at the moment the menu opened.
struct TShownItem {
  QString Caption;
  bool Visible = false;
  bool Enabled = false;
  bool Checked = false;
  int Tag = 0;
  // A vector of the type being declared is allowed since C++17, and it lets a snapshot hold its
  // submenus to any depth.
  std::vector<TShownItem> Items;
};

// Copies the item and its submenus by value, because the same menu items are changed again at the
// next opening.
TShownItem Snapshot(const TMenuItem& aItem) {
  TShownItem Shown{aItem.Caption(), aItem.Visible(), aItem.Enabled(), aItem.Checked(), static_cast<int>(aItem.Tag()), {}};
  for (int I = 0; I < aItem.Count(); ++I) Shown.Items.push_back(Snapshot(*aItem.Items(I)));
  return Shown;
}

// One record per opening: the menu as it looked, with the flags and the position handed to the
// tracker.
struct TOpening {
  TShownItem Root;
  win::UINT Flags = 0;
  int X = 0;
  int Y = 0;
};

class MainMenu : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    // The tests compare with English texts, so the translations are set to them first.
    GlobalTranslations().DefaultEnglishValues();
    // Runs in place of the popup and returns at once, so no test waits for a user. It refers to
    // the fixture, which is why TearDown removes it.
    SetPopupMenuTracker([this](TMenu& aMenu, win::UINT aFlags, int aX, int aY) {
      Opened.push_back(TOpening{Snapshot(aMenu.Items()), aFlags, aX, aY});
      return true;
    });
    // One monitor of 1920 by 1080 whose work area is 40 pixels shorter, so that the monitor's
    // centre, 960 and 540, differs from the work area's.
    SetMonitorsOverride(std::vector<TMonitorInfo>{{TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}, true}});
    SetStartUpFlags(false, true);
  }
  void TearDown() override {
    // Taken down from the top: the menu uses the owner, the owner points to the service object,
    // and the settings thread uses its entry in Owners. The threads are stopped before their
    // service object goes, and Owners is cleared last.
    Menu.reset();
    Owner.reset();
    if (Manager) Manager->StopAllThreads();
    Manager.reset();
    Owners.clear();
    SetPopupMenuTracker(nullptr);
    SetMonitorsOverride(std::nullopt);
    SetStartUpFlags(false, true);
  }

  // The service object with a real settings thread, ready; it reads the
  // settings stored before it is made.
  void StartManager(const std::vector<std::pair<QString, int>>& aSettings = {}) {
    {
      // Written when the key closes.
      win::TRegistryKey Key;
      // A failing ASSERT in this helper ends StartManager only; the calling test runs on.
      ASSERT_TRUE(Key.OpenKey(win::HKEY_CURRENT_USER, QStringLiteral("\\Software\\Quillmere\\instance1\\"), true));
      for (const auto& [Name, Value] : aSettings) ASSERT_TRUE(Key.WriteInteger(Name, Value));
    }
    // A second call replaces the running service object, so its threads are stopped before it is
    // destroyed.
    if (Manager) Manager->StopAllThreads();
    Manager.reset();
    // Each thread reports to an owner of its own, so that its readiness is its own.
    Owners.push_back(std::make_unique<TTestSettingsOwner>());
    // The owner lives on the heap, so this reference stays good when a later call makes the vector
    // grow.
    TTestSettingsOwner& Settings = *Owners.back();
    Manager = std::make_unique<TManagerFixture>(nullptr);
    // Has to be set before StartThread, which uses the factory to make the thread.
    Manager->SetThreadFactory(TManagedThread::SettingsDB, [&Settings](TDownloadManager&) -> std::unique_ptr<win::TThread> {
      // One object fills all four roles the thread asks for.
      auto Thread = CreateDatabaseThread<TSettingsDBThread>(&Settings, &Settings, &Settings, &Settings);
      // A fixed answer keeps the language list independent of the machine the test runs on.
      Thread->SetUILanguage([] { return 9; });
      return Thread;
    });
    Manager->StartThread(TManagedThread::SettingsDB);
    // The menu asks this thread for the languages, so it must be ready before MakeMenu is called.
    ASSERT_TRUE(RunQtUntil([&] { return Settings.StatusOf(DM_STATUS_SETTINGSDB_READY) == 1; }, kPatienceMs));
  }
  void MakeMenu() {
    // The old menu holds the address of the old owner and so has to go before the next line
    // replaces it.
    Menu.reset();
    Owner = TComponent::Create<TMenuOwnerDouble>();
    Owner->Manager = Manager ? Manager->Get() : nullptr;
    Menu = std::make_unique<TMainMenuManager>(Owner.get());
    Menu->AfterConstruction();
    // The event is logged beside the owner's commands, so one list shows the order of both.
    Menu->OnNewTabType = [this](TObject* aSender, int aType) {
      EXPECT_EQ(aSender, Menu.get());
      Owner->Calls << QStringLiteral("new tab %1").arg(aType);
    };
    Menu->AfterCreation();
  }
  // Opens a menu and waits for it to show.
  const TOpening& Open(bool aTray, TPoint aAt = TPoint{300, 200}) {
    const std::size_t Before = Opened.size();
    if (aTray)
      Menu->ShowTrayIconMenu(aAt);
    else
      Menu->ShowTabbedFormMenu(aAt);
    // Messages are processed inside the condition, as the menu opens only after the languages
    // message has been handled.
    EXPECT_TRUE(RunQtUntil([&] {
      win::ProcessMessages();
      return Opened.size() > Before;
    }, kPatienceMs));
    // Refers into Opened, which may move its entries when it grows; a caller that opens again
    // copies the result first.
    return Opened.back();
  }
  // Looks at the direct items only, not into submenus, and gives null when no caption matches.
  static const TShownItem* Find(const TShownItem& aRoot, const QString& aCaption) {
    for (const TShownItem& Item : aRoot.Items)
      if (Item.Caption == aCaption) return &Item;
    return nullptr;
  }
  static QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

  TPrivateDataFolders Folders;
  // Declared before Manager, so it is destroyed after it: the settings thread works on these
  // objects.
  std::vector<std::unique_ptr<TTestSettingsOwner>> Owners;
  // The application first: it installs a dialog service of its own.
  const bool FApplicationMade = (EnsureApplication(), true);
  TInstalledDialogService Service;
  std::unique_ptr<TManagerFixture> Manager;
  std::unique_ptr<TMenuOwnerDouble> Owner;
  std::unique_ptr<TMainMenuManager> Menu;
  std::vector<TOpening> Opened;
};

}  // namespace

TEST_F(MainMenu, TheWindowMenuShowsTabTextsAndTheTrayMenuWindowTexts) {
  StartManager();
  MakeMenu();
  const TOpening Window = Open(false);
  // The menu's order is not the slots' order: 73 and 74 come last, after 75 to 81.
  const QString NewTabs[] = {Slot(72), Slot(75), Slot(76), Slot(77), Slot(78), Slot(79), Slot(80), Slot(81), Slot(73), Slot(74)};
  ASSERT_GE(Window.Root.Items.size(), 10u);
  for (std::size_t I = 0; I < 10; ++I) EXPECT_EQ(Window.Root.Items[I].Caption, NewTabs[I]) << I;
  EXPECT_EQ(Window.Root.Items[0].Caption, QStringLiteral("Open a new web browser tab"));
  EXPECT_TRUE(Find(Window.Root, Slot(84))->Visible) << "Exit";
  EXPECT_FALSE(Find(Window.Root, Slot(2020))->Visible) << "Close";
  EXPECT_EQ(Window.X, 300);
  EXPECT_EQ(Window.Y, 200);

  const TOpening Tray = Open(true);
  const int TraySlots[] = {1954, 1957, 1958, 1959, 1960, 1961, 1962, 1963, 1955, 1956};
  for (std::size_t I = 0; I < 10; ++I) EXPECT_EQ(Tray.Root.Items[I].Caption, Slot(TraySlots[I])) << I;
  EXPECT_EQ(Tray.Root.Items[0].Caption, QStringLiteral("Open a new web browser window"));
  EXPECT_FALSE(Find(Tray.Root, Slot(2020))->Visible);
  EXPECT_TRUE(Find(Tray.Root, Slot(84))->Visible);
  // The engines of the web entry, the private ones with their suffix.
  const std::vector<TShownItem>& Engines = Window.Root.Items[0].Items;
  // Engines that cannot be used stay in the list with Visible off, so positions are fixed: 2 and 3
  // are WebView2, 4 and 5 the legacy engine, the second of each pair being private.
  ASSERT_EQ(Engines.size(), 7u);
  EXPECT_EQ(Engines[0].Caption, Slot(1372));
  EXPECT_EQ(Engines[1].Caption, Slot(1372) + QStringLiteral(" - ") + Slot(1622));
  EXPECT_EQ(Engines[0].Tag, 24);
  EXPECT_EQ(Engines[6].Tag, 1);
  EXPECT_FALSE(Engines[5].Visible) << "the private legacy engine never shows";
  EXPECT_TRUE(Engines[4].Visible) << "the legacy engine in an installed program";
  EXPECT_FALSE(Engines[2].Visible) << "WebView2 without its runtime";
}

TEST_F(MainMenu, CloseTakesExitsPlaceWhileTheTrayIconKeepsTheProgramRunning) {
  StartManager({{QStringLiteral("KeepTrayBarIconRunning"), 1}});
  MakeMenu();
  // Exit and Close share one place: the setting shows Close and hides Exit, so exactly one of the
  // two is visible.
  const TOpening Window = Open(false);
  EXPECT_TRUE(Find(Window.Root, Slot(2020))->Visible);
  EXPECT_FALSE(Find(Window.Root, Slot(84))->Visible);
  // The tray menu always exits.
  const TOpening Tray = Open(true);
  EXPECT_FALSE(Find(Tray.Root, Slot(2020))->Visible);
  EXPECT_TRUE(Find(Tray.Root, Slot(84))->Visible);
}

TEST_F(MainMenu, WithoutAWindowTheTrayMenusWindowItemsAreDisabled) {
  StartManager();
  MakeMenu();
  const QString WindowItems[] = {Slot(1856), Slot(1276), Slot(1277), Slot(1588), Slot(1337), Slot(1359)};
  const TOpening Alone = Open(true);
  for (const QString& Caption : WindowItems) EXPECT_FALSE(Find(Alone.Root, Caption)->Enabled) << Caption.toStdString();
  EXPECT_TRUE(Alone.Root.Items[1].Enabled) << "the new-tab items stay enabled";
  // The same menu is opened again without being rebuilt: the owner is asked about its windows at
  // each opening.
  Owner->Windows = true;
  const TOpening WithWindows = Open(true);
  for (const QString& Caption : WindowItems) EXPECT_TRUE(Find(WithWindows.Root, Caption)->Enabled) << Caption.toStdString();
  // The window menu has them all enabled.
  Owner->Windows = false;
  const TOpening Window = Open(false);
  for (const QString& Caption : WindowItems) EXPECT_TRUE(Find(Window.Root, Caption)->Enabled) << Caption.toStdString();
}

TEST_F(MainMenu, TheMenuOpensTowardsTheDesktopAndAwayFromTheStrip) {
  // In the tray the point is compared with the centre of the whole monitor, each axis by itself.
  // At 960, 540 the menu still opens right and down, at 961, 541 left and up; the work area's
  // centre, 520, would already have turned the first of these. In the window the point plays no
  // part: TabPosition 2 aligns right, 3 aligns to the bottom, 0 and 1 do neither.
  const struct {
    bool Tray;
    TPoint At;
    int TabPosition;
    win::UINT Flags;
  } Rows[] = {
      {true, TPoint{1900, 1060}, 1, win::TPM_RIGHTALIGN | win::TPM_BOTTOMALIGN},
      {true, TPoint{960, 540}, 1, win::TPM_LEFTALIGN | win::TPM_TOPALIGN},
      {true, TPoint{961, 541}, 1, win::TPM_RIGHTALIGN | win::TPM_BOTTOMALIGN},
      {true, TPoint{10, 1060}, 1, win::TPM_LEFTALIGN | win::TPM_BOTTOMALIGN},
      {false, TPoint{1900, 1060}, 1, win::TPM_LEFTALIGN | win::TPM_TOPALIGN},
      {false, TPoint{300, 200}, 2, win::TPM_RIGHTALIGN | win::TPM_TOPALIGN},
      {false, TPoint{300, 200}, 3, win::TPM_LEFTALIGN | win::TPM_BOTTOMALIGN},
      {false, TPoint{300, 200}, 0, win::TPM_LEFTALIGN | win::TPM_TOPALIGN},
  };
  // The left and top flags are zero in Windows, so a row expecting them expects none of these four
  // bits. Other flags are masked out and may vary.
  constexpr win::UINT kPlacement = win::TPM_RIGHTALIGN | win::TPM_CENTERALIGN | win::TPM_BOTTOMALIGN |
                                   win::TPM_VCENTERALIGN;
  // No row has position -1, so the first row builds the service object and the menu.
  int Position = -1;
  for (const auto& Row : Rows) {
    // Rows with equal positions stand together, which keeps this to four restarts for eight rows.
    if (Row.TabPosition != Position) {
      Position = Row.TabPosition;
      StartManager({{QStringLiteral("TabPosition"), Position}});
      MakeMenu();
    }
    const TOpening Shown = Open(Row.Tray, Row.At);
    EXPECT_EQ(Shown.Flags & kPlacement, Row.Flags) << Row.At.X << "," << Row.At.Y << " tray " << Row.Tray;
  }
}

TEST_F(MainMenu, PortableModeOffersNoLegacyEngine) {
  StartManager();
  // Only the menu is made in portable mode: the service object keeps its data
  // in the test's folders.
  SetStartUpFlags(true, true);
  MakeMenu();
  // Put back before the menu opens. The legacy engines still stay hidden, so the menu takes the
  // mode when it is made.
  SetStartUpFlags(false, true);
  const TOpening Shown = Open(false);
  const std::vector<TShownItem>& Engines = Shown.Root.Items[0].Items;
  EXPECT_FALSE(Engines[4].Visible);
  EXPECT_FALSE(Engines[5].Visible);
}

TEST_F(MainMenu, FullScreenAndWebView2ItemsFollowTheOwner) {
  StartManager();
  MakeMenu();
  Owner->FullScreen = true;
  Owner->WebView2 = true;
  const TOpening Full = Open(false);
  EXPECT_FALSE(Find(Full.Root, Slot(1359))->Visible);
  EXPECT_TRUE(Find(Full.Root, Slot(1360))->Visible) << "Switch to windowed mode";
  EXPECT_TRUE(Full.Root.Items[0].Items[2].Visible);
  // The private WebView2 entry needs both the runtime and its controller options, and the second
  // is still off here.
  EXPECT_FALSE(Full.Root.Items[0].Items[3].Visible) << "private WebView2 needs the controller options";
  Owner->FullScreen = false;
  Owner->WebView2Options = true;
  const TOpening Windowed = Open(false);
  EXPECT_TRUE(Find(Windowed.Root, Slot(1359))->Visible);
  EXPECT_FALSE(Find(Windowed.Root, Slot(1360))->Visible);
  EXPECT_TRUE(Windowed.Root.Items[0].Items[3].Visible);
}

TEST_F(MainMenu, TheLanguagesComeFromTheSettingsThreadWithTheCurrentOneChecked) {
  StartManager();
  MakeMenu();
  const TShownItem* Languages = Find(Open(false).Root, Slot(583));
  ASSERT_NE(Languages, nullptr);
  // At least the fixed entry, the separator and one language.
  ASSERT_GE(Languages->Items.size(), 3u);
  EXPECT_EQ(Languages->Items[0].Caption, Slot(584));
  EXPECT_EQ(Languages->Items[1].Caption, QStringLiteral("-"));
  // The user's language is the last one listed.
  const int Chosen = Languages->Items.back().Tag;
  // The language is read when the settings thread starts, so a new service object and a new menu
  // are needed.
  StartManager({{QStringLiteral("UILangID"), Chosen}});
  MakeMenu();
  const TShownItem* Again = Find(Open(false).Root, Slot(583));
  ASSERT_NE(Again, nullptr);
  std::vector<int> Checked;
  // Begins at 2 to skip the fixed entry and the separator, which are not languages.
  for (std::size_t I = 2; I < Again->Items.size(); ++I)
    if (Again->Items[I].Checked) Checked.push_back(Again->Items[I].Tag);
  EXPECT_EQ(Checked, std::vector<int>{Chosen});
  // A list that could not be read leaves the submenu empty.
  const std::size_t Before = Opened.size();
  // Plays the thread's answer with nothing in it. The message is handled inside the call, so the
  // opening is counted without waiting.
  Menu->Perform(SETTINGSDB_LANGUAGES_LOADED_MSG, 0, 0);
  ASSERT_EQ(Opened.size(), Before + 1);
  EXPECT_TRUE(Find(Opened.back().Root, Slot(583))->Items.empty());
}

TEST_F(MainMenu, WithoutAServiceObjectNoMenuOpens) {
  MakeMenu();
  Menu->ShowTabbedFormMenu(TPoint{10, 10});
  Menu->ShowTrayIconMenu(TPoint{10, 10});
  // The condition is never met, so this runs the full 100 milliseconds and would catch a menu that
  // opened late.
  RunQtUntil([] { return false; }, 100);
  EXPECT_TRUE(Opened.empty());
}

TEST_F(MainMenu, CommandsGoToTheOwnerAndTheEvents) {
  StartManager();
  MakeMenu();
  // Exit acts by the kind of menu opened last: after the tray menu it sets the closing flag to 1,
  // after the window menu to 0, and the program is told to close both times.
  Open(true);
  Menu->ExitMI()->Click();
  Open(false);
  Menu->ExitMI()->Click();
  Menu->CloseMI()->Click();
  // Goes out through OnNewTabType rather than the owner interface, carrying page type 25.
  Menu->AddHTMLCEFPMPanelMI()->Click();
  EXPECT_EQ(Owner->Calls, (QStringList{QStringLiteral("closing tray 1"), QStringLiteral("close program"),
                                       QStringLiteral("closing tray 0"), QStringLiteral("close program"),
                                       QStringLiteral("close window"), QStringLiteral("new tab 25")}));
  // The menu looks at the dialog service again only when told of a theme change, hence the
  // notification after each switch.
  Service->Styles = false;
  Menu->ThemeChangeNotification();
  EXPECT_FALSE(Menu->AppearanceMI()->Enabled());
  Service->Styles = true;
  Menu->ThemeChangeNotification();
  EXPECT_TRUE(Menu->AppearanceMI()->Enabled());
}
