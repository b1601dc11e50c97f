// The certificate error dialog on a chain that openssl makes at test time: the
// error lines, the chain tree, the details part and the certificate viewer.
#include "web/common/uCertErrorFrm.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "OpensslChain.h"
#include "WebDialogTestSupport.h"
#include "web/common/uCertificateViewer.h"

namespace {

class CertError : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    ASSERT_TRUE(MakeOpensslChain(Folder.path(), Chain));
    Leaf.setData(Chain.Leaf);
    Intermediate.setData(Chain.Intermediate);
    Root.setData(Chain.Root);
    Info.URL = QStringLiteral("https://www.example.test/login");
    Info.Status = 0x4;
    Info.Certificate = &Leaf;
    // The engine reports the issuers from the site's up: the root comes last.
    Info.CertChain = {&Intermediate, &Root};
    Info.Subject = QStringLiteral("www.example.test");
  }

  bool Run(const std::function<void(TCertErrorFrm&)>& aScript) {
    Scripts.Then<TCertErrorFrm>(aScript);
    const bool Result = Viewer.Execute(Main.Form.get(), Info);
    EXPECT_TRUE(Scripts.Done());
    return Result;
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TModalScripts Scripts;
  QTemporaryDir Folder;
  TOpensslChain Chain;
  QBuffer Leaf, Intermediate, Root;
  TCEFCertErrorInfo Info;
  TCertErrorFrmViewer Viewer;
};

}  // namespace

TEST_F(CertError, ListsTheErrorLinesOfTheStatus) {
  const struct {
    int Status;
    QStringList Lines;
  } Rows[] = {
      {0, {"Unknown certificate error"}},
      {0x8, {"Unknown certificate error"}},
      {0x2001,
       {"The common name is invalid: The server responded with a certificate whose common name did not match the "
        "host name",
        "Pinned key missing"}},
  };
  for (const auto& Row : Rows) {
    Info.Status = Row.Status;
    EXPECT_FALSE(Run([&](TCertErrorFrm& Form) {
      EXPECT_EQ(Form.ErrorsMem->Lines(), Row.Lines) << Row.Status;
      Form.CancelBtnClick(Form.CancelBtn);
    }));
  }
}

TEST_F(CertError, ShowsTheChainFromTheRootDownToTheSite) {
  EXPECT_TRUE(Run([&](TCertErrorFrm& Form) {
    EXPECT_EQ(Form.Caption(), QStringLiteral("Certificate security error"));
    EXPECT_EQ(Form.URLLbl->Caption(), Info.URL);
    EXPECT_TRUE(Form.OkBtn->Visible());
    EXPECT_TRUE(Form.CancelBtn->Default()) << "Enter never continues";
    EXPECT_FALSE(Form.OkBtn->Default());
    TTreeNodes& Nodes = Form.ChainTv->Items();
    ASSERT_EQ(Nodes.RootCount(), 1);
    TTreeNode* Top = Nodes.Root(0);
    EXPECT_EQ(Top->Text(), QStringLiteral("Quill Test Root CA"));
    EXPECT_EQ(Top->Data(), 1);
    ASSERT_EQ(Top->Count(), 1);
    TTreeNode* Middle = Top->Item(0);
    EXPECT_EQ(Middle->Text(), QStringLiteral("Quill Test Intermediate CA"));
    EXPECT_EQ(Middle->Data(), 0);
    ASSERT_EQ(Middle->Count(), 1);
    EXPECT_EQ(Middle->Item(0)->Text(), QStringLiteral("www.example.test"));
    EXPECT_EQ(Middle->Item(0)->Data(), -1);
    EXPECT_TRUE(Top->Expanded());
    EXPECT_TRUE(Middle->Expanded());
    EXPECT_EQ(Form.ChainTv->Selected(), Top);
    Form.OkBtnClick(Form.OkBtn);
  }));
  EXPECT_TRUE(Viewer.FormResult());
}

