#include "FormPage.h"

#include "CSSFixtures.h"

#include <QStringList>
#include <memory>

#include "foundation/uBrowserRecords.h"
#include "foundation/uFormDataSet.h"
#include "BoxFont.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uTransferRecords.h"
#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "resources/elements/uDocumentCentral.h"
#include "support/ReplyWindow.h"

TControlElement* TFormPage::Control(const QString& aId) const { return dynamic_cast<TControlElement*>(ById(aId)); }


QString StoredLinkAction(TDocument& aDocument) {
  TLinkActionInfo info;
  // A document without a central service numbers every action 0.
  if (!aDocument.CopyLinkAction(info, 0) || info.LinkAction == 0) return QStringLiteral("none");
  const std::unique_ptr<TFormDataSetList> data(info.FormDataSetList);
  QString line = QStringLiteral("%1 %2 target=%3 type=%4")
                     .arg(info.LinkAction)
                     .arg(info.URI, info.Target, info.ContentType);
  if (!info.AppPath.isEmpty()) line += QStringLiteral(" app=") + info.AppPath;
  if (info.Action != 1) line += QStringLiteral(" action=%1").arg(info.Action);
  if (data) {
    QStringList pairs;
    for (int i = 0; i < data->Count(); ++i)
      pairs << QStringLiteral("%1=%2/%3").arg((*data)[i]->Name, (*data)[i]->Value).arg((*data)[i]->ValueType);
    line += QStringLiteral(" | ") + pairs.join(QLatin1Char(' '));
  }
  return line;
}

QString TFormPage::LinkAction() const { return StoredLinkAction(Document()); }

namespace {

void ClickControl(TDocument& aDocument, TControlElement* aControl, TShiftState aShift) {
  aControl->OnLeftMouseButtonDown(aShift, TPoint{});
  aControl->OnLeftMouseButtonUp(aShift, TPoint{});
  aDocument.HTMLNode()->UnClick();
}

void KeyControl(TDocument& aDocument, TControlElement* aControl, quint16 aKey) {
  aControl->OnKeyDown(aKey, 1, {});
  aControl->OnKeyUp(aKey, 1, {});
  aDocument.HTMLNode()->UnClick();
}

// Serves nothing; its protocol list has at most the entry for news.
class TQuietCentral : public IDocumentCentral {
 public:
  bool LoadStyle(const TURI*, const TURI*, IResourceDocument*, quint8, TResourceElement*& aStyleElement) override {
    aStyleElement = nullptr;
    return false;
  }
  int Status() override { return 0; }
  int GetNextDocID() override { return 7; }
  bool LoadText(const QString&, const QString&, IResourceDocument*, quint8, TResourceElement*& aTextElement,
                bool) override {
    aTextElement = nullptr;
    return false;
  }
  TRect DocumentMargins() override { return TRect{}; }
  bool DefaultStyle() override { return true; }
  TColor DefaultInputColor() const override { return 0; }
  TColor DefaultComboBoxColor() const override { return 0; }
  TColor DefaultMemoColor() const override { return 0; }
  TColor DefaultButtonColor() const override { return 0; }
  bool Cache_CheckSize() override { return true; }
  void Bookmark_UpdateFavIconHash(const QString&, quint64) override {}
  void RemoveDocFromResources(qint32) override {}
  bool SearchProtocolScheme(qint32 aScheme, QString& aPath, QString& aSchemeStr, int& aAction) override {
    // 86 is the scheme table's news.
    if (ProtocolApp.isEmpty() || aScheme != 86) return false;
    aPath = ProtocolApp;
    aSchemeStr = QStringLiteral("news");
    aAction = 3;
    return true;
  }
  QString ProtocolApp;
};

class TWindowComponent : public IDocumentComponent {
 public:
  explicit TWindowComponent(TDocumentTab aTab) : FTab(aTab) {}
  win::HWND ExistingHandle() const override { return Window.Handle(); }
  TDocumentTab Tab() const override { return FTab; }
  TReplyWindow Window;

 private:
  TDocumentTab FTab;
};

}  // namespace

struct TShownPage::TParts {
  explicit TParts(TDocumentTab aTab) : Component(aTab) {}
  TQuietCentral Central;
  TWindowComponent Component;
};

TShownPage::TShownPage(const QString& aBody, TDocumentTab aTab, const QString& aProtocolApp)
    : FParts(std::make_unique<TParts>(aTab)) {
  EnsureBoxFont();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  FParts->Central.ProtocolApp = aProtocolApp;
  TDocParameters parameters;
  InitDocParameters(parameters);
  FDocument = std::make_unique<TDocument>(parameters, &FParts->Central, QString(), &FParts->Component, 1, 0xFFFF,
                                          QString(), 0, QString(), false);
  TURI base;
  base.SetURI(QStringLiteral("http://127.0.0.1/dir/page.html"));
  FDocument->SetBaseURI(&base);
  (void)FDocument->ParseAndSelectRules(QStringLiteral("<!DOCTYPE html><body>") + aBody);
}

TShownPage::~TShownPage() = default;

TControlElement* TShownPage::Control(const QString& aId) const {
  return dynamic_cast<TControlElement*>(FindElementById(*FDocument, aId));
}

TReplyWindow& TShownPage::Window() const { return FParts->Component.Window; }

void TShownPage::Click(const QString& aId, TShiftState aShift) const { ClickControl(*FDocument, Control(aId), aShift); }

void TShownPage::Key(const QString& aId, quint16 aKey) const { KeyControl(*FDocument, Control(aId), aKey); }

QString TShownPage::LinkAction() const { return StoredLinkAction(*FDocument); }

QString TShownPage::Focused() const {
  const TControlElement* const control = FDocument->FocusedControl();
  return control != nullptr ? control->GetAttrib_ID() : QStringLiteral("-");
}

void TFormPage::Click(const QString& aId, TShiftState aShift) const { ClickControl(Document(), Control(aId), aShift); }

void TFormPage::Key(const QString& aId, quint16 aKey) const { KeyControl(Document(), Control(aId), aKey); }
