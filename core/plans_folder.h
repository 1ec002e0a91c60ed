#pragma once
// Where the user's plans are kept. The program folder's "My Plans" serves while the user can
// write there (the build tree, a copy of the program folder in the user's own folders). An
// installed program folder belongs to the system: its plans go to "My Plans" in the user's
// documents folder instead, so a plan is never written, or refused, inside a system folder.
#include <string>

namespace core {

// The program folder's "My Plans" when it is a folder the user can write to; otherwise
// documentsFolder + "/My Plans", created (with the documents folder) when missing. Without a
// trailing separator. When it cannot be created the path is still returned: the file dialog
// and the session checks then tell the user why nothing can be kept there.
std::string plansFolder(const std::string& documentsFolder);

} // namespace core
