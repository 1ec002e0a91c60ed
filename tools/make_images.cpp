// Draws the wizard's pictures and program icon into a folder (the program folder's
// Template/Images at build time). Usage: make_images <output folder>
// Writes 24-bit BMP files for the page pictures and PNG files for the program icon; exits with
// a non-zero status when a file cannot be written, so the build stops instead of shipping a
// program folder without its pictures.
#include "make_images_art.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Output {
    const char* fileName;
    std::function<QImage()> draw;
};

// 24-bit BMP: three bytes per pixel, no alpha channel.
bool saveBitmap(const QImage& image, const QString& path)
{
    return image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_images <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "make_images: cannot create %s\n", argv[1]);
        return 1;
    }

    const std::vector<Output> bitmaps{
        {"start.bmp", art::introductionPicture},
        {"example.bmp", art::showExampleButton},
        {"Template.bmp", art::backToAnswersButton},
        {"Progress.bmp", art::inProgressButton},
        {"Complete.bmp", art::completeButton},
    };
    const std::vector<Output> icons{
        {"wizard.png", [] { return art::programIcon(256); }},
        {"wizard-16.png", [] { return art::programIcon(16); }},
        {"wizard-24.png", [] { return art::programIcon(24); }},
        {"wizard-32.png", [] { return art::programIcon(32); }},
        {"wizard-48.png", [] { return art::programIcon(48); }},
        {"wizard-64.png", [] { return art::programIcon(64); }},
        {"wizard-128.png", [] { return art::programIcon(128); }},
    };

    int failures = 0;
    for (const Output& out : bitmaps) {
        if (!saveBitmap(out.draw(), folder.filePath(QString::fromLatin1(out.fileName)))) {
            std::fprintf(stderr, "make_images: cannot write %s\n", out.fileName);
            ++failures;
        }
    }
    for (const Output& out : icons) {
        if (!out.draw().save(folder.filePath(QString::fromLatin1(out.fileName)), "PNG")) {
            std::fprintf(stderr, "make_images: cannot write %s\n", out.fileName);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
