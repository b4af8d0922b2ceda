// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/standard_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <filesystem>
#include <vector>

#include "foundation/places.h"

namespace trv {

namespace {

std::filesystem::path FromQt(const QString& s) { return std::filesystem::path(s.toStdString()); }

}  // namespace

void UseStandardPlaces() {
    std::vector<std::filesystem::path> dataDirs;
    // An installation under any prefix finds its own share folder first.
    dataDirs.push_back(FromQt(QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share"))));
    for (const QString& d : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        dataDirs.push_back(FromQt(d));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    SetPlaces(DecidePlaces(FromQt(QDir::currentPath()), dataDirs, config.isEmpty() ? std::filesystem::path() : FromQt(config),
                           data.isEmpty() ? std::filesystem::path() : FromQt(data)));
}

}  // namespace trv
