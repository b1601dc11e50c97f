#pragma once
// What the program called on the runtime's recording structures (host and frame
// calls, DevTools method calls, the media router, extensions, the Views objects, a
// context's clearing calls and the cookie flush), in order, and the answers a
// scenario gives for later host and frame calls of a browser ("answers" steps).
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace cef {

// Appends one call: {"object": structure name, "id": browser or object index,
// "member", "index" (the member's place in its structure), "arguments", "kept"
// (references the runtime kept), ...}.
void RecordCall(QJsonObject aCall);
[[nodiscard]] QJsonArray RecordedCalls();
void ForgetRecordedCalls();

// The answer the scenario gives the browser's next calls of aMember (merged into what
// earlier steps gave); an empty object when it gave none.
void SetAnswer(int aBrowser, const QString& aMember, const QJsonObject& aAnswer);
[[nodiscard]] QJsonObject AnswerFor(int aBrowser, const QString& aMember);
void ForgetAnswers();

}  // namespace cef
