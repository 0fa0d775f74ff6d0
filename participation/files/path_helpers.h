#pragma once
// The file-name part and the folder part of a path. The main window and the wizard
// both use these (their COGENOMBRE and COGEruta forward here).
//
// A path splits at its last separator: "\" as the programs write paths, and "/" too,
// since the file dialogs and the workstation hand out real paths. ":" is an ordinary
// character ("C:LOGO.BMP" has no folder part).

#include <QString>

namespace participation {

// The characters after the last separator (the whole path when it has none), as
// written; empty when the path ends in a separator.
QString namePart(const QString &path);
// Everything before the last separator, as written; empty when the path has none or
// its only separator is the first character.
QString folderPart(const QString &path);

// namePart in upper case: the name backup copies are kept under.
QString COGENOMBRE(const QString &path);
// folderPart in upper case.
QString COGEruta(const QString &path);

// Whether the real path `path` is the real folder `folder` or lies under it, step by
// step: the paths a program's own files name ("..\\..\\x" included) are mapped through
// the workstation first, which takes their "." and ".." steps out.
bool liesWithin(const QString &path, const QString &folder);

// Whether two paths name the same place as the programs compare them: without regard
// to case, "\" and "/" alike.
bool samePath(const QString &a, const QString &b);

} // namespace participation
