// A download behind HTTP Basic authentication, end to end: nginx over TLS with
// the test CA's certificate answers 401, the row waits, the login queue shows the
// real login dialog (offscreen, answered by script) once, the retry saves the
// file whole; the same protection space is answered without a dialog, another
// port asks again, and a cancelled login cancels the download.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "DownloadHarness.h"
#include "ManagerTestDoubles.h"
#include "foundation/TestDialogService.h"
#include "foundation/uCertificates.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/VclTestSupport.h"
#include "resources/downloads/uFileDownloaderOwner.h"
#include "resources/ui/uLoginDialog.h"
#include "support/NginxServer.h"
#include "support/TestCertificates.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uResourceFormRegistry.h"

namespace {

constexpr int kPatienceMs = 20000;

class DownloadLogins : public testing::Test {
 protected:
  void SetUp() override {
    GlobalTranslations().DefaultEnglishValues();
    ASSERT_TRUE(Folder.isValid());
    ASSERT_TRUE(WriteTestCertificateSet(Folder.path() + QStringLiteral("/certs"), QStringLiteral("localhost"), Certs));
    ASSERT_TRUE(AddUserTrustedRoot(Certs.Root->Cert.get()));
    Nginx = std::make_unique<TNginxServer>(Folder.path() + QStringLiteral("/nginx"));
    Nginx->AddTlsSite(Certs.Good);
    Nginx->AddTlsSite(Certs.Good);
    QByteArray Bytes(777777, Qt::Uninitialized);
    for (qsizetype I = 0; I < Bytes.size(); ++I) Bytes[I] = static_cast<char>((I * 131) ^ (I >> 7));
    ASSERT_TRUE(WriteTextFile(Nginx->DocumentRoot() + QStringLiteral("/report.bin"), Bytes));
    ASSERT_TRUE(Nginx->Start()) << Nginx->Error().toStdString();
    Manager = std::make_unique<TManagerFixture>(&Owner);
    // The program's 3 s for the connection and its TLS handshake is short for a
    // loaded machine running the tests under a sanitizer.
    Manager->SetReadTimeOut(kPatienceMs / 2);
    Main.Form->Manager = Manager->Get();
    ResourceFormRegistry(Manager->Get())->SetLoginDialogViewer(std::make_unique<TLoginDialogViewer>(Manager->Get()));
    Harness = TDispatcherHarness::Install(*Manager->Get());
    ASSERT_NE(Harness, nullptr);
  }
  void TearDown() override {
    Manager.reset();
    EXPECT_TRUE(Nginx->Stop());
  }
  QString Auth(int aSite) const {
    return QStringLiteral("https://localhost:%1/auth/report.bin").arg(Nginx->TlsPort(aSite));
  }
  quint16 Download(const QString& aURI, const QString& aName) {
    return Harness->AddDownload(aURI, Folder.path(), aName);
  }
  testing::AssertionResult WaitFor(quint16 aID, int aStatus) {
    if (RunQtUntil([&] { return Harness->RowStatus(aID) == aStatus; }, kPatienceMs))
      return testing::AssertionSuccess();
    std::string History;
    for (const int Status : Harness->StatusHistory(aID)) History += std::to_string(Status) + " ";
    return testing::AssertionFailure() << "row status " << Harness->RowStatus(aID) << " (history " << History
                                       << "), dialogs " << Titles.size() << ", last error "
                                       << Harness->Row(aID).LastError.toStdString();
  }
  QString Served() const { return FileSha256(Nginx->DocumentRoot() + QStringLiteral("/report.bin")); }

  QTemporaryDir Folder;
  TPrivateDataFolders Data;
  TMainFormScope Main;
  TInstalledDialogService Service;
  TMainModuleDouble Owner;
  TTestCertificateSet Certs;
  std::unique_ptr<TNginxServer> Nginx;
  std::unique_ptr<TManagerFixture> Manager;
  TDispatcherHarness* Harness = nullptr;
  // What the user does in each login dialog; the titles it saw.
  bool AnswerOk = true;
  QStringList Titles;
  std::vector<int> RowStatusWhileAsked;
  quint16 Asking = 0;
  TRunnerScope Runner{[this](TCustomForm& aForm) {
    auto* Dialog = dynamic_cast<TLoginDialog*>(&aForm);
    ASSERT_NE(Dialog, nullptr);
    Titles << Dialog->TitleLbl->Caption();
    EXPECT_FALSE(Dialog->SaveLoginInfoChk->Visible()) << "a download's login offers no remembering";
    RowStatusWhileAsked.push_back(Harness->RowStatus(Asking));
    Dialog->UsernameCb->SetText(QStringLiteral("quill"));
    Dialog->PasswordEdt->SetText(QStringLiteral("secret"));
    if (AnswerOk) {
      Dialog->OkBtnClick(Dialog->OkBtn);
      Dialog->SetModalResult(mrOk);
    } else {
      Dialog->SetModalResult(mrCancel);
    }
  }};
};

}  // namespace

TEST_F(DownloadLogins, ALoginIsAskedOncePerProtectionSpaceAndTheRetrySavesTheFileWhole) {
  Asking = Download(Auth(0), QStringLiteral("first.bin"));
  ASSERT_TRUE(WaitFor(Asking, DOWNLOAD_ROW_FINISHED)) << Harness->Row(Asking).LastError.toStdString();
  ASSERT_EQ(Titles.size(), 1);
  EXPECT_TRUE(Titles[0].contains(QStringLiteral("'Quill Test Realm'"))) << Titles[0].toStdString();
  EXPECT_EQ(RowStatusWhileAsked, std::vector<int>{DOWNLOAD_ROW_WAITING_LOGIN}) << "the row shows \"Waiting\"";
  EXPECT_EQ(Harness->StatusHistory(Asking), (std::vector<int>{DOWNLOAD_ROW_WAITING_LOGIN, DOWNLOAD_ROW_FINISHED}));
  EXPECT_EQ(FileSha256(Folder.path() + QStringLiteral("/first.bin")), Served());

  // The same space: the stored login, no dialog.
  const quint16 Second = Download(Auth(0), QStringLiteral("second.bin"));
  ASSERT_TRUE(WaitFor(Second, DOWNLOAD_ROW_FINISHED));
  EXPECT_EQ(Titles.size(), 1);
  EXPECT_EQ(FileSha256(Folder.path() + QStringLiteral("/second.bin")), Served());

  // Another port of the same host and realm asks again.
  Asking = Download(Auth(1), QStringLiteral("third.bin"));
  ASSERT_TRUE(WaitFor(Asking, DOWNLOAD_ROW_FINISHED));
  EXPECT_EQ(Titles.size(), 2);
  EXPECT_EQ(FileSha256(Folder.path() + QStringLiteral("/third.bin")), Served());
}

TEST_F(DownloadLogins, ACancelledLoginCancelsTheDownloadAndLeavesNoFile) {
  AnswerOk = false;
  Asking = Download(Auth(0), QStringLiteral("cancelled.bin"));
  ASSERT_TRUE(WaitFor(Asking, DOWNLOAD_ROW_CANCELLED));
  EXPECT_EQ(Titles.size(), 1);
  EXPECT_FALSE(QFileInfo::exists(Folder.path() + QStringLiteral("/cancelled.bin")));
  // Within the next 30 seconds the refusal answers at once.
  const quint16 Again = Download(Auth(0), QStringLiteral("again.bin"));
  ASSERT_TRUE(WaitFor(Again, DOWNLOAD_ROW_CANCELLED));
  EXPECT_EQ(Titles.size(), 1);
}
