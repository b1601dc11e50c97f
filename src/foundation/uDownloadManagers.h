#pragma once
// External download managers: the parameter template the settings propose for a
// known one, and the argument vector a template and an address make.
#include <QString>
#include <QStringList>
#include <optional>

// The template for the manager's executable file name (letter case ignored);
// "%s" stands for the address: "/d \"%s\"" for idman.exe, "-add %s" for
// jdownloader.exe, "\"%s\"" for fdm.exe, "\U%s" for eagleget.exe, "%s" otherwise.
QString GetDownloadManagerParams(const QString& aFileName);
// The arguments the template gives for the address. The template is split at
// blanks outside double quotes (the quotes group and are dropped); then "%s" in
// an argument becomes the address and "%%" a "%". The address is never split, so
// spaces or quotes in it cannot make further arguments. Nothing for a template
// with more than one "%s" or another "%" form.
std::optional<QStringList> DownloadManagerArguments(const QString& aTemplate, const QString& aAddress);
