/*
 * Looks up the first argument in a table of functions, calls the match with the other three, and
 * reports exceptions on stderr, exiting with 2 for bad usage, 1 for a failure and 0 otherwise.
 */
#include "Commands.h"
#include "Json.h"

#include <QCoreApplication>

#include <iostream>
#include <map>

int main(int argc, char** argv)
{
    using namespace TrackingTool;
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const std::map<QString, decltype(&MakeTarget)> commands{
        {"target", MakeTarget}, {"pictures", RenderPictures}, {"footage", RenderFootage}};

    // The size test runs first so that arguments[0] is not read from an empty list.
    if (arguments.size() != 4 || !commands.contains(arguments[0])) {
        std::cerr << "Usage: tracking-tool target   MODEL.gltf PICTURES.json    OUT.target\n"
                     "       tracking-tool pictures MODEL.gltf DESCRIPTION.json OUT/pictures.json\n"
                     "       tracking-tool footage  MODEL.gltf DESCRIPTION.json OUT.webm\n";
        return 2;
    }
    try {
        commands.at(arguments[0])(arguments[1], arguments[2], arguments[3]);
    } catch (const FileFault& fault) {
        std::cerr << fault.path << ": " << fault.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        // These exceptions carry no path, so the message names arguments[2], the JSON input.
        std::cerr << arguments[2].toStdString() << ": " << error.what() << '\n';
        return 1;
    }
}
