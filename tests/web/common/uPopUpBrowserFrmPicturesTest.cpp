// The popup window's pictures under docs/web: its address strip with the closed
// padlock, its warning page, and its info panel fully shown.
#include <gtest/gtest.h>

#include "foundation/uEventThread.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"
#include "support/IconPackages.h"
#include "support/TestSystemFolders.h"
#include "support/web/RecordingPopUpBrowserFrm.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uPanelEx.h"
#include "web/common/WebDialogTestSupport.h"

// Lays the three pictures out in one window, one after another: each state is checked just before
// its picture is written, so a wrong state shows up as a failed check and not only as an odd
// picture.
TEST(PopUpBrowserFrmPictures, AddressStripWarningPageAndInfoPanel) {
  EnsureApplication();
  TTempSystemFolders SystemFolders;
  ASSERT_TRUE(SystemFolders.IsValid());
  SetResourceReader(&BuiltInIconPackage);
  CreateGlobalImgLibrary();
  {
    // The inner block frees the popup before the image library and the resource reader are taken
    // away below.
    auto Popup = TComponent::Create<TRecordingPopUpBrowserFrm>();
    Popup->AfterCreation();
    Popup->SetBounds(0, 0, 560, 420);
    Popup->Show();
    Popup->HoldTimers();
    Popup->SetCurrentURI(QStringLiteral("https://www.example.org/welcome"));
    ASSERT_TRUE(Popup->UpdateURILabel(Popup->CurrentURI()));
    Popup->SetShowLock(true);
    EXPECT_TRUE(Popup->LockedPicture()->Visible());
    WriteDocPicture(*Popup, "popup-window.png");

    Popup->ShowInfoPanel(QStringLiteral("Full screen mode"), QStringLiteral("Press F11 to go back to windowed mode"),
                         clWhite);
    // Held again now that the info panel is shown, so that the ticks posted below move it.
    Popup->HoldTimers();
    // Each tick is posted and handled before the next one; after thirty the panel must have
    // reached its resting place at top 0, which is checked before the picture is taken.
    for (int I = 0; I < 30; ++I) {
      ASSERT_TRUE(win::PostMessage(Popup->Handle(), EVENT_THREAD_TICK_MSG, 0,
                                   static_cast<win::LPARAM>(Popup->InfoTimerID())));
      (void)win::ProcessMessages();
    }
    EXPECT_EQ(Popup->InfoPnl()->Top(), 0);
    WriteDocPicture(*Popup, "popup-info-panel.png");
    Popup->HideInfoPanel();

    Popup->ShowWarning(QStringLiteral("https://phish.example/login"), 1);
    EXPECT_TRUE(Popup->WarningBkgPnl()->Visible());
    WriteDocPicture(*Popup, "popup-warning.png");
    Popup->BeforeDestruction();
  }
  DestroyGlobalImgLibrary();
  SetResourceReader(nullptr);
}
