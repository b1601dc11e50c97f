// The content-type actions and the protocol rules of the service object, loaded at
// start-up completion: the defaults without a settings database, and a real
// settings.db that keeps what was saved for the next start.
#include <gtest/gtest.h>

#include "ManagerTestDoubles.h"
#include "foundation/uContentType.h"
#include "service/manager/uDownloadManager.h"
#include "storage/settings/SettingsTestSupport.h"
#include "storage/settings/uProtocolList.h"
#include "storage/settings/uSettingsDBThread.h"

namespace {

// Takes the service object through a complete start-up and then works on its content-type actions
// and protocol rules. One test has no settings database behind it, so the built-in defaults answer
// and saving has nowhere to go. The other runs the real settings thread, saves through one object
// and reads back through a second one over the same data folder. Start has to come before the
// checks, since the lists are loaded as start-up completes.
constexpr win::DWORD kPatience = 20000;
constexpr qint32 kSchemeMagnet = 66;

class DownloadManagerContentTypes : public testing::Test {
 protected:
  // Every row a test thread but the settings database, which is real when asked.
  void Start(TDownloadManager& aManager, bool aRealSettingsDB) {
    // This fills every row, so the real settings thread has to be set after it or it would be
    // replaced by a test thread.
    UseTestThreads(aManager, FThreads);
    if (aRealSettingsDB) {
      aManager.SetThreadFactory(TManagedThread::SettingsDB, [this](TDownloadManager& aOwner) {
        return std::unique_ptr<win::TThread>(
            CreateDatabaseThread<TSettingsDBThread>(&aOwner, &aOwner, &FLists, &FLists));
      });
    }
    // The owner's window outlives a single service object, so earlier ready messages are still
    // counted. On a second start Ready is 1 and the wait below needs 2; waiting for any message at
    // all would end at once.
    const int Ready = FOwner.Window.CountOf(DM_READY_MSG);
    aManager.SetConfigModified(false);  // whatever the first load of the stores found
    aManager.AfterCreation();
    // No real main module runs here, so the test reports its share of the start-up bits itself.
    ReportMainModuleBits(aManager);
    ASSERT_TRUE(win::RunUntil([&] { return FOwner.Window.CountOf(DM_READY_MSG) > Ready; }, kPatience));
  }

