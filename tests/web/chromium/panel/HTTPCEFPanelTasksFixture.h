#pragma once
// The pending-task tests' scene: the Chromium tab fixture's page, this time in a
// recording tab body, with a tab that records its own loading and whose handler
// can be made to fail while it copies one bit; the tests' dialog service
// answers the boxes.
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "RecordingCEFTabBody.h"
#include "foundation/TestDialogService.h"
#include "web/chromium/panel/HTTPCEFPanelFixture.h"

class TTaskPanel final : public THTTPCEFPanel {
 public:
  using THTTPCEFPanel::THTTPCEFPanel;
  // A browser closed for good destroys its page and this panel with it.
  ~TTaskPanel() override { *Gone = true; }
  std::shared_ptr<bool> Gone = std::make_shared<bool>(false);
  // The messages its window served, in order (outlives the panel).
  std::shared_ptr<std::vector<win::UINT>> Served = std::make_shared<std::vector<win::UINT>>();

  bool OpenURI(const QString& aURI, bool /*aLoadInitByUser*/) override {
    Opened << aURI;
    if (Dialogs) BoxesWhenOpened = static_cast<int>(Dialogs->Boxes.size());
    return true;
  }
  // The refreshes asked for stay recorded: a real one would load the test's
  // address again and answer with its own error box.
  void BrowserRefresh(bool /*aIgnoreCache*/) override { ++Refreshes; }
  int Refreshes = 0;
  // As the runtime's making of a page's popup browser into this tab marks it.
  void MarkPopupCreatedHere() { FFirstPopupNavigation = true; }
  // As the find-result event stores its result.
  void StoreFindResult(const TCefFindResult& aResult) {
    RaisePendingTask(PT_FIND_RESULT, [&] { FSearchRslt = aResult; });
  }

  QStringList Opened;
  int BoxesWhenOpened = -1;
  std::shared_ptr<TTestDialogService> Dialogs;
  // TAB_PENDING_TASK messages that reached the window (main thread only).
  int PendingTaskMessages = 0;
  // The bit whose copy fails; 0: none.
  quint32 FailingCopy = 0;

 protected:
  bool CopyPendingTask(quint32 aBit, TCEFPendingTaskCopy& aCopy) override {
    return aBit != FailingCopy && THTTPCEFPanel::CopyPendingTask(aBit, aCopy);
  }
  void WndProc(TMessage& aMessage) override {
    if (aMessage.Msg == TAB_PENDING_TASK) ++PendingTaskMessages;
    Served->push_back(aMessage.Msg);
    THTTPCEFPanel::WndProc(aMessage);
  }
};

class HTTPCEFPanelTasksFixture : public HTTPCEFPanelFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A Chromium tab page (private: page type 25) in the recording body on a
  // shown form; a second call replaces the first scene.
  TTaskPanel& MakeTaskPanel(bool aPrivate = false);
  // Another Chromium tab page in the scene's body (or in aBody, on the scene's
  // form), as a further tab of the same window; Tasks stays the first tab's panel.
  TTaskPanel& AddTaskPanel(bool aPrivate = false);
  TTaskPanel& AddTaskPanel(TPageTabBody& aBody, bool aPrivate);

  std::shared_ptr<TTestDialogService> Dialogs = std::make_shared<TTestDialogService>();
  TRecordingCEFTabBody* Body = nullptr;
  TTaskPanel* Tasks = nullptr;
  // Set before MakeTaskPanel: the body gets a tab strip, which lists its pages
  // (and counts the visible ones).
  bool TabStrip = false;
  // Every panel the factory made, with what tells that it is gone: the scene
  // closes the browsers of those left at its end.
  std::vector<std::pair<TTaskPanel*, std::shared_ptr<bool>>> MadeTasks;

 private:
  // A page of the body made and shown; Tasks is the factory's panel for it.
  THTTPCEFTabPage* AddTaskPage(TPageTabBody& aBody, bool aPrivate);
  void CloseTaskBrowsers();
};
