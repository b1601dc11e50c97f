// The dialog bases: saved window state, hiding that keeps the maximised
// state, the corner preference on Windows 11 and the destruction notice.
#include "ui/dialogs/uChildForm.h"

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "ManagerTestDoubles.h"
#include "platform/win/HostVersion.h"
#include "platform/win/Registry.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uManagerSettings.h"
#include "ui/dialogs/uResourcelessChildForm.h"

namespace {

// Runs the dialog base forms against a fake main form, a scripted dialog service and a faked
// Windows version. The tests create a form, drive it through its calls or window messages, then
// read its state and what the service or the main form recorded. Posted messages reach the main
// form only while the queue is pumped, so results that depend on them are checked after Pump. A
// test may change the host version, which is global, so TearDown resets it before the next test.
class ChildForm : public testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
  void TearDown() override { win::ResetHostVersion(); }

  // Declared before Service because its constructor creates the application, and the scripted
  // service has to be installed after the application's own.
  TMainFormScope Main;
  TInstalledDialogService Service;
};

template <class TForm>
void SavedStateRoundTrip() {
  auto Form = TComponent::Create<TForm>();
  Form->Show();
  Form->SetBounds(40, 50, 300, 200);
  Form->SetWindowState(wsMinimized);
  // What gets stored is the minimised state and the bounds in force at the call. The argument 2
  // only shows in the state the form is left in, which is maximised.
  Form->SaveFormSettings(2);
  EXPECT_EQ(Form->WindowState(), wsMaximized);
  Form->SetWindowState(wsNormal);
  Form->SetBounds(0, 0, 10, 10);
  Form->RestoreFormSettings();
  EXPECT_EQ(Form->WindowState(), wsMinimized) << "state 1 was stored";
  // The rectangle holds edges, not sizes: left 40 plus width 300 gives 340, and top 50 plus height
  // 200 gives 250.
  EXPECT_EQ(Form->NormalBounds(), (TRect{40, 50, 340, 250}));

  auto Fresh = TComponent::Create<TForm>();
  Fresh->SetBounds(40, 50, 300, 200);
  Fresh->RestoreFormSettings();
  EXPECT_EQ(Fresh->BoundsRect(), (TRect{40, 50, 340, 250})) << "nothing saved, nothing changed";
  EXPECT_EQ(Fresh->WindowState(), wsNormal);
}

}  // namespace

TEST_F(ChildForm, SavedStateAndNormalBoundsComeBack) {
  SavedStateRoundTrip<TChildForm>();
  SavedStateRoundTrip<TResourcelessChildForm>();
}

TEST_F(ChildForm, HidingKeepsTheMaximisedStateAndWaitsForTheFirstShow) {
  auto Form = TComponent::Create<TChildForm>();
  EXPECT_EQ(Form->Position(), poScreenCenter);
  EXPECT_TRUE(Form->WindowExStyle() & win::WS_EX_APPWINDOW);
  Form->Handle();
  Form->Show();
  Form->SetWindowState(wsMaximized);
  Form->HideForm();
  EXPECT_FALSE(Form->Visible());
  EXPECT_TRUE(Form->WasMaximized());
  Form->ShowForm();
  EXPECT_TRUE(Form->Visible());
  EXPECT_EQ(Form->WindowState(), wsMaximized);

  auto Later = TComponent::Create<TResourcelessChildForm>();
  // With this flag off ShowForm leaves the form hidden, even though its window already exists.
  Later->SetHasBeenShown(false);
  Later->Handle();
  Later->ShowForm();
  EXPECT_FALSE(Later->Visible()) << "not shown yet: nothing happens";
}

TEST_F(ChildForm, WithoutAWindowNoBoxIsShown) {
  auto Form = TComponent::Create<TChildForm>();
  // The scripted answer is Yes from the start, so the first question's false can only come from
  // the form having no window yet. Once Handle creates one, the same call returns true.
  Service->BoxAnswer = TMessageBoxResult::Yes;
  Form->ShowErrorMsg(QStringLiteral("Title"), QStringLiteral("Text"));
  EXPECT_FALSE(Form->ShowQuestionMsg(QStringLiteral("Title"), QStringLiteral("Text")));
  EXPECT_TRUE(Service->Boxes.empty());
  Form->Handle();
  EXPECT_TRUE(Form->ShowQuestionMsg(QStringLiteral("Title"), QStringLiteral("Text")));
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Owner, Form->Handle());
  EXPECT_EQ(Service->Boxes[0].Icon, TMessageBoxIcon::Question);
}

