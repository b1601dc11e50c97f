// The Hunspell binding: one load, by name, binding six entry points.
#include <gtest/gtest.h>

#include <cstdio>

#include "editors/uHunSpell.h"
#include "support/TestChild.h"

namespace {

// Loads by the name given, then once more by the right name, and tells what
// each load answered and whether the table was touched by the second.
const TRegisterTestChild kLoadChild("hunspell-load", [](const QStringList& args) {
  const bool First = LoadHunspellLibrary(args.value(0).toLocal8Bit().constData());
  const auto Before = Hunspell().Hunspell_spell;
  const bool Second = LoadHunspellLibrary();
  std::printf("first=%d second=%d loaded=%d unchanged=%d spell=%d\n", First, Second, HunspellLibraryLoaded(),
              Before == Hunspell().Hunspell_spell, Hunspell().Hunspell_spell != nullptr);
  std::fflush(stdout);
  return 0;
});

QByteArray RunLoadChild(const QString& aLibrary) {
  TChildProcess Child;
  if (!Child.StartTestChild(QStringLiteral("hunspell-load"), {aLibrary})) return "not started";
  const QByteArray Line = Child.ReadLine(10000);
  Child.Wait(10000);
  return Line;
}

TEST(HunSpell, TheLibraryLoadsOnceAndASecondLoadChangesNothing) {
  EXPECT_EQ(RunLoadChild(QString::fromLatin1(kHunspellLibraryName)), "first=1 second=0 loaded=1 unchanged=1 spell=1");
}

TEST(HunSpell, AMissingLibraryOrMissingNamesFail) {
  // Nothing opened: the second load by the right name succeeds.
  EXPECT_EQ(RunLoadChild(QStringLiteral("libhunspell-none.so.0")), "first=0 second=1 loaded=1 unchanged=0 spell=1");
  // Another library opens but lacks the names, and stays open.
  EXPECT_EQ(RunLoadChild(QStringLiteral("libz.so.1")), "first=0 second=0 loaded=1 unchanged=1 spell=0");
}

TEST(HunSpell, TheBoundEntryPointsSpell) {
  // In this process the library may be opened already by another test.
  LoadHunspellLibrary();
  ASSERT_NE(Hunspell().Hunspell_create, nullptr);
  Hunhandle* Handle = Hunspell().Hunspell_create("/usr/share/hunspell/en_US.aff", "/usr/share/hunspell/en_US.dic");
  ASSERT_NE(Handle, nullptr);
  EXPECT_NE(Hunspell().Hunspell_spell(Handle, "house"), 0);
  EXPECT_EQ(Hunspell().Hunspell_spell(Handle, "hosue"), 0);
  EXPECT_STREQ(Hunspell().Hunspell_get_dic_encoding(Handle), "UTF-8");
  Hunspell().Hunspell_destroy(Handle);
}

}  // namespace
