// Tab through a document shown in a window: each control in tab order takes the
// focus, and past the last one the document tells its window to move the keyboard
// focus on.
#include <gtest/gtest.h>

#include <memory>

#include "BoxFont.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/forms/uControlElement.h"
#include "support/ReplyWindow.h"

namespace {

class TWindowComponent : public IDocumentComponent {
 public:
  win::HWND ExistingHandle() const override { return Window.Handle(); }
  TDocumentTab Tab() const override { return TDocumentTab::Browser; }
  TReplyWindow Window;
};

struct TShownDocument {
  TWindowComponent Component;
  std::unique_ptr<TDocument> Document;

  explicit TShownDocument(const QString& aBody) {
    EnsureBoxFont();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    TDocParameters parameters;
    InitDocParameters(parameters);
    Document = std::make_unique<TDocument>(parameters, nullptr, QString(), &Component, 1, 0xFFFF, QString(), 0,
                                           QString(), false);
    EXPECT_TRUE(Document->ParseAndSelectRules(QStringLiteral("<!DOCTYPE html><body>") + aBody));
  }
  QString Focused() const {
    const TControlElement* const control = Document->FocusedControl();
    return control != nullptr ? control->GetAttrib_ID() : QStringLiteral("-");
  }
};

TEST(DocumentTabOrder, TabVisitsTheControlsThenHandsTheFocusOn) {
  TShownDocument shown(QStringLiteral("<a id=a href=x>a</a> <a id=b href=x tabindex=2>b</a>"));
  TDocument& document = *shown.Document;
  QStringList seen;
  for (int i = 0; i < 4; ++i) {
    document.NextDocControl();
    seen << shown.Focused();
  }
  EXPECT_EQ(seen.join(QLatin1Char(' ')), QStringLiteral("b a - b"));
  auto* const b = dynamic_cast<TControlElement*>(document.FocusedControl());
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->GetFocused());
  EXPECT_EQ(shown.Component.Window.Await(DOC_FOCUS_NEXT_MSG, 2000), document.DocID());
  EXPECT_EQ(shown.Component.Window.Await(DOC_FOCUS_NEXT_MSG, 50), -1);
}

TEST(DocumentTabOrder, WithoutControlsTabHandsTheFocusOnAtOnce) {
  TShownDocument shown(QStringLiteral("<p>text only</p>"));
  shown.Document->NextDocControl();
  EXPECT_EQ(shown.Document->FocusedControl(), nullptr);
  EXPECT_NE(shown.Component.Window.Await(DOC_FOCUS_NEXT_MSG, 2000), -1);
}

TEST(DocumentTabOrder, LeavingTheLastControlUnfocusesIt) {
  TShownDocument shown(QStringLiteral("<a id=a href=x>a</a>"));
  shown.Document->NextDocControl();
  auto* const a = shown.Document->FocusedControl();
  ASSERT_NE(a, nullptr);
  shown.Document->NextDocControl();
  EXPECT_FALSE(a->GetFocused());
  EXPECT_EQ(shown.Document->FocusedControl(), nullptr);
}

}  // namespace
