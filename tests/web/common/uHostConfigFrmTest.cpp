// The web host configuration dialog on a real web.db in a temporary folder: the
// hosts and their autofill rows as the database thread reads them, the policy,
// the deletions, stale replies and a deletion the database reports failed.
#include "web/common/uHostConfigFrm.h"

#include <gtest/gtest.h>

#include "WebDialogTestSupport.h"
#include "platform/win/Messages.h"
#include "service/manager/uWebHostCalls.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/core/uWebDBThread.h"
#include "storage/settings/SettingsTestSupport.h"
#include "support/IconPackages.h"
#include "support/ReplyWindow.h"
#include "ui/controls/uImgLibrary.h"

namespace {

constexpr int kPatienceMs = 20000;

// The central object's web-host calls, straight to the database thread; a
// deletion can be made to fail as the database would report it.
class TWebDBHostCalls final : public IWebHostCalls {
 public:
  explicit TWebDBHostCalls(TWebDBThread& aThread) : FThread(aThread) {}
  int Web_SelectAllHosts(win::HWND aHandle) override { return FThread.SelectAllHosts(aHandle); }
  int Web_SelectAutofill(int aHostID, win::HWND aHandle) override { return FThread.SelectAutofill(aHostID, aHandle); }
  int Web_UpdateHost(int aID, int aAutofill, win::HWND aHandle) override {
    ++Updates;
    return FThread.UpdateHost(aID, aAutofill, aHandle);
  }
  bool Web_DeleteHost(int aID, win::HWND aHandle) override {
    if (FailDeletes) return win::PostMessage(aHandle, WEBDB_DELETE_HOST_DONE_MSG, 0, 0);
    return FThread.DeleteHost(aID, aHandle);
  }
  bool Web_DeleteAutofill(int aID, win::HWND aHandle) override {
    if (FailDeletes) return win::PostMessage(aHandle, WEBDB_DELETE_AUTOFILL_DONE_MSG, 0, 0);
    return FThread.DeleteAutofill(aID, aHandle);
  }
  bool Web_CopySelectAllHostsResults(int aReqID, THostCfgArray& aResult) override {
    return FThread.CopySelectAllHostsResults(aReqID, aResult);
  }
  bool Web_CopyAutofillResults(int aReqID, TAutoFillResultsArray& aArray) override {
    return FThread.CopyAutofillResults(aReqID, aArray);
  }

  bool FailDeletes = false;
  int Updates = 0;

 private:
  TWebDBThread& FThread;
};

class HostConfig : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.Valid());
    Thread = CreateDatabaseThread<TWebDBThread>(&Owner);
    Thread->Start();
    win::RunUntil([&] { return Thread->Status() != THREAD_STATUS_INITIALIZING; }, kPatienceMs);
    ASSERT_EQ(Thread->Status(), THREAD_STATUS_IDLE);
    Calls = std::make_unique<TWebDBHostCalls>(*Thread);
    Viewer.SetWebHostCalls(Calls.get());
  }
  // A login row under a host (a new host row for aHostID 0); the row's host id.
  void AddLogin(const QString& aHost, int aPort, int aPolicy, int aType, const QString& aUser,
                const QString& aSecret) {
    ASSERT_GT(Thread->InsertAutofill(0, aHost, aPort, QStringLiteral("Members"), aPolicy, aType,
                                     QStringLiteral("user"), aUser, QStringLiteral("pass"), aSecret, Replies.Handle()),
              0);
    ASSERT_EQ(Replies.AwaitMessage(WEBDB_INSERT_AUTOFILL_DONE_MSG).WParam, 1u);
  }
  static void AwaitIdle(THostConfigFrm& aForm) {
    ASSERT_TRUE(RunQtUntil([&] { return aForm.Status() == kHostCfgIdle; }, kPatienceMs));
    Pump(20);
  }
  bool Run(const std::function<void(THostConfigFrm&)>& aScript) {
    Scripts.Then<THostConfigFrm>(aScript);
    const bool Result = Viewer.Execute(nullptr);
    EXPECT_TRUE(Scripts.Done());
    return Result;
  }
  QStringList HostNames(const THostConfigFrm& aForm) const {
    QStringList Names;
    for (const THostCfgItem& Host : aForm.Hosts()) Names << Host.Host;
    return Names;
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TModalScripts Scripts;
  TSettingsTestFolder Folder;
  TRecordingDatabaseOwner Owner;
  TReplyWindow Replies;
  std::unique_ptr<TWebDBThread> Thread;
  std::unique_ptr<TWebDBHostCalls> Calls;
  THostConfigViewer Viewer;
};

}  // namespace

