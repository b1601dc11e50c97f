#pragma once
// What the newsgroups.db tests share: the thread started on a data folder of the
// test's own with the message-model double and a recording owner that takes the
// check jobs, a control whose replies a window keeps, and small builders.
#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "platform/win/WinControlTarget.h"
#include "storage/messages/EmailDBTestSupport.h"
#include "storage/messages/uNNTPDBThread.h"
#include "support/ReplyWindow.h"

// A control that has the reply window's handle.
class TReplyControl : public IWinControlTarget {
 public:
  explicit TReplyControl(const TReplyWindow& aWindow) : FWindow(aWindow) {}
  bool HandleAllocated() const override { return Allocated; }
  win::HWND Handle() const override { return FWindow.Handle(); }
  bool Allocated = true;

 private:
  const TReplyWindow& FWindow;
};

class NNTPDBTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { thread.reset(); }
  // Starts a thread on the folder's newsgroups.db; true when it opened.
  bool Start();
  QString File() const { return folder.DataFolder() + QStringLiteral("newsgroups.db"); }
  QString Cli(const QString& aSQL) const { return QString::fromUtf8(SQLiteCli(File(), aSQL)).trimmed(); }

  // A server of that host with newsgroups of those names (stored through the
  // list merge); the server's id.
  int AddServer(const QString& aHost, const QStringList& aNewsgroups);
  int GroupID(const QString& aHost, const QString& aNewsgroup);
  // A header numbered aNumber, marked Used.
  static TNNTPHeaderInfo Header(int aNumber, const QString& aSubject, const QString& aFromName = QStringLiteral("Ann"),
                                const QString& aDate = QStringLiteral("2024-05-06 07:08:09"));
  std::shared_ptr<TArticle> Article(const QString& aSubject, const QString& aMessageID);

  TSettingsTestFolder folder;
  TEmailDBTestOwner owner;
  TEmlArticleSource articles;
  std::unique_ptr<TNNTPDBThread> thread;
};
