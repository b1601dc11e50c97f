// The inspector's launcher: it opens the window at the chosen node, re-targets an
// open one, and is the one door through which engine threads reach the window.
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <exception>

#include "html/panel/uDOMInspector.h"
#include "platform/win/Messages.h"

Q_DECLARE_LOGGING_CATEGORY(lcDocPanel)

TDevHelper::TDevHelper(IDOMInspectorPanel* aHTMLDocPanelObj) : FHTMLDocPanelObj(aHTMLDocPanelObj) {}

TDevHelper::~TDevHelper() {
  // Nobody can hold a reference any more, so no hand-over is running.
  FFormIsShowing.store(false);
  FDOMInspector.reset();
}

void TDevHelper::SetSelectedNodeData(qint32 aInternalID, qint32 aLineID, float aLeft) {
  RememberSelectedNode(aInternalID, aLineID, aLeft);
  if (FDOMInspector) FDOMInspector->SetSelectedNodeData(aInternalID, aLineID, aLeft);
}

void TDevHelper::RememberSelectedNode(qint32 aInternalID, qint32 aLineID, float aLeft) {
  FInternalID = aInternalID;
  FLineID = aLineID;
  FLeft = aLeft;
}

void TDevHelper::SetDocID(qint32 aValue) {
  FDocID = aValue;
  if (FFormIsShowing.load() && FDOMInspector) {
    FDOMInspector->SetDocID(aValue);
    FDOMInspector->UpdateAllData();
    return;
  }
  (void)Execute();
}

bool TDevHelper::Execute() {
  if (FFormIsShowing.load()) return false;
  DestroyForm();
  auto form = std::make_unique<TDOMInspector>(nullptr);
  form->AfterConstruction();
  form->SetDevHelper(weak_from_this());
  form->SetDocID(FDocID);
  form->SetHTMLDocPanelObj(FHTMLDocPanelObj);
  form->SetImageSource(FDownloadManager);
  form->SetSelectedNodeData(FInternalID, FLineID, FLeft);
  form->AfterCreation();
  // The handle exists before an engine thread may ask for it.
  (void)form->Handle();
  {
    const TCSGuard guard(&FHandOverCS);
    if (!guard) return false;
    FDOMInspector = std::move(form);
  }
  FDOMInspector->Show();
  FFormIsShowing.store(true);
  FDOMInspector->UpdateAllData();
  return true;
}

std::unique_ptr<TDOMInspector> TDevHelper::DetachForm() {
  FFormIsShowing.store(false);
  // Waits for a hand-over in progress; afterwards no engine thread finds the window.
  const TCSGuard guard(&FHandOverCS);
  return std::move(FDOMInspector);
}

void TDevHelper::DestroyForm() {
  std::unique_ptr<TDOMInspector> form = DetachForm();
  if (form && form->Visible()) form->Hide();
}

void TDevHelper::WindowClosing() { FFormIsShowing.store(false); }

void TDevHelper::WindowClosed() {
  // The close runs inside the window's own handlers: it is freed after them.
  QTimer::singleShot(0, [weak = weak_from_this(), form = QPointer<QWidget>(FDOMInspector ? FDOMInspector->Widget()
                                                                                             : nullptr)] {
    const std::shared_ptr<TDevHelper> helper = weak.lock();
    if (helper && form && helper->FDOMInspector && helper->FDOMInspector->Widget() == form.data() &&
        !helper->FFormIsShowing.load())
      helper->DestroyForm();
  });
}

bool TDevHelper::CopyTree(const TInspectorTreeItem& aSrcRootTreeItem) {
  const TCSGuard guard(&FHandOverCS);
  return guard && FDOMInspector && FFormIsShowing.load() && FDOMInspector->CopyTree(aSrcRootTreeItem);
}

bool TDevHelper::CopyNodeInfo(const TInspectorNodeDetails& aInfo) {
  const TCSGuard guard(&FHandOverCS);
  return guard && FDOMInspector && FFormIsShowing.load() && FDOMInspector->CopyNodeInfo(aInfo);
}

bool TDevHelper::CopyPathArray(QList<qint32>& aPathArray) {
  const TCSGuard guard(&FHandOverCS);
  return guard && FDOMInspector && FFormIsShowing.load() && FDOMInspector->CopyPathArray(aPathArray);
}

bool TDevHelper::CopySelectedData(qint32& aInternalID, qint32& aLineID, float& aLeft) {
  const TCSGuard guard(&FHandOverCS);
  return guard && FDOMInspector && FFormIsShowing.load() &&
         FDOMInspector->CopySelectedData(aInternalID, aLineID, aLeft);
}

bool TDevHelper::PostInspectorMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  const TCSGuard guard(&FHandOverCS);
  return guard && FDOMInspector && FDOMInspector->HandleAllocated() &&
         win::PostMessage(FDOMInspector->Handle(), aMsg, aWParam, aLParam);
}
