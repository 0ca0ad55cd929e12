// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's cache folder (the kept copies of calendar addresses) of one
// test's own: below its temporary folder through XDG_CACHE_HOME on Linux, and
// on Windows, where the cache lies below the user's local application data
// whatever the environment says, by an application name of the test's own.
// Gone at the test's end.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

class EigenerCache {
public:
    explicit EigenerCache(const QTemporaryDir& Temp) : Name(QCoreApplication::applicationName()) {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(Temp.filePath("cache")));
        QCoreApplication::setApplicationName(Name + "-" + QFileInfo(Temp.path()).fileName());
    }
    ~EigenerCache() {
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
        QCoreApplication::setApplicationName(Name);
    }
    EigenerCache(const EigenerCache&) = delete;
    EigenerCache& operator=(const EigenerCache&) = delete;

private:
    QString Name;
};