TEST_F(HostConfig, NoHostGivesEmptyListsEmptyEditsAndNever) {
  EXPECT_FALSE(Run([&](THostConfigFrm& Form) {
    AwaitIdle(Form);
    EXPECT_EQ(Form.Caption(), QStringLiteral("Hosts configuration"));
    EXPECT_EQ(Form.HostLbx->Count(), 0);
    EXPECT_EQ(Form.AutoFillLbx->Count(), 0);
    EXPECT_TRUE(Form.HostEdt->Text().isEmpty());
    EXPECT_TRUE(Form.PortEdt->Text().isEmpty());
    EXPECT_EQ(Form.RememberLoginCb->Text(), QStringLiteral("Never"));
    EXPECT_TRUE(Form.EnabledUI());
    // A policy with no host selected sends nothing.
    Form.RememberLoginCb->SetItemIndex(1);
    Form.RememberLoginCbClick(Form.RememberLoginCb);
    EXPECT_EQ(Calls->Updates, 0);
    EXPECT_EQ(Form.Status(), kHostCfgIdle);
    Form.Close();
  }));
}

TEST_F(HostConfig, ReadsTheHostsSelectsTheFirstWithItsRowsAndKeepsNoSecret) {
  AddLogin(QStringLiteral("a.example.test"), 443, 1, WEBAF_TYPE_HTTP_LOGIN, QStringLiteral("ada"),
           QStringLiteral("s3cret-a"));
  AddLogin(QStringLiteral("b.example.test"), 8443, 2, 0, QStringLiteral("bob"), QStringLiteral("s3cret-b"));
  EXPECT_FALSE(Run([&](THostConfigFrm& Form) {
    AwaitIdle(Form);
    ASSERT_EQ(HostNames(Form), (QStringList{"a.example.test", "b.example.test"}));
    EXPECT_EQ(Form.HostLbx->ItemIndex(), 0);
    EXPECT_EQ(Form.HostEdt->Text(), QStringLiteral("a.example.test"));
    EXPECT_EQ(Form.PortEdt->Text(), QStringLiteral("443"));
    EXPECT_EQ(Form.RealmEdt->Text(), QStringLiteral("Members"));
    EXPECT_EQ(Form.RememberLoginCb->Text(), QStringLiteral("Always"));
    ASSERT_EQ(Form.AutoFills().size(), 1);
    EXPECT_EQ(Form.AutoFills()[0].Value1, QStringLiteral("ada"));
    EXPECT_EQ(THostConfigFrm::FieldTypeText(Form.AutoFills()[0].FieldType), QStringLiteral("Username"));
    WriteDocPicture(Form, "host-configuration.png");

    // The second host, clicked.
    Form.HostLbx->SetItemIndex(1);
    const TRect Row = Form.HostLbx->ItemRect(1);
    Form.HostLbxMouseUp(Row.Left + 4, Row.Top + 2);
    AwaitIdle(Form);
    EXPECT_EQ(Form.RememberLoginCb->Text(), QStringLiteral("Ask"));
    ASSERT_EQ(Form.AutoFills().size(), 1);
    EXPECT_EQ(THostConfigFrm::FieldTypeText(Form.AutoFills()[0].FieldType), QStringLiteral("Unknown"));
    for (const TAutoFillResults& Rows : Form.AutoFills()) EXPECT_TRUE(Rows.Value2.isEmpty());

    // The policy goes to the database at once.
    Form.RememberLoginCb->SetItemIndex(0);
    Form.RememberLoginCbClick(Form.RememberLoginCb);
    EXPECT_EQ(Form.Status(), kHostCfgBusy);
    EXPECT_FALSE(Form.EnabledUI());
    AwaitIdle(Form);
    EXPECT_EQ(Calls->Updates, 1);
    Form.Close();
  }));
  Thread.reset();
  EXPECT_EQ(SQLiteCli(Folder.DataFolder() + QStringLiteral("web.db"),
                      QStringLiteral("SELECT webh_autofill FROM hosts WHERE webh_host='b.example.test';")),
            QByteArray("0\n"));
}

TEST_F(HostConfig, DeletingAHostReloadsAndSelectsTheFirstAgainUntilNoneIsLeft) {
  AddLogin(QStringLiteral("a.example.test"), 443, 0, 1, QStringLiteral("ada"), QStringLiteral("x"));
  AddLogin(QStringLiteral("b.example.test"), 443, 0, 1, QStringLiteral("bob"), QStringLiteral("y"));
  EXPECT_FALSE(Run([&](THostConfigFrm& Form) {
    AwaitIdle(Form);
    Form.DeleteHost(Form.HostID());
    AwaitIdle(Form);
    ASSERT_EQ(HostNames(Form), QStringList{"b.example.test"});
    EXPECT_EQ(Form.HostLbx->ItemIndex(), 0);
    EXPECT_EQ(Form.HostEdt->Text(), QStringLiteral("b.example.test"));
    ASSERT_EQ(Form.AutoFills().size(), 1);
    EXPECT_EQ(Form.AutoFills()[0].Value1, QStringLiteral("bob"));
    Form.DeleteHost(Form.HostID());
    AwaitIdle(Form);
    EXPECT_EQ(Form.HostLbx->Count(), 0);
    EXPECT_EQ(Form.AutoFillLbx->Count(), 0);
    EXPECT_TRUE(Form.AutoFills().isEmpty());
    Form.Close();
  }));
}

