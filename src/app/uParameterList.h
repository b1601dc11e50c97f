#pragma once
// The main module's kept command-line parameters, one a line: the process's own
// arguments, the lines a second instance hands over, or an address a web page
// opens in a new window. A tabbed window reads them and marks them used. Every
// access takes the named mutex "Quillmere_thprm_mutex" (while it exists; before
// the start-up made it the list runs unguarded), so readers on any thread see
// whole lists. Lines are untrusted input, as a command line is.
#include <QString>
#include <QStringList>
#include <memory>

class TMutexWrapper;

class TParameterList {
 public:
  static constexpr const char* kMutexName = "Quillmere_thprm_mutex";

  TParameterList();
  ~TParameterList();
  TParameterList(const TParameterList&) = delete;
  TParameterList& operator=(const TParameterList&) = delete;

  // The start-up's steps: the mutex, then the list. Until the list exists
  // nothing is kept.
  void CreateMutex();
  void CreateList();

  // Replaces the list by the lines of the text, trimmed of spaces and control
  // characters at both ends (an empty text leaves it empty), split at every
  // CR, LF or CR LF. UsedParameters becomes false.
  void CopyParameters(const QString& aText);
  // Replaces the list by a copy of the lines.
  void CopyParameters(const QStringList& aLines);
  // Appends each argument trimmed (the program's own path not among them),
  // without clearing the list first. UsedParameters becomes false.
  void AppendProcessParameters(const QStringList& aArguments);

  // Line aIndex as the readers see the list; empty outside 0 to count - 1.
  QString GetParameters(int aIndex) const;
  int ParameterCount() const;
  // Writing true also empties the list.
  bool UsedParameters() const;
  void SetUsedParameters(bool aValue);

 private:
  // The kept lines as they are read: a first line "-x rest" or "/x rest" gives
  // the two lines "-x" and "rest". Under the mutex.
  QStringList ReadLines() const;

  std::unique_ptr<TMutexWrapper> FParametersMutex;
  // Guarded by FParametersMutex while it exists.
  std::unique_ptr<QStringList> FParametersList;
  bool FUsedParameters = false;
};

// Trimmed as the parameters are: every character up to the space removed at
// both ends.
QString TrimParameter(const QString& aText);
