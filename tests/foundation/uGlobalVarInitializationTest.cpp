/*
 * Checks the life of nineteen global lookup tables: how they are created, loaded, freed and
 * forgotten, and what remains when a constructor or a free throws. The foundation makes thirteen
 * of them itself. The other six are made and freed through hooks registered for their type, for
 * which the tests supply small classes that write to a shared log. Variables and hooks belong to
 * the whole process, so the fixture frees the tables and removes the hooks both before and after a
 * test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/uCharSetList.h"
#include "foundation/uEntitiesList.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uMimeSubtypeApplicationList.h"
#include "foundation/uMimeSubtypeAudioList.h"
#include "foundation/uMimeSubtypeImageList.h"
#include "foundation/uMimeSubtypeMessageList.h"
#include "foundation/uMimeSubtypeModelList.h"
#include "foundation/uMimeSubtypeMultipartList.h"
#include "foundation/uMimeSubtypeTextList.h"
#include "foundation/uMimeSubtypeVideoList.h"
#include "foundation/uMimeTypeList.h"
#include "foundation/uPublicSuffixList.h"
#include "foundation/uSchemeList.h"

// Stand-ins for the engine's six tables, which live in libraries above the foundation.
// Each records when it is made and freed.
namespace {
// Entries such as "make TColorList" are added in the order of the events, so comparing the whole
// vector also checks the order.
std::vector<std::string> gLog;
}  // namespace

// The classes must be global. Inside the unnamed namespace they would be different types from the
// ones the global variables and the hooks are declared with.
#define QUILL_TEST_TABLE(Name)                     \
  class Name {                                     \
   public:                                         \
    Name() { gLog.push_back("make " #Name); }      \
    ~Name() { gLog.push_back("free " #Name); }     \
  };
QUILL_TEST_TABLE(TColorList)
QUILL_TEST_TABLE(THtmlTagList)
QUILL_TEST_TABLE(THtmlAttribList)
QUILL_TEST_TABLE(TCSSPorpertiesList)
QUILL_TEST_TABLE(TCSSSystemFontList)
QUILL_TEST_TABLE(TLinkTypeList)
#undef QUILL_TEST_TABLE

namespace {
// Ownership passes to whoever calls the hook; FreeTable takes it back.
template <class T>
T* MakeTable() {
  return std::make_unique<T>().release();
}

// The table is deleted when the smart pointer goes out of scope at the closing brace.
template <class T>
void FreeTable(T* aTable) {
  std::unique_ptr<T> table(aTable);
}

template <class T>
void RegisterTestHooks() {
  RegisterGlobalListHooks<T>(&MakeTable<T>, &FreeTable<T>);
}

// With null hooks the table of this type is not made, and its variable stays null.
template <class T>
void UnregisterHooks() {
  RegisterGlobalListHooks<T>(nullptr, nullptr);
}

void RegisterAllTestHooks() {
  RegisterTestHooks<TColorList>();
  RegisterTestHooks<THtmlTagList>();
  RegisterTestHooks<THtmlAttribList>();
  RegisterTestHooks<TCSSPorpertiesList>();
  RegisterTestHooks<TCSSSystemFontList>();
  RegisterTestHooks<TLinkTypeList>();
}

void UnregisterAllHooks() {
  UnregisterHooks<TColorList>();
  UnregisterHooks<THtmlTagList>();
  UnregisterHooks<THtmlAttribList>();
  UnregisterHooks<TCSSPorpertiesList>();
  UnregisterHooks<TCSSSystemFontList>();
  UnregisterHooks<TLinkTypeList>();
}

// The nineteen variables in their order, as plain addresses.
std::vector<const void*> Variables() {
  // Positions 0 to 8 are the media type tables, 9 to 12 the foundation's other four and 13 to 18
  // the engine's. The addresses are read at the time of the call, so a vector kept across a free
  // may hold dangling pointers and is fit for comparing only.
  return {GlobalMimeTypeList,        GlobalMimeSubtypeApplicationList, GlobalMimeSubtypeAudioList,
          GlobalMimeSubtypeImageList, GlobalMimeSubtypeMessageList,    GlobalMimeSubtypeModelList,
          GlobalMimeSubtypeMultipartList, GlobalMimeSubtypeTextList,   GlobalMimeSubtypeVideoList,
          GlobalPublicSuffixList,    GlobalCharSetList,                GlobalEntitiesList,
          GlobalSchemeList,          GlobalColorList,                  GlobalHtmlTagList,
          GlobalHtmlAttribList,      GlobalCSSPorpertiesList,          GlobalCSSSystemFontList,
          GlobalLinkTypeList};
}

int CountSet(const std::vector<const void*>& aVariables) {
  int set = 0;
  for (const void* variable : aVariables) set += variable != nullptr ? 1 : 0;
  return set;
}

// No suffix file can be found here, so creating the lists falls back to the system's one.
const QString kMissingFolder = QStringLiteral("/nonexistent-quill-test-data/");

class GlobalVarInitializationTest : public testing::Test {
 protected:
  // Freeing comes before unregistering because the engine's tables are freed through their hooks.
  // The log is cleared last because freeing writes to it.
  void SetUp() override {
    FreeGlobalLookupLists();
    UnregisterAllHooks();
    gLog.clear();
  }
  void TearDown() override {
    FreeGlobalLookupLists();
    UnregisterAllHooks();
  }
};
}  // namespace

TEST_F(GlobalVarInitializationTest, CreatingTwiceMakesEachTableOnce) {
  CreateMimeTypeLists();
  // CreateMimeTypeLists fills the nine media type tables; CreateGlobalLookupLists then adds the
  // other four, which makes 13.
  EXPECT_EQ(CountSet(Variables()), 9);
  CreateGlobalLookupLists(kMissingFolder);
  const std::vector<const void*> first = Variables();
  // The thirteen tables of the foundation; the engine's six wait for their owners.
  EXPECT_EQ(CountSet(first), 13);
  for (int i = 13; i < 19; ++i) EXPECT_EQ(first[i], nullptr) << i;

  CreateMimeTypeLists();
  CreateGlobalLookupLists(kMissingFolder);
  // Equal addresses show that the second round kept the existing tables.
  EXPECT_EQ(Variables(), first);
  // The lookups show that the tables are filled and not merely allocated.
  EXPECT_EQ(GlobalSchemeList->GetSchemeByName(QStringLiteral("https")), 44);
  EXPECT_EQ(GlobalMimeSubtypeTextList->GetValueByName(QStringLiteral("html")), 10);
  EXPECT_EQ(GlobalCharSetList->GetCodePageByName(QStringLiteral("utf-8")), 65001);
}

TEST_F(GlobalVarInitializationTest, WithoutASuffixFileTheSystemListIsRead) {
  CreateGlobalLookupLists(kMissingFolder);
  ASSERT_NE(GlobalPublicSuffixList, nullptr);
  ASSERT_NE(GlobalPublicSuffixList->Rules(), nullptr);
  // A lower bound, since the exact number of rules depends on the list installed on the machine.
  EXPECT_GT(GlobalPublicSuffixList->Rules()->Count(), 5000);
  // An existing list is not loaded again, so it has to go before the next creation can show
  // another outcome.
  FreeGlobalLookupLists();

  // Neither list: no rules at all, which the cookie code takes as "no Domain cookies".
  SetSystemPublicSuffixFile(QStringLiteral("/nonexistent-quill-test-data/effective_tld_names.dat"));
  CreateGlobalLookupLists(kMissingFolder);
  // Reset before the assertions: a failed ASSERT returns at once and would leave the override in
  // place for later tests.
  SetSystemPublicSuffixFile(QString());
  ASSERT_NE(GlobalPublicSuffixList, nullptr);
  EXPECT_EQ(GlobalPublicSuffixList->Rules(), nullptr);
}

TEST_F(GlobalVarInitializationTest, WithoutADataFolderNoRulesAreReadFromTheCurrentFolder) {
  QTemporaryDir current;
  ASSERT_TRUE(current.isValid());
  // Needs the system's suffix list to be installed, as the copy is made from it.
  ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/publicsuffix/effective_tld_names.dat"),
                          current.filePath(QStringLiteral("effective_tld_names.dat"))));
  // Without the system's list, nothing may stand in for the missing data folder.
  const QString system = SystemPublicSuffixFile();
  SetSystemPublicSuffixFile(current.filePath(QStringLiteral("absent.dat")));
  const QString before = QDir::currentPath();
  // The current folder now holds a usable rules file under the expected name. An empty folder
  // joined with that name would be a relative path and would find it.
  ASSERT_TRUE(QDir::setCurrent(current.path()));
  CreateGlobalLookupLists(QString());
  // Folder and system path go back before the results are checked, and before the temporary folder
  // is deleted.
  ASSERT_TRUE(QDir::setCurrent(before));
  SetSystemPublicSuffixFile(system);
  ASSERT_NE(GlobalPublicSuffixList, nullptr);
  EXPECT_EQ(GlobalPublicSuffixList->Rules(), nullptr);
  EXPECT_NE(GlobalSchemeList, nullptr) << "the other tables need no folder";
}

TEST_F(GlobalVarInitializationTest, TheSuffixRulesComeFromTheDataFolder) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/publicsuffix/effective_tld_names.dat"),
                          folder.filePath(QStringLiteral("effective_tld_names.dat"))));
  CreateGlobalLookupLists(folder.path() + u'/');
  ASSERT_NE(GlobalPublicSuffixList, nullptr);
  ASSERT_NE(GlobalPublicSuffixList->Rules(), nullptr);
  EXPECT_GT(GlobalPublicSuffixList->Rules()->Count(), 5000);

  // Read once: an existing list is neither made nor loaded again.
  const TPublicSuffixList* const list = GlobalPublicSuffixList;
  // The second call names another folder; the unchanged address below shows that it had no effect
  // on the list.
  CreateGlobalLookupLists(kMissingFolder);
  EXPECT_EQ(GlobalPublicSuffixList, list);
  EXPECT_GT(GlobalPublicSuffixList->Rules()->Count(), 5000);
}

TEST_F(GlobalVarInitializationTest, FreeingEmptiesEveryVariable) {
  RegisterAllTestHooks();
  CreateMimeTypeLists();
  CreateGlobalLookupLists(kMissingFolder);
  // Thirteen tables of the foundation and six from the hooks.
  EXPECT_EQ(CountSet(Variables()), 19);
  FreeGlobalLookupLists();
  EXPECT_EQ(CountSet(Variables()), 0);
  gLog.clear();
  // A second free finds nothing to do, so no destructor writes to the log.
  FreeGlobalLookupLists();
  EXPECT_TRUE(gLog.empty());
}

TEST_F(GlobalVarInitializationTest, ClearingForgetsWithoutFreeing) {
  RegisterAllTestHooks();
  CreateMimeTypeLists();
  CreateGlobalLookupLists(kMissingFolder);
  // From here until the variables are cleared, each table is held twice, by its variable and by a
  // smart pointer. All nineteen must be taken over: one left out would leak, and one still in its
  // variable at TearDown would be freed twice.
  std::unique_ptr<TSchemeList> schemes(GlobalSchemeList);
  std::unique_ptr<TMimeTypeList> types(GlobalMimeTypeList);
  std::unique_ptr<TLinkTypeList> linkTypes(GlobalLinkTypeList);
  // Take over the others too, so that the test frees what it forgot.
  std::unique_ptr<TMimeSubtypeApplicationList> a(GlobalMimeSubtypeApplicationList);
  std::unique_ptr<TMimeSubtypeAudioList> b(GlobalMimeSubtypeAudioList);
  std::unique_ptr<TMimeSubtypeImageList> c(GlobalMimeSubtypeImageList);
  std::unique_ptr<TMimeSubtypeMessageList> d(GlobalMimeSubtypeMessageList);
  std::unique_ptr<TMimeSubtypeModelList> e(GlobalMimeSubtypeModelList);
  std::unique_ptr<TMimeSubtypeMultipartList> f(GlobalMimeSubtypeMultipartList);
  std::unique_ptr<TMimeSubtypeTextList> g(GlobalMimeSubtypeTextList);
  std::unique_ptr<TMimeSubtypeVideoList> h(GlobalMimeSubtypeVideoList);
  std::unique_ptr<TPublicSuffixList> i(GlobalPublicSuffixList);
  std::unique_ptr<TCharSetList> j(GlobalCharSetList);
  std::unique_ptr<TEntitiesList> k(GlobalEntitiesList);
  std::unique_ptr<TColorList> l(GlobalColorList);
  std::unique_ptr<THtmlTagList> m(GlobalHtmlTagList);
  std::unique_ptr<THtmlAttribList> n(GlobalHtmlAttribList);
  std::unique_ptr<TCSSPorpertiesList> o(GlobalCSSPorpertiesList);
  std::unique_ptr<TCSSSystemFontList> p(GlobalCSSSystemFontList);
  // Drops the entries written during creation, so that anything logged from here on would be a
  // table being freed.
  gLog.clear();

  ClearGlobalListVars();
  EXPECT_EQ(CountSet(Variables()), 0);
  EXPECT_TRUE(gLog.empty());
  // The forgotten tables still work.
  EXPECT_EQ(schemes->GetSchemeByName(QStringLiteral("ftp")), 34);
  EXPECT_EQ(types->GetValueByName(QStringLiteral("video")), 8);
  // Nothing is left for a free to touch.
  FreeGlobalLookupLists();
  EXPECT_TRUE(gLog.empty());
}

TEST_F(GlobalVarInitializationTest, EngineTablesAreMadeAndFreedInOrderThroughTheirHooks) {
  RegisterAllTestHooks();
  CreateGlobalLookupLists(kMissingFolder);
  FreeGlobalLookupLists();
  // Tables are freed in the order in which they were made, not in reverse.
  EXPECT_EQ(gLog, std::vector<std::string>({"make TColorList", "make THtmlTagList", "make THtmlAttribList",
                                            "make TCSSPorpertiesList", "make TCSSSystemFontList", "make TLinkTypeList",
                                            "free TColorList", "free THtmlTagList", "free THtmlAttribList",
                                            "free TCSSPorpertiesList", "free TCSSSystemFontList",
                                            "free TLinkTypeList"}));
}

TEST_F(GlobalVarInitializationTest, AFailingConstructorLeavesOnlyItsTableEmpty) {
  RegisterAllTestHooks();
  // Only the making fails; the free hook stays usable.
  RegisterGlobalListHooks<THtmlTagList>([]() -> THtmlTagList* { throw std::runtime_error("no tags"); },
                                        &FreeTable<THtmlTagList>);
  // The exception does not leave this call, and the tables after the failed one are still made.
  CreateGlobalLookupLists(kMissingFolder);
  const std::vector<const void*> variables = Variables();
  EXPECT_EQ(GlobalHtmlTagList, nullptr);
  // No media types were asked for: the other four of ours and five of the engine.
  EXPECT_EQ(CountSet(variables), 4 + 5);
  EXPECT_NE(GlobalHtmlAttribList, nullptr);
  EXPECT_NE(GlobalLinkTypeList, nullptr);
}

TEST_F(GlobalVarInitializationTest, AFailingFreeStopsAndKeepsTheRest) {
  RegisterAllTestHooks();
  // The hook frees the table before it throws, so the test itself leaks nothing.
  RegisterGlobalListHooks<TCSSPorpertiesList>(&MakeTable<TCSSPorpertiesList>, [](TCSSPorpertiesList* aTable) {
    FreeTable(aTable);
    throw std::runtime_error("cannot free");
  });
  CreateMimeTypeLists();
  CreateGlobalLookupLists(kMissingFolder);
  // The exception ends the freeing but does not reach the caller. The failing table is the 17th of
  // 19, so the first 17 variables are empty and the last two keep their tables.
  FreeGlobalLookupLists();
  // Cleared before it went, so never seen dying; the two after it stay.
  EXPECT_EQ(GlobalCSSPorpertiesList, nullptr);
  EXPECT_NE(GlobalCSSSystemFontList, nullptr);
  EXPECT_NE(GlobalLinkTypeList, nullptr);
  EXPECT_EQ(CountSet(Variables()), 2);
}
