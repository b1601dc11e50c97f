/*
 * Attaches owners to a resource element, lets it post its notices and checks which target got
 * which message with which parameters. All owners point to the test's own thread and window, so
 * the thread's message queue shows the deliveries; the completed text of a document is the
 * exception and comes as a direct call. One table drives the parameterised test with one owner per
 * row, and two further tests cover stopping, absent targets and the hook that can hold a notice
 * back. The queue is shared by all tests of the thread, so the fixture empties it before each of
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/Messages.h"
#include "resources/elements/uResourceElement.h"
#include "resources/jobs/uJobSchedulerThread.h"

namespace {

constexpr qint32 kID = 0x1234567;  // wider than the 24 bits a job notice keeps
constexpr qint32 kJobID = 77;
constexpr quint8 kJobType = 5;
constexpr qint32 kPageID = 9;
constexpr win::UINT kRsltMsg = 0x8352;

// Every owner of the test posts to this thread: its queue shows where a notice
// went (hwnd 0 for a thread message, the owner's window for a window message).
class NoticeDocument : public IResourceDocument {
 public:
  qint32 DocID() const override { return 3; }
  qint32 PageID() const override { return kPageID; }
  // The running thread, so that notices for the document end up in the queue the test reads.
  win::DWORD EngineThreadID() const override { return win::GetCurrentThreadId(); }
  bool IsReloading() const override { return false; }
  quint32 LastTickCount() const override { return 0; }
  void AddText(qint32) override {}
  // Called directly by the element, without a message. The calls are recorded so that the test can
  // turn them into deliveries like the others.
  void SetCompletedText(qint32 aResourceID, bool aError) override { completed.push_back({aResourceID, aError}); }
  bool RecursiveParentURI(const QString&) const override { return false; }
  std::vector<std::pair<qint32, bool>> completed;
};

// Serves as form, player and waiting control alike. The handle can be changed because the window
// exists only once SetUp has run.
class NoticeWindow : public IResourceWindowOwner {
 public:
  explicit NoticeWindow(win::HWND aHandle) : handle(aHandle) {}
  win::HWND Handle() override { return handle; }
  win::HWND handle;
};

// Has a window and a worker thread, and the kind of notice decides which one is used: a finished
// article goes to the thread, a checked mail configuration to the window.
class NoticePanel : public IResourceWebPanel {
 public:
  NoticePanel(win::HWND aHandle, win::DWORD aThread) : handle(aHandle), thread(aThread) {}
  win::HWND Handle() override { return handle; }
  qint32 PageID() const override { return kPageID; }
  win::DWORD WorkerThreadID() const override { return thread; }
  void SetResponseText(const QString& aText) override { responseText = aText; }
  void SetResourceInfo(const QString& aText) override { resourceInfo = aText; }
  win::HWND handle;
  win::DWORD thread;
  QString responseText, resourceInfo;
};

class NoticeRow : public IResourceVCardRow {
 public:
  explicit NoticeRow(win::HWND aHandle) : handle(aHandle) {}
  win::HWND Handle() override { return handle; }
  qint32 RowID() const override { return kPageID; }
  win::HWND handle;
};

enum class Target { Window, Thread, CompletedText };

// One observed or expected delivery. For CompletedText there is no message: msg is 0, wParam holds
// the resource ID and lParam the error flag.
struct Delivery {
  Target target;
  win::UINT msg;
  win::WPARAM wParam;
  win::LPARAM lParam;
};

// How the row's owner is added.
enum class Add {
  Document, EditorPanel, NewsPanel, EmailPanel, WizardForm, VCardRow,
  Player, Thread, DictForm, DictNoForm, HTMLPanel, WinControl
};

// One row of the table. An empty expected list is a check of its own: this owner must get nothing
// for this kind.
struct NoticeRowSpec {
  const char* name;
  TOwnerNoticeKind kind;
  Add owner;
  bool error;
  std::vector<Delivery> expected;
};

// The job type goes into the top byte and the low 24 bits of the ID below it. 5 shifted by 24 is
// 0x05000000, and 0x1234567 keeps 0x234567, which gives 0x05234567. The leading 1 of the ID is
// lost.
const win::WPARAM kJobWParam = (win::WPARAM{kJobType} << 24) | 0x234567;

// The rows show how a result is packed. To a document an image error adds 0x100 to lParam, so
// 0x10001 becomes 0x10101, whereas a window owner gets another message instead. A waiting control
// gets its page ID above the status, so page 9 gives 0x900 plus the status. With two deliveries
// the order counts: the dictionary's thread comes before its form.
const NoticeRowSpec kRows[] = {
    {"ImageToDocument", TOwnerNoticeKind::ImageCompleted, Add::Document, false,
     {{Target::Thread, RESOURCE_FINISHED_DOC_MSG, kID, 0x10001}}},
    {"ImageErrorToDocument", TOwnerNoticeKind::ImageCompleted, Add::Document, true,
     {{Target::Thread, RESOURCE_FINISHED_DOC_MSG, kID, 0x10101}}},
    {"ImageToVCardRow", TOwnerNoticeKind::ImageCompleted, Add::VCardRow, false,
     {{Target::Window, RESOURCE_COMPLETED_PANEL_MSG, kID, 0}}},
    {"ImageErrorToPlayer", TOwnerNoticeKind::ImageCompleted, Add::Player, true,
     {{Target::Window, RESOURCE_ERROR_PANEL_MSG, kID, 0}}},
    {"ImageToHTMLPanel", TOwnerNoticeKind::ImageCompleted, Add::HTMLPanel, false,
     {{Target::Window, RESOURCE_COMPLETED_PANEL_MSG, kID, 0}}},
    {"ImageToWaitingControl", TOwnerNoticeKind::ImageCompleted, Add::WinControl, false,
     {{Target::Window, RESOURCE_COMPLETED_PANEL_MSG, kID, 0}}},
    {"ImageNotToThread", TOwnerNoticeKind::ImageCompleted, Add::Thread, false, {}},
    {"RepaintToDocument", TOwnerNoticeKind::ImageRepaint, Add::Document, false,
     {{Target::Thread, RESOURCE_FRAME_DOC_MSG, kID, 0}}},
    {"RepaintToThread", TOwnerNoticeKind::ImageRepaint, Add::Thread, false,
     {{Target::Thread, RESOURCE_FRAME_THREAD_MSG, kID, 0}}},
    {"RepaintToPlayer", TOwnerNoticeKind::ImageRepaint, Add::Player, false,
     {{Target::Window, RESOURCE_FRAME_COMP_MSG, kID, 0}}},
    {"StyleToDocument", TOwnerNoticeKind::StyleCompleted, Add::Document, false,
     {{Target::Thread, EW_STYLE_FINISHED_MSG, kID, 0}}},
    {"StyleErrorToDocument", TOwnerNoticeKind::StyleCompleted, Add::Document, true,
     {{Target::Thread, EW_STYLE_FINISHED_MSG, kID, 1}}},
    {"StyleNotToPanel", TOwnerNoticeKind::StyleCompleted, Add::HTMLPanel, false, {}},
    {"TextToDocument", TOwnerNoticeKind::TextCompleted, Add::Document, true,
     {{Target::CompletedText, 0, kID, 1}}},
    {"TextToPlayer", TOwnerNoticeKind::TextCompleted, Add::Player, false,
     {{Target::Window, RESOURCE_FINISHED_PLAYER_MSG, kID, RES_STATUS_OK}}},
    {"TextToThread", TOwnerNoticeKind::TextCompleted, Add::Thread, false,
     {{Target::Thread, RESOURCE_FINISHED_JOB_MSG, kJobWParam, kJobID}}},
    {"TextToWaitingControl", TOwnerNoticeKind::TextCompleted, Add::WinControl, true,
     {{Target::Window, kRsltMsg, kID, (kPageID << 8) | RES_STATUS_DOWNLOAD_ERROR}}},
    // An HTML panel owner keeps no page ID.
    {"TextToHTMLPanel", TOwnerNoticeKind::TextCompleted, Add::HTMLPanel, false,
     {{Target::Window, kRsltMsg, kID, RES_STATUS_OK}}},
    {"TextNotToNewsPanel", TOwnerNoticeKind::TextCompleted, Add::NewsPanel, false, {}},
    {"JobToThread", TOwnerNoticeKind::JobCompleted, Add::Thread, false,
     {{Target::Thread, RESOURCE_FINISHED_JOB_MSG, kJobWParam, kJobID}}},
    {"JobNotToDictionary", TOwnerNoticeKind::JobCompleted, Add::DictForm, false, {}},
    {"FileToThread", TOwnerNoticeKind::FileCompleted, Add::Thread, false,
     {{Target::Thread, RESOURCE_FINISHED_JOB_MSG, kJobWParam, kJobID}}},
    {"FileToDictionaryWithForm", TOwnerNoticeKind::FileCompleted, Add::DictForm, false,
     {{Target::Thread, RESOURCE_FINISHED_JOB_MSG, kJobWParam, kJobID},
      {Target::Window, RESOURCE_FINISHED_JOB_MSG, kJobWParam, kJobID}}},
    {"FileToDictionaryWithoutForm", TOwnerNoticeKind::FileCompleted, Add::DictNoForm, false,
     {{Target::Thread, RESOURCE_FINISHED_JOB_MSG, kJobWParam, kJobID}}},
    {"GroupListToNewsPanel", TOwnerNoticeKind::NNTPListDone, Add::NewsPanel, false,
     {{Target::Thread, NNTP_LIST_DONE_MSG, kID, 0}}},
    {"HeadersToNewsPanel", TOwnerNoticeKind::NNTPHeadersAvailable, Add::NewsPanel, false,
     {{Target::Thread, NNTP_HEADERS_AVAILABLE_MSG, kID, kNNTPHeadersCompletedPosition}}},
    {"ArticleToNewsPanel", TOwnerNoticeKind::NNTPArticleDone, Add::NewsPanel, false,
     {{Target::Thread, NNTP_ARTICLE_DONE_MSG, kID, 0}}},
    {"ArticleNotToEditor", TOwnerNoticeKind::NNTPArticleDone, Add::EditorPanel, false, {}},
    {"PostToEditor", TOwnerNoticeKind::PostDone, Add::EditorPanel, false,
     {{Target::Thread, POST_TASK_DONE_MSG, kID, 0}}},
    {"PostStatusToEditor", TOwnerNoticeKind::PostStatus, Add::EditorPanel, false,
     {{Target::Thread, POST_TASK_STATUS_MSG, kID, kNNTPHeadersCompletedPosition}}},
    {"ConfigCheckToEmailPanel", TOwnerNoticeKind::EmailConfigChecked, Add::EmailPanel, false,
     {{Target::Window, EMAIL_CONFIG_CHECKED_MSG, kID, 1}}},
    {"ConfigCheckToWizard", TOwnerNoticeKind::EmailConfigChecked, Add::WizardForm, false,
     {{Target::Window, EMAIL_CONFIG_CHECKED_MSG, kID, 1}}},
};

// The plain tests below use this fixture too. That works because SetUp and TearDown do not call
// GetParam, which is valid in parameterised tests alone.
class OwnerNotices : public testing::TestWithParam<NoticeRowSpec> {
 protected:
  void SetUp() override {
    win::MSG msg;
    // Windows creates a thread's message queue on first use, and posting to a thread without one
    // fails. This peek removes nothing; it makes sure the queue exists.
    win::PeekMessage(msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
    // Takes out what an earlier test may have left, which would otherwise count as a delivery of
    // this one.
    while (win::PeekMessage(msg, 0, win::WM_USER, 0xFFFF, win::PM_REMOVE)) {
    }
    // The handler does nothing, because the tests take the messages from the queue themselves and
    // do not dispatch them.
    window = win::CreateMessageWindow([](win::UINT, win::WPARAM, win::LPARAM) { return win::LRESULT{0}; });
  }
  void TearDown() override { win::DestroyWindow(window); }

  // Maps the row's owner to the call that adds it and returns that call's result. The owners are
  // members of the fixture, so their addresses outlast the element, which is local to a test.
  bool AddOwner(TResourceElement& e, Add aAdd) {
    const win::DWORD self = win::GetCurrentThreadId();
    switch (aAdd) {
      case Add::Document: return e.AddDocument(&doc);
      case Add::EditorPanel: return e.AddTabContentsPanel(&panel, OWNER_TYPE_EDITORPANEL);
      case Add::NewsPanel: return e.AddTabContentsPanel(&panel, OWNER_TYPE_NEWSPANEL);
      case Add::EmailPanel: return e.AddTabContentsPanel(&panel, OWNER_TYPE_EMAILPANEL);
      // The wizard is a form but is added with the owner type of the mail panel, so both get the
      // notice about a checked configuration.
      case Add::WizardForm: return e.AddForm(&form, OWNER_TYPE_EMAILPANEL);
      case Add::VCardRow: return e.AddVCardChildPanel(&row);
      case Add::Player: return e.AddMultiMediaPlayer(&form);
      case Add::Thread: return e.AddThreadID(self, kJobID, kJobType);
      case Add::DictForm: return e.AddDict(&form, self, kJobID, kJobType);
      // Without a form the thread is the one target left, which is why that row expects a single
      // delivery.
      case Add::DictNoForm: return e.AddDict(nullptr, self, kJobID, kJobType);
      case Add::HTMLPanel: return e.AddHTMLPanel(&panel);
      // The page ID is passed along here and comes back in lParam. The panel in the case above is
      // added without one.
      case Add::WinControl: return e.AddWinControl(&form, kPageID, OWNER_TYPE_HTMLPANEL);
    }
    // Reached for a value outside the enumeration; the test then stops at its ASSERT_TRUE.
    return false;
  }

  win::HWND window = 0;
  NoticeDocument doc;
  // Handles and thread start at zero, which means no target. A test fills in those it needs.
  NoticeWindow form{0};
  NoticePanel panel{0, 0};
  NoticeRow row{0};
};

TEST_P(OwnerNotices, MessageTargetAndParameters) {
  const NoticeRowSpec& r = GetParam();
  // Done before the owner is added, since the window was not there yet when the members were
  // built.
  form.handle = panel.handle = row.handle = window;
  panel.thread = win::GetCurrentThreadId();
  TResourceElement e(kID);
  ASSERT_TRUE(AddOwner(e, r.owner));
  e.SetStatus(r.error ? RES_STATUS_DOWNLOAD_ERROR : RES_STATUS_OK);
  e.HasContents = true;
  e.SetLoadedFromObject(true);
  // A copy of the element's facts, so status, contents and origin have to be set before this line.
  // The assignments below change the copy and not the element.
  TNoticeFacts facts = e.NoticeFacts();
  facts.IsBackground = true;
  facts.RsltCompMsg = kRsltMsg;
  // Comes back as lParam in the headers and post status rows. The group list and article rows
  // expect 0 there, so it must not leak into them.
  facts.Value = kNNTPHeadersCompletedPosition;
  e.PostOwnerNotices(r.kind, facts);

  std::vector<Delivery> got;
  // Direct calls are listed ahead of queued messages, whatever order they came in. No row expects
  // both.
  for (const auto& [id, error] : doc.completed)
    got.push_back({Target::CompletedText, 0, static_cast<win::WPARAM>(id), error});
  win::MSG msg;
  // A window handle of 0 in the filter takes messages of the thread as well as those of its
  // windows, in the order they were posted.
  while (win::PeekMessage(msg, 0, win::WM_USER, 0xFFFF, win::PM_REMOVE)) {
    EXPECT_TRUE(msg.hwnd == 0 || msg.hwnd == window);
    got.push_back({msg.hwnd == 0 ? Target::Thread : Target::Window, msg.message, msg.wParam, msg.lParam});
  }
  // Fatal, because the loop indexes both lists. It also finds surplus deliveries, not just absent
  // ones.
  ASSERT_EQ(got.size(), r.expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].target, r.expected[i].target) << i;
    EXPECT_EQ(got[i].msg, r.expected[i].msg) << i;
    EXPECT_EQ(got[i].wParam, r.expected[i].wParam) << i;
    EXPECT_EQ(got[i].lParam, r.expected[i].lParam) << i;
  }
}

// The row name becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Rows, OwnerNotices, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<NoticeRowSpec>& i) { return std::string(i.param.name); });

TEST_F(OwnerNotices, StoppingPostsNothingAndMissingTargetsAreSkipped) {
  form.handle = window;
  TResourceElement e(kID);
  e.AddThreadID(win::GetCurrentThreadId(), kJobID, kJobType);
  e.AddThreadID(0, kJobID, kJobType);                      // no thread: skipped
  // The panel still has its initial zeros here, so its worker thread ID is 0.
  e.AddTabContentsPanel(&panel, OWNER_TYPE_EDITORPANEL);  // panel without a worker thread
  e.AddMultiMediaPlayer(&form);
  e.SetStopping(true);
  // The first owner could take this notice, as the second half shows, so the empty queue is the
  // work of the stopping flag.
  e.PostOwnerNotices(TOwnerNoticeKind::FileCompleted, e.NoticeFacts());
  win::MSG msg;
  EXPECT_FALSE(win::PeekMessage(msg, 0, win::WM_USER, 0xFFFF, win::PM_REMOVE));

  e.SetStopping(false);
  // Of the four owners just one can be reached: the second has thread 0, and neither the editor
  // panel nor the player takes part in file notices.
  e.PostOwnerNotices(TOwnerNoticeKind::FileCompleted, e.NoticeFacts());
  // Meant for the editor panel alone, whose thread is 0, so it adds nothing to the queue.
  e.PostOwnerNotices(TOwnerNoticeKind::PostDone, e.NoticeFacts());
  ASSERT_TRUE(win::PeekMessage(msg, 0, win::WM_USER, 0xFFFF, win::PM_REMOVE));
  EXPECT_EQ(msg.message, RESOURCE_FINISHED_JOB_MSG);
  EXPECT_FALSE(win::PeekMessage(msg, 0, win::WM_USER, 0xFFFF, win::PM_REMOVE));
}

// The hook sees each notified owner, last first, and can hold a notice back.
TEST_F(OwnerNotices, PrepareHookOrderAndSkip) {
  TResourceElement e(kID);
  e.AddThreadID(win::GetCurrentThreadId(), 1, 0);
  e.AddThreadID(win::GetCurrentThreadId(), 2, 0);
  e.AddThreadID(win::GetCurrentThreadId(), 3, 0);
  std::vector<qint32> seen;
  // The hook runs before the post and its result decides about that owner alone: after false for
  // job 2 the loop goes on to job 1.
  e.PostOwnerNotices(TOwnerNoticeKind::JobCompleted, e.NoticeFacts(), [&](const TOwnerInfo& aOwner) {
    seen.push_back(aOwner.JobID);
    return aOwner.JobID != 2;
  });
  EXPECT_EQ(seen, (std::vector<qint32>{3, 2, 1}));
  std::vector<win::LPARAM> posted;
  win::MSG msg;
  while (win::PeekMessage(msg, 0, win::WM_USER, 0xFFFF, win::PM_REMOVE)) posted.push_back(msg.lParam);
  // Job notices carry the job ID in lParam, so the list shows both the reverse order and the gap
  // left by job 2.
  EXPECT_EQ(posted, (std::vector<win::LPARAM>{3, 1}));
}

}  // namespace
