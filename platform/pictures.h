#pragma once
// Pictures from the program folder (Template/Images), found without regard to case.
#include <QPixmap>

#include <string>

namespace platform {

// The picture at a path relative to the program folder. Throws core::RuntimeError (File not
// found, naming the file) when it is missing or cannot be read as a picture.
QPixmap loadPicture(const std::string& relativePath);

} // namespace platform
