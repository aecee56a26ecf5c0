/*
 * Turns the command line into an `Options` value, or throws an `Engine::Error` that says what is
 * wrong. `Options::Parse` declares the options, lets `QCommandLineParser` split the arguments, and
 * answers a request for help before it checks anything on disk. Only then are the pack folder and
 * the window size checked and the values for the device copied into `options.desktop`.
 */
#include "App/Options.h"

#include "Engine/Errors.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace App {
namespace {

// Both bounds are inclusive and hold for each side on its own.
constexpr int ShortestSide = 200;
constexpr int LongestSide = 8000;

// Text that does not match leaves both captures empty, and `toInt` makes 0 of them, as it does of
// a number too large for an int. So the one range check also catches malformed text. "412x915"
// passes, since 412 is at least 200 and 915 at most 8000; "100x900" fails on its width.
QSize ParseSize(const QString& text)
{
    const auto match = QRegularExpression(R"(^(\d+)x(\d+)$)").match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (std::min(size.width(), size.height()) < ShortestSide || std::max(size.width(), size.height()) > LongestSide) {
        throw Engine::Error(QString("--size takes WIDTHxHEIGHT, each from %1 to %2, not '%3'.")
                                .arg(ShortestSide)
                                .arg(LongestSide)
                                .arg(text));
    }
    return size;
}

} // namespace

Options Options::Parse(const QStringList& arguments)
{
    Options options;
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/car-manual";
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    // The default is given to the parser too, so `value(pack)` below yields a folder whether or
    // not the option was used.
    const QCommandLineOption pack("pack", "The manual to show (default: build/pack).", "DIR", options.pack);
    const QCommandLineOption data("data", "The writable folder (default: " + userData + ").", "DIR", userData);
    const QCommandLineOption size("size",
                                  "The window's size (default: 412x915). Wider than high is the phone held sideways: "
                                  "the menu still stands upright, and a page that can turn, such as the 3D view, "
                                  "shows the size as given.",
                                  "WxH");
    const QCommandLineOption camera("camera", "A camera, or a video to use as one.", "DEVICE_OR_FILE");
    const QCommandLineOption cameraLens("camera-lens",
                                        "The camera's calibration, as YAML or XML (default: 65° across).", "FILE");
    const QCommandLineOption speech("speech-command", "A speech recogniser that prints what it hears.", "CMD");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "An interactive owner's manual for a car. Esc goes back; Ctrl+R turns the device.");
    parser.addOptions({help, pack, data, size, camera, cameraLens, speech});
    // `parse` only reports a failure, where `process` would print it and end the program itself.
    // This way a mistake reaches the caller as an exception.
    if (!parser.parse(arguments))
        throw Engine::Error(parser.errorText());
    if (parser.isSet(help))
        return {.help = parser.helpText()};
    if (!parser.positionalArguments().isEmpty())
        throw Engine::Error(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    options.pack = parser.value(pack);
    // A folder counts as a pack only when it has a `Holders` folder inside.
    if (!QFileInfo(options.pack + "/Holders").isDir())
        throw Engine::Error(QString("There is no pack in '%1'.").arg(options.pack));
    options.desktop.dataFolder = parser.value(data);
    // `--size` has no default in the parser, so without this test an absent option would be parsed
    // as empty text and rejected.
    if (parser.isSet(size))
        options.desktop.size = ParseSize(parser.value(size));
    options.desktop.camera = parser.value(camera);
    options.desktop.cameraLens = parser.value(cameraLens);
    options.desktop.speechCommand = parser.value(speech);
    return options;
}

QString Options::DefaultPack()
{
    // Needs a living `QCoreApplication`, and so does creating any `Options`, since `pack` is
    // initialised from here. Two levels up from `/a/build/preset/bin` gives `/a/build/pack`.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../../pack");
}

} // namespace App
