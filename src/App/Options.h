#pragma once

#include "Device/Desktop/DesktopOptions.h"

#include <QStringList>

namespace App {

/// What the command line asks for.
struct Options {
    /// Takes the arguments with the program's name in front; throws an error of one line when they cannot be used.
    static Options Parse(const QStringList& arguments);

    /// `pack` beside the folder of the preset that built the running program.
    static QString DefaultPack();

    QString pack = DefaultPack();
    Device::DesktopOptions desktop;

    /// When it is not empty, it is all that was asked for.
    QString help;
};

} // namespace App
