// Makes the parts of the two embedded documents that need drawing:
//   make-document-parts help <background.jpg> <out.fodp>
//   make-document-parts more-information <out.pdf>
//   make-document-parts pictures <folder>   (the slide pictures alone, to look at)
#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "help_presentation.h"
#include "more_information.h"
#include "slide_pictures.h"

namespace {

// Saves each slide picture under its file name in the folder and stops at the first one that
// cannot be written, returning that path in the error text. It returns an empty text once all four
// have been saved. Two of the pictures are cells drawn at different widths, 1024 and 598, both 768
// high.
QString SavePictures(const QString& folder) {
    const QDir dir(folder);
    const struct {
        const char* name;
        SlidePicture picture;
    } pictures[] = {{"workplace.png", DrawWorkplace()},
                    {"see-through.png", DrawSeeThrough()},
                    {"cells.png", DrawCells(1024, 768)},
                    {"cells-half.png", DrawCells(598, 768)}};
    for (const auto& p : pictures) {
        if (!p.picture.image.save(dir.filePath(p.name)))
            return "cannot write " + dir.filePath(p.name);
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Dropping the first argument, the program name, leaves the subcommand at args[0].
    const QStringList args = app.arguments().mid(1);

    QString error;
    // A subcommand matches only with exactly its own argument count; any other word or count falls
    // through to the usage text.
    if (args.size() == 3 && args[0] == "help") {
        error = WriteHelpPresentation(args[1], args[2]);
    } else if (args.size() == 2 && args[0] == "more-information") {
        error = WriteMoreInformation(args[1]);
    } else if (args.size() == 2 && args[0] == "pictures") {
        error = SavePictures(args[1]);
    } else {
        std::fputs(
            "usage: make-document-parts help <background.jpg> <out.fodp>\n"
            "       make-document-parts more-information <out.pdf>\n"
            "       make-document-parts pictures <folder>\n",
            stderr);
        // The exit codes are 2 for wrong usage, 1 when the chosen task returned an error text, and
        // 0 otherwise.
        return 2;
    }
    if (!error.isEmpty()) {
        std::fprintf(stderr, "make-document-parts: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
