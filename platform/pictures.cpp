/*
 * Resolves a path under the program folder, checks that the file exists, then loads it. A missing
 * file and an unreadable file raise core::RuntimeError with different error numbers.
 */
#include "platform/pictures.h"

#include "core/program_folder.h"
#include "core/runtime_error.h"

#include <QFileInfo>

namespace platform {

QPixmap loadPicture(const std::string& relativePath)
{
    const std::string path = core::programPath(relativePath);
    const QString file = QString::fromStdString(path);
    if (!QFileInfo::exists(file))
        throw core::RuntimeError(core::ErrorNumber::FileNotFound, "File not found: " + path);
    QPixmap picture(file);
    // A null pixmap means Qt could not read the file as an image.
    if (picture.isNull())
        throw core::RuntimeError(core::ErrorNumber::PathFileAccessError,
                                 "Path/File access error: " + path + " is not a picture");
    return picture;
}

} // namespace platform
