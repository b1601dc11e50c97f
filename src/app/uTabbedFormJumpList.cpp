// The tabbed window's jump list: eleven tasks that start the program with a
// switch for a new window of one kind, titled in the user's language, each
// with its icon from the current icon set (or the default set).
#include <QCoreApplication>
#include <QFileInfo>
#include <exception>

#include "app/uAppLog.h"
#include "app/uTabbedForm.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/JumpList.h"
#include "ui/controls/uImgLibrary.h"

namespace {

constexpr int kSlotPrivateMode = 1622;

// The icon file of a number in the current set, else in the default set;
// empty when neither has one.
QString TaskIconPath(int aNumber) {
  if (GlobalImgLibrary == nullptr) return {};
  for (const bool Default : {false, true}) {
    const QString Path = GlobalImgLibrary->ICOImagePath(aNumber, Default);
    if (QFileInfo::exists(Path)) return Path;
  }
  return {};
}

}  // namespace

const TTabbedForm::TJumpTask TTabbedForm::kJumpTasks[11] = {
    {1954, 0, "-w", 121},
    {1954, kSlotPrivateMode, "-p", 170},
    {1958, 0, "-e", 75},
    {1957, 0, "-n", 149},
    {1961, 0, "-f", 113},
    {1959, 0, "-s", 83},
    {1955, 0, "-h", 27},
    {1956, 0, "-d", 51},
    {1963, 0, "-t", 119},
    {1962, 0, "-c", 35},
    {1960, 0, "-m", 147},
};

void TTabbedForm::UpdateJumpList() {
  if (FJumpList == nullptr) return;
  const QString Program = QCoreApplication::applicationFilePath();
  const TTranslationsEx& Texts = GlobalTranslations();
  FJumpList->ClearTasks();
  for (const TJumpTask& Task : kJumpTasks) {
    QString Title = Texts.GetItem(Task.TitleSlot);
    if (Task.SuffixSlot != 0) Title += QStringLiteral(" - ") + Texts.GetItem(Task.SuffixSlot);
    FJumpList->AddTask(TJumpListTask{Title, Program, QString::fromLatin1(Task.Arguments), TaskIconPath(Task.IconNumber)});
  }
}
