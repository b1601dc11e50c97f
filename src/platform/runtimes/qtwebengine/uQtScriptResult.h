#pragma once
// A script's result as the engine hands it over, written as JSON text. What JSON
// cannot hold (undefined, a function, a node of the page, a thrown error) is "null".
#include <QString>
#include <QVariant>

namespace qtengine {

[[nodiscard]] QString ScriptResultJson(const QVariant& aResult);

}  // namespace qtengine
