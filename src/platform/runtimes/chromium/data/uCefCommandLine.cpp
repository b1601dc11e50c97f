// The command line: program, switches and arguments, read from an argument vector,
// from a text or from this process.
#include "platform/runtimes/chromium/data/uCefCommandLine.h"

#include <QFile>
#include <QList>
#include <mutex>
#include <optional>
#include <QPair>
#include <QStringList>

#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStringContainers.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace cef {
namespace {

// An argument vector longer than this is not a command line.
constexpr int CMaxArguments = 65536;

struct TCommandLineData {
  QString FProgram;
  QStringList FWrapper;  // what a wrapper put between the program and the switches
  QList<QPair<QString, QString>> FSwitches;
  QStringList FArguments;
};

// The words of a command line text: split at blanks, double quotes group.
QStringList SplitCommandLine(const QString& aText) {
  QStringList words;
  QString word;
  bool quoted = false;
  bool inWord = false;
  for (const QChar c : aText) {
    if (c == u'"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')) {
      if (inWord) words << word;
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words << word;
  return words;
}

QString Quoted(const QString& aWord) {
  return aWord.isEmpty() || aWord.contains(u' ') || aWord.contains(u'\t') ? u'"' + aWord + u'"' : aWord;
}

struct TCommandLineObject : TRefCounted<TCommandLineObject, TLedgerType::CommandLine> {
  cef_command_line_t FStruct{};
  std::atomic<int> FRefs{1};
  std::shared_ptr<TCommandLineData> FData;
  bool FReadOnly;

  TCommandLineObject(std::shared_ptr<TCommandLineData> aData, bool aReadOnly)
      : FData(std::move(aData)), FReadOnly(aReadOnly) {}

  void InstallMembers() {
    using T = TCommandLineObject;
    FStruct.is_valid = &TThunk<&T::IsValid>::Callback;
    FStruct.is_read_only = &TThunk<&T::IsReadOnly>::Callback;
    FStruct.copy = &TThunk<&T::Copy>::Callback;
    FStruct.init_from_argv = &TThunk<&T::InitFromArgv>::Callback;
    FStruct.init_from_string = &TThunk<&T::InitFromString>::Callback;
    FStruct.reset = &TThunk<&T::Reset>::Callback;
    FStruct.get_argv = &TThunk<&T::GetArgv>::Callback;
    FStruct.get_command_line_string = &TThunk<&T::GetCommandLineString>::Callback;
    FStruct.get_program = &TThunk<&T::GetProgram>::Callback;
    FStruct.set_program = &TThunk<&T::SetProgram>::Callback;
    FStruct.has_switches = &TThunk<&T::HasSwitches>::Callback;
    FStruct.has_switch = &TThunk<&T::HasSwitch>::Callback;
    FStruct.get_switch_value = &TThunk<&T::GetSwitchValue>::Callback;
    FStruct.get_switches = &TThunk<&T::GetSwitches>::Callback;
    FStruct.append_switch = &TThunk<&T::AppendSwitch>::Callback;
    FStruct.append_switch_with_value = &TThunk<&T::AppendSwitchWithValue>::Callback;
    FStruct.has_arguments = &TThunk<&T::HasArguments>::Callback;
    FStruct.get_arguments = &TThunk<&T::GetArguments>::Callback;
    FStruct.append_argument = &TThunk<&T::AppendArgument>::Callback;
    FStruct.prepend_wrapper = &TThunk<&T::PrependWrapper>::Callback;
  }

  void InitFromWords(const QStringList& aWords) {
    *FData = TCommandLineData{};
    if (aWords.isEmpty()) return;
    FData->FProgram = aWords.first();
    bool switches = true;
    for (qsizetype i = 1; i < aWords.size(); ++i) {
      const QString& word = aWords[i];
      if (switches && word == QLatin1String("--")) {
        switches = false;
      } else if (switches && word.startsWith(QLatin1String("--")) && word.size() > 2) {
        const qsizetype equals = word.indexOf(u'=');
        SetSwitch(word.mid(2, equals < 0 ? -1 : equals - 2), equals < 0 ? QString() : word.mid(equals + 1));
      } else {
        FData->FArguments << word;
      }
    }
  }
  void SetSwitch(const QString& aName, const QString& aValue) {
    if (aName.isEmpty()) return;
    for (auto& entry : FData->FSwitches) {
      if (entry.first == aName) {
        entry.second = aValue;
        return;
      }
    }
    FData->FSwitches.append({aName, aValue});
  }
  QStringList Argv() const {
    QStringList argv{FData->FProgram};
    argv += FData->FWrapper;
    for (const auto& [name, value] : FData->FSwitches) {
      argv << (value.isEmpty() ? "--" + name : "--" + name + '=' + value);
    }
    // An argument that looks like a switch needs the end of the switches before it.
    const bool ambiguous = std::any_of(FData->FArguments.cbegin(), FData->FArguments.cend(),
                                       [](const QString& aArgument) { return aArgument.startsWith(u'-'); });
    if (ambiguous) argv << QStringLiteral("--");
    return argv + FData->FArguments;
  }

  int IsValid() { return 1; }
  int IsReadOnly() { return FReadOnly ? 1 : 0; }
  cef_command_line_t* Copy() { return Create(std::make_shared<TCommandLineData>(*FData), false); }
  void InitFromArgv(int aCount, const char* const* aArgv) {
    if (FReadOnly || aArgv == nullptr || aCount < 0 || aCount > CMaxArguments) return;
    QStringList words;
    for (int i = 0; i < aCount; ++i) words << QString::fromLocal8Bit(aArgv[i] != nullptr ? aArgv[i] : "");
    InitFromWords(words);
  }
  void InitFromString(const cef_string_t* aText) {
    if (!FReadOnly) InitFromWords(SplitCommandLine(ToQString(aText)));
  }
  // Switches, plain arguments and wrapper go; the program stays.
  void Reset() {
    if (!FReadOnly) *FData = TCommandLineData{FData->FProgram, {}, {}, {}};
  }
  void GetArgv(cef_string_list_t aList) {
    if (aList != nullptr) aList->FItems += Argv();
  }
  cef_string_userfree_t GetCommandLineString() {
    QStringList quoted;
    for (const QString& word : Argv()) quoted << Quoted(word);
    return NewUserFree(quoted.join(u' '));
  }
  cef_string_userfree_t GetProgram() { return NewUserFree(FData->FProgram); }
  void SetProgram(const cef_string_t* aProgram) {
    if (!FReadOnly) FData->FProgram = ToQString(aProgram);
  }
  int HasSwitches() { return FData->FSwitches.isEmpty() ? 0 : 1; }
  const QString* Find(const cef_string_t* aName) const {
    const QString name = ToQString(aName);
    for (const auto& entry : FData->FSwitches) {
      if (entry.first == name) return &entry.second;
    }
    return nullptr;
  }
  int HasSwitch(const cef_string_t* aName) { return Find(aName) != nullptr ? 1 : 0; }
  cef_string_userfree_t GetSwitchValue(const cef_string_t* aName) {
    const QString* value = Find(aName);
    return NewUserFree(value != nullptr ? *value : QString());
  }
  void GetSwitches(cef_string_map_t aMap) {
    if (aMap != nullptr) aMap->FItems += FData->FSwitches;
  }
  void AppendSwitch(const cef_string_t* aName) {
    if (!FReadOnly) SetSwitch(ToQString(aName), QString());
  }
  void AppendSwitchWithValue(const cef_string_t* aName, const cef_string_t* aValue) {
    if (!FReadOnly) SetSwitch(ToQString(aName), ToQString(aValue));
  }
  int HasArguments() { return FData->FArguments.isEmpty() ? 0 : 1; }
  void GetArguments(cef_string_list_t aList) {
    if (aList != nullptr) aList->FItems += FData->FArguments;
  }
  void AppendArgument(const cef_string_t* aArgument) {
    if (!FReadOnly) FData->FArguments << ToQString(aArgument);
  }
  // The wrapper's first word becomes the program; the rest and the old program follow it.
  void PrependWrapper(const cef_string_t* aWrapper) {
    const QStringList words = SplitCommandLine(ToQString(aWrapper));
    if (FReadOnly || words.isEmpty()) return;
    QStringList wrapper = words.mid(1);
    wrapper << FData->FProgram;
    FData->FWrapper = wrapper + FData->FWrapper;
    FData->FProgram = words.first();
  }
};

// This process's own argument vector.
QStringList ProcessWords() {
  QFile file(QStringLiteral("/proc/self/cmdline"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList words;
  for (const QByteArray& word : file.readAll().split('\0')) words << QString::fromLocal8Bit(word);
  if (!words.isEmpty() && words.last().isEmpty()) words.removeLast();
  return words;
}

std::mutex GGlobalLock;  // guards GGlobalWords
std::optional<QStringList> GGlobalWords;

}  // namespace

QStringList GlobalCommandLineWords() {
  {
    const std::lock_guard lock(GGlobalLock);
    if (GGlobalWords) return *GGlobalWords;
  }
  return ProcessWords();
}

void SetGlobalCommandLineWords(const QStringList& aWords) {
  const std::lock_guard lock(GGlobalLock);
  GGlobalWords = aWords;
}

void ResetGlobalCommandLineWords() {
  const std::lock_guard lock(GGlobalLock);
  GGlobalWords.reset();
}

cef_command_line_t* NewCommandLine(const QStringList& aWords) {
  cef_command_line_t* line = TCommandLineObject::Create(std::make_shared<TCommandLineData>(), false);
  reinterpret_cast<TCommandLineObject*>(line)->InitFromWords(aWords);
  return line;
}

QStringList CommandLineWords(cef_command_line_t* aLine) {
  return aLine != nullptr ? reinterpret_cast<TCommandLineObject*>(aLine)->Argv() : QStringList();
}

}  // namespace cef

CEF_EXPORT cef_command_line_t* cef_command_line_create(void) {
  return cef::TCommandLineObject::Create(std::make_shared<cef::TCommandLineData>(), false);
}

CEF_EXPORT cef_command_line_t* cef_command_line_get_global(void) {
  cef_command_line_t* line = cef::NewCommandLine(cef::GlobalCommandLineWords());
  reinterpret_cast<cef::TCommandLineObject*>(line)->FReadOnly = true;
  return line;
}
