#include "web/common/uExternalProtocol.h"

#include "foundation/uURI.h"
#include "foundation/uURLProtocols.h"

TExternalProtocolAnswer ExternalProtocolAnswer(const QString& aURI, bool aStartedWithParameters,
                                               const QString& aOwnProgramPath) {
  TURI URI;
  URI.SetURI(aURI);
  QString ProgramPath;
  if (!GetURLProtocolCommand(URI.SchemeStr(), ProgramPath)) return TExternalProtocolAnswer::OpenInNewTab;
  // A registration with only a DDE command names no program: the desktop still handles it.
  if (ProgramPath.isEmpty()) return TExternalProtocolAnswer::OtherProgram;
  if (aStartedWithParameters && ProgramPath.compare(aOwnProgramPath, Qt::CaseInsensitive) == 0)
    return TExternalProtocolAnswer::OpenInNewTab;
  return TExternalProtocolAnswer::OtherProgram;
}

bool SchemeOfThisProgram(qint32 aScheme) {
  switch (aScheme) {
    case kSchemeDns:
    case kSchemeFtp:
    case kSchemeIrc:
    case kSchemeIrcs:
    case kSchemeMailTo:
    case kSchemeNntp:
    case kSchemePop:
    case kSchemeTelnet:
    case kSchemeWhois: return true;
    default: return false;
  }
}
