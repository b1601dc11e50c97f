/*
 * Keeps parameter lines and a used flag behind one named mutex. The methods that touch either open
 * a TListGuard first and, when it refuses, change nothing or return an empty value. Until
 * CreateList has run, loads are dropped and reads find no lines. Loading lines clears the flag,
 * and setting it empties the list. Lines are stored as loaded; ReadLines splits a leading switch
 * on each read.
 */
#include "app/uParameterList.h"

#include <QRegularExpression>

#include "app/uAppLog.h"
#include "foundation/uMutexWrapper.h"
#include "service/manager/uNamedMutexGuard.h"

namespace {

// Holds the mutex for a scope; true when the scope may touch the list (the
// mutex is owned, or there is none yet).
class TListGuard {
 public:
  // FGuard must stay declared before FUsable, whose initialiser asks it for ownership.
  explicit TListGuard(TMutexWrapper* aMutex) : FGuard(aMutex), FUsable(aMutex == nullptr || FGuard.Owned()) {}
  explicit operator bool() const { return FUsable; }

 private:
  TNamedMutexGuard FGuard;
  bool FUsable;
};

}  // namespace

QString TrimParameter(const QString& aText) {
  qsizetype First = 0;
  qsizetype Last = aText.size() - 1;
  while (First <= Last && aText[First].unicode() <= 0x20) ++First;
  while (Last >= First && aText[Last].unicode() <= 0x20) --Last;
  // For three blanks First ends at 3 and Last at 2, so the length is 0 and the result empty.
  return aText.mid(First, Last - First + 1);
}

TParameterList::TParameterList() = default;
TParameterList::~TParameterList() = default;

void TParameterList::CreateMutex() {
  try {
    FParametersMutex = std::make_unique<TMutexWrapper>(QString::fromLatin1(kMutexName));
  } catch (const std::exception& E) {
    // The mutex stays null after a failure, which TListGuard treats as usable: the list then works
    // unguarded.
    qCWarning(lcApp, "the parameters' mutex could not be made: %s", E.what());
  }
}

void TParameterList::CreateList() {
  const TListGuard Guard(FParametersMutex.get());
  if (Guard) FParametersList = std::make_unique<QStringList>();
}

void TParameterList::CopyParameters(const QString& aText) {
  const TListGuard Guard(FParametersMutex.get());
  if (!Guard || !FParametersList) return;
  FParametersList->clear();
  const QString Text = TrimParameter(aText);
  // Splitting an empty text would give one empty line, and ParameterCount would be 1 instead of 0.
  if (!Text.isEmpty()) {
    // CR LF is tried first, so it counts as one break; blank lines inside the text are kept as
    // empty entries.
    static const QRegularExpression LineBreak(QStringLiteral("\r\n|\r|\n"));
    *FParametersList = Text.split(LineBreak);
  }
  FUsedParameters = false;
}

void TParameterList::CopyParameters(const QStringList& aLines) {
  const TListGuard Guard(FParametersMutex.get());
  if (!Guard || !FParametersList) return;
  *FParametersList = aLines;
  FUsedParameters = false;
}

void TParameterList::AppendProcessParameters(const QStringList& aArguments) {
  const TListGuard Guard(FParametersMutex.get());
  if (!Guard || !FParametersList) return;
  // An argument that trims to nothing is still appended, so later ones keep their positions.
  for (const QString& Argument : aArguments) FParametersList->append(TrimParameter(Argument));
  FUsedParameters = false;
}

QStringList TParameterList::ReadLines() const {
  // Works on a copy. The caller must hold the guard and have checked that the list exists, as the
  // pointer is not tested here.
  QStringList Lines = *FParametersList;
  // A first line of a switch, a blank and more (as a new private window stores
  // "/p " and its address) reads as the switch and then the rest, as the same two
  // words on a command line would.
  if (!Lines.isEmpty()) {
    const QString First = Lines.first();
    if (First.size() > 3 && (First[0] == u'-' || First[0] == u'/') && First[1].isLetter() && First[2] == u' ') {
      const QString Rest = TrimParameter(First.mid(3));
      if (!Rest.isEmpty()) {
        Lines.first() = First.left(2);
        // Later lines move up by one: stored "/p a", "b" reads as "/p", "a", "b".
        Lines.insert(1, Rest);
      }
    }
  }
  return Lines;
}

QString TParameterList::GetParameters(int aIndex) const {
  const TListGuard Guard(FParametersMutex.get());
  if (!Guard || !FParametersList) return {};
  const QStringList Lines = ReadLines();
  return aIndex >= 0 && aIndex < Lines.size() ? Lines.at(aIndex) : QString();
}

int TParameterList::ParameterCount() const {
  const TListGuard Guard(FParametersMutex.get());
  // Counts the lines after the split, so the count matches the indexes GetParameters accepts.
  return Guard && FParametersList ? static_cast<int>(ReadLines().size()) : 0;
}

bool TParameterList::UsedParameters() const {
  const TListGuard Guard(FParametersMutex.get());
  // False can also mean that the mutex was not obtained.
  return Guard && FUsedParameters;
}

void TParameterList::SetUsedParameters(bool aValue) {
  const TListGuard Guard(FParametersMutex.get());
  if (!Guard) return;
  FUsedParameters = aValue;
  // Writing false leaves the lines in place.
  if (aValue && FParametersList) FParametersList->clear();
}
