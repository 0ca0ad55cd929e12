// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file operations of the settings store. Paths use the platform's
// separator ('/' here, '\' on Windows); a root ("/", "C:\") is never created.
#include <string>

#include "platform/System.h"

inline constexpr char FileTrenner = SystemTrenner;

// True when a regular file is there.
bool        FileCheckExists(const std::string& Pfad);
// Deletes the file; every error (missing file, no rights) is ignored.
void        FileEraseQuiet(const std::string& Pfad);
// Trimmed of blanks and tabs, without one trailing separator unless the path
// is a root.
std::string FilePathNoBackslash(const std::string& Pfad);
// Creates every directory along the path; true when the last one is there
// afterwards as a directory (made now or before).
bool        FileMakePath(const std::string& Pfad);
