#pragma once
// Which page type a command-line switch, an address or a file asks for. The
// command line and a second instance's hand-over are untrusted: these only
// classify the text, they never open or run anything.
//
// Stateless; any thread.
#include <QString>

// The answer for a text that is no switch, or that could not be classified.
constexpr int kNoPageType = 255;

// The two web page types the answers use: the default web page type and the
// default private one (they follow the default engine).
struct TWebPageTypes {
  int Web;
  int PrivateWeb;
};

// "-x" or "/x", exactly two characters; the letter (lower-cased) picks the
// type, an unknown letter gives aDefault. kNoPageType for any other text.
int GetSwitchPageType(const QString& aText, int aDefault, const TWebPageTypes& aWeb);
// By the address's scheme; a text without a known scheme, and a "file"
// address, by the extension of its file name. aDefault for other schemes.
int GetURIPageType(const QString& aText, int aDefault, const TWebPageTypes& aWeb);
// By the media type of the extension (with its dot); aDefault for an empty
// extension or a media type of no kind that opens in a tab.
int GetExtensionPageType(const QString& aExtension, int aDefault, const TWebPageTypes& aWeb);
// One pair of surrounding quotes removed, then by the name's extension.
int GetFileNamePageType(const QString& aFileName, int aDefault, const TWebPageTypes& aWeb);
// The extension with its dot of the last path element; empty when none.
QString PathExtension(const QString& aPath);
