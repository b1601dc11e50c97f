/*
 * Gives a test its own panel filling a visible form; the set-up step can be left out to test the
 * panel before it.
 */
#pragma once
// An editor panel on a shown form, set up as its owner does it.
#include <memory>

#include "editors/ui/uEditorPanel.h"
#include "editors/ui/uSyntaxRichEdit.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"

struct TEditorPanelFixture {
  explicit TEditorPanelFixture(bool aSetUp = true, int aWidth = 640, int aHeight = 360) {
    EnsureApplication();
    Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, aWidth, aHeight);
    Form->Show();
    Panel = TComponent::Create<TEditorPanel>();
    Panel->SetParent(Form.get());
    Panel->SetBounds(0, 0, aWidth, aHeight);
    if (aSetUp) Panel->AfterCreation();
    // The condition never holds, so this handles Qt events until the limit runs out.
    RunQtUntil([] { return false; }, 10);
  }
  TSyntaxRichEdit& Edit() const { return *Panel->Editor(); }

  std::unique_ptr<TCustomForm> Form;
  // Declared after Form, so it is destroyed before the form it sits on.
  std::unique_ptr<TEditorPanel> Panel;
};
