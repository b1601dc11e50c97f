/*
 * Turns a document status number into the text that status reports show, by a table indexed
 * directly with the status value.
 */
#include "html/document/uDocumentStatus.h"

QString DocStatusName(qint32 aStatus) {
  // Order must follow the DOC_STATUS_ constants: DOC_STATUS_DRAWING is 13 and kNames[13] is
  // DRAWING. A status inserted there needs its name here.
  static const char* const kNames[] = {"IDLE",
                                       "INITIALIZING",
                                       "PREPROCESSING_READ_HTML",
                                       "PREPROCESSING_READ_HTML_WAIT",
                                       "PREPROCESSING_PARSE_HTML",
                                       "PREPROCESSING_PARSE_HTML_WAIT",
                                       "PREPROCESSING_SELECT_RULES",
                                       "PREPROCESSING_SELECT_RULES_RERUN",
                                       "PREPROCESSING_ESTIMATED_MINWIDTH",
                                       "PREPROCESSING_ESTIMATED_MINWIDTH_RERUN",
                                       "RESIZING",
                                       "PROCESSING",
                                       "CALCULATING_BKG_POS",
                                       "DRAWING",
                                       "WAIT_FOR_REFRESH",
                                       "ERROR",
                                       "DESTROYING"};
  // With 17 names, 0 to 16 pass; -1 or 17 gives UNKNOWN instead of reading outside the array.
  if (aStatus < 0 || aStatus >= static_cast<qint32>(std::size(kNames))) return QStringLiteral("UNKNOWN");
  return QString::fromLatin1(kNames[aStatus]);
}
