/*
 * Reads the pack's list of SHA-1 checksums and compares the listed files with it, logging failures
 * one by one so that a damaged file doesn't hide the next. A list that can't be read is logged too
 * and leaves nothing to compare. Files that the list doesn't name are not looked at.
 */
#include "Engine/Assets/PackCheck.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Log.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace Engine {
namespace {

constexpr auto ListName = "checksums.txt";

Error Damaged(const QString& path)
{
    return Error(QString("The pack's file '%1' is damaged.").arg(path));
}

/// Checksums by path.
QMap<QString, QString> ReadList(const Assets& assets)
{
    static const QRegularExpression entry("^([0-9a-f]{40})  (.+)$");
    QStringList lines = QString::fromUtf8(assets.ReadFile(ListName)).split('\n', Qt::SkipEmptyParts);
    // The end marker must be the last non-empty line, so a list that was cut short is rejected as
    // a whole instead of being checked in part.
    if (lines.isEmpty() || lines.takeLast() != "# end")
        throw Damaged(ListName);

    QMap<QString, QString> checksums;
    for (const QString& line : lines) {
        const auto match = entry.match(line);
        if (!match.hasMatch())
            throw Damaged(ListName);
        checksums[match.captured(2)] = match.captured(1);
    }
    return checksums;
}

void LogFailureOf(const auto& step)
{
    try {
        step();
    } catch (const Error& error) {
        Log::Error(MessageOf(error));
    }
}

} // namespace

void CheckPack(const Assets& assets)
{
    QMap<QString, QString> checksums;
    LogFailureOf([&] { checksums = ReadList(assets); });
    for (auto file = checksums.cbegin(); file != checksums.cend(); ++file) {
        LogFailureOf([&] {
            if (QCryptographicHash::hash(assets.ReadFile(file.key()), QCryptographicHash::Sha1).toHex() != file.value())
                throw Damaged(file.key());
        });
    }
}

} // namespace Engine
