// The client-certificate selector, chosen from by a scripted user, and its rows
// as drawn.
#include "web/common/uCertificateSelector.h"

#include <gtest/gtest.h>

#include "WebDialogTestSupport.h"

namespace {

class CertificateSelector : public testing::Test {
 protected:
  // The width is fixed so that the compared picture does not depend on the machine's own scroll
  // bar.
  void SetUp() override { Service->Metrics[SM_CXVSCROLL] = 17; }

  // Execute returns once the form has closed, so the script is queued first and has to end by
  // closing the form. Done() catches a script that did not run. The lists go in by address, so a
  // test changes them before it calls Run.
  bool Run(const std::function<void(TCertificateSelectorFrm&)>& aScript) {
    Scripts.Then<TCertificateSelectorFrm>(aScript);
    const bool Result = Viewer.Execute(Main.Form.get(), &Names, &Issuers, &Validities, QStringLiteral("shop.example"));
    EXPECT_TRUE(Scripts.Done());
    return Result;
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TModalScripts Scripts;
  // The three lists are matched by index. Names alone sets the row count: clearing it gives no
  // rows although the other two lists still hold three entries.
  QStringList Names{"Ada Lovelace", "Ada Lovelace (work)", "Charles Babbage"};
  QStringList Issuers{"Example Personal CA", "Example Corporate CA", "Example Personal CA"};
  QStringList Validities{"2026-01-01 to 2027-01-01", "2026-03-15 to 2026-09-15", "2025-06-01 to 2027-06-01"};
  TCertificateSelectorFrmViewer Viewer;
};

// The colours of one row's area, its outer pixel left out.
QSet<QRgb> RowColours(const QImage& aImage, const TRect& aRow) {
  // One colour in the set means a flat area, while text over a background gives more. The mask
  // drops the alpha byte.
  QSet<QRgb> Colours;
  // Top and Left are skipped and the last pixel inside Bottom and Right too: a row from 0 to 20 is
  // read from 1 to 18.
  for (int Y = aRow.Top + 1; Y < aRow.Bottom - 1; ++Y)
    for (int X = aRow.Left + 1; X < aRow.Right - 1; ++X) Colours.insert(aImage.pixel(X, Y) & 0xFFFFFF);
  return Colours;
}

}  // namespace

TEST_F(CertificateSelector, AnEmptyListLeavesOnlyCancelAndTheCloseBox) {
  Names.clear();
  EXPECT_FALSE(Run([](TCertificateSelectorFrm& Form) {
    EXPECT_EQ(Form.Caption(), QStringLiteral("Certificate selection"));
    EXPECT_EQ(Form.TitleLbl->Caption(), QStringLiteral("Select a certificate for shop.example"));
    EXPECT_EQ(Form.CertificatesLb->Count(), 0);
    EXPECT_FALSE(Form.OkBtn->Enabled());
    // Click, Enter and OK are each tried with no row selected. The form must survive all three, so
    // it is Close that ends the run with false.
    Form.CertificatesLbClick(Form.CertificatesLb);
    PressKey(*Form.CertificatesLb, Qt::Key_Return, QStringLiteral("\r"));
    Form.OkBtnClick(Form.OkBtn);
    EXPECT_TRUE(Form.Visible());
    Form.Close();
  }));
  EXPECT_EQ(Viewer.Dialog(), nullptr);
}

TEST_F(CertificateSelector, EnterConfirmsOnlyARowChosenWithTheArrowKeys) {
  EXPECT_TRUE(Run([](TCertificateSelectorFrm& Form) {
    Form.CertificatesLb->SetFocus();
    PressKey(*Form.CertificatesLb, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(Form.Visible()) << "nothing selected yet";
    // The index goes from -1 to 0 to 1, so Enter confirms row 1.
    PressKey(*Form.CertificatesLb, Qt::Key_Down);
    PressKey(*Form.CertificatesLb, Qt::Key_Down);
    ASSERT_EQ(Form.CertificatesLb->ItemIndex(), 1);
    PressKey(*Form.CertificatesLb, Qt::Key_Return, QStringLiteral("\r"));
  }));
  EXPECT_EQ(Viewer.SelectedIdx(), 1);
}

TEST_F(CertificateSelector, OkReturnsTheRowsIndexAndCancelNothing) {
  EXPECT_TRUE(Run([](TCertificateSelectorFrm& Form) {
    Form.CertificatesLb->SetItemIndex(2);
    Form.CertificatesLbClick(Form.CertificatesLb);
    EXPECT_TRUE(Form.OkBtn->Enabled());
    EXPECT_EQ(Form.CertificatesLbDataFind(QStringLiteral("charles BABBAGE")), 2);
    EXPECT_EQ(Form.CertificatesLbDataFind(QStringLiteral("nobody")), -1);
    Form.OkBtnClick(Form.OkBtn);
  }));
  EXPECT_EQ(Viewer.SelectedIdx(), 2);
  EXPECT_FALSE(Run([](TCertificateSelectorFrm& Form) {
    Form.CertificatesLb->SetItemIndex(0);
    Form.CertificatesLbClick(Form.CertificatesLb);
    Form.CancelBtnClick(Form.CancelBtn);
  }));
  // A double click confirms without OK. The same Viewer serves all three runs, so its index has to
  // move from 2 to 0.
  EXPECT_TRUE(Run([](TCertificateSelectorFrm& Form) {
    Form.CertificatesLb->SetItemIndex(0);
    Form.CertificatesLbDblClick(Form.CertificatesLb);
  }));
  EXPECT_EQ(Viewer.SelectedIdx(), 0);
}

TEST_F(CertificateSelector, DrawsThreeCandidatesAndOnlyTheBackgroundOfRowsBeyondAList) {
  EXPECT_FALSE(Run([](TCertificateSelectorFrm& Form) {
    Form.CertificatesLb->SetItemIndex(1);
    ExpectLikeDocsPicture(Form.Widget()->grab().toImage(), QStringLiteral("web/certificate-selector.png"));
    Form.Close();
  }));
  // Row 2 now has a name but no issuer or validity. It still counts as a row, yet none of its
  // texts are drawn, not even the name.
  Issuers.removeLast();
  Validities.removeLast();
  EXPECT_FALSE(Run([](TCertificateSelectorFrm& Form) {
    ASSERT_EQ(Form.CertificatesLb->Count(), 3);
    const QImage List = Form.CertificatesLb->Widget()->grab().toImage();
    EXPECT_GT(RowColours(List, Form.CertificatesLb->ItemRect(0)).size(), 1) << "a full row has its texts";
    EXPECT_EQ(RowColours(List, Form.CertificatesLb->ItemRect(2)).size(), 1) << "the extra row is background only";
    Form.Close();
  }));
}
