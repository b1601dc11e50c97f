#pragma once
// The host as the program makes it, over the scripted copy of the control's library
// (opened by the host from its folder; the test binds the library's test exports
// from the same file): a parent window, the browser in it, the tests' dialog service
// that answers message dialogs and gives the thumb metrics, and a pump that runs the
// control's queued work.
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "foundation/TestDialogService.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserTest.h"
#include "platform/vcl/Controls.h"
#include "web/trident/uCustomWebBrowser.h"

namespace tridenttest {

// The scripted library's test exports.
struct TTestExports {
  webbrowser::TQuillWebBrowserTestScript script = nullptr;
  webbrowser::TQuillWebBrowserTestCallLog callLog = nullptr;
  webbrowser::TQuillWebBrowserTestClearCallLog clearCallLog = nullptr;
  webbrowser::TQuillWebBrowserTestLiveObjects liveObjects = nullptr;
  webbrowser::TQuillWebBrowserTestPageAction pageAction = nullptr;
  webbrowser::TQuillWebBrowserTestSetPagesDrawScrollBars setPagesDrawScrollBars = nullptr;
  [[nodiscard]] bool Bound() const {
    return script && callLog && clearCallLog && liveObjects && pageAction && setPagesDrawScrollBars;
  }
};
[[nodiscard]] const TTestExports& Exports();

// Records the message dialogs asked of it and answers each with Answer.
class TDialogs final : public TTestDialogService {
 public:
  struct TDialog {
    QString Text;
    TMsgDlgType Type;
    TMsgDlgButtons Buttons;
    int HelpContext;
  };
  int MessageDialog(const QString& aText, TMsgDlgType aType, TMsgDlgButtons aButtons, int aHelpContext) override {
    Dialogs.push_back({aText, aType, aButtons, aHelpContext});
    return Answer;
  }
  int Answer = 6;
  std::vector<TDialog> Dialogs;
};

// The thumb metrics the tests' dialog service gives: different, so a swap shows.
inline constexpr int kVerticalBarWidth = 16;
inline constexpr int kHorizontalBarHeight = 14;

class TridentTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Serves these pages ({"url", "title", "document"}).
  void ServePages(const QJsonArray& aPages);
  // The browser's window made in the parent (the control created and connected).
  void Show() { fBrowser->SetParent(fParent.get()); }
  void NavigateTo(const QString& aUrl);
  // Runs the message loop until the control has nothing queued.
  void Pump();
  [[nodiscard]] QJsonArray CallLog() const;
  // The arguments of the log's calls on this object and member, oldest first.
  [[nodiscard]] QList<QJsonObject> Calls(const QString& aObject, const QString& aMember) const;
  // The page does aAction ({"action": ...}); its effects come from the loop.
  void PageAction(const QJsonObject& aAction);
  // A custom style (the dark one); the desktop's look comes back at the end.
  static void UseCustomStyle();

  std::shared_ptr<TDialogs> fDialogs;
  std::shared_ptr<IDialogService> fDialogsBefore;
  std::unique_ptr<TWinControl> fParent;
  std::unique_ptr<TCustomWebBrowser> fBrowser;
};

// A page with a document of these metrics (document element) and body attributes.
[[nodiscard]] QJsonObject PageWithMetrics(const QString& aUrl, const QJsonObject& aMetrics,
                                          const QJsonObject& aBodyAttributes = {});

}  // namespace tridenttest
