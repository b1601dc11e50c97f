#include "platform/vcl/EditMemo.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QWidget>

namespace {

// Tells the control when its edit loses the focus.
class TExitFilter final : public QObject {
 public:
  TExitFilter(TEditMemo& aControl, QObject* aParent) : QObject(aParent), FControl(aControl) {}

 protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
    if (aEvent->type() == QEvent::FocusOut && FControl.OnExit) FControl.OnExit(&FControl);
    return QObject::eventFilter(aWatched, aEvent);
  }

 private:
  TEditMemo& FControl;
};

}  // namespace

TEditMemo::TEditMemo(TComponent* AOwner) : TWinControl(AOwner), FEditor(new QPlainTextEdit(Widget())) {
  FEditor->setTabChangesFocus(true);
  FEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
  FEditor->installEventFilter(new TExitFilter(*this, FEditor));
  QObject::connect(FEditor, &QPlainTextEdit::textChanged, FEditor, [this] {
    if (OnChange) OnChange(this);
  });
  SetScrollBars(ssNone);
  FEditor->show();
}

TEditMemo::~TEditMemo() = default;

QStringList TEditMemo::Lines() const {
  const QString Shown = FEditor->toPlainText();
  if (Shown.isEmpty()) return {};
  QStringList Result = Shown.split(u'\n');
  if (Shown.endsWith(u'\n')) Result.removeLast();
  return Result;
}

void TEditMemo::SetLines(const QStringList& aLines) { SetText(aLines.join(u'\n')); }

QString TEditMemo::Text() const { return FEditor->toPlainText(); }

void TEditMemo::SetText(const QString& aValue) {
  QString Unified = aValue;
  Unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Unified.replace(u'\r', u'\n');
  if (Unified == FEditor->toPlainText()) return;
  FEditor->setPlainText(Unified);
}

void TEditMemo::SetScrollBars(TScrollStyle aValue) {
  FScrollBars = aValue;
  const bool Vertical = aValue == ssVertical || aValue == ssBoth;
  const bool Horizontal = aValue == ssHorizontal || aValue == ssBoth;
  FEditor->setVerticalScrollBarPolicy(Vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  FEditor->setHorizontalScrollBarPolicy(Horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TEditMemo::Resize() {
  FEditor->setGeometry(0, 0, Width(), Height());
  TWinControl::Resize();
}
