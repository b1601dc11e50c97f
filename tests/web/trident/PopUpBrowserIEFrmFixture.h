#pragma once
// The legacy popup window as the main module makes it, over the scripted copy of
// the control's library: the navigation bar's fixture (service object with test
// threads, dialog service) with a main form that is a recording main data module
// and hands out the windows the tests make for the page's new windows. (The legacy
// tab's fixture cannot be included here: the popup's and the panel's message
// numbers share names.)
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <functional>
#include <vector>

#include "support/web/RecordingPopUpBrowserFrm.h"
#include "web/common/ButtonBarFixture.h"
#include "web/trident/uPopUpBrowserIEFrm.h"

// The window with what the tests look into: the pending-task messages it got and
// the protected steps.
class TTestIEPopup final : public TPopUpBrowserIEFrm {
 public:
  using TPopUpBrowserIEFrm::TPopUpBrowserIEFrm;
  // As the window's own destructor does, before this one's WndProc goes: the timers,
  // whose threads call into the window, stop first.
  ~TTestIEPopup() override {
    BeforeDestruction();
    DestroyObjects();
  }
  using TPopUpBrowserFrm::RaisePendingTask;
  using TPopUpBrowserIEFrm::BeforeNavigation;
  bool FirstCompleted() const { return FFirstCompleted; }
  TPoint MousePointForTest() const { return FMousePoint; }
  int PendingTaskMessages = 0;

 protected:
  void WndProc(TMessage& aMessage) override {
    if (aMessage.Msg == TAB_PENDING_TASK) ++PendingTaskMessages;
    TPopUpBrowserIEFrm::WndProc(aMessage);
  }
};

class PopUpBrowserIEFrmFixture : public ButtonBarFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The scripted library: its pages ({"url", "title", "document"}), its queued work
  // run until aDone holds, and its call log.
  static void ServePages(const QJsonArray& aPages);
  [[nodiscard]] static QJsonObject Page(const QString& aUrl, const QString& aTitle = QStringLiteral("Page"));
  [[nodiscard]] static bool PumpUntil(const std::function<bool()>& aDone);
  static void Pump();
  [[nodiscard]] static QJsonArray CallLog();

  // A window made, named, set and shown as the main module does it (aOwner: the
  // module; nullptr for the main form).
  TTestIEPopup& MakePopup(bool aPrivateMode = false);
  // A popup showing aURI (served with about:blank).
  TTestIEPopup& PopupAt(const QString& aURI, bool aPrivateMode = false);
  // The page does aAction ({"action": ...}) in aPopup's control; its effects come from the loop.
  void PageAction(TPopUpBrowserIEFrm& aPopup, const QJsonObject& aAction);
  // The control's event with these arguments (as the event table gives them).
  void FireEvent(TPopUpBrowserIEFrm& aPopup, int aDispId, const QJsonArray& aArguments);

  std::unique_ptr<TRecordingPopupModuleForm> PopupModule;
  std::vector<TTestIEPopup*> Popups;
  int NextFormID = 40;
};
