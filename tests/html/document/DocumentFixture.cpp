#include "DocumentFixture.h"

#include "html/document/uEngineMessages.h"
#include "platform/win/Messages.h"

TDocumentFixture::TDocumentFixture(bool aCentral, const QString& aDataString) {
  TDocParameters parameters;
  InitDocParameters(parameters);
  Document = std::make_unique<TDocument>(parameters, aCentral ? &Central : nullptr, QString(), &Host, 1, 0xFFFF,
                                         aDataString, 0, QString(), false);
  Document->Stages = &Stages;
  Document->Interaction = &Interaction;
  Document->Printing = &Printing;
  Document->SetEWThreadID(win::GetCurrentThreadId());
  (void)Drain();
}

TDocumentFixture::~TDocumentFixture() {
  Document->SetEWThreadID(0);
  Document.reset();
  (void)Drain();
}

TPostedMessages TDocumentFixture::Drain() {
  TPostedMessages posted;
  win::MSG msg;
  while (win::PeekMessage(msg, 0, 0, 0, win::PM_REMOVE)) {
    if (msg.hwnd == 0) {
      QString text = EngineMessageName(msg.message);
      if (msg.wParam != 0) text += QStringLiteral(" %1").arg(static_cast<qint64>(msg.wParam));
      posted.Thread.append(text);
    } else {
      QString text = DocumentMessageName(msg.message);
      if (msg.lParam != 0) text += QStringLiteral(" %1").arg(msg.lParam);
      posted.Window.append(text);
    }
  }
  return posted;
}

QString EngineMessageName(win::UINT aMsg) {
  for (const TEngineMessageRow& row : kEngineMessages)
    if (row.Msg == aMsg) return QString::fromLatin1(row.Name);
  return QStringLiteral("0x%1").arg(aMsg, 0, 16);
}