TEST_F(HostConfig, TheSearchFindsTheHigherOfTwoHostsOfOneName) {
  AddLogin(QStringLiteral("same.example.test"), 443, 0, 1, QStringLiteral("one"), QStringLiteral("x"));
  AddLogin(QStringLiteral("same.example.test"), 8080, 0, 1, QStringLiteral("two"), QStringLiteral("y"));
  EXPECT_FALSE(Run([&](THostConfigFrm& Form) {
    AwaitIdle(Form);
    ASSERT_EQ(Form.HostLbx->Count(), 2);
    EXPECT_EQ(Form.HostLbxDataFind(QStringLiteral("same.example.test")), 1);
    EXPECT_EQ(Form.HostLbxDataFind(QStringLiteral("Same.example.test")), -1);
    Form.Close();
  }));
}

TEST_F(HostConfig, AStaleHostsReplyKeepsTheListAndStateButEmptiesTheAutofillRows) {
  AddLogin(QStringLiteral("a.example.test"), 443, 0, 1, QStringLiteral("ada"), QStringLiteral("x"));
  EXPECT_FALSE(Run([&](THostConfigFrm& Form) {
    AwaitIdle(Form);
    ASSERT_EQ(Form.AutoFills().size(), 1);
    ASSERT_TRUE(win::PostMessage(Form.Handle(), WEBDB_SELECT_ALL_HOSTS_DONE_MSG, 1, Form.ReqID() + 100));
    Pump();
    EXPECT_EQ(HostNames(Form), QStringList{"a.example.test"});
    EXPECT_EQ(Form.Status(), kHostCfgIdle);
    EXPECT_TRUE(Form.EnabledUI());
    EXPECT_TRUE(Form.AutoFills().isEmpty());
    EXPECT_EQ(Form.AutoFillLbx->Count(), 0);
    Form.Close();
  }));
}

TEST_F(HostConfig, AFailedDeletionShowsAnErrorAndReturnsToIdle) {
  AddLogin(QStringLiteral("a.example.test"), 443, 0, 1, QStringLiteral("ada"), QStringLiteral("x"));
  EXPECT_FALSE(Run([&](THostConfigFrm& Form) {
    AwaitIdle(Form);
    Calls->FailDeletes = true;
    Form.DeleteAutoFill(Form.AutoFills()[0].ID);
    EXPECT_EQ(Form.Status(), kHostCfgBusy);
    AwaitIdle(Form);
    EXPECT_TRUE(Form.EnabledUI());
    EXPECT_EQ(ScreenCursor(), crDefault);
    ASSERT_EQ(Service->Boxes.size(), 1u);
    EXPECT_EQ(Service->Boxes[0].Icon, TMessageBoxIcon::Error);
    Form.DeleteHost(Form.HostID());
    AwaitIdle(Form);
    EXPECT_EQ(Service->Boxes.size(), 2u);
    EXPECT_EQ(HostNames(Form), QStringList{"a.example.test"}) << "nothing was deleted";
    Form.Close();
  }));
}

TEST_F(HostConfig, TheHoveredRowsDeleteIconDeletesAndTheRestOfTheRowSelects) {
  // A library an earlier test of the program left holds no icons of this package.
  DestroyGlobalImgLibrary();
  SetResourceReader(&BuiltInIconPackage);
  CreateGlobalImgLibrary();
  AddLogin(QStringLiteral("a.example.test"), 443, 0, 1, QStringLiteral("ada"), QStringLiteral("x"));
  AddLogin(QStringLiteral("b.example.test"), 443, 0, 1, QStringLiteral("bob"), QStringLiteral("y"));
  EXPECT_FALSE(Run([&](THostConfigFrm& Form) {
    AwaitIdle(Form);
    ASSERT_GT(Form.DeleteIconWidth(), 0);
    const TRect Second = Form.HostLbx->ItemRect(1);
    // Beside the icon the row only selects.
    Form.HostLbx->SetItemIndex(1);
    Form.HostLbxMouseUp(Second.Left + 4, Second.Top + 2);
    AwaitIdle(Form);
    EXPECT_EQ(Form.Hosts().size(), 2);
    EXPECT_EQ(Form.AutoFills()[0].Value1, QStringLiteral("bob"));
    // On the icon it deletes the row's host.
    Form.HostLbxMouseUp(Form.HostLbx->ClientWidth() - 3, Second.Top + 2);
    AwaitIdle(Form);
    EXPECT_EQ(HostNames(Form), QStringList{"a.example.test"});
    // The autofill row goes the same way.
    const TRect Row = Form.AutoFillLbx->ItemRect(0);
    Form.AutoFillLbx->SetItemIndex(0);
    Form.AutoFillLbxMouseUp(Form.AutoFillLbx->ClientWidth() - 3, Row.Top + 2);
    AwaitIdle(Form);
    EXPECT_TRUE(Form.AutoFills().isEmpty());
    EXPECT_EQ(Form.Hosts().size(), 1) << "the host stays";
    Form.Close();
  }));
  DestroyGlobalImgLibrary();
  SetResourceReader(nullptr);
}
