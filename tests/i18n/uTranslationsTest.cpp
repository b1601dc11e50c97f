/*
 * Tests the plain TTranslations, which starts empty, and the locked TTranslationsEx, which starts
 * with the built-in English texts. Most tests work on local objects in one thread and cover index
 * limits, searches, copies and resets. Two others run threads against shared objects for at least
 * a second each, to show that opposite copies do not block each other and that readers never see a
 * damaged text. Several checks rely on known English slots, such as 7, 9 and 11, which hold the
 * same text.
 */
#include "i18n/uTranslations.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// A null entry in the table means that the slot has no English text; it becomes an empty string,
// which is what GetItem returns for such a slot.
QString English(int slot) { return DefaultEnglishTexts[slot] ? QString::fromUtf8(DefaultEnglishTexts[slot]) : QString(); }

// A source whose slot reads fail from one slot on, as a broken descendant might.
class TFailingTranslations : public TTranslations {
 public:
  // Indexes below aFailFrom return "src n"; from that index on each read throws, so a copy breaks
  // off at a known slot.
  explicit TFailingTranslations(int aFailFrom) : FFailFrom(aFailFrom) {}
  QString GetItem(int Index) const override {
    if (Index >= FFailFrom) throw std::runtime_error("unreadable slot");
    return QStringLiteral("src %1").arg(Index);
  }

 private:
  int FFailFrom;
};

}  // namespace

TEST(Translations, NewPlainTranslationIsEmptyAndNotStored) {
  TTranslations t;
  EXPECT_EQ(t.LangID(), INT_MIN);
  EXPECT_EQ(t.LangCode(), 0);
  EXPECT_EQ(t.LangSubCode(), 0);
  EXPECT_TRUE(t.LangName().isEmpty());
  EXPECT_EQ(TTranslations::Count(), 2053);
  for (int slot = 0; slot < TTranslations::Count(); ++slot) ASSERT_TRUE(t.GetItem(slot).isEmpty()) << slot;
}

TEST(Translations, NewLockedTranslationHoldsEnglish) {
  TTranslationsEx t;
  EXPECT_EQ(t.GetItem(0), "Select the downloads directory");
  EXPECT_EQ(t.GetItem(2043), "Enhanced compatibility mode");
  EXPECT_EQ(t.GetItem(1351).count(u"%s"), 1);
  EXPECT_EQ(t.LangCode(), 9);
  EXPECT_EQ(t.LangSubCode(), 0);
  EXPECT_EQ(t.LangID(), INT_MIN);
  EXPECT_TRUE(t.LangName().isEmpty());
  int filled = 0;
  for (int slot = 0; slot < TTranslations::Count(); ++slot) {
    ASSERT_EQ(t.GetItem(slot), English(slot)) << slot;
    if (!t.GetItem(slot).isEmpty()) ++filled;
  }
  // 2038 of the 2053 slots have a text, which leaves 15 empty; the next line names four of them.
  EXPECT_EQ(filled, 2038);
  for (int slot : {277, 1279, 1291, 1308}) EXPECT_TRUE(t.GetItem(slot).isEmpty()) << slot;
}

TEST(Translations, GlobalTranslationsIsOneEnglishObject) {
  TTranslationsEx& global = GlobalTranslations();
  EXPECT_EQ(&global, &GlobalTranslations());
  EXPECT_EQ(global.GetItem(1013), "All");
  EXPECT_EQ(global.LangCode(), 9);
}

TEST(Translations, IndexesOutsideTheSlotsReadEmptyAndAreNotWritten) {
  TTranslations plain;
  TTranslationsEx locked;
  // The casts give the list one element type, so both classes go through the same checks by way of
  // the base pointer.
  for (TTranslations* t : {static_cast<TTranslations*>(&plain), static_cast<TTranslations*>(&locked)}) {
    t->SetItem(2053, "x");
    t->SetItem(-1, "x");
    EXPECT_TRUE(t->GetItem(2053).isEmpty());
    EXPECT_TRUE(t->GetItem(-1).isEmpty());
    EXPECT_TRUE(t->GetItem(INT_MAX).isEmpty());
    // Searching all slots for "x" shows that the two writes outside the range did not land
    // somewhere else.
    EXPECT_EQ(t->SearchItem("x"), -1);
    t->SetItem(2052, "last");
    EXPECT_EQ(t->GetItem(2052), "last");
  }
}

TEST(Translations, SearchItemFindsTheLowestSlotWithTheExactText) {
  TTranslationsEx t;
  // Slots 7, 9 and 11 hold this text, and the lowest one is returned.
  EXPECT_EQ(t.SearchItem("Are you sure you want to continue?"), 7);
  EXPECT_EQ(t.GetItem(9), t.GetItem(7));
  EXPECT_EQ(t.GetItem(11), t.GetItem(7));
  EXPECT_EQ(t.SearchItem("are you sure you want to continue?"), -1);
  EXPECT_EQ(t.SearchItem("Enhanced compatibility mode"), 2043);
  EXPECT_EQ(t.SearchItem("no such text"), -1);
}

