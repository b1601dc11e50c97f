// The tabbed window's jump list, published as the actions of the program's
// desktop entry: the file passes desktop-file-validate, holds the eleven tasks
// with their switches, titles and icons, and follows a change of language.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/JumpList.h"
#include "support/TestChild.h"
#include "ui/controls/uImgLibrary.h"

namespace {

// Tests the jump list at two points: the desktop entry text on disk, and the task list handed to a
// replaceable writer. Start brings up the module and returns its first tabbed window. Publication
// arrives through the event loop, so the tests pump until the file or the captured list shows the
// awaited state. Validate judges the whole file with the external tool, while ReadText and Actions
// turn it into records to compare by position. Translations and the writer are global state, which
// TearDown resets after each test.
struct TAction {
  QString Name;
  QString Exec;
  QString Icon;
};

// The actions of a desktop entry in file order.
std::vector<TAction> Actions(const QString& aText) {
  std::vector<TAction> Result;
  // Lines before the first action header are skipped, so the main group's own Name, Exec and Icon
  // never mix with the tasks. Values stay as written, with their escapes.
  for (const QString& Line : aText.split(QLatin1Char('\n'))) {
    if (Line.startsWith(QLatin1String("[Desktop Action "))) Result.emplace_back();
    if (Result.empty()) continue;
    if (Line.startsWith(QLatin1String("Name="))) Result.back().Name = Line.mid(5);
    if (Line.startsWith(QLatin1String("Exec="))) Result.back().Exec = Line.mid(5);
    if (Line.startsWith(QLatin1String("Icon="))) Result.back().Icon = Line.mid(5);
  }
  return Result;
}

QString ReadText(const QString& aPath) {
  QFile File(aPath);
  return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
}

// desktop-file-validate's verdict: empty when the file passes.
QString Validate(const QString& aPath) {
  QByteArray Said;
  QByteArray Errors;
  const bool Passed = RunChildToEnd(QStringLiteral("/usr/bin/desktop-file-validate"), {aPath}, Said, 10000, &Errors);
  const QString Output = QString::fromUtf8(Said + Errors);
  // A run that passes but prints "error" still counts as a failure; other output, such as a
  // warning, is let through.
  if (Passed && !Output.contains(QLatin1String("error"))) return {};
  // A failure without output needs some text here, because an empty result means the file passed.
  return Output.isEmpty() ? QStringLiteral("desktop-file-validate did not pass") : Output;
}

// What a failed check printed, readable.
std::string Shown(const QString& aText) { return aText.toStdString();
}

class JumpList : public TAppTest {
 protected:
  void TearDown() override {
    GlobalTranslations().DefaultEnglishValues();
    // A test's writer may capture its locals by reference, so it must be gone before the base
    // class tears down and anything publishes again.
    SetJumpListWriter(nullptr);
    TAppTest::TearDown();
  }
  TTabbedForm* Start() {
    TMainDataModule& Module = MakeModule(TestServices());
    // Callers must check for null before using the window.
    if (!StartModule(Module)) return nullptr;
    Pump(50);
    return TabbedForms(Module).front();
  }
};

}  // namespace

// A space puts the program in quotes, and a dollar sign or backslash also gains a backslash inside
// them. A percent sign is doubled without quotes: /opt/50%/q becomes /opt/50%%/q. Empty arguments
// leave no trailing space.
TEST_F(JumpList, ExecLinesQuoteWhatTheEntryFormatReserves) {
  const struct {
    const char* Path;
    const char* Arguments;
    const char* Line;
  } Rows[] = {
      {"/usr/bin/quillmere", "-w", "/usr/bin/quillmere -w"},
      {"/opt/my apps/quillmere", "-p", "\"/opt/my apps/quillmere\" -p"},
      {"/opt/a$b/q", "", "\"/opt/a\\$b/q\""},
      {"/opt/50%/q", "-m", "/opt/50%%/q -m"},
      {"/opt/back\\slash/q", "", "\"/opt/back\\\\slash/q\""},
  };
  for (const auto& Row : Rows)
    EXPECT_EQ(DesktopExecLine(QString::fromUtf8(Row.Path), QString::fromUtf8(Row.Arguments)), QString::fromUtf8(Row.Line))
        << Row.Path;
  // The entry's own escaping comes on top: a backslash doubles once more.
  EXPECT_EQ(EscapeDesktopValue(QStringLiteral("a\\b\nc")), QStringLiteral("a\\\\b\\nc"));
  // Such an entry still passes the validator.
  QTemporaryDir Folder;
  const QString Path = Folder.filePath(QStringLiteral("quillmere.desktop"));
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  // The path has both a space and a dollar sign, so quoting and escaping meet in one entry.
  File.write(DesktopEntryText({{QStringLiteral("Open a new web browser window"), QStringLiteral("/opt/my apps/q$x"),
                                QStringLiteral("-w"), QString()}})
                 .toUtf8());
  // Closing flushes the text, so the validator's process reads the complete file.
  File.close();
  EXPECT_TRUE(Validate(Path).isEmpty()) << Shown(Validate(Path));
}

