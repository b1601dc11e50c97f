// The inspector's lifetime under load: windows open and close, and panels go with
// their window open, while engine threads keep handing trees and details to
// whatever launcher they reached. Run it in the sanitizer builds too.
#include <gtest/gtest.h>

#include <mutex>

#include "DocPanelTestSupport.h"
#include "InspectorDocumentDouble.h"
#include "html/panel/uDOMInspector.h"
#include "platform/win/Messages.h"

namespace {

constexpr qint32 kDocID = 77;

TScriptedTreeItem StressPage() {
  TScriptedTreeItem body{QStringLiteral("BODY"), 2, 20, 0.5F, {}};
  for (int i = 0; i < 40; ++i) body.Children.push_back({QStringLiteral("DIV %1").arg(i), 10 + i, 100 + i, 1.0F, {}});
  return TScriptedTreeItem{QStringLiteral("#document"), 1, 10, 0.25F, {body}};
}

void Pump(int aMs) { (void)win::RunUntil([] { return false; }, aMs); }

}  // namespace

TEST(DOMInspectorStress, WindowsComeAndGoAndPanelsAreFreedWhileEngineThreadsHandOver) {
  std::mutex panelLock;
  THTMLDocPanel* panel = nullptr;  // guarded by panelLock, as a document's owner pointer is alive
  TInspectorDocumentDouble document(kDocID, [&] {
    const std::lock_guard lock(panelLock);
    return panel != nullptr ? panel->InspectorReceiver() : nullptr;
  });
  document.SetPage(StressPage(), {TScriptedNode{12, 102, 1.0F, QStringLiteral("DIV - ID : 12"), {}, {}}});
  document.RuleSearchTree = StressPage();
  document.StartHandOvers(3);

  for (int round = 0; round < 8; ++round) {
    auto scene = std::make_unique<TDocPanelScene>();
    {
      const std::lock_guard lock(panelLock);
      panel = scene->Panel;
    }
    const std::shared_ptr<IDocPanelDevHelper> helper = scene->Panel->DevHelper();
    ASSERT_TRUE(helper);
    for (int turn = 0; turn < 4; ++turn) {
      ASSERT_TRUE(scene->Panel->ShowDevHelper(kDocID, 12, 102, 1.0F));
      ASSERT_TRUE(helper->FormShowing());
      Pump(8);
      auto* launcher = dynamic_cast<TDevHelper*>(helper.get());
      ASSERT_NE(launcher, nullptr);
      if (turn % 2 == 0 && launcher->DOMInspector() != nullptr)
        launcher->DOMInspector()->Close();  // as the user closes it
      else
        helper->DestroyForm();
      Pump(2);
    }
    // The last window stays open while its panel goes.
    ASSERT_TRUE(scene->Panel->ShowDevHelper(kDocID, 12, 102, 1.0F));
    Pump(5);
    {
      const std::lock_guard lock(panelLock);
      panel = nullptr;
    }
    scene.reset();
    EXPECT_FALSE(helper->FormShowing()) << "the panel closed its window before letting the launcher go";
    Pump(2);
  }
  document.StopHandOvers();
  EXPECT_GT(document.HandOvers(), 0);
}
