// The Telnet tab's panel with its real thread: telnet addresses, the terminal,
// the command line, connect and disconnect, a server's close and saving.
#include "ftp/ui/uTelnetPanel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "DialogTestSupport.h"
#include "foundation/uGlobalVarInitialization.h"
#include "ftp/ui/uTelnetConnectFrm.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/win/Messages.h"
#include "support/ScriptedServer.h"
#include "support/TelnetdServer.h"

namespace {

// The panel works with a real thread, so results arrive some time after a call. Tests wait for a
// line or a status instead of checking at once.
class TelnetPanel : public testing::Test {
 protected:
  void SetUp() override {
    // The lists are global and outlive a single test, so they are created only if no earlier test
    // has done so. The folder does not exist, which keeps stored data out of the tests.
    if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    Panel = TComponent::CreateOwned<TTelnetPanel>(*Main.Form);
    Panel->SetParent(Main.Form.get());
    Panel->SetBounds(0, 0, 640, 400);
  }
  // Keeps the event loop running while it waits, so the thread's messages can reach the panel. It
  // returns false on timeout, which callers turn into a failure.
  bool WaitFor(const std::function<bool()>& aDone, int aTimeoutMs = 10000) {
    return RunQtUntil(aDone, aTimeoutMs);
  }
  // Compares whole lines, so "second" is not found in a longer line that merely contains it.
  bool WaitForLine(const QString& aLine) {
    return WaitFor([&] { return Panel->TerminalLines().contains(aLine); });
  }
  // Sets the text and calls the button's handler without any key press. The path from the keyboard
  // is covered by the last test.
  void Type(const QString& aLine) {
    Panel->CommandCb()->SetText(aLine);
    Panel->SendBtnClick(Panel->CommandBtn());
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TTelnetPanel* Panel = nullptr;
};

TEST_F(TelnetPanel, AnAddressGivenEarlyOpensAndTheServersCloseEmptiesTheTerminal) {
  // Each step pairs a line the server expects with its reply. The last text of the greeting has no
  // line end, yet the terminal must show "prompt> " as a line of its own.
  TScriptedServer Server("Banner line\r\nsecond\r\nprompt> ", {{"ls", "a\r\nb\r\n"}, {"quit", "bye\r\n"}});
  Panel->AfterCreation();
  // Before the thread is ready: the address waits.
  ASSERT_TRUE(Panel->Initializing());
  // True here means only that the address was taken; the caption stays as it was until the thread
  // is ready and connects. The path "/ignored" is missing from the URI read back later.
  EXPECT_TRUE(Panel->OpenURI(QStringLiteral("telnet://127.0.0.1:%1/ignored").arg(Server.Port()), false));
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("New telnet tab"));
  ASSERT_TRUE(WaitForLine(QStringLiteral("second")));
  EXPECT_EQ(Panel->TerminalLines(), (QStringList{"Banner line", "second", "prompt> "}));
  EXPECT_EQ(Panel->TelnetStatus(), TELNET_STATUS_CONNECTED);
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(Panel->URI(), QStringLiteral("telnet://127.0.0.1:%1").arg(Server.Port()));
  // The tests wait for idle before a line is sent, since the greeting can be on screen before the
  // panel has finished.
  ASSERT_TRUE(WaitFor([&] { return Panel->Status() == kPanelStatusIdle; }));

  Type(QStringLiteral("ls"));
  ASSERT_TRUE(WaitForLine(QStringLiteral("b")));
  EXPECT_EQ(Panel->CommandCb()->Items(), QStringList{QStringLiteral("ls")});
  EXPECT_TRUE(Panel->CommandCb()->Text().isEmpty());
  // Enter on an empty line sends a bare CR and keeps no history.
  ASSERT_TRUE(WaitFor([&] { return Panel->Status() == kPanelStatusIdle; }));
  Type(QString());
  ASSERT_TRUE(WaitFor([&] { return Panel->Status() == kPanelStatusIdle; }));
  EXPECT_EQ(Panel->CommandCb()->Items(), QStringList{QStringLiteral("ls")});
  Type(QStringLiteral("quit"));
  // The server closes after its last words: status 5, the terminal cleared, no box.
  ASSERT_TRUE(WaitFor([&] { return Panel->TelnetStatus() == TELNET_STATUS_DISCONNECTED; }));
  // The server records "ls", the empty line and "quit", each ended by CR LF. The check uses
  // contains, so other bytes before or after them do not matter.
  EXPECT_TRUE(Server.Received().contains("ls\r\n\r\nquit\r\n")) << Server.Received().constData();
  EXPECT_TRUE(Panel->TerminalLines().isEmpty());
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("Disconnected"));
  EXPECT_TRUE(Service->Boxes.empty());
  // Connect now offers the dialog again.
  bool Offered = false;
  {
    // The handler closes whatever form opens, because ConnectBtnClick would otherwise not return
    // from the dialog.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      Offered = dynamic_cast<TConnectFrm*>(&aForm) != nullptr;
      aForm.Close();
    });
    Panel->ConnectBtnClick(Panel->ConnectBtn());
  }
  EXPECT_TRUE(Offered);
}

