// The server information dialog for a page of a loopback nginx whose self-signed
// certificate the user accepted when asked: the dialog tells the certificate's
// state, and the bar never shows the lock for it.
#include "html/panel/uServerInformation.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DocPanelTestSupport.h"
#include "foundation/TestDialogService.h"
#include "foundation/uCertTrustStatus.h"
#include "foundation/uCertificateTexts.h"
#include "foundation/uURI.h"
#include "html/panel/uHTMLDocPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "support/NginxServer.h"
#include "support/TestCertificates.h"

using namespace Qt::StringLiterals;

namespace {

class ServerInformationPeer : public testing::Test, protected TLiveDocPanel {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    const TTestCert Leaf = MakeTestCert({u"127.0.0.1"_s, u"IP:127.0.0.1"_s}, nullptr);
    Identity = {Folder.filePath(u"self.pem"_s), Folder.filePath(u"self.key"_s)};
    ASSERT_TRUE(WritePemFile(Identity.CertFile, {&Leaf}));
    ASSERT_TRUE(WritePemFile(Identity.KeyFile, {}, Leaf.Key.get()));
    Server = std::make_unique<TNginxServer>(Folder.path());
    Site = Server->AddTlsSite(Identity);
    QFile Page(Server->DocumentRoot() + u"/page.html"_s);
    ASSERT_TRUE(Page.open(QIODevice::WriteOnly));
    Page.write("<html><head><title>Self-signed</title></head><body><p>Hello</p></body></html>");
    Page.close();
    ASSERT_TRUE(Server->Start()) << Server->Error().toStdString();
    ASSERT_TRUE(StartLivePanel());
  }
  void TearDown() override {
    StopLivePanel();
    if (Server) {
      EXPECT_TRUE(Server->Stop());
    }
  }

  QTemporaryDir Folder;
  TServerIdentityFiles Identity;
  std::unique_ptr<TNginxServer> Server;
  int Site = 0;
};

TEST_F(ServerInformationPeer, AnAcceptedSelfSignedCertificateShowsItsStateAndNoLock) {
  // The user answers Yes to the certificate question.
  Scene->Screen->BoxAnswer = TMessageBoxResult::Yes;
  const QString Address = u"https://127.0.0.1:%1/page.html"_s.arg(Server->TlsPort(Site));
  const int Before = Processed;
  ASSERT_FALSE(Scene->Panel->LoadFromURI(Address, kSchemeHttps, true).isEmpty());
  ASSERT_TRUE(AwaitShown(Before));
  ASSERT_EQ(Scene->Screen->Boxes.size(), 1u) << "one certificate question";
  EXPECT_EQ(Scene->Screen->Boxes[0].Buttons, TMessageBoxButtons::YesNoDefaultNo);

  QStringList Security;
  QString Protocol;
  int Forms = 0;
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    ++Forms;
    auto* Form = dynamic_cast<TServerInformationFrm*>(&aForm);
    ASSERT_NE(Form, nullptr);
    Security = Form->SecurityMem->Lines();
    Protocol = Form->ProtocolEdt->Text();
    Form->OkBtnClick(Form->OkBtn);
  });
  Scene->Panel->ViewServerInfo(kSelectedID);
  ASSERT_TRUE(win::RunUntil([&] { return Forms > 0; }, 20000));
  EXPECT_EQ(Forms, 1);
  EXPECT_EQ(Protocol, u"HTTPS v1.1"_s);
  ASSERT_FALSE(Security.isEmpty());
  EXPECT_EQ(Security[0], u"Unverified certificate."_s);
  EXPECT_TRUE(Security.contains(GetCertInfoStatusText(CERT_TRUST_IS_SELF_SIGNED)) ||
              Security.contains(GetCertTrustErrorText(CERT_TRUST_IS_UNTRUSTED_ROOT)))
      << Security.join(u" | "_s).toStdString();
  int BarUpdates = 0;
  for (const QString& Call : Scene->Host->Take()) {
    if (Call.startsWith(u"UpdateButtonBar"_s)) {
      ++BarUpdates;
      EXPECT_TRUE(Call.endsWith(u"lock 0"_s)) << Call.toStdString();
    }
  }
  EXPECT_GT(BarUpdates, 0);
}

}  // namespace