TEST_F(JumpList, TheWindowPublishesElevenTasksThatPassTheValidatorAndFollowTheLanguage) {
  TTabbedForm* Window = Start();
  ASSERT_NE(Window, nullptr);
  const QString Path = DesktopEntryPath();
  ASSERT_TRUE(PumpUntil([&] { return QFile::exists(Path); }));
  EXPECT_TRUE(Validate(Path).isEmpty()) << Shown(Validate(Path));
  const std::vector<TAction> Tasks = Actions(ReadText(Path));
  // Stops the test on a wrong count, since the loop below indexes arrays of eleven.
  ASSERT_EQ(Tasks.size(), 11u);
  const char* const Switches[] = {"-w", "-p", "-e", "-n", "-f", "-s", "-h", "-d", "-t", "-c", "-m"};
  // Runs parallel to Switches and the file order. The first two tasks share title 1954, and the
  // second adds " - " and item 1622.
  const int Slots[] = {1954, 1954, 1958, 1957, 1961, 1959, 1955, 1956, 1963, 1962, 1960};
  // Built with the same quoting function, so the check holds wherever the test program lies.
  const QString Program = DesktopExecLine(QCoreApplication::applicationFilePath(), {});
  for (std::size_t I = 0; I < Tasks.size(); ++I) {
    EXPECT_EQ(Tasks[I].Exec, Program + QLatin1Char(' ') + QLatin1String(Switches[I])) << I;
    QString Title = GlobalTranslations().GetItem(Slots[I]);
    if (I == 1) Title += QStringLiteral(" - ") + GlobalTranslations().GetItem(1622);
    EXPECT_EQ(Tasks[I].Name, Title) << I;
    // Icon numbers are padded to three digits: 75 gives 075.ico.
    EXPECT_TRUE(Tasks[I].Icon.endsWith(QStringLiteral("/Fugue/%1.ico").arg(Window->kJumpTasks[I].IconNumber, 3, 10,
                                                                           QLatin1Char('0'))))
        << Tasks[I].Icon.toStdString();
  }
  // The loop compares with the translation table itself; these literals pin the actual English
  // words.
  EXPECT_EQ(Tasks[0].Name, QStringLiteral("Open a new web browser window"));
  EXPECT_EQ(Tasks[1].Name, QStringLiteral("Open a new web browser window - Private mode"));

  // Another language: every title follows.
  GlobalTranslations().SetItem(1954, QStringLiteral("Neues Browserfenster öffnen"));
  GlobalTranslations().SetItem(1622, QStringLiteral("Privater Modus"));
  GlobalTranslations().SetItem(1960, QStringLiteral("Neues Medienfenster öffnen"));
  Window->UpdateTranslation();
  // The file already exists from the first publication, so the wait looks at its content.
  ASSERT_TRUE(PumpUntil([&] { return Actions(ReadText(Path)).front().Name.startsWith(QLatin1String("Neues")); }));
  const std::vector<TAction> Translated = Actions(ReadText(Path));
  EXPECT_EQ(Translated[0].Name, QStringLiteral("Neues Browserfenster öffnen"));
  EXPECT_EQ(Translated[1].Name, QStringLiteral("Neues Browserfenster öffnen - Privater Modus"));
  EXPECT_EQ(Translated[10].Name, QStringLiteral("Neues Medienfenster öffnen"));
  EXPECT_TRUE(Validate(Path).isEmpty()) << Shown(Validate(Path));
}

TEST_F(JumpList, ASetWithoutOneTasksIconFallsBackForThatTaskOnly) {
  TTabbedForm* Window = Start();
  ASSERT_NE(Window, nullptr);
  // "Mine" has every task icon but the web browser's.
  const QString Fugue = ImgResourcesFolder() + QStringLiteral("Fugue/");
  const QString Mine = ImgResourcesFolder() + QStringLiteral("Mine/");
  ASSERT_TRUE(QDir().mkpath(Mine));
  for (const auto& Task : TTabbedForm::kJumpTasks) {
    const QString Name = QStringLiteral("%1.ico").arg(Task.IconNumber, 3, 10, QLatin1Char('0'));
    if (Task.IconNumber == 121) continue;
    // QFile::copy never overwrites, so this also fails if two copied tasks share an icon number or
    // the folder still holds an earlier copy.
    ASSERT_TRUE(QFile::copy(Fugue + Name, Mine + Name)) << Name.toStdString();
  }
  std::vector<std::vector<TJumpListTask>> Published;
  // From here publications land in Published, so the test sees the icon paths directly.
  SetJumpListWriter([&](const QString& aID, const std::vector<TJumpListTask>& aTasks) {
    EXPECT_EQ(aID, QStringLiteral("9EDD89D0-17AE-4EDF-968E-7E69C86D93B8"));
    Published.push_back(aTasks);
    return true;
  });
  GlobalImgLibrary->SetLibraryName(QStringLiteral("Mine"));
  Window->UpdateTranslation();
  ASSERT_TRUE(PumpUntil([&] { return !Published.empty(); }));
  // Gives a surplus second publication time to arrive before the count is checked.
  Pump(30);
  ASSERT_EQ(Published.size(), 1u) << "one publication for the whole rebuild";
  const std::vector<TJumpListTask>& Tasks = Published.front();
  ASSERT_EQ(Tasks.size(), 11u);
  // Only icon 121 is missing from the new set, so task 0 takes it from Fugue while the others stay
  // with Mine.
  EXPECT_EQ(Tasks[0].IconPath, Fugue + QStringLiteral("121.ico"));
  EXPECT_EQ(Tasks[2].IconPath, Mine + QStringLiteral("075.ico"));
  EXPECT_EQ(Tasks[10].IconPath, Mine + QStringLiteral("147.ico"));
  GlobalImgLibrary->SetLibraryName(QStringLiteral("Fugue"));
}
