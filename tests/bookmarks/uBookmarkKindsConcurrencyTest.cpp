// The FTP, IRC and media bookmark threads with callers on other threads at once, as
// the explorers' workers, the chat and FTP tabs and the main thread call them: folder
// loads, paths, queued inserts and updates run beside the thread's own select-alls.
// Every queued bookmark arrives; the run is also what the thread sanitizer build
// checks for races.
#include <atomic>
#include <thread>

#include "bookmarks/BookmarkKindDBTestSupport.h"

namespace {

constexpr win::DWORD kPatience = 60000;
constexpr int kCallers = 3;
constexpr int kRounds = 25;

template <class TBookmarkOfKind>
void GiveContent(TBookmarkOfKind& aEntry, const QString& aName) {
  aEntry.SetName(aName);
  if constexpr (std::is_same_v<TBookmarkOfKind, TMPBookmark>)
    aEntry.SetURI(QStringLiteral("https://media.example.test/") + aName);
  else
    aEntry.SetHost(aName + QStringLiteral(".example.test"));
}

template <class TKind>
class BookmarkKindConcurrency : public BookmarkKindDBTest<TKind> {
 protected:
  void Run() {
    using TEntry = typename TKind::Bookmark;
    ASSERT_TRUE(this->Start());
    auto& Thread = *this->thread;
    const int Root = Thread.RootBookmarkID();
    const int RowsBefore = this->CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks;"));
    // A row with content that every caller edits.
    std::unique_ptr<TEntry> Target;
    for (auto& Entry : this->SelectAll())
      if (!Target && Entry->HasContent() && Entry->BookmarkType() == BOOKMARK_TYPE_BOOKMARK) Target = std::move(Entry);
    ASSERT_NE(Target, nullptr);

    std::atomic<int> Failures{0};
    std::vector<std::thread> Callers;
    for (int C = 0; C < kCallers; ++C) {
      Callers.emplace_back([&, C] {
        for (int R = 0; R < kRounds; ++R) {
          TEntry Folder;
          bool Replaced = false;
          if (!Thread.SelectParentBookmark(Root, Folder, Replaced) || Replaced) ++Failures;
          QString Path;
          if (!Thread.GetFullBookmarkPath(Target->ID(), Path) || !Path.startsWith(QLatin1Char('\\'))) ++Failures;
          TEntry New;
          GiveContent(New, QStringLiteral("caller%1-%2").arg(C).arg(R));
          New.SetParentID(-1);
          Thread.StoreBookmark(New);
          TEntry Edit;
          Edit.CopyBookmark(Target.get());
          GiveContent(Edit, QStringLiteral("edited-by-%1").arg(C));
          if (!Thread.AsyncBookmarkUpdate(Edit, 0)) ++Failures;
        }
      });
    }
    // The main thread meanwhile selects everything and takes the rows, as a manager does.
    for (int R = 0; R < kRounds; ++R) {
      if (this->SelectAll().empty()) ++Failures;
    }
    for (std::thread& Caller : Callers) Caller.join();
    EXPECT_EQ(Failures.load(), 0);

    const int Expected = RowsBefore + kCallers * kRounds;
    EXPECT_TRUE(win::RunUntil(
        [&] { return this->CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks;")) == Expected; }, kPatience))
        << this->CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks;")) << " rows, " << Expected << " expected";
    // Every update was served: the last one of some caller is what the row holds.
    const auto Final = this->Row(Target->ID());
    ASSERT_NE(Final, nullptr);
    EXPECT_TRUE(Final->Name().startsWith(QStringLiteral("edited-by-"))) << Final->Name().toStdString();
  }
};

using FTPConcurrency = BookmarkKindConcurrency<TFTPKind>;
using IRCConcurrency = BookmarkKindConcurrency<TIRCKind>;
using MPConcurrency = BookmarkKindConcurrency<TMPKind>;

TEST_F(FTPConcurrency, CallersOnOtherThreadsLoseNothing) { Run(); }
TEST_F(IRCConcurrency, CallersOnOtherThreadsLoseNothing) { Run(); }
TEST_F(MPConcurrency, CallersOnOtherThreadsLoseNothing) { Run(); }

}  // namespace
