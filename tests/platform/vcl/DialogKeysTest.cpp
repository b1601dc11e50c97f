// The dialog keys of a form: Tab, the arrows, Enter and Esc are offered to the form
// unless the focused control's dialog code wants them or it asks for the key itself
// (the want-special-key query); every other key goes straight to the control.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/vcl/VclTypes.h"

namespace {

// A control whose dialog code and want-special-key answer the test sets; it notes
// the keys that reach it.
class TKeyControl : public TWinControl {
 public:
  using TWinControl::TWinControl;
  win::LRESULT DialogCode = 0;
  std::vector<int> Special;  // the keys it asks for itself
  std::vector<int> Received;

 protected:
  void WndProc(TMessage& aMessage) override {
    const int Key = static_cast<int>(aMessage.WParam);
    switch (aMessage.Msg) {
      case win::WM_GETDLGCODE:
        aMessage.Result = DialogCode;
        return;
      case win::CM_WANTSPECIALKEY:
        aMessage.Result = std::find(Special.begin(), Special.end(), Key) != Special.end() ? 1 : 0;
        return;
      case win::WM_KEYDOWN:
        Received.push_back(Key);
        break;
      default:
        break;
    }
    TWinControl::WndProc(aMessage);
  }
};

// Notes the dialog keys offered to it, then handles them as a form does.
class TWatchForm : public TCustomForm {
 public:
  using TCustomForm::TCustomForm;
  std::vector<int> Offered;

 protected:
  void WndProc(TMessage& aMessage) override {
    if (aMessage.Msg == win::CM_DIALOGKEY) Offered.push_back(static_cast<int>(aMessage.WParam));
    TCustomForm::WndProc(aMessage);
  }
};

struct TKeyForm {
  std::unique_ptr<TWatchForm> Form = (EnsureApplication(), TComponent::Create<TWatchForm>());
  TKeyControl* Control = TComponent::CreateOwned<TKeyControl>(*Form);
  TButton* Other = TComponent::CreateOwned<TButton>(*Form);
  TKeyForm() {
    Form->SetBounds(20, 20, 300, 200);
    Control->SetParent(Form.get());
    Control->SetBounds(10, 10, 100, 50);
    Control->SetTabStop(true);
    Other->SetParent(Form.get());
    Other->SetBounds(10, 80, 80, 24);
    Form->Show();
    Form->Widget()->activateWindow();
    (void)RunQtUntil([&] { return Form->Widget()->isActiveWindow(); }, 2000);
    Control->SetFocus();
  }
  void Press(int aKey) { (void)TWinControl::DeliverInput(*Control, win::WM_KEYDOWN, aKey, 1); }
};

}  // namespace

TEST(DialogKeys, ArrowsTabEnterAndEscGoToTheFormUnlessTheControlWantsThem) {
  using namespace win;
  struct TRow {
    const char* Name;
    LRESULT DialogCode;
    std::vector<int> Special;
    int Key;
    bool Offered;
  };
  const TRow Rows[] = {
      {"an arrow, not wanted", 0, {}, VK_LEFT, true},
      {"each arrow, not wanted", 0, {}, VK_DOWN, true},
      {"an arrow the dialog code wants", DLGC_WANTARROWS, {}, VK_UP, false},
      {"an arrow with only characters wanted", DLGC_WANTCHARS, {}, VK_RIGHT, true},
      {"Enter, not wanted", DLGC_WANTARROWS | DLGC_WANTCHARS, {}, VK_RETURN, true},
      {"Esc, all keys wanted", DLGC_WANTALLKEYS, {}, VK_ESCAPE, false},
      {"Tab, not wanted", DLGC_WANTARROWS, {}, VK_TAB, true},
      {"Tab, asked for", 0, {VK_TAB}, VK_TAB, false},
      {"an arrow, asked for", 0, {VK_LEFT}, VK_LEFT, false},
      {"a letter is no dialog key", 0, {}, 'A', false},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    TKeyForm Keys;
    Keys.Control->DialogCode = Row.DialogCode;
    Keys.Control->Special = Row.Special;
    Keys.Press(Row.Key);
    EXPECT_EQ(Keys.Form->Offered, Row.Offered ? std::vector<int>{Row.Key} : std::vector<int>{});
    if (Row.Key != VK_TAB || !Row.Offered) {
      EXPECT_EQ(Keys.Control->Received, std::vector<int>{Row.Key}) << "nothing took it on the way";
    }
  }
}

TEST(DialogKeys, ATabTheControlAsksForStaysWithItAndMovesNoFocus) {
  TKeyForm Keys;
  ASSERT_TRUE(Keys.Control->Focused());
  Keys.Control->Special = {win::VK_TAB};
  Keys.Press(win::VK_TAB);
  EXPECT_TRUE(Keys.Control->Focused());
  EXPECT_EQ(Keys.Control->Received, std::vector<int>{win::VK_TAB});

  Keys.Control->Special.clear();
  Keys.Press(win::VK_TAB);
  EXPECT_TRUE(Keys.Other->Focused()) << "the form's Tab moved on";
  EXPECT_EQ(Keys.Control->Received, std::vector<int>{win::VK_TAB});
}
