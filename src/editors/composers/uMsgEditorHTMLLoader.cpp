/*
 * Turns a message's HTML into RTF for the body editor and registers that conversion with it. A
 * page that cannot be parsed and an exception on the way both end in an empty string, so the
 * editor has to accept empty RTF.
 */
#include "editors/composers/uMsgEditorHTMLLoader.h"

#include <exception>

#include "editors/composers/uComposersLog.h"
#include "editors/ui/uMsgEditorPanel.h"
#include "foundation/uTransferRecords.h"
#include "html/document/uDocument.h"

namespace {

QString HTMLToRTF(const QString& aHTMLString, bool aIsSignature) {
  try {
    TDocParameters Parameters;
    // Without a central service the document keeps the engine's tables itself.
    Parameters.IsGlovalVarsOwner = true;
    Parameters.IsSignatureHTML = aIsSignature;
    TDocument Document(Parameters, nullptr, QString(), nullptr, -1, 0xFFFF, QString(), 1, QString(), false);
    // Stages must point at something before parsing, so the document stands in itself.
    if (Document.Stages == nullptr) Document.Stages = &Document;
    if (!Document.ParseAndSelectRules(aHTMLString)) return {};
    return Document.AsRTFString();
  } catch (const std::exception& E) {
    qCWarning(lcComposers) << "a message's HTML could not be converted:" << E.what();
    return {};
  }
}

}  // namespace

void InstallMsgEditorHTMLLoader() { SetMsgEditorHTMLToRTF(HTMLToRTF); }
