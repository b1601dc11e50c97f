#pragma once
// While it lives, the dialog service lists the installed fonts as the program's
// does for the screen, so that documents match page fonts as in the program.
#include <QFontDatabase>
#include <memory>

#include "foundation/TestDialogService.h"
#include "platform/win/DialogService.h"

class TScreenFonts {
 public:
  TScreenFonts() : FPrevious(DialogService()) {
    auto dialogs = std::make_shared<TTestDialogService>();
    dialogs->FontFaces = QFontDatabase::families();
    SetDialogService(dialogs);
  }
  ~TScreenFonts() { SetDialogService(FPrevious); }
  TScreenFonts(const TScreenFonts&) = delete;
  TScreenFonts& operator=(const TScreenFonts&) = delete;

 private:
  std::shared_ptr<IDialogService> FPrevious;
};
