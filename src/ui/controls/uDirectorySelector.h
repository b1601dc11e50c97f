#pragma once
// A component that shows the system's folder browser, with Caption above the
// folders and InitialDir selected, and keeps the folder the user chose.
#include <QString>

#include "platform/vcl/Component.h"

class TDirectorySelector : public TComponent {
 public:
  explicit TDirectorySelector(TComponent* AOwner) : TComponent(AOwner) {}

  const QString& InitialDir() const { return FInitialDir; }
  void SetInitialDir(const QString& aValue) { FInitialDir = aValue; }
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aValue) { FCaption = aValue; }
  const QString& SelectedDir() const { return FSelectedDir; }

  // True with SelectedDir set when the user chose a folder; false when the
  // browser could not be shown or the user cancelled.
  bool Execute();

 private:
  QString FInitialDir;
  QString FSelectedDir;
  QString FCaption;
};
