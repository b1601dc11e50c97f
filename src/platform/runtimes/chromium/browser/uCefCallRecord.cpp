/*
 * Keeps one record for the whole process, of calls made and answers to give, behind a single lock
 * that each public function holds for all its work. Calls are appended up to a limit and read back
 * as a list; answers are stored and looked up by browser and member. The two halves are cleared
 * separately, so forgetting the calls leaves the answers standing.
 */
#include "platform/runtimes/chromium/browser/uCefCallRecord.h"

#include <QHash>
#include <mutex>

#include "platform/runtimes/chromium/data/uCefLog.h"

namespace cef {
namespace {

// A program that keeps calling must not grow the record without end.
constexpr qsizetype CMaxCalls = 100000;

struct TCallRecord {
  std::mutex Lock;  // guards every member below
  QJsonArray Calls;
  bool Full = false;
  QHash<int, QJsonObject> Answers;  // browser -> member -> answer
};

TCallRecord& Record() {
  static TCallRecord gRecord;
  return gRecord;
}

}  // namespace

void RecordCall(QJsonObject aCall) {
  TCallRecord& record = Record();
  const std::lock_guard lock(record.Lock);
  if (record.Calls.size() >= CMaxCalls) {
    // The exchange lets only the first refused call log; the flag stays set until the calls are
    // forgotten.
    if (!std::exchange(record.Full, true)) qCWarning(lcRuntimeChromium) << "the call record is full";
    return;
  }
  record.Calls.append(std::move(aCall));
}

QJsonArray RecordedCalls() {
  TCallRecord& record = Record();
  const std::lock_guard lock(record.Lock);
  return record.Calls;
}

void ForgetRecordedCalls() {
  TCallRecord& record = Record();
  const std::lock_guard lock(record.Lock);
  record.Calls = QJsonArray();
  record.Full = false;
}

void SetAnswer(int aBrowser, const QString& aMember, const QJsonObject& aAnswer) {
  TCallRecord& record = Record();
  const std::lock_guard lock(record.Lock);
  QJsonObject& answers = record.Answers[aBrowser];
  QJsonObject merged = answers.value(aMember).toObject();
  // Keys merge one by one: {a: 1, b: 2} followed by {b: 3} leaves {a: 1, b: 3}.
  for (auto it = aAnswer.begin(); it != aAnswer.end(); ++it) merged.insert(it.key(), it.value());
  answers.insert(aMember, merged);
}

QJsonObject AnswerFor(int aBrowser, const QString& aMember) {
  TCallRecord& record = Record();
  const std::lock_guard lock(record.Lock);
  return record.Answers.value(aBrowser).value(aMember).toObject();
}

void ForgetAnswers() {
  TCallRecord& record = Record();
  const std::lock_guard lock(record.Lock);
  record.Answers.clear();
}

}  // namespace cef