TEST(Translations, TextsAreValues) {
  TTranslationsEx t;
  QString text = t.GetItem(2);
  // The text fetched before this write must keep its old value, and changing the argument after
  // the second write must not reach the slot. Callers can thus hold on to a text without watching
  // for later changes.
  t.SetItem(2, "Archivo");
  EXPECT_EQ(text, "File");
  QString argument = "Fichier";
  t.SetItem(2, argument);
  argument[0] = u'X';
  EXPECT_EQ(t.GetItem(2), "Fichier");
}

TEST(Translations, LoadFromTranslationsTakesNameIdCodesAndTexts) {
  TTranslations src;
  src.SetLangName("Deutsch");
  src.SetLangID(4);
  src.SetLangCode(7);
  src.SetLangSubCode(1);
  src.SetItem(0, "Download-Ordner");
  TTranslationsEx dst;
  dst.LoadFromTranslations(&src);
  EXPECT_EQ(dst.LangName(), "Deutsch");
  EXPECT_EQ(dst.LangID(), 4);
  EXPECT_EQ(dst.LangCode(), 7);
  EXPECT_EQ(dst.LangSubCode(), 1);
  EXPECT_EQ(dst.GetItem(0), "Download-Ordner");
  // The source has nothing in slot 2043, and that emptiness is copied as well; the English text
  // does not remain as a fallback.
  EXPECT_TRUE(dst.GetItem(2043).isEmpty());

  dst.LoadFromTranslations(nullptr);
  EXPECT_EQ(dst.LangName(), "Deutsch");

  // Between two locked translations, and back into a plain one.
  TTranslationsEx english;
  english.LoadFromTranslations(&dst);
  EXPECT_EQ(english.GetItem(0), "Download-Ordner");
  EXPECT_EQ(english.LangID(), 4);
  TTranslations back;
  back.LoadFromTranslations(&english);
  EXPECT_EQ(back.LangName(), "Deutsch");
  EXPECT_EQ(back.GetItem(0), "Download-Ordner");
}

TEST(Translations, CopyFromTranslationsTakesTextsOnly) {
  TTranslationsEx src;
  src.SetLangName("English");
  TTranslations dst;
  dst.SetLangCode(12);
  // Unlike LoadFromTranslations, this leaves the name, the id and the codes of the target alone.
  dst.CopyFromTranslations(&src);
  EXPECT_EQ(dst.GetItem(7), "Are you sure you want to continue?");
  EXPECT_EQ(dst.LangCode(), 12);
  EXPECT_TRUE(dst.LangName().isEmpty());
  EXPECT_EQ(dst.LangID(), INT_MIN);
  dst.CopyFromTranslations(nullptr);
  EXPECT_EQ(dst.GetItem(7), "Are you sure you want to continue?");
}

TEST(Translations, ACopyThatFailsKeepsTheSlotsCopiedBeforeIt) {
  const TFailingTranslations src(5);
  // The source throws at slot 5. Slots 0 to 4 are copied by then, the exception does not reach the
  // caller, and the slots from 5 on keep their English texts.
  for (bool throughLoad : {false, true}) {
    TTranslationsEx dst;
    dst.SetLangName("before");
    if (throughLoad) {
      dst.LoadFromTranslations(&src);
      // The name is taken over before the texts, so the source's empty name has already replaced
      // "before" when the slot fails.
      EXPECT_TRUE(dst.LangName().isEmpty());
    } else {
      dst.CopyFromTranslations(&src);
      EXPECT_EQ(dst.LangName(), "before");
    }
    EXPECT_EQ(dst.GetItem(4), "src 4");
    EXPECT_EQ(dst.GetItem(5), "Feed") << "slot 5 keeps its text";
    EXPECT_EQ(dst.GetItem(2043), "Enhanced compatibility mode");
  }
}

TEST(Translations, DefaultEnglishValuesRestoresTheTextsAndCodeOnly) {
  TTranslationsEx t;
  t.SetLangName("Mine");
  t.SetLangID(3);
  t.SetLangCode(10);
  t.SetLangSubCode(2);
  t.SetItem(0, "changed");
  // Slot 277 has no English text, so a reset that skipped such slots would leave "filled" behind.
  t.SetItem(277, "filled");
  t.DefaultEnglishValues();
  EXPECT_EQ(t.GetItem(0), "Select the downloads directory");
  EXPECT_TRUE(t.GetItem(277).isEmpty());
  // The primary code returns to 9, while the sub-code keeps the 2 set above.
  EXPECT_EQ(t.LangCode(), 9);
  EXPECT_EQ(t.LangName(), "Mine");
  EXPECT_EQ(t.LangID(), 3);
  EXPECT_EQ(t.LangSubCode(), 2);
}

