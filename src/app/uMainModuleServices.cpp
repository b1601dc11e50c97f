// The main module's default start-up services: Debian's libraries and the
// program's own collaborators.
#include "app/uMainModuleServices.h"

#include <QString>

#include "app/uMainDataModule.h"
#include "app/uMainMenuManager.h"
#include "app/uMainModuleTor.h"
#include "editors/uHunSpell.h"
#include "foundation/uProductAddresses.h"
#include "html/document/uLibWebP.h"
#include "storage/core/uSQLite3Lib.h"

namespace {
// A function-local static is constructed on first use, so registering and reading work whatever
// the order of static initialisation. It starts out null, which Defaults passes on as no engine.
std::shared_ptr<IBrowserEngines>& RegisteredEngines() {
  static std::shared_ptr<IBrowserEngines> Engines;
  return Engines;
}
}  // namespace

// Takes effect for later Defaults calls; services already made keep the pointer they copied.
void SetDefaultBrowserEngines(std::shared_ptr<IBrowserEngines> aEngines) { RegisteredEngines() = std::move(aEngines); }

TMainModuleServices TMainModuleServices::Defaults() {
  TMainModuleServices Services;
  Services.Engines = RegisteredEngines();
  // The :: is needed in these three: inside this member function the bare name would find the
  // std::function member, not the global loader.
  Services.LoadHunspellLibrary = [] { return ::LoadHunspellLibrary(); };
  Services.LoadWebPLibrary = [] { return ::LoadWebPLibrary(); };
  Services.LoadSQLiteLibrary = [] { return ::LoadSQLiteLibrary(); };
  // Runs later, with the module the menu is to serve. Each handler holds a bare pointer to that
  // module, so the manager must be gone before the module is.
  Services.CreateMainMenuManager = [](TMainDataModule& aModule) -> std::unique_ptr<IMainMenuManager> {
    // The module answers the menu's questions as its owner; the module keeps
    // it (not as a component) and frees it in its teardown.
    auto Manager = std::make_unique<TMainMenuManager>(&aModule);
    Manager->AfterConstruction();
    TMainDataModule* Module = &aModule;
    // The events are set before the manager is handed over, since AfterCreation, which builds the
    // items, has to follow them and is not called here.
    Manager->OnNewTabType = [Module](TObject*, int aType) { Module->NewTabType(aType); };
    Manager->OnNewTabPosition = [Module](TObject*, int aValue) { Module->NewTabPosition(aValue); };
    Manager->OnFullScreen = [Module](TObject*) { Module->FullScreen(); };
    Manager->OnHelp = [Module](TObject*) { (void)Module->OpenWebPage(QString::fromLatin1(kProductHelpURL)); };
    Manager->OnContribute = [Module](TObject*) {
      (void)Module->OpenWebPage(QString::fromLatin1(kProductContributeURL));
    };
    Manager->OnSuggestion = [Module](TObject*) {
      (void)Module->OpenWebPage(QString::fromLatin1(kProductSuggestionURL));
    };
    Manager->OnBugReport = [Module](TObject*) { (void)Module->OpenWebPage(QString::fromLatin1(kProductBugReportURL)); };
    Manager->OnForum = [Module](TObject*) { (void)Module->OpenWebPage(QString::fromLatin1(kProductForumURL)); };
    Manager->OnAbout = [Module](TObject*) { Module->About(); };
    Manager->OnLanguagesMgr = [Module](TObject*) { Module->LanguagesMgr(); };
    Manager->OnLanguageItem = [Module](TObject*, int aLangID) { Module->LanguageItem(aLangID); };
    Manager->OnAppearance = [Module](TObject*) { Module->Appearance(); };
    Manager->SetParent(&aModule);
    return Manager;
  };
  // The object keeps a reference to the module and has no controller until the module calls
  // CreateTorController.
  Services.CreateTorControl = [](TMainDataModule& aModule) -> std::unique_ptr<ITorControl> {
    return std::make_unique<TMainModuleTor>(aModule);
  };
  return Services;
}