TEST_F(TelnetPanel, ConnectWhileConnectedDisconnectsWithoutAQuestion) {
  // Declared before the server that uses it, so the folder is removed only after the server has
  // been destroyed.
  QTemporaryDir Folder;
  TTelnetdServer Telnetd(Folder.path());
  // The script greets and then becomes cat, which sends back each line it gets and keeps the
  // session open until the panel disconnects.
  ASSERT_TRUE(Telnetd.Start("echo 'Welcome to the test host'\nexec cat\n")) << qPrintable(Telnetd.Error());
  Panel->AfterCreation();
  ASSERT_TRUE(WaitFor([&] { return !Panel->Initializing(); }));
  {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Form = dynamic_cast<TConnectFrm*>(&aForm);
      ASSERT_NE(Form, nullptr);
      Form->AddressEdt->SetText(QStringLiteral("127.0.0.1"));
      Form->PortEdt->SetText(QString::number(Telnetd.Port()));
      Form->OkBtnClick(Form->OkBtn);
    });
    Panel->ConnectBtnClick(Panel->ConnectBtn());
  }
  ASSERT_TRUE(WaitForLine(QStringLiteral("Welcome to the test host")));
  ASSERT_TRUE(WaitFor([&] { return Panel->Status() == kPanelStatusIdle; }));
  Type(QStringLiteral("hello"));
  // The word can show up through the terminal's echo and again from cat, so the count has to be at
  // least one, not exactly one.
  ASSERT_TRUE(WaitFor([&] { return Panel->TerminalLines().count(QStringLiteral("hello")) >= 1; }));

  // Saving: a new file is written at once; over it, No writes nothing.
  QTemporaryDir Target;
  const QString File = Target.path() + QStringLiteral("/session.txt");
  Service->FileAnswers = {File};
  Panel->SaveBtnClick(Panel->SaveBtn());
  QFile Saved(File);
  ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
  const QByteArray Written = Saved.readAll();
  Saved.close();
  // The file is written with CR LF line ends, whatever the platform.
  EXPECT_TRUE(Written.startsWith("Welcome to the test host\r\n")) << Written.constData();
  EXPECT_TRUE(Written.contains("hello\r\n"));
  // Cutting the file to three bytes makes any write visible: it keeps that size only if the answer
  // No really prevents the saving.
  ASSERT_TRUE(QFile::resize(File, 3));
  Service->FileAnswers = {File};
  Service->BoxAnswer = TMessageBoxResult::No;
  Panel->SaveBtnClick(Panel->SaveBtn());
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Text,
            QStringLiteral("There is a file with that name.\r\n\r\nAre you sure you want to replace it?"));
  EXPECT_EQ(QFileInfo(File).size(), 3);

  // Connect while connected: a disconnect, no dialog.
  bool Asked = false;
  {
    // Should a dialog open by mistake, it is noted and closed, so the test fails instead of
    // hanging. The wait for the disconnect is inside the scope, so a dialog that comes late is
    // caught too.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      Asked = true;
      aForm.Close();
    });
    Panel->ConnectBtnClick(Panel->ConnectBtn());
    ASSERT_TRUE(WaitFor([&] { return Panel->TelnetStatus() == TELNET_STATUS_DISCONNECTED; }));
  }
  EXPECT_FALSE(Asked);
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("Disconnected"));
  EXPECT_TRUE(Panel->TerminalLines().isEmpty());
  EXPECT_TRUE(Panel->URI().isEmpty());
}

TEST_F(TelnetPanel, OtherAddressesDoNothing) {
  Panel->AfterCreation();
  ASSERT_TRUE(WaitFor([&] { return !Panel->Initializing(); }));
  // A different scheme, a telnet address without a host, and another different scheme. OpenURI
  // returns true for all three, so its result does not tell whether a connection was started.
  for (const char* Address : {"ftp://127.0.0.1/", "telnet://", "http://example.test"}) {
    EXPECT_TRUE(Panel->OpenURI(QString::fromLatin1(Address), false));
    // The condition is never met, so this always runs for the full 100 ms and gives a wrongly
    // started connection time to show in the status.
    win::RunUntil([] { return false; }, 100);
    EXPECT_EQ(Panel->TelnetStatus(), TELNET_STATUS_NONE) << Address;
    EXPECT_EQ(Panel->Status(), kPanelStatusIdle) << Address;
  }
}

TEST_F(TelnetPanel, TypingALineAndEnterSendsIt) {
  // A second step keeps the connection (and so the terminal) open.
  TScriptedServer Server("ready\r\n", {{"typed", "ok\r\n"}, {"never sent", ""}});
  Panel->AfterCreation();
  ASSERT_TRUE(WaitFor([&] { return !Panel->Initializing(); }));
  EXPECT_TRUE(Panel->OpenURI(QStringLiteral("telnet://127.0.0.1:%1").arg(Server.Port()), false));
  ASSERT_TRUE(WaitForLine(QStringLiteral("ready")));
  ASSERT_TRUE(WaitFor([&] { return Panel->Status() == kPanelStatusIdle; }));
  Main.Form->Show();
  // The keys go to the line edit inside the combo box, which is where a user's typing ends up.
  auto* Line = Panel->CommandCb()->Widget()->findChild<QLineEdit*>();
  ASSERT_NE(Line, nullptr);
  QTest::keyClicks(Line, QStringLiteral("typed"));
  // Checked before Enter, so that keys which never arrived can be told apart from a line that was
  // not sent.
  EXPECT_EQ(Panel->CommandCb()->Text(), QStringLiteral("typed"));
  QTest::keyClick(Line, Qt::Key_Return);
  // No wait is needed here: the history is filled while Enter is handled, whereas the server's
  // reply has to be waited for.
  EXPECT_EQ(Panel->CommandCb()->Items(), QStringList{QStringLiteral("typed")});
  ASSERT_TRUE(WaitForLine(QStringLiteral("ok"))) << Server.Received().constData();
}

}  // namespace
