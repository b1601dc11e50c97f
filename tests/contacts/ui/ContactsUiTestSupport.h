#pragma once
// What the contact editor's tests share: the offscreen application, a form to
// hold the groups, and a pump of the posted messages.
#include <QString>
#include <memory>
#include <ostream>

#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"

// Runs the posted messages of the main thread for a moment.
inline void PumpMessages(int aMs = 30) {
  RunQtUntil([] { return false; }, aMs);
}

struct TTestForm {
  TTestForm() : Form((EnsureApplication(), TComponent::Create<TCustomForm>())) { Form->SetBounds(0, 0, 640, 900); }
  std::unique_ptr<TCustomForm> Form;
};

inline void PrintTo(const QString& aText, std::ostream* aStream) { *aStream << '"' << aText.toStdString() << '"'; }
