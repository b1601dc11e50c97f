#pragma once
// What the user's interface language makes of the defaults: the Accept-Language
// list that web requests send and the spell checker's default dictionary. The
// interface language is a Windows language identifier (primary language in the
// low 10 bits, sub-language in the next 6).
#include <QString>
#include <QtGlobal>

class TLanguageCodeList;

// The tags of the exact language, of its neutral form (or, failing both, of the
// first entry of its primary language), of Spanish for Catalan, Basque and
// Galician, and "*" last, comma-separated: "ca-ES,ca,es,*". "*" alone for the
// identifier 0.
QString BuildAcceptLanguageList(const TLanguageCodeList& aCodes, quint16 aUILanguage);
// The exact language's tag with "_" ("en_GB") when the folder (ending in a path
// delimiter) holds both its ".aff" and ".dic" files; otherwise "en_US".
QString GetDefaultDicLanguage(const TLanguageCodeList& aCodes, quint16 aUILanguage, const QString& aDicPath);