TEST_F(CertError, AnEmptyChainGivesTheSiteAloneAndUnreadableEntriesAreNamedUnknown) {
  Info.CertChain.clear();
  EXPECT_FALSE(Run([](TCertErrorFrm& Form) {
    ASSERT_EQ(Form.ChainTv->Items().Count(), 1);
    EXPECT_EQ(Form.ChainTv->Selected()->Text(), QStringLiteral("www.example.test"));
    Form.Close();
  }));
  QBuffer Garbage;
  Garbage.setData(QByteArrayLiteral("not a certificate"));
  Info.CertChain = {&Garbage};
  EXPECT_FALSE(Run([](TCertErrorFrm& Form) {
    EXPECT_EQ(Form.ChainTv->Selected()->Text(), QStringLiteral("Unknown certificate"));
    // Its details open nothing: no form is shown.
    Form.DetailsBtnClick(Form.DetailsBtn);
    Form.Close();
  }));
}

TEST_F(CertError, MoreDetailsGrowsTheFormOnceAndTheLeafOpensTheViewer) {
  EXPECT_FALSE(Run([&](TCertErrorFrm& Form) {
    EXPECT_FALSE(Form.DetailsPnl->Visible()) << "the details start hidden";
    const int Small = Form.Height();
    Form.MoreBtnClick(Form.MoreBtn);
    EXPECT_TRUE(Form.DetailsPnl->Visible());
    EXPECT_EQ(Form.Height(), Small + ScaleToScreen(313));
    EXPECT_FALSE(Form.MoreBtn->Enabled());
    Form.MoreBtnClick(Form.MoreBtn);
    EXPECT_EQ(Form.Height(), Small + ScaleToScreen(313)) << "only once";
    WriteDocPicture(Form, "certificate-error.png");

    Form.ChainTv->SetSelected(Form.ChainTv->Items().Root(0)->Item(0)->Item(0));
    QStringList Shown;
    Scripts.Then<TCertificateViewerFrm>([&](TCertificateViewerFrm& Viewer) {
      Shown = Viewer.DetailsMem->Lines();
      WriteDocPicture(Viewer, "certificate-viewer.png");
      Viewer.Close();
    });
    Form.DetailsBtnClick(Form.DetailsBtn);
    ASSERT_EQ(Shown.size(), 9);
    EXPECT_EQ(Shown[0], QStringLiteral("Subject: O=Example,CN=www.example.test"));
    EXPECT_EQ(Shown[1], QStringLiteral("Issuer: CN=Quill Test Intermediate CA"));
    EXPECT_TRUE(Shown[5].startsWith(QStringLiteral("SHA-256 fingerprint: "))) << qPrintable(Shown[5]);
    EXPECT_EQ(Shown[6], QStringLiteral("Subject alternative names: DNS:www.example.test"));
    EXPECT_EQ(Shown[7], QStringLiteral("Public key: EC (256 bits)"));
    Form.CancelBtnClick(Form.CancelBtn);
  }));
}

TEST_F(CertError, OffersNoWayOnPastARevokedPinnedOrConstrainedCertificate) {
  for (const int Status : {0x40, 0x2000, 0x4000, 0x4 | 0x40}) {
    Info.Status = Status;
    EXPECT_FALSE(Run([&](TCertErrorFrm& Form) {
      EXPECT_FALSE(Form.OkBtn->Visible()) << Status;
      Form.OkBtnClick(Form.OkBtn);
      EXPECT_TRUE(Form.Visible()) << "OK cannot be pressed behind its back";
      PressKey(*Form.CancelBtn, Qt::Key_Return, QStringLiteral("\r"));
      if (Form.Visible()) Form.Close();
    })) << Status;
  }
}

TEST_F(CertError, TheCopyIsTheDialogsOwn) {
  EXPECT_FALSE(Run([&](TCertErrorFrm& Form) {
    Leaf.setData(QByteArrayLiteral("changed"));
    EXPECT_EQ(Form.CertErrorInfo().Certificate, Chain.Leaf);
    EXPECT_EQ(Form.CertErrorInfo().CertChain.size(), 2);
    Form.Close();
  }));
}
