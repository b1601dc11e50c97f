#pragma once
// The clipboard service of the program over QClipboard; main thread only.
#include "platform/win/ClipboardService.h"

class TQtClipboardService final : public IClipboardService {
 public:
  bool SetText(const QString& aText) override;
  bool GetText(QString& aText) override;
};
