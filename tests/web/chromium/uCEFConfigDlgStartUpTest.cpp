// The choices the web engine takes only as it starts: a line on their page once they
// differ from what the engine runs with, and the older WebRTC choices shown disabled,
// with the reason, while an IP handling policy of its own decides alone.
#include "CEFConfigDlgFixture.h"
#include "foundation/uEngineStartUpPrefs.h"
#include "service/settings/uDMSettings.h"

namespace {

using CEFConfigDlgStartUp = CEFConfigDlgFixture;

// What the WebRTC page and QUIC's line show: the two lines' visibility, then whether
// the older choices (their labels too) can be changed.
QList<bool> Shown(const TCEFConfigDlg& aDialog) {
  return {aDialog.WebRTCNextStartLbl->Visible(), aDialog.QuicNextStartLbl->Visible(),
          aDialog.WebRTCPolicyRuleLbl->Visible(),
          aDialog.MultipleRoutesCb->Enabled() && aDialog.MultipleRoutesLbl->Enabled() &&
              aDialog.NonProxiedUDPCb->Enabled() && aDialog.NonProxiedUDPLbl->Enabled()};
}

void Choose(TComboBox& aCombo, int aIndex) {
  aCombo.SetItemIndex(aIndex);
  aCombo.OnChange(&aCombo);
}

TEST_F(CEFConfigDlgStartUp, AChangedPolicyOrQuicWaitsForTheNextStartAndAPolicyOfItsOwnDisablesTheOlderChoices) {
  // The engine runs with the defaults.
  SetStartUpEnginePrefs({});
  Run([](TCEFConfigDlg& Dialog) {
    EXPECT_EQ(Shown(Dialog), (QList<bool>{false, false, false, true}));
    // "Stop IP leak": a policy of its own, for the next start.
    Dialog.WebRTCQuickSettingsRg->SetItemIndex(2);
    EXPECT_EQ(Shown(Dialog), (QList<bool>{true, false, true, false}));
    EXPECT_TRUE(Dialog.WebRTCPolicyRuleLbl->Caption().contains("only with the default IP handling policy"));
    EXPECT_TRUE(Dialog.WebRTCNextStartLbl->Caption().contains("next time Quillmere starts"));
    // Back at what the engine runs with, nothing waits.
    Dialog.WebRTCQuickSettingsRg->SetItemIndex(0);
    EXPECT_EQ(Shown(Dialog), (QList<bool>{false, false, false, true}));
    // Under the default policy the older choices change the engine's policy too; one
    // that leaves it as it is waits for nothing.
    Choose(*Dialog.NonProxiedUDPCb, 2);
    EXPECT_EQ(Shown(Dialog), (QList<bool>{true, false, false, true}));
    Choose(*Dialog.NonProxiedUDPCb, 1);
    EXPECT_EQ(Shown(Dialog), (QList<bool>{false, false, false, true}));
    Choose(*Dialog.IPHandlingPolicyCb, 2);
    EXPECT_EQ(Shown(Dialog), (QList<bool>{true, false, true, false}));
    Choose(*Dialog.IPHandlingPolicyCb, 0);
    // QUIC.
    Dialog.QuicAllowedChk->SetChecked(false);
    EXPECT_EQ(Shown(Dialog), (QList<bool>{false, true, false, true}));
    EXPECT_TRUE(Dialog.QuicNextStartLbl->Caption().contains("next time Quillmere starts"));
    Dialog.QuicAllowedChk->SetChecked(true);
    EXPECT_EQ(Shown(Dialog), (QList<bool>{false, false, false, true}));
  });

  // Saved and started with: the dialog opens with no line, the older choices disabled.
  Settings().SetCEFWBWebRTCIPHandlingPolicy(3);
  Settings().SetCEFWBWebRTCMultipleRoutes(2);
  Settings().SetCEFWBWebRTCNonproxiedUDP(2);
  Settings().SetCEFWBQuicAllowed(false);
  SetStartUpEnginePrefs({3, 2, 2, false});
  Run([](TCEFConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.WebRTCQuickSettingsRg->ItemIndex(), 2);
    EXPECT_EQ(Shown(Dialog), (QList<bool>{false, false, true, false}));
  });
}

}  // namespace