TEST_F(ChildForm, CornersFollowTheUserOnWindows11AndSquareWhileMaximised) {
  TPrivateDataFolders Folders;
  {
    // The user's setting, as the registry store keeps it for the service object.
    win::TRegistryKey Pointer;
    // The settings go into the registry before the manager is built, and the assertion on
    // RoundedCorners confirms that the stored 3 arrives as rcRoundSmall.
    ASSERT_TRUE(Pointer.OpenKey(win::HKEY_CURRENT_USER, QStringLiteral("\\Software\\Quillmere\\"), true));
    ASSERT_TRUE(Pointer.WriteInteger(QStringLiteral("ConfigurationInstance"), 0));
    win::TRegistryKey Key;
    ASSERT_TRUE(Key.OpenKey(win::HKEY_CURRENT_USER, QStringLiteral("\\Software\\Quillmere\\instance0\\"), true));
    ASSERT_TRUE(Key.WriteInteger(QStringLiteral("RoundedCorners"), 3));
  }
  TManagerFixture Manager(nullptr);
  ASSERT_EQ(ManagerSettings(Manager.Get())->RoundedCorners(), TDWMRoundedCorners::rcRoundSmall);
  Main.Form->Manager = Manager.Get();
  for (const bool Windows11 : {false, true}) {
    win::THostVersion Version;
    // 22000 is the first Windows 11 build and 19045 is a Windows 10 build. The version is set
    // before the form is created, so the form sees it from its first step.
    Version.BuildNumber = Windows11 ? 22000 : 19045;
    win::SetHostVersion(Version);
    Service->CornerWrites.clear();
    auto Form = TComponent::Create<TChildFormEx>();
    EXPECT_EQ(Form->DownloadManager(), Manager.Get());
    Form->Handle();
    Form->AfterCreation();
    Form->Show();
    Form->SetWindowState(wsMaximized);
    Form->Perform(win::WM_SIZE, win::SIZE_RESTORED, 0);  // the same state again: nothing
    Form->SetWindowState(wsNormal);
    Form->Perform(win::WM_SIZE, win::SIZE_RESTORED, 0);
    const win::HWND Window = Form->Handle();
    using TWrites = std::vector<std::pair<win::HWND, int>>;
    // On Windows 11 three writes are expected: small rounding, none while maximised, small
    // rounding again. The WM_SIZE messages sent by hand must not add a repeated value. Windows 10
    // gets no write.
    const TWrites Expected = Windows11 ? TWrites{{Window, DWMWCP_ROUNDSMALL}, {Window, DWMWCP_DONOTROUND},
                                                 {Window, DWMWCP_ROUNDSMALL}}
                                       : TWrites{};
    EXPECT_EQ(Service->CornerWrites, Expected) << (Windows11 ? "Windows 11" : "Windows 10");
    EXPECT_EQ(Form->RoundedCorners(), Windows11 ? TDWMRoundedCorners::rcRoundSmall : TDWMRoundedCorners::rcDefault);
  }
  // Manager is a local and is destroyed before the fixture's main form, so the raw pointer is
  // cleared first.
  Main.Form->Manager = nullptr;
}

TEST_F(ChildForm, TheMainFormHearsOfADestroyedFormOnlyWhenAsked) {
  Main.Form->Handle();
  // Only the pass with Notify set may leave a message. Together with the code-built form below
  // that makes two, told apart by their tags -5 and 7, which travel in LParam.
  for (const bool Notify : {false, true}) {
    auto Form = TComponent::Create<TChildForm>();
    Form->SetTag(-5);
    Form->SetNotifyChildDestruction(Notify);
    Form.reset();
  }
  auto Code = TComponent::Create<TResourcelessChildFormEx>();
  Code->SetTag(7);
  Code->SetNotifyChildDestruction(true);
  Code.reset();
  Pump();
  ASSERT_EQ(Main.Form->Received.size(), 2u);
  EXPECT_EQ(Main.Form->Received[0].Msg, MAINFORM_CHILD_FORM_DESTROYED);
  EXPECT_EQ(Main.Form->Received[0].WParam, 0u);
  EXPECT_EQ(Main.Form->Received[0].LParam, -5);
  EXPECT_EQ(Main.Form->Received[1].LParam, 7);
}

TEST_F(ChildForm, CodeBuiltFormsLayOutAgainOnRequest) {
  struct TLaidOut final : TResourcelessChildForm {
    using TResourcelessChildForm::TResourcelessChildForm;
    int Layouts = 0;
    void ResizeControls() override { ++Layouts; }
  };
  auto Form = TComponent::Create<TLaidOut>();
  // The request is posted, not sent, so the layout runs only once the queue is pumped. A count of
  // exactly 1 also shows that creating the form and its window adds no layout through this
  // override.
  win::PostMessage(Form->Handle(), FORM_RESIZE_CONTROLS, 0, 0);
  Pump();
  EXPECT_EQ(Form->Layouts, 1);
}