  TPrivateDataFolders FFolders;
  TMainModuleDouble FOwner;
  TTestSettingsOwner FLists;
  std::shared_ptr<TThreadLog> FThreads = std::make_shared<TThreadLog>();
};

// Returns -1 both when the lists cannot be copied and when the name is absent. The comparison is
// exact, including case, and the index holds only until the list changes.
int IndexOf(TDownloadManager& aManager, const QString& aName) {
  QStringList Names;
  QStringList Actions;
  if (!aManager.CopyContentTypeActions(Names, Actions)) return -1;
  return static_cast<int>(Names.indexOf(aName));
}

TEST_F(DownloadManagerContentTypes, WithoutASettingsDatabaseTheDefaultsServeAndAreSavedWithTheConfiguration) {
  TDownloadManager Manager(&FOwner);
  Start(Manager, false);
  EXPECT_GT(Manager.ContentTypeActionListCount(), 1000);
  // Start cleared this mark before AfterCreation, so loading the defaults must have set it again.
  EXPECT_TRUE(Manager.ConfigModified());
  // A type that is not listed answers 0, the same as a listed type with action 0; the zip and mpeg
  // rows are the ones that prove a lookup took place.
  const struct {
    const char* Type;
    int Action;
  } Cases[] = {{"image/png", 0}, {"text/html", 0}, {"application/zip", 1}, {"audio/mpeg", 3},
               {"application/rss+xml", 0}, {"application/x-quill-unknown", 0}, {"IMAGE/PNG", 0}};
  for (const auto& Case : Cases)
    EXPECT_EQ(Manager.GetContentTypeAction(QString::fromLatin1(Case.Type)), Case.Action) << Case.Type;
  TContentType Zip;
  Zip.SetAsString(QStringLiteral("application/zip"));
  EXPECT_EQ(Manager.GetContentTypeAction(Zip), 1);

  // A type that is already listed is refused, not overwritten.
  EXPECT_FALSE(Manager.CreateContentTypeAction(QStringLiteral("image/png"), 2));
  ASSERT_TRUE(Manager.CreateContentTypeAction(QStringLiteral("application/x-quill"), 2));
  EXPECT_EQ(Manager.GetContentTypeAction(QStringLiteral("application/x-quill")), 2);
  const int Index = IndexOf(Manager, QStringLiteral("application/x-quill"));
  ASSERT_GE(Index, 0);
  // Renaming a row to a type held by another row is refused as well, and the checks below show
  // that the row kept its name and action.
  EXPECT_FALSE(Manager.EditContentTypeAction(QStringLiteral("image/png"), 1, Index));
  QString Name;
  int Action = -1;
  ASSERT_TRUE(Manager.GetContentTypeActionInfo(Name, Action, Index));
  EXPECT_EQ(Name, QStringLiteral("application/x-quill"));
  EXPECT_EQ(Action, 2);
  // The count is one past the last valid index.
  EXPECT_FALSE(Manager.GetContentTypeActionInfo(Name, Action, Manager.ContentTypeActionListCount()));

  Manager.SetConfigModified(false);
  EXPECT_TRUE(Manager.DeleteContentTypeAction(-1));
  EXPECT_TRUE(Manager.ConfigModified());
  ASSERT_TRUE(Manager.DeleteContentTypeAction(Index));
  // With its row gone, the type answers 0 like any unknown one.
  EXPECT_EQ(Manager.GetContentTypeAction(QStringLiteral("application/x-quill")), 0);

  // Nothing to save to: the rules stay, and that is no failure.
  EXPECT_FALSE(Manager.SaveContentTypeActionList());
  TProtocolList Rules;
  EXPECT_TRUE(Manager.SaveProtocolList(&Rules));
  QString Path;
  qint32 Scheme = 0;
  EXPECT_FALSE(Manager.SearchProtocolScheme(QStringLiteral("magnet"), Path, Scheme, Action));
  EXPECT_EQ(Scheme, kProtocolSchemeNone);
  Manager.StopAllThreads();
}

TEST_F(DownloadManagerContentTypes, ASettingsDatabaseKeepsActionsAndRulesForTheNextStart) {
  {
    // The inner scope ends this object before the next is made, so what the second one knows must
    // come from settings.db and not from memory.
    TDownloadManager Manager(&FOwner);
    Start(Manager, true);
    // Read from the mime table, which the thread seeds on its first start.
    EXPECT_GT(Manager.ContentTypeActionListCount(), 1000);
    ASSERT_TRUE(Manager.CreateContentTypeAction(QStringLiteral("application/x-quill-test"), 3));
    ASSERT_TRUE(Manager.SaveContentTypeActionList());

    std::unique_ptr<TProtocolList> Rules;
    // The test owns this copy; its edits reach the service object only through SaveProtocolList.
    ASSERT_TRUE(Manager.CopyToProtocolList(Rules));
    ASSERT_EQ(Rules->Count(), 9);  // the schemes of the program's own clients
    ASSERT_TRUE(Rules->AddItem(-1, kSchemeMagnet, kProtocolActionSystemDefault, QString(), QString()));
    // A custom rule brings its own scheme text and program path. The magnet rule above leaves both
    // empty, and its text is later found from the number.
    ASSERT_TRUE(Rules->AddItem(-1, kProtocolSchemeCustom, kProtocolActionApplication,
                               QStringLiteral("/usr/bin/quill-helper"), QStringLiteral("quilltest")));
    Rules->SortList();
    // Stored by the settings thread, which then has the rules read back in.
    ASSERT_TRUE(Manager.SaveProtocolList(Rules.get()));
    QString Path;
    QString SchemeStr;
    int Action = -1;
    // SaveProtocolList returns before the rules are back in the service object, so the search is
    // repeated until it succeeds.
    ASSERT_TRUE(win::RunUntil([&] { return Manager.SearchProtocolScheme(kSchemeMagnet, Path, SchemeStr, Action); },
                              kPatience));
    EXPECT_EQ(SchemeStr, QStringLiteral("magnet"));
    EXPECT_EQ(Action, kProtocolActionSystemDefault);
    Manager.StopAllThreads();
  }

  TDownloadManager Manager(&FOwner);
  Start(Manager, true);
  EXPECT_EQ(Manager.GetContentTypeAction(QStringLiteral("application/x-quill-test")), 3);
  // Scheme text matches in any case. The whois row was not added here: it is one of the nine
  // initial rules and must survive the save beside the two new ones.
  const struct {
    const char* Text;
    qint32 Scheme;
    int Action;
  } Found[] = {{"magnet", kSchemeMagnet, 0},          {"MAGNET", kSchemeMagnet, 0},
               {"quilltest", kProtocolSchemeCustom, 2}, {"QuillTest", kProtocolSchemeCustom, 2},
               {"whois", 133, 1}};
  for (const auto& Case : Found) {
    QString Path;
    qint32 Scheme = 0;
    int Action = -1;
    ASSERT_TRUE(Manager.SearchProtocolScheme(QString::fromLatin1(Case.Text), Path, Scheme, Action)) << Case.Text;
    EXPECT_EQ(Scheme, Case.Scheme) << Case.Text;
    EXPECT_EQ(Action, Case.Action) << Case.Text;
  }
  EXPECT_EQ(Manager.SearchProtocolPath(kProtocolSchemeCustom), QStringLiteral("/usr/bin/quill-helper"));
  EXPECT_TRUE(Manager.SearchProtocolPath(kSchemeMagnet).isEmpty());
  // Filled with leftovers on purpose: a failed search has to reset all three results, not leave
  // the caller's old values.
  QString Path = QStringLiteral("stale");
  qint32 Scheme = 0;
  int Action = -1;
  EXPECT_FALSE(Manager.SearchProtocolScheme(QStringLiteral("gopherx"), Path, Scheme, Action));
  EXPECT_TRUE(Path.isEmpty());
  EXPECT_EQ(Scheme, kProtocolSchemeNone);
  EXPECT_EQ(Action, 0);
  Manager.StopAllThreads();
}

}  // namespace