// Two threads copying between the same two locked translations in opposite
// directions: a copy that held its own lock while waiting for the other's would
// hang here. The source is locked per value read, as for any reader, so a copy
// may mix the two languages, but every text arrives whole.
TEST(Translations, OppositeCopiesBetweenLockedTranslationsDoNotDeadlock) {
  // Shared ownership keeps both objects alive for the detached threads: if they hang, the test
  // returns before they do.
  auto a = std::make_shared<TTranslationsEx>();
  auto b = std::make_shared<TTranslationsEx>();
  a->SetLangName("A");
  b->SetLangName("B");
  for (int slot = 0; slot < TTranslations::Count(); ++slot) {
    a->SetItem(slot, "A");
    b->SetItem(slot, "B");
  }
  auto copies = [](std::shared_ptr<TTranslationsEx> dst, std::shared_ptr<TTranslationsEx> src) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    int count = 0;
    // Runs for at least a second and at least 20 copies, so a slow machine still gets enough
    // chances for the two directions to overlap.
    while (std::chrono::steady_clock::now() < end || count < 20) {
      dst->LoadFromTranslations(src.get());
      ++count;
    }
    return count;
  };
  // The future of a packaged task does not wait in its destructor, unlike one from std::async, so
  // giving up after a timeout really ends the test.
  std::packaged_task<int()> forward([=] { return copies(a, b); });
  std::packaged_task<int()> backward([=] { return copies(b, a); });
  // The futures have to be taken before the tasks are moved into their threads.
  auto forwardDone = forward.get_future();
  auto backwardDone = backward.get_future();
  // Detached, so that a deadlock fails the test instead of hanging it.
  std::thread(std::move(forward)).detach();
  std::thread(std::move(backward)).detach();
  ASSERT_EQ(forwardDone.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "deadlock";
  ASSERT_EQ(backwardDone.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "deadlock";
  EXPECT_GE(forwardDone.get(), 20);
  EXPECT_GE(backwardDone.get(), 20);
  // Both threads have finished copying here, since get() returned their counts. A slot may hold
  // either letter, depending on how the copies interleaved.
  for (const auto& t : {a, b}) {
    for (int slot = 0; slot < TTranslations::Count(); ++slot) {
      const QString text = t->GetItem(slot);
      ASSERT_TRUE(text == "A" || text == "B") << slot;
    }
  }
}

// The settings thread switches the language while others read texts: every read
// gets one whole text of one of the two languages.
TEST(Translations, ReadersDuringALanguageSwitchGetWholeTexts) {
  TTranslationsEx shared;
  TTranslations other;
  for (int slot = 0; slot < TTranslations::Count(); ++slot) other.SetItem(slot, QStringLiteral("other %1").arg(slot));
  // Atomic because the main thread and both readers use these at the same time; plain variables
  // would be a data race.
  std::atomic<bool> stop{false};
  std::atomic<int> bad{0};
  std::atomic<long> reads{0};
  auto reader = [&] {
    while (!stop.load()) {
      // All four slots have an English text, so each switch really changes them. Each text is
      // judged alone, so one pass may see both languages.
      for (int slot : {0, 7, 1013, 2043}) {
        const QString text = shared.GetItem(slot);
        if (text != English(slot) && text != QStringLiteral("other %1").arg(slot)) ++bad;
        ++reads;
      }
    }
  };
  std::thread r1(reader);
  std::thread r2(reader);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (std::chrono::steady_clock::now() < end) {
    shared.LoadFromTranslations(&other);
    shared.DefaultEnglishValues();
  }
  // The flag has to be set before the joins, or the readers would never leave their loop. The
  // joins have to come before the end of the test because the readers use its local variables by
  // reference.
  stop = true;
  r1.join();
  r2.join();
  EXPECT_EQ(bad.load(), 0);
  // Without a single read, the zero above would prove nothing.
  EXPECT_GT(reads.load(), 0);
}

TEST(Translations, LockedFileOperationsRoundTrip) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("english.tran");
  TTranslationsEx english;
  english.SetLangName("English");
  ASSERT_TRUE(english.SaveToFile(path));
  TTranslationsEx read;
  // The text and the code are changed first, so that the English values below can come only from
  // the file.
  read.SetItem(0, "changed");
  read.SetLangCode(12);
  ASSERT_TRUE(read.LoadFromFile(path));
  EXPECT_EQ(read.LangName(), "English");
  EXPECT_EQ(read.LangCode(), 9);
  EXPECT_EQ(read.GetItem(0), "Select the downloads directory");
  EXPECT_FALSE(read.LoadFromFile(dir.filePath("missing.tran")));
  // Saving does not create the missing folders and reports failure.
  EXPECT_FALSE(english.SaveToFile(dir.filePath("no/such/folder.tran")));
}
